#include "AutoMountNetworkDrive.h"
#include "TestBase.h"

#include <QMetaType>

namespace {

const QHash<QString, QVariant> kParameters{{"NetworkDriveMountPoint", "Z:/"},
                                           {"NetworkDriveDomain", "office"},
                                           {"NetworkDrivePersistent", false}};

AutoMountNetworkDrive makeDrive(const QString &url = "smb://mia:s3cret@server/share")
{
    AutoMountNetworkDrive drive({});
    drive.setUrl(QUrl(url));
    drive.setExtParameters(kParameters);
    return drive;
}

} // namespace

class TestAutoMountNetworkDrive : public TestBase
{
    Q_OBJECT

private slots:
    void statesHaveFixedNumbers();
    void typesAreRegisteredUnderTheirNames();
    void emptyDictionaryGivesAnEmptyDrive();
    void addressAndParametersAreKeptAsSet();
    void travelsInAVariant();
    void equality_data();
    void equality();
    void activationAndStatusAreNoPartOfEquality();
    void otherSpellingIsTheSameDrive_data();
    void otherSpellingIsTheSameDrive();
    void slashesBeforeThePathAreNoPartOfEquality();
    void missingParametersEqualTheirDefaults();

    void dictionaryBringsTheDriveBack_data();
    void dictionaryBringsTheDriveBack();
    void dictionaryNeverHoldsThePasswordInClear();
    void statusIsNotStored();
    void unreadablePasswordIsKeptUntilTheAddressIsSet();
    void keysOfTheAddressAreNoParameters();
    void damagedDictionaryGivesWhatCanBeRead();

    void disconnectingLeavesTheDriveDisconnected();
};

void TestAutoMountNetworkDrive::statesHaveFixedNumbers()
{
    QCOMPARE(int(NetworkDriveConnected), 0);
    QCOMPARE(int(NetworkDriveDisconnected), 1);
    QCOMPARE(int(NetworkDriveReconnectionFailed), 2);
    QCOMPARE(int(NetworkDriveLetterTaken), 3);
    QCOMPARE(int(NetworkDriveConnectionState(1000)), 1000);
}

void TestAutoMountNetworkDrive::typesAreRegisteredUnderTheirNames()
{
    QCOMPARE(QMetaType::fromName("NetworkDriveConnectionState"),
             QMetaType::fromType<NetworkDriveConnectionState>());
    QCOMPARE(QMetaType::fromName("AutoMountNetworkDrive"),
             QMetaType::fromType<AutoMountNetworkDrive>());
}

void TestAutoMountNetworkDrive::emptyDictionaryGivesAnEmptyDrive()
{
    const AutoMountNetworkDrive drive{QHash<QString, QVariant>()};
    QVERIFY(drive.getUrl().isEmpty());
    QVERIFY(drive.getExtParameters().isEmpty());
    QVERIFY(drive.getMountPoint().isEmpty());
    QVERIFY(!drive.isActivated());
    QCOMPARE(drive.getStatus(), NetworkDriveDisconnected);
    QCOMPARE(drive, AutoMountNetworkDrive());
    QCOMPARE(drive, AutoMountNetworkDrive({}));
}

void TestAutoMountNetworkDrive::addressAndParametersAreKeptAsSet()
{
    QUrl url;
    url.setScheme("smb");
    url.setHost("server");
    url.setUserName("mia@home", QUrl::DecodedMode);
    url.setPassword("a:b/c%20", QUrl::DecodedMode);
    url.setPath("//two words", QUrl::DecodedMode);
    AutoMountNetworkDrive drive({});
    drive.setUrl(url);
    drive.setExtParameters(kParameters);
    QCOMPARE(drive.getUrl(), url);
    QCOMPARE(drive.getUrl().password(QUrl::FullyDecoded), "a:b/c%20");
    QCOMPARE(drive.getExtParameters(), kParameters);
    QCOMPARE(drive.getMountPoint(), "Z:/");

    const AutoMountNetworkDrive copy = drive;
    drive.setExtParameters({});
    QVERIFY(drive.getMountPoint().isEmpty());
    QCOMPARE(copy.getMountPoint(), "Z:/");
}

void TestAutoMountNetworkDrive::travelsInAVariant()
{
    const QVariant variant = QVariant::fromValue(makeDrive());
    QCOMPARE(variant.value<AutoMountNetworkDrive>(), makeDrive());
    QCOMPARE(variant, QVariant::fromValue(makeDrive()));
    QVERIFY(variant != QVariant::fromValue(AutoMountNetworkDrive()));
    QCOMPARE(QVariant(7).value<AutoMountNetworkDrive>(), AutoMountNetworkDrive());
}

void TestAutoMountNetworkDrive::equality_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "smb://mia:s3cret@server/share" << true;
    QTest::newRow("host in capitals") << "SMB://mia:s3cret@SERVER/share" << true;
    QTest::newRow("scheme") << "afp://mia:s3cret@server/share" << false;
    QTest::newRow("host") << "smb://mia:s3cret@other/share" << false;
    QTest::newRow("port") << "smb://mia:s3cret@server:445/share" << false;
    QTest::newRow("user") << "smb://tom:s3cret@server/share" << false;
    QTest::newRow("password") << "smb://mia:other@server/share" << false;
    QTest::newRow("path") << "smb://mia:s3cret@server/Share" << false;
    QTest::newRow("path, further in") << "smb://mia:s3cret@server/share/x" << false;
    QTest::newRow("other spelling") << "smb://m%69a:s3%63ret@server/%73hare" << true;
    QTest::newRow("no slash") << "smb://mia:s3cret@server" << false;
    QTest::newRow("query") << "smb://mia:s3cret@server/share?a=b" << false;
    QTest::newRow("fragment") << "smb://mia:s3cret@server/share#a" << false;
    QTest::newRow("empty query and fragment") << "smb://mia:s3cret@server/share?#" << true;
}

void TestAutoMountNetworkDrive::equality()
{
    QFETCH(QString, url);
    QFETCH(bool, equal);
    QCOMPARE(makeDrive() == makeDrive(url), equal);
    QCOMPARE(makeDrive() != makeDrive(url), !equal);
}

void TestAutoMountNetworkDrive::activationAndStatusAreNoPartOfEquality()
{
    AutoMountNetworkDrive drive = makeDrive();
    drive.setActivated(true);
    drive.setStatus(NetworkDriveLetterTaken);
    QVERIFY(drive.isActivated());
    QCOMPARE(drive.getStatus(), NetworkDriveLetterTaken);
    QVERIFY(drive == makeDrive());
}

void TestAutoMountNetworkDrive::otherSpellingIsTheSameDrive_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("empty user") << "smb://@nas/share"
                                << "smb://nas/share" << true;
    QTest::newRow("empty password") << "smb://mia:@nas/share"
                                    << "smb://mia@nas/share" << true;
    QTest::newRow("mark in the path") << "smb://nas/a%21b"
                                      << "smb://nas/a!b" << true;
    QTest::newRow("brackets in the path") << "smb://nas/%5Bx%5D"
                                          << "smb://nas/[x]" << true;
    QTest::newRow("plus in the password") << "smb://m:a%2Bb@nas/x"
                                          << "smb://m:a+b@nas/x" << true;
    QTest::newRow("plus is no blank") << "smb://nas/a+b"
                                      << "smb://nas/a%20b" << false;
    QTest::newRow("no path and the root") << "smb://mia@h"
                                          << "smb://mia@h/" << true;
    QTest::newRow("user and password") << "smb://mia@h"
                                       << "smb://:mia@h" << false;
    QTest::newRow("slash at the end") << "smb://h/a"
                                      << "smb://h/a/" << false;
    QTest::newRow("query in another spelling") << "smb://h/a?%21"
                                               << "smb://h/a?!" << false;
}

void TestAutoMountNetworkDrive::otherSpellingIsTheSameDrive()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, equal);
    QCOMPARE(makeDrive(one) == makeDrive(other), equal);
    QCOMPARE(makeDrive(other) == makeDrive(one), equal);
}

void TestAutoMountNetworkDrive::slashesBeforeThePathAreNoPartOfEquality()
{
    AutoMountNetworkDrive edited = makeDrive();
    QUrl url = edited.getUrl();
    url.setPath("/" + url.path());
    edited.setUrl(url);
    QCOMPARE(edited.getUrl().path(), "//share");
    QVERIFY(edited == makeDrive());
    url.setPath("/share//x");
    edited.setUrl(url);
    QVERIFY(edited != makeDrive("smb://mia:s3cret@server/share/x"));
}

void TestAutoMountNetworkDrive::missingParametersEqualTheirDefaults()
{
    AutoMountNetworkDrive drive({});
    drive.setExtParameters({{"NetworkDriveMountPoint", ""},
                            {"NetworkDriveDomain", QVariant()},
                            {"NetworkDrivePersistent", false}});
    QVERIFY(drive == AutoMountNetworkDrive({}));
    drive.setExtParameters({{"NetworkDrivePersistent", true}});
    QVERIFY(drive != AutoMountNetworkDrive({}));
    drive.setExtParameters({{"Retries", 0}});
    QVERIFY(drive != AutoMountNetworkDrive({}));
}

void TestAutoMountNetworkDrive::dictionaryBringsTheDriveBack_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("whole") << QUrl("smb://mia:s3cret@server:445/share/x?q=1#f");
    QTest::newRow("empty") << QUrl();
    QTest::newRow("host only") << QUrl("smb://server");
    QTest::newRow("escapes") << QUrl("smb://m%40a:p%25%2F@server/a%2Fb%20c");
    QTest::newRow("IPv6") << QUrl("smb://[::1]/share");
    QTest::newRow("umlauts") << QUrl::fromUserInput(QString::fromUtf8("smb://büro/größe"));
    QUrl invalid;
    invalid.setScheme("smb");
    invalid.setPath("//share");
    QVERIFY(!invalid.isValid());
    QTest::newRow("invalid as a whole") << invalid;
}

void TestAutoMountNetworkDrive::dictionaryBringsTheDriveBack()
{
    QFETCH(QUrl, url);
    AutoMountNetworkDrive drive({});
    drive.setUrl(url);
    drive.setExtParameters(kParameters);
    drive.setActivated(true);
    const AutoMountNetworkDrive back(drive.toVariantHash());
    QCOMPARE(back.getUrl().path(QUrl::FullyEncoded), url.path(QUrl::FullyEncoded));
    QCOMPARE(back.getUrl(), url);
    QCOMPARE(back.getExtParameters(), kParameters);
    QVERIFY(back.isActivated());
    QCOMPARE(back, drive);
}

void TestAutoMountNetworkDrive::dictionaryNeverHoldsThePasswordInClear()
{
    const QHash<QString, QVariant> stored = makeDrive().toVariantHash();
    QVERIFY(stored.contains("NetworkDrivePassword"));
    for (const QVariant &value : stored) {
        QVERIFY(!value.toString().contains("s3cret"));
    }
}

void TestAutoMountNetworkDrive::statusIsNotStored()
{
    AutoMountNetworkDrive drive = makeDrive();
    drive.setStatus(NetworkDriveConnected);
    QCOMPARE(AutoMountNetworkDrive(drive.toVariantHash()).getStatus(), NetworkDriveDisconnected);
}

void TestAutoMountNetworkDrive::unreadablePasswordIsKeptUntilTheAddressIsSet()
{
    QHash<QString, QVariant> stored = makeDrive().toVariantHash();
    stored.insert("NetworkDrivePassword", "not ours");
    AutoMountNetworkDrive drive(stored);
    QVERIFY(drive.getUrl().password().isEmpty());
    QCOMPARE(drive.getUrl().host(), "server");
    drive.setActivated(true);
    QCOMPARE(drive.toVariantHash().value("NetworkDrivePassword").toString(), "not ours");

    drive.setUrl(QUrl("smb://mia@server/share"));
    QVERIFY(!drive.toVariantHash().contains("NetworkDrivePassword"));
}

void TestAutoMountNetworkDrive::keysOfTheAddressAreNoParameters()
{
    AutoMountNetworkDrive drive = makeDrive();
    QHash<QString, QVariant> parameters = kParameters;
    parameters.insert("NetworkDrivePassword", "x");
    parameters.insert("NetworkDriveHost", "y");
    parameters.insert("NetworkDriveActivated", true);
    parameters.insert("Own", 5);
    drive.setExtParameters(parameters);
    QHash<QString, QVariant> expected = kParameters;
    expected.insert("Own", 5);
    QCOMPARE(drive.getExtParameters(), expected);
    QCOMPARE(drive.getUrl().host(), "server");
}

void TestAutoMountNetworkDrive::damagedDictionaryGivesWhatCanBeRead()
{
    const AutoMountNetworkDrive drive({{"NetworkDrivePort", 700000},
                                       {"NetworkDriveHost", QVariantList{1, 2}},
                                       {"NetworkDriveScheme", "no scheme"},
                                       {"NetworkDriveUser", "mia"},
                                       {"NetworkDrivePassword", 17},
                                       {"NetworkDriveActivated", "true"}});
    QCOMPARE(drive.getUrl().userName(), "mia");
    QCOMPARE(drive.getUrl().port(), -1);
    QVERIFY(drive.getUrl().host().isEmpty());
    QVERIFY(drive.isActivated());
    QVERIFY(drive.getExtParameters().isEmpty());
}

void TestAutoMountNetworkDrive::disconnectingLeavesTheDriveDisconnected()
{
    AutoMountNetworkDrive drive = makeDrive();
    drive.setStatus(NetworkDriveReconnectionFailed);
    drive.disconnectExplicitlyNetworkDrive();
    QCOMPARE(drive.getStatus(), NetworkDriveDisconnected);
    QCOMPARE(drive, makeDrive());
}

int main(int argc, char **argv)
{
    return runTest<TestAutoMountNetworkDrive>(argc, argv);
}

#include "tst_AutoMountNetworkDrive.moc"
