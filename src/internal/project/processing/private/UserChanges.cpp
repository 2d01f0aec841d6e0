#include "UserChanges.h"

#include "FileListTasks.h"

#include <project/Logging.h>
#include <project/processing/EntryOwner.h>
#include <project/processing/FileOperations.h>
#include <project/processing/ProjectFolders.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>


namespace Pr::Private {

namespace {

// Side files beyond this many mean something keeps making them: the copy fails instead.
constexpr int MAX_SIDE_FILES = 100;

void recordAsUsers(FileList &list, const QString &relative, const QString &tag, Utils::OsType os)
{
    const bool stamped = !list.getHash(relative).value_or(QString()).isEmpty();
    recordCopy(list, relative, tag, os);
    // A file the user put where the record held none, or none stamped yet, would otherwise be
    // taken for the program's, and removed by the next run.
    if (!stamped)
        list.setHash(relative, QLatin1String(USERS_OWN_STAMP));
}

} // namespace

const char USERS_OWN_STAMP[] = "user";

bool isChangedByUser(int folder, const QString &relative, const FileList &list)
{
    return ownerOf(folder, relative, list) == Owner::User;
}

namespace {

// Whether a file or link written at the place would have to replace a folder: the program's own
// folder too may hold the user's entries, which no rename takes along.
bool holdsAFolder(int folder, const QString &relative)
{
    struct stat status {};
    return ::fstatat(folder, QFile::encodeName(QFileInfo(relative).fileName()).constData(), &status,
                     AT_SYMLINK_NOFOLLOW)
               == 0
           && S_ISDIR(status.st_mode);
}

} // namespace

QString sideFileOf(int folder, const QString &relative, const FileList &list)
{
    for (int n = 1; n <= MAX_SIDE_FILES; ++n) {
        const QString side = relative + QStringLiteral(".new") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // Only a place holding nothing, or the program's own, is written again.
        if (ownerOf(folder, side, list) != Owner::User)
            return side;
    }
    return {};
}

QString placeOfCopy(int folder, const QString &relative, const FileList &list)
{
    if (!holdsAFolder(folder, relative) && !isChangedByUser(folder, relative, list))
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
    recordAsUsers(list, relative, tag, os);
    list.divert(relative, sideFile);
}

Owner ownerAt(const QString &root, const QString &relative, const FileList &list, const char *operation)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    const Fs::Descriptor folder =
        openProjectFolder(root, slash < 0 ? QString() : relative.left(slash), operation, list);
    return ownerOf(folder.get(), relative, list);
}

void recordStanding(FileList &list, const QString &relative, Owner owner, const QString &tag, Utils::OsType os)
{
    if (owner == Owner::Nobody)
        return;
    if (owner == Owner::Program) {
        recordCopy(list, relative, tag, os);
        return;
    }
    recordAsUsers(list, relative, tag, os);
    list.keepUsersEntry(relative);
}

} // namespace Pr::Private
