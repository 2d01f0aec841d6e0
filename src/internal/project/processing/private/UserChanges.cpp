#include "UserChanges.h"

#include "FileListTasks.h"

#include <project/Logging.h>
#include <project/processing/FileOperations.h>

#include <fs/Utils.h>

#include <QFile>

#include <sys/stat.h>

namespace Pr::Private {

namespace {

// Side files beyond this many mean something keeps making them: the copy fails instead.
constexpr int MAX_SIDE_FILES = 100;

bool isFreeForTheProgram(const QString &root, const QString &relative, const FileList &list)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(Fs::join(root, relative)).constData(), &status) != 0)
        return true;
    // Only a file of the program's own is written again: recorded, regular and unchanged.
    return list.getHash(relative).has_value() && S_ISREG(status.st_mode)
        && !isChangedByUser(root, relative, list);
}

} // namespace

bool isChangedByUser(const QString &root, const QString &relative, const FileList &list)
{
    const auto stamp = list.getHash(relative);
    if (!stamp)
        return false;
    const QString path = Fs::join(root, relative);
    struct stat status {};
    // The program records files: a pipe, a link or a folder in the place of one was put there by
    // someone else.
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return true;
    return ComputeHashesTask::changedSince(path, *stamp);
}

QString sideFileOf(const QString &root, const QString &relative, const FileList &list)
{
    for (int n = 1; n <= MAX_SIDE_FILES; ++n) {
        const QString side = relative + QStringLiteral(".new") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (isFreeForTheProgram(root, side, list))
            return side;
    }
    return {};
}

QString placeOfCopy(const QString &root, const QString &relative, const FileList &list)
{
    if (!isChangedByUser(root, relative, list))
        return relative;
    const QString side = sideFileOf(root, relative, list);
    if (side.isEmpty())
        qCWarning(log_cat).noquote()
            << QStringLiteral("No free name beside the file changed by the user (%1)").arg(relative);
    return side;
}

void recordKeptChange(FileList &list, const QString &relative, const QString &sideFile,
                      const QString &tag, Utils::OsType os)
{
    recordCopy(list, relative, tag, os);
    list.divert(relative, sideFile);
}

} // namespace Pr::Private
