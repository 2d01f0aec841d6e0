#include "Place.h"

#include "ConfinedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <tl/optional.hpp>

#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

namespace {

// Where the open folder lies within its file system: the root of the mount that shows it followed
// by the rest of its path, so that a folder shown through a bind mount is found where it is.
struct Within
{
    dev_t device = 0;
    QString path;
};

QString unescapedMountField(const QByteArray &field)
{
    QByteArray text;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return QFile::decodeName(text);
}

bool isSameOrBelow(const QString &path, const QString &folder)
{
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + QLatin1Char('/'));
}

struct Mount
{
    QByteArray device;
    QString root;
    QString point;
};

QVector<Mount> mountTable()
{
    QVector<Mount> found;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5)
            found.append(Mount{fields[2], unescapedMountField(fields[3]), unescapedMountField(fields[4])});
    }
    return found;
}

tl::optional<Within> withinFileSystem(const QVector<Mount> &table, int descriptor)
{
    struct stat status {};
    const QString shown = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
    if (::fstat(descriptor, &status) != 0 || !shown.startsWith(QLatin1Char('/')))
        return tl::nullopt;
    const QByteArray device = QByteArray::number(major(status.st_dev)) + ':' + QByteArray::number(minor(status.st_dev));
    tl::optional<Within> found;
    int longest = -1;
    for (const Mount &mount : table) {
        if (mount.device != device || !isSameOrBelow(shown, mount.point) || mount.point.size() <= longest)
            continue;
        longest = mount.point.size();
        const QString rest = mount.point == QLatin1String("/") ? shown : shown.mid(mount.point.size());
        found = Within{status.st_dev, QDir::cleanPath(mount.root + QLatin1Char('/') + rest)};
    }
    return found;
}

// The name under which the folder `holder` holds the open folder; empty when none does.
QString nameOfFolderIn(int holder, int folder)
{
    struct stat wanted {};
    const int listed = ::openat(holder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir || ::fstat(folder, &wanted) != 0) {
        if (dir)
            ::closedir(dir);
        else if (listed >= 0)
            ::close(listed);
        return {};
    }
    QString found;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat status {};
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0
            && ::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && status.st_dev == wanted.st_dev
            && status.st_ino == wanted.st_ino) {
            found = QFile::decodeName(entry->d_name);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

QString joinedRelative(const QString &head, const QString &tail)
{
    if (head.isEmpty() || head == QLatin1String("."))
        return tail.isEmpty() ? QStringLiteral(".") : tail;
    return tail.isEmpty() ? head : head + QLatin1Char('/') + tail;
}

// Where a mount at a point below the open folder, which `folderPath` names, shows the open
// `place`: a folder bound inside, whose own path leads elsewhere, is met there all the same.
tl::optional<QString> shownByAMountBelow(const QVector<Mount> &table, int folder, int place)
{
    const QString folderPath = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(folder));
    struct stat status {};
    const QString shown = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(place));
    if (folderPath.isEmpty() || ::fstat(place, &status) != 0 || !shown.startsWith(QLatin1Char('/')))
        return tl::nullopt;
    const tl::optional<Within> within = withinFileSystem(table, place);
    const QByteArray device = QByteArray::number(major(status.st_dev)) + ':' + QByteArray::number(minor(status.st_dev));
    for (const Mount &mount : table) {
        if (!within || mount.device != device || mount.point == folderPath || !isSameOrBelow(mount.point, folderPath)
            || !isSameOrBelow(within->path, mount.root))
            continue;
        const QString rest = mount.root == QLatin1String("/") ? within->path : within->path.mid(mount.root.size());
        return joinedRelative(mount.point.mid(folderPath.size() + (folderPath == QLatin1String("/") ? 0 : 1)),
                              QDir::cleanPath(rest).mid(1));
    }
    return tl::nullopt;
}

} // namespace

tl::optional<QString> placeBelow(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return tl::nullopt;
    const Descriptor folderOpened(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folderOpened.get() < 0) {
        // A folder that is not there is known by its path only.
        const QString resolved = resolvedPath(path);
        const QString folderPath = resolvedPath(folder);
        if (!isSameOrBelow(resolved, folderPath))
            return tl::nullopt;
        return joinedRelative(QString(), resolved.mid(folderPath.size() + 1));
    }
    const QVector<Mount> table = mountTable();
    const tl::optional<Within> outer = withinFileSystem(table, folderOpened.get());
    const QString folderKey = placeKeyOf(folderOpened.get());
    // Up from the deepest existing folder of the path through "..", which leaves a mount for the
    // folder it is mounted on; each folder met is compared by device and inode, and by where it
    // lies in its file system, which finds a folder shown through a bind mount of one below.
    QString tail;
    QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Descriptor opened(::open(QFile::encodeName(at).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    while (opened.get() < 0 && at != QLatin1String("/")) {
        tail = joinedRelative(QFileInfo(at).fileName(), tail == QLatin1String(".") ? QString() : tail);
        at = QFileInfo(at).path();
        opened.reset(::open(QFile::encodeName(at).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (tail.isEmpty())
        tail = QStringLiteral(".");
    // A path that exists may also be shown below the folder by a mount there.
    const Descriptor place(tail == QLatin1String(".") ? ::dup(opened.get()) : -1);
    const auto byAMount = [&]() -> tl::optional<QString> {
        return place.get() < 0 ? tl::nullopt : shownByAMountBelow(table, folderOpened.get(), place.get());
    };
    while (opened.get() >= 0) {
        const QString key = placeKeyOf(opened.get());
        if (key == folderKey)
            return tail;
        const tl::optional<Within> within = outer ? withinFileSystem(table, opened.get()) : tl::nullopt;
        if (within && within->device == outer->device && isSameOrBelow(within->path, outer->path))
            return joinedRelative(within->path == outer->path ? QString() : within->path.mid(outer->path.size() + 1),
                          tail == QLatin1String(".") ? QString() : tail);
        Descriptor above(::openat(opened.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (above.get() < 0 || placeKeyOf(above.get()) == key)
            return byAMount();
        const QString name = nameOfFolderIn(above.get(), opened.get());
        if (name.isEmpty())
            return byAMount();
        tail = joinedRelative(name, tail == QLatin1String(".") ? QString() : tail);
        opened = std::move(above);
    }
    return byAMount();
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    return placeBelow(path, folder).has_value();
}

} // namespace Fs
