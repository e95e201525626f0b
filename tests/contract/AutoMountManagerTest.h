#pragma once

#include "NetworkDriveFolder.h"
#include "NetworkDriveWorker.h"
#include "StandInGio.h"
#include "TXAutoMountManager.h"
#include "TestBase.h"

#include <QDir>
#include <QString>
#include <QUrl>

#include <optional>

inline const QString kPictures = "smb://nas/pictures";
inline const QString kProofs = "smb://nas/proofs";

inline AutoMountNetworkDrive makeDrive(const QString &share, QChar letter = 'N', bool isOn = true)
{
    AutoMountNetworkDrive drive({});
    drive.setUrl(QUrl("smb://mia:s3cret@nas/" + share));
    drive.setExtParameters({{"NetworkDriveMountPoint", letter + QString(":/")}});
    drive.setActivated(isOn);
    return drive;
}

inline TXAutoMountManager *manager()
{
    return TXAutoMountManager::getInstance();
}

inline int stateOf(int row)
{
    return manager()->getDrive(row).getStatus();
}

inline const char *changedSignal()
{
    return SIGNAL(statusNetworkDriveChanged(NetworkDriveConnectionState, AutoMountNetworkDrive));
}

/// What a manager in these tests goes by, to be set before it is made: so short that nobody waits.
inline NetworkDriveTiming quickTiming()
{
    NetworkDriveTiming timing;
    timing.check = 10;
    timing.retry = 10;
    timing.path = 5;
    return timing;
}

/// What the tests of the running manager have in common: a stand-in for the program that connects,
/// and a manager that is empty and stopped after each.
class AutoMountManagerTest : public TestBase
{
protected:
    void prepare() override { gio.emplace(); }

    void finish() override
    {
        manager()->stop();
        while (manager()->count() > 0) {
            manager()->remove(manager()->count() - 1);
        }
        QTRY_VERIFY(!gio->isMounted(kPictures) && !gio->isMounted(kProofs));
        QTRY_VERIFY(!gio->isRunning());
        gio.reset();
        QDir(NetworkDriveFolder::path()).removeRecursively();
    }

    /// Whether the drive of this row comes to this state.
    [[nodiscard]] static bool waitForState(int row, int state)
    {
        return QTest::qWaitFor([row, state] { return stateOf(row) == state; });
    }

    std::optional<StandInGio> gio;
};
