#include "FolderBackup.h"

#include "Links.h"

#include <project/Logging.h>
#include <project/processing/FileTimes.h>
#include <project/processing/FolderTasks.h>

#include <fs/ConfinedPath.h>
#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

// The names in one folder, in name order; no value when it cannot be listed in full.
tl::optional<QStringList> namesIn(const QString &folder)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()),
                                                   ::closedir);
    if (!dir)
        return tl::nullopt;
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

// Every entry below the folder, hidden ones included, a folder before its contents; links are
// never entered. A folder that cannot be listed, or an entry that cannot be looked at, is the
// error, named by its path: a backup never leaves anything out unsaid.
tl::expected<QVector<Entry>, QString> listTree(const QString &source)
{
    QVector<Entry> entries;
    QStringList folders{QString()};
    for (int i = 0; i < folders.size(); ++i) {
        const QString folder = folders.at(i).isEmpty() ? source : Fs::join(source, folders.at(i));
        const tl::optional<QStringList> names = namesIn(folder);
        if (!names)
            return tl::make_unexpected(folder);
        for (const QString &name : *names) {
            const QString relative = folders.at(i).isEmpty() ? name : folders.at(i) + QLatin1Char('/') + name;
            const QString path = Fs::join(folder, name);
            struct stat status {};
            if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
                return tl::make_unexpected(path);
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
                    << QStringLiteral("Special file left out of the copy (%1)").arg(path);
            }
        }
    }
    return entries;
}

// What a backup cut short (by a kill) left beside the destination goes before the next one.
void removeLeftPartials(const QString &target, const Fs::IFileSystem &fs)
{
    const QFileInfo destination(target);
    const QRegularExpression partial(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(destination.fileName() + QStringLiteral(".partial-"))
        + QStringLiteral("[0-9a-f]{16}")));
    const QDir parent(destination.absolutePath());
    for (const QString &name : parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                 | QDir::NoDotAndDotDot)) {
        if (partial.match(name).hasMatch())
            fs.removeDirRecursively(parent.filePath(name));
    }
}

// Read from the process's status, as setting it to read it would race with other threads; when
// it cannot be read every mode is set.
mode_t processUmask()
{
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                bool ok = false;
                const uint value = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
                if (ok)
                    return mode_t(value);
            }
        }
        return mode_t(07777);
    }();
    return mask;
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

// A source path is short; anything longer is no mark of ours.
const qint64 MARK_SIZE_LIMIT = 64 * 1024;

// Whether the destination is the finished backup of this source, whose request was cut short
// before it could note the backup's end.
bool holdsFinishedBackupOf(const QString &target, const QString &source, const Fs::IFileSystem &fs)
{
    const QString markPath = Fs::join(target, QLatin1String(BACKUP_MARK));
    if (QFileInfo(target).isSymLink() || QFileInfo(markPath).isSymLink())
        return false;
    const tl::expected<QByteArray, Fs::Error> mark = fs.readFile(markPath, MARK_SIZE_LIMIT);
    return mark && QString::fromUtf8(*mark) == source;
}

// Written last into the partial copy, so that only a whole backup ever carries it. A mark the
// source itself held (a project restored from a backup) is replaced, a link of that name too.
bool markFinished(const QString &partial, const QString &source, const Fs::IFileSystem &fs)
{
    const QString mark = Fs::join(partial, QLatin1String(BACKUP_MARK));
    if (QFileInfo(mark).isSymLink() && !fs.removeFile(mark))
        return false;
    return fs.writeFile(mark, source.toUtf8()).has_value();
}

bool copyEntry(const Entry &entry, const QString &source, const QString &partial,
               const QString &destination, const Fs::IFileSystem &fs)
{
    const QString from = Fs::join(source, entry.relative);
    const QString to = Fs::join(partial, entry.relative);
    switch (entry.kind) {
    case Kind::Folder:
        return fs.mkDir(to);
    case Kind::Link: {
        const tl::optional<QString> target = readLink(from);
        return target
               && ::symlink(QFile::encodeName(*target).constData(), QFile::encodeName(to).constData()) == 0;
    }
    case Kind::File: {
        const auto copied = fs.copyFile(from, to);
        if (!copied) {
            qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                        .arg(Fs::mapCopyError(copied.error()), from,
                                             Fs::join(destination, entry.relative));
            return false;
        }
        // The copy's time is that of the backup.
        markModifiedNow(to);
        // A new file's mode passed the process's umask; only the bits it took need setting.
        return (entry.mode & processUmask()) == 0 || ::chmod(QFile::encodeName(to).constData(), entry.mode) == 0;
    }
    }
    return false;
}

// Folder modes go last, deepest first, so that a read-only folder is filled before it closes.
// Each folder is opened from the copy's descriptor without following a link, so that a link
// swapped in for the copy or a folder of it passes no mode on to where it leads.
void applyFolderModes(const QVector<Entry> &entries, int copy, mode_t rootMode)
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->kind != Kind::Folder)
            continue;
        const Fs::Descriptor folder = Fs::openBelow(copy, it->relative, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder.get() >= 0)
            ::fchmod(folder.get(), it->mode);
    }
    ::fchmod(copy, rootMode);
}

// Whether the path names the open folder itself, not a link or another folder put in its place.
bool isOpenFolder(int folder, const QString &path)
{
    struct stat opened {}, named {};
    return ::fstat(folder, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

bool backupFolder(const QString &source, const QString &destination, const Fs::IFileSystem &fs)
{
    struct stat sourceStatus {};
    if (!fs.isDir(source) || ::stat(QFile::encodeName(source).constData(), &sourceStatus) != 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("Source directory isn't found (%1)").arg(source);
        return false;
    }
    const QString target = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    const QString sourcePath = QDir::cleanPath(QFileInfo(source).absoluteFilePath());
    if (holdsFinishedBackupOf(target, sourcePath, fs)) {
        qCInfo(log_cat).noquote() << QStringLiteral("Backup already complete (%1)").arg(target);
        return true;
    }
    // Before the listing: the destination may lie inside the source.
    removeLeftPartials(target, fs);
    const tl::expected<QVector<Entry>, QString> entries = listTree(source);
    if (!entries) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Source directory isn't readable (%1)").arg(entries.error());
        return false;
    }
    // The user's link: the backup neither replaces it nor writes through it.
    if (QFileInfo(target).isSymLink()) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory is a link (%1)").arg(target);
        return false;
    }
    if (holdsAnything(target)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't empty (%1)").arg(target);
        return false;
    }
    const QString partial = QStringLiteral("%1.partial-%2")
                                .arg(target)
                                .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    if (!fs.mkDir(QFileInfo(target).absolutePath()) || !fs.mkDir(partial)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't available (%1)").arg(target);
        return false;
    }
    // The copy is known by this descriptor from here on: its path may be swapped for a link.
    const Fs::Descriptor copy(
        ::open(QFile::encodeName(partial).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (copy.get() < 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't available (%1)").arg(target);
        fs.removeDirRecursively(partial);
        return false;
    }
    const bool copied = std::all_of(entries->begin(), entries->end(), [&](const Entry &entry) {
        return copyEntry(entry, source, partial, target, fs);
    });
    // What is at the destination now is an empty folder, which the move replaces, or nothing.
    const bool placed = copied && markFinished(partial, sourcePath, fs) && isOpenFolder(copy.get(), partial)
                        && ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0;
    if (!placed) {
        if (copied) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Destination directory isn't available (%1)").arg(target);
        }
        fs.removeDirRecursively(partial);
        return false;
    }
    applyFolderModes(*entries, copy.get(), sourceStatus.st_mode & 07777);
    // Swapped between the look and the move: whatever took the copy's name went to the destination.
    if (!isOpenFolder(copy.get(), target)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't available (%1)").arg(target);
        return false;
    }
    return true;
}

} // namespace Pr::Private
