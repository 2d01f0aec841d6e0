#include "InstanceLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App::Private {

namespace {

enum class LeftOver {
    None,
    Removed,
    NotRemovable,
};

// Qt keeps a lock file locked (flock, and a record lock for network folders) while its owner
// lives; one that no process locks belongs to no running start.
bool isLockedByAProcess(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return true;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
}

// Qt judges a lock stale only when it can read the owner's process id from it and can open it for
// writing. A lock that fails either test stays for good: a start killed between making and writing
// it leaves it empty, a damaged disk garbles it, a crashed start under another account leaves it
// read-only. Such a lock that no process holds is what an ended run left, and goes.
LeftOver removeLeftOver(const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString program;
    const QByteArray name = QFile::encodeName(path);
    if (QLockFile(path).getLockInfo(&pid, &host, &program) && ::access(name.constData(), W_OK) == 0)
        return LeftOver::None;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LeftOver::None;
    struct stat opened {};
    struct stat named {};
    // While this descriptor holds the file's flock no other start can remove it, so the name still
    // leads to the file judged here when it is removed.
    const bool leftOver = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && !isLockedByAProcess(fd)
                          && ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev
                          && named.st_ino == opened.st_ino;
    LeftOver result = LeftOver::None;
    if (leftOver) {
        result = ::unlink(name.constData()) == 0 || errno == ENOENT ? LeftOver::Removed : LeftOver::NotRemovable;
        if (result == LeftOver::Removed)
            qWarning().noquote() << "InstanceGuard: Removed the lock that an ended run left:" << path;
        else
            qWarning().noquote() << "InstanceGuard: Cannot remove the lock that an ended run left:" << path;
    }
    ::close(fd);
    return result;
}

// Qt reads a lock it cannot make to judge it: at a pipe that read waits for ever, through a link
// it judges another file, and a folder it can never make nor remove.
bool isSomethingElseThanAFile(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::unique_ptr<QLockFile> makeLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // The primary holds it for days: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

InstanceLock::InstanceLock(const QString &path)
    : m_path(path)
    , m_lock(makeLock(path))
{
}

InstanceLock::~InstanceLock() = default;

InstanceLock::State InstanceLock::tryLock()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (isSomethingElseThanAFile(m_path))
            return State::NotAFile;
        if (m_lock->tryLock(0)) {
            // A start that judged this file, still empty, an ended run's, may have removed it in
            // the moment before Qt locked it: the lock is this start's only while its file is.
            if (ownsTheFileAtItsPath())
                return State::Taken;
            // Unlocking it would remove the file of the start that won: the lost lock is dropped
            // as it is, and its descriptor closes with the process.
            (void)m_lock.release();
            m_lock = makeLock(m_path);
            return State::Held;
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return State::NotLockable;
        switch (removeLeftOver(m_path)) {
        case LeftOver::None:
            return State::Held;
        case LeftOver::NotRemovable:
            return State::LeftOver;
        case LeftOver::Removed:
            break;
        }
    }
    return State::Held;
}

void InstanceLock::unlock()
{
    if (m_lock->isLocked())
        m_lock->unlock();
}

bool InstanceLock::isLocked() const
{
    return m_lock->isLocked();
}

QString InstanceLock::path() const
{
    return m_path;
}

qint64 InstanceLock::ownerPid() const
{
    qint64 pid = -1;
    QString host;
    QString program;
    return !isSomethingElseThanAFile(m_path) && m_lock->getLockInfo(&pid, &host, &program) ? pid : -1;
}

bool InstanceLock::ownsTheFileAtItsPath() const
{
    return ownerPid() == QCoreApplication::applicationPid();
}

} // namespace App::Private
