#include "UntaggedRemoval.h"

#include "AfterSourceCheck.h"

#include <project/processing/CopyWorkers.h>
#include <project/processing/EntryOwner.h>
#include <project/processing/ProjectFolders.h>

#include <project/Logging.h>

#include <fs/TreeRemoval.h>
#include <fs/Utils.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder below the root that holds the recorded path, "" for the root itself.
QString folderOf(const QString &relative)
{
    const int separator = relative.lastIndexOf(QLatin1Char('/'));
    return separator < 0 ? QString() : relative.left(separator);
}

// The folder that holds a recorded path, opened by the door; invalid when it is missing, no
// longer a folder of the project, or reached through a link of the user's, whose entries are theirs.
struct HoldingFolder
{
    Fs::Descriptor descriptor;
    bool missing = false;
    bool users = false;

    static HoldingFolder of(const QString &root, const QString &relative, const FileList &list)
    {
        errno = 0;
        HoldingFolder folder{openProjectFolder(root, folderOf(relative), "removeUntagged", list)};
        folder.missing = folder.descriptor.get() < 0 && errno == ENOENT;
        folder.users = folder.descriptor.get() < 0 && !folder.missing
                       && folderLeadsThroughUsersLink(root, folderOf(relative), list);
        return folder;
    }
};

// Whether the entry is still there though its removal was asked for. A folder that holds entries
// was kept for them: the user's own files, or recorded ones that could not go and are named.
bool stayedAfterRemoval(int folder, const QString &name)
{
    struct stat status {};
    if (::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return !S_ISDIR(status.st_mode) || !holdsEntries(folder, name);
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

enum class Outcome { Pending, Refused, Missing, Changed, Later, Removed, Stayed };

// What became of one recorded entry.
struct EntryRemoval
{
    Outcome outcome = Outcome::Pending;
    bool isFolder = false;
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
                           const std::function<void(int done, int total)> &progress, QStringList *kept)
{
    QStringList paths = list.findUntagged();
    // A file that a later step places anew, such as a packed archive, stays until its new version
    // lands: a step that fails then leaves the one there before.
    const QSet<QString> &later = list.keptUntilPlaced();
    paths.erase(std::remove_if(paths.begin(), paths.end(), [&later](const QString &path) { return later.contains(path); }),
                paths.end());
    // Longest first: what a folder holds goes before the folder.
    std::sort(paths.begin(), paths.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const QSet<QString> untagged(paths.begin(), paths.end());
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const int total = int(paths.size());
    std::vector<EntryRemoval> entries(static_cast<size_t>(total));
    QHash<QString, bool> parents;
    // The entries by the folder that holds them, each folder opened once for its files.
    QMap<QString, QVector<int>> byFolder;
    for (int i = 0; i < total; ++i) {
        if (!isDeletableRecord(canonicalRoot, paths.at(i), parents))
            entries[size_t(i)].outcome = Outcome::Refused;
        byFolder[folderOf(paths.at(i))].append(i);
    }
    const QVector<QVector<int>> folders = byFolder.values().toVector();

    QElapsedTimer timer;
    timer.start();
    // One entry of the folder opened by the door; a folder or link only once the files have gone,
    // as a folder's removal looks at what it holds and a link leads to files recorded through it.
    const auto remove = [&](const HoldingFolder &folder, int i, bool inOrder) {
        EntryRemoval &entry = entries[size_t(i)];
        const QString &relative = paths.at(i);
        const QString name = QFileInfo(relative).fileName();
        struct stat status {};
        if (entry.outcome == Outcome::Refused) {
            return;
        } else if (folder.descriptor.get() < 0) {
            // Missing, reached through the user's link (which is named itself, as the record of
            // the folder it took the place of), or swapped for a link since the record was found
            // inside the root.
            entry.outcome = folder.missing || folder.users ? Outcome::Missing : Outcome::Stayed;
            return;
        } else if (::fstatat(folder.descriptor.get(), QFile::encodeName(name).constData(), &status,
                             AT_SYMLINK_NOFOLLOW)
                   != 0) {
            entry.outcome = Outcome::Missing;
            return;
        }
        if (ownerOf(folder.descriptor.get(), relative, status, list) == Owner::User) {
            entry.outcome = Outcome::Changed;
            return;
        }
        const bool isFile = S_ISLNK(status.st_mode) || S_ISREG(status.st_mode);
        entry.isFolder = S_ISDIR(status.st_mode);
        // A link goes in order too: paths recorded through it must go first.
        if (!S_ISREG(status.st_mode) && !inOrder) {
            entry.outcome = Outcome::Later;
            return;
        }
        std::atomic<int> removedFiles{0};
        const Fs::TreeRemovalScope quiet(removedFiles);
        const qint64 started = timer.nsecsElapsed();
        afterDestinationCheck();
        // A folder that still holds entries stays for them, and that is no failure.
        const int at = folder.descriptor.get();
        const bool removed = isFile ? removeFileIn(at, name, fs)
                                    : (entry.isFolder && holdsEntries(at, name)) || removeEmptyFolderIn(at, name, fs);
        entry.outcome = !removed && stayedAfterRemoval(at, name) ? Outcome::Stayed : Outcome::Removed;
        entry.files = removedFiles.load();
        entry.nanoseconds = timer.nsecsElapsed() - started;
    };
    // The files on the copy workers, twenty thousand of them being as many calls, each folder's
    // by one worker through its descriptor. The progress is told one call at a time, in the order
    // the entries are done.
    std::mutex progressGuard;
    int handled = 0;
    shareInRuns(copyWorkers(), int(folders.size()), [&](int f) {
        const QVector<int> &held = folders.at(f);
        const bool refused = std::all_of(held.begin(), held.end(), [&](int i) {
            return entries[size_t(i)].outcome == Outcome::Refused;
        });
        const HoldingFolder folder = refused ? HoldingFolder() : HoldingFolder::of(root, paths.at(held.first()), list);
        for (int i : held) {
            remove(folder, i, false);
            if (progress) {
                const std::lock_guard<std::mutex> lock(progressGuard);
                progress(handled++, total);
            }
        }
    });
    for (int i = 0; i < total; ++i) {
        if (entries[size_t(i)].outcome == Outcome::Later)
            remove(HoldingFolder::of(root, paths.at(i), list), i, true);
    }

    QStringList undeleted;
    QMap<QString, TreeRemoval> trees;
    for (int i = 0; i < total; ++i) {
        const EntryRemoval &entry = entries[size_t(i)];
        const QString &relative = paths.at(i);
        if (entry.outcome == Outcome::Refused) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Recorded path outside the project isn't deleted (%1)").arg(relative);
        } else if (entry.outcome == Outcome::Changed) {
            qCInfo(log_cat).noquote()
                << QStringLiteral("Recorded file changed by the user is kept (%1)").arg(relative);
            if (kept)
                kept->append(relative);
        } else if (entry.outcome == Outcome::Removed || entry.outcome == Outcome::Stayed) {
            if (entry.outcome == Outcome::Stayed)
                undeleted.append(relative);
            TreeRemoval &tree = trees[treeOf(relative, entry.isFolder, untagged)];
            tree.files += entry.files;
            tree.nanoseconds += entry.nanoseconds;
        }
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
