#include "NetworkSearchTest.h"
#include "ProcessResources.h"
#include "Promptness.h"
#include "SearchLog.h"
#include "SilentServer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

/// Cancelling takes 20 to 50 ms; this is for a single time, on a machine that does ten other
/// things.
constexpr int kPromptMilliseconds = 5000;

} // namespace

class TestNetworkSearchCancelling : public NetworkSearchTest
{
    Q_OBJECT

private slots:
    void callbacksMayBeNull();
    void callbacksComeOnTheThreadOfTheCaller();
    void cancelledFirstStartsNothing();
    void cancelledIsAskedWhileNothingIsFound();
    void cancellingEndsSoonEnough();
    void cancellingStopsAtThatFind();
    void cancellingLeavesNoProcess_data();
    void cancellingLeavesNoProcess();
    void cancellingWhileAHostIsMute();
    void searchesLeaveNoThreadAndNoFile();
};

void TestNetworkSearchCancelling::callbacksMayBeNull()
{
    addHosts(recordOf("sun.local"));
    addShares("echo 'Disk|a|'\n");
    const QList<QUrl> expected = {QUrl("smb://sun.local"), QUrl("smb://sun.local/a")};
    QCOMPARE(AutoMountNetworkDrive::findHostsOrShareFolders({}, nullptr, nullptr, nullptr),
             expected);
    Hearing hearing;
    QCOMPARE(AutoMountNetworkDrive::findHostsOrShareFolders({}, hear, nullptr, &hearing), expected);
    QCOMPARE(hearing.finds.size(), 2);
    QCOMPARE(AutoMountNetworkDrive::findHostsOrShareFolders({}, nullptr, ask, &hearing), expected);
    QCOMPARE(hearing.finds.size(), 2);
    QVERIFY(hearing.asked > 0);
}

void TestNetworkSearchCancelling::callbacksComeOnTheThreadOfTheCaller()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local"));
    addShares("echo 'Disk|a|'\n");
    QStringList finds;
    std::thread worker([&finds] { finds = search(QUrl()); });
    worker.join();
    QCOMPARE(finds.size(), 4);
}

void TestNetworkSearchCancelling::cancelledFirstStartsNothing()
{
    addHosts(recordOf("sun.local"), "echo | tell started\n");
    Hearing hearing;
    hearing.isCancelled = [] {
        return true;
    };
    QCOMPARE(search(QUrl(), &hearing), QStringList());
    QCOMPARE(search(QUrl("ftp://x"), &hearing), QStringList());
    QCOMPARE(hearing.asked, 2);
    QVERIFY(!programs->has("started"));
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestNetworkSearchCancelling::cancelledIsAskedWhileNothingIsFound()
{
    addHosts({}, "await never\n");
    Hearing hearing;
    Questions questions;
    hearing.isCancelled = std::ref(questions);
    QCOMPARE(search(QUrl(), &hearing), QStringList());
    QCOMPARE(hearing.asked, Questions::kCount);
    QVERIFY2(questions.medianGap() <= kLongestGapMilliseconds,
             qPrintable(QString::number(questions.medianGap())));
}

void TestNetworkSearchCancelling::cancellingEndsSoonEnough()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local"), "await never\n");
    addShares("exec /usr/bin/yes >&2\n");
    const qint64 milliseconds = bestStop([](const std::function<bool()> &cancelled) {
        Hearing hearing;
        hearing.isCancelled = [&] {
            return hearing.finds.size() == 2 && cancelled();
        };
        QCOMPARE(search(QUrl(), &hearing).size(), 2);
    });
    QVERIFY2(milliseconds < kLongestStopMilliseconds, qPrintable(QString::number(milliseconds)));
}

void TestNetworkSearchCancelling::cancellingStopsAtThatFind()
{
    addHosts(recordOf("sun.local"));
    addShares("/usr/bin/seq -f 'Disk|%.0f|' 10000\n");
    Hearing hearing;
    hearing.isCancelled = [&hearing] {
        return hearing.finds.size() == 7;
    };
    QCOMPARE(search(QUrl(), &hearing).size(), 7);
    QCOMPARE(hearing.finds.size(), 7);
}

void TestNetworkSearchCancelling::cancellingLeavesNoProcess_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("mute") << QByteArray("wait\n");
    QTest::newRow("ignores to be ended") << QByteArray("trap '' TERM INT HUP; wait; await never\n");
    QTest::newRow("writes shares for ever") << QByteArray("exec /usr/bin/yes 'Disk|a|'\n");
    QTest::newRow("writes without line ends") << QByteArray("exec /bin/cat /dev/zero\n");
    QTest::newRow("writes errors for ever") << QByteArray("exec /usr/bin/yes >&2\n");
}

void TestNetworkSearchCancelling::cancellingLeavesNoProcess()
{
    QFETCH(QByteArray, script);
    const QByteArray begin = "/bin/sleep 1000 & echo $! | tell \"child-$name\"\n"
                             "echo $$ | tell \"pid-$name\"\n";
    addHosts(recordOf("sun.local") + recordOf("moon.local"), "name=hosts\n" + begin + script);
    addShares("name=$host\n" + begin + script);
    const QStringList names = {"hosts", "sun.local", "moon.local"};
    Hearing hearing;
    QElapsedTimer timer;
    hearing.isCancelled = [&] {
        const bool isReady = std::all_of(names.cbegin(), names.cend(), [this](const QString &name) {
            return programs->has("pid-" + name);
        });
        if (isReady && !timer.isValid()) {
            timer.start();
        }
        return isReady;
    };
    const QStringList finds = search(QUrl(), &hearing);
    QVERIFY2(timer.elapsed() < kPromptMilliseconds, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(finds.contains("smb://sun.local") && finds.contains("smb://moon.local"));
    for (const QString &name : names) {
        for (const char *kind : {"pid-", "child-"}) {
            const QByteArray processId = programs->contentsOf(kind + name);
            QVERIFY(processId.trimmed().toInt() > 1);
            QTRY_VERIFY(!isRunning(processId));
        }
    }
}

void TestNetworkSearchCancelling::cancellingWhileAHostIsMute()
{
    const SilentServer server;
    Hearing hearing;
    QElapsedTimer timer;
    hearing.isCancelled = [&] {
        if (!timer.isValid() && server.waitForClient(0)) {
            timer.start();
        }
        return timer.isValid();
    };
    const QUrl url(QStringLiteral("smb://mia:s3cret@127.0.0.1:%1").arg(server.port()));
    QCOMPARE(search(url, &hearing), QStringList());
    QVERIFY2(timer.elapsed() < kPromptMilliseconds, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestNetworkSearchCancelling::searchesLeaveNoThreadAndNoFile()
{
    addHosts(recordOf("sun.local"), "await never\n");
    addShares("await never\n");
    const auto runOnce = [] {
        Hearing hearing;
        hearing.isCancelled = [&hearing] {
            return !hearing.finds.isEmpty();
        };
        return search(QUrl(), &hearing);
    };
    QCOMPARE(runOnce(), QStringList{"smb://sun.local"});
    const int files = openFileCount();
    const int threads = threadCount();
    for (int round = 0; round < 10; ++round) {
        QCOMPARE(runOnce(), QStringList{"smb://sun.local"});
    }
    // On a busy machine some processes are buried later.
    QTRY_COMPARE(openFileCount(), files);
    QTRY_COMPARE(threadCount(), threads);
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkSearchCancelling>(argc, argv);
}

#include "tst_NetworkSearchCancelling.moc"
