#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Updater {

class Seam;

// What a run is doing to the installation, kept in "<installation root>/.update-journal" from
// before its first change until its last, so that the next run can bring the old tree back after
// a kill. Hidden, so that no update carries one.
struct Journal
{
    enum class Phase {
        Backup,   // installed files are being copied into the backup; the installation is untouched
        Replace,  // the backup is complete and on disk; installed files are being replaced
        Done,     // the installation is in its final state; only cleaning up remains
        Rollback, // backed-up files are being put back and added ones removed
    };

    struct File
    {
        QString path;         // relative to the installation root
        bool existed = false; // installed before the run, and so backed up
    };

    Phase phase = Phase::Backup;
    QString backupFolder; // the private backup folder, absolute
    std::vector<File> files;
    QStringList addedFolders; // made by this run, parents first

    enum class Reading { Absent, Unreadable, Read };

    // The journal of the installation, with what reading it gave.
    static Reading read(const QString &installRoot, Journal &journal);
    // Writes it atomically and flushes it to the disk, through `seam`, before returning.
    bool write(const QString &installRoot, Seam &seam) const;
    static bool remove(const QString &installRoot);
    // Removes what a run killed while writing a journal left beside it.
    static void removePart(const QString &installRoot);
    static QString path(const QString &installRoot);
    // Where a journal is written before it is renamed into place.
    static QString partPath(const QString &installRoot);
};

QString phaseName(Journal::Phase phase);

} // namespace Updater
