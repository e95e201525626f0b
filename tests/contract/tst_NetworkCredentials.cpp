#include "AutoMountNetworkDrive.h"
#include "NetworkCredentials.h"
#include "TestBase.h"

class TestNetworkCredentials : public TestBase
{
    Q_OBJECT

private slots:
    void comeFromTheDrive();
    void answersAreALineEach();
    void longestAnswersCanBeSent();
    void problemsAreTold_data();
    void problemsAreTold();
    void areFoundInTexts();
    void nobodyIsAnonymous();
    void unreadablePasswordIsAProblem();
};

void TestNetworkCredentials::comeFromTheDrive()
{
    QUrl url("smb://nas/pictures");
    url.setUserName("m:i@a", QUrl::DecodedMode);
    url.setPassword("%41/ä\"'", QUrl::DecodedMode);
    AutoMountNetworkDrive drive({});
    drive.setUrl(url);
    drive.setExtParameters({{"NetworkDriveDomain", "STUDIO"}});
    const NetworkCredentials credentials = NetworkCredentials::of(drive);
    QCOMPARE(credentials.user, "m:i@a");
    QCOMPARE(credentials.domain, "STUDIO");
    QCOMPARE(credentials.password, QString::fromUtf8("%41/ä\"'"));
}

void TestNetworkCredentials::answersAreALineEach()
{
    QCOMPARE((NetworkCredentials{"mia", "", "ä b"}.answers()), "mia\n\n\xc3\xa4 b\n");
}

void TestNetworkCredentials::longestAnswersCanBeSent()
{
    const NetworkCredentials credentials{QString(254, 'u'), QString(254, 'd'), QString(255, 'p')};
    QCOMPARE(credentials.problem(), "");
}

void TestNetworkCredentials::problemsAreTold_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("words");
    QTest::newRow("no password") << "mia"
                                 << ""
                                 << ""
                                 << "no password, which gio cannot send";
    QTest::newRow("break in the user") << "m\nia"
                                       << ""
                                       << "x"
                                       << "line breaks";
    QTest::newRow("break in the domain") << ""
                                         << "\r"
                                         << ""
                                         << "line breaks";
    QTest::newRow("break in the password") << ""
                                           << ""
                                           << "x\n"
                                           << "line breaks";
    QTest::newRow("null") << ""
                          << "" << QString(QChar(0)) << "line breaks";
    QTest::newRow("long user") << QString(255, 'u') << ""
                               << "x"
                               << "too long";
    QTest::newRow("long domain") << "" << QString(255, 'd') << ""
                                 << "too long";
    QTest::newRow("long password") << ""
                                   << "" << QString(256, 'p') << "too long";
    QTest::newRow("long in bytes") << ""
                                   << "" << QString(128, QChar(0xe9)) << "too long";
}

void TestNetworkCredentials::problemsAreTold()
{
    QFETCH(QString, user);
    QFETCH(QString, domain);
    QFETCH(QString, password);
    QFETCH(QString, words);
    QVERIFY((NetworkCredentials{user, domain, password}.problem().contains(words)));
}

void TestNetworkCredentials::areFoundInTexts()
{
    const NetworkCredentials credentials{"mia", "STUDIO", "s3cret"};
    QVERIFY(credentials.isIn("user MIA is unknown"));
    QVERIFY(credentials.isIn("no such user: 'mia'"));
    QVERIFY(credentials.isIn("with s3cret"));
    QVERIFY(credentials.isIn("withs3cretin"));
    QVERIFY(!credentials.isIn("Miami"));
    QVERIFY((NetworkCredentials{"a+b", "", ""}.isIn("no a+b here")));
    QVERIFY(!(NetworkCredentials{"n", "", ""}.isIn("Connection refused")));
    QVERIFY((NetworkCredentials{QString::fromUtf8("ö"), "", ""}.isIn(QString::fromUtf8("no Ö"))));
    QVERIFY(!(NetworkCredentials{"b", "", ""}.isIn(QString::fromUtf8("büro"))));
    QVERIFY(!credentials.isIn("Connection refused"));
    QVERIFY(!NetworkCredentials().isIn("Connection refused"));
}

void TestNetworkCredentials::nobodyIsAnonymous()
{
    QVERIFY(NetworkCredentials().areAnonymous());
    QVERIFY((NetworkCredentials{"", "STUDIO", ""}.areAnonymous()));
    QVERIFY(!(NetworkCredentials{"mia", "", ""}.areAnonymous()));
    QVERIFY(!(NetworkCredentials{"", "", "s3cret"}.areAnonymous()));
    QCOMPARE(NetworkCredentials().problem(), "");
}

void TestNetworkCredentials::unreadablePasswordIsAProblem()
{
    QHash<QString, QVariant> stored = AutoMountNetworkDrive({}).toVariantHash();
    stored.insert("NetworkDriveHost", "nas");
    stored.insert("NetworkDriveUser", "mia");
    stored.insert("NetworkDrivePassword", "no cipher");
    AutoMountNetworkDrive drive(stored);
    QVERIFY(drive.hasUnreadablePassword());
    const NetworkCredentials credentials = NetworkCredentials::of(drive);
    QVERIFY(credentials.problem().contains("its stored password cannot be read"));
    QVERIFY(!(credentials == NetworkCredentials{"mia", "", ""}));
    drive.setUrl(QUrl("smb://mia:s3cret@nas/pictures"));
    QVERIFY(!drive.hasUnreadablePassword());
    QCOMPARE(NetworkCredentials::of(drive).problem(), "");
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkCredentials>(argc, argv);
}

#include "tst_NetworkCredentials.moc"
