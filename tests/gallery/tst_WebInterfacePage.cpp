#include "GalleryAppearance.h"
#include "PageInWindow.h"
#include "WebCertificate.h"
#include "WebPageTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWheelEvent>

/// The settings of the page, and what every page keeps.
class TestWebInterfacePage : public WebPageTest
{
    Q_OBJECT

private slots:
    void exampleIsReadyToStart();
    void settingsAreShownWithTheCipher();
    void savedSettingsAreThereAgain();
    void loadingBringsTheSavedOnesBack();
    void nothingSavedIsTold();
    void damagedSettingsAreHarmless_data();
    void damagedSettingsAreHarmless();
    void httpsIsOfferedByTheBox();
    void certificateIsTheUsersAlone();
    void certificateThatCannotBeWrittenIsTold();
    void wheelKeepsThePort();
    void pictureShowsAVisit();
    void pictureLeavesTheSavedSettings();
    void pictureComesWithoutAServerToo();
    void linksFollowThePalette();
    void textsFollowTheLanguage();
    void mnemonicsAreDistinct();
    void everythingIsNamedAndReached();
    void tabGoesThroughTheLinksAndOn();
    void pageIsNotTooWide();

private:
    [[nodiscard]] QTreeWidget &view() const { return *page->findChild<QTreeWidget *>(); }
    [[nodiscard]] QString shown(const char *key) const
    {
        const auto items = view().findItems(key, Qt::MatchExactly);
        return items.size() == 1 ? items.first()->text(2) : QStringLiteral("none");
    }
};

void TestWebInterfacePage::exampleIsReadyToStart()
{
    press("Fill In Example");

    const QHash<QString, QVariant> settings = configuration->save();
    QCOMPARE(settings.value("Enabled"), QVariant(true));
    QCOMPARE(settings.value("Path"), QVariant("gallery"));
    QVERIFY(isRead(*page, "The example is for the user \"mia\" with the password \"s3cret\"."));
    QVERIFY2(startWith(settings), qPrintable(server->error()));
    QCOMPARE(fetchPage(link()).status, 401);
    QCOMPARE(fetchPage(link(), {"mia:s3cret"}).status, 200);
}

void TestWebInterfacePage::settingsAreShownWithTheCipher()
{
    configuration->load(withUser({{"Enabled", true}, {"Port", 8081}}, QStringLiteral("s3cret")));

    press("Show Settings");

    QCOMPARE(view().topLevelItemCount(), 8);
    QCOMPARE(shown("Enabled"), QStringLiteral("true"));
    QCOMPARE(shown("Port"), QStringLiteral("8081"));
    QCOMPARE(shown("Users/0/Username"), QStringLiteral("mia"));
    const QByteArray cipher = shown("Users/0/Password").toLatin1();
    QCOMPARE(TXDataCrypt::decrypt(cipher, nullptr), QByteArray("s3cret"));
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestWebInterfacePage::savedSettingsAreThereAgain()
{
    configuration->load(withUser({{"Enabled", true}, {"Port", 8081}, {"ExtendedOptions", "a=1"}},
                                 QStringLiteral("s3cret")));
    press("Save");
    QVERIFY(isRead(*page, "Saved in the settings of the gallery."));
    // As a file holds them.
    QSettings().sync();
    page.reset();

    makePage();

    const QHash<QString, QVariant> settings = configuration->save();
    QCOMPARE(settings.value("Port"), QVariant(8081));
    QCOMPARE(settings.value("ExtendedOptions"), QVariant("a=1"));
    press("Show Settings");
    QCOMPARE(TXDataCrypt::decrypt(shown("Users/0/Password").toLatin1(), nullptr),
             QByteArray("s3cret"));
}

void TestWebInterfacePage::loadingBringsTheSavedOnesBack()
{
    configuration->load({{"Enabled", true}, {"Port", 8081}});
    press("Save");
    configuration->load({});

    press("Load");

    QCOMPARE(configuration->save().value("Port"), QVariant(8081));
    QVERIFY(isRead(*page, "Loaded from the settings of the gallery."));
    QCOMPARE(shown("Port"), QStringLiteral("8081"));
}

void TestWebInterfacePage::nothingSavedIsTold()
{
    configuration->load({{"Enabled", true}, {"Port", 8081}});
    press("Load");
    QVERIFY(isRead(*page, "Nothing has been saved yet."));
    QCOMPARE(configuration->save().value("Port"), QVariant(8081));
}

void TestWebInterfacePage::damagedSettingsAreHarmless_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("text") << QVariant("x");
    QTest::newRow("list") << QVariant(QVariantList({1, 2}));
    QTest::newRow("hash of wrong types")
        << QVariant(QVariantHash({{"Port", "x"}, {"Users", 5}, {"Path", QVariantList({1, 2})}}));
}

void TestWebInterfacePage::damagedSettingsAreHarmless()
{
    QFETCH(QVariant, stored);
    page.reset();
    QSettings().setValue("Gallery/WebInterface", stored);

    makePage();

    QCOMPARE(configuration->save().value("Port"), QVariant(8080));
    QCOMPARE(configuration->save().value("Path"), QVariant(""));
}

void TestWebInterfacePage::httpsIsOfferedByTheBox()
{
    auto *box = configuration->findChild<QCheckBox *>("httpsCertificateCheckBox");
    QVERIFY(!box->isVisible());

    press("Offer HTTPS");
    QVERIFY(box->isVisible());
    QCOMPARE(QSettings().value("EnableHTTPS"), QVariant(true));
    page.reset();
    makePage();
    QVERIFY(buttonOf(*page, "Offer HTTPS")->isChecked());

    press("Offer HTTPS");
    QVERIFY(!configuration->findChild<QCheckBox *>("httpsCertificateCheckBox")->isVisible());
    QCOMPARE(QSettings().value("EnableHTTPS").toBool(), false);
}

void TestWebInterfacePage::certificateIsTheUsersAlone()
{
    for (int i = 0; i < 2; ++i) {
        press("Make Certificate");
        const QFileInfo file(WebCertificate::file());
        QVERIFY(file.isFile());
        QCOMPARE(int(file.permissions() & 0x0077), 0);
        QVERIFY(allTexts(*page).contains(file.filePath()));
    }
    QFile file(WebCertificate::file());
    QVERIFY(file.open(QFile::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(content.count("-----BEGIN CERTIFICATE-----"), 1);
    QCOMPARE(content.count("-----BEGIN PRIVATE KEY-----"), 1);
    QVERIFY(configuration->findChild<QWidget *>("httpsCertificateLineEdit")->isVisible());
}

void TestWebInterfacePage::certificateThatCannotBeWrittenIsTold()
{
    const QString folder = QFileInfo(WebCertificate::file()).path();
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    // A file is in the way.
    QFile obstacle(folder);
    QVERIFY(obstacle.open(QFile::WriteOnly));
    const QHash<QString, QVariant> before = configuration->save();

    press("Make Certificate");

    QVERIFY(obstacle.remove());
    QVERIFY(allTexts(*page).contains("No certificate was made: the folder "));
    QCOMPARE(configuration->save().value("Certificate"), before.value("Certificate"));
    QCOMPARE(configuration->save().value("Secure"), QVariant(false));
}

void TestWebInterfacePage::wheelKeepsThePort()
{
    configuration->load({{"Enabled", true}, {"Port", 8081}});
    auto *box = configuration->findChild<QSpinBox *>();
    box->setFocus();
    const QPointF place(box->rect().center());
    QWheelEvent event(place, box->mapToGlobal(place), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);

    QCoreApplication::sendEvent(box, &event);

    QCOMPARE(box->value(), 8081);
}

void TestWebInterfacePage::pictureShowsAVisit()
{
    QVERIFY(page->isReady());
    QSignalSpy ready(page.get(), SIGNAL(becameReady()));

    page->fillForPicture();

    QVERIFY(!page->isReady());
    QVERIFY(ready.wait(kPatienceMilliseconds));
    QVERIFY(page->isReady());
    QVERIFY(lines(1).contains("status 200"));
    QCOMPARE(lines(0), QStringLiteral("127.0.0.1: GET /gallery/, 200"));
    QCOMPARE(view().topLevelItemCount(), 8);
}

void TestWebInterfacePage::pictureLeavesTheSavedSettings()
{
    configuration->load({{"Enabled", true}, {"Port", 8081}});
    press("Save");
    QSignalSpy ready(page.get(), SIGNAL(becameReady()));

    page->fillForPicture();
    QVERIFY(ready.wait(kPatienceMilliseconds));

    press("Load");
    QCOMPARE(configuration->save().value("Port"), QVariant(8081));
}

void TestWebInterfacePage::pictureComesWithoutAServerToo()
{
    const QByteArray before = qgetenv("TMPDIR");
    // Nothing can be made there, not even by the superuser.
    qputenv("TMPDIR", "/proc");
    QSignalSpy ready(page.get(), SIGNAL(becameReady()));

    page->fillForPicture();
    before.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before);

    QVERIFY(ready.count() > 0 || ready.wait(kPatienceMilliseconds));
    QVERIFY(!server->isRunning());
    QVERIFY(!server->error().isEmpty());
    QVERIFY(server->error().contains("setup"));
    QVERIFY(lines(1).contains("Connection refused"));
}

void TestWebInterfacePage::linksFollowThePalette()
{
    press("Fill In Example");
    const auto *list = configuration->findChild<QTextBrowser *>();
    for (const auto colours : {GalleryColours::Dark, GalleryColours::Light}) {
        applyGalleryColours(colours);
        QCoreApplication::processEvents();
        QTextCursor cursor(list->document());
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().isAnchor());
        QCOMPARE(cursor.charFormat().foreground().color(),
                 QApplication::palette().color(QPalette::Link));
    }
    applyGalleryColours(GalleryColours::System);
}

void TestWebInterfacePage::textsFollowTheLanguage()
{
    press("Fill In Example");
    CapitalTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents();

    // Those of the library's panel stay as they were made.
    QStringList allowed;
    const auto widgets = configuration->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        allowed.append(label ? label->text() : mnemonicText(widget));
    }
    // With the names in it.
    allowed.append("THE EXAMPLE IS FOR THE USER \"mia\" WITH THE PASSWORD \"s3cret\".");
    const QStringList small = smallTexts(*page, allowed);
    const QString description = page->description();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(small, QStringList());
    QCOMPARE(description, description.toUpper());
}

void TestWebInterfacePage::mnemonicsAreDistinct()
{
    QCOMPARE(mnemonicsClashingAt(QStringLiteral("web")), QStringList());
}

void TestWebInterfacePage::everythingIsNamedAndReached()
{
    press("Fill In Example");
    press("Make Certificate");
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    QCOMPARE(namelessControls(*page), QStringList());
    // Its links are stations of the Tab key by themselves.
    configuration->findChild<QTextBrowser *>()->clear();
    buttonOf(*page, "Enabled")->setFocus();
    QCOMPARE(controlsOutOfReach(*page), QStringList());
}

void TestWebInterfacePage::tabGoesThroughTheLinksAndOn()
{
    press("Fill In Example");
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    auto *list = configuration->findChild<QTextBrowser *>();
    const qsizetype links = list->toPlainText().count("http://");
    QVERIFY(links > 0);
    list->setFocus();

    for (qsizetype i = 0; i < links; ++i) {
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        QVERIFY(list->textCursor().selectedText().startsWith("http://"));
    }
    QTest::keyClick(list, Qt::Key_Tab);

    QVERIFY(!list->hasFocus());
}

void TestWebInterfacePage::pageIsNotTooWide()
{
    press("Make Certificate");
    QVERIFY2(page->minimumSizeHint().width() <= 850,
             qPrintable(QString::number(page->minimumSizeHint().width())));
}

int main(int argc, char **argv)
{
    return runTest<TestWebInterfacePage>(argc, argv);
}

#include "tst_WebInterfacePage.moc"
