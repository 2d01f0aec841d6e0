#include "InstallationLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Updater {

namespace {

// True when the descriptor is open on the regular file at the path itself, not on a file that a
// link leads to or on anything else that happens to carry its number.
bool isOpenOn(int fd, const QByteArray &path)
{
    struct stat opened = {};
    struct stat named = {};
    return fd >= 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0
           && S_ISREG(named.st_mode) && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool setInherited(int fd, bool inherited)
{
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && ::fcntl(fd, F_SETFD, inherited ? flags & ~FD_CLOEXEC : flags | FD_CLOEXEC) == 0;
}

} // namespace

InstallationLock::~InstallationLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString InstallationLock::path(const QString &installRoot)
{
    return installRoot + QLatin1String("/quillory.lock");
}

bool InstallationLock::take(const QString &installRoot, int inheritedFd, bool inheritedOnly)
{
    if (m_fd >= 0)
        return true;
    const QByteArray file = QFile::encodeName(path(installRoot));
    // An inherited descriptor already shares the lock; it only must not reach our own children.
    if (isOpenOn(inheritedFd, file) && setInherited(inheritedFd, false)
        && ::flock(inheritedFd, LOCK_SH | LOCK_NB) == 0) {
        m_fd = inheritedFd;
        return true;
    }
    if (inheritedOnly)
        return false;
    // Read only: a shared flock needs no write access, and a lock file that the user may only read
    // must not leave the installation unlocked. A link in its place fails to open.
    const int fd = ::open(file.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Shared: a second Quillory or the Updater beside it never waits; only an exclusive waiter does.
    if (!isOpenOn(fd, file) || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

int InstallationLock::handOver()
{
    if (m_fd < 0 || !setInherited(m_fd, true))
        return -1;
    return m_fd;
}

} // namespace Updater
