#include "RecordedContent.h"

#include "FileListTasks.h"

#include <fs/ContentDigest.h>
#include <fs/ConfinedPath.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

// Opened only to be read, never waited on, no link followed: a regular file's descriptor, or -1.
constexpr int READING = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Whether the open file is the entry whose status was taken, still a regular file.
bool isTheEntry(int file, const struct stat &status, struct stat &now)
{
    return file >= 0 && ::fstat(file, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == status.st_dev
           && now.st_ino == status.st_ino;
}

// Whether the regular file, open and of that status, holds what the digest was taken of. The
// stamp ends with the size the file had then: a file of another size is not read.
bool holdsRecorded(int file, const struct stat &now, const QString &stamp, const QByteArray &digest)
{
    const QString size = QString::number(qint64(now.st_size));
    return !digest.isEmpty() && stamp.size() > size.size() && stamp.endsWith(size)
           && Fs::contentDigest(file, now.st_size) == digest;
}

} // namespace

StampAndDigest stampAndDigestOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return {ComputeHashesTask::stampOf(status), {}};
    const Fs::Descriptor file(::open(name.constData(), READING));
    struct stat now {};
    if (!isTheEntry(file.get(), status, now))
        return {};
    return {ComputeHashesTask::stampOf(now), Fs::contentDigest(file.get(), now.st_size)};
}

bool isChangedSince(int folder, const QString &name, const struct stat &status, const QString &stamp,
                    const QByteArray &digest)
{
    if (!ComputeHashesTask::changedSince(status, stamp))
        return false;
    if (digest.isEmpty() || !S_ISREG(status.st_mode))
        return true;
    const Fs::Descriptor file(::openat(folder, QFile::encodeName(name).constData(), READING));
    struct stat now {};
    return !isTheEntry(file.get(), status, now) || !holdsRecorded(file.get(), now, stamp, digest);
}

QString renewedStamp(const QString &path, const QString &stamp, const QByteArray &digest)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (digest.isEmpty() || ::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || !ComputeHashesTask::changedSince(status, stamp)) {
        return {};
    }
    const Fs::Descriptor file(::open(name.constData(), READING));
    struct stat now {};
    if (!isTheEntry(file.get(), status, now) || !holdsRecorded(file.get(), now, stamp, digest))
        return {};
    return ComputeHashesTask::stampOf(now);
}

QByteArray digestOfUnchanged(const QString &path, const QString &stamp)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || ComputeHashesTask::stampOf(status) != stamp) {
        return {};
    }
    const Fs::Descriptor file(::open(name.constData(), READING));
    struct stat now {};
    if (!isTheEntry(file.get(), status, now) || ComputeHashesTask::stampOf(now) != stamp)
        return {};
    return Fs::contentDigest(file.get(), now.st_size);
}

} // namespace Pr::Private
