#include "InstanceLock.h"

#include <fs/MountTable.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSysInfo>

#include <tl/optional.hpp>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace App::Private {

namespace {

// Longer than any process id the first line of a lock holds.
constexpr int MAX_PID_LINE_BYTES = 32;
// Room for the lines that the system lists first with every open descriptor.
constexpr int MAX_FDINFO_HEAD_BYTES = 256;

// What stands at the lock's path when this start cannot make the lock there.
enum class Found {
    // A lock that a process holds.
    Held,
    // Nothing by now, or another file than the one judged, or an ended run's lock that is removed:
    // the lock may be made.
    Gone,
    NotAFile,
    // A file that this user may not open or lock, or an ended run's lock that this user cannot remove.
    Stuck,
    // A lock that a process holds, in a file of another account's (a start of that account's holds
    // it, where another account may write the folder), or that only other accounts' processes hold.
    AnotherAccounts,
};

// Qt's lock files name their owner so, a line each: process id, program name, host name, machine
// id and boot id. A start of an older build reads them to judge whether the lock is stale.
QByteArray ownerRecord()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
           + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
           + QSysInfo::bootUniqueId() + '\n';
}

// Whatever stands there is opened at once, and never through a link: a pipe does not hold the open.
int openWithoutWaiting(const QByteArray &name)
{
    return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// Network folders lock a file exclusively only through a descriptor open for writing; a lock that
// this user may only read is still judged where the folder allows it.
int openToJudge(const QByteArray &name)
{
    const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || (errno != EACCES && errno != EROFS))
        return fd;
    return openWithoutWaiting(name);
}

bool isRegularFile(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Whether the name still leads to the file open at the descriptor.
bool leadsTo(const QByteArray &name, int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev
           && named.st_ino == opened.st_ino;
}

enum class Holder {
    None,
    AProcess,
    // The system would not say: read as held, such a lock would refuse every start for good.
    Unknown,
};

// The record lock of the whole file, as Qt takes it.
struct flock wholeFileWriteLock()
{
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    return record;
}

// A lock file is kept locked (flock, and a record lock for network folders) while its owner lives;
// one that no process locks belongs to no running start.
Holder holderOf(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Holder::AProcess : Holder::Unknown;
    struct flock probe = wholeFileWriteLock();
    if (::fcntl(fd, F_GETLK, &probe) != 0)
        return Holder::Unknown;
    return probe.l_type == F_UNLCK ? Holder::None : Holder::AProcess;
}

// The inode number that the system lists with a process's descriptor ("ino:\t5678" in its line of
// /proc/<pid>/fdinfo), which it gives without asking the descriptor's file system; none where it
// lists none.
tl::optional<quint64> listedInodeAt(int fdinfo, const char *descriptor)
{
    const int fd = ::openat(fdinfo, descriptor, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return tl::nullopt;
    const auto close = qScopeGuard([fd] { ::close(fd); });
    // The inode is among the first lines, before any that the kind of file adds.
    char text[MAX_FDINFO_HEAD_BYTES];
    const ssize_t size = ::read(fd, text, sizeof text);
    for (const QByteArray &line : QByteArray(text, int(qMax<ssize_t>(size, 0))).split('\n')) {
        bool ok = false;
        const quint64 inode = line.startsWith("ino:") ? line.mid(4).trimmed().toULongLong(&ok) : 0;
        if (ok)
            return inode;
    }
    return tl::nullopt;
}

// Whether one of the process's descriptors is open on the file: each names the file's true device
// and inode, which the table of locks does not give on every file system. Only one that the system
// lists with the file's inode number is looked at, and that one without its file system asked for
// news: a look at a file of a network folder or a FUSE file system whose server does not answer
// would never end. False where this user may not read them, or the system lists no inode numbers.
bool holdsOpen(qint64 pid, const struct stat &file)
{
    const QByteArray process = "/proc/" + QByteArray::number(pid);
    DIR *const listed = ::opendir((process + "/fdinfo").constData());
    if (!listed)
        return false;
    const auto closeListed = qScopeGuard([listed] { ::closedir(listed); });
    const int descriptors = ::open((process + "/fd").constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptors < 0)
        return false;
    const auto closeDescriptors = qScopeGuard([descriptors] { ::close(descriptors); });
    while (const dirent *entry = ::readdir(listed)) {
        struct statx open {};
        if (entry->d_name[0] != '.' && listedInodeAt(::dirfd(listed), entry->d_name) == quint64(file.st_ino)
            && ::statx(descriptors, entry->d_name, AT_STATX_DONT_SYNC, STATX_INO, &open) == 0
            && makedev(open.stx_dev_major, open.stx_dev_minor) == file.st_dev && open.stx_ino == file.st_ino)
            return true;
    }
    return false;
}

enum class Holders {
    // A process of this user's holds it: a start of this user's.
    ThisUser,
    // Only processes of other accounts hold it: one that may read this user's file locked it.
    OthersOnly,
    // The system names no holder it can tell: one on another host of a network folder, one in
    // another process namespace, or the list cannot be read.
    Unknown,
};

// Who holds the locks on the open file, as the system lists every lock it knows: a line each, with
// the holder's process id and the file's device and inode ("1: FLOCK ADVISORY WRITE 1234
// fe:00:5678 0 EOF"); lines of waiters ("1: -> FLOCK ...") hold nothing, nor does this process's
// own probe. The device is that of the file's mount, which stat does not give on every file system
// (btrfs gives each subvolume one of its own, and numbers its inodes itself: a file of another
// subvolume may bear the same). A process whose folder of the process list this user cannot see,
// or does not own, runs as another account; one of this user's holds this file only where one of
// its descriptors is open on it, and a line of its that names another file tells nothing. A lock
// of an open file description names no process, and no start takes one: it is no start of this
// user's.
Holders holdersOf(int fd)
{
    struct stat file {};
    const tl::optional<dev_t> device = Fs::listedDeviceOf(fd);
    if (::fstat(fd, &file) != 0 || !device)
        return Holders::Unknown;
    const QByteArray place = QByteArray::number(major(*device), 16).rightJustified(2, '0') + ':'
                             + QByteArray::number(minor(*device), 16).rightJustified(2, '0') + ':'
                             + QByteArray::number(quint64(file.st_ino));
    bool others = false;
    for (const QByteArray &line : Fs::readLockTable().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) == "->" || fields.at(5) != place)
            continue;
        if (fields.at(1) == "OFDLCK") {
            others = true;
            continue;
        }
        bool ok = false;
        const qint64 pid = fields.at(4).toLongLong(&ok);
        if (ok && pid == ::getpid())
            continue;
        if (!ok || pid <= 0)
            return Holders::Unknown;
        struct stat process {};
        if (::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &process) != 0
            || process.st_uid != ::geteuid())
            others = true;
        else if (holdsOpen(pid, file))
            return Holders::ThisUser;
    }
    return others ? Holders::OthersOnly : Holders::Unknown;
}

bool namesOtherThanAFile(const QByteArray &name)
{
    struct stat status {};
    return ::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    QFile file;
    return file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && file.write(bytes) == bytes.size()
           && file.flush();
}

// Judged through the descriptor that was checked, and never read by its name: a pipe put at the
// path after a look at it would hold for good a start that opened the name. A lock that no process
// holds is what an ended run left, however it reads (empty or garbled by a start killed between
// making and writing it or by a damaged disk, read-only from a crashed run under another account),
// and goes.
Found judge(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = openToJudge(name);
    if (fd < 0) {
        if (errno == ENOENT)
            return Found::Gone;
        // A link, or a socket; or a folder or a pipe that this user may not open.
        if (errno == ELOOP || errno == ENXIO || namesOtherThanAFile(name))
            return Found::NotAFile;
        qWarning().noquote() << "InstanceGuard: Cannot open the lock to judge it:" << path;
        return Found::Stuck;
    }
    const auto close = qScopeGuard([fd] { ::close(fd); });
    if (!isRegularFile(fd))
        return Found::NotAFile;
    switch (holderOf(fd)) {
    case Holder::AProcess: {
        // Another account may lock this user's own file too, where it may read it (made by an
        // earlier build, readable by all): that is no start of this user's either.
        struct stat status {};
        if ((::fstat(fd, &status) == 0 && status.st_uid != ::geteuid()) || holdersOf(fd) == Holders::OthersOnly) {
            qWarning().noquote() << "InstanceGuard: The lock is held by another account:" << path;
            return Found::AnotherAccounts;
        }
        return Found::Held;
    }
    case Holder::Unknown:
        qWarning().noquote() << "InstanceGuard: Cannot lock the lock to judge it:" << path;
        return Found::Stuck;
    case Holder::None:
        break;
    }
    // While this descriptor holds the file's flock no other start can remove it, so the name still
    // leads to the file judged here when it is removed.
    if (!leadsTo(name, fd))
        return Found::Gone;
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        qWarning().noquote() << "InstanceGuard: Cannot remove the lock that an ended run left:" << path;
        return Found::Stuck;
    }
    qWarning().noquote() << "InstanceGuard: Removed the lock that an ended run left:" << path;
    return Found::Gone;
}

} // namespace

InstanceLock::InstanceLock(const QString &path)
    : m_path(path)
    , m_name(QFile::encodeName(path))
{
}

InstanceLock::~InstanceLock()
{
    unlock();
}

InstanceLock::State InstanceLock::tryLock()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Made new where nothing stands, not even a link.
        // This user's alone: a file another account may open, it may lock too.
        const int fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            return take(fd);
        if (errno != EEXIST)
            return State::NotLockable;
        switch (judge(m_path)) {
        case Found::Held:
            return State::Held;
        case Found::NotAFile:
            return State::NotAFile;
        case Found::Stuck:
            return State::LeftOver;
        case Found::AnotherAccounts:
            return State::AnotherAccounts;
        case Found::Gone:
            break;
        }
    }
    return State::Held;
}

// A start that judged the new file, still unlocked, an ended run's, may remove it before this one
// locks it: the lock is this start's only while its file is at the path.
InstanceLock::State InstanceLock::take(int fd)
{
    auto close = qScopeGuard([fd] { ::close(fd); });
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The start that holds it judges it, and removes it.
        if (errno == EWOULDBLOCK)
            return State::Held;
        if (leadsTo(m_name, fd))
            ::unlink(m_name.constData());
        return State::NotLockable;
    }
    if (!leadsTo(m_name, fd))
        return State::Held;
    // Network folders know only record locks.
    struct flock record = wholeFileWriteLock();
    ::fcntl(fd, F_SETLK, &record);
    if (!writeAll(fd, ownerRecord())) {
        ::unlink(m_name.constData());
        return State::NotLockable;
    }
    ::fdatasync(fd);
    close.dismiss();
    m_fd = fd;
    return State::Taken;
}

void InstanceLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no start judges it meanwhile; a file that another start
    // made at the path since is not this lock.
    if (leadsTo(m_name, m_fd))
        ::unlink(m_name.constData());
    ::close(m_fd);
    m_fd = -1;
}

bool InstanceLock::isLocked() const
{
    return m_fd >= 0;
}

QString InstanceLock::path() const
{
    return m_path;
}

qint64 InstanceLock::ownerPid() const
{
    if (m_fd >= 0)
        return QCoreApplication::applicationPid();
    const int fd = openWithoutWaiting(m_name);
    if (fd < 0)
        return -1;
    const auto close = qScopeGuard([fd] { ::close(fd); });
    if (!isRegularFile(fd))
        return -1;
    char line[MAX_PID_LINE_BYTES];
    const ssize_t size = ::read(fd, line, sizeof line);
    const QByteArray bytes(line, int(qMax<ssize_t>(size, 0)));
    const int end = bytes.indexOf('\n');
    bool ok = false;
    const qint64 pid = end < 0 ? -1 : bytes.left(end).toLongLong(&ok);
    return ok && pid > 0 ? pid : -1;
}

} // namespace App::Private
