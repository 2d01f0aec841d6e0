#include "FileSystem_nix.h"

#include <fs/ContentDigest.h>

#include <base/SoftAssert.h>

#include <QFile>

#include <tl/optional.hpp>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs::Private {

namespace {

constexpr size_t COPY_CHUNK_SIZE = 128 * 1024;
// The size from which a copy looks for holes whatever the file's blocks say.
constexpr off_t HOLE_SEARCH_FROM = 64 * 1024;

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    // Some file systems report a failed write only here. The descriptor is gone afterwards even
    // when the call was interrupted, so it is never retried.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

int openFile(const QString &path, int flags, mode_t mode = 0, int folder = AT_FDCWD)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::openat(folder, name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Fills the buffer unless the file ends first; false on an error.
bool readChunk(int fd, char *buffer, size_t size, size_t &done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        done += size_t(n);
    }
    return true;
}

bool writeChunk(int fd, const char *buffer, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        buffer += n;
        size -= size_t(n);
    }
    return true;
}

bool clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool setModificationTime(const QString &path, const timespec &time)
{
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Copies the length from the input's offset to the output's: through rangeCopy, and through a
// buffer from where that stops (across file systems, to a device), which also tells a failed read
// from a failed write.
tl::expected<void, Error> copySpan(int in, int out, off_t length, RangeCopy rangeCopy)
{
    while (length > 0) {
        const ssize_t copied = rangeCopy(in, out, size_t(length));
        if (copied <= 0)
            break;
        length -= copied;
    }
    // No buffer is made for nothing left, nor from a length gone below zero.
    if (length <= 0)
        return {};
    std::vector<char> buffer(size_t(std::min<off_t>(length, off_t(COPY_CHUNK_SIZE))));
    while (length > 0) {
        const size_t wanted = size_t(std::min<off_t>(length, off_t(buffer.size())));
        size_t read = 0;
        if (!readChunk(in, buffer.data(), wanted, read) || read < wanted)
            return tl::make_unexpected(Error::ReadFailed);
        if (!writeChunk(out, buffer.data(), wanted))
            return tl::make_unexpected(Error::WriteFailed);
        length -= off_t(wanted);
    }
    return {};
}

// Copies only the input's data into an empty regular output, whose holes stay holes up to the
// size: neither the range copy nor the buffer knows of holes, and a sparse disk image would be
// written out whole. Nothing past the size is copied; a source that ends before it is a failed
// read, never made up with zeros.
tl::expected<void, Error> copyKeepingHoles(int in, int out, off_t size, RangeCopy rangeCopy)
{
    off_t offset = 0;
    while (offset < size) {
        off_t data = ::lseek(in, offset, SEEK_DATA);
        if (data < 0 && errno == ENXIO) {
            // No data up to the end: a hole as far as the size, or a source cut short.
            struct stat status {};
            if (::fstat(in, &status) != 0 || status.st_size < size)
                return tl::make_unexpected(Error::ReadFailed);
            break;
        }
        // Data written past the size since it was taken is not the copy's.
        if (data >= size)
            break;
        // A file system that cannot tell its holes gives the rest as data.
        off_t hole = data < 0 ? size : ::lseek(in, data, SEEK_HOLE);
        if (data < 0)
            data = offset;
        if (hole <= data || hole > size)
            hole = size;
        if (::lseek(in, data, SEEK_SET) < 0 || ::lseek(out, data, SEEK_SET) < 0)
            return tl::make_unexpected(Error::ReadFailed);
        const auto copied = copySpan(in, out, hole - data, rangeCopy);
        if (!copied)
            return copied;
        offset = hole;
    }
    // A hole at the end has no data to reach it; a file copied whole is not truncated again.
    if (offset < size && ::ftruncate(out, size) != 0)
        return tl::make_unexpected(Error::WriteFailed);
    return {};
}

// Copies the size bytes of the source through the process, which takes their digest on the way.
tl::expected<QByteArray, Error> copyThroughBuffer(int in, int out, off_t size)
{
    QByteArray content(int(size), Qt::Uninitialized);
    for (off_t done = 0; done < size;) {
        const ssize_t got = ::pread(in, content.data() + done, size_t(size - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return tl::make_unexpected(Error::ReadFailed);
        done += got;
    }
    for (off_t done = 0; done < size;) {
        const ssize_t put = ::write(out, content.constData() + done, size_t(size - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return tl::make_unexpected(Error::WriteFailed);
        done += put;
    }
    return contentDigest(content);
}

// What tells a source changed while it was copied.
bool changedSince(int fd, const struct stat &before)
{
    struct stat now {};
    return ::fstat(fd, &now) != 0 || now.st_size != before.st_size
           || now.st_mtim.tv_sec != before.st_mtim.tv_sec || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec;
}

} // namespace

ssize_t copyRange(int in, int out, size_t length)
{
    return ::copy_file_range(in, nullptr, out, nullptr, length, 0);
}

bool cloneContent(int in, int out, dev_t inDevice, dev_t outDevice)
{
    // A file system without clones, or two of them, refuse every file alike; other refusals (a
    // file's own flags) say nothing of the next file.
    static std::mutex refusalsGuard;
    static std::set<std::pair<dev_t, dev_t>> refusals;
    const std::pair<dev_t, dev_t> devices{inDevice, outDevice};
    {
        const std::lock_guard<std::mutex> lock(refusalsGuard);
        if (refusals.count(devices) > 0)
            return false;
    }
    if (::ioctl(out, FICLONE, in) == 0)
        return true;
    if (errno == EOPNOTSUPP || errno == EXDEV || errno == ENOTTY) {
        const std::lock_guard<std::mutex> lock(refusalsGuard);
        refusals.insert(devices);
    }
    return false;
}

tl::expected<void, Error> copyFile(const QString &source, const QString &destination,
                                   RangeCopy rangeCopy, Clone clone)
{
    // Opened without waiting, as a pipe would wait for a writer, and copied only when it is a
    // regular file. Nor is a link followed: the caller placed the source, and a link put there
    // since may lead anywhere.
    const Descriptor in(openFile(source, SOURCE_OPENING));
    if (!in.isOpen())
        return tl::make_unexpected(sourceOpeningError(errno));
    return copyOpenedFile(in.get(), destination, rangeCopy, clone);
}

Error sourceOpeningError(int error)
{
    // A source that is there but cannot be read (its rights, a link in its place) is no missing one.
    return error == ENOENT || error == ENOTDIR ? Error::SourceNotFound : Error::SourceOpenFailed;
}

tl::expected<void, Error> copyOpenedFile(int in, const QString &destination, RangeCopy rangeCopy,
                                         Clone clone, Destination destinationKind, int destinationFolder,
                                         QByteArray *digest, CopiedMode mode)
{
    struct stat sourceStatus {};
    if (::fstat(in, &sourceStatus) != 0)
        return tl::make_unexpected(Error::PermissionsFailed);
    if (!S_ISREG(sourceStatus.st_mode))
        return tl::make_unexpected(Error::SourceOpenFailed);

    // Not truncated on opening: the destination may be the source under its own or another name,
    // and truncating it would lose the content being copied. A pipe without a reader is refused
    // rather than waited on; a device is then written to as usual, waiting.
    // Waiting only matters to what is not a regular file, so only that is switched back to it.
    const bool created = destinationKind == Destination::Created;
    const int only = created ? O_EXCL | O_NOFOLLOW : 0;
    // A new file is read back for its digest: only what it holds is what was written.
    const int access = digest && created ? O_RDWR : O_WRONLY;
    Descriptor out(openFile(destination, access | O_CREAT | O_NONBLOCK | only, sourceStatus.st_mode & 07777,
                            destinationFolder));
    if (!out.isOpen())
        return tl::make_unexpected(Error::DestinationOpenFailed);
    struct stat destinationStatus {};
    // What this call created (O_EXCL, no link followed) is a new, empty regular file, no other
    // name of the source: only a clone asks for its device, and looks at it then.
    if (created)
        destinationStatus.st_mode = S_IFREG;
    const auto destinationDevice = [&]() -> tl::optional<dev_t> {
        struct stat status {};
        if (!created)
            return destinationStatus.st_dev;
        return ::fstat(out.get(), &status) == 0 ? tl::make_optional(status.st_dev) : tl::nullopt;
    };
    if ((!created && ::fstat(out.get(), &destinationStatus) != 0)
        || (!S_ISREG(destinationStatus.st_mode) && !clearNonBlocking(out.get()))
        || (!created && destinationStatus.st_dev == sourceStatus.st_dev
            && destinationStatus.st_ino == sourceStatus.st_ino)
        // An empty destination is truncated only when nothing is written to it, to be marked
        // changed all the same: some file systems write a truncated file out as it closes, which
        // slows a copy of many small files severalfold.
        || (S_ISREG(destinationStatus.st_mode)
            && (destinationStatus.st_size > 0 || sourceStatus.st_size == 0)
            && ::ftruncate(out.get(), 0) != 0)) {
        return tl::make_unexpected(Error::DestinationOpenFailed);
    }

    const off_t size = sourceStatus.st_size;
    // A small file with as many blocks as its size holds no hole worth keeping: looking for
    // them costs four calls a file, a good part of a copy of many small ones. A larger one is
    // always searched, as blocks kept past its end may hide its holes.
    const bool mayHoldHoles = off_t(sourceStatus.st_blocks) * 512 < size || size > HOLE_SEARCH_FROM;
    const bool digested = digest && created && S_ISREG(destinationStatus.st_mode);
    QByteArray copiedDigest;
    // The destination is empty by now, so a clone leaves nothing of its own behind.
    if (digested && !mayHoldHoles) {
        const auto copied = copyThroughBuffer(in, out.get(), size);
        if (!copied)
            return tl::make_unexpected(copied.error());
        copiedDigest = *copied;
    } else if (size > 0 && !S_ISREG(destinationStatus.st_mode)) {
        const auto copied = copySpan(in, out.get(), size, rangeCopy);
        if (!copied)
            return copied;
    } else if (size > 0) {
        const tl::optional<dev_t> device = destinationDevice();
        if (!device)
            return tl::make_unexpected(Error::DestinationOpenFailed);
        if (!clone(in, out.get(), sourceStatus.st_dev, *device)) {
            const auto copied = mayHoldHoles ? copyKeepingHoles(in, out.get(), size, rangeCopy)
                                             : copySpan(in, out.get(), size, rangeCopy);
            if (!copied)
                return copied;
        }
    }
    // Any other copy is the system's, read back for the digest while its pages are still in
    // memory: writing them through the process costs several times the system's copy. The
    // source is not read again: rewritten in place since, at the same size and time, it would
    // give the digest of bytes the copy does not hold.
    if (digested && mayHoldHoles) {
        copiedDigest = contentDigest(out.get(), size);
        if (copiedDigest.isEmpty())
            return tl::make_unexpected(Error::ReadFailed);
    }
    // A file saved while it was copied gives a copy of neither state.
    if (changedSince(in, sourceStatus))
        return tl::make_unexpected(Error::ReadFailed);
    // Through the copy's own descriptor: its name may lead elsewhere by now.
    const mode_t kept = sourceStatus.st_mode & 07777;
    if (mode == CopiedMode::Source && (destinationStatus.st_mode & 07777) != kept && ::fchmod(out.get(), kept) != 0)
        return tl::make_unexpected(Error::PermissionsFailed);
    if (!out.close())
        return tl::make_unexpected(Error::WriteFailed);
    // Given only with a copy that succeeded.
    if (digest)
        *digest = copiedDigest;
    return {};
}

bool isFileAttributeWritable(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return setModificationTime(path, status.st_mtim);
}

bool setFileModificationTime(const QString &path, const QDateTime &value)
{
    BASE_ASSERT(value.isValid(), return false);
    const qint64 msecs = value.toMSecsSinceEpoch();
    // Rounded down, so that times before 1970 keep nanoseconds in their valid range.
    qint64 seconds = msecs / 1000;
    qint64 millis = msecs % 1000;
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    return setModificationTime(path, timespec{time_t(seconds), long(millis * 1000000)});
}

} // namespace Fs::Private
