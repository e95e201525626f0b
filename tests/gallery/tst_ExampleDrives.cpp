#include "ExampleDrives.h"
#include "TestBase.h"

#include "AutoMountNetworkDrive.h"
#include "AutoMountNetworkDriveEditor.h"
#include "AutoMountNetworkDriveModel.h"
#include "DriveLetters.h"
#include "TXAutoMountManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <memory>

namespace {

const QString kMountPointKey = QStringLiteral("NetworkDriveMountPoint");

/// As the editor makes it.
AutoMountNetworkDrive driveOfTheUser(const QString &mountPoint)
{
    AutoMountNetworkDrive drive;
    drive.setUrl(QUrl("afp://anna@nas.local/films"));
    drive.setExtParameters({{kMountPointKey, mountPoint}});
    return drive;
}

QStringList mountPoints()
{
    TXAutoMountManager *manager = TXAutoMountManager::getInstance();
    QStringList all;
    for (int row = 0; row < manager->count(); ++row) {
        all.append(manager->getDrive(row).getMountPoint());
    }
    return all;
}

} // namespace

class TestExampleDrives : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override
    {
        while (manager->count() > 0) {
            manager->remove(0);
        }
        model = std::make_unique<AutoMountNetworkDriveModel>();
        drives = std::make_unique<ExampleDrives>(model.get());
    }

    void finish() override
    {
        drives.reset();
        model.reset();
        QDir(QDir::homePath() + "/Network Drives").removeRecursively();
    }

private slots:
    void driveComesToTheEndOfTheList();
    void lettersOfTheListAndOfTheFolderAreNotTaken();
    void lettersBeforeNAreTheLast();
    void withoutAFreeLetterNothingIsAdded();
    void ownDrivesAreRemovedAndNoOthers();
    void removalIsSaved();
    void withoutOwnDrivesNothingIsSaved();
    void editedDriveIsTheUsers();
    void drivesOfAnEarlierRunAreKnown();
    void linksOfAnEarlierRunGoWithItsDrives();
    void undecidedDrivesAreActiveAndWithoutAState();
    void modelThatIsGoneChangesNothing();

private:
    const QUrl address{"smb://mia:s3cret@127.0.0.1:4450/pictures"};
    TXAutoMountManager *manager = TXAutoMountManager::getInstance();
    std::unique_ptr<AutoMountNetworkDriveModel> model;
    std::unique_ptr<ExampleDrives> drives;
};

void TestExampleDrives::driveComesToTheEndOfTheList()
{
    manager->add(driveOfTheUser("C:/"));

    QCOMPARE(drives->add(address), "N:/");
    QCOMPARE(drives->add(address, false), "O:/");

    QCOMPARE(mountPoints(), QStringList({"C:/", "N:/", "O:/"}));
    QCOMPARE(manager->getDrive(1).getUrl(), address);
    QVERIFY(manager->getDrive(1).isActivated());
    QVERIFY(!manager->getDrive(2).isActivated());
    QCOMPARE(ExampleDrives::count(), 2);
}

void TestExampleDrives::lettersOfTheListAndOfTheFolderAreNotTaken()
{
    manager->add(driveOfTheUser("n:"));
    manager->add(driveOfTheUser(QString()));
    QVERIFY(QDir::home().mkpath("Network Drives"));
    QVERIFY(QFile::link("/nowhere", QDir::homePath() + "/Network Drives/O"));

    QCOMPARE(drives->add(address), "P:/");
}

void TestExampleDrives::lettersBeforeNAreTheLast()
{
    for (char letter = 'N'; letter <= 'Z'; ++letter) {
        manager->add(driveOfTheUser(DriveLetters::mountPoint(QLatin1Char(letter))));
    }

    QCOMPARE(drives->add(address), "A:/");
}

void TestExampleDrives::withoutAFreeLetterNothingIsAdded()
{
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        manager->add(driveOfTheUser(DriveLetters::mountPoint(QLatin1Char(letter))));
    }

    QCOMPARE(drives->add(address), QString());

    QCOMPARE(manager->count(), 26);
    QCOMPARE(ExampleDrives::count(), 0);
}

void TestExampleDrives::ownDrivesAreRemovedAndNoOthers()
{
    manager->add(driveOfTheUser("C:/"));
    drives->add(address);
    manager->add(driveOfTheUser("D:/"));
    drives->addAt("N:/", address);

    drives->removeAll();

    QCOMPARE(mountPoints(), QStringList({"C:/", "D:/"}));
    QCOMPARE(ExampleDrives::count(), 0);
}

void TestExampleDrives::removalIsSaved()
{
    manager->add(driveOfTheUser("C:/"));
    drives->add(address);
    manager->saveDriveList();
    QCOMPARE(QSettings().value("NetworkDrives").toStringList().size(), 2);

    drives->removeAll();

    const QStringList saved = QSettings().value("NetworkDrives").toStringList();
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().contains("nas.local"));
}

void TestExampleDrives::withoutOwnDrivesNothingIsSaved()
{
    manager->add(driveOfTheUser("C:/"));

    drives->removeAll();

    QVERIFY(!QSettings().contains("NetworkDrives"));
    QCOMPARE(manager->count(), 1);
}

void TestExampleDrives::editedDriveIsTheUsers()
{
    drives->add(address);
    drives->add(address);

    const AutoMountNetworkDriveEditor editor(manager->getDrive(0));
    QVERIFY(model->setData(model->index(0, 0), QVariant::fromValue(editor.networkDrive())));
    drives->removeAll();

    QCOMPARE(mountPoints(), QStringList({"N:/"}));
}

void TestExampleDrives::drivesOfAnEarlierRunAreKnown()
{
    drives->add(address);
    const AutoMountNetworkDrive stored(manager->getDrive(0).toVariantHash());
    manager->replace(0, stored);

    QCOMPARE(ExampleDrives::count(), 1);
    drives->removeAll();

    QCOMPARE(manager->count(), 0);
}

void TestExampleDrives::linksOfAnEarlierRunGoWithItsDrives()
{
    const QString folder = ExampleDrives::linkFolder() + '/';
    const QString share = "/run/user/1000/gvfs/smb-share:port=%1,server=127.0.0.1,share=%2";
    QVERIFY(QDir().mkpath(folder));
    drives->addAt("N:/", address);
    drives->addAt("O:/", address);
    manager->add(driveOfTheUser("P:/"));
    drives->addAt("Q:/", address);
    drives->addAt("R:/", address);
    QVERIFY(QFile::link(share.arg(4450).arg("pictures"), folder + 'N'));
    QVERIFY(QFile::link(share.arg(44501).arg("pictures"), folder + 'O'));
    QVERIFY(QFile::link(share.arg(4450).arg("pictures"), folder + 'P'));
    QVERIFY(QFile::link(share.arg(4450).arg("proofs"), folder + 'Q'));
    QVERIFY(QFile::link("/srv/port=4450,server=127.0.0.1,share=pictures", folder + 'R'));

    drives->removeLeftovers();

    QCOMPARE(mountPoints(), QStringList({"P:/"}));
    // The second is another server's, the third a link of the user's drive, the fourth leads to
    // another share, the last to a folder.
    QVERIFY(!QFileInfo(folder + 'N').isSymLink());
    QVERIFY(QFileInfo(folder + 'O').isSymLink());
    QVERIFY(QFileInfo(folder + 'P').isSymLink());
    QVERIFY(QFileInfo(folder + 'Q').isSymLink());
    QVERIFY(QFileInfo(folder + 'R').isSymLink());
}

void TestExampleDrives::undecidedDrivesAreActiveAndWithoutAState()
{
    manager->add(driveOfTheUser("C:/"));
    drives->add(address);
    drives->add(address, false);
    QCOMPARE(ExampleDrives::undecidedCount(), 1);

    AutoMountNetworkDrive failed = manager->getDrive(1);
    failed.setStatus(NetworkDriveReconnectionFailed);
    manager->replace(1, failed);

    QCOMPARE(ExampleDrives::undecidedCount(), 0);
}

void TestExampleDrives::modelThatIsGoneChangesNothing()
{
    drives->add(address);
    model.reset();

    drives->addAt("P:/", address);
    drives->removeAll();

    QCOMPARE(mountPoints(), QStringList({"N:/"}));
}

int main(int argc, char **argv)
{
    return runTest<TestExampleDrives>(argc, argv);
}

#include "tst_ExampleDrives.moc"
