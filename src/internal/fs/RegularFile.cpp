/*
 * Reads a whole regular file into memory through one descriptor, which is opened by path, by name
 * below an open folder, or duplicated from the caller's. The three entry points only open it.
 * readOpened then owns the descriptor, refuses anything that is not a regular file, caps the size
 * and reports each failure as an Error.
 */
#include "RegularFile.h"

#include "Logging.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

namespace {

// Each read call asks for at most 1 MiB, however large maxSize is.
constexpr qint64 READ_CHUNK_SIZE = 1 << 20;

// The file opened as fd, which it closes, shown in the logs as path.
tl::expected<QByteArray, Error> readOpened(int fd, qint64 maxSize, const QString &path, uint *permissions)
{
    // errno is still the one the failed open, openat or fcntl left, so it is read before anything
    // else can change it.
    if (fd < 0)
        return tl::make_unexpected(errno == ENOENT ? Error::SourceNotFound : Error::SourceOpenFailed);
    QFile file;
    // Once QFile holds the handle, AutoCloseHandle closes fd on every later return, so only this
    // failed open needs the explicit close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return tl::make_unexpected(Error::SourceOpenFailed);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Not a regular file, not read (%1)").arg(path);
        return tl::make_unexpected(Error::SourceOpenFailed);
    }
    if (permissions)
        *permissions = uint(status.st_mode & 07777);
    // The size may change while the file is read: one byte more than allowed tells.
    QByteArray content;
    // With maxSize 10 and st_size 10, the reads ask for 11 bytes in all. If the file grew
    // meanwhile, 11 arrive and the check below refuses it.
    if (status.st_size <= maxSize) {
        content.reserve(int(status.st_size));
        while (content.size() <= maxSize) {
            const QByteArray chunk = file.read(qMin<qint64>(READ_CHUNK_SIZE, maxSize + 1 - content.size()));
            if (chunk.isEmpty())
                break;
            content += chunk;
        }
    }
    if (status.st_size > maxSize || content.size() > maxSize) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("File larger than %1 bytes, not read (%2)").arg(maxSize).arg(path);
        return tl::make_unexpected(Error::ReadFailed);
    }
    if (file.error() != QFileDevice::NoError)
        return tl::make_unexpected(Error::ReadFailed);
    return content;
}

} // namespace

tl::expected<QByteArray, Error> readRegularFile(const QString &path, qint64 maxSize, LinkAtEnd linkAtEnd)
{
    // Without blocking: opening a pipe for reading would wait for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (linkAtEnd == LinkAtEnd::Refuse ? O_NOFOLLOW : 0);
    return readOpened(::open(QFile::encodeName(path).constData(), flags), maxSize, path, nullptr);
}

tl::expected<QByteArray, Error> readRegularFileBelow(int folder, const QString &name, qint64 maxSize,
                                                     uint *permissions)
{
    const int fd = ::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    return readOpened(fd, maxSize, name, permissions);
}

tl::expected<QByteArray, Error> readOpenedRegularFile(int file, qint64 maxSize, const QString &shownPath)
{
    // A duplicate is passed because readOpened closes what it is given, and the caller's
    // descriptor must stay open.
    return readOpened(::fcntl(file, F_DUPFD_CLOEXEC, 0), maxSize, shownPath, nullptr);
}

} // namespace Fs
