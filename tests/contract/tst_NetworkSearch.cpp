#include "ClosedPort.h"
#include "LocalSambaServer.h"
#include "NetworkSearch.h"
#include "NetworkSearchTest.h"
#include "SearchLog.h"

#include <thread>

class TestNetworkSearch : public NetworkSearchTest
{
    Q_OBJECT

private slots:
    void networkGivesHostsAndTheirShares();
    void emptyAddressesMeanTheNetwork_data();
    void emptyAddressesMeanTheNetwork();
    void hostComesBeforeItsShares();
    void sharesComeWhileHostsAreStillSearched();
    void oneSlowHostHoldsNobodyUp();
    void hostsAreAskedAFewAtATime();
    void hostThatDoesNotAnswerIsLeftBehind();
    void networkOfARealServer();
    void hostGivesItsShares_data();
    void hostGivesItsShares();
    void otherAddressesAreTold_data();
    void otherAddressesAreTold();
    void wrongPasswordGivesNothing();
    void closedPortGivesNothing();
    void missingProgramsAreTold_data();
    void missingProgramsAreTold();
    void eachKindOfTroubleIsToldOnce();
    void nextSearchTellsItsTroubleAnew();
    void tenThousandSharesComeInTheirOrder();
    void twoSearchesAtATimeDoNotDisturbEachOther();

private:
    /// For the tests that need nothing special of it; its first list takes two seconds.
    LocalSambaServer usual;
};

void TestNetworkSearch::networkGivesHostsAndTheirShares()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local", 1445) + recordOf("sun.local"));
    addShares("echo \"$@\" | tell \"arguments-$host\"\n"
              "echo \"Disk|of $host|\"; echo 'Disk|C$|'; echo 'Printer|laser|'\n");
    QStringList finds = search(QUrl());
    finds.sort();
    QCOMPARE(finds,
             QStringList({"smb://moon.local:1445", "smb://moon.local:1445/of%20moon.local",
                          "smb://sun.local", "smb://sun.local/of%20sun.local"}));
    QVERIFY(programs->contentsOf("arguments-moon.local").contains("--port=1445"));
    QVERIFY(programs->contentsOf("arguments-sun.local").contains("--no-pass"));
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestNetworkSearch::emptyAddressesMeanTheNetwork_data()
{
    QTest::addColumn<QUrl>("url");
    for (const char *url : {"", "smb:", "smb://", "smb:///", "afp://", "SMB:"}) {
        QTest::newRow(url) << QUrl(url);
    }
}

void TestNetworkSearch::emptyAddressesMeanTheNetwork()
{
    QFETCH(QUrl, url);
    addHosts(recordOf("sun.local"));
    addShares("echo 'Disk|a|'\n");
    QCOMPARE(search(url), QStringList({"smb://sun.local", "smb://sun.local/a"}));
}

void TestNetworkSearch::hostComesBeforeItsShares()
{
    QByteArray records;
    for (int number = 0; number < 40; ++number) {
        records += recordOf("h" + QByteArray::number(number) + ".local");
    }
    addHosts(records);
    addShares("echo 'Disk|a|'; echo 'Disk|b|'\n");
    const QStringList finds = search(QUrl());
    QCOMPARE(finds.size(), 120);
    for (int number = 0; number < 40; ++number) {
        const QString host = QStringLiteral("smb://h%1.local").arg(number);
        QVERIFY(finds.indexOf(host) >= 0);
        QVERIFY(finds.indexOf(host) < finds.indexOf(host + "/a"));
        QVERIFY(finds.indexOf(host + "/a") < finds.indexOf(host + "/b"));
    }
}

void TestNetworkSearch::sharesComeWhileHostsAreStillSearched()
{
    // Each program waits for what the test has heard of the other.
    addHosts(recordOf("sun.local"), "await heard\n");
    addShares("echo 'Disk|a|'; await heard; echo 'Disk|b|'\n");
    Hearing hearing;
    hearing.heard = [this](const QString &find) {
        if (find.endsWith("/a")) {
            programs->write("heard");
        }
    };
    QCOMPARE(search(QUrl(), &hearing),
             QStringList({"smb://sun.local", "smb://sun.local/a", "smb://sun.local/b"}));
}

void TestNetworkSearch::oneSlowHostHoldsNobodyUp()
{
    addHosts(recordOf("slow.local") + recordOf("sun.local") + recordOf("moon.local"));
    addShares("if [ $host = slow.local ]; then await others; fi; echo \"Disk|a|\"\n");
    Hearing hearing;
    int shares = 0;
    hearing.heard = [&](const QString &find) {
        shares += find.endsWith("/a") ? 1 : 0;
        if (shares == 2) {
            programs->write("others");
        }
    };
    const QStringList finds = search(QUrl(), &hearing);
    QCOMPARE(finds.size(), 6);
    QCOMPARE(finds.last(), "smb://slow.local/a");
}

void TestNetworkSearch::hostsAreAskedAFewAtATime()
{
    QByteArray records;
    for (int number = 0; number < 3 * NetworkSearch::kHostsAtATime; ++number) {
        records += recordOf("h" + QByteArray::number(number) + ".local");
    }
    addHosts(records);
    // Each counts those that are under way with it.
    addShares("/bin/mkdir -p \"$here/now\"; : > \"$here/now/$host\"\n"
              "/bin/ls \"$here/now\" | /usr/bin/wc -l | tell \"count-$host\"\n"
              "await all; /bin/rm \"$here/now/$host\"; echo 'Disk|a|'\n");
    Hearing hearing;
    hearing.isCancelled = [this] {
        int waiting = 0;
        for (int number = 0; number < 3 * NetworkSearch::kHostsAtATime; ++number) {
            waiting += programs->has(QStringLiteral("count-h%1.local").arg(number)) ? 1 : 0;
        }
        if (waiting == NetworkSearch::kHostsAtATime) {
            programs->write("all");
        }
        return false;
    };
    QCOMPARE(search(QUrl(), &hearing).size(), 6 * NetworkSearch::kHostsAtATime);
    for (int number = 0; number < 3 * NetworkSearch::kHostsAtATime; ++number) {
        const QByteArray count =
            programs->contentsOf(QStringLiteral("count-h%1.local").arg(number));
        QVERIFY(count.toInt() >= 1);
        QVERIFY(count.toInt() <= NetworkSearch::kHostsAtATime);
    }
}

void TestNetworkSearch::hostThatDoesNotAnswerIsLeftBehind()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local"));
    addShares("echo 'Disk|a|'; await never\n");
    NetworkSearchTiming timing;
    timing.shares = 1000;
    const QList<QUrl> finds = NetworkSearch(timing).run(QUrl(), {}, {});
    QVERIFY(finds.contains(QUrl("smb://sun.local")));
    QVERIFY(finds.contains(QUrl("smb://moon.local")));
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("does not answer"), qPrintable(lines.first()));
}

void TestNetworkSearch::networkOfARealServer()
{
    LocalSambaServer server;
    server.setShares({"größe", "写真"});
    QVERIFY2(server.start(), qPrintable(server.error()));
    addHosts(recordOf("localhost", server.port()) + recordOf("127.0.0.1", closedPort())
             + recordOf("a b", server.port()));
    QStringList finds;
    for (const QUrl &find : NetworkSearch().run(QUrl(), {}, {})) {
        finds.append("smb://" + find.host() + find.path(QUrl::FullyDecoded));
    }
    for (const char *host : {"smb://localhost", "smb://127.0.0.1"}) {
        QVERIFY2(finds.contains(host), qPrintable(finds.join(' ')));
        QVERIFY2(finds.contains(QString(host) + "/größe"), qPrintable(finds.join(' ')));
        QVERIFY2(finds.contains(QString(host) + "/写真"), qPrintable(finds.join(' ')));
    }
    QCOMPARE(finds.size(), 7);
    QCOMPARE(warningsInTheLog(),
             QStringList{"The host 127.0.0.1 cannot be reached. "
                         "(NT_STATUS_CONNECTION_REFUSED)"});
}

void TestNetworkSearch::hostGivesItsShares_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("path");
    QTest::newRow("user") << "smb"
                          << "mia:s3cret@"
                          << "";
    QTest::newRow("domain") << "smb"
                            << "HOME;mia:s3cret@"
                            << "/";
    QTest::newRow("domain, backslash") << "smb"
                                       << "HOME%5Cmia:s3cret@"
                                       << "/pictures";
    QTest::newRow("nobody") << "smb"
                            << ""
                            << "/no/such/share";
    QTest::newRow("other scheme") << "afp"
                                  << "mia:s3cret@"
                                  << "//pictures";
}

void TestNetworkSearch::hostGivesItsShares()
{
    QFETCH(QString, scheme);
    QFETCH(QString, user);
    QFETCH(QString, path);
    QVERIFY2(usual.isRunning() || usual.start(), qPrintable(usual.error()));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(usual.port());
    QCOMPARE(search(QUrl(scheme + "://" + user + host + path)),
             QStringList({"smb://" + host + "/pictures", "smb://" + host + "/proofs"}));
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestNetworkSearch::otherAddressesAreTold_data()
{
    QTest::addColumn<QUrl>("url");
    for (const char *url : {"ftp://mia:s3cret@nas/", "file:///etc", "http://nas", "smb:///share",
                            "/share", "share", "smb://mia:s3cret@my nas/", "smb://a%0Ab",
                            "smb://-x", "smb://a;b", "smb://a\"b", "smb://nas:99999"}) {
        QTest::newRow(url) << QUrl(url);
    }
}

void TestNetworkSearch::otherAddressesAreTold()
{
    QFETCH(QUrl, url);
    addHosts(recordOf("sun.local"));
    addShares("echo 'Disk|a|'\n");
    QCOMPARE(search(url), QStringList());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines.first().contains("s3cret"));
}

void TestNetworkSearch::wrongPasswordGivesNothing()
{
    QVERIFY2(usual.isRunning() || usual.start(), qPrintable(usual.error()));
    QCOMPARE(search(QUrl(QStringLiteral("smb://mia:wrongword@127.0.0.1:%1").arg(usual.port()))),
             QStringList());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("does not accept"), qPrintable(lines.first()));
    QVERIFY(!lines.first().contains("wrongword"));
}

void TestNetworkSearch::closedPortGivesNothing()
{
    QCOMPARE(search(QUrl(QStringLiteral("smb://127.0.0.1:%1").arg(closedPort()))), QStringList());
    QCOMPARE(warningsInTheLog().size(), 1);
}

void TestNetworkSearch::missingProgramsAreTold_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("hasHosts");
    QTest::addColumn<QStringList>("finds");
    QTest::addColumn<QString>("words");
    QTest::newRow("hosts") << QUrl() << false << QStringList() << "avahi-browse is not installed";
    QTest::newRow("shares of the network")
        << QUrl() << true << QStringList({"smb://sun.local", "smb://moon.local"})
        << "smbclient is not installed";
    QTest::newRow("shares of a host")
        << QUrl("smb://mia:s3cret@nas") << false << QStringList() << "smbclient is not installed";
}

void TestNetworkSearch::missingProgramsAreTold()
{
    QFETCH(QUrl, url);
    QFETCH(bool, hasHosts);
    QFETCH(QStringList, finds);
    QFETCH(QString, words);
    if (hasHosts) {
        addHosts(recordOf("sun.local") + recordOf("moon.local"));
    }
    programs->hideOthers();
    QCOMPARE(search(url), finds);
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(words), qPrintable(lines.first()));
}

void TestNetworkSearch::eachKindOfTroubleIsToldOnce()
{
    QByteArray records;
    for (int number = 0; number < 30; ++number) {
        records += recordOf("h" + QByteArray::number(number) + ".local");
    }
    addHosts(records, "echo 'Failed to create client object: Daemon not running' >&2; exit 1\n");
    addShares("case $host in\n"
              "*0.local) echo 'Connection to it failed (Error NT_STATUS_NOT_FOUND)' >&2;;\n"
              "*1.local) echo 'NT_STATUS_ACCESS_DENIED' >&2;;\n"
              "*2.local) echo 'NT_STATUS_LOGON_FAILURE' >&2;;\n"
              "*) echo 'bad luck' >&2;;\n"
              "esac; exit 1\n");
    QCOMPARE(search(QUrl()).size(), 30);
    const QStringList lines = warningsInTheLog();
    QVERIFY2(lines.size() == 5, qPrintable(lines.join('\n')));
    for (const char *words : {"daemon", "cannot be reached", "without a password",
                              "does not accept", "does not list its shares."}) {
        QCOMPARE(lines.filter(words).size(), 1);
    }
}

void TestNetworkSearch::nextSearchTellsItsTroubleAnew()
{
    programs->hideOthers();
    QCOMPARE(search(QUrl()), QStringList());
    QCOMPARE(search(QUrl()), QStringList());
    QCOMPARE(warningsInTheLog().size(), 2);
}

void TestNetworkSearch::tenThousandSharesComeInTheirOrder()
{
    addShares("/usr/bin/seq -f 'Disk|%.0f|' 10000\n");
    const QStringList finds = search(QUrl("smb://nas.local"));
    QCOMPARE(finds.size(), 10'000);
    for (qsizetype at = 0; at < finds.size(); ++at) {
        QCOMPARE(finds.at(at), QStringLiteral("smb://nas.local/%1").arg(at + 1));
    }
}

void TestNetworkSearch::twoSearchesAtATimeDoNotDisturbEachOther()
{
    addHosts(recordOf("sun.local") + recordOf("moon.local"));
    addShares("echo 'Disk|a|'\n");
    QStringList other;
    std::thread worker([&other] { other = search(QUrl()); });
    const QStringList finds = search(QUrl());
    worker.join();
    QCOMPARE(finds.size(), 4);
    QCOMPARE(other.size(), 4);
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkSearch>(argc, argv);
}

#include "tst_NetworkSearch.moc"
