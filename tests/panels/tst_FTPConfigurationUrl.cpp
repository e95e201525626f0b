#include "FTPConfigurationWidget.h"

#include "FtpPanelHelpers.h"
#include "TXPasswordLineEdit.h"
#include "TestBase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <memory>

using FtpTest::child;
using FtpTest::Settings;
using FtpTest::storedUrl;

/// The URL that the panel composes from its controls.
class TestFTPConfigurationUrl : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override { panel = std::make_unique<FTPConfigurationWidget>(); }
    void finish() override { panel.reset(); }

private slots:
    void pathStartsAndEndsWithASlash_data();
    void pathStartsAndEndsWithASlash();
    void urlHoldsAllFields();
    void emptyPanelComposesAUrlToo();
    void portAboveTheLimitOfUrlsIsLeftOut();
    void impossibleHostIsLeftOutAndTheRestStays_data();
    void impossibleHostIsLeftOutAndTheRestStays();

private:
    template<class Child>
    [[nodiscard]] Child *find(const char *name) const
    {
        return child<Child>(*panel, name);
    }
    void fill(const QString &host, const QString &user, const QString &password,
              const QString &path);

    std::unique_ptr<FTPConfigurationWidget> panel;
};

void TestFTPConfigurationUrl::fill(const QString &host, const QString &user,
                                   const QString &password, const QString &path)
{
    find<QLineEdit>("hostLineEdit")->setText(host);
    find<QLineEdit>("userNameLineEdit")->setText(user);
    find<TXPasswordLineEdit>("passwordLineEdit")->setText(password);
    find<QLineEdit>("relativePathLineEdit")->setText(path);
}

void TestFTPConfigurationUrl::pathStartsAndEndsWithASlash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("slash") << "/"
                           << "/";
    QTest::newRow("name") << "in"
                          << "/in/";
    QTest::newRow("absolute") << "/a/b"
                              << "/a/b/";
    QTest::newRow("closed") << "a/b/"
                            << "/a/b/";
    QTest::newRow("both") << "/a/"
                          << "/a/";
    QTest::newRow("doubled slashes stay") << "//a//"
                                          << "//a//";
    QTest::newRow("blanks are not trimmed") << " in "
                                            << "/ in /";
    QTest::newRow("dots stay") << "../a/./b"
                               << "/../a/./b/";
    QTest::newRow("percent is no escape") << "%2F100%"
                                          << "/%2F100%/";
    QTest::newRow("query and fragment are names") << "a?b#c"
                                                  << "/a?b#c/";
    QTest::newRow("umlaut") << QString(QChar(0xe4)) << QStringLiteral("/%1/").arg(QChar(0xe4));
}

void TestFTPConfigurationUrl::pathStartsAndEndsWithASlash()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    fill(QStringLiteral("host"), {}, {}, text);

    const QUrl url = panel->ftpUrl();

    QVERIFY(url.isValid());
    QCOMPARE(url.path(QUrl::FullyDecoded), path);
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    QCOMPARE(find<QLineEdit>("relativePathLineEdit")->text(), text);
}

void TestFTPConfigurationUrl::urlHoldsAllFields()
{
    find<QComboBox>("schemeComboBox")->setCurrentIndex(1);
    find<QSpinBox>("portSpinBox")->setValue(2022);
    fill(QStringLiteral("ftp.example.org"), QStringLiteral("mia:%41@"), QStringLiteral("p@s/s:%20"),
         QStringLiteral("in box"));

    const QUrl url = panel->ftpUrl();

    QCOMPARE(url.toEncoded(QUrl::FullyEncoded),
             QByteArray("sftp://mia%3A%2541%40:p%40s%2Fs:%2520@ftp.example.org:2022/in%20box/"));
    QCOMPARE(url.userName(QUrl::FullyDecoded), QStringLiteral("mia:%41@"));
    QCOMPARE(url.password(QUrl::FullyDecoded), QStringLiteral("p@s/s:%20"));
}

void TestFTPConfigurationUrl::emptyPanelComposesAUrlToo()
{
    const QUrl url = panel->ftpUrl();

    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("ftp"));
    QCOMPARE(url.host(), QString());
    QCOMPARE(url.port(), 21);
    QCOMPARE(url.path(), QStringLiteral("/"));
}

void TestFTPConfigurationUrl::portAboveTheLimitOfUrlsIsLeftOut()
{
    auto *port = find<QSpinBox>("portSpinBox");
    fill(QStringLiteral("host"), QStringLiteral("mia"), QStringLiteral("word"),
         QStringLiteral("in"));
    port->setValue(65535);
    QCOMPARE(panel->ftpUrl().port(), 65535);

    for (const int tooHigh : {65536, 70000, 100000}) {
        port->setValue(tooHigh);
        QCOMPARE(port->value(), tooHigh);
        QCOMPARE(storedUrl(panel->dictionary()), QByteArray("ftp://mia:word@host/in/"));
        QVERIFY(panel->ftpUrl().isValid());
    }

    const Settings settings = panel->dictionary();
    FTPConfigurationWidget other;
    other.load(settings);
    QCOMPARE(child<QSpinBox>(other, "portSpinBox")->value(), 21);
    QCOMPARE(child<QLineEdit>(other, "hostLineEdit")->text(), QStringLiteral("host"));
    QCOMPARE(child<TXPasswordLineEdit>(other, "passwordLineEdit")->text(), QStringLiteral("word"));
}

void TestFTPConfigurationUrl::impossibleHostIsLeftOutAndTheRestStays_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("blank") << "a b";
    QTest::newRow("path") << "host/in";
    QTest::newRow("port") << "host:22";
    QTest::newRow("line break") << "host\r\nDELE x";
    QTest::newRow("nul") << QString(QChar(0));
    QTest::newRow("half a pair") << QString(QChar(0xd800));
    QTest::newRow("huge") << QString(1 << 20, u'h');
}

void TestFTPConfigurationUrl::impossibleHostIsLeftOutAndTheRestStays()
{
    QFETCH(QString, host);
    fill(host, QStringLiteral("mia"), QStringLiteral("word"), QStringLiteral("in"));

    QCOMPARE(panel->ftpUrl().toEncoded(), QByteArray("ftp://mia:word@:21/in/"));
}

int main(int argc, char **argv)
{
    return runTest<TestFTPConfigurationUrl>(argc, argv);
}

#include "tst_FTPConfigurationUrl.moc"
