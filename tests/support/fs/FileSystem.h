#pragma once

#include <fs/FileSystem.h>

#include <tl/optional.hpp>

#include <QHash>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Fakes {

// The real file system service with the failures that a test cannot cause on disk, where it may
// run as root: read-only paths, a chosen free space, failing reads, writes and copies. Configure
// it before handing it out; the operations themselves may then run on any thread. Because the
// service's operations call each other virtually, a failure also shows inside the operations that
// build on the failing one (a removal of a tree stops at a read-only file).
class FileSystem : public Fs::FileSystem
{
public:
    explicit FileSystem(Cf::IConfigFile &config);

    // Nothing at or below the path can be created, changed or removed.
    void setReadOnly(const QString &path);
    // The free space of every path; -1 stands for a volume that cannot be determined.
    void setSpaceAvailable(qint64 bytes);
    void failReads(Fs::Error error);
    // Reads of this one file fail.
    void failReadsOf(const QString &path, Fs::Error error);
    void failWrites(Fs::Error error);
    void failCopies(Fs::Error error);
    // Copies from this one source fail.
    void failCopiesOf(const QString &source, Fs::Error error);
    // Permission changes fail, as they do on a file of another user's.
    void failPermissionChanges();

    // From now on a look at the disk (a listing, whether a path is a file or a folder) made on
    // any other thread than this one waits until releaseLooks: the holder never blocks itself.
    void holdLooks();
    // Likewise a folder made below an open folder, as the job of an unpacking makes its extraction
    // folder before it writes an entry; the looks go on.
    void holdFolderMaking();
    // Lets the held looks and folder makings go on.
    void releaseLooks();
    // Whether a look or a folder making waits, or came to wait within the time.
    bool waitForHeldLook(int timeoutMs) const;

    QList<QFileInfo> getDirsAndFilesRecursive(const QString &folder,
                                              std::function<bool(QStringView)> filter) const override;
    QVector<QString> getFilesRecursive(const QString &folder) const override;
    bool isFile(const QString &path) const override;
    bool isDir(const QString &path) const override;
    qint64 getSpaceAvailable(const QString &path) const override;
    bool isDirectoryWritable(const QString &folder) const override;
    bool isFileAttributeWritable(const QString &path) const override;
    tl::expected<QByteArray, Fs::Error> readFile(const QString &path, qint64 maxSize) const override;
    tl::expected<void, Fs::Error> writeFile(const QString &path, const QByteArray &data) const override;
    // Fails as writeFile on the path that the folder has now.
    tl::expected<void, Fs::Error> writeFileBelow(int folder, const QString &name, const QByteArray &data) const override;
    bool mkDir(const QString &folder) const override;
    bool removeDir(const QString &folder) const override;
    bool removeFile(const QString &path) const override;
    // Fail as their path forms do on the path that the folder has now.
    bool removeFileBelow(int folder, const QString &name) const override;
    bool removeDirBelow(int folder, const QString &name) const override;
    bool mkDirBelow(int folder, const QString &name, bool *made = nullptr) const override;
    bool mkPrivateDirBelow(int folder, const QString &name) const override;
    bool setPermissionsBelow(int folder, const QString &name, QFileDevice::Permissions permissions) const override;
    tl::expected<void, Fs::Error> copyFile(const QString &source,
                                           const QString &destination) const override;
    // Fails as copyFile from the path that the folder has now.
    tl::expected<void, Fs::Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                const QString &name, QByteArray *digest = nullptr,
                                                Fs::CopiedMode mode = Fs::CopiedMode::Umasked) const override;
    bool setFileModificationTime(const QString &path, const QDateTime &time) const override;
    bool setPermissions(const QString &path, QFileDevice::Permissions permissions) const override;
    bool touch(const QString &path) override;
    bool rename(const QString &oldPath, const QString &newPath) override;

    // Where the entry below the open folder is now.
    static QString pathBelow(int folder, const QString &relative);

private:
    tl::optional<Fs::Error> copyFailure(const QString &source, const QString &destination) const;
    bool isReadOnly(const QString &path) const;
    bool isReadOnlyBelow(int folder, const QString &name) const;
    void waitWhileHeld(const std::atomic_bool &holding) const;

    QStringList m_readOnly;
    tl::optional<qint64> m_spaceAvailable;
    tl::optional<Fs::Error> m_readError;
    QHash<QString, Fs::Error> m_pathReadErrors;
    tl::optional<Fs::Error> m_writeError;
    tl::optional<Fs::Error> m_copyError;
    bool m_permissionChangesFail = false;
    QHash<QString, Fs::Error> m_sourceCopyErrors;
    mutable std::mutex m_holdMutex;
    mutable std::condition_variable m_holdChanged;
    std::thread::id m_holder;
    // Read without the lock first: most fakes are never held, and their copy workers look often.
    std::atomic_bool m_holding{false};
    std::atomic_bool m_holdingFolderMaking{false};
    mutable int m_heldLooks = 0;
};

} // namespace Fakes
