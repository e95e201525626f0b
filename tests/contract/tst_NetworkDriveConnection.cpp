#include "NetworkDriveConnectionTest.h"

#include <sys/stat.h>
#include <unistd.h>

class TestNetworkDriveConnection : public NetworkDriveConnectionTest
{
    Q_OBJECT

private slots:
    void connectsStepByStep();
    void credentialsGoInByTheStandardInputOnly();
    void shareThatIsConnectedAlreadyIsTakenOver();
    void nobodyIsConnectedAsGuest();
    void linkLeadsToTheFolderInTheShare();
    void pathThatComesLateIsWaitedFor();
    void linkIntoAFolderThatHangsIsLeftAlone();
    void nameInNoEncodingBesideTheShareDoesNoHarm();
    void takenLetterIsLeftAloneUntilItIsFree_data();
    void takenLetterIsLeftAloneUntilItIsFree();
    void linkIntoAnotherConnectedShareIsLeftAlone();
    void linkOfAnEarlierRunIsReplaced();
    void linkToTheOwnShareIsTakenOver();
    void linkThatTheUserTakesAwayIsMadeAnew();
    void folderInThePlaceOfTheLinkTakesTheLetter();
};

void TestNetworkDriveConnection::connectsStepByStep()
{
    NetworkDriveTiming timing = quick();
    timing.check = 100'000;
    make(makeDrive(), timing);
    QCOMPARE(connection->state(), NetworkDriveDisconnected);
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(gio->calls(), QStringList({kMount, kInfo}));
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kShare));
    QCOMPARE(states(), {NetworkDriveConnected});
    QTRY_VERIFY(logText().contains("Network drive N:/ (smb://nas/pictures) is connected."));
}

void TestNetworkDriveConnection::credentialsGoInByTheStandardInputOnly()
{
    make(makeDrive("smb://mia:s3%25cret@nas/pictures", "N:/", "STUDIO"));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(gio->input(kShare), "mia\nSTUDIO\ns3%cret\n");
    QVERIFY(gio->surroundings().contains("smb://nas/pictures"));
    QVERIFY(gio->surroundings().contains("LC_ALL=C.UTF-8"));
    for (const char *secret : {"mia", "STUDIO", "s3%cret", "s3%25cret"}) {
        QVERIFY(!gio->surroundings().contains(secret));
        QVERIFY(!logText().contains(secret));
    }
}

void TestNetworkDriveConnection::shareThatIsConnectedAlreadyIsTakenOver()
{
    gio->mount(kShare);
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(states(), {NetworkDriveConnected});
}

void TestNetworkDriveConnection::nobodyIsConnectedAsGuest()
{
    make(makeDrive("smb://nas/pictures"));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(gio->calls().first(), "mount -a " + kShare);
    QCOMPARE(gio->input(kShare), "");
}

void TestNetworkDriveConnection::linkLeadsToTheFolderInTheShare()
{
    make(makeDrive("smb://mia:s3cret@nas//pictures/2026/with%20blank"));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QVERIFY(gio->calls().contains(kInfo + "2026/with%20blank"));
    QVERIFY(NetworkDriveFolder::target('N').startsWith(gio->path(kShare) + "/2026/"));
}

void TestNetworkDriveConnection::pathThatComesLateIsWaitedFor()
{
    gio->set("info", kShare, "nopath");
    make(makeDrive());
    QTRY_VERIFY(gio->count(kInfo) > 1);
    gio->set("info", kShare, "");
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(states(), {NetworkDriveConnected});
}

void TestNetworkDriveConnection::linkIntoAFolderThatHangsIsLeftAlone()
{
    const QString old = "/run/user/0/gvfs/smb-share:server=old,share=x";
    makeLink(old);
    gio->hangFolder();
    NetworkDriveTiming timing = quick();
    timing.step = 500;
    make(makeDrive(), timing);
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QCOMPARE(NetworkDriveFolder::target('N'), old);
}

void TestNetworkDriveConnection::nameInNoEncodingBesideTheShareDoesNoHarm()
{
    const QByteArray odd = gio->gvfs().toUtf8() + "/smb-share:server=nas,share=\xff\xfe";
    QCOMPARE(::mkdir(odd.constData(), S_IRWXU), 0);
    makeLink(gio->path("smb://nas/old"));
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kShare));
    QCOMPARE(::rmdir(odd.constData()), 0);
}

void TestNetworkDriveConnection::takenLetterIsLeftAloneUntilItIsFree_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("folder") << QString();
    QTest::newRow("link") << QDir::homePath();
    QTest::newRow("link to nothing") << "/nonexistent/place";
}

void TestNetworkDriveConnection::takenLetterIsLeftAloneUntilItIsFree()
{
    QFETCH(QString, target);
    const QString entry = NetworkDriveFolder::path() + "/N";
    if (target.isEmpty()) {
        QVERIFY(QDir().mkpath(entry));
    } else {
        makeLink(target);
    }
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveLetterTaken);
    QCOMPARE(gio->calls(), QStringList());
    QCOMPARE(NetworkDriveFolder::target('N'), target);
    QVERIFY(target.isEmpty() ? QDir().rmdir(entry) : QFile::remove(entry));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
}

void TestNetworkDriveConnection::linkIntoAnotherConnectedShareIsLeftAlone()
{
    const QString other = "smb://nas/other";
    gio->mount(other);
    makeLink(gio->path(other));
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveLetterTaken);
    QTRY_VERIFY(!gio->isMounted(kShare));
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(other));
    QVERIFY(QFile::remove(NetworkDriveFolder::path() + "/N"));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(gio->count(kMount), 2);
}

void TestNetworkDriveConnection::linkOfAnEarlierRunIsReplaced()
{
    makeLink(gio->path("smb://nas/old"));
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kShare));
    QCOMPARE(states(), {NetworkDriveConnected});
}

void TestNetworkDriveConnection::linkToTheOwnShareIsTakenOver()
{
    gio->mount(kShare);
    makeLink(gio->path(kShare));
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    connection->close();
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(!gio->isMounted(kShare));
}

void TestNetworkDriveConnection::linkThatTheUserTakesAwayIsMadeAnew()
{
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    const QString entry = NetworkDriveFolder::path() + "/N";
    QVERIFY(QFile::remove(entry));
    QTRY_COMPARE(NetworkDriveFolder::target('N'), gio->path(kShare));
    QCOMPARE(states(), {NetworkDriveConnected});
    QTRY_COMPARE(logText().count("is connected."), 1);
}

void TestNetworkDriveConnection::folderInThePlaceOfTheLinkTakesTheLetter()
{
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    const QString entry = NetworkDriveFolder::path() + "/N";
    QVERIFY(QFile::remove(entry) && QDir().mkpath(entry));
    QTRY_COMPARE(connection->state(), NetworkDriveLetterTaken);
    QTRY_VERIFY(!gio->isMounted(kShare));
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkDriveConnection>(argc, argv);
}

#include "tst_NetworkDriveConnection.moc"
