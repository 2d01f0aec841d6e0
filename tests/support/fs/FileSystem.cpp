/*
 * Wraps the real file system service with switches that a test sets beforehand: read-only paths, a
 * fixed free space, and failing reads, writes, copies and permission changes. Each switch is
 * checked before the real operation is called. The hold methods make looks at the disk, and folder
 * makings below an open folder, wait on other threads until releaseLooks. Holders and waiters
 * share one mutex and condition variable, and waitForHeldLook tells a test that a worker has
 * reached the hold. Operations on an open folder's entries map the descriptor to its current path,
 * so the path rules apply to them too.
 */
#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Fakes {

namespace {

QString absolute(const QString &path)
{
    // Resolves against the working directory and cleans the result, so "a/../b" and "b" compare
    // equal in the read-only and copy-failure lists.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

FileSystem::FileSystem(Cf::IConfigFile &config)
    : Fs::FileSystem(config)
{
}

void FileSystem::holdLooks()
{
    std::lock_guard lock(m_holdMutex);
    // Remembers the calling thread, whose own looks then never wait.
    m_holder = std::this_thread::get_id();
    m_holding = true;
}

void FileSystem::holdFolderMaking()
{
    std::lock_guard lock(m_holdMutex);
    m_holder = std::this_thread::get_id();
    m_holdingFolderMaking = true;
}

void FileSystem::releaseLooks()
{
    {
        std::lock_guard lock(m_holdMutex);
        m_holding = false;
        // Clears both holds under the lock, then wakes every waiter, whose predicate now sees its
        // flag false.
        m_holdingFolderMaking = false;
    }
    m_holdChanged.notify_all();
}

bool FileSystem::waitForHeldLook(int timeoutMs) const
{
    std::unique_lock lock(m_holdMutex);
    // True as soon as some thread counts itself as waiting; false when none does within timeoutMs.
    return m_holdChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this] { return m_heldLooks > 0; });
}

void FileSystem::waitWhileHeld(const std::atomic_bool &holding) const
{
    // This first check runs without the lock. The flag is checked again under the lock because a
    // release can come in between.
    if (!holding)
        return;
    std::unique_lock lock(m_holdMutex);
    // The holding thread passes straight through, so a test that holds looks can still look
    // itself.
    if (!holding || std::this_thread::get_id() == m_holder)
        return;
    // The waiter counts itself and notifies before it waits, which is what wakes waitForHeldLook.
    ++m_heldLooks;
    m_holdChanged.notify_all();
    m_holdChanged.wait(lock, [&holding] { return !holding; });
    --m_heldLooks;
}

QList<QFileInfo> FileSystem::getDirsAndFilesRecursive(const QString &folder,
                                                      std::function<bool(QStringView)> filter) const
{
    // Listings and the isFile and isDir checks wait on m_holding; only mkDirBelow waits on
    // m_holdingFolderMaking.
    waitWhileHeld(m_holding);
    return Fs::FileSystem::getDirsAndFilesRecursive(folder, std::move(filter));
}

QVector<QString> FileSystem::getFilesRecursive(const QString &folder) const
{
    waitWhileHeld(m_holding);
    return Fs::FileSystem::getFilesRecursive(folder);
}

bool FileSystem::isFile(const QString &path) const
{
    waitWhileHeld(m_holding);
    return Fs::FileSystem::isFile(path);
}

bool FileSystem::isDir(const QString &path) const
{
    waitWhileHeld(m_holding);
    return Fs::FileSystem::isDir(path);
}

void FileSystem::setReadOnly(const QString &path)
{
    // Stored absolute so isReadOnly compares like with like. A path added twice does no harm,
    // since any match returns true.
    m_readOnly.append(absolute(path));
}

void FileSystem::setSpaceAvailable(qint64 bytes)
{
    m_spaceAvailable = bytes;
}

void FileSystem::failReads(Fs::Error error)
{
    m_readError = error;
}

void FileSystem::failReadsOf(const QString &path, Fs::Error error)
{
    // Matched against the path exactly as readFile receives it, without making it absolute.
    m_pathReadErrors.insert(path, error);
}

void FileSystem::failWrites(Fs::Error error)
{
    m_writeError = error;
}

void FileSystem::failPermissionChanges()
{
    m_permissionChangesFail = true;
}

void FileSystem::failCopies(Fs::Error error)
{
    m_copyError = error;
}

void FileSystem::failCopiesOf(const QString &source, Fs::Error error)
{
    m_sourceCopyErrors.insert(absolute(source), error);
}

bool FileSystem::isReadOnlyBelow(int folder, const QString &name) const
{
    // Where the entry is, asked of the kernel only when a path is read-only: the copies and
    // removals of a large tree ask for many.
    return !m_readOnly.isEmpty() && isReadOnly(pathBelow(folder, name));
}

bool FileSystem::isReadOnly(const QString &path) const
{
    const QString target = absolute(path);
    for (const QString &readOnly : m_readOnly) {
        // Matches the path itself or anything below it, but not a sibling that shares the prefix.
        // With "/t/ro" read-only, "/t/ro/a" matches and "/t/rod" does not.
        if (target == readOnly || target.startsWith(readOnly + QLatin1Char('/')))
            return true;
    }
    return false;
}

qint64 FileSystem::getSpaceAvailable(const QString &path) const
{
    // Without setSpaceAvailable, the real free space is returned.
    return m_spaceAvailable ? *m_spaceAvailable : Fs::FileSystem::getSpaceAvailable(path);
}

bool FileSystem::isDirectoryWritable(const QString &folder) const
{
    return !isReadOnly(folder) && Fs::FileSystem::isDirectoryWritable(folder);
}

bool FileSystem::isFileAttributeWritable(const QString &path) const
{
    return !isReadOnly(path) && Fs::FileSystem::isFileAttributeWritable(path);
}

tl::expected<QByteArray, Fs::Error> FileSystem::readFile(const QString &path, qint64 maxSize) const
{
    // A failure of every read takes precedence over a failure of one path.
    if (m_readError)
        return tl::make_unexpected(*m_readError);
    if (m_pathReadErrors.contains(path))
        return tl::make_unexpected(m_pathReadErrors.value(path));
    return Fs::FileSystem::readFile(path, maxSize);
}

tl::expected<void, Fs::Error> FileSystem::writeFile(const QString &path, const QByteArray &data) const
{
    // Read-only is checked first, so a read-only path always gives DestinationOpenFailed, even
    // when failWrites was set.
    if (isReadOnly(path))
        return tl::make_unexpected(Fs::Error::DestinationOpenFailed);
    if (m_writeError)
        return tl::make_unexpected(*m_writeError);
    return Fs::FileSystem::writeFile(path, data);
}

tl::expected<void, Fs::Error> FileSystem::writeFileBelow(int folder, const QString &name, const QByteArray &data) const
{
    if (isReadOnlyBelow(folder, name))
        return tl::make_unexpected(Fs::Error::DestinationOpenFailed);
    if (m_writeError)
        return tl::make_unexpected(*m_writeError);
    return Fs::FileSystem::writeFileBelow(folder, name, data);
}

bool FileSystem::mkDir(const QString &folder) const
{
    // Under a read-only path, only a folder that does not exist yet is refused; an existing one
    // goes on to the real call.
    if (isReadOnly(folder) && !isDir(folder))
        return false;
    return Fs::FileSystem::mkDir(folder);
}

bool FileSystem::removeDir(const QString &folder) const
{
    return !isReadOnly(folder) && Fs::FileSystem::removeDir(folder);
}

bool FileSystem::removeFile(const QString &path) const
{
    return !isReadOnly(path) && Fs::FileSystem::removeFile(path);
}

bool FileSystem::removeFileBelow(int folder, const QString &name) const
{
    return !isReadOnlyBelow(folder, name) && Fs::FileSystem::removeFileBelow(folder, name);
}

bool FileSystem::removeDirBelow(int folder, const QString &name) const
{
    return !isReadOnlyBelow(folder, name) && Fs::FileSystem::removeDirBelow(folder, name);
}

bool FileSystem::mkDirBelow(int folder, const QString &name, bool *made) const
{
    // Waits only on the folder-making hold, so listings keep going while folder making is paused.
    waitWhileHeld(m_holdingFolderMaking);
    // Cleared first so that a refused call reports that no folder was made.
    if (made)
        *made = false;
    if (isReadOnlyBelow(folder, name) && !isDir(pathBelow(folder, name)))
        return false;
    return Fs::FileSystem::mkDirBelow(folder, name, made);
}

bool FileSystem::mkPrivateDirBelow(int folder, const QString &name) const
{
    return !isReadOnlyBelow(folder, name) && Fs::FileSystem::mkPrivateDirBelow(folder, name);
}

bool FileSystem::setPermissionsBelow(int folder, const QString &name, QFileDevice::Permissions permissions) const
{
    // A refused permission change is checked before the read-only rule; either one fails the call.
    return !m_permissionChangesFail && !isReadOnlyBelow(folder, name)
           && Fs::FileSystem::setPermissionsBelow(folder, name, permissions);
}

tl::optional<Fs::Error> FileSystem::copyFailure(const QString &source, const QString &destination) const
{
    // Precedence runs from every copy failing, to this source failing, to a read-only destination.
    if (m_copyError)
        return m_copyError;
    if (m_sourceCopyErrors.contains(absolute(source)))
        return m_sourceCopyErrors.value(absolute(source));
    if (isReadOnly(destination))
        return Fs::Error::DestinationOpenFailed;
    return tl::nullopt;
}

tl::expected<void, Fs::Error> FileSystem::copyFile(const QString &source,
                                                   const QString &destination) const
{
    if (const tl::optional<Fs::Error> failure = copyFailure(source, destination))
        return tl::make_unexpected(*failure);
    return Fs::FileSystem::copyFile(source, destination);
}

tl::expected<void, Fs::Error> FileSystem::copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                        const QString &name, QByteArray *digest,
                                                        Fs::CopiedMode mode) const
{
    // Cleared up front so that a failed copy leaves no digest behind.
    if (digest)
        digest->clear();
    // pathBelow reads /proc for each descriptor, so paths are resolved only when some failure is
    // configured. Otherwise the copy goes straight to the real one.
    const bool failing = m_copyError || !m_sourceCopyErrors.isEmpty() || !m_readOnly.isEmpty();
    if (const tl::optional<Fs::Error> failure =
            failing ? copyFailure(pathBelow(folder, relative), pathBelow(destinationFolder, name)) : tl::nullopt)
        return tl::make_unexpected(*failure);
    return Fs::FileSystem::copyFileBelow(folder, relative, destinationFolder, name, digest, mode);
}

QString FileSystem::pathBelow(int folder, const QString &relative)
{
    // The /proc/self/fd entry links to the folder's current path, so a renamed folder is followed.
    // A descriptor that is not open gives an empty target, and the result is then "/" plus the
    // relative path.
    const QString opened = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(folder));
    return QDir::cleanPath(opened + QLatin1Char('/') + relative);
}

bool FileSystem::setFileModificationTime(const QString &path, const QDateTime &time) const
{
    return !isReadOnly(path) && Fs::FileSystem::setFileModificationTime(path, time);
}

bool FileSystem::setPermissions(const QString &path, QFileDevice::Permissions permissions) const
{
    return !m_permissionChangesFail && !isReadOnly(path) && Fs::FileSystem::setPermissions(path, permissions);
}

bool FileSystem::touch(const QString &path)
{
    return !isReadOnly(path) && Fs::FileSystem::touch(path);
}

bool FileSystem::rename(const QString &oldPath, const QString &newPath)
{
    // Refused when either end is read-only, so nothing moves out of or into a read-only tree.
    return !isReadOnly(oldPath) && !isReadOnly(newPath) && Fs::FileSystem::rename(oldPath, newPath);
}

} // namespace Fakes
