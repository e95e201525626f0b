#pragma once

#include "NetworkDriveConnection.h"
#include "NetworkDriveFolder.h"
#include "NetworkShareConnection.h"
#include "StandInGio.h"
#include "TXLogItem.h"
#include "TXLogManager.h"
#include "TestBase.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <optional>

inline const QString kShare = "smb://nas/pictures";
inline const QString kMount = "mount " + kShare;
inline const QString kInfo = "info " + kShare + '/';
inline const QString kUnmount = "mount -u -f " + kShare;

inline AutoMountNetworkDrive makeDrive(const QString &url = "smb://mia:s3cret@nas/pictures",
                                       const QString &mountPoint = "N:/",
                                       const QString &domain = {})
{
    AutoMountNetworkDrive drive({});
    drive.setUrl(QUrl(url));
    drive.setExtParameters(
        {{"NetworkDriveMountPoint", mountPoint}, {"NetworkDriveDomain", domain}});
    drive.setActivated(true);
    return drive;
}

/// All lines of the log.
inline QString logText()
{
    QString text;
    for (const auto &item : TXLogManager::applicationLog()->rootItem()->children) {
        text += item->message.toString(nullptr) + '\n';
    }
    return text;
}

/// So short that nobody waits.
inline NetworkDriveTiming quick()
{
    NetworkDriveTiming timing;
    timing.check = 10;
    timing.retry = 10;
    timing.path = 5;
    return timing;
}

/// What the tests of a drive's connection have in common: a stand-in for the program that connects,
/// one share, one drive in it, and an empty log.
class NetworkDriveConnectionTest : public TestBase
{
protected:
    void prepare() override
    {
        TXLogManager::applicationLog()->reset();
        gio.emplace();
    }

    void finish() override
    {
        spy.reset();
        connection.reset();
        share.reset();
        gio.reset();
        QDir(NetworkDriveFolder::path()).removeRecursively();
    }

    /// Opens a connection; its states are counted from here on.
    void make(const AutoMountNetworkDrive &drive, const NetworkDriveTiming &timing = quick())
    {
        share.emplace(kShare, timing);
        connection.emplace(drive, &*share, timing);
        spy.emplace(&*connection, SIGNAL(stateChanged(NetworkDriveConnectionState)));
        connection->open();
    }

    /// All states that were told, in order.
    [[nodiscard]] QList<int> states() const
    {
        QList<int> list;
        for (const QList<QVariant> &arguments : *spy) {
            list.append(arguments.first().value<NetworkDriveConnectionState>());
        }
        return list;
    }

    /// The letter N leads to this already.
    static void makeLink(const QString &target)
    {
        QVERIFY(QDir().mkpath(NetworkDriveFolder::path()));
        QVERIFY(QFile::link(target, NetworkDriveFolder::path() + "/N"));
    }

    std::optional<StandInGio> gio;
    std::optional<NetworkShareConnection> share;
    std::optional<NetworkDriveConnection> connection;
    std::optional<QSignalSpy> spy;
};
