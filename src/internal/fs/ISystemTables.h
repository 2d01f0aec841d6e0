#pragma once

#include <QByteArray>

namespace Fs {

// What the system lists of its mounts and of the locks held on files, read afresh at each call.
class ISystemTables
{
public:
    virtual ~ISystemTables() = default;
    // The lines of /proc/self/mountinfo: mount id, parent's id, device ("major:minor"), root within
    // the file system, mount point, and more.
    virtual QByteArray mountTable() const = 0;
    // The lines of /proc/locks, each naming the locked file by the device of its file system and its
    // inode.
    virtual QByteArray lockTable() const = 0;
};

} // namespace Fs
