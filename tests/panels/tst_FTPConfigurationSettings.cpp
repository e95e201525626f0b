#include "FTPConfigurationWidget.h"

#include "FtpPanelHelpers.h"
#include "TXPasswordLineEdit.h"
#include "TestBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>

using FtpTest::child;
using FtpTest::Settings;
using FtpTest::settingsFor;
using FtpTest::storedUrl;

namespace {

const QString kUrlKey = QStringLiteral("FTPServerURL");
const QString kEraseKey = QStringLiteral("EraseSourceFiles");
const QString kActivatedKey = QStringLiteral("FTPIsActivated");
const QString kVerboseKey = QStringLiteral("FTPVerbose");
const QString kVerboseLevelKey = QStringLiteral("FTPVerboseLevel");

constexpr int kLongestFieldText = 32767;

} // namespace

/// The panel between its controls and the settings dictionary.
class TestFTPConfigurationSettings : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override { panel = std::make_unique<FTPConfigurationWidget>(); }
    void finish() override { panel.reset(); }

private slots:
    void dictionaryHasItsFiveKeysAndTypes();
    void dictionaryHoldsNoClearPassword();
    void verbosityIsReadAtEachCall();
    void verbosityOfWrongTypes_data();
    void verbosityOfWrongTypes();
    void loadIgnoresVerbosity();

    void settingsSurviveARoundTrip_data();
    void settingsSurviveARoundTrip();
    void missingKeysGiveTheDefaults();
    void valuesOfWrongTypesAreHarmless_data();
    void valuesOfWrongTypesAreHarmless();
    void urlThatIsNoneClearsTheFieldsAndKeepsThePort_data();
    void urlThatIsNoneClearsTheFieldsAndKeepsThePort();

    void schemeIsChosenOrFallsToFtp_data();
    void schemeIsChosenOrFallsToFtp();
    void portIsWrittenAfterTheScheme_data();
    void portIsWrittenAfterTheScheme();
    void ftpsBecomesFtpAtTheStoredPort();
    void fieldsAreShownFullyDecoded();

    void passwordOfAnotherAccountDoesNotStay_data();
    void passwordOfAnotherAccountDoesNotStay();
    void typedPasswordDoesNotStayEither();
    void loadedPasswordIsShownAsAMask();

    void loadSwitchesByTheActivation();
    void hugeTextsAreCutAndHarmless();
    void controlCharactersTravelEncoded();

private:
    template<class Child>
    [[nodiscard]] Child *find(const char *name) const
    {
        return child<Child>(*panel, name);
    }
    void fill(const QString &host, const QString &user, const QString &password,
              const QString &path);
    [[nodiscard]] QStringList fields() const;
    [[nodiscard]] int port() const { return find<QSpinBox>("portSpinBox")->value(); }

    std::unique_ptr<FTPConfigurationWidget> panel;
};

void TestFTPConfigurationSettings::fill(const QString &host, const QString &user,
                                        const QString &password, const QString &path)
{
    find<QLineEdit>("hostLineEdit")->setText(host);
    find<QLineEdit>("userNameLineEdit")->setText(user);
    find<TXPasswordLineEdit>("passwordLineEdit")->setText(password);
    find<QLineEdit>("relativePathLineEdit")->setText(path);
}

/// Scheme, host, user, password and path as the controls hold them.
QStringList TestFTPConfigurationSettings::fields() const
{
    return {find<QComboBox>("schemeComboBox")->currentData().toString(),
            find<QLineEdit>("hostLineEdit")->text(), find<QLineEdit>("userNameLineEdit")->text(),
            find<TXPasswordLineEdit>("passwordLineEdit")->text(),
            find<QLineEdit>("relativePathLineEdit")->text()};
}

void TestFTPConfigurationSettings::dictionaryHasItsFiveKeysAndTypes()
{
    const Settings settings = panel->dictionary();

    QCOMPARE(settings.size(), 5);
    QCOMPARE(settings.value(kUrlKey).metaType(), QMetaType::fromType<QString>());
    QCOMPARE(settings.value(kEraseKey), QVariant(false));
    QCOMPARE(settings.value(kActivatedKey), QVariant(false));
    QCOMPARE(settings.value(kVerboseKey), QVariant(false));
    QCOMPARE(settings.value(kVerboseLevelKey), QVariant(0U));
    for (const QString &key : {kEraseKey, kActivatedKey, kVerboseKey}) {
        QCOMPARE(settings.value(key).metaType(), QMetaType::fromType<bool>());
    }
    QCOMPARE(settings.value(kVerboseLevelKey).metaType(), QMetaType::fromType<uint>());
}

void TestFTPConfigurationSettings::dictionaryHoldsNoClearPassword()
{
    fill(QStringLiteral("host"), QStringLiteral("mia"), QStringLiteral("s3cret"), {});

    const Settings settings = panel->dictionary();
    for (const QVariant &value : settings) {
        QVERIFY(!value.toString().contains(QStringLiteral("s3cret")));
        QVERIFY(!value.toString().contains(QStringLiteral("mia")));
    }
    QCOMPARE(storedUrl(settings), QByteArray("ftp://mia:s3cret@host:21/"));
}

void TestFTPConfigurationSettings::verbosityIsReadAtEachCall()
{
    QSettings().setValue(QStringLiteral("VerboseMode"), true);
    QSettings().setValue(QStringLiteral("VerboseLevel"), 3);
    QCOMPARE(panel->dictionary().value(kVerboseKey), QVariant(true));
    QCOMPARE(panel->dictionary().value(kVerboseLevelKey), QVariant(3U));

    QSettings().setValue(QStringLiteral("VerboseMode"), false);
    QSettings().remove(QStringLiteral("VerboseLevel"));
    QCOMPARE(panel->dictionary().value(kVerboseKey), QVariant(false));
    QCOMPARE(panel->dictionary().value(kVerboseLevelKey), QVariant(0U));
}

void TestFTPConfigurationSettings::verbosityOfWrongTypes_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<uint>("level");
    QTest::newRow("text of a number") << QVariant("2") << true << 2U;
    QTest::newRow("text of false") << QVariant("false") << false << 0U;
    QTest::newRow("words") << QVariant("very much") << true << 0U;
    QTest::newRow("list") << QVariant(QStringList({"1", "2"})) << false << 0U;
    QTest::newRow("map") << QVariant(QVariantMap({{"a", 1}})) << false << 0U;
    QTest::newRow("bytes") << QVariant(QByteArray("\x01\xff", 2)) << true << 0U;
    QTest::newRow("negative text") << QVariant("-1") << true << 0U;
    QTest::newRow("invalid") << QVariant() << false << 0U;
}

void TestFTPConfigurationSettings::verbosityOfWrongTypes()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, verbose);
    QFETCH(uint, level);
    QSettings().setValue(QStringLiteral("VerboseMode"), stored);
    QSettings().setValue(QStringLiteral("VerboseLevel"), stored);

    const Settings settings = panel->dictionary();

    QCOMPARE(settings.size(), 5);
    QCOMPARE(settings.value(kVerboseKey), QVariant(verbose));
    QCOMPARE(settings.value(kVerboseLevelKey), QVariant(level));
    QCOMPARE(settings.value(kVerboseLevelKey).metaType(), QMetaType::fromType<uint>());
}

void TestFTPConfigurationSettings::loadIgnoresVerbosity()
{
    panel->load({{kVerboseKey, true}, {kVerboseLevelKey, 7U}});

    QCOMPARE(panel->dictionary().value(kVerboseKey), QVariant(false));
    QCOMPARE(panel->dictionary().value(kVerboseLevelKey), QVariant(0U));
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestFTPConfigurationSettings::settingsSurviveARoundTrip_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ftp") << 0 << 21 << QStringList({"host", "mia", "word", "/in/"});
    QTest::newRow("sftp, own port")
        << 1 << 2022 << QStringList({"127.0.0.1", "mia", "p@:/?#%41 w", "/a b/c%20d/"});
    QTest::newRow("nothing typed") << 0 << 1 << QStringList({"", "", "", "/"});
    QTest::newRow("no password") << 1 << 65535 << QStringList({"::1", "mia", "", "/"});
    QTest::newRow("no user") << 0 << 21 << QStringList({"host", "", "word", "//in//"});
    QTest::newRow("umlauts, kanji and pairs")
        << 0 << 21
        << QStringList({QString::fromUtf8("b\xc3\xbc\x63her.de"), QString::fromUtf8("\xe6\xbc\xa2"),
                        QString::fromUtf8("\xf0\x9f\x94\x91"), QString::fromUtf8("/\xc3\xa4/")});
}

void TestFTPConfigurationSettings::settingsSurviveARoundTrip()
{
    QFETCH(int, scheme);
    QFETCH(int, port);
    QFETCH(QStringList, texts);
    find<QComboBox>("schemeComboBox")->setCurrentIndex(scheme);
    find<QSpinBox>("portSpinBox")->setValue(port);
    fill(texts.at(0), texts.at(1), texts.at(2), texts.at(3));
    panel->activateFTP(true);
    find<QCheckBox>("eraseFileCheckBox")->setChecked(true);
    const Settings settings = panel->dictionary();
    const QUrl url = panel->ftpUrl();
    const QStringList shown = fields();

    panel->load({});
    panel->load(settings);

    QCOMPARE(fields(), shown);
    QCOMPARE(fields().mid(1), texts);
    QCOMPARE(this->port(), port);
    QCOMPARE(panel->ftpUrl(), url);
    QVERIFY(panel->isEnabled());
    QVERIFY(find<QCheckBox>("eraseFileCheckBox")->isChecked());
}

void TestFTPConfigurationSettings::missingKeysGiveTheDefaults()
{
    panel->load(settingsFor("sftp://mia:word@host:2022/in/", true, true));

    panel->load({});

    QCOMPARE(fields(), QStringList({"ftp", "", "", "", ""}));
    QCOMPARE(port(), 21);
    QVERIFY(!panel->isEnabled());
    QVERIFY(!find<QCheckBox>("eraseFileCheckBox")->isChecked());
    QVERIFY(!find<QLineEdit>("hostLineEdit")->isEnabled());
}

void TestFTPConfigurationSettings::valuesOfWrongTypesAreHarmless_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("boolean");
    QTest::newRow("invalid") << QVariant() << false;
    QTest::newRow("number") << QVariant(17) << true;
    QTest::newRow("text") << QVariant("ftp://mia@host/") << true;
    QTest::newRow("text of false") << QVariant("false") << false;
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff\x80", 3)) << true;
    QTest::newRow("list") << QVariant(QVariantList({1, true})) << false;
    QTest::newRow("hash") << QVariant(QVariantHash({{"a", 1}})) << false;
    QTest::newRow("url") << QVariant(QUrl("ftp://mia@host/")) << false;
    QTest::newRow("size") << QVariant(QSize(1, 2)) << false;
    QTest::newRow("not a number") << QVariant(qQNaN()) << true;
}

void TestFTPConfigurationSettings::valuesOfWrongTypesAreHarmless()
{
    QFETCH(QVariant, value);
    QFETCH(bool, boolean);

    panel->load({{kUrlKey, value},
                 {kEraseKey, value},
                 {kActivatedKey, value},
                 {kVerboseKey, value},
                 {kVerboseLevelKey, value}});

    QCOMPARE(fields(), QStringList({"ftp", "", "", "", ""}));
    QCOMPARE(find<QCheckBox>("eraseFileCheckBox")->isChecked(), boolean);
    QCOMPARE(panel->isEnabled(), boolean);
    QCOMPARE(panel->dictionary().size(), 5);
}

void TestFTPConfigurationSettings::urlThatIsNoneClearsTheFieldsAndKeepsThePort_data()
{
    QTest::addColumn<QString>("stored");
    const QString cipher = StoredSecret::encipher("ftp://eve:evil@elsewhere:99/out/");
    QTest::newRow("empty") << "";
    QTest::newRow("clear text") << "ftp://eve:evil@elsewhere:99/out/";
    QTest::newRow("cut cipher") << cipher.chopped(1);
    QTest::newRow("changed cipher") << cipher.chopped(1) + (cipher.endsWith(u'x') ? u'y' : u'x');
    QTest::newRow("cipher of nothing") << StoredSecret::encipher({});
    QTest::newRow("not Latin-1") << QString(200, QChar(0x6f22));
    QTest::newRow("half pairs") << QString(200, QChar(0xd800));
    QTest::newRow("huge") << QString(1 << 20, u'A');
    QTest::newRow("control characters") << QString(QChar(0)) + "\r\n\x1b[2J";
}

void TestFTPConfigurationSettings::urlThatIsNoneClearsTheFieldsAndKeepsThePort()
{
    QFETCH(QString, stored);
    panel->load(settingsFor("ftp://mia:word@host:2121/in/"));
    QCOMPARE(fields(), QStringList({"ftp", "host", "mia", "word", "/in/"}));

    panel->load({{kUrlKey, stored}});

    QCOMPARE(fields(), QStringList({"ftp", "", "", "", ""}));
    QCOMPARE(port(), 2121);
    QCOMPARE(storedUrl(panel->dictionary()), QByteArray("ftp://:@:2121/"));
}

void TestFTPConfigurationSettings::schemeIsChosenOrFallsToFtp_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<int>("index");
    QTest::newRow("ftp") << QByteArray("ftp://host/") << 0;
    QTest::newRow("sftp") << QByteArray("sftp://host/") << 1;
    QTest::newRow("capitals are normalised by the URL") << QByteArray("SFTP://host/") << 1;
    QTest::newRow("ftps") << QByteArray("ftps://host/") << 0;
    QTest::newRow("unknown") << QByteArray("gopher://host/") << 0;
    QTest::newRow("the visible text") << QByteArray("SFTP%20://host/") << 0;
    QTest::newRow("none") << QByteArray("//host/") << 0;
    QTest::newRow("no URL") << QByteArray("\xff\xfe\x00:", 4) << 0;
}

void TestFTPConfigurationSettings::schemeIsChosenOrFallsToFtp()
{
    QFETCH(QByteArray, url);
    QFETCH(int, index);
    auto *schemes = find<QComboBox>("schemeComboBox");
    schemes->setCurrentIndex(1 - index);

    panel->load(settingsFor(url));

    QCOMPARE(schemes->currentIndex(), index);
    QCOMPARE(schemes->count(), 2);
}

void TestFTPConfigurationSettings::portIsWrittenAfterTheScheme_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<int>("port");
    // The panel stands on SFTP at port 1234 before.
    QTest::newRow("own port, other scheme") << QByteArray("ftp://host:2121/") << 2121;
    QTest::newRow("own port, same scheme") << QByteArray("sftp://host:2121/") << 2121;
    QTest::newRow("none, other scheme") << QByteArray("ftp://host/") << 21;
    QTest::newRow("none, same scheme") << QByteArray("sftp://host/") << 1234;
    QTest::newRow("none, unknown scheme") << QByteArray("gopher://host/") << 21;
    QTest::newRow("zero") << QByteArray("sftp://host:0/") << 1;
    QTest::newRow("highest") << QByteArray("sftp://host:65535/") << 65535;
    QTest::newRow("impossible") << QByteArray("sftp://host:70000/") << 1234;
    QTest::newRow("no number") << QByteArray("sftp://host:port/") << 1234;
}

void TestFTPConfigurationSettings::portIsWrittenAfterTheScheme()
{
    QFETCH(QByteArray, url);
    QFETCH(int, port);
    find<QComboBox>("schemeComboBox")->setCurrentIndex(1);
    find<QSpinBox>("portSpinBox")->setValue(1234);

    panel->load(settingsFor(url));

    QCOMPARE(this->port(), port);
}

void TestFTPConfigurationSettings::ftpsBecomesFtpAtTheStoredPort()
{
    panel->load(settingsFor("ftps://mia:word@host:990/in/"));

    QCOMPARE(find<QComboBox>("schemeComboBox")->currentData().toString(), QStringLiteral("ftp"));
    QCOMPARE(port(), 990);
    QCOMPARE(storedUrl(panel->dictionary()), QByteArray("ftp://mia:word@host:990/in/"));
}

void TestFTPConfigurationSettings::fieldsAreShownFullyDecoded()
{
    panel->load(settingsFor("ftp://m%40a%2541:w%3A%2f@xn--bcher-kva.de:21/a%20b/%2Fc%25"));

    QCOMPARE(fields(),
             QStringList(
                 {"ftp", QString::fromUtf8("b\xc3\xbc\x63her.de"), "m@a%41", "w:/", "/a b//c%"}));
}

void TestFTPConfigurationSettings::passwordOfAnotherAccountDoesNotStay_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("no password") << QByteArray("ftp://eve@elsewhere:21/");
    QTest::newRow("empty password") << QByteArray("ftp://eve:@elsewhere:21/");
    QTest::newRow("no user either") << QByteArray("ftp://elsewhere:21/");
    QTest::newRow("empty URL") << QByteArray();
}

void TestFTPConfigurationSettings::passwordOfAnotherAccountDoesNotStay()
{
    QFETCH(QByteArray, url);
    panel->load(settingsFor("ftp://mia:s3cret@host:21/"));
    QCOMPARE(panel->ftpUrl().password(), QStringLiteral("s3cret"));

    panel->load(settingsFor(url));

    QCOMPARE(find<TXPasswordLineEdit>("passwordLineEdit")->text(), QString());
    QCOMPARE(find<QLineEdit>("passwordLineEdit")->text(), QString());
    QCOMPARE(panel->ftpUrl().password(), QString());
    QVERIFY(!storedUrl(panel->dictionary()).contains("s3cret"));
}

void TestFTPConfigurationSettings::typedPasswordDoesNotStayEither()
{
    panel->load(settingsFor("ftp://mia@host:21/"));
    auto *field = find<QLineEdit>("passwordLineEdit");
    QTest::keyClicks(field, QStringLiteral("typed"));
    QCOMPARE(panel->ftpUrl().password(), QStringLiteral("typed"));

    panel->load(settingsFor("ftp://eve@elsewhere:21/"));

    QCOMPARE(panel->ftpUrl().password(), QString());
    field->undo();
    QCOMPARE(panel->ftpUrl().password(), QString());
}

void TestFTPConfigurationSettings::loadedPasswordIsShownAsAMask()
{
    panel->load(settingsFor("ftp://mia:s3cret@host:21/"));

    QCOMPARE(find<QLineEdit>("passwordLineEdit")->text(), QString(25, u'|'));
    QCOMPARE(find<TXPasswordLineEdit>("passwordLineEdit")->text(), QStringLiteral("s3cret"));
}

void TestFTPConfigurationSettings::loadSwitchesByTheActivation()
{
    const QSignalSpy spy(panel.get(), SIGNAL(changeFtpStatus(bool)));

    panel->load(settingsFor("ftp://host/", true));
    QVERIFY(find<QLineEdit>("hostLineEdit")->isEnabled());
    panel->load(settingsFor("ftp://host/", false));
    QVERIFY(!find<QLineEdit>("hostLineEdit")->isEnabled());
    QVERIFY(find<QComboBox>("schemeComboBox")->isEnabled());
    panel->load(settingsFor("ftp://host/", false));

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).first().toBool(), true);
    QCOMPARE(spy.at(1).first().toBool(), false);
}

void TestFTPConfigurationSettings::hugeTextsAreCutAndHarmless()
{
    const QByteArray huge(1 << 20, 'x');

    panel->load(settingsFor("ftp://" + huge + ':' + huge + "@host:21/" + huge));

    QCOMPARE(fields().at(1), QStringLiteral("host"));
    QCOMPARE(fields().at(2), QString(kLongestFieldText, u'x'));
    QCOMPARE(fields().at(3), QString(1 << 20, u'x'));
    QCOMPARE(fields().at(4), u'/' + QString(kLongestFieldText - 1, u'x'));
    QVERIFY(panel->ftpUrl().isValid());
    QCOMPARE(storedUrl(panel->dictionary()), panel->ftpUrl().toEncoded());
}

void TestFTPConfigurationSettings::controlCharactersTravelEncoded()
{
    const QByteArray url("ftp://mia%0D%0ADELE:wo%00rd@host:21/in%0A%1B[2J/");

    panel->load(settingsFor(url));
    const QByteArray stored = storedUrl(panel->dictionary());

    QCOMPARE(stored, url);
    for (const char character : stored) {
        QVERIFY(character > ' ' && character < '\x7f');
    }
}

int main(int argc, char **argv)
{
    return runTest<TestFTPConfigurationSettings>(argc, argv);
}

#include "tst_FTPConfigurationSettings.moc"
