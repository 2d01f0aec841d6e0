/*
 * Reaches entries below an open folder by descriptor alone. openBelowBy splits the path into
 * components, refuses "..", and tries openat2 confined beneath the folder, else walks component by
 * component with O_NOFOLLOW. listTreeBelow walks breadth first with a queue of relative folder
 * paths that grows as entriesOf reports real folders. entriesOf and linksIn read through
 * descriptors of their own.
 */
#include "TreeBelow.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Fs {

namespace {

// Empty and "." components are dropped, so "a//./b/" gives {a, b}, while "" or "." gives none,
// which openBelowBy takes as the folder itself.
QList<QByteArray> componentsOf(const QString &relative)
{
    QList<QByteArray> parts = QFile::encodeName(relative).split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArrayLiteral("."));
    return parts;
}

// No value when the kernel has no openat2 (ENOSYS) or refuses its arguments.
tl::optional<int> openBeneath(int folder, const QByteArray &relative, int flags)
{
#ifdef SYS_openat2
    // RESOLVE_BENEATH refuses any step out of the folder, and RESOLVE_NO_SYMLINKS refuses a link
    // anywhere on the way, its end included.
    open_how how {};
    how.flags = quint64(flags | O_NOFOLLOW | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    int fd = -1;
    do {
        fd = int(::syscall(SYS_openat2, folder, relative.constData(), &how, sizeof how));
    } while (fd < 0 && errno == EINTR);
    // A real open error comes back as a negative value with errno set. Only ENOSYS, EINVAL and
    // EPERM give no value, and then the caller falls back to opening each component.
    if (fd >= 0 || (errno != ENOSYS && errno != EINVAL && errno != EPERM))
        return fd;
#else
    Q_UNUSED(folder)
    Q_UNUSED(relative)
    Q_UNUSED(flags)
#endif
    return tl::nullopt;
}

Descriptor openEachComponent(int folder, const QList<QByteArray> &parts, int flags)
{
    Descriptor held;
    int at = folder;
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        // Components on the way are opened as O_PATH folders and only the last with the caller's
        // flags. O_NOFOLLOW on each keeps any link from being followed.
        const int how = last ? flags : O_PATH | O_DIRECTORY;
        int fd = -1;
        do {
            fd = ::openat(at, parts.at(i).constData(), how | O_NOFOLLOW | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        held.reset(fd);
        if (fd < 0)
            return Descriptor();
        at = fd;
    }
    return held;
}

// One listed entry: its raw name, the kind shown, and whether it sorts with the folders, which for
// a link depends on what it leads to.
struct Listed
{
    QByteArray name;
    TreeEntry::Kind kind;
    bool folder;
};

// The folder's entries that are listed, read through a descriptor of its own: one shared with
// the caller would share its reading offset too. No value when the folder cannot be read whole.
tl::optional<QVector<Listed>> entriesOf(int folder)
{
    QVector<Listed> entries;
    // Opening "." anew works even when folder is an O_PATH descriptor, which fdopendir could not
    // read.
    Descriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *dir = opened.get() < 0 ? nullptr : ::fdopendir(opened.get());
    if (!dir)
        return tl::nullopt;
    // After fdopendir the descriptor belongs to the DIR and closedir closes it, so opened must not
    // keep it.
    opened.release();
    // errno is cleared before each readdir. A null return with errno still 0 is the end, anything
    // else a read error.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        // The kind the listing gives saves a look at each entry; a file system that gives none
        // is asked. What is copied is opened without following a link and checked again then.
        if (entry->d_type == DT_REG || entry->d_type == DT_DIR || entry->d_type == DT_LNK)
            status.st_mode = DTTOIF(entry->d_type);
        else if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // A link is kept only when it leads to a folder or a regular file. A dangling link, or one
        // leading to a device, is skipped.
        if (S_ISLNK(status.st_mode)) {
            // Looked at, never entered: what it points to only sorts it.
            if (::fstatat(::dirfd(dir), entry->d_name, &status, 0) != 0
                || !(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)))
                continue;
            entries.append({name, TreeEntry::Kind::Link, S_ISDIR(status.st_mode)});
        } else if (S_ISDIR(status.st_mode)) {
            entries.append({name, TreeEntry::Kind::Folder, true});
        } else if (S_ISREG(status.st_mode)) {
            entries.append({name, TreeEntry::Kind::File, false});
        }
        errno = 0;
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    return whole ? tl::make_optional(entries) : tl::nullopt;
}

QString joined(const QString &folder, const QString &name)
{
    // joined("", "a") gives "a" and joined("a", "b") gives "a/b". The empty path stands for the
    // top folder.
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

enum class Way { KernelWhereItCan, EachComponent };

Descriptor openBelowBy(Way way, int folder, const QString &relative, int flags)
{
    const QList<QByteArray> parts = componentsOf(relative);
    if (parts.isEmpty())
        return Descriptor(::openat(folder, ".", flags | O_CLOEXEC));
    // A path that climbs names nothing below the folder, even where it comes back into it.
    if (parts.contains(QByteArrayLiteral(".."))) {
        errno = EXDEV;
        return Descriptor();
    }
    if (way == Way::KernelWhereItCan) {
        if (const tl::optional<int> fd = openBeneath(folder, parts.join('/'), flags))
            return Descriptor(*fd);
    }
    return openEachComponent(folder, parts, flags);
}

} // namespace

Descriptor openBelow(int folder, const QString &relative, int flags)
{
    return openBelowBy(Way::KernelWhereItCan, folder, relative, flags);
}

Descriptor openBelowEachComponent(int folder, const QString &relative, int flags)
{
    return openBelowBy(Way::EachComponent, folder, relative, flags);
}

QString shownPathBelow(int folder, const QString &relative)
{
    // /proc/self/fd shows the path the kernel now has for the descriptor. If it cannot be read,
    // opened is empty and the result starts with "/".
    const QString opened = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(folder));
    return relative.isEmpty() ? opened : opened + QLatin1Char('/') + relative;
}

tl::optional<QByteArray> readLinkBelow(int folder, const QString &relative)
{
    QList<QByteArray> parts = componentsOf(relative);
    if (parts.isEmpty())
        return tl::nullopt;
    // The last component is read as a link from its parent, which is opened below the folder, so a
    // link on the way makes the parent fail.
    const QByteArray name = parts.takeLast();
    const Descriptor parent = openBelow(folder, QFile::decodeName(parts.join('/')), O_PATH | O_DIRECTORY);
    if (parent.get() < 0)
        return tl::nullopt;
    // A result that fills all PATH_MAX bytes may be cut short, so it is refused. readlinkat fails
    // on anything that is not a link.
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlinkat(parent.get(), name.constData(), target.data(), size_t(target.size()));
    if (size < 0 || size >= target.size())
        return tl::nullopt;
    target.truncate(int(size));
    return target;
}

tl::optional<QSet<QByteArray>> linksIn(int folder)
{
    Descriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *dir = opened.get() < 0 ? nullptr : ::fdopendir(opened.get());
    if (!dir)
        return tl::nullopt;
    opened.release();
    QSet<QByteArray> links;
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat status {};
        // Only DT_UNKNOWN leads to a look with fstatat that does not follow links. Any other kind
        // the listing gives is taken as it stands.
        if (entry->d_type == DT_LNK
            || (entry->d_type == DT_UNKNOWN
                && ::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(status.st_mode))) {
            links.insert(QByteArray(entry->d_name));
        }
        errno = 0;
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    return whole ? tl::make_optional(links) : tl::nullopt;
}

TreeListing listTreeBelow(int folder, const QString &shownPath,
                          const std::function<bool(QStringView)> &filter)
{
    TreeListing result;
    // The queue starts with the empty path, the folder itself, and grows while it is read by
    // index. Each folder is therefore listed after every folder queued before it.
    QStringList queue{QString()};
    for (int i = 0; i < queue.size(); ++i) {
        const Descriptor opened = openBelow(folder, queue.at(i), O_PATH | O_DIRECTORY);
        const tl::optional<QVector<Listed>> listed =
            opened.get() < 0 ? tl::nullopt : entriesOf(opened.get());
        if (!listed) {
            result.unread << queue.at(i);
            continue;
        }
        QVector<TreeEntry> folders;
        QVector<TreeEntry> files;
        for (const Listed &entry : *listed) {
            const QString name = QFile::decodeName(entry.name);
            const QString relative = joined(queue.at(i), name);
            if (filter && !filter(joined(shownPath, relative)))
                continue;
            // Taken under another name it could be neither opened again nor copied as it is.
            if (QFile::encodeName(name) != entry.name) {
                result.unread << relative;
                continue;
            }
            (entry.folder ? folders : files).append({relative, entry.kind});
            if (entry.kind == TreeEntry::Kind::Folder)
                queue.append(relative);
        }
        // Per folder, folders and links to folders come before files, each group in the order
        // readdir gave.
        result.entries += folders;
        result.entries += files;
    }
    return result;
}

} // namespace Fs
