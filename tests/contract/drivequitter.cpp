#include "NetworkDriveWorker.h"
#include "TXAutoMountManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdlib>
#include <cstring>

// Not a test of its own: ends in the middle of keeping a network drive connected. Its arguments are
// how it ends ("return", "exit", "stop", "remove": after taking the drive away, "bare": without
// ever having an application object), and what it waits for before: a file that contains a text.

namespace {

AutoMountNetworkDrive makeDrive()
{
    AutoMountNetworkDrive drive({});
    drive.setUrl(QUrl("smb://mia:s3cret@nas/pictures"));
    drive.setExtParameters({{"NetworkDriveMountPoint", "N:/"}});
    drive.setActivated(true);
    return drive;
}

void whenThere(const char *fileName, const char *text, void (*then)())
{
    constexpr int kPollMilliseconds = 5;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [fileName, text, then] {
        QFile file(QString::fromLocal8Bit(fileName));
        if (file.open(QFile::ReadOnly) && file.readAll().contains(text)) {
            then();
        }
    });
    timer->start(kPollMilliseconds);
}

bool is(const char *text, const char *other)
{
    return std::strcmp(text, other) == 0;
}

void quit()
{
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        return 2;
    }
    NetworkDriveTiming timing;
    timing.check = 5;
    NetworkDriveWorker::setTiming(timing);
    TXAutoMountManager::getInstance()->add(makeDrive());
    TXAutoMountManager::getInstance()->start();
    if (is(argv[1], "bare")) {
        return 0;
    }
    const QCoreApplication application(argc, argv);
    whenThere(argv[2], argv[3], is(argv[1], "exit") ? [] { std::exit(0); } : quit);
    const int code = QCoreApplication::exec();
    if (is(argv[1], "stop")) {
        TXAutoMountManager::getInstance()->stop();
    }
    if (is(argv[1], "remove")) {
        TXAutoMountManager::getInstance()->remove(0);
    }
    return code;
}
