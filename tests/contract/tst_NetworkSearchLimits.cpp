#include "NetworkSearch.h"
#include "NetworkSearchTest.h"
#include "SearchLog.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <limits>
#include <pthread.h>

namespace {

constexpr int kAny = std::numeric_limits<int>::max();

/// How many threads may still be made.
std::atomic_int threadsLeft = kAny;

QStringList finds()
{
    Hearing hearing;
    return search(QUrl(), &hearing);
}

} // namespace

/// Comes before the system's own one, also for the libraries.
extern "C" __attribute__((visibility("default"))) int
createThread(pthread_t *thread, const pthread_attr_t *attributes, void *(*work)(void *),
             void *argument) noexcept __asm__("pthread_create");

int createThread(pthread_t *thread, const pthread_attr_t *attributes, void *(*work)(void *),
                 void *argument) noexcept
{
    using Create = decltype(&pthread_create);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (threadsLeft != kAny && threadsLeft-- <= 0) {
        return EAGAIN;
    }
    return create(thread, attributes, work, argument);
}

class TestNetworkSearchLimits : public NetworkSearchTest
{
    Q_OBJECT

protected:
    void finish() override
    {
        threadsLeft = kAny;
        NetworkSearchTest::finish();
    }

private slots:
    void findsDoNotPileUpWithoutALimit();
    void asMuchAsMayBeIsNotTooMuch();
    void hostsWithoutNamesOfTheSystemAreListed();
    void noThreadAtAllIsTold_data();
    void noThreadAtAllIsTold();
    void fewThreadsDoAll_data();
    void fewThreadsDoAll();
    void hostsAloneAreFoundByOneThread();
};

void TestNetworkSearchLimits::findsDoNotPileUpWithoutALimit()
{
    QByteArray records;
    for (int number = 0; number < 40; ++number) {
        records += recordOf("h" + QByteArray::number(number) + ".local");
    }
    addHosts(records);
    addShares("/usr/bin/seq -f 'Disk|%.0f|' 20000\n");
    // All comes while the first find is looked at.
    Hearing hearing;
    hearing.heard = [&hearing](const QString &) {
        QVERIFY(hearing.finds.size() > 1
                || QTest::qWaitFor([] { return !warningsInTheLog().filter("too much").isEmpty(); },
                                   30'000));
    };
    QCOMPARE(search(QUrl(), &hearing).size(), 100'000);
    QCOMPARE(hearing.finds.size(), 100'000);
    const QStringList lines = warningsInTheLog();
    QVERIFY2(lines.size() == 1, qPrintable(lines.join('\n')));
}

void TestNetworkSearchLimits::asMuchAsMayBeIsNotTooMuch()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local"));
    addShares("/usr/bin/seq -f 'Disk|%.0f|' 49999\n");
    QCOMPARE(finds().size(), 100'000);
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestNetworkSearchLimits::hostsWithoutNamesOfTheSystemAreListed()
{
    addHosts(recordOf("sun.local"));
    addShares("case \"$*\" in *--ip-address=127.0.0.1*) echo 'Disk|a|';; esac\n");
    QCOMPARE(finds(), QStringList({"smb://sun.local", "smb://sun.local/a"}));
}

void TestNetworkSearchLimits::noThreadAtAllIsTold_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("network") << QUrl();
    QTest::newRow("host") << QUrl("smb://mia:s3cret@sun.local");
}

void TestNetworkSearchLimits::noThreadAtAllIsTold()
{
    QFETCH(QUrl, url);
    addHosts(recordOf("sun.local"));
    addShares("echo 'Disk|a|'\n");
    threadsLeft = 0;
    const QList<QUrl> found = NetworkSearch().run(url, {}, {});
    threadsLeft = kAny;
    QCOMPARE(found, QList<QUrl>());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("another thread"), qPrintable(lines.first()));
}

void TestNetworkSearchLimits::fewThreadsDoAll_data()
{
    QTest::addColumn<int>("threads");
    for (int threads = 2; threads <= NetworkSearch::kHostsAtATime; ++threads) {
        QTest::addRow("%d", threads) << threads;
    }
}

void TestNetworkSearchLimits::fewThreadsDoAll()
{
    QFETCH(int, threads);
    addHosts(recordOf("sun.local") + recordOf("moon.local"));
    addShares("echo 'Disk|a|'\n");
    threadsLeft = threads;
    const QStringList found = finds();
    threadsLeft = kAny;
    QCOMPARE(found.size(), 4);
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestNetworkSearchLimits::hostsAloneAreFoundByOneThread()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local"));
    addShares("echo 'Disk|a|'\n");
    threadsLeft = 1;
    const QStringList found = finds();
    threadsLeft = kAny;
    QCOMPARE(found, QStringList({"smb://sun.local", "smb://moon.local"}));
    QCOMPARE(warningsInTheLog().size(), 1);
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkSearchLimits>(argc, argv);
}

#include "tst_NetworkSearchLimits.moc"
