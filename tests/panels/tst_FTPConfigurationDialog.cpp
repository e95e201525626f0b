#include "FTPConfigurationDialog.h"

#include "DialogDriver.h"
#include "FTPConfigurationWidget.h"
#include "FtpPanelHelpers.h"
#include "TestBase.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using FtpTest::child;
using FtpTest::Settings;
using FtpTest::settingsFor;
using FtpTest::storedUrl;

class TestFTPConfigurationDialog : public TestBase
{
    Q_OBJECT

private slots:
    void formIsAsDesigned();
    void windowHasATitleAndNoButtons();
    void titleTellsTheWay_data();
    void titleTellsTheWay();
    void headingIsTakenAsItIs();
    void panelShowsTheSettings();
    void okAndCancelEndTheDialog_data();
    void okAndCancelEndTheDialog();
    void dictionaryFollowsTheUser();
    void enterAcceptsAndDoesNotCheck();
    void escapeCancels();
    void dialogMayHaveNoParent();
};

void TestFTPConfigurationDialog::formIsAsDesigned()
{
    const FTPConfigurationDialog dialog({}, QStringLiteral("Heading"), true, nullptr);

    QCOMPARE(dialog.objectName(), QStringLiteral("FTPConfigurationDialog"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    auto *layout = dialog.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
    QCOMPARE(layout, dialog.layout());
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), child<QLabel>(dialog, "titleDialog"));
    QCOMPARE(layout->itemAt(1)->widget(), child<FTPConfigurationWidget>(dialog, "widgetFTP"));
    auto *box = child<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(layout->itemAt(2)->widget(), box);
    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(child<QLabel>(dialog, "titleDialog")->font().weight(), 700);
}

void TestFTPConfigurationDialog::windowHasATitleAndNoButtons()
{
    QWidget parent;
    const FTPConfigurationDialog dialog({}, {}, true, &parent);

    QCOMPARE(dialog.windowFlags(), Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.parentWidget(), &parent);
}

void TestFTPConfigurationDialog::titleTellsTheWay_data()
{
    QTest::addColumn<bool>("isImport");
    QTest::addColumn<QString>("title");
    QTest::newRow("import") << true << "FTP Import Dialog";
    QTest::newRow("export") << false << "FTP Export Dialog";
}

void TestFTPConfigurationDialog::titleTellsTheWay()
{
    QFETCH(bool, isImport);
    QFETCH(QString, title);

    const FTPConfigurationDialog dialog(settingsFor("ftp://host/"), {}, isImport, nullptr);

    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(child<QCheckBox>(dialog, "eraseFileCheckBox")->isHidden(), !isImport);
    QCOMPARE(child<QLabel>(dialog, "eraseDistantLabel")->isHidden(), !isImport);
    QCOMPARE(child<QLabel>(dialog, "eraseDistantLabel")->text(),
             QStringLiteral("Erase Distant Files"));
    QVERIFY(!child<QCheckBox>(dialog, "ftpActivationCheckBox")->isHidden());
}

void TestFTPConfigurationDialog::headingIsTakenAsItIs()
{
    const QString heading = QStringLiteral("Import from <b>mill</b> & more");

    const FTPConfigurationDialog dialog({}, heading, true, nullptr);

    QCOMPARE(child<QLabel>(dialog, "titleDialog")->text(), heading);
}

void TestFTPConfigurationDialog::panelShowsTheSettings()
{
    const Settings settings = settingsFor("sftp://mia:word@host:2022/in/", true, true);

    FTPConfigurationDialog dialog(settings, {}, false, nullptr);

    const Settings back = dialog.dictionary();
    QCOMPARE(back.size(), 5);
    QCOMPARE(storedUrl(back), QByteArray("sftp://mia:word@host:2022/in/"));
    QCOMPARE(back.value(QStringLiteral("EraseSourceFiles")), QVariant(true));
    QCOMPARE(back.value(QStringLiteral("FTPIsActivated")), QVariant(true));
}

void TestFTPConfigurationDialog::okAndCancelEndTheDialog_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TestFTPConfigurationDialog::okAndCancelEndTheDialog()
{
    QFETCH(int, button);
    QFETCH(int, result);
    FTPConfigurationDialog dialog({}, {}, true, nullptr);
    DialogDriver driver;
    driver.expect([button](QDialog &shown) {
        QCOMPARE(shown.windowTitle(), QStringLiteral("FTP Import Dialog"));
        DialogDriver::click(shown, QDialogButtonBox::StandardButton(button));
    });

    QCOMPARE(dialog.exec(), result);
}

void TestFTPConfigurationDialog::dictionaryFollowsTheUser()
{
    FTPConfigurationDialog dialog(settingsFor("ftp://host/"), {}, true, nullptr);
    DialogDriver driver;
    driver.expect([](QDialog &shown) {
        QTest::keyClicks(child<QLineEdit>(shown, "userNameLineEdit"), QStringLiteral("mia"));
        QTest::keyClicks(child<QLineEdit>(shown, "passwordLineEdit"), QStringLiteral("word"));
        DialogDriver::click(shown, QDialogButtonBox::Ok);
    });

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QCOMPARE(storedUrl(dialog.dictionary()), QByteArray("ftp://mia:word@host:21/"));
}

void TestFTPConfigurationDialog::enterAcceptsAndDoesNotCheck()
{
    FTPConfigurationDialog dialog(settingsFor("ftp://host/"), {}, true, nullptr);
    const QSignalSpy checks(child<QPushButton>(dialog, "checkFTP"), SIGNAL(clicked(bool)));
    DialogDriver driver;
    driver.expect([](QDialog &shown) {
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        auto *host = child<QLineEdit>(shown, "hostLineEdit");
        host->setFocus();
        QTest::keyClick(host, Qt::Key_Return);
    });

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QCOMPARE(checks.count(), 0);
}

void TestFTPConfigurationDialog::escapeCancels()
{
    FTPConfigurationDialog dialog({}, {}, true, nullptr);
    DialogDriver driver;
    driver.expect([](QDialog &shown) { QTest::keyClick(&shown, Qt::Key_Escape); });

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestFTPConfigurationDialog::dialogMayHaveNoParent()
{
    const FTPConfigurationDialog dialog({}, {}, true);

    QVERIFY(!dialog.parentWidget());
    QVERIFY(dialog.isWindow());
}

int main(int argc, char **argv)
{
    return runTest<TestFTPConfigurationDialog>(argc, argv);
}

#include "tst_FTPConfigurationDialog.moc"
