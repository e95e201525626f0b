#include "AutoMountNetworkDriveEditor.h"

#include "DialogDriver.h"
#include "DriveEditorHelpers.h"
#include "ShareBrowser.h"
#include "TestBase.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>

using DriveEditorTest::child;
using DriveEditorTest::completeDrive;
using DriveEditorTest::field;
using DriveEditorTest::kOddText;
using DriveEditorTest::okButton;

namespace {

/// One host, in the format of avahi-browse.
constexpr char kFindsOneHost[] =
    "printf '=;eth0;IPv4;Nas;_smb._tcp;local;nas.local;192.0.2.7;445;\\n'\n";
/// The shares of any host, in the format of smbclient.
constexpr char kListsTwoShares[] = "printf 'Disk|pictures|\\nDisk|proofs 100%% #1|\\n'\n";
constexpr char kNeverEnds[] = "exec /bin/sleep 600\n";

QListWidget &listOf(const QDialog &browser)
{
    return *child<QListWidget>(browser, "listWidget");
}

/// Lets the browser find a share, and picks it.
void find(QDialog &browser, const QUrl &share)
{
    QVERIFY(QMetaObject::invokeMethod(&browser, "newShare", Q_ARG(QUrl, share)));
    listOf(browser).setCurrentRow(listOf(browser).count() - 1);
}

} // namespace

/// How the editor lets a shared folder be chosen, and what it takes of it.
class TestAutoMountNetworkDriveEditorBrowsing : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override;
    void finish() override;

private slots:
    void buttonOpensABrowserOverTheWholeNetwork();
    void slotCanBeBoundByName();
    void shareOnTheNetworkIsFoundAndTaken();
    void chosenShareIsTaken_data();
    void chosenShareIsTaken();
    void otherFieldsStay();
    void hostAloneLeavesTheFolderToTheUser();
    void chosenShareBecomesTheAddress();
    void doubleClickTakesTheShare();
    void cancelChangesNothing();
    void okWithoutAChoiceChangesNothing();
    void addressThatIsNoneChangesNothing();
    void browserIsGoneAfterwards();
    void editorCanBeDeletedWhileTheBrowserIsOpen_data();
    void editorCanBeDeletedWhileTheBrowserIsOpen();
    void browserCanBeDeletedWhileItIsOpen();

private:
    /// Has the program of that name do this, in the place of the one that is installed.
    void standIn(const QString &program, const QByteArray &script) const;
    /// Opens the browser and hands it over.
    void browse(const DialogDriver::Answer &answer);
    /// Opens the browser and chooses the share there.
    void choose(const QUrl &share);

    std::unique_ptr<QTemporaryDir> programs;
    std::unique_ptr<AutoMountNetworkDriveEditor> editor;
    QByteArray oldPath;
};

void TestAutoMountNetworkDriveEditorBrowsing::prepare()
{
    // No search of a test goes out to the network.
    oldPath = qgetenv("PATH");
    programs = std::make_unique<QTemporaryDir>();
    qputenv("PATH", QFile::encodeName(programs->path()));
    standIn(QStringLiteral("avahi-browse"), QByteArray());
    standIn(QStringLiteral("smbclient"), QByteArray());
    editor = std::make_unique<AutoMountNetworkDriveEditor>(completeDrive());
    editor->show();
}

void TestAutoMountNetworkDriveEditorBrowsing::finish()
{
    editor.reset();
    programs.reset();
    qputenv("PATH", oldPath);
}

void TestAutoMountNetworkDriveEditorBrowsing::standIn(const QString &program,
                                                      const QByteArray &script) const
{
    QFile file(programs->filePath(program));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n" + script);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestAutoMountNetworkDriveEditorBrowsing::browse(const DialogDriver::Answer &answer)
{
    DialogDriver driver;
    driver.expect(answer);
    editor->chooseFolder();
}

void TestAutoMountNetworkDriveEditorBrowsing::choose(const QUrl &share)
{
    browse([&share](QDialog &browser) {
        find(browser, share);
        DialogDriver::click(browser, QDialogButtonBox::Ok);
    });
}

void TestAutoMountNetworkDriveEditorBrowsing::buttonOpensABrowserOverTheWholeNetwork()
{
    // The host that is in the field does not narrow the search.
    standIn(QStringLiteral("avahi-browse"), kFindsOneHost);
    DialogDriver driver;
    driver.expect([this](QDialog &browser) {
        QVERIFY(qobject_cast<ShareBrowser *>(&browser));
        QCOMPARE(browser.parentWidget(), editor.get());
        QVERIFY(browser.isModal());
        QTRY_COMPARE(listOf(browser).count(), 1);
        QVERIFY(listOf(browser).item(0)->text().contains("nas.local"));
        browser.reject();
    });
    DialogDriver::click(child<QPushButton>(*editor, "chooseButton"));
}

void TestAutoMountNetworkDriveEditorBrowsing::slotCanBeBoundByName()
{
    DialogDriver driver;
    driver.expect([](QDialog &browser) { browser.reject(); });
    QVERIFY(QMetaObject::invokeMethod(editor.get(), "chooseFolder"));
}

void TestAutoMountNetworkDriveEditorBrowsing::shareOnTheNetworkIsFoundAndTaken()
{
    standIn(QStringLiteral("avahi-browse"), kFindsOneHost);
    standIn(QStringLiteral("smbclient"), kListsTwoShares);
    browse([](QDialog &browser) {
        // The host and its two shares.
        QTRY_COMPARE(listOf(browser).count(), 3);
        listOf(browser).setCurrentRow(2);
        DialogDriver::click(browser, QDialogButtonBox::Ok);
    });

    QCOMPARE(field(*editor, "lineEditHost")->text(), "nas.local");
    QCOMPARE(field(*editor, "lineEditFolder")->text(), "/proofs 100% #1");
    QCOMPARE(child<QComboBox>(*editor, "comboBoxProtocol")->currentText(), "SMB");
}

void TestAutoMountNetworkDriveEditorBrowsing::chosenShareIsTaken_data()
{
    QTest::addColumn<QUrl>("share");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("protocol");
    const auto add = [](const char *tag, const char *share, const QString &host,
                        const QString &folder, const char *protocol) {
        QTest::newRow(tag) << QUrl(QString::fromUtf8(share)) << host << folder << QString(protocol);
    };
    add("plain", "smb://nas/proofs", "nas", "/proofs", "SMB");
    add("other protocol", "afp://nas/proofs", "nas", "/proofs", "AFP");
    add("protocol in capitals", "SMB://nas/proofs", "nas", "/proofs", "SMB");
    add("unknown protocol", "nfs://nas/proofs", "nas", "/proofs", "AFP");
    add("without protocol", "//nas/proofs", "nas", "/proofs", "AFP");
    add("folder below", "smb://nas/proofs/2024/", "nas", "/proofs/2024/", "SMB");
    add("encoded", "smb://nas/100%25%20%23%3Fa%2541", "nas", "/100% #?a%41", "SMB");
    add("umlauts", "smb://büro.de/Straße", QStringLiteral("büro.de"), QStringLiteral("/Straße"),
        "SMB");
    add("ASCII form", "smb://xn--bro-hoa.de/x", QStringLiteral("büro.de"), "/x", "SMB");
    add("IPv6", "smb://[fe80::1]/x", "fe80::1", "/x", "SMB");
    add("user and port are left", "smb://tom:t0p@nas:4450/x", "nas", "/x", "SMB");
    add("without host", "smb:///x", QString(), "/x", "SMB");
}

void TestAutoMountNetworkDriveEditorBrowsing::chosenShareIsTaken()
{
    QFETCH(QUrl, share);
    QFETCH(QString, host);
    QFETCH(QString, folder);
    QFETCH(QString, protocol);

    choose(share);

    QCOMPARE(field(*editor, "lineEditHost")->text(), host);
    QCOMPARE(field(*editor, "lineEditFolder")->text(), folder);
    QCOMPARE(child<QComboBox>(*editor, "comboBoxProtocol")->currentText(), protocol);
    QCOMPARE(okButton(*editor)->isEnabled(), !host.isEmpty());
}

void TestAutoMountNetworkDriveEditorBrowsing::otherFieldsStay()
{
    choose(QUrl(QStringLiteral("smb://tom:t0p@nas/proofs")));

    QCOMPARE(field(*editor, "lineEditUsername")->text(), "mia");
    QCOMPARE(field(*editor, "lineEditDomain")->text(), "PRINT");
    QCOMPARE(editor->networkDrive().getUrl().password(), "s3cret");
    QCOMPARE(editor->networkDrive().getMountPoint(), "N:/");
}

void TestAutoMountNetworkDriveEditorBrowsing::hostAloneLeavesTheFolderToTheUser()
{
    choose(QUrl(QStringLiteral("smb://nas")));

    QCOMPARE(field(*editor, "lineEditHost")->text(), "nas");
    QVERIFY(field(*editor, "lineEditFolder")->text().isEmpty());
    QVERIFY(!okButton(*editor)->isEnabled());
}

void TestAutoMountNetworkDriveEditorBrowsing::chosenShareBecomesTheAddress()
{
    QUrl share(QStringLiteral("smb://nas"));
    share.setPath(u'/' + kOddText, QUrl::DecodedMode);

    choose(share);

    share.setUserInfo(QStringLiteral("mia:s3cret"));
    AutoMountNetworkDrive expected = completeDrive();
    expected.setUrl(share);
    QVERIFY(editor->networkDrive() == expected);
}

void TestAutoMountNetworkDriveEditorBrowsing::doubleClickTakesTheShare()
{
    browse([](QDialog &browser) {
        find(browser, QUrl(QStringLiteral("smb://other/one")));
        find(browser, QUrl(QStringLiteral("smb://nas/proofs")));
        QListWidget &list = listOf(browser);
        const QPoint place = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, place);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, place);
    });

    QCOMPARE(field(*editor, "lineEditHost")->text(), "nas");
}

void TestAutoMountNetworkDriveEditorBrowsing::cancelChangesNothing()
{
    browse([](QDialog &browser) {
        find(browser, QUrl(QStringLiteral("smb://nas/proofs")));
        DialogDriver::click(browser, QDialogButtonBox::Cancel);
    });

    QVERIFY(editor->networkDrive() == completeDrive());
}

void TestAutoMountNetworkDriveEditorBrowsing::okWithoutAChoiceChangesNothing()
{
    browse([](QDialog &browser) { DialogDriver::click(browser, QDialogButtonBox::Ok); });

    QVERIFY(editor->networkDrive() == completeDrive());
    QVERIFY(okButton(*editor)->isEnabled());
}

void TestAutoMountNetworkDriveEditorBrowsing::addressThatIsNoneChangesNothing()
{
    QUrl broken;
    broken.setScheme(QStringLiteral("smb"));
    broken.setPath(QStringLiteral("//nas//proofs"));
    QVERIFY(!broken.isValid());

    choose(QUrl());
    choose(broken);

    QVERIFY(editor->networkDrive() == completeDrive());
}

void TestAutoMountNetworkDriveEditorBrowsing::browserIsGoneAfterwards()
{
    choose(QUrl(QStringLiteral("smb://nas/proofs")));
    QVERIFY(!editor->findChild<ShareBrowser *>());

    browse([](QDialog &browser) { browser.reject(); });
    QVERIFY(!editor->findChild<ShareBrowser *>());
    QVERIFY(editor->isVisible());
}

void TestAutoMountNetworkDriveEditorBrowsing::editorCanBeDeletedWhileTheBrowserIsOpen_data()
{
    QTest::addColumn<QByteArray>("search");
    QTest::addColumn<bool>("isOver");
    QTest::newRow("search is over") << QByteArray() << true;
    QTest::newRow("search goes on") << QByteArray(kNeverEnds) << false;
}

void TestAutoMountNetworkDriveEditorBrowsing::editorCanBeDeletedWhileTheBrowserIsOpen()
{
    QFETCH(QByteArray, search);
    QFETCH(bool, isOver);
    standIn(QStringLiteral("avahi-browse"), search);
    DialogDriver driver;
    driver.expect([this, isOver](QDialog &browser) {
        if (isOver) {
            QTRY_VERIFY(child<QProgressBar>(browser, "progressDiscovery")->isHidden());
        }
        find(browser, QUrl(QStringLiteral("smb://nas/proofs")));
        editor.reset();
    });

    child<QPushButton>(*editor, "chooseButton")->click();

    QVERIFY(!editor);
}

void TestAutoMountNetworkDriveEditorBrowsing::browserCanBeDeletedWhileItIsOpen()
{
    browse([](QDialog &browser) {
        find(browser, QUrl(QStringLiteral("smb://nas/proofs")));
        delete &browser;
    });

    QVERIFY(editor->networkDrive() == completeDrive());
}

int main(int argc, char **argv)
{
    return runTest<TestAutoMountNetworkDriveEditorBrowsing>(argc, argv);
}

#include "tst_AutoMountNetworkDriveEditorBrowsing.moc"
