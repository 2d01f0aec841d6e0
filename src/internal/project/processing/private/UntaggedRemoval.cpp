#include "UntaggedRemoval.h"

#include "FileListTasks.h"

#include <project/Logging.h>

#include <fs/TreeRemoval.h>
#include <fs/Utils.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <atomic>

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

// Hidden ones included.
bool holdsEntries(const QString &folder)
{
    return !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Whether the entry is still there though its removal was asked for. A folder that holds entries
// was kept for them: the user's own files, or recorded ones that could not go and are named.
bool stayedAfterRemoval(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return false;
    return entry.isSymLink() || !entry.isDir() || !holdsEntries(path);
}

// The folder tree whose line tells of the entry's removal: its outermost recorded folder that goes
// too; else the entry itself when it is a folder, the folder that holds it when not ("" for the
// root).
QString treeOf(const QString &relative, bool isFolder, const QSet<QString> &untagged)
{
    for (int slash = relative.indexOf(QLatin1Char('/')); slash > 0;
         slash = relative.indexOf(QLatin1Char('/'), slash + 1)) {
        if (untagged.contains(relative.left(slash)))
            return relative.left(slash);
    }
    if (isFolder)
        return relative;
    const int last = relative.lastIndexOf(QLatin1Char('/'));
    return last > 0 ? relative.left(last) : QString();
}

// What the removal of one folder tree did, logged as one line.
struct TreeRemoval
{
    int files = 0;
    qint64 nanoseconds = 0;
};

} // namespace

bool isDeletableRecord(const QString &canonicalRoot, const QString &relative, QHash<QString, bool> &parents)
{
    if (canonicalRoot.isEmpty() || !hasPlainSegments(relative))
        return false;
    const QString parent = QFileInfo(Fs::join(canonicalRoot, relative)).absolutePath();
    auto verdict = parents.find(parent);
    if (verdict == parents.end()) {
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        // A parent that does not exist holds nothing to delete: the removal only fails.
        verdict = parents.insert(parent, canonicalParent.isEmpty() || isInside(canonicalParent, canonicalRoot));
    }
    return *verdict;
}

QStringList removeUntagged(const QString &root, const FileList &list, const Fs::IFileSystem &fs,
                           const std::function<void(int index, int total)> &progress)
{
    QStringList undeleted;
    QStringList paths = list.findUntagged();
    std::sort(paths.begin(), paths.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const QSet<QString> untagged(paths.begin(), paths.end());
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QMap<QString, TreeRemoval> trees;
    QHash<QString, bool> parents;
    std::atomic<int> removedFiles{0};
    const Fs::TreeRemovalScope quiet(removedFiles);
    QElapsedTimer timer;
    timer.start();
    const int total = int(paths.size());
    for (int i = 0; i < total; ++i) {
        const QString &relative = paths.at(i);
        const QString path = Fs::join(canonicalRoot, relative);
        if (!isDeletableRecord(canonicalRoot, relative, parents)) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Recorded path outside the project isn't deleted (%1)").arg(relative);
        } else if (ComputeHashesTask::changedSince(path, list.getHash(relative).value_or(QString()))) {
            qCInfo(log_cat).noquote()
                << QStringLiteral("Recorded file changed by the user is kept (%1)").arg(relative);
        } else if (const QFileInfo entry(path); entry.exists() || entry.isSymLink()) {
            const qint64 started = timer.nsecsElapsed();
            const int filesBefore = removedFiles.load();
            const bool isFile = entry.isSymLink() || entry.isFile();
            const bool isFolder = !isFile && entry.isDir();
            // A folder that still holds entries stays for them, and that is no failure.
            const bool removed =
                isFile ? fs.removeFile(path) : (isFolder && holdsEntries(path)) || fs.removeDir(path);
            if (!removed && stayedAfterRemoval(path))
                undeleted.append(relative);
            TreeRemoval &tree = trees[treeOf(relative, isFolder, untagged)];
            tree.files += removedFiles.load() - filesBefore;
            tree.nanoseconds += timer.nsecsElapsed() - started;
        }
        if (progress)
            progress(i, total);
    }
    for (auto it = trees.cbegin(); it != trees.cend(); ++it) {
        const QString tree = it.key().isEmpty() ? canonicalRoot : Fs::join(canonicalRoot, it.key());
        qCInfo(log_cat).noquote() << QStringLiteral("Recorded files deleted (%1): %2 files in %3 ms")
                                         .arg(tree)
                                         .arg(it->files)
                                         .arg(it->nanoseconds / 1000000);
    }
    return undeleted;
}

} // namespace Pr::Private
