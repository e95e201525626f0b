#include "NetworkDriveFolder.h"
#include "NetworkDriveWatch.h"
#include "StandInGio.h"
#include "TXLogItem.h"
#include "TXLogManager.h"
#include "TestBase.h"

#include <QSignalSpy>

#include <optional>

namespace {

const QString kPictures = "smb://nas/pictures";
const QString kProofs = "smb://nas/proofs";

WatchedDrive watched(quint64 id, const QString &url, QChar letter)
{
    AutoMountNetworkDrive drive({});
    drive.setUrl(QUrl(url));
    drive.setExtParameters({{"NetworkDriveMountPoint", letter + QString(":/")}});
    drive.setActivated(true);
    return {id, drive};
}

WatchedDrive pictures(quint64 id, QChar letter)
{
    return watched(id, "smb://mia:s3cret@nas/pictures", letter);
}

WatchedDrive proofs(quint64 id, QChar letter)
{
    return watched(id, "smb://mia:s3cret@nas/proofs", letter);
}

WatchedDrive switchedOff(WatchedDrive drive)
{
    drive.drive.setActivated(false);
    return drive;
}

QString logText()
{
    QString text;
    for (const auto &item : TXLogManager::applicationLog()->rootItem()->children) {
        text += item->message.toString(nullptr) + '\n';
    }
    return text;
}

NetworkDriveTiming quick()
{
    NetworkDriveTiming timing;
    timing.check = 10;
    timing.retry = 10;
    timing.path = 5;
    return timing;
}

/// What a listener knows: the last state that was told of each drive.
class Known : public QObject
{
    Q_OBJECT

public:
    QHash<quint64, int> states;
    int changes = 0;

    [[nodiscard]] int operator[](quint64 id) const { return states.value(id, 1); }

public slots:
    void hear(quint64 id, NetworkDriveConnectionState state)
    {
        states[id] = state;
        ++changes;
    }
};

} // namespace

class TestNetworkDriveWatch : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override;
    void finish() override;

private slots:
    void activeDrivesAreConnected();
    void unchangedDrivesStayConnected();
    void drivesThatAreGoneAreDisconnected();
    void emptyListDisconnectsAll();
    void switchingOffDisconnects();
    void changedDriveIsConnectedAnew();
    void letterBelongsToTheFirstThatIsActive();
    void lettersThatTradePlacesAreBothConnected();
    void drivesOfOneShareShareItsConnection();
    void shareInOtherSpellingIsTheSame();
    void otherCredentialsForAConnectedShareFail();
    void wrongPasswordOfTheFirstDriveDoesNotKeepTheShareFromTheNext();
    void newPasswordIsTriedAfterUnmounting();
    void listThatComesBackIsConnected();
    void muteServerDelaysNoOtherDrive();
    void disconnectedDriveStaysSoUntilItChanges();
    void driveOnItsWayIsDisconnected();
    void refusedDriveIsTriedAtOnceWhenItIsSwitchedOffAndOn();
    void unknownDrivesAreIgnored();
    void manyDrivesAreTakenInLinearTime();
    void destroyingLeavesTheDrives();

private:
    [[nodiscard]] bool waitForState(quint64 id, int state) const;

    std::optional<StandInGio> gio;
    std::optional<NetworkDriveWatch> watch;
    std::optional<Known> known;
};

void TestNetworkDriveWatch::prepare()
{
    TXLogManager::applicationLog()->reset();
    gio.emplace();
    watch.emplace(quick());
    known.emplace();
    QVERIFY(connect(&*watch, SIGNAL(stateChanged(quint64, NetworkDriveConnectionState)), &*known,
                    SLOT(hear(quint64, NetworkDriveConnectionState))));
}

/// Whether this drive is told to have come to this state.
bool TestNetworkDriveWatch::waitForState(quint64 id, int state) const
{
    return QTest::qWaitFor([this, id, state] { return (*known)[id] == state; });
}

void TestNetworkDriveWatch::finish()
{
    watch.reset();
    known.reset();
    gio.reset();
    QDir(NetworkDriveFolder::path()).removeRecursively();
}

void TestNetworkDriveWatch::activeDrivesAreConnected()
{
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P'), switchedOff(pictures(3, 'Q'))});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kPictures));
    QCOMPARE(NetworkDriveFolder::target('P'), gio->path(kProofs));
    QVERIFY(!known->states.contains(3));
    QCOMPARE(known->changes, 2);
}

void TestNetworkDriveWatch::unchangedDrivesStayConnected()
{
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    watch->setDrives({proofs(2, 'P'), pictures(1, 'N')});
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QCOMPARE(known->changes, 2);
    QCOMPARE(gio->count("mount " + kPictures), 1);
}

void TestNetworkDriveWatch::drivesThatAreGoneAreDisconnected()
{
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    watch->setDrives({proofs(2, 'P')});
    QCOMPARE(NetworkDriveFolder::letters(), {'P'});
    QTRY_VERIFY(!gio->isMounted(kPictures));
    QVERIFY(gio->isMounted(kProofs));
    QCOMPARE(known->changes, 2);
}

void TestNetworkDriveWatch::emptyListDisconnectsAll()
{
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    watch->setDrives({});
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(!gio->isMounted(kPictures) && !gio->isMounted(kProofs));
}

void TestNetworkDriveWatch::switchingOffDisconnects()
{
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    watch->setDrives({switchedOff(pictures(1, 'N'))});
    QCOMPARE((*known)[1], NetworkDriveDisconnected);
    QVERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(!gio->isMounted(kPictures));
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
}

void TestNetworkDriveWatch::changedDriveIsConnectedAnew()
{
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    watch->setDrives({proofs(1, 'O')});
    QCOMPARE((*known)[1], NetworkDriveDisconnected);
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QCOMPARE(NetworkDriveFolder::letters(), {'O'});
    QTRY_VERIFY(!gio->isMounted(kPictures));
}

void TestNetworkDriveWatch::letterBelongsToTheFirstThatIsActive()
{
    watch->setDrives({switchedOff(proofs(1, 'N')), pictures(2, 'N'), proofs(3, 'N')});
    QCOMPARE((*known)[3], NetworkDriveLetterTaken);
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QTRY_VERIFY(logText().contains("another drive of the list has its letter"));
    watch->setDrives({proofs(1, 'N'), pictures(2, 'N'), proofs(3, 'N')});
    QCOMPARE((*known)[2], NetworkDriveLetterTaken);
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kProofs));
    watch->setDrives({proofs(3, 'N')});
    QVERIFY(waitForState(3, NetworkDriveConnected));
}

void TestNetworkDriveWatch::lettersThatTradePlacesAreBothConnected()
{
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    watch->setDrives({pictures(1, 'P'), proofs(2, 'N')});
    QTRY_COMPARE(NetworkDriveFolder::target('P'), gio->path(kPictures));
    QTRY_COMPARE(NetworkDriveFolder::target('N'), gio->path(kProofs));
    QCOMPARE((*known)[1], NetworkDriveConnected);
    QCOMPARE((*known)[2], NetworkDriveConnected);
}

void TestNetworkDriveWatch::drivesOfOneShareShareItsConnection()
{
    const WatchedDrive below = watched(2, "smb://mia:s3cret@nas/pictures/2026", 'P');
    watch->setDrives({pictures(1, 'N'), below});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QCOMPARE(gio->count("mount " + kPictures), 1);
    QCOMPARE(NetworkDriveFolder::target('P'), gio->path(kPictures) + "/2026");
    watch->setDrives({below});
    QCOMPARE(NetworkDriveFolder::letters(), {'P'});
    gio->forgetCalls();
    QTRY_VERIFY(gio->count("info " + kPictures + '/') > 2);
    QVERIFY(gio->isMounted(kPictures));
    QCOMPARE((*known)[2], NetworkDriveConnected);
    watch->setDrives({});
    QTRY_VERIFY(!gio->isMounted(kPictures));
}

void TestNetworkDriveWatch::shareInOtherSpellingIsTheSame()
{
    watch->setDrives({pictures(1, 'N'), watched(2, "smb://mia:s3cret@NAS:445/PICTURES", 'P'),
                      watched(3, "smb://mia:wrong@nas/Pictures", 'Q')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QVERIFY(waitForState(3, NetworkDriveReconnectionFailed));
    QCOMPARE(NetworkDriveFolder::target('P'), gio->path(kPictures));
    watch->setDrives({watched(2, "smb://mia:s3cret@NAS:445/PICTURES", 'P')});
    gio->forgetCalls();
    QTRY_VERIFY(gio->count("info " + kPictures + '/') > 2);
    QVERIFY(gio->isMounted(kPictures));
}

void TestNetworkDriveWatch::otherCredentialsForAConnectedShareFail()
{
    watch->setDrives({pictures(1, 'N'), watched(2, "smb://mia:wrong@nas/pictures", 'P')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveReconnectionFailed));
    QTRY_VERIFY(logText().contains("with another user name, domain or password"));
    QVERIFY(!logText().contains("wrong"));
    QCOMPARE(NetworkDriveFolder::letters(), {'N'});
    watch->setDrives({watched(2, "smb://mia:wrong@nas/pictures", 'P')});
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QTRY_COMPARE(gio->input(kPictures), "mia\n\nwrong\n");
}

void TestNetworkDriveWatch::wrongPasswordOfTheFirstDriveDoesNotKeepTheShareFromTheNext()
{
    gio->set("mount", kPictures, "check");
    watch->setDrives({watched(1, "smb://mia:wrong@nas/pictures", 'N'), pictures(2, 'P')});
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QVERIFY(waitForState(1, NetworkDriveReconnectionFailed));
    QCOMPARE(NetworkDriveFolder::letters(), QList<QChar>{'P'});
}

void TestNetworkDriveWatch::newPasswordIsTriedAfterUnmounting()
{
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    gio->set("mount", kPictures, "refuse");
    watch->setDrives({watched(2, "smb://mia:wrong@nas/pictures", 'N')});
    QVERIFY(waitForState(2, NetworkDriveReconnectionFailed));
    QTRY_COMPARE(gio->input(kPictures), "mia\n\nwrong\n");
}

void TestNetworkDriveWatch::listThatComesBackIsConnected()
{
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    for (quint64 id = 2; id < 30; ++id) {
        watch->setDrives({});
        watch->setDrives({pictures(id, 'N')});
    }
    QVERIFY(waitForState(29, NetworkDriveConnected));
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kPictures));
    gio->forgetCalls();
    QTRY_VERIFY(gio->count("info " + kPictures + '/') > 2);
    QVERIFY(gio->isMounted(kPictures));
}

void TestNetworkDriveWatch::muteServerDelaysNoOtherDrive()
{
    gio->set("mount", kPictures, "hang");
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P')});
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QCOMPARE((*known)[1], NetworkDriveDisconnected);
}

void TestNetworkDriveWatch::disconnectedDriveStaysSoUntilItChanges()
{
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    watch->disconnectDrive(1);
    QCOMPARE((*known)[1], NetworkDriveDisconnected);
    QCOMPARE(NetworkDriveFolder::letters(), {'P'});
    QTRY_VERIFY(!gio->isMounted(kPictures));
    watch->setDrives({pictures(1, 'N')});
    QCOMPARE(gio->count("mount " + kPictures), 1);
    watch->setDrives({pictures(1, 'O')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    watch->disconnectDrive(1);
    watch->setDrives({switchedOff(pictures(1, 'O'))});
    watch->setDrives({pictures(1, 'O')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
}

void TestNetworkDriveWatch::driveOnItsWayIsDisconnected()
{
    gio->set("mount", kPictures, "wait");
    watch->setDrives({pictures(1, 'N'), proofs(2, 'P')});
    QTRY_COMPARE(gio->count("mount " + kPictures), 1);
    watch->disconnectDrive(1);
    gio->set("mount", kPictures, "");
    QTRY_COMPARE(gio->count("mount -u -f " + kPictures), 1);
    QTRY_VERIFY(!gio->isMounted(kPictures));
    QVERIFY(waitForState(2, NetworkDriveConnected));
    QCOMPARE(known->changes, 1);
}

void TestNetworkDriveWatch::refusedDriveIsTriedAtOnceWhenItIsSwitchedOffAndOn()
{
    NetworkDriveTiming timing = quick();
    timing.retry = 1'000'000;
    watch.emplace(timing);
    QVERIFY(connect(&*watch, SIGNAL(stateChanged(quint64, NetworkDriveConnectionState)), &*known,
                    SLOT(hear(quint64, NetworkDriveConnectionState))));
    gio->set("mount", kPictures, "refuse");
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveReconnectionFailed));
    gio->set("mount", kPictures, "");
    watch->setDrives({switchedOff(pictures(1, 'N'))});
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
}

void TestNetworkDriveWatch::unknownDrivesAreIgnored()
{
    watch->setDrives({switchedOff(pictures(1, 'N'))});
    watch->disconnectDrive(1);
    watch->disconnectDrive(7);
    QCOMPARE(known->changes, 0);
}

void TestNetworkDriveWatch::manyDrivesAreTakenInLinearTime()
{
    QList<WatchedDrive> drives;
    for (quint64 id = 1; id <= 20'000; ++id) {
        drives.append(pictures(id, 'N'));
    }
    gio->set("mount", kPictures, "hang");
    QElapsedTimer time;
    time.start();
    watch->setDrives(drives);
    watch->setDrives(drives);
    // The square of the number would take minutes.
    QVERIFY(time.elapsed() < 10'000);
    QCOMPARE((*known)[20'000], NetworkDriveLetterTaken);
    QCOMPARE(known->changes, 19'999);
}

void TestNetworkDriveWatch::destroyingLeavesTheDrives()
{
    watch->setDrives({pictures(1, 'N')});
    QVERIFY(waitForState(1, NetworkDriveConnected));
    watch.reset();
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kPictures));
    QVERIFY(gio->isMounted(kPictures));
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkDriveWatch>(argc, argv);
}

#include "tst_NetworkDriveWatch.moc"
