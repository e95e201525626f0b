#include "AutoMountManagerTest.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QSignalSpy>
#include <QThread>

namespace {

/// Sees on which thread the manager speaks.
class Listener : public QObject
{
    Q_OBJECT

public:
    int heard = 0;
    bool isAlwaysHere = true;

public slots:
    void hear()
    {
        ++heard;
        isAlwaysHere = isAlwaysHere && QThread::currentThread() == thread();
    }
};

/// Counts what is called by way of the event loop.
class CallCounter : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        calls += event->type() == QEvent::MetaCall ? 1 : 0;
        return false;
    }
};

/// Starts the manager whenever it is told to.
class Starter : public QObject
{
    Q_OBJECT

public slots:
    void start() { manager()->start(); }
};

} // namespace

class TestTXAutoMountManagerRunning : public AutoMountManagerTest
{
    Q_OBJECT

private slots:
    void drivesAreConnectedFromTheStartOn();
    void drivesThatAreAddedLaterAreConnected();
    void stoppingIsToldAtOnce();
    void stoppingDisconnects();
    void stateOnItsWayDoesNotCountAfterStopping();
    void startingRightAfterStoppingConnects();
    void stoppingRightAfterStartingLeavesNothing();
    void startingWhileItIsStoppedKeepsItRunning();
    void switchingOffTellsTheNewState();
    void equalDriveKeepsItsState();
    void otherDriveStartsAsDisconnected();
    void removedDriveIsDisconnected();
    void statesBelongToTheirRowsWhateverIsRemoved();
    void explicitDisconnectingDisconnects();
    void explicitDisconnectingStopsADriveOnItsWay();
    void explicitDisconnectingOfOthersDoesNothing();
    void editedDriveIsConnectedWithItsNewPassword();
    void signalsComeOnTheThreadOfTheManager();
    void changesOfOneTurnAreHandedOverOnce();

private:
    void unmountsThePictures();
};

void TestTXAutoMountManagerRunning::drivesAreConnectedFromTheStartOn()
{
    manager()->add(makeDrive("pictures"));
    manager()->add(makeDrive("proofs", 'P', false));
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
    QSignalSpy changed(manager(), changedSignal());
    manager()->start();
    QVERIFY(changed.wait());
    QCOMPARE(stateOf(0), NetworkDriveConnected);
    QCOMPARE(changed.first().at(1).value<AutoMountNetworkDrive>(), makeDrive("pictures"));
    QCOMPARE(stateOf(1), NetworkDriveDisconnected);
    QCOMPARE(NetworkDriveFolder::letters(), {'N'});
}

void TestTXAutoMountManagerRunning::drivesThatAreAddedLaterAreConnected()
{
    manager()->start();
    AutoMountNetworkDrive drive = makeDrive("pictures");
    drive.setStatus(NetworkDriveLetterTaken);
    manager()->add(drive);
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
}

void TestTXAutoMountManagerRunning::stoppingIsToldAtOnce()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    const QSignalSpy changed(manager(), changedSignal());
    const QSignalSpy stopped(manager(), SIGNAL(stopped()));
    manager()->stop();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
}

void TestTXAutoMountManagerRunning::stoppingDisconnects()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    manager()->stop();
    QTRY_VERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(!gio->isMounted(kPictures));
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
}

void TestTXAutoMountManagerRunning::stateOnItsWayDoesNotCountAfterStopping()
{
    constexpr int kSurelyMilliseconds = 15'000;
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QCoreApplication::processEvents();
    // Without an event loop here, the state waits to be delivered.
    const QDeadlineTimer deadline(kSurelyMilliseconds);
    while (gio->count("info " + kPictures + '/') < 2 && !deadline.hasExpired()) {
        QThread::yieldCurrentThread();
    }
    QVERIFY(!deadline.hasExpired());
    const QSignalSpy changed(manager(), changedSignal());
    manager()->stop();
    QTRY_VERIFY(!gio->isMounted(kPictures));
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
    QCOMPARE(changed.count(), 0);
}

void TestTXAutoMountManagerRunning::startingRightAfterStoppingConnects()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    for (int i = 0; i < 20; ++i) {
        manager()->stop();
        manager()->start();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kPictures));
    gio->forgetCalls();
    QTRY_VERIFY(gio->count("info " + kPictures + '/') > 2);
    QCOMPARE(stateOf(0), NetworkDriveConnected);
}

void TestTXAutoMountManagerRunning::stoppingRightAfterStartingLeavesNothing()
{
    manager()->add(makeDrive("pictures"));
    QSignalSpy changed(manager(), changedSignal());
    manager()->start();
    QCoreApplication::processEvents();
    manager()->stop();
    manager()->start();
    manager()->stop();
    // The worker has come to the end of its work when a later drive is connected.
    manager()->replace(0, makeDrive("proofs", 'P'));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY(!gio->isMounted(kPictures));
    QCOMPARE(NetworkDriveFolder::letters(), {'P'});
}

void TestTXAutoMountManagerRunning::startingWhileItIsStoppedKeepsItRunning()
{
    manager()->add(makeDrive("pictures"));
    manager()->add(makeDrive("proofs", 'P'));
    manager()->start();
    QVERIFY(waitForState(0, NetworkDriveConnected));
    QVERIFY(waitForState(1, NetworkDriveConnected));
    const Starter starter;
    QVERIFY(connect(manager(), changedSignal(), &starter, SLOT(start())));
    const QSignalSpy started(manager(), SIGNAL(started()));
    const QSignalSpy stopped(manager(), SIGNAL(stopped()));
    manager()->stop();
    QVERIFY(disconnect(manager(), changedSignal(), &starter, SLOT(start())));
    QVERIFY(manager()->isRunning());
    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 0);
    QVERIFY(waitForState(0, NetworkDriveConnected));
    QTRY_COMPARE(NetworkDriveFolder::letters(), QList<QChar>({'N', 'P'}));
}

void TestTXAutoMountManagerRunning::switchingOffTellsTheNewState()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    QSignalSpy changed(manager(), changedSignal());
    manager()->replace(0, makeDrive("pictures", 'N', false));
    QVERIFY(changed.wait());
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
    QTRY_VERIFY(!gio->isMounted(kPictures));
    manager()->replace(0, makeDrive("pictures"));
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
}

void TestTXAutoMountManagerRunning::equalDriveKeepsItsState()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    manager()->replace(0, makeDrive("/pictures"));
    QCOMPARE(stateOf(0), NetworkDriveConnected);
    gio->forgetCalls();
    QTRY_VERIFY(gio->count("info " + kPictures + '/') > 2);
    QCOMPARE(gio->count("mount " + kPictures), 0);
    QCOMPARE(stateOf(0), NetworkDriveConnected);
}

void TestTXAutoMountManagerRunning::otherDriveStartsAsDisconnected()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    AutoMountNetworkDrive other = makeDrive("proofs");
    other.setStatus(NetworkDriveConnected);
    manager()->replace(0, other);
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    QCOMPARE(NetworkDriveFolder::target('N'), gio->path(kProofs));
    QTRY_VERIFY(!gio->isMounted(kPictures));
}

void TestTXAutoMountManagerRunning::removedDriveIsDisconnected()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    manager()->remove(0);
    QTRY_VERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(!gio->isMounted(kPictures));
}

void TestTXAutoMountManagerRunning::statesBelongToTheirRowsWhateverIsRemoved()
{
    gio->set("mount", kPictures, "refuse");
    manager()->add(makeDrive("nothing", 'A', false));
    manager()->add(makeDrive("pictures", 'B'));
    manager()->add(makeDrive("proofs", 'C'));
    manager()->start();
    QCoreApplication::processEvents();
    manager()->remove(0);
    QTRY_COMPARE(stateOf(0), NetworkDriveReconnectionFailed);
    QTRY_COMPARE(stateOf(1), NetworkDriveConnected);
}

void TestTXAutoMountManagerRunning::explicitDisconnectingDisconnects()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QVERIFY(waitForState(0, NetworkDriveConnected));
    AutoMountNetworkDrive drive = manager()->getDrive(0);
    drive.disconnectExplicitlyNetworkDrive();
    QCOMPARE(drive.getStatus(), NetworkDriveDisconnected);
    QVERIFY(waitForState(0, NetworkDriveDisconnected));
    QTRY_VERIFY(NetworkDriveFolder::letters().isEmpty());
    QTRY_VERIFY(!gio->isMounted(kPictures));
}

/// Sees that the first share is unmounted, with a single call.
void TestTXAutoMountManagerRunning::unmountsThePictures()
{
    QTRY_COMPARE(gio->count("mount -u -f " + kPictures), 1);
    QTRY_VERIFY(!gio->isMounted(kPictures));
}

void TestTXAutoMountManagerRunning::explicitDisconnectingStopsADriveOnItsWay()
{
    gio->set("mount", kPictures, "wait");
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(gio->count("mount " + kPictures), 1);
    const QSignalSpy changed(manager(), changedSignal());
    makeDrive("pictures").disconnectExplicitlyNetworkDrive();
    gio->set("mount", kPictures, "");
    unmountsThePictures();
    // Later than any state of the first one.
    manager()->add(makeDrive("proofs", 'P'));
    QVERIFY(waitForState(1, NetworkDriveConnected));
    QCOMPARE(stateOf(0), NetworkDriveDisconnected);
    QCOMPARE(changed.count(), 1);
}

void TestTXAutoMountManagerRunning::explicitDisconnectingOfOthersDoesNothing()
{
    makeDrive("pictures").disconnectExplicitlyNetworkDrive();
    gio->set("mount", kProofs, "down");
    manager()->add(makeDrive("pictures"));
    manager()->add(makeDrive("proofs", 'P'));
    makeDrive("pictures").disconnectExplicitlyNetworkDrive();
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    QTRY_COMPARE(stateOf(1), NetworkDriveReconnectionFailed);
    makeDrive("other").disconnectExplicitlyNetworkDrive();
    makeDrive("proofs", 'P').disconnectExplicitlyNetworkDrive();
    gio->set("mount", kProofs, "");
    QTRY_COMPARE(stateOf(1), NetworkDriveConnected);
    QCOMPARE(stateOf(0), NetworkDriveConnected);
}

// As the manager's window does it.
void TestTXAutoMountManagerRunning::editedDriveIsConnectedWithItsNewPassword()
{
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    gio->set("mount", kPictures, "refuse");
    AutoMountNetworkDrive edited = makeDrive("pictures");
    edited.setUrl(QUrl("smb://mia:wrong@nas/pictures"));
    manager()->getDrive(0).disconnectExplicitlyNetworkDrive();
    manager()->replace(0, edited);
    QTRY_COMPARE(stateOf(0), NetworkDriveReconnectionFailed);
    // Each further attempt begins with an empty one.
    QTRY_COMPARE(gio->input(kPictures), "mia\n\nwrong\n");
}

void TestTXAutoMountManagerRunning::signalsComeOnTheThreadOfTheManager()
{
    Listener listener;
    QVERIFY(connect(manager(), changedSignal(), &listener, SLOT(hear()), Qt::DirectConnection));
    QVERIFY(connect(manager(), SIGNAL(started()), &listener, SLOT(hear()), Qt::DirectConnection));
    QVERIFY(connect(manager(), SIGNAL(stopped()), &listener, SLOT(hear()), Qt::DirectConnection));
    manager()->add(makeDrive("pictures"));
    manager()->start();
    QTRY_COMPARE(stateOf(0), NetworkDriveConnected);
    manager()->stop();
    QCOMPARE(listener.heard, 4);
    QVERIFY(listener.isAlwaysHere);
}

void TestTXAutoMountManagerRunning::changesOfOneTurnAreHandedOverOnce()
{
    constexpr int kDrives = 5'000;
    manager()->start();
    QCoreApplication::processEvents();
    CallCounter posted;
    manager()->installEventFilter(&posted);
    for (int i = 0; i < kDrives; ++i) {
        manager()->add(makeDrive("pictures", 'N', false));
    }
    QCoreApplication::processEvents();
    QCOMPARE(posted.calls, 1);
    manager()->replace(kDrives - 1, makeDrive("pictures"));
    QTRY_COMPARE(stateOf(kDrives - 1), NetworkDriveConnected);
}

int main(int argc, char **argv)
{
    NetworkDriveWorker::setTiming(quickTiming());
    return runTest<TestTXAutoMountManagerRunning>(argc, argv);
}

#include "tst_TXAutoMountManagerRunning.moc"
