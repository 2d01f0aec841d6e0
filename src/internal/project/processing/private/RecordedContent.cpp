#include "RecordedContent.h"

#include "AfterSourceCheck.h"
#include "FileListTasks.h"

#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

// Opened only to be read, never waited on, no link followed.
constexpr int READING = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Whether the open file is the entry whose status was taken, still a regular file.
bool isTheEntry(int file, const struct stat &status, struct stat &now)
{
    return file >= 0 && ::fstat(file, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == status.st_dev
           && now.st_ino == status.st_ino;
}

// The digest of the open regular file of that status; empty when it could not be read whole, or
// was written while it was read: what was read is then of no one state of it.
QByteArray digestOf(int file, const struct stat &now)
{
    const QByteArray digest = Fs::contentDigest(file, now.st_size);
    afterContentRead();
    struct stat after {};
    if (::fstat(file, &after) != 0 || after.st_size != now.st_size
        || after.st_mtim.tv_sec != now.st_mtim.tv_sec || after.st_mtim.tv_nsec != now.st_mtim.tv_nsec
        || after.st_ctim.tv_sec != now.st_ctim.tv_sec || after.st_ctim.tv_nsec != now.st_ctim.tv_nsec) {
        return {};
    }
    return digest;
}

// Whether a file of the size may hold what was recorded with the stamp, which ends with the size
// the file had then: one of another size is not read.
bool mayHoldRecorded(const QString &stamp, off_t size)
{
    const QString digits = QString::number(qint64(size));
    return stamp.size() > digits.size() && stamp.endsWith(digits);
}

} // namespace

tl::optional<StampAndDigest> stampToRecord(int folder, const QByteArray &name, const QString &stamp,
                                           const QByteArray &digest, const QString &placed, qint64 largest)
{
    struct stat status {};
    if (folder < 0 || ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return StampAndDigest();
    // Changed since this run placed it: a folder or the like in its place keeps no stamp, as ever.
    const StampAndDigest asPlaced{placed, digest};
    const QString present = ComputeHashesTask::stampOf(status);
    if (stamp.isEmpty() && !placed.isEmpty() && !present.isEmpty() && present != placed)
        return asPlaced;
    const bool regular = S_ISREG(status.st_mode);
    if (stamp.isEmpty() && !regular)
        return StampAndDigest{present, {}};
    // Written by this run, which took the digest of what it wrote on the way.
    if (stamp.isEmpty() && !digest.isEmpty())
        return StampAndDigest{present, digest};
    const bool renewal = !stamp.isEmpty() && !digest.isEmpty();
    const bool toRead = regular
                        && (stamp.isEmpty()
                            || (renewal ? ComputeHashesTask::changedSince(status, stamp)
                                              && mayHoldRecorded(stamp, status.st_size)
                                        : present == stamp));
    if (!toRead)
        return StampAndDigest();
    if (status.st_size > largest)
        return tl::nullopt;
    const Fs::Descriptor file(::openat(folder, name.constData(), READING));
    struct stat now {};
    if (!isTheEntry(file.get(), status, now))
        return StampAndDigest();
    const QByteArray read = digestOf(file.get(), now);
    if (read.isEmpty())
        return StampAndDigest();
    const QString readStamp = ComputeHashesTask::stampOf(now);
    if (stamp.isEmpty())
        return placed.isEmpty() || readStamp == placed ? StampAndDigest{readStamp, read} : asPlaced;
    if (renewal)
        return read == digest ? StampAndDigest{readStamp, digest} : StampAndDigest();
    return readStamp == stamp ? StampAndDigest{stamp, read} : StampAndDigest();
}

bool isChangedSince(int folder, const QString &name, const struct stat &status, const QString &stamp,
                    const QByteArray &digest)
{
    if (!ComputeHashesTask::changedSince(status, stamp))
        return false;
    if (digest.isEmpty() || !S_ISREG(status.st_mode) || !mayHoldRecorded(stamp, status.st_size))
        return true;
    const Fs::Descriptor file(::openat(folder, QFile::encodeName(name).constData(), READING));
    struct stat now {};
    return !isTheEntry(file.get(), status, now) || ComputeHashesTask::stampOf(now) != ComputeHashesTask::stampOf(status)
           || digestOf(file.get(), now) != digest;
}

} // namespace Pr::Private
