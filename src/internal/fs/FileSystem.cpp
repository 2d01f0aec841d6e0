/*
 * Implements the IFileSystem operations with Qt's file classes and POSIX calls. Storage locations
 * come from the configuration file, falling back to QStandardPaths, and the cache location is
 * always derived from the data location. Path-based calls go through QFile, QDir and QStorageInfo.
 * The "Below" calls take an open folder descriptor and a name and act through openat-style calls,
 * so the entry is looked up in that folder and not by a path that could be swapped on the way.
 * Tree removal opens the holding folder first and hands it to Private::removeTreeBelow, which
 * calls back into the removal methods here.
 */
#include "FileSystem.h"

#include "Logging.h"
#include "RegularFile.h"
#include "SaveFile.h"
#include "TreeBelow.h"
#include "TreeRemoval.h"
#include "Utils.h"
#include "platform/FileSystem_nix.h"

#include <base/SoftAssert.h>
#include <config/IConfigFile.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

namespace {

// The folder that holds the entry, opened by its path. Below it, each folder of a removed tree is
// reached through the one that holds it, so that one renamed or swapped for a link meanwhile takes
// nothing outside the tree with it.
Descriptor openHolder(const QFileInfo &entry)
{
    // entry.path() is the folder part of the path. O_DIRECTORY makes the open fail for anything
    // but a folder, and a failed open leaves the Descriptor at -1, which every caller checks.
    return Descriptor(::open(QFile::encodeName(entry.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The data as the whole content of the file, which takes its place only once all is written.
tl::expected<void, Error> saveWhole(SaveFile &file, const QByteArray &data)
{
    // The data goes to the SaveFile's device, and the target takes its place only on commit; a
    // failed commit is reported as WriteFailed.
    if (!file.open())
        return tl::make_unexpected(Error::DestinationOpenFailed);
    file.device().write(data);
    if (!file.commit())
        return tl::make_unexpected(Error::WriteFailed);
    return {};
}

} // namespace

FileSystem::FileSystem(Cf::IConfigFile &config)
    : m_config(config)
{
}

void FileSystem::setCacheLocation(QString)
{
    // The cache location follows the data location (see getCacheLocation), so it has no setting of
    // its own; a call trips the assertion and changes nothing.
    BASE_ASSERT(false, return);
}

QString FileSystem::getCacheLocation() const
{
    // The cache sits inside the data location, in its ".tmp" folder, so moving the data location
    // moves the cache with it.
    return join(getDataLocation(), QStringLiteral(".tmp"));
}

QString FileSystem::defaultCacheLocation() const
{
    // The default is the current value, since the cache only follows the data location.
    return getCacheLocation();
}

void FileSystem::setDataLocation(QString path)
{
    // Changing the data location also moves the cache location, which is derived from it.
    m_config.setValue(DATA_LOCATION_KEY, path);
}

QString FileSystem::getDataLocation() const
{
    return location(DATA_LOCATION_KEY, defaultDataLocation());
}

QString FileSystem::defaultDataLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void FileSystem::setDocumentsLocation(QString path)
{
    m_config.setValue(DOC_LOCATION_KEY, path);
}

QString FileSystem::getDocumentsLocation() const
{
    return location(DOC_LOCATION_KEY, defaultDocumentsLocation());
}

QString FileSystem::defaultDocumentsLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString FileSystem::location(const QString &key, const QString &fallback) const
{
    // A key that is present wins even when its value is empty, so an empty setting gives an empty
    // path and not the fallback.
    return m_config.contains(key) ? m_config.getValue(key).toString() : fallback;
}

tl::optional<QString> FileSystem::findExistingDirectory(QString path) const
{
    // Walks up until a folder exists. For example, "/a/b/c" with only "/a" present yields "/a".
    while (!isDir(path)) {
        QString parent = getPath(path);
        // When getPath gives nothing for an absolute path right under the root, the root itself is
        // tried next.
        if (parent.isEmpty() && path.startsWith(QLatin1Char('/')))
            parent = QStringLiteral("/");
        // No parent any shorter than the path means the walk is stuck, so no folder is found.
        if (parent == path)
            return tl::nullopt;
        path = parent;
    }
    return path;
}

tl::expected<QVector<QString>, Error> FileSystem::getSubdirs(const QString &folder) const
{
    const QDir dir(folder);
    if (!dir.exists())
        return tl::make_unexpected(Error::DirectoryNotFound);
    QVector<QString> subdirs;
    // Full paths in no particular order. Links to folders are listed too, because NoSymLinks is
    // not requested.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        subdirs.append(join(folder, name));
    return subdirs;
}

QList<QFileInfo> FileSystem::getDirsAndFilesRecursive(const QString &folder,
                                                      std::function<bool(QStringView)> filter) const
{
    QList<QFileInfo> result;
    QStringList queue{folder};
    // A breadth-first walk: the queue grows while it is read by index, so each folder is listed
    // completely before any folder below it.
    for (int i = 0; i < queue.size(); ++i) {
        QFileInfoList dirs;
        QFileInfoList files;
        const QFileInfoList entries = QDir(queue[i]).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            // A filtered-out folder is neither listed nor entered, so everything below it is
            // skipped.
            if (filter && !filter(entry.absoluteFilePath()))
                continue;
            (entry.isDir() ? dirs : files).append(entry);
        }
        // For each folder, its subfolders come before its files in the result.
        result += dirs;
        result += files;
        for (const QFileInfo &dir : qAsConst(dirs)) {
            // A link to a folder is listed but not entered, so a link back up the tree cannot loop
            // the walk.
            if (!dir.isSymLink())
                queue.append(dir.absoluteFilePath());
        }
    }
    return result;
}

QVector<QString> FileSystem::getFilesRecursive(const QString &folder) const
{
    return getFilesRecursively(folder);
}

QStringList FileSystem::getFiles(const QString &folder, const QStringList &nameFilters,
                                 SortFlags sort) const
{
    const QDir dir(folder);
    // A missing folder trips the assertion and gives an empty list.
    BASE_ASSERT(dir.exists(), return {});
    return dir.entryList(nameFilters, QDir::Files, to_qt_sort_flags(sort));
}

QDir::SortFlags FileSystem::to_qt_sort_flags(SortFlags sort) const
{
    // Time replaces the default Name order, while Size is added to whichever is chosen. For
    // example, Time|Size gives QDir::Time|QDir::Size, and Size alone gives Name|Size.
    QDir::SortFlags flags = QDir::Name;
    if (sort.testFlag(SortFlag::Time))
        flags = QDir::Time;
    if (sort.testFlag(SortFlag::Size))
        flags |= QDir::Size;
    return flags;
}

bool FileSystem::hasSpaceAvailable(const QString &path, quint64 bytes) const
{
    const qint64 available = getSpaceAvailable(path);
    // -1 means the free space is unknown, and that answers false even for 0 bytes.
    return available >= 0 && quint64(available) >= bytes;
}

qint64 FileSystem::getSpaceAvailable(const QString &path) const
{
    QFileInfo entry(path);
    // A path that does not exist yet is measured on the volume of its nearest existing ancestor,
    // the one that will hold it. The walk stops at the root, whose absolute path is itself.
    while (!entry.exists()) {
        const QString parent = entry.absolutePath();
        if (parent == entry.absoluteFilePath())
            break;
        entry = QFileInfo(parent);
    }
    const QStorageInfo volume(entry.absoluteFilePath());
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

bool FileSystem::isDirectoryWritable(const QString &folder) const
{
    if (folder.isEmpty())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write_check_XXXXXX")));
    // The probe gets a unique name and is removed again when the QTemporaryFile is destroyed. Only
    // creating a file proves the folder writable.
    return probe.open();
}

bool FileSystem::isFileAttributeWritable(const QString &path) const
{
    return Private::isFileAttributeWritable(path);
}

tl::expected<QByteArray, Error> FileSystem::readFile(const QString &path, qint64 maxSize) const
{
    return readRegularFile(path, maxSize);
}

tl::expected<void, Error> FileSystem::writeFile(const QString &path, const QByteArray &data) const
{
    SaveFile file(path);
    return saveWhole(file, data);
}

tl::expected<void, Error> FileSystem::writeFileBelow(int folder, const QString &name, const QByteArray &data) const
{
    // Same as writeFile, but the file is named relative to the open folder.
    SaveFile file(folder, name);
    return saveWhole(file, data);
}

bool FileSystem::isFile(const QString &path) const
{
    return QFile::exists(path);
}

bool FileSystem::isDir(const QString &path) const
{
    return QDir(path).exists();
}

bool FileSystem::isDirEmpty(const QString &folder) const
{
    return QDir(folder).isEmpty();
}

bool FileSystem::mkDir(const QString &folder) const
{
    // mkpath creates missing parents and also succeeds when the folder already exists.
    return QDir().mkpath(folder);
}

bool FileSystem::removeDirRecursively(const QString &given) const
{
    // "link/" names the folder the link points to: the link itself is what goes.
    const QFileInfo folder(QDir::cleanPath(given));
    const Descriptor parent = openHolder(folder);
    const QByteArray name = QFile::encodeName(folder.fileName());
    // AT_SYMLINK_NOFOLLOW checks the entry itself. A missing entry, or anything other than a
    // folder or a link, is refused with a warning.
    struct stat status {};
    if (parent.get() < 0 || ::fstatat(parent.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !(S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode))) {
        qCWarning(log_cat).noquote() << QStringLiteral("Directory deleting failed (%1)").arg(folder.filePath());
        return false;
    }
    // Only the link is unlinked; its target and everything in it stay.
    if (S_ISLNK(status.st_mode))
        return removeFileBelow(parent.get(), folder.fileName());
    QElapsedTimer timer;
    timer.start();
    // The tree is removed through the holder's descriptor, not by path, and the summary is logged
    // only on success.
    const Private::RemovedTree tree = Private::removeTreeBelow(*this, parent.get(), folder.fileName());
    if (tree.removed) {
        qCInfo(log_cat).noquote() << QStringLiteral("Directory tree deleted (%1): %2 files in %3 ms")
                                         .arg(folder.filePath())
                                         .arg(tree.files)
                                         .arg(timer.elapsed());
    }
    return tree.removed;
}

bool FileSystem::removeDirWithProgress(const QString &given,
                                       std::function<void(int, int)> progress) const
{
    // A progress callback is required; without one the call asserts and removes nothing.
    BASE_ASSERT(progress, return false);
    // "link/" names the folder the link points to: the link itself is what goes.
    const QFileInfo folder(QDir::cleanPath(given));
    const Descriptor parent = openHolder(folder);
    if (parent.get() < 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("Directory deleting failed (%1)").arg(folder.filePath());
        return false;
    }
    // No type check here: the name is handed, entry and all, to the removal with progress.
    return Private::removeTreeBelowWithProgress(*this, parent.get(), folder.fileName(), progress);
}

bool FileSystem::removeDir(const QString &folder) const
{
    // rmdir removes only an empty folder.
    if (!QDir().rmdir(folder)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Directory deleting failed (%1)").arg(folder);
        return false;
    }
    // No line per folder while Private::removingTree() holds; removeDirRecursively logs one
    // summary for the whole tree.
    if (!Private::removingTree())
        qCInfo(log_cat).noquote() << QStringLiteral("Directory deleted (%1)").arg(folder);
    return true;
}

bool FileSystem::removeFile(const QString &path) const
{
    QFile file(path);
    if (!file.remove()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("File deleting failed: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    if (!Private::countForTree())
        qCInfo(log_cat).noquote() << QStringLiteral("File deleted (%1)").arg(path);
    return true;
}

bool FileSystem::removeFileBelow(int folder, const QString &name) const
{
    // With flags 0, unlinkat removes a file or a link itself, never a folder or a link's target.
    if (::unlinkat(folder, QFile::encodeName(name).constData(), 0) != 0) {
        // errno is saved before the message is built, since the string calls may change it.
        const int error = errno;
        qCWarning(log_cat).noquote() << QStringLiteral("File deleting failed: %1 (%2)")
                                            .arg(shownPathBelow(folder, name), QString::fromLocal8Bit(::strerror(error)));
        return false;
    }
    if (!Private::countForTree())
        qCInfo(log_cat).noquote() << QStringLiteral("File deleted (%1)").arg(shownPathBelow(folder, name));
    return true;
}

bool FileSystem::removeDirBelow(int folder, const QString &name) const
{
    // AT_REMOVEDIR removes only an empty folder.
    if (::unlinkat(folder, QFile::encodeName(name).constData(), AT_REMOVEDIR) != 0) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Directory deleting failed (%1)").arg(shownPathBelow(folder, name));
        return false;
    }
    if (!Private::removingTree())
        qCInfo(log_cat).noquote() << QStringLiteral("Directory deleted (%1)").arg(shownPathBelow(folder, name));
    return true;
}

bool FileSystem::mkDirBelow(int folder, const QString &name, bool *made) const
{
    const QByteArray encoded = QFile::encodeName(name);
    // Mode 0777, reduced by the umask. *made tells whether this call created the folder.
    const bool making = ::mkdirat(folder, encoded.constData(), 0777) == 0;
    if (made)
        *made = making;
    if (making)
        return true;
    struct stat status {};
    // errno is read before fstatat can change it. An existing entry counts only when it is itself
    // a folder; a link to a folder does not count.
    return errno == EEXIST && ::fstatat(folder, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISDIR(status.st_mode);
}

bool FileSystem::mkPrivateDirBelow(int folder, const QString &name) const
{
    // Owner-only access, and failure when the name already exists, so success means a fresh folder
    // that nobody else has set up.
    return ::mkdirat(folder, QFile::encodeName(name).constData(), 0700) == 0;
}

bool FileSystem::setPermissionsBelow(int folder, const QString &name, QFileDevice::Permissions permissions) const
{
    // Opened as it is, so that the change reaches the file that was looked at.
    const Descriptor file(::openat(folder, QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // The /proc/self/fd path names the file that was opened, so a rename after the check cannot
    // move the change onto another file.
    return QFile::setPermissions(QStringLiteral("/proc/self/fd/%1").arg(file.get()), permissions);
}

tl::expected<void, Error> FileSystem::copyFile(const QString &source, const QString &destination) const
{
    return Private::copyFile(source, destination);
}

tl::expected<void, Error> FileSystem::copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                    const QString &name, QByteArray *digest, CopiedMode mode) const
{
    // Cleared first, so that any failure leaves the digest empty.
    if (digest)
        digest->clear();
    const Descriptor in = openBelow(folder, relative, Private::SOURCE_OPENING);
    // errno still comes from openBelow here, and it is mapped to the error before anything else
    // can overwrite it.
    if (in.get() < 0)
        return tl::make_unexpected(Private::sourceOpeningError(errno));
    // The copy is created under `name` in destinationFolder.
    return Private::copyOpenedFile(in.get(), name, Private::copyRange, Private::cloneContent,
                                   Private::Destination::Created, destinationFolder, digest, mode);
}

QDateTime FileSystem::getFileModificationTime(const QString &path) const
{
    const QFileInfo info(path);
    // A missing file gives a null QDateTime.
    return info.exists() ? info.lastModified() : QDateTime();
}

bool FileSystem::setFileModificationTime(const QString &path, const QDateTime &time) const
{
    return Private::setFileModificationTime(path, time);
}

bool FileSystem::setPermissions(const QString &path, QFileDevice::Permissions permissions) const
{
    return QFile::setPermissions(path, permissions);
}

bool FileSystem::touch(const QString &path)
{
    QFile file(path);
    // Append mode creates a missing file and keeps an existing one's content; afterwards only the
    // modification time is moved to now.
    if (!file.open(QIODevice::Append))
        return false;
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return true;
}

bool FileSystem::rename(const QString &oldPath, const QString &newPath)
{
    // QFile::rename fails when newPath already exists.
    return QFile::rename(oldPath, newPath);
}

} // namespace Fs
