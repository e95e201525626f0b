#include "NetworkDriveConnectionTest.h"

#include <QElapsedTimer>

class TestNetworkDriveConnectionFailures : public NetworkDriveConnectionTest
{
    Q_OBJECT

private slots:
    void shareOfTheUsersOwnStaysMountedWithoutPath();
    void shareOfTheUsersOwnStaysMountedWhenItIsLost();
    void folderThatGoesAwayTakesTheLinkWithIt();
    void folderThatComesBackIsLinkedAnew();
    void missingFolderFailsAndIsTriedAgain();
    void refusedLogInIsTold();
    void refusedLogInFailsUntilItIsTaken();
    void refusedLogInIsTriedLessAndLessOften();
    void muteServerFailsInTime();
    void lossOfAShareIsTold();
    void lostShareIsConnectedAnew();
    void shareThatStaysAwayFailsAfterItWasLost();
    void muteShareIsLostInTime();
    void shareWithoutPathIsUnmounted();
    void folderOfTheSharesThatHangsFailsInTime();
    void unmountingThatHangsIsNotRepeatedAtOnce();
    void badAddressesFail_data();
    void badAddressesFail();
    void credentialsThatCannotBeSentFail_data();
    void credentialsThatCannotBeSentFail();
    void missingProgramIsTold();
    void sameFailureIsLoggedOnce();
    void errorsThatHoldTheUserAreNotTold();

private:
    [[nodiscard]] bool isTriedAgainAndAgain();
};

void TestNetworkDriveConnectionFailures::shareOfTheUsersOwnStaysMountedWithoutPath()
{
    gio->mount(kShare);
    gio->set("info", kShare, "nopath");
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(gio->count(kMount) > 1);
    QCOMPARE(gio->count(kUnmount), 0);
}

void TestNetworkDriveConnectionFailures::shareOfTheUsersOwnStaysMountedWhenItIsLost()
{
    gio->mount(kShare);
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("info", kShare, "down");
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    gio->set("info", kShare, "");
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(gio->count(kUnmount), 0);
}

void TestNetworkDriveConnectionFailures::missingFolderFailsAndIsTriedAgain()
{
    make(makeDrive("smb://mia:s3cret@nas/pictures/missing"));
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("No such file or directory"));
    QTRY_VERIFY(gio->count(kInfo + "missing") > 2);
    QCOMPARE(states(), {NetworkDriveReconnectionFailed});
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
}

void TestNetworkDriveConnectionFailures::folderThatGoesAwayTakesTheLinkWithIt()
{
    make(makeDrive("smb://mia:s3cret@nas/pictures/2026"));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("folder", kShare, "gone");
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
    QCOMPARE(gio->count(kUnmount), 0);
}

void TestNetworkDriveConnectionFailures::folderThatComesBackIsLinkedAnew()
{
    make(makeDrive("smb://mia:s3cret@nas/pictures/2026"));
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("folder", kShare, "gone");
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    gio->set("folder", kShare, "");
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kShare) + "/2026");
    QCOMPARE(gio->count(kMount), 1);
    QCOMPARE(gio->count(kUnmount), 0);
}

void TestNetworkDriveConnectionFailures::refusedLogInIsTold()
{
    gio->set("mount", kShare, "refuse");
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("the user name or the password was refused"));
}

void TestNetworkDriveConnectionFailures::refusedLogInFailsUntilItIsTaken()
{
    gio->set("mount", kShare, "refuse");
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(gio->count(kMount) > 2);
    gio->set("mount", kShare, "");
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(states(), QList<int>({NetworkDriveReconnectionFailed, NetworkDriveConnected}));
}

void TestNetworkDriveConnectionFailures::refusedLogInIsTriedLessAndLessOften()
{
    gio->set("mount", kShare, "refuse");
    QElapsedTimer time;
    time.start();
    make(makeDrive());
    // After 20, 40, 80 and 160 milliseconds.
    QTRY_VERIFY(gio->count(kMount) >= 5);
    QVERIFY(time.elapsed() >= 300);
    connection.reset();
    share.reset();

    NetworkDriveTiming timing = quick();
    timing.longestRetry = timing.retry;
    gio->forgetCalls();
    make(makeDrive(), timing);
    // The last of them would come after an hour.
    QTRY_VERIFY(gio->count(kMount) >= 20);
}

void TestNetworkDriveConnectionFailures::muteServerFailsInTime()
{
    gio->set("mount", kShare, "hang");
    NetworkDriveTiming timing = quick();
    timing.step = 100;
    make(makeDrive(), timing);
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("did not answer in time"));
    QTRY_VERIFY(gio->count(kMount) > 1);
}

void TestNetworkDriveConnectionFailures::lossOfAShareIsTold()
{
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("info", kShare, "down");
    QTRY_COMPARE(connection->state(), NetworkDriveDisconnected);
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(logText().contains("was lost: Connection refused."));
}

void TestNetworkDriveConnectionFailures::lostShareIsConnectedAnew()
{
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("info", kShare, "down");
    QTRY_COMPARE(connection->state(), NetworkDriveDisconnected);
    gio->set("info", kShare, "");
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kShare));
    QVERIFY(gio->count(kUnmount) > 0);
    QVERIFY(gio->count(kMount) > 1);
}

void TestNetworkDriveConnectionFailures::shareThatStaysAwayFailsAfterItWasLost()
{
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("mount", kShare, "down");
    gio->set("info", kShare, "down");
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QCOMPARE(states(),
             QList<int>({NetworkDriveConnected, NetworkDriveDisconnected,
                         NetworkDriveReconnectionFailed}));
    QVERIFY(!gio->isMounted(kShare));
}

void TestNetworkDriveConnectionFailures::muteShareIsLostInTime()
{
    NetworkDriveTiming timing = quick();
    timing.step = 1000;
    make(makeDrive(), timing);
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("info", kShare, "hang");
    gio->set("unmount", kShare, "hang");
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QCOMPARE(states(),
             QList<int>({NetworkDriveConnected, NetworkDriveDisconnected,
                         NetworkDriveReconnectionFailed}));
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
    gio->set("info", kShare, "");
    gio->set("unmount", kShare, "");
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
}

void TestNetworkDriveConnectionFailures::shareWithoutPathIsUnmounted()
{
    gio->set("info", kShare, "nopath");
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("gvfs-fuse"));
    QVERIFY(gio->count(kUnmount) > 0);
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
}

void TestNetworkDriveConnectionFailures::folderOfTheSharesThatHangsFailsInTime()
{
    gio->hangFolder();
    NetworkDriveTiming timing = quick();
    timing.step = 500;
    make(makeDrive(), timing);
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("gvfs shows the shares does not answer"));
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
}

void TestNetworkDriveConnectionFailures::unmountingThatHangsIsNotRepeatedAtOnce()
{
    NetworkDriveTiming timing = quick();
    timing.step = 500;
    timing.retry = 100'000;
    make(makeDrive(), timing);
    QTRY_COMPARE(connection->state(), NetworkDriveConnected);
    gio->set("unmount", kShare, "hang");
    gio->set("info", kShare, "down");
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QVERIFY(share->isIdle());
    QCOMPARE(gio->count(kUnmount), 1);
}

void TestNetworkDriveConnectionFailures::badAddressesFail_data()
{
    QTest::addColumn<AutoMountNetworkDrive>("drive");
    QTest::addColumn<QString>("words");
    QTest::newRow("no letter") << makeDrive("smb://nas/pictures", "/mnt/nas")
                               << "Network drive /mnt/nas";
    QTest::newRow("empty") << AutoMountNetworkDrive({}) << "names no host";
    QTest::newRow("no share") << makeDrive("smb://mia:s3cret@nas") << "names no host";
    QTest::newRow("other protocol") << makeDrive("ftp://mia:s3cret@nas/x") << "names no host";
}

void TestNetworkDriveConnectionFailures::badAddressesFail()
{
    QFETCH(AutoMountNetworkDrive, drive);
    QFETCH(QString, words);
    const bool hasShare = drive.getUrl().path().contains("pictures");
    share.emplace(kShare, quick());
    connection.emplace(drive, hasShare ? &*share : nullptr, quick());
    connection->open();
    QCOMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains(words));
    QVERIFY(!logText().contains("s3cret") && !logText().contains("mia"));
    QVERIFY(gio->calls().isEmpty());
}

void TestNetworkDriveConnectionFailures::credentialsThatCannotBeSentFail_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("domain");
    QTest::newRow("break in the user") << "mi\na"
                                       << "s3cret"
                                       << "";
    QTest::newRow("break in the password") << "mia"
                                           << "s3\rcret"
                                           << "";
    QTest::newRow("break in the domain") << "mia"
                                         << "s3cret"
                                         << "STU\nDIO";
    QTest::newRow("null") << "mia" << QString(QChar(0)) << "";
    QTest::newRow("long user") << QString(255, 'm') << "s3cret"
                               << "";
    QTest::newRow("long domain") << "mia"
                                 << "s3cret" << QString(255, 'd');
    QTest::newRow("long password") << "mia" << QString(256, 's') << "";
    QTest::newRow("long in bytes") << "mia" << QString(128, QChar(0xe9)) << "";
    QTest::newRow("no password") << "mia"
                                 << ""
                                 << "";
}

void TestNetworkDriveConnectionFailures::credentialsThatCannotBeSentFail()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, domain);
    QUrl url("smb://nas/pictures");
    url.setUserName(user, QUrl::DecodedMode);
    url.setPassword(password, QUrl::DecodedMode);
    AutoMountNetworkDrive drive = makeDrive({}, "N:/", domain);
    drive.setUrl(url);
    make(drive);
    QCOMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("user name"));
    QVERIFY(gio->calls().isEmpty());
}

void TestNetworkDriveConnectionFailures::missingProgramIsTold()
{
    gio->uninstall();
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("libglib2.0-bin and gvfs-backends"));
}

/// Whether connecting is tried a few more times from here on.
bool TestNetworkDriveConnectionFailures::isTriedAgainAndAgain()
{
    gio->forgetCalls();
    return QTest::qWaitFor([this] { return gio->count(kMount) > 3; });
}

void TestNetworkDriveConnectionFailures::sameFailureIsLoggedOnce()
{
    gio->set("mount", kShare, "down");
    make(makeDrive());
    QVERIFY(isTriedAgainAndAgain());
    gio->set("mount", kShare, "refuse");
    QTRY_VERIFY(logText().contains("password was refused."));
    QVERIFY(isTriedAgainAndAgain());
    QTRY_COMPARE(logText().count("Connection refused."), 1);
    QTRY_COMPARE(logText().count("password was refused."), 1);
}

void TestNetworkDriveConnectionFailures::errorsThatHoldTheUserAreNotTold()
{
    gio->set("mount", kShare, "tell");
    make(makeDrive());
    QTRY_COMPARE(connection->state(), NetworkDriveReconnectionFailed);
    QTRY_VERIFY(logText().contains("gio ended with code 2."));
    QVERIFY(!logText().contains("mia"));
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkDriveConnectionFailures>(argc, argv);
}

#include "tst_NetworkDriveConnectionFailures.moc"
