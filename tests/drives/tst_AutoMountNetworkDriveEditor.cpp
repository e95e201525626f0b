#include "AutoMountNetworkDriveEditor.h"

#include "DriveEditorHelpers.h"
#include "TXAutoMountManager.h"
#include "TXPasswordLineEdit.h"
#include "TestBase.h"

#include <QComboBox>
#include <QDialogButtonBox>

using DriveEditorTest::child;
using DriveEditorTest::completeDrive;
using DriveEditorTest::driveAt;
using DriveEditorTest::field;
using DriveEditorTest::kOddText;
using DriveEditorTest::okButton;

namespace {

QComboBox *protocols(const AutoMountNetworkDriveEditor &editor)
{
    return child<QComboBox>(editor, "comboBoxProtocol");
}

TXPasswordLineEdit *passwordField(const AutoMountNetworkDriveEditor &editor)
{
    return child<TXPasswordLineEdit>(editor, "lineEditPassword");
}

/// Fills in what is required.
void fill(const AutoMountNetworkDriveEditor &editor, const QString &host, const QString &user,
          const QString &folder)
{
    field(editor, "lineEditHost")->setText(host);
    field(editor, "lineEditUsername")->setText(user);
    field(editor, "lineEditFolder")->setText(folder);
}

} // namespace

/// How a drive comes into the editor and out of it, and when it can be confirmed.
class TestAutoMountNetworkDriveEditor : public TestBase
{
    Q_OBJECT

private slots:
    void emptyDriveGivesAnEmptyEditor();
    void driveIsShownInTheFields();
    void protocolFollowsTheSchemeInAnyCase_data();
    void protocolFollowsTheSchemeInAnyCase();

    void okAtTheStartAsksForTheHostOnly_data();
    void okAtTheStartAsksForTheHostOnly();
    void okNeedsHostUserAndFolder_data();
    void okNeedsHostUserAndFolder();
    void eachRequiredFieldIsWatched();
    void domainAndPasswordAreNotWatched();
    void checkCanBeCalledAtAnyTime();

    void driveIsMadeOfTheFields();
    void driveHasThreeParameters();
    void driveIsNotActivated();
    void folderGetsASecondSlash();
    void unchangedDriveEqualsTheOldOne_data();
    void unchangedDriveEqualsTheOldOne();
    void portAndOtherParametersAreNotTakenOver();
    void nothingOutsideIsTouched();

    void textsComeBackAsTheyAre_data();
    void textsComeBackAsTheyAre();
    void hostsComeBackAsTheyAre_data();
    void hostsComeBackAsTheyAre();
    void hostThatNoUrlHoldsGivesAnAddressWithoutHost_data();
    void hostThatNoUrlHoldsGivesAnAddressWithoutHost();

    void passwordIsMaskedAndKept();
    void typedPasswordReplacesTheOldOne();
    void clearedPasswordIsEmpty();
    void missingPasswordShowsNoMask();
};

void TestAutoMountNetworkDriveEditor::emptyDriveGivesAnEmptyEditor()
{
    const QHash<QString, QVariant> nothing;
    const AutoMountNetworkDriveEditor editor((AutoMountNetworkDrive(nothing)));

    for (const char *name : {"lineEditHost", "lineEditDomain", "lineEditUsername",
                             "lineEditPassword", "lineEditFolder", "lineEditMountPoint"}) {
        QVERIFY2(field(editor, name)->text().isEmpty(), name);
    }
    QVERIFY(!okButton(editor)->isEnabled());
    QCOMPARE(protocols(editor)->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(editor, "comboBoxMountPoint")->currentText(), "A:/");
}

void TestAutoMountNetworkDriveEditor::driveIsShownInTheFields()
{
    const AutoMountNetworkDriveEditor editor(completeDrive());

    QCOMPARE(field(editor, "lineEditHost")->text(), "studio");
    QCOMPARE(field(editor, "lineEditUsername")->text(), "mia");
    QCOMPARE(passwordField(editor)->text(), "s3cret");
    // The folder stands there with the slash that it has in the address.
    QCOMPARE(field(editor, "lineEditFolder")->text(), "/pictures");
    QCOMPARE(field(editor, "lineEditDomain")->text(), "PRINT");
    QCOMPARE(field(editor, "lineEditMountPoint")->text(), "N:/");
    QCOMPARE(protocols(editor)->currentText(), "SMB");
    QCOMPARE(child<QComboBox>(editor, "comboBoxMountPoint")->currentText(), "N:/");
    QVERIFY(okButton(editor)->isEnabled());
}

void TestAutoMountNetworkDriveEditor::protocolFollowsTheSchemeInAnyCase_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("index");
    QTest::newRow("afp") << "afp" << 0;
    QTest::newRow("smb") << "smb" << 1;
    QTest::newRow("SMB") << "SMB" << 1;
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("another") << "ftp" << 0;
    QTest::newRow("a longer one") << "smbx" << 0;
    QTest::newRow("a shorter one") << "sm" << 0;
}

void TestAutoMountNetworkDriveEditor::protocolFollowsTheSchemeInAnyCase()
{
    QFETCH(QString, scheme);
    QFETCH(int, index);
    QUrl url;
    url.setScheme(scheme);
    url.setHost(QStringLiteral("studio"));

    const AutoMountNetworkDriveEditor editor(driveAt(url));

    QCOMPARE(protocols(editor)->currentIndex(), index);
    QCOMPARE(editor.networkDrive().getUrl().scheme(), QStringList({"afp", "smb"}).at(index));
}

void TestAutoMountNetworkDriveEditor::okAtTheStartAsksForTheHostOnly_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("all") << "smb://mia@studio/pictures" << true;
    QTest::newRow("host") << "smb://studio" << true;
    QTest::newRow("host and folder") << "smb://studio/pictures" << true;
    QTest::newRow("host and user") << "smb://mia@studio" << true;
    QTest::newRow("folder") << "smb:///pictures" << false;
}

void TestAutoMountNetworkDriveEditor::okAtTheStartAsksForTheHostOnly()
{
    QFETCH(QString, address);
    QFETCH(bool, enabled);
    const AutoMountNetworkDriveEditor editor(driveAt(QUrl(address)));

    QCOMPARE(okButton(editor)->isEnabled(), enabled);
    // It is the first button, in whatever order the platform shows them.
    QCOMPARE(child<QDialogButtonBox>(editor, "buttonBox")->buttons().first(), okButton(editor));
}

void TestAutoMountNetworkDriveEditor::okNeedsHostUserAndFolder_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("enabled");
    const QString none;
    QTest::newRow("none") << none << none << none << false;
    QTest::newRow("host") << "h" << none << none << false;
    QTest::newRow("user") << none << "u" << none << false;
    QTest::newRow("folder") << none << none << "f" << false;
    QTest::newRow("host, user") << "h"
                                << "u" << none << false;
    QTest::newRow("host, folder") << "h" << none << "f" << false;
    QTest::newRow("user, folder") << none << "u"
                                  << "f" << false;
    QTest::newRow("all") << "h"
                         << "u"
                         << "f" << true;
    QTest::newRow("all blank") << " "
                               << " "
                               << " " << true;
    QTest::newRow("no host name") << "not a host"
                                  << "u"
                                  << "/" << true;
}

void TestAutoMountNetworkDriveEditor::okNeedsHostUserAndFolder()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, folder);
    QFETCH(bool, enabled);
    const AutoMountNetworkDriveEditor editor(completeDrive());

    fill(editor, host, user, folder);

    QCOMPARE(okButton(editor)->isEnabled(), enabled);
    QVERIFY(child<QDialogButtonBox>(editor, "buttonBox")
                ->button(QDialogButtonBox::Cancel)
                ->isEnabled());
}

void TestAutoMountNetworkDriveEditor::eachRequiredFieldIsWatched()
{
    const AutoMountNetworkDriveEditor editor(completeDrive());

    for (const char *name : {"lineEditHost", "lineEditFolder", "lineEditUsername"}) {
        field(editor, name)->clear();
        QVERIFY2(!okButton(editor)->isEnabled(), name);
        field(editor, name)->setText(QStringLiteral("x"));
        QVERIFY2(okButton(editor)->isEnabled(), name);
    }
}

void TestAutoMountNetworkDriveEditor::domainAndPasswordAreNotWatched()
{
    const AutoMountNetworkDriveEditor editor(driveAt(QUrl(QStringLiteral("smb://studio/"))));

    field(editor, "lineEditDomain")->setText(QStringLiteral("PRINT"));
    passwordField(editor)->setText(QStringLiteral("s3cret"));
    protocols(editor)->setCurrentIndex(0);
    child<QComboBox>(editor, "comboBoxMountPoint")->setCurrentIndex(5);
    QVERIFY(okButton(editor)->isEnabled());

    // From the first edit of a required field on, all of them count.
    field(editor, "lineEditHost")->setText(QStringLiteral("press"));
    QVERIFY(!okButton(editor)->isEnabled());
}

void TestAutoMountNetworkDriveEditor::checkCanBeCalledAtAnyTime()
{
    AutoMountNetworkDriveEditor editor(driveAt(QUrl(QStringLiteral("smb://studio/"))));
    QVERIFY(okButton(editor)->isEnabled());

    QVERIFY(QMetaObject::invokeMethod(&editor, "checkRequiredElement"));

    QVERIFY(!okButton(editor)->isEnabled());
}

void TestAutoMountNetworkDriveEditor::driveIsMadeOfTheFields()
{
    const AutoMountNetworkDriveEditor editor((AutoMountNetworkDrive()));
    fill(editor, QStringLiteral("studio"), QStringLiteral("mia"), QStringLiteral("pictures"));
    passwordField(editor)->setText(QStringLiteral("s3cret"));
    field(editor, "lineEditDomain")->setText(QStringLiteral("PRINT"));
    child<QComboBox>(editor, "comboBoxMountPoint")->setCurrentIndex(13);

    const AutoMountNetworkDrive drive = editor.networkDrive();

    // A new drive gets the first protocol.
    QCOMPARE(drive.getUrl(), QUrl(QStringLiteral("afp://mia:s3cret@studio/pictures")));
    QCOMPARE(drive.getMountPoint(), "N:/");
    QCOMPARE(drive.getExtParameters().value("NetworkDriveDomain").toString(), "PRINT");
}

void TestAutoMountNetworkDriveEditor::driveHasThreeParameters()
{
    const AutoMountNetworkDriveEditor editor((AutoMountNetworkDrive()));

    const QHash<QString, QVariant> parameters = editor.networkDrive().getExtParameters();

    QCOMPARE(parameters.size(), 3);
    QCOMPARE(parameters.value("NetworkDriveMountPoint"), QVariant(QStringLiteral("A:/")));
    // An empty text, and not a missing value.
    QCOMPARE(parameters.value("NetworkDriveDomain").typeId(), int(QMetaType::QString));
    QCOMPARE(parameters.value("NetworkDrivePersistent"), QVariant(false));
}

void TestAutoMountNetworkDriveEditor::driveIsNotActivated()
{
    AutoMountNetworkDrive drive = completeDrive();
    drive.setActivated(true);
    drive.setStatus(NetworkDriveConnected);

    const AutoMountNetworkDriveEditor editor(drive);

    QVERIFY(!editor.networkDrive().isActivated());
    QCOMPARE(editor.networkDrive().getStatus(), NetworkDriveDisconnected);
}

void TestAutoMountNetworkDriveEditor::folderGetsASecondSlash()
{
    const AutoMountNetworkDriveEditor editor(completeDrive());
    const AutoMountNetworkDrive once = editor.networkDrive();
    const AutoMountNetworkDriveEditor again(once);

    QCOMPARE(once.getUrl().path(), "//pictures");
    QCOMPARE(again.networkDrive().getUrl().path(), "///pictures");
}

void TestAutoMountNetworkDriveEditor::unchangedDriveEqualsTheOldOne_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("complete") << "smb://mia:s3cret@studio/pictures";
    QTest::newRow("without password") << "smb://mia@studio/pictures";
    QTest::newRow("without user") << "smb://studio/pictures";
    QTest::newRow("folder below the share") << "afp://mia:s3cret@studio/pictures/2024/";
    QTest::newRow("empty user and password") << "smb://:@studio/pictures";
    QTest::newRow("no folder") << "smb://mia@studio";
    QTest::newRow("marks in another spelling") << "smb://mia:a%2Bb@studio/a%21b/%5Bx%5D";
}

void TestAutoMountNetworkDriveEditor::unchangedDriveEqualsTheOldOne()
{
    QFETCH(QString, address);
    const AutoMountNetworkDrive drive = driveAt(QUrl(address), QStringLiteral("N:/"));
    AutoMountNetworkDrive edited = drive;
    for (int round = 0; round < 3; ++round) {
        const AutoMountNetworkDriveEditor editor(edited);
        edited = editor.networkDrive();
        QVERIFY(edited == drive);
    }
}

void TestAutoMountNetworkDriveEditor::portAndOtherParametersAreNotTakenOver()
{
    AutoMountNetworkDrive drive = completeDrive();
    drive.setUrl(QUrl(QStringLiteral("smb://mia@studio:4450/pictures?a=b#c")));
    QHash<QString, QVariant> parameters = drive.getExtParameters();
    parameters.insert(QStringLiteral("NetworkDrivePersistent"), true);
    parameters.insert(QStringLiteral("Note"), QStringLiteral("of a host's own"));
    drive.setExtParameters(parameters);

    const AutoMountNetworkDriveEditor editor(drive);

    QCOMPARE(editor.networkDrive().getUrl(), QUrl(QStringLiteral("smb://mia@studio//pictures")));
    QCOMPARE(editor.networkDrive().getExtParameters().size(), 3);
    QCOMPARE(editor.networkDrive().getExtParameters().value("NetworkDrivePersistent"),
             QVariant(false));
}

void TestAutoMountNetworkDriveEditor::nothingOutsideIsTouched()
{
    const AutoMountNetworkDrive drive = completeDrive();
    AutoMountNetworkDriveEditor editor(drive);
    fill(editor, QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("f"));
    editor.accept();

    QCOMPARE(drive.getUrl(), completeDrive().getUrl());
    QCOMPARE(drive.getExtParameters(), completeDrive().getExtParameters());
    QCOMPARE(TXAutoMountManager::getInstance()->count(), 0);
}

void TestAutoMountNetworkDriveEditor::textsComeBackAsTheyAre_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "plain";
    QTest::newRow("all kinds") << kOddText;
    QTest::newRow("percent") << "%";
    QTest::newRow("encoded percent") << "%2541%25";
    QTest::newRow("encoded slash") << "a%2Fb";
    QTest::newRow("hash") << "#";
    QTest::newRow("question mark") << "?x";
    QTest::newRow("at") << "mia@studio@home";
    QTest::newRow("colon") << "a:b:c";
    QTest::newRow("slashes") << "a//b/../c/";
    QTest::newRow("backslash") << "PRINT\\mia";
    QTest::newRow("plus") << "a+b";
    QTest::newRow("umlauts") << QStringLiteral("Büro Straße");
    QTest::newRow("another script") << QStringLiteral("日本語 и مرحبا");
    QTest::newRow("beyond the first plane") << QStringLiteral("\U0001F511");
    QTest::newRow("blanks around") << "  x  ";
    QTest::newRow("quotes") << "'\"`";
    QTest::newRow("mask") << "|||";
    QTest::newRow("brackets") << "[::1]<>{}^";
    QTest::newRow("long") << QString(3000, u'%');
}

void TestAutoMountNetworkDriveEditor::textsComeBackAsTheyAre()
{
    QFETCH(QString, text);
    const AutoMountNetworkDriveEditor editor((AutoMountNetworkDrive()));
    fill(editor, QStringLiteral("studio"), text, text);
    passwordField(editor)->setText(text);
    field(editor, "lineEditDomain")->setText(text);

    const AutoMountNetworkDrive drive = editor.networkDrive();
    QCOMPARE(drive.getUrl().userName(QUrl::FullyDecoded), text);
    QCOMPARE(drive.getUrl().password(QUrl::FullyDecoded), text);
    QCOMPARE(drive.getUrl().path(QUrl::FullyDecoded), QString(u'/' + text));
    QCOMPARE(drive.getUrl().host(), "studio");

    const AutoMountNetworkDriveEditor again(drive);
    QCOMPARE(field(again, "lineEditUsername")->text(), text);
    QCOMPARE(passwordField(again)->text(), text);
    QCOMPARE(field(again, "lineEditDomain")->text(), text);
    QCOMPARE(field(again, "lineEditFolder")->text(), QString(u'/' + text));
    QVERIFY(again.networkDrive() == drive);
}

void TestAutoMountNetworkDriveEditor::hostsComeBackAsTheyAre_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("back");
    QTest::newRow("name") << "studio-2.local"
                          << "studio-2.local";
    QTest::newRow("underscore") << "my_server"
                                << "my_server";
    QTest::newRow("capitals") << "STUDIO"
                              << "studio";
    QTest::newRow("address") << "192.168.0.7"
                             << "192.168.0.7";
    QTest::newRow("IPv6") << "fe80::1"
                          << "fe80::1";
    QTest::newRow("IPv6 in brackets") << "[fe80::1]"
                                      << "fe80::1";
    QTest::newRow("IPv6 with its zone") << "fe80::1%eth0"
                                        << "fe80::1%eth0";
    QTest::newRow("umlaut") << QStringLiteral("büro.de") << QStringLiteral("büro.de");
    QTest::newRow("umlaut outside the web") << QStringLiteral("büro") << "xn--bro-hoa";
}

void TestAutoMountNetworkDriveEditor::hostsComeBackAsTheyAre()
{
    QFETCH(QString, host);
    QFETCH(QString, back);
    const AutoMountNetworkDriveEditor editor((AutoMountNetworkDrive()));
    fill(editor, host, QStringLiteral("mia"), QStringLiteral("pictures"));

    const AutoMountNetworkDriveEditor again(editor.networkDrive());

    QCOMPARE(field(again, "lineEditHost")->text(), back);
    QVERIFY(again.networkDrive() == editor.networkDrive());
}

void TestAutoMountNetworkDriveEditor::hostThatNoUrlHoldsGivesAnAddressWithoutHost_data()
{
    QTest::addColumn<QString>("host");
    for (const char *host :
         {"my server", " studio", "\"studio\"", "a;b", "-dash", "a/b", "a@b", "studio:445", "a%41",
          "..", "smb://studio", "$(reboot)", "'", "a\\b"}) {
        QTest::newRow(host) << QString(host);
    }
    QTest::newRow("line break") << "a\nb";
}

void TestAutoMountNetworkDriveEditor::hostThatNoUrlHoldsGivesAnAddressWithoutHost()
{
    QFETCH(QString, host);
    const AutoMountNetworkDriveEditor editor(completeDrive());

    field(editor, "lineEditHost")->setText(host);

    const QUrl url = editor.networkDrive().getUrl();
    QVERIFY(okButton(editor)->isEnabled());
    QVERIFY(url.host().isEmpty());
    // Nothing of it has gone into the other parts.
    QCOMPARE(url.userName(), "mia");
    QCOMPARE(url.password(), "s3cret");
    QCOMPARE(url.path(), "//pictures");
}

void TestAutoMountNetworkDriveEditor::passwordIsMaskedAndKept()
{
    const AutoMountNetworkDriveEditor editor(completeDrive());
    const QLineEdit *asLineEdit = passwordField(editor);

    QCOMPARE(asLineEdit->text(), QString(25, u'|'));
    QCOMPARE(editor.networkDrive().getUrl().password(), "s3cret");
}

void TestAutoMountNetworkDriveEditor::typedPasswordReplacesTheOldOne()
{
    const AutoMountNetworkDriveEditor editor(completeDrive());

    passwordField(editor)->selectAll();
    QTest::keyClicks(passwordField(editor), QStringLiteral("n#w%"));

    QCOMPARE(editor.networkDrive().getUrl().password(QUrl::FullyDecoded), "n#w%");
}

void TestAutoMountNetworkDriveEditor::clearedPasswordIsEmpty()
{
    const AutoMountNetworkDriveEditor editor(completeDrive());

    QTest::keyClick(passwordField(editor), Qt::Key_Backspace);
    QTest::keyClick(passwordField(editor), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(passwordField(editor), Qt::Key_Delete);

    QVERIFY(editor.networkDrive().getUrl().password().isEmpty());
}

void TestAutoMountNetworkDriveEditor::missingPasswordShowsNoMask()
{
    const AutoMountNetworkDriveEditor editor(driveAt(QUrl(QStringLiteral("smb://mia@studio/"))));
    const QLineEdit *asLineEdit = passwordField(editor);

    QVERIFY(asLineEdit->text().isEmpty());
    QVERIFY(editor.networkDrive().getUrl().password().isEmpty());
}

int main(int argc, char **argv)
{
    return runTest<TestAutoMountNetworkDriveEditor>(argc, argv);
}

#include "tst_AutoMountNetworkDriveEditor.moc"
