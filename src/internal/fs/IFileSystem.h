#pragma once

#include "CopiedMode.h"
#include "Error.h"

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QDateTime>
#include <QFileDevice>
#include <QFileInfo>
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>

namespace Fs {

// Order of getFiles; without a flag the files come by name, with both in the system's order.
enum class SortFlag {
    Time = 0x2, // newest first
    Size = 0x4, // largest first
};
Q_DECLARE_FLAGS(SortFlags, SortFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(SortFlags)

// All file work of the services. The storage locations come from the configuration file and
// belong to the GUI thread; every other operation may run on any thread.
class IFileSystem
{
public:
    virtual ~IFileSystem() = default;

    // The cache location always follows the data location ("<data>/.tmp"); setting it is a mistake.
    virtual void setCacheLocation(QString path) = 0;
    virtual QString getCacheLocation() const = 0;
    virtual QString defaultCacheLocation() const = 0;
    virtual void setDataLocation(QString path) = 0;
    virtual QString getDataLocation() const = 0;
    virtual QString defaultDataLocation() const = 0;
    virtual void setDocumentsLocation(QString path) = 0;
    virtual QString getDocumentsLocation() const = 0;
    virtual QString defaultDocumentsLocation() const = 0;

    // The path or its nearest existing ancestor folder; no value when a relative path runs out.
    virtual tl::optional<QString> findExistingDirectory(QString path) const = 0;
    // Paths of the non-hidden subfolders, links to folders included, in the system's order.
    virtual tl::expected<QVector<QString>, Error> getSubdirs(const QString &folder) const = 0;
    // Breadth first: per folder its subfolders, then its files, hidden ones included. An entry the
    // filter refuses (given its absolute path) is left out and, if a folder, not entered. Links
    // are listed as what they point to but never entered.
    virtual QList<QFileInfo> getDirsAndFilesRecursive(const QString &folder,
                                                      std::function<bool(QStringView)> filter) const = 0;
    virtual QVector<QString> getFilesRecursive(const QString &folder) const = 0;
    // Names of the folder's non-hidden plain files matching one of the wildcard filters (all when
    // there is none).
    virtual QStringList getFiles(const QString &folder, const QStringList &nameFilters,
                                 SortFlags sort) const = 0;
    virtual bool hasSpaceAvailable(const QString &path, quint64 bytes) const = 0;
    // Bytes available to the user on the volume of the path or of its nearest existing ancestor;
    // -1 when unknown.
    virtual qint64 getSpaceAvailable(const QString &path) const = 0;
    virtual bool isDirectoryWritable(const QString &folder) const = 0;
    // Whether this process may change the times of the file.
    virtual bool isFileAttributeWritable(const QString &path) const = 0;
    // A regular file of at most maxSize bytes (see readRegularFile); each reader names its limit.
    virtual tl::expected<QByteArray, Error> readFile(const QString &path, qint64 maxSize) const = 0;
    // Replaces the file in one step (see SaveFile), in the folder opened for it: a failed write
    // leaves the old content. A link at the path is replaced by the file, never written through.
    virtual tl::expected<void, Error> writeFile(const QString &path, const QByteArray &data) const = 0;
    // The same for the file `name` of the open folder: what is written is in that folder whatever
    // its path leads to by now.
    virtual tl::expected<void, Error> writeFileBelow(int folder, const QString &name, const QByteArray &data) const = 0;
    // Whether anything exists at the path.
    virtual bool isFile(const QString &path) const = 0;
    virtual bool isDir(const QString &path) const = 0;
    // True also for a missing folder and one holding hidden entries only.
    virtual bool isDirEmpty(const QString &folder) const = 0;
    // Creates the folder with its parents; true also when it existed.
    virtual bool mkDir(const QString &folder) const = 0;
    // Best effort; the result tells only whether the folder itself is gone. Links are removed
    // themselves, never entered.
    virtual bool removeDirRecursively(const QString &folder) const = 0;
    // Removes all files, then the folders deepest first, calling progress(removed, total) after
    // each entry; stops at the first failure. Links are removed themselves, never entered.
    virtual bool removeDirWithProgress(const QString &folder,
                                       std::function<void(int, int)> progress) const = 0;
    // Removes an empty folder.
    virtual bool removeDir(const QString &folder) const = 0;
    virtual bool removeFile(const QString &path) const = 0;
    // The same four acting on the entry `name` of the open folder, so that whatever its path leads
    // to by now, what changes is in that folder; a link there is never followed. A file or link
    // removed as removeFile removes it, logged as it logs.
    virtual bool removeFileBelow(int folder, const QString &name) const = 0;
    // An empty folder, as removeDir.
    virtual bool removeDirBelow(int folder, const QString &name) const = 0;
    // True also when a folder (no link) is there already; `made`, where given, tells whether this
    // call made it, by the making's own result: a folder that came meanwhile stood.
    virtual bool mkDirBelow(int folder, const QString &name, bool *made = nullptr) const = 0;
    // A new folder that only this user may enter (0700) from the moment it is made; false when
    // anything of the name is there already.
    virtual bool mkPrivateDirBelow(int folder, const QString &name) const = 0;
    // Only a regular file: a link there is refused.
    virtual bool setPermissionsBelow(int folder, const QString &name,
                                     QFileDevice::Permissions permissions) const = 0;
    // Creates or truncates the destination with the source's permissions and copies the content.
    // A source that is not a regular file, a link included (it is not followed), is refused
    // without waiting on it; the holes of a sparse source stay holes. A source changed while it
    // is copied (cut short, grown, written) fails the copy with ReadFailed.
    virtual tl::expected<void, Error> copyFile(const QString &source,
                                               const QString &destination) const = 0;
    // copyFile from `relative` below the open folder, no link followed on the way nor at its end
    // (see Fs::openBelow): what is copied lies in the folder that was opened. The destination is
    // the entry `name` of the open destination folder, created there: anything already there, a
    // link too, fails the copy. `digest`, when given, gets the digest (Fs::contentDigest) of what
    // was copied where the copy read it on its way, as it does a small file; else it is emptied.
    // `mode` tells which of the source's permission bits the copy gets.
    virtual tl::expected<void, Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                    const QString &name, QByteArray *digest = nullptr,
                                                    CopiedMode mode = CopiedMode::Umasked) const = 0;
    // Invalid when nothing exists at the path.
    virtual QDateTime getFileModificationTime(const QString &path) const = 0;
    virtual bool setFileModificationTime(const QString &path, const QDateTime &time) const = 0;
    // Sets the permission bits of the file, links followed.
    virtual bool setPermissions(const QString &path, QFileDevice::Permissions permissions) const = 0;
    // Creates the file if missing (never truncates) and sets its modification time to now.
    virtual bool touch(const QString &path) = 0;
    // Fails when the new path exists.
    virtual bool rename(const QString &oldPath, const QString &newPath) = 0;
};

} // namespace Fs
