#pragma once

#include <QString>

namespace App::Private {

// One lock on a folder of the user's data, held by the primary for its whole life: a file that its
// holder keeps locked and that names its owner as Qt's lock files do, so that a start of an older
// build judges it as one of its own.
class InstanceLock
{
public:
    enum class State {
        Taken,
        // Another process holds it.
        Held,
        // It cannot be made: the folder is missing or cannot be written.
        NotLockable,
        // It stands in the way, and this user can neither judge nor remove it: an ended run left it
        // where this user cannot remove it, or this user may not open it, or the system will not lock it.
        LeftOver,
        // Something else than a file stands at its path: a pipe, a link, a folder.
        NotAFile,
        // A process holds it, and the file is another account's, or only other accounts' processes
        // hold it: no primary of this user's.
        AnotherAccounts,
    };

    explicit InstanceLock(const QString &path);
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    ~InstanceLock();

    State tryLock();
    void unlock();
    bool isLocked() const;
    QString path() const;
    // The owner written in the lock, -1 when it cannot be read.
    qint64 ownerPid() const;

private:
    State take(int fd);

    const QString m_path;
    const QByteArray m_name;
    // The held lock file, -1 while none is held.
    int m_fd = -1;
};

} // namespace App::Private
