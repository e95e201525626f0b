#include "ClosedPort.h"
#include "LocalSambaServer.h"
#include "SearchLog.h"
#include "ShareSearchRun.h"
#include "SilentServer.h"
#include "StandInPrograms.h"
#include "TestBase.h"

#include <QElapsedTimer>

namespace {

constexpr int kShortMilliseconds = 300;
/// Stopping takes a few milliseconds; this is for a machine that does ten other things.
constexpr int kPromptMilliseconds = 5000;

} // namespace

class TestShareSearch : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override { TXLogManager::applicationLog()->reset(); }

private slots:
    void lineTellsAShare_data();
    void lineTellsAShare();
    void otherLineTellsNothing_data();
    void otherLineTellsNothing();
    void cutOrChangedLinesDoNoHarm();
    void serverListsItsShares_data();
    void serverListsItsShares();
    void sharesInOtherScriptsAreListed();
    void manySharesOfARealServerAreListed();
    void heldServerEndsByTimeOut();
    void cancellingEndsWaitingForAHeldServer();
    void closedPortIsTold();
    void unknownHostIsTold();
    void muteHostEndsByTimeOut();
    void cancellingEndsWaitingForAMuteHost();
    void unusableAddressIsTold_data();
    void unusableAddressIsTold();
    void missingProgramIsTold();
    void failingProgramIsTold_data();
    void failingProgramIsTold();
    void addressIsWhereTheHostIsAsked();
    void hostIsNoOptionOfTheProgram_data();
    void hostIsNoOptionOfTheProgram();
    void tenThousandSharesComeInTheirOrder();
    void endlessListIsCutOff();
    void callbacksMayBeMissing();

private:
    /// For the tests that need nothing special of it; its first client has to wait for two seconds.
    LocalSambaServer usual;
};

void TestShareSearch::lineTellsAShare_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("without comment") << QByteArray("Disk|pictures|") << "pictures";
    QTest::newRow("comment") << QByteArray("Disk|pictures|All that was seen") << "pictures";
    QTest::newRow("bars in the comment") << QByteArray("Disk|pictures|a|b | c") << "pictures";
    QTest::newRow("comment of blanks") << QByteArray("Disk|pictures|   ") << "pictures";
    QTest::newRow("blanks") << QByteArray("Disk| two words |x") << " two words ";
    QTest::newRow("bar at the end of the comment") << QByteArray("Disk|a|b x|") << "a";
    QTest::newRow("dollar within") << QByteArray("Disk|a$b|") << "a$b";
    QTest::newRow("full stops") << QByteArray("Disk|...|") << "...";
    QTest::newRow("umlauts") << QByteArray("Disk|größe|") << "größe";
    QTest::newRow("kanji") << QByteArray("Disk|写真|家族") << "写真";
    QTest::newRow("signs of URLs") << QByteArray("Disk|a?b#c%41@:;|") << "a?b#c%41@:;";
}

void TestShareSearch::lineTellsAShare()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QCOMPARE(ShareSearch::nameOf(line), std::optional<QString>(name));
}

void TestShareSearch::otherLineTellsNothing_data()
{
    QTest::addColumn<QByteArray>("line");
    for (const char *line : {"",
                             "Disk",
                             "Disk|",
                             "Disk||",
                             "Disk||comment",
                             "Disk|no end",
                             "disk|a|",
                             " Disk|a|",
                             "Disk|hidden$|",
                             "Disk|C$|Default share",
                             "Disk|IPC$|",
                             "IPC|IPC$|IPC Service",
                             "Printer|laser|On the corridor",
                             "Device|modem|",
                             "Workgroup|HOME|NAS",
                             "Server|NAS|x",
                             "Disk|.|",
                             "Disk|..|",
                             "Disk|a/b|",
                             "Disk|../..|",
                             "Disk|a\\b|",
                             "Disk|\xff|",
                             "Disk|a\tb|",
                             "Disk|a\033b|",
                             "Disk|a\rb|",
                             "Disk|a\x7f|",
                             "Disk|a\302\233b|",
                             "session setup failed: NT_STATUS_LOGON_FAILURE",
                             "SMB1 disabled",
                             "||",
                             "|Disk|a|"}) {
        QTest::newRow(line) << QByteArray(line);
    }
    QTest::newRow("null byte in a name") << QByteArray("Disk|a\0b|", 9);
    QTest::newRow("null bytes") << QByteArray(100, '\0');
    QTest::newRow("bars") << QByteArray(60'000, '|');
}

void TestShareSearch::otherLineTellsNothing()
{
    QFETCH(QByteArray, line);
    QCOMPARE(ShareSearch::nameOf(line), std::nullopt);
}

void TestShareSearch::cutOrChangedLinesDoNoHarm()
{
    int told = 0;
    const QByteArray strange = QByteArray("\0\n\r\t |$/\\.%?#\xff", 14);
    for (const QByteArray &line : {QByteArray("Disk|größe|das \\| Maß"), QByteArray("Disk|a|")}) {
        for (qsizetype at = 0; at <= line.size(); ++at) {
            for (const char character : strange) {
                const auto name = ShareSearch::nameOf(line.left(at) + character + line.mid(at));
                told += name ? 1 : 0;
                QVERIFY(!name || (!name->isEmpty() && !name->contains('/')));
                const auto cut = ShareSearch::nameOf(line.left(at) + character);
                QVERIFY(!cut || !cut->endsWith('$'));
            }
        }
    }
    QVERIFY(told > 100);
}

void TestShareSearch::serverListsItsShares_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("user") << "mia"
                          << "s3cret";
    QTest::newRow("domain") << "HOME;mia"
                            << "s3cret";
    QTest::newRow("domain, backslash") << "HOME\\mia"
                                       << "s3cret";
    QTest::newRow("nobody") << ""
                            << "";
}

void TestShareSearch::serverListsItsShares()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    usual.setShares({"pictures", "proofs", "hidden$"});
    QVERIFY2(usual.start(), qPrintable(usual.error()));
    const QString base = QStringLiteral("smb://127.0.0.1:%1/").arg(usual.port());
    QCOMPARE(search(urlOf(usual.port(), user, password)),
             QStringList({base + "pictures", base + "proofs"}));
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestShareSearch::sharesInOtherScriptsAreListed()
{
    const QStringList names = {"größe",     "写真", "صور", "Φωτογραφίες", "two words",
                               "r&d (old)", "it's", "1.2", "-dash",       "#1"};
    LocalSambaServer server;
    server.setShares(names);
    QVERIFY2(server.start(), qPrintable(server.error()));
    QStringList listed = namesIn(urlOf(server.port(), "mia", "s3cret"));
    QStringList expected = names;
    listed.sort();
    expected.sort();
    QCOMPARE(listed, expected);
}

void TestShareSearch::manySharesOfARealServerAreListed()
{
    QStringList names;
    for (int number = 0; number < 300; ++number) {
        names.append(QStringLiteral("share %1").arg(number));
    }
    LocalSambaServer server;
    server.setShares(names);
    QVERIFY2(server.start(), qPrintable(server.error()));
    QStringList listed = namesIn(urlOf(server.port(), "mia", "s3cret"));
    listed.sort();
    names.sort();
    QCOMPARE(listed, names);
}

void TestShareSearch::heldServerEndsByTimeOut()
{
    LocalSambaServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    server.hold();
    QCOMPARE(search(urlOf(server.port(), "mia", "s3cret"), kShortMilliseconds), QStringList());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("does not answer"), qPrintable(lines.first()));
    server.goOn();
    QCOMPARE(namesIn(urlOf(server.port(), "mia", "s3cret")), QStringList({"pictures", "proofs"}));
}

void TestShareSearch::cancellingEndsWaitingForAHeldServer()
{
    LocalSambaServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    server.hold();
    SearchWarnings warnings;
    int asked = 0;
    QElapsedTimer timer;
    ShareSearch::run(
        urlOf(server.port(), "mia", "s3cret"), [](const QUrl &) { QFAIL("found something"); },
        [&] {
            if (++asked == 20) {
                timer.start();
            }
            return asked >= 20;
        },
        &warnings, kLongMilliseconds);
    server.goOn();
    QVERIFY(timer.elapsed() < kPromptMilliseconds);
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestShareSearch::closedPortIsTold()
{
    QCOMPARE(search(urlOf(closedPort(), "mia", "s3cret")), QStringList());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines,
             QStringList{"The host 127.0.0.1 cannot be reached. "
                         "(NT_STATUS_CONNECTION_REFUSED)"});
}

void TestShareSearch::unknownHostIsTold()
{
    QCOMPARE(search(QUrl("smb://nohost.invalid")), QStringList());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("The host nohost.invalid cannot be reached."),
             qPrintable(lines.first()));
}

void TestShareSearch::muteHostEndsByTimeOut()
{
    const SilentServer server;
    QCOMPARE(search(urlOf(server.port()), kShortMilliseconds), QStringList());
    QCOMPARE(warningsInTheLog(), QStringList{"The host 127.0.0.1 does not answer."});
}

void TestShareSearch::cancellingEndsWaitingForAMuteHost()
{
    const SilentServer server;
    SearchWarnings warnings;
    QElapsedTimer timer;
    const auto isConnected = [&] {
        if (!timer.isValid() && server.waitForClient(0)) {
            timer.start();
        }
        return timer.isValid();
    };
    ShareSearch::run(urlOf(server.port()), {}, isConnected, &warnings, kLongMilliseconds);
    QVERIFY(timer.isValid());
    QVERIFY(timer.elapsed() < kPromptMilliseconds);
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestShareSearch::unusableAddressIsTold_data()
{
    QTest::addColumn<QUrl>("url");
    for (const char *url :
         {"smb://mia:s3cret@my nas/", "smb://mia:s3cret@-x/", "smb://mia:s3cret@a;b/",
          "smb://mia:s3cret@a\"b/", "smb://mia:s3cret@a'b/", "smb://mia:s3cret@a%0ab/",
          "smb://mia:s3cret@[::x]/", "smb://mia:s3cret@[fe80::1%25a;b]/",
          "smb://mia:s3cret@[fe80::1%25a/b]/", "smb://mia:s3cret@h:65536/", "smb://mia:s3cret@h:0/",
          "smb:///share", "/share", "", "smb://mia:s3cret@/"}) {
        QTest::newRow(url) << QUrl(url);
    }
}

void TestShareSearch::unusableAddressIsTold()
{
    QFETCH(QUrl, url);
    StandInPrograms programs;
    QVERIFY(programs.add(kListingProgram, "echo 'Disk|pictures|'\n"));
    QCOMPARE(search(url), QStringList());
    QCOMPARE(warningsInTheLog(),
             QStringList{"Shares cannot be listed: the address names no host."});
}

void TestShareSearch::missingProgramIsTold()
{
    const StandInPrograms programs;
    programs.hideOthers();
    QCOMPARE(search(urlOf(445, "mia", "s3cret")), QStringList());
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("smbclient is not installed"), qPrintable(lines.first()));
}

void TestShareSearch::failingProgramIsTold_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("text");
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << ""
                           << "Shares cannot be listed: the program smbclient has failed.";
    QTest::newRow("without words") << QByteArray("exit 1\n") << ""
                                   << "The host 127.0.0.1 does not list its shares.";
    QTest::newRow("no right for nobody")
        << QByteArray("echo 'tree connect failed: NT_STATUS_ACCESS_DENIED' >&2; exit 1\n") << ""
        << "The host 127.0.0.1 does not list its shares without a password. "
           "(NT_STATUS_ACCESS_DENIED)";
    QTest::newRow("no right for the user")
        << QByteArray("echo 'session setup failed: NT_STATUS_ACCESS_DENIED' >&2; exit 1\n") << "mia"
        << "The host 127.0.0.1 does not accept the user name or the password. "
           "(NT_STATUS_ACCESS_DENIED)";
    QTest::newRow("locked out")
        << QByteArray("echo 'session setup failed: NT_STATUS_ACCOUNT_LOCKED_OUT' >&2; exit 1\n")
        << "mia"
        << "The host 127.0.0.1 does not accept the user name or the password. "
           "(NT_STATUS_ACCOUNT_LOCKED_OUT)";
    QTest::newRow("told on the standard output")
        << QByteArray("echo 'session setup failed: NT_STATUS_LOGON_FAILURE'; exit 1\n") << "mia"
        << "The host 127.0.0.1 does not accept the user name or the password. "
           "(NT_STATUS_LOGON_FAILURE)";
    QTest::newRow("old protocol") << QByteArray(
        "echo 'protocol negotiation failed: NT_STATUS_INVALID_NETWORK_RESPONSE' >&2;"
        " exit 1\n") << ""
                                  << "The host 127.0.0.1 does not list its shares. "
                                     "(NT_STATUS_INVALID_NETWORK_RESPONSE)";
}

void TestShareSearch::failingProgramIsTold()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, user);
    QFETCH(QString, text);
    StandInPrograms programs;
    QVERIFY(programs.add(kListingProgram, script));
    QCOMPARE(search(urlOf(445, user, "s3cret")), QStringList());
    QCOMPARE(warningsInTheLog(), QStringList{text});
}

void TestShareSearch::addressIsWhereTheHostIsAsked()
{
    // Nobody but the one who has found the host knows where it is.
    QVERIFY2(usual.start(), qPrintable(usual.error()));
    SearchWarnings warnings;
    QStringList shares;
    QUrl url = urlOf(usual.port());
    url.setHost("nohost.invalid");
    ShareSearch::run(
        url, [&shares](const QUrl &share) { shares.append(share.toString()); }, {}, &warnings,
        kLongMilliseconds, "127.0.0.1");
    const QString base = QStringLiteral("smb://nohost.invalid:%1/").arg(usual.port());
    QVERIFY2(shares.contains(base + "pictures"), qPrintable(shares.join(' ')));
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestShareSearch::hostIsNoOptionOfTheProgram_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QByteArray>("arguments");
    const QByteArray rest = "--grepable\n";
    const QByteArray nobody = "--no-pass\n--user=%\n";
    QTest::newRow("name") << QUrl("smb://nas.local") << "--list=nas.local\n" + rest + nobody;
    QTest::newRow("path does not count")
        << QUrl("smb://nas.local/x?y#z") << "--list=nas.local\n" + rest + nobody;
    QTest::newRow("port") << QUrl("smb://nas:1445")
                          << "--list=nas\n" + rest + "--port=1445\n" + nobody;
    QTest::newRow("IPv6") << QUrl("smb://[fd00::1]") << "--list=fd00::1\n" + rest + nobody;
    QTest::newRow("IPv6 of a link") << QUrl("smb://[fe80::1%25eth0]:7")
                                    << "--list=fe80::1%eth0\n" + rest + "--port=7\n" + nobody;
    QTest::newRow("umlaut") << QUrl("smb://büro.de") << "--list=xn--bro-hoa.de\n" + rest + nobody;
    QTest::newRow("user") << QUrl("smb://HOME;mia:s3cret@nas")
                          << "--list=nas\n" + rest
            + "--authentication-file=/dev/stdin\n--client-protection=sign\n";
    QTest::newRow("user, password by hash") << QUrl("smb://mia:%20s3cret@nas")
                                            << "--list=nas\n" + rest
            + "--authentication-file=/dev/stdin\n--client-protection=sign\n--pw-nt-hash\n";
}

void TestShareSearch::hostIsNoOptionOfTheProgram()
{
    QFETCH(QUrl, url);
    QFETCH(QByteArray, arguments);
    StandInPrograms programs;
    QVERIFY(programs.add(kListingProgram, "printf '%s\\n' \"$@\" | tell arguments\n"));
    QCOMPARE(search(url), QStringList());
    QCOMPARE(programs.contentsOf("arguments"), arguments);
}

void TestShareSearch::tenThousandSharesComeInTheirOrder()
{
    StandInPrograms programs;
    QVERIFY(programs.add(kListingProgram, "/usr/bin/seq -f 'Disk|share %.0f|a comment' 10000\n"));
    const QStringList shares = search(QUrl("smb://nas.local"));
    QCOMPARE(shares.size(), 10'000);
    for (qsizetype at = 0; at < shares.size(); ++at) {
        QCOMPARE(shares.at(at), QStringLiteral("smb://nas.local/share%20%1").arg(at + 1));
    }
    QCOMPARE(warningsInTheLog(), QStringList());
}

void TestShareSearch::endlessListIsCutOff()
{
    StandInPrograms programs;
    QVERIFY(programs.add(kListingProgram, "exec /usr/bin/yes 'Disk|share|'\n"));
    QCOMPARE(search(QUrl("smb://nas.local")).size(), 100'000);
    const QStringList lines = warningsInTheLog();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("too many"), qPrintable(lines.first()));
}

void TestShareSearch::callbacksMayBeMissing()
{
    StandInPrograms programs;
    QVERIFY(programs.add(kListingProgram, "echo 'Disk|pictures|'\n"));
    SearchWarnings warnings;
    ShareSearch::run(QUrl("smb://nas.local"), {}, {}, &warnings);
    QCOMPARE(warningsInTheLog(), QStringList());
}

int main(int argc, char **argv)
{
    return runTest<TestShareSearch>(argc, argv);
}

#include "tst_ShareSearch.moc"
