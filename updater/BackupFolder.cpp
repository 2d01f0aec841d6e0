/*
 * Makes the private folder that holds an update's backup, and recognises such a folder later.
 * makeBackupFolder creates the given path when it is missing, then checks it with lstat: it must
 * be a real folder, owned by the effective user and not writable by group or others. Only after
 * that does it create a uniquely named 0700 subfolder with mkdtemp. Each change on disk is
 * preceded by seam.beforeChange().
 */
#include "BackupFolder.h"

#include "Files.h"
#include "Seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace Updater {

namespace {

// An existing entry of any type counts as done; unsafety() judges what it is. The return value is
// not used, because a failed mkdir shows up when lstat fails later.
bool makeGivenPath(const QString &path, Seam &seam)
{
    if (Files::typeOf(path) != Files::Type::None)
        return true;
    seam.beforeChange();
    // Missing parents are created with default modes; only the last folder is asked for 0700.
    QDir().mkpath(QFileInfo(path).path());
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}

QString unsafety(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("backup folder cannot be created");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("backup folder is a link");
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("backup folder is no folder");
    if (status.st_uid != ::geteuid())
        return QStringLiteral("backup folder belongs to another user");
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("backup folder is writable by others");
    return QString();
}

} // namespace

QString makeBackupFolder(const QString &backupPath, Seam &seam, QString &refusal)
{
    makeGivenPath(backupPath, seam);
    refusal = unsafety(backupPath);
    if (!refusal.isEmpty())
        return QString();
    seam.beforeChange();
    // mkdtemp replaces the trailing XXXXXX with unique characters and creates the folder 0700,
    // failing rather than reusing an existing name.
    QByteArray pattern = QFile::encodeName(backupPath + QLatin1Char('/') + BACKUP_FOLDER_PREFIX + QLatin1String("XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        refusal = QStringLiteral("backup folder cannot be created");
        return QString();
    }
    return QFile::decodeName(pattern);
}

bool isBackupFolder(const QString &path)
{
    // An empty or relative path is rejected before any lookup. The lstat-based type means a link
    // bearing the prefix is not accepted.
    return QFileInfo(path).isAbsolute() && QFileInfo(path).fileName().startsWith(BACKUP_FOLDER_PREFIX)
           && Files::typeOf(path) == Files::Type::Folder;
}

} // namespace Updater
