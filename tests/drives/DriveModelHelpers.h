#pragma once

#include "AutoMountNetworkDrive.h"
#include "AutoMountNetworkDriveModel.h"
#include "TXAutoMountManager.h"

#include <QStringList>
#include <QUrl>

/// Shorthands for tests that fill the one list of network drives.
namespace DriveTest {

inline TXAutoMountManager &manager()
{
    return *TXAutoMountManager::getInstance();
}

/// A drive "smb://mia:s3cret@host/share" at a letter of its own.
inline AutoMountNetworkDrive makeDrive(const QString &host,
                                       const QString &letter = QStringLiteral("Z"))
{
    AutoMountNetworkDrive drive(QHash<QString, QVariant>{});
    drive.setUrl(QUrl(QStringLiteral("smb://mia:s3cret@%1/share").arg(host)));
    drive.setExtParameters(
        {{QStringLiteral("NetworkDriveMountPoint"), letter + QStringLiteral(":/")},
         {QStringLiteral("NetworkDriveDomain"), QStringLiteral("office")},
         {QStringLiteral("NetworkDrivePersistent"), false}});
    return drive;
}

/// Drives at those hosts, at Z:/ all of them.
inline void addDrives(const QStringList &hosts)
{
    for (const QString &host : hosts) {
        manager().add(makeDrive(host));
    }
}

inline void removeAllDrives()
{
    while (manager().count() > 0) {
        manager().remove(manager().count() - 1);
    }
}

/// The hosts in the order of the manager, "-" for a drive without one.
inline QString hosts()
{
    QStringList found;
    for (int row = 0; row < manager().count(); ++row) {
        const QString host = manager().getDrive(row).getUrl().host();
        found.append(host.isEmpty() ? QStringLiteral("-") : host);
    }
    return found.join(u' ');
}

/// The model with indexes of any column.
class OpenModel : public AutoMountNetworkDriveModel
{
public:
    using AutoMountNetworkDriveModel::createIndex;
};

} // namespace DriveTest
