#include "AutoMountNetworkDriveModel.h"
#include "RatioReporter.h"
#include "TXAutoMountManager.h"

#include <QStandardItemModel>
#include <QUrl>

// What it costs until the row of a drive with a new state is told to views, the drive being the
// last one: beside one pass of comparisons over the same drives, and beside a model of items in
// which the drive's item is looked up and set. All drives are shares of one server, for one user,
// so that their addresses differ in the path only.

namespace {

constexpr int kColumnCount = 6;

TXAutoMountManager &manager()
{
    return *TXAutoMountManager::getInstance();
}

AutoMountNetworkDrive makeDrive(int number)
{
    AutoMountNetworkDrive drive(QHash<QString, QVariant>{});
    drive.setUrl(QUrl(QStringLiteral("smb://mia:s3cret@server/share%1").arg(number)));
    drive.setExtParameters(
        {{QStringLiteral("NetworkDriveMountPoint"), QStringLiteral("/mnt/%1").arg(number)},
         {QStringLiteral("NetworkDriveDomain"), QStringLiteral("office")},
         {QStringLiteral("NetworkDrivePersistent"), false}});
    return drive;
}

/// Fills the manager, and empties it when the benchmark is done.
class Drives
{
public:
    explicit Drives(int count)
    {
        for (int number = 0; number < count; ++number) {
            manager().add(makeDrive(number));
        }
        last = makeDrive(count - 1);
    }
    ~Drives()
    {
        while (manager().count() > 0) {
            manager().remove(manager().count() - 1);
        }
    }
    Q_DISABLE_COPY_MOVE(Drives)

    AutoMountNetworkDrive last;
};

void changeOurs(benchmark::State &state)
{
    const Drives drives(int(state.range(0)));
    AutoMountNetworkDriveModel model;
    int told = 0;
    QObject::connect(&model, &AutoMountNetworkDriveModel::statusNetworkDriveChanged, &model,
                     [&told] { ++told; });
    for (auto step : state) {
        model.statusNetworkDriveChangedSlot(NetworkDriveConnected, drives.last);
    }
    if (told != state.iterations()) {
        state.SkipWithError("not told once each time");
    }
}

/// By way of the manager, which has no other access to its drives.
void comparePass(benchmark::State &state)
{
    const Drives drives(int(state.range(0)));
    for (auto step : state) {
        int found = 0;
        for (int row = 0; row < manager().count(); ++row) {
            found += manager().getDrive(row) == drives.last ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

/// Over a list of drives that are at hand, none of them copied.
void compareListPass(benchmark::State &state)
{
    QList<AutoMountNetworkDrive> list;
    for (int number = 0; number < int(state.range(0)); ++number) {
        list.append(makeDrive(number));
    }
    const AutoMountNetworkDrive last = makeDrive(int(list.size()) - 1);
    for (auto step : state) {
        int found = 0;
        for (const AutoMountNetworkDrive &drive : qAsConst(list)) {
            found += drive == last ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

/// All drives change in one go, as when the manager is stopped: through the manager, which tells
/// the model of each.
void changeAllOurs(benchmark::State &state)
{
    const Drives drives(int(state.range(0)));
    const AutoMountNetworkDriveModel model;
    int told = 0;
    QObject::connect(&model, &AutoMountNetworkDriveModel::statusNetworkDriveChanged, &model,
                     [&told] { ++told; });
    bool isConnected = false;
    for (auto step : state) {
        isConnected = !isConnected;
        for (int row = 0; row < manager().count(); ++row) {
            manager().setDriveStatus(
                row, isConnected ? NetworkDriveConnected : NetworkDriveDisconnected);
        }
    }
    if (told != state.iterations() * state.range(0)) {
        state.SkipWithError("not told once each time");
    }
}

/// What an item model would be asked: the row of a mount point, then a new text for its state.
void setStateOf(QStandardItemModel &model, const QString &mountPoint, bool isConnected)
{
    const QList<QStandardItem *> found = model.findItems(mountPoint, Qt::MatchExactly, 2);
    model.item(found.constFirst()->row(), 0)
        ->setText(isConnected ? QStringLiteral("connected") : QStringLiteral("disconnected"));
}

/// A model of items for so many drives.
class Items : public QStandardItemModel
{
public:
    explicit Items(int count)
        : QStandardItemModel(count, kColumnCount)
    {
        for (int row = 0; row < count; ++row) {
            setData(index(row, 0), QStringLiteral("disconnected"));
            setData(index(row, 2), makeDrive(row).getMountPoint());
        }
    }
};

void changeItem(benchmark::State &state)
{
    Items items(int(state.range(0)));
    const QString last = makeDrive(items.rowCount() - 1).getMountPoint();
    bool isConnected = false;
    for (auto step : state) {
        isConnected = !isConnected;
        setStateOf(items, last, isConnected);
    }
}

void changeAllItems(benchmark::State &state)
{
    Items items(int(state.range(0)));
    QStringList mountPoints;
    for (int row = 0; row < items.rowCount(); ++row) {
        mountPoints.append(makeDrive(row).getMountPoint());
    }
    bool isConnected = false;
    for (auto step : state) {
        isConnected = !isConnected;
        for (const QString &mountPoint : qAsConst(mountPoints)) {
            setStateOf(items, mountPoint, isConnected);
        }
    }
}

} // namespace

BENCHMARK(changeOurs)->Name("StatusChange/ours")->Arg(1000)->Arg(10000);
BENCHMARK(comparePass)->Name("StatusChange/one pass of ==")->Arg(1000)->Arg(10000);
BENCHMARK(compareListPass)->Name("StatusChange/one pass of == in place")->Arg(1000)->Arg(10000);
BENCHMARK(changeItem)->Name("StatusChange/QStandardItemModel")->Arg(1000)->Arg(10000);
BENCHMARK(changeAllOurs)->Name("StatusBurst/ours")->Arg(1000);
BENCHMARK(changeAllItems)->Name("StatusBurst/QStandardItemModel")->Arg(1000);
