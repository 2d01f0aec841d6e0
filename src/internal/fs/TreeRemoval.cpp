#include "TreeRemoval.h"

#include "IFileSystem.h"
#include "Logging.h"
#include "Place.h"
#include "TreeBelow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

namespace {

thread_local std::atomic<int> *t_removedFiles = nullptr;

} // namespace

TreeRemovalScope::TreeRemovalScope(std::atomic<int> &files)
    : m_outer(std::exchange(t_removedFiles, &files))
{
}

TreeRemovalScope::~TreeRemovalScope()
{
    t_removedFiles = m_outer;
}

namespace Private {

namespace {

// Threads that share the files and subtrees near the top of one removal.
constexpr int REMOVAL_THREADS = 4;
// Subtrees wanted before they are shared, and how deep the top is listed to find them.
constexpr int SUBTREES_WANTED = 4 * REMOVAL_THREADS;
constexpr int TOP_LEVELS = 3;

// What the folder holds; a folder among them when the listing tells so or a status call does.
void listBelow(int folder, QStringList &files, QStringList &folders)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status = {};
            isFolder = ::fstatat(::dirfd(dir), name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
        }
        (isFolder ? folders : files).append(QFile::decodeName(name));
    }
    ::closedir(dir);
}

// Opened from the folder that holds it without following a link: one that became a link since it
// was listed cannot be opened, and its removal then fails.
Descriptor openListedFolder(int folder, const QString &name)
{
    return Descriptor(::openat(folder, QFile::encodeName(name).constData(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A folder below the top that a mount shows (a bind of a folder from elsewhere, another file
// system) holds what lives outside the removed tree: it is never entered, stays with what it shows,
// and the removal fails, naming its place as for a folder it cannot open.
void warnMountLeft(int folder, const QString &relative)
{
    qCWarning(log_cat).noquote()
        << QStringLiteral("Directory deleting failed, a mount point is left with what it shows (%1)")
               .arg(shownPathBelow(folder, relative));
}

bool isMountLeft(int opened, int folder, const QString &relative)
{
    if (!isMountRoot(opened))
        return false;
    warnMountLeft(folder, relative);
    return true;
}

void warnTakenPlace(int folder, const QString &relative)
{
    qCWarning(log_cat).noquote()
        << QStringLiteral("Directory deleting failed, another folder took its place (%1)")
               .arg(shownPathBelow(folder, relative));
}

// An emptied folder goes by its name only while that name still leads to what was met at `place`
// (placeKeyOf) as it was emptied: another folder renamed into its place meanwhile, empty or not,
// is someone else's and stays.
bool removeEmptiedBelow(const IFileSystem &fs, int folder, const QString &name, const QString &place)
{
    const Descriptor entry(::openat(folder, QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (entry.get() < 0) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Directory deleting failed (%1)").arg(shownPathBelow(folder, name));
        return false;
    }
    if (place.isEmpty() || placeKeyOf(entry.get()) != place) {
        warnTakenPlace(folder, name);
        return false;
    }
    return fs.removeDirBelow(folder, name);
}

// The same for the folder emptied through the open descriptor; one that could not be opened
// (unreadable, or no folder by now) is left to the removal of its name to tell.
bool removeOpenedBelow(const IFileSystem &fs, int folder, const QString &name, int emptied)
{
    return emptied >= 0 ? removeEmptiedBelow(fs, folder, name, placeKeyOf(emptied)) : fs.removeDirBelow(folder, name);
}

bool removeWholeTreeBelow(const IFileSystem &fs, int folder, const QString &name)
{
    const Descriptor opened = openListedFolder(folder, name);
    if (opened.get() >= 0) {
        if (isMountLeft(opened.get(), folder, name))
            return false;
        QStringList files;
        QStringList folders;
        listBelow(opened.get(), files, folders);
        for (const QString &file : qAsConst(files))
            fs.removeFileBelow(opened.get(), file);
        for (const QString &sub : qAsConst(folders))
            removeWholeTreeBelow(fs, opened.get(), sub);
    }
    return removeOpenedBelow(fs, folder, name, opened.get());
}

// A folder near the top, held open until everything below it has gone.
struct HeldFolder
{
    Descriptor descriptor;
    // The held folder that holds it; -1 for the top, held by the caller.
    int holder;
    QString name;
};

// An entry of a held folder: a file or link, or a subtree removed whole.
struct HeldEntry
{
    int folder;
    QString name;
};

} // namespace

RemovedTree removeTreeBelow(const IFileSystem &fs, int folder, const QString &name)
{
    std::atomic<int> files{0};
    const TreeRemovalScope counting(files);
    struct stat status {};
    if (::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    if (!S_ISDIR(status.st_mode))
        return RemovedTree{fs.removeFileBelow(folder, name), files.load()};
    // Breadth first from the top: each level's files and, at the last level listed, its folders
    // are shared; the folders listed wait, held open, until everything below them has gone.
    std::vector<HeldFolder> held;
    held.push_back({openListedFolder(folder, name), -1, name});
    std::vector<int> level{0};
    std::vector<HeldEntry> looseFiles;
    std::vector<HeldEntry> subtrees;
    for (int depth = 0; depth < TOP_LEVELS && !level.empty(); ++depth) {
        std::vector<HeldEntry> next;
        for (const int at : level) {
            QStringList filesHere;
            QStringList foldersHere;
            if (held[size_t(at)].descriptor.get() >= 0)
                listBelow(held[size_t(at)].descriptor.get(), filesHere, foldersHere);
            for (const QString &file : qAsConst(filesHere))
                looseFiles.push_back({at, file});
            for (const QString &sub : qAsConst(foldersHere))
                next.push_back({at, sub});
        }
        if (next.size() >= size_t(SUBTREES_WANTED) || depth + 1 == TOP_LEVELS) {
            subtrees = std::move(next);
            break;
        }
        level.clear();
        for (const HeldEntry &sub : next) {
            const int holder = held[size_t(sub.folder)].descriptor.get();
            Descriptor opened = openListedFolder(holder, sub.name);
            if (opened.get() >= 0 && isMountLeft(opened.get(), holder, sub.name))
                continue;
            level.push_back(int(held.size()));
            held.push_back({std::move(opened), sub.folder, sub.name});
        }
    }
    const int loose = int(looseFiles.size());
    const int shares = loose + int(subtrees.size());
    std::atomic<int> taken{0};
    const auto share = [&] {
        for (int i = taken++; i < shares; i = taken++) {
            const HeldEntry &entry = i < loose ? looseFiles[size_t(i)] : subtrees[size_t(i - loose)];
            const int at = held[size_t(entry.folder)].descriptor.get();
            if (i < loose)
                fs.removeFileBelow(at, entry.name);
            else
                removeWholeTreeBelow(fs, at, entry.name);
        }
    };
    std::vector<std::thread> helpers;
    const int helperCount = std::min(REMOVAL_THREADS, shares) - 1;
    for (int i = 0; i < helperCount; ++i) {
        helpers.emplace_back([&] {
            const TreeRemovalScope mine(files);
            share();
        });
    }
    share();
    for (std::thread &helper : helpers)
        helper.join();
    for (size_t i = held.size() - 1; i > 0; --i)
        removeOpenedBelow(fs, held[size_t(held[i].holder)].descriptor.get(), held[i].name, held[i].descriptor.get());
    return RemovedTree{removeOpenedBelow(fs, folder, name, held[0].descriptor.get()), files.load()};
}

namespace {

// A folder of the tree, below its top, with the names of the files and links it holds.
struct FolderToEmpty
{
    QString relative;
    QStringList files;
    // What was listed (placeKeyOf): the files go only from that folder.
    QString place;
};

QString belowFolder(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// Each folder opened from the top through its folders, no link followed: a folder that became a
// link since it was listed cannot be opened.
Descriptor openFolderBelow(int top, const QString &relative)
{
    Descriptor opened = openBelow(top, relative, O_RDONLY | O_DIRECTORY);
    if (opened.get() < 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("Directory deleting failed (%1)")
                                            .arg(shownPathBelow(top, relative));
    }
    return opened;
}

// The listed folder opened again; invalid when another one was renamed into its place meanwhile.
Descriptor openListedBelow(int top, const FolderToEmpty &listed)
{
    Descriptor opened = openFolderBelow(top, listed.relative);
    if (opened.get() >= 0 && placeKeyOf(opened.get()) != listed.place) {
        warnTakenPlace(top, listed.relative);
        return Descriptor();
    }
    return opened;
}

// What the program made is this user's: an entry of another account (put in a folder of it that
// got another account's access) is theirs, and stays, named.
bool isOthersLeft(int folder, const QString &relative, const struct stat &status)
{
    if (status.st_uid == ::geteuid())
        return false;
    qCWarning(log_cat).noquote()
        << QStringLiteral("Directory deleting failed, another account's entry is left in place (%1)")
               .arg(shownPathBelow(folder, relative));
    return true;
}

bool isOthersFolderLeft(int opened, int top, const QString &relative)
{
    struct stat status {};
    return ::fstat(opened, &status) == 0 && isOthersLeft(top, relative, status);
}

// One gone meanwhile is no one's.
bool isOthersFileLeft(int folder, const QString &name)
{
    struct stat status {};
    return ::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && isOthersLeft(folder, name, status);
}

bool holdsOnly(int folder, const QString &name)
{
    QStringList files;
    QStringList folders;
    listBelow(folder, files, folders);
    return folders.isEmpty() && files == QStringList{name};
}

// How a removal through the open top goes.
enum class Way {
    // A tree of the user's: it stops at the first failure, and every mode stays as it is.
    StopAtFailure,
    // A folder the program made, which it may have closed itself: each folder is opened up to its
    // owner before it is listed, an entry of another account is left, and the removal goes on
    // past failures.
    OwnGoingOn,
};

// Empties the open `top` through its descriptor, then removes it as the entry `name` of `folder`.
// The top's file `last`, where given, goes after everything else, right before the top itself.
bool removeOpenTree(const IFileSystem &fs, int folder, const QString &name, int top,
                    const std::function<void(int, int)> &progress, Way way, const QString &last = QString())
{
    const bool goOn = way == Way::OwnGoingOn;
    bool holdsLast = false;
    // Listed breadth first; a folder that cannot be listed stays in the list, and its removal fails.
    QVector<FolderToEmpty> folders{{QString(), {}, {}}};
    int total = 1;
    for (int i = 0; i < folders.size() && top >= 0; ++i) {
        const QString relative = folders[i].relative;
        const Descriptor opened = openBelow(top, relative, O_RDONLY | O_DIRECTORY);
        if (i > 0 && opened.get() >= 0
            && (isMountLeft(opened.get(), top, relative)
                || (goOn && isOthersFolderLeft(opened.get(), top, relative)))) {
            folders.remove(i--);
            --total;
            continue;
        }
        if (goOn && opened.get() >= 0)
            ::fchmod(opened.get(), 0700);
        QStringList files;
        QStringList subfolders;
        if (opened.get() >= 0)
            listBelow(opened.get(), files, subfolders);
        if (goOn) {
            files.erase(std::remove_if(files.begin(), files.end(),
                                       [&](const QString &file) { return isOthersFileLeft(opened.get(), file); }),
                        files.end());
        }
        total += int(files.size() + subfolders.size());
        if (i == 0 && !last.isEmpty())
            holdsLast = files.removeAll(last) > 0;
        folders[i].files = files;
        // One that cannot be read is known by where it is all the same, for its removal once empty.
        folders[i].place = opened.get() >= 0 ? placeKeyOf(opened.get())
                                             : placeKeyOf(openBelow(top, relative, O_PATH | O_DIRECTORY).get());
        for (const QString &sub : qAsConst(subfolders))
            folders.append({belowFolder(relative, sub), {}, {}});
    }
    bool whole = true;
    int removed = 0;
    for (const FolderToEmpty &listed : qAsConst(folders)) {
        if (listed.files.isEmpty())
            continue;
        const Descriptor opened = openListedBelow(top, listed);
        if (opened.get() < 0 && !goOn)
            return false;
        for (const QString &file : listed.files) {
            if (opened.get() >= 0 && fs.removeFileBelow(opened.get(), file))
                progress(++removed, total);
            else if (goOn)
                whole = false;
            else
                return false;
        }
    }
    for (int i = int(folders.size()) - 1; i > 0; --i) {
        const QString &relative = folders[i].relative;
        const int slash = relative.lastIndexOf(QLatin1Char('/'));
        const Descriptor parent = openFolderBelow(top, slash < 0 ? QString() : relative.left(slash));
        if (parent.get() >= 0 && removeEmptiedBelow(fs, parent.get(), relative.mid(slash + 1), folders[i].place))
            progress(++removed, total);
        else if (goOn)
            whole = false;
        else
            return false;
    }
    if (!whole)
        return false;
    // Kept while anything else stays in the top, a mount's point among them.
    if (holdsLast && holdsOnly(top, last)) {
        if (!fs.removeFileBelow(top, last))
            return false;
        progress(++removed, total);
    }
    if (!removeOpenedBelow(fs, folder, name, top))
        return false;
    progress(++removed, total);
    return true;
}

} // namespace
} // namespace Private

tl::optional<OpenedFolder> openForRemoval(const QString &path, int *failure)
{
    const auto failed = [failure](int error) {
        if (failure)
            *failure = error;
        return tl::nullopt;
    };
    if (path.isEmpty())
        return failed(EINVAL);
    // "link/" names the folder the link points to: the link itself is what goes.
    const QFileInfo entry(QDir::cleanPath(path));
    const int holder = ::open(QFile::encodeName(entry.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (holder < 0)
        return failed(errno);
    OpenedFolder opened{Descriptor(holder), entry.fileName(), Descriptor()};
    const QByteArray name = QFile::encodeName(opened.name);
    struct stat status {};
    if (::fstatat(opened.holder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);
    if (S_ISLNK(status.st_mode))
        return opened;
    opened.folder.reset(::openat(opened.holder.get(), name.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (opened.folder.get() < 0)
        return failed(errno);
    return opened;
}

bool removeOpenedWithProgress(const IFileSystem &fs, const OpenedFolder &opened,
                              const std::function<void(int, int)> &progress)
{
    if (opened.folder.get() >= 0)
        return Private::removeOpenTree(fs, opened.holder.get(), opened.name, opened.folder.get(), progress,
                                       Private::Way::StopAtFailure);
    if (!fs.removeFileBelow(opened.holder.get(), opened.name))
        return false;
    progress(1, 1);
    return true;
}

namespace Private {

bool removeTreeBelowWithProgress(const IFileSystem &fs, int folder, const QString &name,
                                 const std::function<void(int, int)> &progress)
{
    const QByteArray encoded = QFile::encodeName(name);
    struct stat status {};
    if (::fstatat(folder, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISDIR(status.st_mode)) {
        if (!fs.removeFileBelow(folder, name))
            return false;
        progress(1, 1);
        return true;
    }
    const Descriptor top(::openat(folder, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return removeOpenTree(fs, folder, name, top.get(), progress, Way::StopAtFailure);
}

bool removeOwnOpened(const IFileSystem &fs, int folder, const QString &name, int top, const QString &last)
{
    // A mount at the top's own place shows what lives elsewhere: none of it goes.
    if (isMountLeft(top, folder, name))
        return false;
    std::atomic<int> files{0};
    const TreeRemovalScope counting(files);
    return removeOpenTree(fs, folder, name, top, [](int, int) {}, Way::OwnGoingOn, last);
}

namespace {

// The kept folders by device and inode, and by their place below the top as the caller spelled
// them: a folder on the way to one may be a link at the instant it is looked at.
struct Keeping
{
    QString top;
    QSet<QString> keys;
    QSet<QString> spelled;
    QStringList paths;
    // The folders from the top down to a kept one, which a link on the way may lead to.
    QSet<QString> ways;
};

QString removalKeyOf(const struct stat &status)
{
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

// Adds the folders above the open kept one up to the top, when it lies below the top: a listed
// path may lead there through a link on the way, or a link to another link.
void addWaysDown(int kept, const QString &topKey, QSet<QString> &ways)
{
    QSet<QString> above;
    Descriptor folder(::openat(kept, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    while (folder.get() >= 0 && ::fstat(folder.get(), &status) == 0) {
        const QString key = removalKeyOf(status);
        if (above.contains(key))
            return;
        above.insert(key);
        if (key == topKey) {
            ways += above;
            return;
        }
        folder.reset(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
}

Keeping keepingOf(const QString &top, const QStringList &kept)
{
    Keeping keeping{top, {}, {}, kept, {}};
    struct stat topStatus {};
    const QString topKey = ::stat(QFile::encodeName(QDir::cleanPath(top)).constData(), &topStatus) == 0
                               ? removalKeyOf(topStatus)
                               : QString();
    const QDir spelledTop(QDir::cleanPath(top));
    for (const QString &folder : kept) {
        const QString relative = spelledTop.relativeFilePath(QDir::cleanPath(folder));
        if (!top.isEmpty() && relative != QLatin1String(".") && !relative.startsWith(QLatin1String("../")))
            keeping.spelled.insert(relative);
        // A kept folder listed through a link is the folder it leads to, as its project takes it:
        // the folder stays wherever the walk meets it, and the link while it leads there inside.
        const Descriptor opened(::open(QFile::encodeName(folder).constData(), O_PATH | O_CLOEXEC));
        struct stat status {};
        if (opened.get() >= 0 && ::fstat(opened.get(), &status) == 0 && S_ISDIR(status.st_mode)) {
            keeping.keys.insert(removalKeyOf(status));
            if (!topKey.isEmpty())
                addWaysDown(opened.get(), topKey, keeping.ways);
        }
    }
    return keeping;
}

// Whether the open folder, which a mount shows here, holds files of a kept folder: a folder of it
// bound inside is met at the mount's point, never where the kept folder is. One that cannot be
// told apart does too.
bool showsPartOfKept(int folder, const Keeping &keeping)
{
    return std::any_of(keeping.paths.cbegin(), keeping.paths.cend(),
                       [folder](const QString &kept) { return nestingOf(folder, kept) != Nesting::Elsewhere; });
}

// Whether the entry, a link, leads inside the removed folder to a kept folder or to one on the way
// down to it: a kept project may be known by a path through it (a link where it is listed, one on
// the way, or a link to such a link), and named as one inside; such a link takes nothing with it.
bool isWayToKept(int folder, const QByteArray &name, const struct stat &seen, const Keeping &keeping)
{
    if (!S_ISLNK(seen.st_mode))
        return false;
    const Descriptor led(::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (led.get() < 0 || ::fstat(led.get(), &status) != 0)
        return false;
    const QString key = removalKeyOf(status);
    return (keeping.keys.contains(key) || keeping.ways.contains(key))
           && nestingOf(led.get(), keeping.top) == Nesting::Inside;
}

struct Walked
{
    bool removed = true;
    // Whether something stays below: a kept folder, the way to one, or a mount's point.
    bool holdsKept = false;
};

// Removes what the open folder holds but the kept folders and the folders that lead to them. Each
// entry is judged once, without following a link, and a folder is entered only when the one
// opened is the one judged: nothing is taken again by its name for something else.
Walked removeAllBut(const IFileSystem &fs, int folder, const QString &relative, const Keeping &keeping)
{
    QStringList names;
    QStringList folders;
    listBelow(folder, names, folders);
    names += folders;
    Walked walked;
    for (const QString &name : qAsConst(names)) {
        const QByteArray encoded = QFile::encodeName(name);
        struct stat seen {};
        if (::fstatat(folder, encoded.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString below = belowFolder(relative, name);
        if (isWayToKept(folder, encoded, seen, keeping)) {
            walked.holdsKept = true;
            continue;
        }
        if (!S_ISDIR(seen.st_mode)) {
            walked.removed = fs.removeFileBelow(folder, name) && walked.removed;
            continue;
        }
        if (keeping.keys.contains(removalKeyOf(seen)) || keeping.spelled.contains(below)) {
            walked.holdsKept = true;
            continue;
        }
        const Descriptor sub(::openat(folder, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat opened {};
        if (sub.get() < 0 || ::fstat(sub.get(), &opened) != 0 || opened.st_dev != seen.st_dev
            || opened.st_ino != seen.st_ino) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Directory deleting failed (%1)").arg(shownPathBelow(folder, name));
            walked.removed = false;
            continue;
        }
        if (isMountRoot(sub.get())) {
            walked.holdsKept = true;
            if (!showsPartOfKept(sub.get(), keeping)) {
                warnMountLeft(folder, name);
                walked.removed = false;
            }
            continue;
        }
        const Walked inside = removeAllBut(fs, sub.get(), below, keeping);
        walked.removed = inside.removed && walked.removed;
        if (inside.holdsKept)
            walked.holdsKept = true;
        else
            walked.removed = removeEmptiedBelow(fs, folder, name, placeKeyOf(sub.get())) && walked.removed;
    }
    return walked;
}

} // namespace

bool removeTreeKeeping(const IFileSystem &fs, int folder, const QString &name, const QString &path,
                       const QStringList &kept)
{
    const Keeping keeping = keepingOf(path, kept);
    const Descriptor top = openListedFolder(folder, name);
    const QString topKey = placeKeyOf(top.get());
    if (topKey.isEmpty())
        return false;
    if (keeping.keys.contains(topKey))
        return true;
    const Walked walked = removeAllBut(fs, top.get(), QString(), keeping);
    if (walked.holdsKept || !walked.removed)
        return walked.removed;
    return removeEmptiedBelow(fs, folder, name, topKey);
}

bool countForTree()
{
    if (!t_removedFiles)
        return false;
    ++*t_removedFiles;
    return true;
}

bool removingTree()
{
    return t_removedFiles != nullptr;
}

} // namespace Private
} // namespace Fs
