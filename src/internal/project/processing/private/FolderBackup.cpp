#include "FolderBackup.h"

#include <project/Logging.h>
#include <project/processing/FolderTasks.h>

#include <fs/ConfinedPath.h>
#include <fs/RegularFile.h>
#include <fs/TreeBelow.h>
#include <fs/TreeRemoval.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <tl/expected.hpp>

#include <fcntl.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include <algorithm>
#include <memory>

namespace Pr::Private {

namespace {

enum class Kind { Folder, File, Link };

struct Entry
{
    QString relative;
    Kind kind;
    mode_t mode;
};

// The names in the open folder, in name order, read through a descriptor of its own; no value when
// it cannot be listed in full.
tl::optional<QStringList> namesIn(int folder)
{
    Fs::Descriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(opened.get() < 0 ? nullptr : ::fdopendir(opened.get()),
                                                   ::closedir);
    if (!dir)
        return tl::nullopt;
    opened.release();
    QStringList names;
    errno = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
    }
    if (errno != 0)
        return tl::nullopt;
    names.sort();
    return names;
}

QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// Every entry below the open source, hidden ones included, a folder before its contents; each
// folder opened from the source without following a link, so that a link is never entered. A
// folder that cannot be listed, or an entry that cannot be looked at, is the error, named by its
// path: a backup never leaves anything out unsaid.
tl::expected<QVector<Entry>, QString> listTree(int source, const QString &sourcePath)
{
    QVector<Entry> entries;
    QStringList folders{QString()};
    for (int i = 0; i < folders.size(); ++i) {
        const QString shown = folders.at(i).isEmpty() ? sourcePath : Fs::join(sourcePath, folders.at(i));
        const Fs::Descriptor folder = Fs::openBelow(source, folders.at(i), O_RDONLY | O_DIRECTORY);
        const tl::optional<QStringList> names = folder.get() < 0 ? tl::nullopt : namesIn(folder.get());
        if (!names)
            return tl::make_unexpected(shown);
        for (const QString &name : *names) {
            const QString relative = joined(folders.at(i), name);
            struct stat status {};
            if (::fstatat(folder.get(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                return tl::make_unexpected(Fs::join(shown, name));
            const mode_t mode = status.st_mode & 07777;
            if (S_ISDIR(status.st_mode)) {
                entries.append({relative, Kind::Folder, mode});
                folders.append(relative);
            } else if (S_ISLNK(status.st_mode)) {
                entries.append({relative, Kind::Link, mode});
            } else if (S_ISREG(status.st_mode)) {
                entries.append({relative, Kind::File, mode});
            } else {
                qCWarning(log_cat).noquote()
                    << QStringLiteral("Special file left out of the copy (%1)").arg(Fs::join(shown, name));
            }
        }
    }
    return entries;
}

// The first entry of every partial copy, which tells a copy the program left from anything else
// of its name; it becomes the mark of the finished backup (BACKUP_MARK) as the copy ends.
const char PARTIAL_MARK[] = ".quillory-partial-backup";

bool writeAll(int fd, const QByteArray &bytes)
{
    QFile file;
    return file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && file.write(bytes) == bytes.size()
           && file.flush();
}

// Made first in the open copy, through its descriptor.
bool markPartial(int copy, const QString &source)
{
    const Fs::Descriptor mark(
        ::openat(copy, PARTIAL_MARK, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    return mark.get() >= 0 && writeAll(mark.get(), source.toUtf8());
}

// A source path is short; anything longer is no mark of ours.
const qint64 MARK_SIZE_LIMIT = 64 * 1024;

// The mark `markName` of a copy of the source in the open folder, opened; invalid when the folder
// holds none. The program makes a mark inside the folder it made: a file of this user with one name,
// in a folder of this user. Another account can make no such file, and a second name of a file
// elsewhere is no mark of this folder.
Fs::Descriptor markNaming(int folder, const char *markName, const QString &source)
{
    struct stat folderStatus {}, markStatus {};
    if (::fstat(folder, &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode) || folderStatus.st_uid != ::geteuid())
        return Fs::Descriptor();
    // Without waiting: a pipe put in its place must not hold the backup up.
    Fs::Descriptor mark(::openat(folder, markName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (mark.get() < 0 || ::fstat(mark.get(), &markStatus) != 0 || !S_ISREG(markStatus.st_mode)
        || markStatus.st_uid != ::geteuid() || markStatus.st_nlink != 1)
        return Fs::Descriptor();
    const tl::expected<QByteArray, Fs::Error> names =
        Fs::readOpenedRegularFile(mark.get(), MARK_SIZE_LIMIT, QLatin1String(markName));
    if (!names || QString::fromUtf8(*names) != QDir::cleanPath(QFileInfo(source).absoluteFilePath()))
        return Fs::Descriptor();
    return mark;
}

// Whether the open folder is a partial copy of this source that this program left. One of another
// source may be the copy of a backup to the same place that runs now.
bool isLeftPartial(int folder, const QString &source)
{
    return markNaming(folder, PARTIAL_MARK, source).get() >= 0;
}

void removeCopy(int copy, int parent, const QString &name, const Fs::IFileSystem &fs);

// What a backup cut short (by a kill) left beside the destination goes before the next one, taken
// from the open folder that holds them. Only its own partial copy goes: a folder of that name
// without the mark naming this source (the user's, one another account renamed so, the copy of a
// backup of another folder to the same place), or a link, stays and is named.
void removeLeftPartials(int parent, const QString &folderPath, const QString &targetName, const QString &source,
                        const Fs::IFileSystem &fs)
{
    const QRegularExpression partial(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(targetName + QStringLiteral(".partial-")) + QStringLiteral("[0-9a-f]{16}")));
    const tl::optional<QStringList> names = namesIn(parent);
    for (const QString &name : names.value_or(QStringList())) {
        if (!partial.match(name).hasMatch())
            continue;
        const Fs::Descriptor left(::openat(parent, QFile::encodeName(name).constData(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (left.get() >= 0 && isLeftPartial(left.get(), source)) {
            removeCopy(left.get(), parent, name, fs);
        } else {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Not a partial backup of %1, left in place (%2)")
                       .arg(source, Fs::join(folderPath, name));
        }
    }
}

bool holdsAnything(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists())
        return false;
    return !entry.isDir()
           || !QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                   .isEmpty();
}

// Whether the open destination's entry `name` is the finished backup of this source, whose
// request was cut short before it could note the backup's end; looked at through descriptors
// only, so that nothing swapped in meanwhile is followed.
bool holdsFinishedBackupOf(int parent, const QString &name, const QString &source)
{
    const Fs::Descriptor folder(::openat(parent, QFile::encodeName(name).constData(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return folder.get() >= 0 && finishedBackupMark(folder.get(), source).get() >= 0;
}

// The partial copy's mark, which names the source, becomes the finished one last, in one step, so
// that only a whole backup ever carries it and a copy cut short still carries the partial one. A
// mark the source itself held (a project restored from a backup) is replaced, a link of that name too.
bool markFinished(int copy)
{
    return ::renameat(copy, PARTIAL_MARK, copy, BACKUP_MARK) == 0;
}

using Place = QPair<quint64, quint64>;

Place placeOf(const struct stat &status)
{
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

QString folderOf(const QString &relative)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

// The folders of the copy that entries go into, each opened from the copy's descriptor without
// following a link, so that one swapped for a link takes nothing in; held while its entries, which
// the listing keeps together, are made. What each entry made is (device and inode) is kept, to
// tell before the mark that the copy holds what was made in it and nothing else.
class CopyFolders
{
public:
    explicit CopyFolders(int copy)
        : m_copy(copy)
    {
    }

    int open(const QString &relative)
    {
        if (relative.isEmpty())
            return m_copy;
        if (relative != m_relative || m_folder.get() < 0) {
            m_folder = Fs::openBelow(m_copy, relative, O_RDONLY | O_DIRECTORY);
            m_relative = relative;
        }
        return m_folder.get();
    }

    // Keeps what the entry `name` of the open folder, made as `relative`, is; false when it is not
    // of the type that was made.
    bool note(int parent, const QString &relative, const QByteArray &name, mode_t type)
    {
        struct stat made {};
        if (::fstatat(parent, name.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0 || (made.st_mode & S_IFMT) != type)
            return false;
        m_made.insert(relative, placeOf(made));
        if (type == S_IFDIR)
            m_folders.insert(relative);
        return true;
    }

    bool make(int parent, const QString &relative, const QByteArray &name)
    {
        // Only the user may enter it while it is filled; its own mode comes last.
        return ::mkdirat(parent, name.constData(), 0700) == 0 && note(parent, relative, name, S_IFDIR);
    }

    // The first entry of the copy that is not the one made there (moved, or replaced by a link or
    // anything else), or that was never made there; empty when the copy holds just what was made.
    QString firstChanged() const
    {
        QMap<QString, QSet<QString>> expected;
        expected.insert(QString(), {});
        for (const QString &folder : m_folders)
            expected.insert(folder, {});
        for (auto it = m_made.cbegin(); it != m_made.cend(); ++it)
            expected[folderOf(it.key())].insert(it.key());
        // By path, so that a folder is looked at in the one holding it before its own entries.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const Fs::Descriptor folder = Fs::openBelow(m_copy, it.key(), O_RDONLY | O_DIRECTORY);
            const tl::optional<QStringList> names = folder.get() < 0 ? tl::nullopt : namesIn(folder.get());
            if (!names)
                return it.key();
            for (const QString &name : *names) {
                const QString relative = joined(it.key(), name);
                struct stat status {};
                if (!it.value().contains(relative)
                    || ::fstatat(folder.get(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
                    || placeOf(status) != m_made.value(relative))
                    return relative;
            }
            if (names->size() != it.value().size()) {
                for (const QString &relative : it.value()) {
                    if (!names->contains(relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1)))
                        return relative;
                }
            }
        }
        return {};
    }

private:
    const int m_copy;
    QString m_relative;
    Fs::Descriptor m_folder;
    QHash<QString, Place> m_made;
    QSet<QString> m_folders;
};

struct Copy
{
    int source;
    QString sourcePath;
    QString destination;
    CopyFolders folders;
};

bool copyEntry(const Entry &entry, Copy &copy, const Fs::IFileSystem &fs)
{
    const int slash = entry.relative.lastIndexOf(QLatin1Char('/'));
    const QString name = entry.relative.mid(slash + 1);
    const QByteArray encoded = QFile::encodeName(name);
    const int folder = copy.folders.open(slash < 0 ? QString() : entry.relative.left(slash));
    switch (entry.kind) {
    case Kind::Folder:
        return folder >= 0 && copy.folders.make(folder, entry.relative, encoded);
    case Kind::Link: {
        const tl::optional<QByteArray> target = Fs::readLinkBelow(copy.source, entry.relative);
        return folder >= 0 && target && ::symlinkat(target->constData(), folder, encoded.constData()) == 0
               && copy.folders.note(folder, entry.relative, encoded, S_IFLNK);
    }
    case Kind::File: {
        const tl::expected<void, Fs::Error> copied =
            folder < 0 ? tl::make_unexpected(Fs::Error::DirectoryNotFound)
                       : fs.copyFileBelow(copy.source, entry.relative, folder, name, nullptr,
                                          Fs::CopiedMode::Source);
        if (!copied) {
            qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                        .arg(Fs::mapCopyError(copied.error()),
                                             Fs::join(copy.sourcePath, entry.relative),
                                             Fs::join(copy.destination, entry.relative));
            return false;
        }
        // The copy's time is that of the backup.
        const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        ::utimensat(folder, encoded.constData(), times, AT_SYMLINK_NOFOLLOW);
        return copy.folders.note(folder, entry.relative, encoded, S_IFREG);
    }
    }
    return false;
}

// The folders' modes within the copy go once it is filled and before it is moved into place, so
// that what lands is whole; deepest first, so that a read-only folder is filled before it closes.
// Each folder is opened from the copy's descriptor without following a link, so that a link
// swapped in for a folder of it passes no mode on to where it leads.
bool applyFolderModes(const QVector<Entry> &entries, int copy)
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->kind != Kind::Folder)
            continue;
        const Fs::Descriptor folder = Fs::openBelow(copy, it->relative, O_RDONLY | O_DIRECTORY);
        if (folder.get() < 0 || ::fchmod(folder.get(), it->mode) != 0)
            return false;
    }
    return true;
}

// Whether the entry `name` of the open folder is the open copy itself, not a link or another
// folder put in its place.
bool isOpenFolder(int copy, int parent, const QString &name)
{
    struct stat opened {}, named {};
    return ::fstat(copy, &opened) == 0
           && ::fstatat(parent, QFile::encodeName(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A failed copy, or one a killed backup left, is opened up (its folders got their modes, and a
// read-only one keeps what it holds) and emptied through its own descriptor, wherever it is by now,
// and then goes from its folder while its name there still leads to it: whatever took the name
// meanwhile is left alone. Whatever a mount shows in it lives elsewhere and stays as it is. Its
// partial mark goes last: a removal cut short by a kill leaves a copy the next backup still knows.
void removeCopy(int copy, int parent, const QString &name, const Fs::IFileSystem &fs)
{
    Fs::Private::removeOwnOpened(fs, parent, name, copy, QLatin1String(PARTIAL_MARK));
}

// The folder that is to hold the backup, made with its missing parents where the user named it.
Fs::Descriptor openParent(const QString &path, const Fs::IFileSystem &fs, bool make)
{
    if (make && !fs.mkDir(path))
        return Fs::Descriptor();
    return Fs::Descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void warnUnavailable(const QString &target)
{
    qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't available (%1)").arg(target);
}

} // namespace

Fs::Descriptor finishedBackupMark(int folder, const QString &source)
{
    return markNaming(folder, BACKUP_MARK, source);
}

bool backupFolder(const QString &source, const QString &destination, const Fs::IFileSystem &fs)
{
    struct stat sourceStatus {};
    const Fs::Descriptor sourceFolder(fs.isDir(source) ? ::open(QFile::encodeName(source).constData(),
                                                                O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                                       : -1);
    if (sourceFolder.get() < 0 || ::fstat(sourceFolder.get(), &sourceStatus) != 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("Source directory isn't found (%1)").arg(source);
        return false;
    }
    const QString target = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    const QString sourcePath = QDir::cleanPath(QFileInfo(source).absoluteFilePath());
    const QFileInfo targetInfo(target);
    const QString targetName = targetInfo.fileName();
    // The folder the backup is looked for in is the one it is made in.
    Fs::Descriptor parent = openParent(targetInfo.absolutePath(), fs, false);
    if (parent.get() >= 0 && holdsFinishedBackupOf(parent.get(), targetName, sourcePath)) {
        qCInfo(log_cat).noquote() << QStringLiteral("Backup already complete (%1)").arg(target);
        return true;
    }
    // Before the listing: the destination may lie inside the source.
    if (parent.get() >= 0)
        removeLeftPartials(parent.get(), targetInfo.absolutePath(), targetName, sourcePath, fs);
    tl::expected<QVector<Entry>, QString> entries = listTree(sourceFolder.get(), source);
    if (!entries) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Source directory isn't readable (%1)").arg(entries.error());
        return false;
    }
    // The copy's own mark takes that place: a source restored from a partial copy held it.
    const QString partialMark = QLatin1String(PARTIAL_MARK);
    if (std::any_of(entries->begin(), entries->end(), [&](const Entry &entry) { return entry.relative == partialMark; })) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Mark of a partial backup left out of the copy (%1)").arg(Fs::join(source, partialMark));
        entries->erase(std::remove_if(entries->begin(), entries->end(),
                                      [&](const Entry &entry) {
                                          return entry.relative == partialMark
                                                 || entry.relative.startsWith(partialMark + QLatin1Char('/'));
                                      }),
                       entries->end());
    }
    // The user's link: the backup neither replaces it nor writes through it.
    if (targetInfo.isSymLink()) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory is a link (%1)").arg(target);
        return false;
    }
    if (holdsAnything(target)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't empty (%1)").arg(target);
        return false;
    }
    if (parent.get() < 0)
        parent = openParent(targetInfo.absolutePath(), fs, true);
    const QString partialName = QStringLiteral("%1.partial-%2")
                                    .arg(targetName)
                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    // Private from its first moment: no one else can put anything in it, or take anything of it
    // out, before its modes are set at the end.
    if (parent.get() < 0 || !fs.mkPrivateDirBelow(parent.get(), partialName)) {
        warnUnavailable(target);
        return false;
    }
    // The copy is known by this descriptor from here on: its name may be swapped for a link, and
    // every entry, the mark too, is made from it.
    const Fs::Descriptor copy(::openat(parent.get(), QFile::encodeName(partialName).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Copy state{sourceFolder.get(), source, target, CopyFolders(copy.get())};
    if (copy.get() < 0 || !markPartial(copy.get(), sourcePath)
        || !state.folders.note(copy.get(), partialMark, PARTIAL_MARK, S_IFREG)) {
        warnUnavailable(target);
        if (copy.get() >= 0)
            removeCopy(copy.get(), parent.get(), partialName, fs);
        return false;
    }
    const bool copied = std::all_of(entries->begin(), entries->end(),
                                    [&](const Entry &entry) { return copyEntry(entry, state, fs); });
    // The copy, or an entry in it, found moved, swapped for a link or anything else, or one added:
    // the backup is not what was copied, and that may be why an entry could not be made in it.
    QString moved;
    const QString partialPath = Fs::join(targetInfo.absolutePath(), partialName);
    if (!isOpenFolder(copy.get(), parent.get(), partialName))
        moved = partialPath;
    else if (const QString entry = state.folders.firstChanged(); !entry.isEmpty())
        moved = Fs::join(partialPath, entry);
    if (!moved.isEmpty()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Backup copy was moved or replaced while it was made (%1)").arg(moved);
    }
    const bool marked = copied && moved.isEmpty() && applyFolderModes(*entries, copy.get())
                        && markFinished(copy.get()) && ::fchmod(copy.get(), sourceStatus.st_mode & 07777) == 0;
    // What is at the destination now is an empty folder, which the move replaces, or nothing.
    const bool placed = marked && isOpenFolder(copy.get(), parent.get(), partialName)
                        && ::renameat(parent.get(), QFile::encodeName(partialName).constData(), parent.get(),
                                      QFile::encodeName(targetName).constData())
                               == 0;
    if (!placed) {
        if (copied && moved.isEmpty())
            warnUnavailable(target);
        removeCopy(copy.get(), parent.get(), partialName, fs);
        return false;
    }
    // Swapped between the look and the move: whatever took the copy's name went to the destination.
    if (!isOpenFolder(copy.get(), parent.get(), targetName)) {
        warnUnavailable(target);
        removeCopy(copy.get(), parent.get(), targetName, fs);
        return false;
    }
    return true;
}

} // namespace Pr::Private
