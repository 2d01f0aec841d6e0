/*
 * Wraps POSIX calls into single-path file operations that refuse to follow links (O_NOFOLLOW,
 * lstat, AT_SYMLINK_NOFOLLOW) and report errors through Failure, which fail() fills from errno.
 * That means fail() must run right after the failing call. Descriptor closes file descriptors on
 * scope exit. writeAll, readBlocks and readUpTo loop over short reads and writes and retry on
 * EINTR. copyEntry dispatches to copyFile or copyLink, sameEntry to sameContent. writeDurably
 * chains a write, a sync, a rename and a folder sync, routing the last three through Seam.
 */
#include "Files.h"

#include "Seam.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Updater::Files {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Closes the descriptor when it goes out of scope.
class Descriptor
{
public:
    // Takes ownership of the descriptor; a negative value means nothing is held.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now, since a failed close can be the first sign of a failed write.
    bool close()
    {
        // The member is cleared before closing, so the destructor never closes the number a second
        // time, even after a failed close.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const char *data, size_t size)
{
    // write may accept fewer bytes than asked, so the loop advances by what was written. EINTR is
    // retried and any other error fails. A size of zero succeeds at once.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Reads to the end, handing each block to `take`; false on a read error or when `take` fails.
template <class Take>
bool readBlocks(int fd, size_t blockSize, Take take)
{
    // The end of input (a read of 0) counts as success. take only sees the bytes that were
    // actually read.
    std::vector<char> buffer(blockSize);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!take(buffer.data(), size_t(got)))
            return false;
    }
}

// Lets the kernel copy where it can; elsewhere, or where it stops early, a buffer copies the rest
// from where the kernel left the two offsets.
bool copyContent(int in, int out)
{
    for (;;) {
        // With null offsets, the kernel uses and advances both descriptors' file offsets, so a
        // fallback copy continues where it stopped. Each call is capped at 1 GiB, and a return of
        // 0 means the input is exhausted.
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (copied == 0)
            return true;
        if (copied > 0 || errno == EINTR)
            continue;
        // These errors mean the kernel cannot copy between these descriptors, so the buffered copy
        // takes over. Any other error is a real failure.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
            break;
        return false;
    }
    return readBlocks(in, size_t(1) << 20, [out](const char *data, size_t size) { return writeAll(out, data, size); });
}

bool copyFile(const QByteArray &source, const QByteArray &target, Failure &failure)
{
    // A link at the source fails to open. fstat then checks the file that was actually opened, not
    // whatever the name points to later.
    Descriptor in(::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat status {};
    if (!in.valid() || ::fstat(in.get(), &status) != 0)
        return fail(failure, QFileDevice::CopyError);
    // A fifo, device or socket is not copied; errno is set so the failure carries a meaningful
    // message.
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return fail(failure, QFileDevice::CopyError);
    }
    // O_EXCL requires a fresh target. It starts at 0600 and only receives the source's bits once
    // its content is complete; fchmod is not narrowed by the umask.
    Descriptor out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!out.valid())
        return fail(failure, QFileDevice::CopyError);
    // The order is content, then permission bits, then close. A failed close can report a failed
    // write, so it must succeed too.
    if (copyContent(in.get(), out.get()) && ::fchmod(out.get(), status.st_mode & 07777) == 0 && out.close())
        return true;
    // fail() runs before unlink so the message reflects the failing step's errno, not unlink's.
    fail(failure, QFileDevice::CopyError);
    ::unlink(target.constData());
    return false;
}

bool copyLink(const QByteArray &source, const QByteArray &target, Failure &failure)
{
    // An unreadable link gives empty text, which is refused rather than creating an empty link.
    const QByteArray text = QFile::encodeName(linkTarget(QFile::decodeName(source)));
    if (text.isEmpty() || ::symlink(text.constData(), target.constData()) != 0)
        return fail(failure, QFileDevice::CopyError);
    return true;
}

// Reads as much as is there, up to `size`; -1 on an error.
ssize_t readUpTo(int fd, char *data, size_t size)
{
    // Unlike a single read, this fills the whole block unless the end is reached. That keeps two
    // files read in step aligned block for block.
    size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(fd, data + got, size - got);
        if (read == 0)
            break;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        got += size_t(read);
    }
    return ssize_t(got);
}

bool sameContent(const QByteArray &first, const QByteArray &second)
{
    Descriptor one(::open(first.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    Descriptor other(::open(second.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat oneStatus {};
    struct stat otherStatus {};
    if (!one.valid() || !other.valid() || ::fstat(one.get(), &oneStatus) != 0
        || ::fstat(other.get(), &otherStatus) != 0)
        return false;
    // Cheap checks come first: different types, sizes or permission bits settle the answer without
    // reading.
    if (!S_ISREG(oneStatus.st_mode) || !S_ISREG(otherStatus.st_mode) || oneStatus.st_size != otherStatus.st_size
        || (oneStatus.st_mode & 07777) != (otherStatus.st_mode & 07777))
        return false;
    constexpr size_t blockSize = size_t(1) << 16;
    std::vector<char> oneBlock(blockSize);
    std::vector<char> otherBlock(blockSize);
    for (;;) {
        const ssize_t oneGot = readUpTo(one.get(), oneBlock.data(), blockSize);
        const ssize_t otherGot = readUpTo(other.get(), otherBlock.data(), blockSize);
        // Both files end on the same pass with 0 bytes each, and a zero-length memcmp compares
        // equal. For example, two 100000-byte files compare 65536 bytes, then 34464, then 0.
        if (oneGot < 0 || oneGot != otherGot || std::memcmp(oneBlock.data(), otherBlock.data(), size_t(oneGot)) != 0)
            return false;
        if (oneGot == 0)
            return true;
    }
}

bool removeTreeAt(int parent, const char *name)
{
    // Opened relative to the parent with O_NOFOLLOW and O_DIRECTORY, so a link in place of a
    // folder fails to open instead of being followed.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // On success fdopendir owns fd and closedir closes it; only on failure is fd closed by hand.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status {};
        // Entries are examined without following links, so a link to a folder is unlinked, not
        // descended into.
        if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        // The removal runs before "&& ok", so one failure does not stop the rest of the tree from
        // being removed.
        if (S_ISDIR(status.st_mode))
            ok = removeTreeAt(fd, entry->d_name) && ok;
        else
            ok = ::unlinkat(fd, entry->d_name, 0) == 0 && ok;
    }
    ::closedir(dir);
    // The folder goes last, once emptied. True only when every entry and the folder itself were
    // removed.
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 && ok;
}

} // namespace

bool fail(Failure &failure, int code)
{
    // errno is saved before anything else can overwrite it.
    const int error = errno;
    failure.code = code;
    failure.message = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

Type typeOf(const QString &path)
{
    struct stat status {};
    // Any lstat failure, not only a missing entry, reports None.
    if (::lstat(native(path).constData(), &status) != 0)
        return Type::None;
    if (S_ISLNK(status.st_mode))
        return Type::Link;
    if (S_ISDIR(status.st_mode))
        return Type::Folder;
    if (S_ISREG(status.st_mode))
        return Type::File;
    return Type::Other;
}

bool typeOf(const QString &path, Type &type, Failure &failure)
{
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0) {
        type = Type::None;
        // Only a missing entry is a known answer; permission or other errors leave the type
        // unknown and fail.
        return errno == ENOENT || fail(failure, QFileDevice::ReadError);
    }
    type = typeOf(path);
    return true;
}

bool listFolder(const QString &path, QStringList &names, Failure &failure)
{
    DIR *dir = ::opendir(native(path).constData());
    if (!dir)
        return fail(failure, QFileDevice::ReadError);
    names.clear();
    for (;;) {
        // readdir returns null both at the end and on an error, so errno is reset first to tell
        // the two apart afterwards.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QFile::decodeName(entry->d_name));
    }
    const bool complete = errno == 0;
    if (!complete)
        fail(failure, QFileDevice::ReadError);
    ::closedir(dir);
    return complete;
}

bool isImmutable(const QString &path)
{
    if (typeOf(path) != Type::File)
        return false;
    Descriptor file(::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    int flags = 0;
    // A file system without these flags has no such files.
    return file.valid() && ::ioctl(file.get(), FS_IOC_GETFLAGS, &flags) == 0
           && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

bool mayReplace(const QString &path)
{
    const QByteArray folder = native(QFileInfo(path).path());
    struct stat folderStatus {};
    // The folder is stat'ed through links. The access check uses the effective ids, which decide
    // what the process may do.
    if (::stat(folder.constData(), &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode)
        || ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    struct stat status {};
    const uid_t user = ::geteuid();
    // In a sticky folder only the owners of the file or the folder may remove or replace it; the
    // superuser may anyway.
    return !(folderStatus.st_mode & S_ISVTX) || user == 0 || folderStatus.st_uid == user
           || ::lstat(native(path).constData(), &status) != 0 || status.st_uid == user;
}

int modeOf(const QString &path)
{
    struct stat status {};
    // The setuid, setgid and sticky bits are kept alongside the rwx bits.
    return ::lstat(native(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

QString linkTarget(const QString &path)
{
    const QByteArray name = native(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return QString();
    // Sized to the reported length, but at least 255, plus one byte. A result that fills the
    // buffer means the link changed after lstat and is refused. For example, st_size 10 gives a
    // 256-byte buffer.
    QByteArray text(int(qMax<off_t>(status.st_size, 255)) + 1, Qt::Uninitialized);
    const ssize_t size = ::readlink(name.constData(), text.data(), size_t(text.size()));
    if (size <= 0 || size >= text.size())
        return QString();
    text.truncate(int(size));
    return QFile::decodeName(text);
}

bool copyEntry(const QString &source, const QString &target, Failure &failure)
{
    switch (typeOf(source)) {
    case Type::File:
        return copyFile(native(source), native(target), failure);
    case Type::Link:
        return copyLink(native(source), native(target), failure);
    // A missing source fails with ENOENT; folders and special files fall through to EINVAL.
    case Type::None:
        errno = ENOENT;
        return fail(failure, QFileDevice::CopyError);
    case Type::Folder:
    case Type::Other:
        break;
    }
    errno = EINVAL;
    return fail(failure, QFileDevice::CopyError);
}

bool sameEntry(const QString &first, const QString &second)
{
    // Two missing entries share the type None but fall through to false, since only files and
    // links compare.
    const Type type = typeOf(first);
    if (type != typeOf(second))
        return false;
    if (type == Type::Link)
        return !linkTarget(first).isEmpty() && linkTarget(first) == linkTarget(second);
    return type == Type::File && sameContent(native(first), native(second));
}

bool renameOver(const QString &from, const QString &to, Failure &failure)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0
           || fail(failure, QFileDevice::RenameError);
}

bool removeFile(const QString &path, Failure &failure)
{
    // A missing entry counts as removed, so a repeated attempt after a partial success still
    // succeeds.
    return ::unlink(native(path).constData()) == 0 || errno == ENOENT || fail(failure, QFileDevice::RemoveError);
}

bool makeFolder(const QString &path, mode_t mode)
{
    const QByteArray name = native(path);
    // mkdir's mode is narrowed by the umask but chmod's is not, so the folder gets exactly `mode`.
    // It stays 0700 until then.
    return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), mode) == 0;
}

bool removeFolder(const QString &path)
{
    return ::rmdir(native(path).constData()) == 0 || errno == ENOENT;
}

bool removeTree(const QString &path)
{
    // Cleaning drops a trailing slash, so "/b/x/" splits into the parent "/b" and the name "x"
    // rather than an empty name.
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    Descriptor parent(::open(native(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return parent.valid() && removeTreeAt(parent.get(), native(info.fileName()).constData());
}

bool syncFile(int fd)
{
    return ::fsync(fd) == 0;
}

bool syncFolderOf(const QString &path)
{
    Descriptor folder(::open(native(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.valid() && ::fsync(folder.get()) == 0;
}

bool syncFileSystem(const QString &path)
{
    Descriptor folder(::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.valid() && ::syncfs(folder.get()) == 0;
}

bool writeDurably(const QString &path, const QString &partPath, const QByteArray &content, Seam &seam)
{
    const QByteArray part = native(partPath);
    ::unlink(part.constData());
    Descriptor out(::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!out.valid())
        return false;
    // Any failure before the rename removes the part, and the file at `path` stays as it was.
    if (!writeAll(out.get(), content.constData(), size_t(content.size())) || !seam.syncFile(out.get(), partPath)
        || !out.close()) {
        ::unlink(part.constData());
        return false;
    }
    Failure ignored;
    if (!seam.renameOver(partPath, path, ignored)) {
        ::unlink(part.constData());
        return false;
    }
    // The result depends on the folder sync, which makes the rename itself durable.
    return seam.syncFolderOf(path);
}

bool readFile(const QString &path, QByteArray &content)
{
    Descriptor in(::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!in.valid())
        return false;
    // Cleared only once the open succeeded, so a failed open leaves `content` untouched.
    content.clear();
    return readBlocks(in.get(), 65536, [&content](const char *data, size_t size) {
        content.append(data, int(size));
        return true;
    });
}

} // namespace Updater::Files
