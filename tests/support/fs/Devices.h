#pragma once

#include <fakes/base/MountNamespace.h>
#include <fs/ISystemTables.h>

#include <QMetaType>
#include <QString>
#include <QVector>

// The start of a test function's row that meets the devices: on btrfs it runs again as
// QUILLORY_RUN_ON_BTRFS() says; renumbered, the tables stay so until the function ends.
#define QUILLORY_MEET_DEVICES(devices)                                                              \
    if ((devices) == Fakes::Devices::OnBtrfs) {                                                    \
        QUILLORY_RUN_ON_BTRFS()                                                                    \
    }                                                                                              \
    const Fakes::RenumberedDevices renumberedDevices((devices) == Fakes::Devices::Renumbered)

// How a test of places and locks meets the devices of its files. The system's tables of mounts and
// of locks name a file system by the device of its mount, which stat does not give on every file
// system: btrfs gives each subvolume one of its own.
namespace Fakes {

enum class Devices {
    // As this machine shows them.
    AsShown,
    // Named in the tables otherwise than stat gives them (RenumberedDevices), wherever it runs.
    Renumbered,
    // On a btrfs subvolume, where a loop mount can be made (QUILLORY_RUN_ON_BTRFS()).
    OnBtrfs,
};

// The devices a case meets: as this machine shows them, and where the case depends on the tables
// of mounts or locks, renumbered there and on btrfs too.
QVector<Devices> devicesMet(bool dependsOnTables = true);
// The name of a case's row with the devices: the case's own as this machine shows them; an empty
// one names the devices alone.
QString devicesRowName(const QString &name, Devices devices);

// The system's tables of mounts and of locks, with every device in them renumbered alike: while
// it lives, every place check and reading of locks in this process takes them. With `renumbered`
// false it leaves the system's in place.
class RenumberedDevices final : public Fs::ISystemTables
{
public:
    explicit RenumberedDevices(bool renumbered = true);
    ~RenumberedDevices() override;
    RenumberedDevices(const RenumberedDevices &) = delete;
    RenumberedDevices &operator=(const RenumberedDevices &) = delete;

    QByteArray mountTable() const override;
    QByteArray lockTable() const override;

private:
    const bool m_renumbered;
};

// Set in the environment of a helper program that a test starts, it asks it for the same.
constexpr char RENUMBERED_DEVICES_VARIABLE[] = "QUILLORY_RENUMBERED_DEVICES";

} // namespace Fakes

Q_DECLARE_METATYPE(Fakes::Devices)
