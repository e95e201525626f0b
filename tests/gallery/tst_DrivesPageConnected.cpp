#include "DesktopMounts.h"
#include "DialogDriver.h"
#include "DriveManagerPanel.h"
#include "DrivesPage.h"
#include "LocalSambaServer.h"
#include "PageChecks.h"
#include "SambaServerPanel.h"
#include "TestBase.h"

#include "AutoMountNetworkDrive.h"
#include "AutoMountNetworkDriveModel.h"
#include "TXAutoMountManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>

#include <memory>

namespace {

constexpr int kPatienceMilliseconds = 30000;

} // namespace

/// The page with drives that are really connected, as far as this machine allows.
class TestDrivesPageConnected : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override;
    void finish() override;

private slots:
    void initTestCase();
    void addedDriveIsConnectedUntilItsEndIsWaitedFor();
    void removedDriveIsDisconnected();
    void driveOnItsWayIsNotLeft_data();
    void driveOnItsWayIsNotLeft();
    void driveComesBackWithItsServer();
    void drivesOfAKilledRunGo();
    void wrongPasswordIsTold();
    void pictureShowsAllStates();

private:
    void addDrive();
    void mount(QUrl address);
    [[nodiscard]] QString link() const { return QDir::homePath() + "/Network Drives/N"; }
    [[nodiscard]] QStringList mounts() const
    {
        return QDir(desktop->shareRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    /// The folder of all shares shows what is mounted some moments after the desktop knows it.
    [[nodiscard]] bool awaitMounts(int count) const
    {
        return QTest::qWaitFor([&] { return mounts().size() == count; }, kPatienceMilliseconds);
    }
    [[nodiscard]] NetworkDriveConnectionState state(int row) const
    {
        return manager->getDrive(row).getStatus();
    }

    TXAutoMountManager *manager = TXAutoMountManager::getInstance();
    std::unique_ptr<DesktopMounts> desktop;
    std::unique_ptr<DrivesPage> page;
    SambaServerPanel *server = nullptr;
};

void TestDrivesPageConnected::initTestCase()
{
    desktop = std::make_unique<DesktopMounts>();
    QVERIFY2(desktop->start(), qPrintable(desktop->error()));
}

void TestDrivesPageConnected::prepare()
{
    page = std::make_unique<DrivesPage>();
    server = page->findChild<SambaServerPanel *>();
    page->resize(845, 900);
    page->show();
    server->setRunning(true);
    QVERIFY2(server->isRunning(), qPrintable(server->error()));
}

void TestDrivesPageConnected::finish()
{
    page.reset();
    manager->stop();
}

void TestDrivesPageConnected::mount(QUrl address)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    const QByteArray answers = address.userName().toUtf8() + "\n\n" + address.password().toUtf8();
    address.setUserInfo({});
    program.start("gio", {"mount", address.toString()});
    program.write(answers + '\n');
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished());
    QVERIFY2(program.exitCode() == 0, program.readAll().constData());
}

void TestDrivesPageConnected::addDrive()
{
    DialogDriver::click(buttonOf(*page, "Add Drive"));
}

void TestDrivesPageConnected::addedDriveIsConnectedUntilItsEndIsWaitedFor()
{
    manager->start();
    addDrive();
    if (!desktop->hasFuse()) {
        // Nothing can be connected here, and that is told.
        QTRY_COMPARE_WITH_TIMEOUT(state(0), NetworkDriveReconnectionFailed, kPatienceMilliseconds);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(state(0), NetworkDriveConnected, kPatienceMilliseconds);
    QFile welcome(link() + "/Welcome.txt");
    QVERIFY(welcome.open(QFile::ReadOnly));
    QVERIFY(welcome.readAll().contains("goes with it"));
    QVERIFY(awaitMounts(1));
    welcome.close();

    // What the page does at its end, with the server still there.
    page->findChild<DriveManagerPanel *>()->drives().removeAllAndWait();

    QVERIFY(!QFileInfo(link()).isSymLink());
    QVERIFY(awaitMounts(0));
    QVERIFY(server->isRunning());
}

void TestDrivesPageConnected::removedDriveIsDisconnected()
{
    if (!desktop->hasFuse()) {
        QVERIFY(!QFileInfo(link()).isSymLink());
        return;
    }
    manager->start();
    addDrive();
    QTRY_COMPARE_WITH_TIMEOUT(state(0), NetworkDriveConnected, kPatienceMilliseconds);

    DialogDriver::click(buttonOf(*page, "Remove Added Drives"));

    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo(link()).isSymLink(), kPatienceMilliseconds);
    QVERIFY(awaitMounts(0));
}

void TestDrivesPageConnected::driveOnItsWayIsNotLeft_data()
{
    QTest::addColumn<int>("turns");
    QTest::newRow("at once") << 0;
    QTest::newRow("after a turn of the event loop") << 1;
}

void TestDrivesPageConnected::driveOnItsWayIsNotLeft()
{
    QFETCH(int, turns);
    QSignalSpy states(
        manager,
        SIGNAL(statusNetworkDriveChanged(NetworkDriveConnectionState, AutoMountNetworkDrive)));
    manager->start();
    addDrive();
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::processEvents();
    }

    page.reset();

    // It was waited for, and then taken away: it does not come later.
    QVERIFY(!states.isEmpty());
    QVERIFY(!QFileInfo(link()).isSymLink());
    QVERIFY(awaitMounts(0));
    manager->stop();
    QVERIFY(!QFileInfo(link()).isSymLink());
    QCOMPARE(mounts(), QStringList());
}

void TestDrivesPageConnected::driveComesBackWithItsServer()
{
    const auto expected =
        desktop->hasFuse() ? NetworkDriveConnected : NetworkDriveReconnectionFailed;
    manager->start();
    addDrive();
    QTRY_COMPARE_WITH_TIMEOUT(state(0), expected, kPatienceMilliseconds);

    server->setRunning(false);
    QTRY_VERIFY_WITH_TIMEOUT(state(0) != NetworkDriveConnected, kPatienceMilliseconds);
    server->setRunning(true);

    QTRY_COMPARE_WITH_TIMEOUT(state(0), expected, kPatienceMilliseconds);
}

/// Such a run is not to be had within this program: what it leaves is made by the same means.
void TestDrivesPageConnected::drivesOfAKilledRunGo()
{
    if (!desktop->hasFuse()) {
        QCOMPARE(mounts(), QStringList());
        return;
    }
    page.reset();
    LocalSambaServer other;
    QVERIFY2(other.start(), qPrintable(other.error()));
    const QUrl address(QStringLiteral("smb://mia:s3cret@127.0.0.1:%1/pictures").arg(other.port()));
    mount(address);
    QVERIFY(awaitMounts(1));
    QVERIFY(QDir().mkpath(QFileInfo(link()).path()));
    QVERIFY(QFile::link(desktop->shareRoot() + '/' + mounts().first(), link()));
    AutoMountNetworkDriveModel model;
    ExampleDrives(&model).addAt("N:/", address);

    page = std::make_unique<DrivesPage>();

    QCOMPARE(manager->count(), 0);
    QVERIFY(!QFileInfo(link()).isSymLink());
    QVERIFY(awaitMounts(0));
}

void TestDrivesPageConnected::wrongPasswordIsTold()
{
    server->setTrouble(SambaServerPanel::Trouble::WrongPassword);
    manager->start();

    addDrive();

    QTRY_COMPARE_WITH_TIMEOUT(state(0), NetworkDriveReconnectionFailed, kPatienceMilliseconds);
    QVERIFY(!QFileInfo(link()).isSymLink());
}

void TestDrivesPageConnected::pictureShowsAllStates()
{
    page->fillForPicture();
    QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), kPatienceMilliseconds);

    const auto first = desktop->hasFuse() ? NetworkDriveConnected : NetworkDriveReconnectionFailed;
    QCOMPARE(state(0), first);
    QCOMPARE(state(1), NetworkDriveLetterTaken);
    QCOMPARE(state(2), NetworkDriveReconnectionFailed);
    QCOMPARE(state(3), NetworkDriveDisconnected);

    page.reset();

    QVERIFY(!manager->isRunning());
    QVERIFY(!QFileInfo(link()).isSymLink());
    QVERIFY(awaitMounts(0));
    QCOMPARE(manager->count(), 0);
}

int main(int argc, char **argv)
{
    return runTest<TestDrivesPageConnected>(argc, argv);
}

#include "tst_DrivesPageConnected.moc"
