#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace Updater {
class Seam;
}

// Single file operations on paths, without following links, each reporting why it failed.
namespace Updater::Files {

// A failure as the log shows it: a QFileDevice::FileError value and the system's text.
struct Failure
{
    int code = 0;
    QString message;
};

// Sets `failure` from errno and returns false, for one-line error returns.
bool fail(Failure &failure, int code);

enum class Type { None, File, Link, Folder, Other };

// What is at the path itself; a link is a link whatever it points to.
Type typeOf(const QString &path);

// What is at the path itself, as typeOf; false when it cannot be told (a vanished entry is None).
bool typeOf(const QString &path, Type &type, Failure &failure);

// The names in the folder, "." and ".." left out; false when it cannot be read to the end.
bool listFolder(const QString &path, QStringList &names, Failure &failure);

// True when the file carries the immutable or append-only flag, which no one may replace.
bool isImmutable(const QString &path);

// True when this process may create or replace the entry at `path` (which need not exist) by
// renaming a file over it: its folder exists and is writable and searchable, and a sticky folder
// lets it go.
bool mayReplace(const QString &path);

// The permission bits of the entry itself, or -1.
int modeOf(const QString &path);

// The text of a link, as written in it.
QString linkTarget(const QString &path);

// Creates `target`, which must not exist, as a copy of `source`: a file with its content and
// permission bits, a link as a link with the same text. A partial file is removed again.
bool copyEntry(const QString &source, const QString &target, Failure &failure);

// Renames `from` over `to` in one step, so `to` is never missing or half-written.
bool renameOver(const QString &from, const QString &to, Failure &failure);

// True when both are files of the same content and permission bits, or links of the same text.
bool sameEntry(const QString &first, const QString &second);

// Removes a file or link; true also when nothing was there.
bool removeFile(const QString &path, Failure &failure);

// Creates one folder with the given permission bits (the umask does not narrow them).
bool makeFolder(const QString &path, mode_t mode);

// Removes an empty folder; true also when nothing was there.
bool removeFolder(const QString &path);

// Removes a real folder with everything in it, never following a link, not even at the top.
bool removeTree(const QString &path);

// Writes what is buffered for the open file to the disk.
bool syncFile(int fd);

// Writes the folder that holds `path` to the disk, and with it a rename into that folder.
bool syncFolderOf(const QString &path);

// Writes everything that the file system holding `path` has buffered to the disk.
bool syncFileSystem(const QString &path);

// Replaces the file at `path` by `content` so that a crash leaves the old or the new content:
// written beside it under `partPath`, flushed to the disk, renamed over it, folder flushed, each
// of these three steps through `seam`.
bool writeDurably(const QString &path, const QString &partPath, const QByteArray &content, Seam &seam);

// The whole file, never through a link; false when it cannot be read.
bool readFile(const QString &path, QByteArray &content);

} // namespace Updater::Files
