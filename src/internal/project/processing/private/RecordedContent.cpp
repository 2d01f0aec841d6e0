#include "RecordedContent.h"

#include "FileListTasks.h"
#include "UserChanges.h"

#include <project/processing/EntryOwner.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace Pr::Private {

namespace {

bool isStampedKind(const struct stat &status)
{
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

} // namespace

tl::optional<StampAndDigest> stampToRecord(int folder, const QByteArray &name, const RecordedEntry &recorded,
                                           qint64 largest)
{
    struct stat status {};
    if (folder < 0 || ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return StampAndDigest();
    const QString present = ComputeHashesTask::stampOf(status);
    const bool mustRead = S_ISREG(status.st_mode) && status.st_size > largest;
    if (!recorded.placed.stamp.isEmpty()) {
        const StampAndDigest asPlaced{recorded.placed.stamp, recorded.placed.digest};
        // Changed since the run placed it, a folder or the like in its place too.
        if (!isStampedKind(status) || present != recorded.placed.stamp)
            return asPlaced;
        // The same stamp on another entry put in its place, or on a change, within the same
        // millisecond: recorded as placed, it would be the program's for every later judge.
        if (!standsAsPlaced(status, recorded.placed)) {
            if (mustRead && !recorded.placed.digest.isEmpty())
                return tl::nullopt;
            return holdsWhatARunPlaced(folder, name, status, recorded.placed)
                       ? StampAndDigest{present, recorded.placed.digest}
                       : StampAndDigest{QLatin1String(USERS_OWN_STAMP), {}};
        }
        if (!recorded.placed.digest.isEmpty())
            return StampAndDigest{present, recorded.placed.digest};
        if (mustRead)
            return tl::nullopt;
        // Read whole and unchanged, or recorded as placed, without an identity: the next run
        // takes a change of its stamp for the user's.
        const QByteArray identity = identityOf(folder, name, status);
        return identity.isEmpty() ? asPlaced : StampAndDigest{present, identity};
    }
    if (!isStampedKind(status))
        return StampAndDigest();
    if (recorded.stamp.isEmpty()) {
        if (recorded.saved)
            return StampAndDigest();
        // What the run recorded of an entry it found standing, which it did not write.
        if (recorded.placedOnly)
            return StampAndDigest{QLatin1String(USERS_OWN_STAMP), {}};
        if (mustRead)
            return tl::nullopt;
        return StampAndDigest{present, identityOf(folder, name, status)};
    }
    const bool same = present == recorded.stamp;
    // Still the record's, or holding what it names: read only where the answer may change it.
    if (same ? !recorded.digest.isEmpty() : recorded.digest.isEmpty())
        return StampAndDigest();
    // The stamp ends with the size the file had: one of another size holds other content.
    if (!same && S_ISREG(status.st_mode) && !recorded.stamp.endsWith(QString::number(qint64(status.st_size))))
        return StampAndDigest();
    if (mustRead)
        return tl::nullopt;
    const QByteArray identity = identityOf(folder, name, status);
    if (identity.isEmpty())
        return StampAndDigest();
    if (same)
        return StampAndDigest{recorded.stamp, identity};
    return identity == recorded.digest ? StampAndDigest{present, identity} : StampAndDigest();
}

} // namespace Pr::Private
