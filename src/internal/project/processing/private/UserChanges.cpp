#include "UserChanges.h"

#include "FileListTasks.h"
#include "RecordedContent.h"

#include <project/Logging.h>
#include <project/processing/FileOperations.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace Pr::Private {

namespace {

// Side files beyond this many mean something keeps making them: the copy fails instead.
constexpr int MAX_SIDE_FILES = 100;
// The stamp of a file that was the user's from the first: no file's own stamp, all digits, is it.
constexpr char USERS_OWN_STAMP[] = "user";

// The entry's status, links not followed; false when nothing is there.
bool statusOf(int folder, const QString &relative, struct stat &status)
{
    return ::fstatat(folder, QFile::encodeName(QFileInfo(relative).fileName()).constData(), &status,
                     AT_SYMLINK_NOFOLLOW)
           == 0;
}

bool isChangedByUser(int folder, const struct stat &status, const QString &relative, const FileList &list)
{
    const auto stamp = list.getHash(relative);
    if (!stamp)
        return false;
    // The program records files and links: a pipe or a folder in the place of one was put there
    // by someone else.
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        return true;
    // Placed by this run, not stamped yet: changed when no longer as the run placed it.
    if (stamp->isEmpty()) {
        const QString placed = list.placedStamp(relative);
        return !placed.isEmpty() && ComputeHashesTask::stampOf(status) != placed;
    }
    return isChangedSince(folder, QFileInfo(relative).fileName(), status, *stamp, list.getDigest(relative));
}

bool isFreeForTheProgram(int folder, const QString &relative, const FileList &list)
{
    struct stat status {};
    if (!statusOf(folder, relative, status))
        return true;
    // Only an entry of the program's own is written again: recorded, a file or link, unchanged.
    return list.getHash(relative).has_value() && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
        && !isChangedByUser(folder, status, relative, list);
}

} // namespace

bool isChangedByUser(int folder, const QString &relative, const FileList &list)
{
    struct stat status {};
    return list.getHash(relative).has_value() && statusOf(folder, relative, status)
           && isChangedByUser(folder, status, relative, list);
}

QString sideFileOf(int folder, const QString &relative, const FileList &list)
{
    for (int n = 1; n <= MAX_SIDE_FILES; ++n) {
        const QString side = relative + QStringLiteral(".new") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (isFreeForTheProgram(folder, side, list))
            return side;
    }
    return {};
}

QString placeOfCopy(int folder, const QString &relative, const FileList &list)
{
    if (!isChangedByUser(folder, relative, list))
        return relative;
    const QString side = sideFileOf(folder, relative, list);
    if (side.isEmpty())
        qCWarning(log_cat).noquote()
            << QStringLiteral("No free name beside the file changed by the user (%1)").arg(relative);
    return side;
}

void recordKeptChange(FileList &list, const QString &relative, const QString &sideFile,
                      const QString &tag, Utils::OsType os)
{
    const bool stamped = !list.getHash(relative).value_or(QString()).isEmpty();
    recordCopy(list, relative, tag, os);
    // A file the user put where the record held none, or none stamped yet, would otherwise be
    // stamped as the program's at the end of the run, and removed by the next.
    if (!stamped)
        list.setHash(relative, QLatin1String(USERS_OWN_STAMP));
    list.divert(relative, sideFile);
}

} // namespace Pr::Private
