#include "Place.h"

#include "ConfinedPath.h"
#include "MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <tl/optional.hpp>

#include <cerrno>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

QString resolvedPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Whole, the system resolves ".." after a link as the link's target has it.
    const QString whole = QFileInfo(path).canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    while (head != QLatin1String("/")) {
        const QFileInfo info(head);
        tail = tail.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + tail;
        head = info.path();
        const QString canonical = QFileInfo(head).canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir::cleanPath(canonical + QLatin1Char('/') + tail);
    }
    return QDir::cleanPath(QLatin1Char('/') + tail);
}

namespace {

QString placeKeyOfStatus(const struct stat &status)
{
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

// Looked at from `folder` (AT_FDCWD for a path): the entry `name`, or with AT_EMPTY_PATH the
// descriptor itself.
QString identityKeyAt(int folder, const char *name, int flags)
{
    struct statx status {};
    if (::statx(folder, name, flags, STATX_INO | STATX_BTIME, &status) != 0
        || (status.stx_mask & (STATX_INO | STATX_BTIME)) != (STATX_INO | STATX_BTIME))
        return {};
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(status.stx_dev_major)
        .arg(status.stx_dev_minor)
        .arg(quint64(status.stx_ino))
        .arg(qint64(status.stx_btime.tv_sec))
        .arg(status.stx_btime.tv_nsec, 9, 10, QLatin1Char('0'));
}

} // namespace

QString placeKey(const QString &path)
{
    struct stat status {};
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0)
        return placeKeyOfStatus(status);
    return resolvedPath(path);
}

QString identityKey(const QString &path)
{
    if (path.isEmpty())
        return {};
    return identityKeyAt(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW);
}

QString placeKeyOf(int descriptor)
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return {};
    return placeKeyOfStatus(status);
}

QString identityKeyOf(int descriptor)
{
    if (descriptor < 0)
        return {};
    return identityKeyAt(descriptor, "", AT_EMPTY_PATH);
}

bool isSamePlace(const QString &first, const QString &second)
{
    return placeKey(first) == placeKey(second);
}

// Where the open folder lies within its file system: the root of the mount that shows it followed
// by the rest of its path, so that a folder shown through a bind mount is found where it is. The
// file system is named by the device of its mount, as the mount table has it. A member of the
// class, as the folders met on the way hold it.
struct PlaceCheck::Within
{
    QByteArray device;
    QString path;
};

namespace {

using Within = PlaceCheck::Within;

bool isSameOrBelow(const QString &path, const QString &folder)
{
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

// One folder met on the way up.
struct PlaceCheck::Met
{
    dev_t device = 0;
    ino_t inode = 0;
    tl::optional<Within> within;
};

// A path walked up through "..", from the deepest of its folders that exists to the root.
struct PlaceCheck::Walk
{
    // Why the path itself could not be opened as a folder; 0 when it was.
    int openError = 0;
    QVector<Met> up;
    // Whether the walk reached the root: a folder on the way that could not be left leaves it
    // unknown where the path lies.
    bool whole = false;
};

namespace {

tl::optional<Within> withinFileSystem(const QVector<Mount> &table, int descriptor)
{
    char target[PATH_MAX];
    const ssize_t size =
        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), target, sizeof target);
    const QString shown = size > 0 && size < ssize_t(sizeof target) ? QFile::decodeName(QByteArray(target, int(size)))
                                                                     : QString();
    // Told by its mount, which also tells one of folders mounted one over another, or one hidden by
    // a later mount over a folder above, from the one shown there.
    const tl::optional<Mount> shownBy = mountOf(table, descriptor);
    if (!shownBy || !shown.startsWith(QLatin1Char('/')) || !isSameOrBelow(shown, shownBy->point))
        return tl::nullopt;
    const QString rest = shownBy->point == QLatin1String("/") ? shown : shown.mid(shownBy->point.size());
    return Within{shownBy->device, QDir::cleanPath(shownBy->root + QLatin1Char('/') + rest)};
}

int openedFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A folder that is not there is known by its path only.
bool isMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

bool isSameFolder(const struct stat &first, const struct stat &second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The name under which the folder `holder` holds the folder `wanted`, looked at as entries, never
// through a link or an automount; empty when none does or the holder cannot be listed.
QString nameOfFolderIn(int holder, const struct stat &wanted)
{
    const int listed = ::openat(holder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return {};
    }
    // An entry names the inode of its folder, unless a mount covers it: then each folder is
    // looked at.
    QString found;
    for (const bool byInode : {true, false}) {
        ::rewinddir(dir);
        while (const dirent *entry = ::readdir(dir)) {
            const bool sameInode = entry->d_ino == wanted.st_ino;
            if (sameInode != byInode || std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0
                || (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN))
                continue;
            struct stat status {};
            if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) == 0
                && S_ISDIR(status.st_mode) && isSameFolder(status, wanted)) {
                found = QFile::decodeName(entry->d_name);
                break;
            }
        }
        if (!found.isEmpty())
            break;
    }
    ::closedir(dir);
    return found;
}

QString joinedRelative(const QString &head, const QString &tail)
{
    if (head.isEmpty() || head == QLatin1String("."))
        return tail.isEmpty() ? QStringLiteral(".") : tail;
    return tail.isEmpty() || tail == QLatin1String(".") ? head : head + QLatin1Char('/') + tail;
}

// The deepest folder of the path that exists, opened, and the rest of the path below it.
Descriptor deepestFolder(const QString &path, QString *tail, int *openError)
{
    QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Descriptor opened(openedFolder(at));
    *openError = opened.get() < 0 ? errno : 0;
    while (opened.get() < 0 && at != QLatin1String("/")) {
        *tail = joinedRelative(QFileInfo(at).fileName(), *tail);
        at = QFileInfo(at).path();
        opened.reset(openedFolder(at));
    }
    return opened;
}

// What of the open `place` a mount below a folder may show.
enum class Shown {
    Itself,
    ItOrAFolderOfIt,
};

// Where a mount at a point below the open folder, which `folderPath` names, shows the open
// `place`: a folder bound inside, whose own path leads elsewhere, is met there all the same. With
// ItOrAFolderOfIt, a mount that shows a folder inside `place` counts too, at its point.
tl::optional<QString> shownByAMountBelow(const QVector<Mount> &table, int folder, int place,
                                         Shown shown = Shown::Itself)
{
    const QString folderPath = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(folder));
    const tl::optional<Within> within = withinFileSystem(table, place);
    if (folderPath.isEmpty() || !within)
        return tl::nullopt;
    for (const Mount &mount : table) {
        if (mount.device != within->device || mount.point == folderPath || !isSameOrBelow(mount.point, folderPath))
            continue;
        const QString point = mount.point.mid(folderPath.size() + (folderPath == QLatin1String("/") ? 0 : 1));
        if (!isSameOrBelow(within->path, mount.root)) {
            if (shown == Shown::ItOrAFolderOfIt && isSameOrBelow(mount.root, within->path))
                return point;
            continue;
        }
        const QString rest = mount.root == QLatin1String("/") ? within->path : within->path.mid(mount.root.size());
        return joinedRelative(point, QDir::cleanPath(rest).mid(1));
    }
    return tl::nullopt;
}

// Whether the folder at the path, or as asked one inside it, is shown below the other folder by a
// mount there.
bool isShownByAMountBelow(const QVector<Mount> &table, const QString &path, const QString &folder,
                          Shown shown = Shown::Itself)
{
    const Descriptor folderOpened(openedFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())));
    const Descriptor place(openedFolder(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    return folderOpened.get() >= 0 && place.get() >= 0
           && shownByAMountBelow(table, folderOpened.get(), place.get(), shown).has_value();
}

} // namespace

PlaceCheck::PlaceCheck() = default;
PlaceCheck::~PlaceCheck() = default;

const QVector<Mount> &PlaceCheck::mounts()
{
    if (!m_mounts)
        m_mounts = readMountTable();
    return *m_mounts;
}

const PlaceCheck::Walk &PlaceCheck::walked(const QString &path)
{
    const auto known = m_walks.constFind(path);
    if (known != m_walks.cend())
        return *known;
    Walk walk;
    QString tail;
    Descriptor opened = deepestFolder(path, &tail, &walk.openError);
    // Up through "..", which leaves a mount for the folder it is mounted on; nothing is looked up
    // by name, so no link is followed and no automount is set off.
    struct stat status {};
    bool met = opened.get() >= 0 && ::fstat(opened.get(), &status) == 0;
    while (met) {
        walk.up.append(Met{status.st_dev, status.st_ino, withinFileSystem(mounts(), opened.get())});
        Descriptor above(::openat(opened.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat aboveStatus {};
        met = above.get() >= 0 && ::fstat(above.get(), &aboveStatus) == 0;
        if (met && isSameFolder(aboveStatus, status)) {
            walk.whole = true;
            break;
        }
        opened = std::move(above);
        status = aboveStatus;
    }
    return *m_walks.insert(path, walk);
}

Nesting PlaceCheck::nesting(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return Nesting::Elsewhere;
    const Walk &outer = walked(folder);
    if (outer.openError != 0) {
        if (!isMissing(outer.openError))
            return Nesting::Unknown;
        // Nothing that is there lies in a folder that is not.
        return walked(path).openError == 0 ? Nesting::Elsewhere : nestingByPath(path, folder);
    }
    if (outer.up.isEmpty())
        return Nesting::Unknown;
    const Met target = outer.up.first();
    // Each folder met is compared by device and inode, and by where it lies in its file system,
    // which finds a folder shown through a bind mount of one below.
    for (const Met &met : walked(path).up) {
        if (met.device == target.device && met.inode == target.inode)
            return Nesting::Inside;
        if (met.within && target.within && met.within->device == target.within->device
            && isSameOrBelow(met.within->path, target.within->path))
            return Nesting::Inside;
    }
    if (!walked(path).whole)
        return Nesting::Unknown;
    // A folder whose own path leads elsewhere may be bound inside all the same.
    return isShownByAMountBelow(mounts(), path, folder) ? Nesting::Inside : Nesting::Elsewhere;
}

bool PlaceCheck::isPartShownBelow(const QString &path, const QString &folder)
{
    return !path.isEmpty() && !folder.isEmpty()
           && isShownByAMountBelow(mounts(), path, folder, Shown::ItOrAFolderOfIt);
}

bool PlaceCheck::canBeLookedAt(const QString &path)
{
    const Walk &walk = walked(path);
    return walk.whole && (walk.openError == 0 || isMissing(walk.openError));
}

Nesting nesting(const QString &path, const QString &folder)
{
    return PlaceCheck().nesting(path, folder);
}

Nesting nestingByPath(const QString &path, const QString &folder)
{
    return !path.isEmpty() && !folder.isEmpty() && isSameOrBelow(resolvedPath(path), resolvedPath(folder))
               ? Nesting::Inside
               : Nesting::Elsewhere;
}

Nesting nestingOf(int descriptor, const QString &folder)
{
    // The system's own name of the open folder, which leads to it whatever its path is by now.
    return descriptor < 0 ? Nesting::Unknown : nesting(QStringLiteral("/proc/self/fd/%1").arg(descriptor), folder);
}

bool isMountRoot(int descriptor)
{
    struct statx status {};
    if (::statx(descriptor, "", AT_EMPTY_PATH, 0, &status) == 0 && (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    // An older system tells it by the mount of the folder above, which ".." leaves it for.
    const Descriptor above(::openat(descriptor, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const QByteArray mount = mountIdOf(descriptor);
    return mount.isEmpty() || above.get() < 0 || mountIdOf(above.get()) != mount;
}

tl::optional<QString> placeBelow(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return tl::nullopt;
    const Descriptor folderOpened(openedFolder(folder));
    if (folderOpened.get() < 0) {
        const QString resolved = resolvedPath(path);
        const QString folderPath = resolvedPath(folder);
        if (!isMissing(errno) || !isSameOrBelow(resolved, folderPath))
            return tl::nullopt;
        return joinedRelative(QString(), resolved.mid(folderPath.size() + 1));
    }
    const QVector<Mount> table = readMountTable();
    struct stat target {};
    if (::fstat(folderOpened.get(), &target) != 0)
        return tl::nullopt;
    const tl::optional<Within> outer = withinFileSystem(table, folderOpened.get());
    QString tail;
    int openError = 0;
    Descriptor opened = deepestFolder(path, &tail, &openError);
    // A path that exists may also be shown below the folder by a mount there.
    const Descriptor place(tail.isEmpty() && opened.get() >= 0 ? ::dup(opened.get()) : -1);
    const auto byAMount = [&]() -> tl::optional<QString> {
        return place.get() < 0 ? tl::nullopt
                               : shownByAMountBelow(table, folderOpened.get(), place.get(), Shown::ItOrAFolderOfIt);
    };
    // Named on the way up only here, where the caller needs the path below the folder.
    while (opened.get() >= 0) {
        struct stat status {};
        if (::fstat(opened.get(), &status) != 0)
            return tl::nullopt;
        if (isSameFolder(status, target))
            return joinedRelative(QString(), tail);
        const tl::optional<Within> within = outer ? withinFileSystem(table, opened.get()) : tl::nullopt;
        if (within && within->device == outer->device && isSameOrBelow(within->path, outer->path))
            return joinedRelative(within->path == outer->path ? QString() : within->path.mid(outer->path.size() + 1),
                                  tail);
        Descriptor above(::openat(opened.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat aboveStatus {};
        if (above.get() < 0 || ::fstat(above.get(), &aboveStatus) != 0 || isSameFolder(aboveStatus, status))
            return byAMount();
        const QString name = nameOfFolderIn(above.get(), status);
        if (name.isEmpty())
            return byAMount();
        tail = joinedRelative(name, tail);
        opened = std::move(above);
    }
    return byAMount();
}

} // namespace Fs
