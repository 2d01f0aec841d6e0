#pragma once

#include "ISystemTables.h"

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>
#include <QVector>

#include <sys/types.h>

// The mounts that show the open files and folders. The system names a file system in its tables by
// the device of its mount, which is not always the one stat gives: btrfs gives each subvolume a
// device of its own. So a descriptor's mount is found by its mount id, never by a device.
namespace Fs {

// One line of the mount table.
struct Mount
{
    QByteArray id;
    // "major:minor", as the table names it.
    QByteArray device;
    // The folder of the file system that the mount shows at its point.
    QString root;
    QString point;
};

// What the system itself lists.
const ISystemTables &theSystemsTables();
// The tables that every place check and every reading of locks in this process takes from now on;
// the system's own while none is set. A test puts its own in, and takes them out (nullptr) before
// they go.
void useSystemTables(const ISystemTables *tables);

// The mounts, in the order they were made; empty when the table cannot be read.
QVector<Mount> readMountTable();
// The lines of the table of file locks; empty when it cannot be read.
QByteArray readLockTable();

// The id of the mount that shows the open descriptor; empty when it cannot be told.
QByteArray mountIdOf(int descriptor);
// The mount of the table that shows the open descriptor.
tl::optional<Mount> mountOf(const QVector<Mount> &table, int descriptor);
// The device by which the system's tables name the file of the open descriptor: that of the mount
// that shows it. None when it cannot be told.
tl::optional<dev_t> listedDeviceOf(int descriptor);

} // namespace Fs
