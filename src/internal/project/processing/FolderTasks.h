#pragma once

#include <fs/FolderRemovalGuard.h>

#include <project/FileList.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>
#include <tbb/QJob.h>

// The tasks that act on a whole project folder. The asynchronous ones run as a job on the worker
// threads, end with finished (also after a failure, which hasFailed then tells) and cannot be
// cancelled.
namespace Pr::Private {

// The file a finished backup holds, naming the folder it copies, until its request has gone on
// past it: issued again after a kill in between, the request finds its backup complete.
extern const char BACKUP_MARK[];

// Removes the mark of the finished backup of the source, never through a link, and nothing that
// is not that mark (see finishedBackupMark); the backup itself stays.
void removeBackupMark(const QString &backupFolder, const QString &source);

// The backup copy of a project folder (see backupFolder). It has to live until finished: its job
// reads the file system through it.
class CopyDirAsyncTask : public AsyncTask
{
    Q_OBJECT

public:
    CopyDirAsyncTask(QString source, QString destination, const Fs::IFileSystem &fs);
    ~CopyDirAsyncTask() override;

    void run() override;
    // The source folder's size, computed once.
    qint64 diskSpaceUsage() const override;
    bool hasFailed() const override;

private:
    void onDone(const Tbb::JobPtr &job);

    QString m_source;
    QString m_destination;
    const Fs::IFileSystem &m_fs;
    mutable qint64 m_diskSpaceUsage = -1;
    bool m_failed = false;
};

class RmDirJob : public Tbb::QJob
{
    Q_OBJECT

public:
    // The kept folders below the folder stay, with what they hold and the folders that lead to them.
    RmDirJob(QString folder, const Fs::IFileSystem &fs, QStringList kept = {});

    void run(Tbb::JobPtr self, Tbb::Thread *thread) override;

private:
    QString m_folder;
    const Fs::IFileSystem &m_fs;
    QStringList m_kept;
};

// Removes a project folder with everything in it, a folder without a project file too, but the
// kept folders below it: those of other projects, each with the folders that lead to it. Folders
// the guard protects are refused with a warning. Runs once.
class RmDirAsyncTask : public AsyncTask
{
    Q_OBJECT

public:
    RmDirAsyncTask(QString folder, const Fs::IFileSystem &fs, QStringList kept = {});
    ~RmDirAsyncTask() override;

    void run() override;
    bool hasFailed() const override;

private:
    void onDone(const Tbb::JobPtr &job);

    QString m_folder;
    const Fs::IFileSystem &m_fs;
    QStringList m_kept;
    Fs::FolderRemovalGuard m_guard;
    bool m_failed = false;
};

class RmUntaggedJob : public Tbb::QJob
{
    Q_OBJECT

public:
    // With the project's id, the journal that a killed run of the project left is taken over
    // first: what that run placed is the program's, not the user's.
    RmUntaggedJob(QString root, FileList fileList, const Fs::IFileSystem &fs, QString projectId = QString());

    void run(Tbb::JobPtr self, Tbb::Thread *thread) override;
    // Once the job is done: the recorded paths that could not be deleted.
    const QStringList &undeletedPaths() const;

Q_SIGNALS:
    // Percent of the paths handled, after each one; never 100.
    void progressChanged(uint value);

private:
    QString m_root;
    FileList m_fileList;
    const Fs::IFileSystem &m_fs;
    QString m_projectId;
    QStringList m_undeleted;
};

// Deletes the generated files that the list no longer claims, leaving the user's own files and
// the folders that hold them; progress in percent of the paths. Fails when a recorded path could
// not be deleted, and names those paths. Given the project's id, it takes over the journal of a
// killed run of the project first (RmUntaggedJob). Runs once.
class RmUntaggedAsyncTask : public AsyncTask
{
    Q_OBJECT

public:
    RmUntaggedAsyncTask(QString root, FileList fileList, const Fs::IFileSystem &fs, QString projectId = QString());
    ~RmUntaggedAsyncTask() override;

    void run() override;
    bool hasFailed() const override;
    quint32 progress() const override;
    quint32 total() const override;
    QStringList undeletedPaths() const override;

private:
    void onProgress(uint value);
    void onDone(const Tbb::JobPtr &job);

    QString m_root;
    FileList m_fileList;
    const Fs::IFileSystem &m_fs;
    QString m_projectId;
    quint8 m_progress = 0;
    QStringList m_undeleted;
};

// Removes a folder below the root (the root itself when the relative path is empty) with
// everything in it as one step of a processing task; emits nothing. Folders the guard protects are
// refused; the removal never passes through a link that leads out of the project, and a link at
// the folder's place is removed itself.
class RmDirTask : public AsyncTask
{
    Q_OBJECT

public:
    RmDirTask(QString root, QString relative, const Fs::IFileSystem &fs);
    ~RmDirTask() override;

    void run() override;
    bool hasFailed() const override;

private:
    QString m_root;
    QString m_relative;
    const Fs::IFileSystem &m_fs;
    Fs::FolderRemovalGuard m_guard;
    bool m_failed = false;
};

} // namespace Pr::Private
