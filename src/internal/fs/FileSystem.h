/*
 * The concrete file system service, which reads its storage locations from the configuration file
 * under the keys below. Each location is the configured value when the key is present, and
 * otherwise a QStandardPaths default. Operations named "Below" take an open folder descriptor
 * owned by the caller and resolve the name inside it; the descriptor must stay open for the
 * duration of the call.
 */
#pragma once

#include "IFileSystem.h"

#include <QDir>
#include <QObject>

namespace Cf {
class IConfigFile;
}

namespace Fs {

// Where the user keeps the application's data (packages, downloads) and documents.
inline const QString DATA_LOCATION_KEY = QStringLiteral("config/storage/data");
// When a key is absent, the location falls back to a QStandardPaths default (AppLocalDataLocation
// or DocumentsLocation).
inline const QString DOC_LOCATION_KEY = QStringLiteral("config/storage/documents");

// The file system service over Qt's file classes and POSIX calls. It keeps no state: every answer
// comes from the disk or the configuration file at the time of the call. Its operations call each
// other through the interface, so a subclass that overrides one changes the others that use it.
class FileSystem : public QObject, public IFileSystem
{
    Q_OBJECT

public:
    // The configuration file is held by reference and is not owned, so it must outlive the
    // service.
    explicit FileSystem(Cf::IConfigFile &config);

    // Not supported: the cache location always follows the data location.
    void setCacheLocation(QString path) override;
    QString getCacheLocation() const override;
    QString defaultCacheLocation() const override;
    void setDataLocation(QString path) override;
    QString getDataLocation() const override;
    QString defaultDataLocation() const override;
    void setDocumentsLocation(QString path) override;
    QString getDocumentsLocation() const override;
    QString defaultDocumentsLocation() const override;

    // The nearest existing folder at or above the path, or no value when the walk reaches a path
    // with no shorter parent.
    tl::optional<QString> findExistingDirectory(QString path) const override;
    tl::expected<QVector<QString>, Error> getSubdirs(const QString &folder) const override;
    QList<QFileInfo> getDirsAndFilesRecursive(const QString &folder,
                                              std::function<bool(QStringView)> filter) const override;
    QVector<QString> getFilesRecursive(const QString &folder) const override;
    QStringList getFiles(const QString &folder, const QStringList &nameFilters,
                         SortFlags sort) const override;
    bool hasSpaceAvailable(const QString &path, quint64 bytes) const override;
    qint64 getSpaceAvailable(const QString &path) const override;
    bool isDirectoryWritable(const QString &folder) const override;
    bool isFileAttributeWritable(const QString &path) const override;
    tl::expected<QByteArray, Error> readFile(const QString &path, qint64 maxSize) const override;
    tl::expected<void, Error> writeFile(const QString &path, const QByteArray &data) const override;
    tl::expected<void, Error> writeFileBelow(int folder, const QString &name, const QByteArray &data) const override;
    // Q_INVOKABLE so that these checks can be called through Qt's meta-object system.
    Q_INVOKABLE bool isFile(const QString &path) const override;
    Q_INVOKABLE bool isDir(const QString &path) const override;
    bool isDirEmpty(const QString &folder) const override;
    bool mkDir(const QString &folder) const override;
    bool removeDirRecursively(const QString &folder) const override;
    bool removeDirWithProgress(const QString &folder,
                               std::function<void(int, int)> progress) const override;
    bool removeDir(const QString &folder) const override;
    bool removeFile(const QString &path) const override;
    bool removeFileBelow(int folder, const QString &name) const override;
    bool removeDirBelow(int folder, const QString &name) const override;
    // made, when given, reports whether this call created the folder; success also covers an
    // existing real folder.
    bool mkDirBelow(int folder, const QString &name, bool *made = nullptr) const override;
    bool mkPrivateDirBelow(int folder, const QString &name) const override;
    bool setPermissionsBelow(int folder, const QString &name, QFileDevice::Permissions permissions) const override;
    tl::expected<void, Error> copyFile(const QString &source,
                                       const QString &destination) const override;
    // By default no digest is asked for and the copy's permissions are reduced by the umask.
    tl::expected<void, Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                            const QString &name, QByteArray *digest = nullptr,
                                            CopiedMode mode = CopiedMode::Umasked) const override;
    QDateTime getFileModificationTime(const QString &path) const override;
    bool setFileModificationTime(const QString &path, const QDateTime &time) const override;
    bool setPermissions(const QString &path, QFileDevice::Permissions permissions) const override;
    bool touch(const QString &path) override;
    bool rename(const QString &oldPath, const QString &newPath) override;

    // Maps SortFlags to Qt's: Time replaces name order, and Size is added on top.
    QDir::SortFlags to_qt_sort_flags(SortFlags sort) const;

private:
    // The value stored under the key, or the fallback when the key is absent.
    QString location(const QString &key, const QString &fallback) const;

    // Reference to the shared configuration; setting a location writes through it right away.
    Cf::IConfigFile &m_config;
};

} // namespace Fs
