/*
 * Collects subtasks through the append methods, checking each destination against the root first,
 * and on run hands the whole queue, the shared ProcessingState, the rollback and the copy worker
 * count to one JobImpl on the worker queue. The job's progress is relayed as progressChanged. Its
 * done signal brings control back to on_job_done, which copies the failure counts and logs the
 * kept changes. When a cancel came and the job did not roll back, it queues the rollback as a
 * second job before the end signal. The reporting methods read the file list the job filled and
 * compare it with the paths recorded when run began.
 */
#include "ProjectProcessingTask.h"

#include "CheckedStep.h"
#include "CopyWorkers.h"
#include "DestinationGuard.h"
#include "MigrationTasks.h"
#include "PlacedFiles.h"
#include "private/CompressFileTask.h"
#include "private/CopyTasks.h"
#include "private/FileListTasks.h"
#include "FolderTasks.h"
#include "private/JobImpl.h"
#include "private/SaveProjectTask.h"
#include "private/XmlAttributeTask.h"

#include <project/Logging.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <tbb/Queue.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Pr::Private {

namespace {

// A plain action queued as a subtask.
class ActionTask : public Task
{
    Q_OBJECT

public:
    explicit ActionTask(std::function<void()> action)
        : action_(std::move(action))
    {
    }
    ~ActionTask() override = default;

    void run() override
    {
        // An empty action is reported and skipped rather than called, since calling an empty
        // std::function throws.
        BASE_ASSERT(action_, return);
        action_();
    }

private:
    std::function<void()> action_;
};

} // namespace

ProjectProcessingTask::ProjectProcessingTask(QString root, std::unique_ptr<FileList> fileList,
                                             const Fs::IFileSystem &fs, Utils::OsType os,
                                             bool cancellable, QObject *parent)
    : MigrationTask(parent)
    , root_path_(std::move(root))
    , state_(std::make_shared<ProcessingState>())
    , fs_(fs)
    , os_(os)
    , copy_workers_(copyWorkers())
    , cancellable_(cancellable)
{
    // A null list leaves the state's default list; otherwise the list's content is moved in, not
    // the pointer kept.
    if (fileList)
        state_->fileList = std::move(*fileList);
}

ProjectProcessingTask::~ProjectProcessingTask() = default;

void ProjectProcessingTask::run()
{
    // The assert on job_ is what makes run once-only: the second call finds the job and queues
    // nothing.
    BASE_ASSERT(!job_, return);
    // Snapshot taken before any subtask can record, so addedEntries can tell what this run added
    // from what the project already held.
    for (auto it = state_->fileList.begin(); it != state_->fileList.end(); ++it)
        recorded_at_start_.insert(it.key());
    state_->journalRoot = root_path_;
    job_ = std::make_shared<JobImpl>(std::move(tasks_), state_, rollback_, copy_workers_);
    // A moved-from vector is only valid but unspecified; clearing it makes diskSpaceUsage after
    // run sum nothing rather than stale pointers.
    tasks_.clear();
    // The job emits from a worker thread, so with this as context Qt queues the lambda to this
    // object's thread, where progress_ is written.
    connect(job_.get(), &JobImpl::progressChanged, this, [this](uint progress) {
        progress_ = progress;
        Q_EMIT progressChanged();
    });
    connect(job_.get(), &Tbb::QJob::done, this, &ProjectProcessingTask::on_job_done);
    Tbb::Queue::instance()->enqueue(job_);
}

qint64 ProjectProcessingTask::diskSpaceUsage() const
{
    // -1 marks the cache stale, and each append resets it; e.g. subtasks estimating 10, 0 and 5
    // bytes give 15, kept until the next append.
    if (disk_space_usage_ == -1) {
        qint64 sum = 0;
        for (const auto &task : tasks_)
            sum += task->diskSpaceUsage();
        disk_space_usage_ = sum;
    }
    return disk_space_usage_;
}

bool ProjectProcessingTask::hasFailed() const
{
    return project_file_failed_;
}

void ProjectProcessingTask::cancel()
{
    // Before run there is no job, so a cancel then is dropped; a task built not cancellable
    // ignores it even while running.
    if (job_ && cancellable_)
        job_->cancel();
}

bool ProjectProcessingTask::isCancellable() const
{
    return cancellable_;
}

bool ProjectProcessingTask::isCancelled() const
{
    return job_ && job_->isCancelled();
}

quint32 ProjectProcessingTask::progress() const
{
    return progress_;
}

quint32 ProjectProcessingTask::total() const
{
    // The job reports whole percents, so the total is fixed rather than the number of subtasks.
    return 100;
}

const MigrationReport &ProjectProcessingTask::migrationReport() const
{
    return state_->report;
}

int ProjectProcessingTask::failedSteps() const
{
    return failed_steps_;
}

QStringList ProjectProcessingTask::failedPaths() const
{
    return failed_paths_;
}

QVector<QPair<QString, QString>> ProjectProcessingTask::keptChanges() const
{
    const FileList &list = state_->fileList;
    // Starts with the pairs of user file and side file holding the program's version.
    QVector<QPair<QString, QString>> kept = list.diversions();
    // What a later step of the run claimed again, or placed its version beside, is no removal's.
    for (const QString &path : list.keptInPlace()) {
        // Only entries still at their own path and left with no tag count, each appended with an
        // empty side.
        if (list.writtenPath(path) == path && list.getTags(path).value_or(QSet<QString>()).isEmpty())
            kept.append({path, QString()});
    }
    // Standing entries come last, also with an empty side.
    for (const QString &path : keptStandingEntries())
        kept.append({path, QString()});
    return kept;
}

QStringList ProjectProcessingTask::keptStandingEntries() const
{
    const FileList &list = state_->fileList;
    // What a step kept as it stood, the user's, with no version of the program's beside it.
    QStringList standing;
    for (const QString &path : list.keptUsersEntries()) {
        // An entry whose written path differs has a version of the program's beside it and is
        // reported among the diversions instead.
        if (list.writtenPath(path) == path)
            standing << path;
    }
    return standing;
}

QStringList ProjectProcessingTask::addedEntries() const
{
    const FileList &list = state_->fileList;
    QSet<QString> kept;
    // Both the kept file and its side file are excluded; an empty side only adds the empty string,
    // which no recorded key matches.
    for (const auto &[file, side] : keptChanges())
        kept << file << side;
    QStringList added;
    // A folder the run did not make stood there before it, the user's: a copy into it adds what it
    // places inside, not the folder.
    const auto stoodAsFolder = [this, &list](const QString &path) {
        // Looks at the disk as it is now, so a link to a folder is not taken as a standing folder.
        const QFileInfo entry(Fs::join(root_path_, path));
        return !list.isMadeFolder(path) && entry.isDir() && !entry.isSymLink();
    };
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Added means tagged by the run, absent when it began, not among the kept changes and not
        // a folder the user already had.
        if (!it->tags.isEmpty() && !recorded_at_start_.contains(it.key()) && !kept.contains(it.key())
            && !stoodAsFolder(it.key()))
            added << it.key();
    }
    // A folder that holds an added entry is named by it.
    QSet<QString> holders;
    for (const QString &path : added) {
        // Walks every parent prefix: "a/b/c" gives "a/b" then "a", and stops once no slash is left
        // before the current one.
        for (int slash = path.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = path.lastIndexOf(QLatin1Char('/'), slash - 1))
            holders.insert(path.left(slash));
    }
    // Drops each added folder that holds another added entry, so a copied tree is named by its
    // innermost entries.
    added.erase(std::remove_if(added.begin(), added.end(),
                               [&holders](const QString &path) { return holders.contains(path); }),
                added.end());
    added.sort();
    return added;
}

void ProjectProcessingTask::setRollback(std::function<void()> rollback)
{
    // The job is built from these values in run, so a call once the job exists is refused by the
    // assert and changes nothing.
    BASE_ASSERT(!job_, return);
    rollback_ = std::move(rollback);
}

void ProjectProcessingTask::completesCreationOf(const QString &projectId)
{
    BASE_ASSERT(!job_, return);
    state_->completedProjectId = projectId;
}

void ProjectProcessingTask::setSourceFolders(QStringList folders)
{
    BASE_ASSERT(!job_, return);
    state_->sourceFolders = std::move(folders);
}

QString ProjectProcessingTask::rootPath() const
{
    return root_path_;
}

const Fs::IFileSystem &ProjectProcessingTask::fs() const
{
    return fs_;
}

FileList *ProjectProcessingTask::registry() const
{
    // Points into the shared state, so it stays valid while this task or its job lives; the job
    // writes it from a worker thread after run.
    return &state_->fileList;
}

void ProjectProcessingTask::append(std::unique_ptr<Task> task)
{
    BASE_ASSERT(task, return);
    tasks_.push_back(std::move(task));
    // Any append invalidates the cached estimate.
    disk_space_usage_ = -1;
}

void ProjectProcessingTask::append(std::function<void()> action)
{
    append(std::make_unique<ActionTask>(std::move(action)));
}

void ProjectProcessingTask::appendCreateDir(QString folder, QString tag)
{
    // A refused destination queues nothing, so no step runs there and none is counted as failed.
    if (!acceptsDestination(root_path_, folder, "appendCreateDir"))
        return;
    append(std::make_unique<CreateDirTask>(root_path_, std::move(folder), std::move(tag),
                                           state_->fileList, os_, fs_));
}

void ProjectProcessingTask::appendCopyFile(CopySource source, QString destination, QString tag)
{
    appendCopy<CopyFileTask>("appendCopyFile", std::move(source), std::move(destination), std::move(tag));
}

void ProjectProcessingTask::appendCopyFileNoReplace(CopySource source, QString destination, QString tag)
{
    appendCopy<CopyFileNoReplaceTask>("appendCopyFileNoReplace", std::move(source),
                                      std::move(destination), std::move(tag));
}

void ProjectProcessingTask::appendCopyBinaryFile(CopySource source, QString destination, QString tag)
{
    appendCopy<CopyBinaryFileTask>("appendCopyBinaryFile", std::move(source), std::move(destination),
                                   std::move(tag));
}

void ProjectProcessingTask::appendCopyDir(CopySource source, QString destination, QString tag,
                                          PathFilter filter, bool contentOnly)
{
    if (!acceptsDestination(root_path_, destination, "appendCopyDir"))
        return;
    append(std::make_unique<CopyDirTask>(std::move(source), root_path_, std::move(destination),
                                         state_->fileList, std::move(tag), fs_, std::move(filter),
                                         contentOnly, os_, copy_workers_));
}

void ProjectProcessingTask::appendCompressFileTask(QString packer, QString sourceFolder,
                                                   QString archive, QString tag, QString cachePath)
{
    if (!acceptsDestination(root_path_, archive, "appendCompressFileTask"))
        return;
    // The archive is marked in the list when queued, before any subtask runs, not when the pack
    // step runs.
    state_->fileList.keepUntilPlaced(archive);
    append(std::make_unique<CompressFileTask>(std::move(packer), std::move(sourceFolder), root_path_,
                                              std::move(archive), state_->fileList, std::move(tag),
                                              fs_, os_, std::move(cachePath)));
}

void ProjectProcessingTask::appendUpgradeContentTask(QString interpreter, QString workingFolder)
{
    append(std::make_unique<UpgradeContentTask>(std::move(interpreter), std::move(workingFolder),
                                                root_path_, state_->report));
}

void ProjectProcessingTask::appendUpgradeSourceTask(QString interpreter, QString workingFolder,
                                                    MigrationFlags flags)
{
    append(std::make_unique<UpgradeSourceTask>(std::move(interpreter), std::move(workingFolder),
                                               root_path_, flags, state_->report));
}

void ProjectProcessingTask::appendUpgradeTemplateTask(QString interpreter, QString script,
                                                      QString templateFolder, QString fromVersion)
{
    append(std::make_unique<UpgradeTemplateTask>(std::move(interpreter), std::move(script),
                                                 root_path_, std::move(templateFolder),
                                                 std::move(fromVersion), state_->report));
}

void ProjectProcessingTask::appendReplaceInFile(const QString &file, QByteArray from, QByteArray to)
{
    appendReplaceInFile(file, Replacements{{std::move(from), std::move(to)}});
}

void ProjectProcessingTask::appendReplaceInFile(const QString &file, Replacements replacements)
{
    if (!acceptsPathBelowRoot(root_path_, file, "appendReplaceInFile"))
        return;
    // Captures the root, the cleaned path, the moved replacements and a reference to the list
    // inside the shared state, which outlives the step because the job holds the state.
    append(std::make_unique<CheckedStep>([root = root_path_, file = QDir::cleanPath(file),
                                          replacements = std::move(replacements), &list = state_->fileList] {
        return replaceInProjectFile(root, file, list, replacements);
    }));
}

void ProjectProcessingTask::appendRmTagTask(const QString &tag)
{
    append(std::make_unique<RmTagTask>(tag, state_->fileList));
}

void ProjectProcessingTask::appendRmUntaggedTask()
{
    append(std::make_unique<RmUntaggedTask>(root_path_, state_->fileList, fs_));
}

void ProjectProcessingTask::appendRmDirTask(const QString &folder)
{
    if (!acceptsPathBelowRoot(root_path_, folder, "appendRmDirTask"))
        return;
    append(std::make_unique<RmDirTask>(root_path_, folder, fs_));
}

void ProjectProcessingTask::appendComputeHashesTask()
{
    append(std::make_unique<ComputeHashesTask>(root_path_, state_->fileList));
}

void ProjectProcessingTask::appendSaveProjectFile(Project project, QString filepath, tl::optional<Project> asFound)
{
    // A save without a target path is refused here and never queued.
    BASE_ASSERT(!filepath.isEmpty(), return);
    append(std::make_unique<SaveProjectTask>(std::move(project), std::move(filepath),
                                             state_->fileList, fs_, std::move(asFound)));
}

void ProjectProcessingTask::appendSetXmlAttributeTask(QString file, QString attribute, QString value)
{
    // The file is given as an absolute path, so it is checked against the root as such and cleaned
    // before the step stores it.
    if (!acceptsAbsolutePathBelowRoot(root_path_, file, "appendSetXmlAttributeTask"))
        return;
    append(std::make_unique<SetXmlAttributeTask>(root_path_, QDir::cleanPath(file), state_->fileList,
                                                 std::move(attribute), std::move(value)));
}

template <class CopyTask>
void ProjectProcessingTask::appendCopy(const char *operation, CopySource source, QString destination,
                                      QString tag)
{
    // Shared by the three single-file copy kinds; the operation names the public method in the
    // refusal warning.
    if (!acceptsDestination(root_path_, destination, operation))
        return;
    append(std::make_unique<CopyTask>(std::move(source), root_path_, std::move(destination),
                                      state_->fileList, std::move(tag), fs_, os_));
}

void ProjectProcessingTask::on_job_done()
{
    // Copied before any signal goes out so that failedSteps, failedPaths and hasFailed are
    // complete when finished or cancelled arrives.
    failed_steps_ = job_->failedSteps();
    failed_paths_ = job_->failedPaths();
    project_file_failed_ = job_->projectFileFailed();
    if (failed_steps_ != 0)
        qCWarning(log_cat).noquote()
            << QStringLiteral("%1 of %2 project steps failed").arg(failed_steps_).arg(job_->size());
    log_kept_changes();
    // A cancel that came after the job's last look at its flag leaves the job cancelled but not
    // rolled back; the rollback then runs as a job of its own.
    if (job_->isCancelled() && rollback_ && !job_->rolledBack()) {
        std::vector<std::unique_ptr<Task>> undo;
        undo.push_back(std::make_unique<ActionTask>(rollback_));
        // The run's journal went with its end; the rollback writes nothing to keep one of.
        state_->journalRoot.clear();
        // The second job shares the same state, so the rollback sees the file list the run left.
        late_rollback_ = std::make_shared<JobImpl>(std::move(undo), state_);
        // The end signal waits for the rollback's done, and the return below keeps emit_end from
        // firing twice.
        connect(late_rollback_.get(), &Tbb::QJob::done, this, &ProjectProcessingTask::emit_end);
        Tbb::Queue::instance()->enqueue(late_rollback_);
        return;
    }
    emit_end();
}

void ProjectProcessingTask::log_kept_changes() const
{
    const QVector<QPair<QString, QString>> kept = keptChanges();
    if (kept.isEmpty())
        return;
    QStringList files;
    for (const auto &[file, side] : kept)
        files << QStringLiteral("%1 (new version: %2)").arg(file, side);
    qCWarning(log_cat).noquote()
        << QStringLiteral("Files changed by the user were kept, the program's versions written beside them: %1")
               .arg(files.join(QLatin1String(", ")));
}

// Decides on the run's job, not the rollback's, so a cancelled run ends with cancelled even after
// a late rollback.
void ProjectProcessingTask::emit_end()
{
    // The last act: a receiver may destroy the task.
    if (job_->isCancelled())
        Q_EMIT cancelled();
    else
        Q_EMIT finished();
}

} // namespace Pr::Private

#include "ProjectProcessingTask.moc"
