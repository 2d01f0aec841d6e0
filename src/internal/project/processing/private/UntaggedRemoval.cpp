#include "UntaggedRemoval.h"

#include "FileListTasks.h"

#include <project/Logging.h>

#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Pr::Private {

namespace {

bool hasPlainSegments(const QString &relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList segments = relative.split(QLatin1Char('/'));
    return std::none_of(segments.begin(), segments.end(), [](const QString &segment) {
        return segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..");
    });
}

bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Whether the entry is still there though its removal was asked for. A folder that holds entries
// was kept for them: the user's own files, or recorded ones that could not go and are named.
bool stayedAfterRemoval(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return false;
    return entry.isSymLink() || !entry.isDir() || QDir(path).isEmpty();
}

} // namespace

bool isDeletableRecord(const QString &canonicalRoot, const QString &relative)
{
    if (canonicalRoot.isEmpty() || !hasPlainSegments(relative))
        return false;
    const QString parent = QFileInfo(Fs::join(canonicalRoot, relative)).absolutePath();
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    // A parent that does not exist holds nothing to delete: the removal only fails.
    return canonicalParent.isEmpty() || isInside(canonicalParent, canonicalRoot);
}

QStringList removeUntagged(const QString &root, const FileList &list, const Fs::IFileSystem &fs,
                           const std::function<void(int index, int total)> &progress)
{
    QStringList undeleted;
    QStringList paths = list.findUntagged();
    std::sort(paths.begin(), paths.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const int total = int(paths.size());
    for (int i = 0; i < total; ++i) {
        const QString &relative = paths.at(i);
        const QString path = Fs::join(canonicalRoot, relative);
        if (!isDeletableRecord(canonicalRoot, relative)) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Recorded path outside the project isn't deleted (%1)").arg(relative);
        } else if (ComputeHashesTask::changedSince(path, list.getHash(relative).value_or(QString()))) {
            qCInfo(log_cat).noquote()
                << QStringLiteral("Recorded file changed by the user is kept (%1)").arg(relative);
        } else {
            const QFileInfo entry(path);
            const bool removed = entry.isSymLink() || entry.isFile() ? fs.removeFile(path) : fs.removeDir(path);
            if (!removed && stayedAfterRemoval(path))
                undeleted.append(relative);
        }
        if (progress)
            progress(i, total);
    }
    return undeleted;
}

} // namespace Pr::Private
