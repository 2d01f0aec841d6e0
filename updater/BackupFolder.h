#pragma once

#include <QString>

namespace Updater {

class Seam;

// The name of every private backup folder begins with this.
inline const QString BACKUP_FOLDER_PREFIX = QStringLiteral("quillory-backup-");

// Makes a private backup folder ("quillory-backup-XXXXXX", 0700) inside the given path, which is
// created 0700 when missing. A given path that another user could change, or that is a link, is
// refused: a stale or planted backup must never be restored. Returns the folder, or empty with
// the reason in `refusal`.
QString makeBackupFolder(const QString &backupPath, Seam &seam, QString &refusal);

// True for a folder that `makeBackupFolder` could have made: a real folder with the prefix.
bool isBackupFolder(const QString &path);

} // namespace Updater
