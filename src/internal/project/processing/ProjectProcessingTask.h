#pragma once

#include "IProjectProcessingTask.h"

#include <project/processing/Task.h>

#include <utils/OsType.h>

#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

namespace Pr::Private {

class JobImpl;
struct ProcessingState;

// A project task that creates or reconfigures a project: a queue of subtasks, filled through the
// builder interface and then run in order as one job on the worker threads, with whole-percent
// progress and cancellation between subtasks. A subtask's failure never stops the queue: the
// task ends with finished (or cancelled) and says how many steps failed. Its files are copied by
// as many workers as copyWorkers() gave when it was made.
class ProjectProcessingTask : public MigrationTask, public IProjectProcessingTask
{
public:
    // The OS is recorded with every path that the copy, create and pack subtasks add.
    ProjectProcessingTask(QString root, std::unique_ptr<FileList> fileList, const Fs::IFileSystem &fs,
                          Utils::OsType os, bool cancellable, QObject *parent = nullptr);
    // Does not stop a running job, which keeps what its subtasks use.
    ~ProjectProcessingTask() override;

    // Once; a second call does nothing.
    void run() override;
    // The sum of the queued subtasks' estimates, computed on the first request after an append.
    qint64 diskSpaceUsage() const override;
    // Whether the project file could not be saved: the project must then not be registered.
    bool hasFailed() const override;
    // Only a task built cancellable stops: the others may be between deletions and copies.
    void cancel() override;
    bool isCancellable() const override;
    bool isCancelled() const override;
    quint32 progress() const override;
    // Always 100.
    quint32 total() const override;
    const MigrationReport &migrationReport() const override;
    // The subtasks whose run failed; complete once the task has ended.
    int failedSteps() const;
    // The files and folders, relative to the project folder, that failed subtasks were to place;
    // complete once the task has ended.
    QStringList failedPaths() const;
    // The recorded files the user changed, kept as they are, each with the side file that holds
    // the program's version (see CopyFileTask), then those the run would have removed, with no
    // side file; complete once the task has ended.
    QVector<QPair<QString, QString>> keptChanges() const;
    // Those of the kept changes without a side file that a step found standing where it places its
    // own only when none stands there (a copy that does not replace, a folder made): the run wrote
    // nothing there and would have removed nothing. Sorted; complete once the task has ended.
    QStringList keptStandingEntries() const;
    // What the run recorded at places the project had not recorded when it began, sorted: each
    // file, and a folder only where nothing was added inside it and the run made it; the user's
    // files that the run kept are named with the kept changes instead. Complete once the task has
    // ended.
    QStringList addedEntries() const;
    // Undoes the task's work when it is cancelled or its project file is not written: runs on the
    // worker thread, after the last subtask that ran and before the end signal. Set before run.
    void setRollback(std::function<void()> rollback);
    // The task completes the creation of the project, whose file a run that a kill ended saved:
    // the journal that run left goes with this one. Set before run.
    void completesCreationOf(const QString &projectId);
    // The folders that steps copy from, the installed SDKs and packages: only a file in one of them
    // tells that a copied journal's copy is the program's (RunJournal). Set before run.
    void setSourceFolders(QStringList folders);

    QString rootPath() const override;
    const Fs::IFileSystem &fs() const override;
    FileList *registry() const override;
    void append(std::unique_ptr<Task> task) override;
    void append(std::function<void()> action) override;
    void appendCreateDir(QString folder, QString tag) override;
    void appendCopyFile(CopySource source, QString destination, QString tag) override;
    void appendCopyFileNoReplace(CopySource source, QString destination, QString tag) override;
    void appendCopyBinaryFile(CopySource source, QString destination, QString tag) override;
    void appendCopyDir(CopySource source, QString destination, QString tag, PathFilter filter,
                       bool contentOnly) override;
    void appendCompressFileTask(QString packer, QString sourceFolder, QString archive, QString tag,
                                QString cachePath) override;
    void appendUpgradeContentTask(QString interpreter, QString workingFolder) override;
    void appendUpgradeSourceTask(QString interpreter, QString workingFolder,
                                 MigrationFlags flags) override;
    void appendUpgradeTemplateTask(QString interpreter, QString script, QString templateFolder,
                                   QString fromVersion) override;
    void appendReplaceInFile(const QString &file, QByteArray from, QByteArray to) override;
    void appendReplaceInFile(const QString &file, Replacements replacements) override;
    void appendRmTagTask(const QString &tag) override;
    void appendRmUntaggedTask() override;
    void appendRmDirTask(const QString &folder) override;
    void appendComputeHashesTask() override;
    void appendSaveProjectFile(Project project, QString filepath, tl::optional<Project> asFound = {}) override;
    void appendSetXmlAttributeTask(QString file, QString attribute, QString value) override;

private:
    template <class CopyTask>
    void appendCopy(const char *operation, CopySource source, QString destination, QString tag);
    void on_job_done();
    void log_kept_changes() const;
    void emit_end();

    QString root_path_;
    // Shared with the job: the subtasks' references into it stay valid while either lives.
    std::shared_ptr<ProcessingState> state_;
    const Fs::IFileSystem &fs_;
    Utils::OsType os_;
    int copy_workers_;
    std::shared_ptr<JobImpl> job_;
    std::function<void()> rollback_;
    // The rollback of a cancel that came after the job's last look at its flag.
    std::shared_ptr<JobImpl> late_rollback_;
    std::vector<std::unique_ptr<Task>> tasks_;
    // The paths recorded when the run began.
    QSet<QString> recorded_at_start_;
    mutable qint64 disk_space_usage_ = -1;
    quint32 progress_ = 0;
    bool cancellable_;
    int failed_steps_ = 0;
    QStringList failed_paths_;
    bool project_file_failed_ = false;
};

} // namespace Pr::Private
