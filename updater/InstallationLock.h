#pragma once

#include <QString>

namespace Updater {

// "quillory.lock" in the installation root, held shared by every Quillory of the installation and
// by the Updater that replaces it, so that whoever started the program can wait, with an exclusive
// flock, until none of them runs any more. It is handed from program to program as an inherited
// descriptor, so it is never free between Quillory, its Updater and the Quillory that Updater
// starts; a holder that dies frees its share.
class InstallationLock
{
public:
    InstallationLock() = default;
    InstallationLock(const InstallationLock &) = delete;
    InstallationLock &operator=(const InstallationLock &) = delete;
    ~InstallationLock();

    static QString path(const QString &installRoot);

    // Holds the lock through `inheritedFd` when that descriptor is open on the installation's lock
    // file; otherwise, unless `inheritedOnly`, through a descriptor of its own, opened read-only.
    // A link in place of the lock file is refused. False when no lock is held.
    bool take(const QString &installRoot, int inheritedFd, bool inheritedOnly = false);
    // Lets the next program that this process starts inherit the held lock: its descriptor, or -1
    // when none is held.
    int handOver();
    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace Updater
