/*
 * Keeps at most one task per project id and turns each task's progress and end into signals.
 * Creation, configure and cross-OS upgrade requests are prepared by the factory and built on the
 * Tbb queue through a TaskBuild. on_task_built then runs the built task from this object's event
 * loop. Backup and remove tasks are made at once and run directly. Each id maps to a TaskEntry in
 * tasks_ that holds the build, then the running task and typed pointers for reading its results.
 * Those readers must run before erase_task drops the entry.
 */
#include "ProjectTaskManager.h"

#include "TaskFactory.h"
#include "private/TaskBuild.h"

#include <project/Logging.h>
#include <project/provider/PackageProvider.h>

#include <base/SoftAssert.h>
#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>
#include <utils/Version.h>

#include <utility>

namespace Pr {

namespace {

// Started before any check, so the logged time covers preparation and building as well as the run.
QElapsedTimer startedTimer()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

} // namespace

ProjectTaskManager::ProjectTaskManager(const Fs::IFileSystem &fs,
                                       const PackageProvider &package_provider, QObject *parent)
    : IProjectTaskManager(parent)
    , fs_(fs)
    , package_provider_(package_provider)
{
}

ProjectTaskManager::~ProjectTaskManager()
{
    // A build that is still queued or running is dropped; tasks that are already running go with
    // tasks_.
    for (const auto &[id, entry] : tasks_) {
        if (entry.build)
            entry.build->drop();
    }
}

tl::expected<void, Error> ProjectTaskManager::createNewProjectTask(Config config,
                                                                   QString projectFilePath,
                                                                   tl::optional<Demo> demo)
{
    const QElapsedTimer timer = startedTimer();
    const QString id = config.id;
    // One task per id: a second request for a busy id is logged and refused with AlreadyExists.
    if (contains_task(id))
        return refuse("createNewProjectTask", id, Error::AlreadyExists);
    auto prepared = Factory::prepareNewProjectTask(config, projectFilePath, package_provider_, fs_, demo);
    if (!prepared)
        return refuse("createNewProjectTask", id, prepared.error());
    const ProjectTaskData data{config.name, config, true, TaskType::New, projectFilePath};
    start_build(id, false, std::move(*prepared), timer, data);
    return {};
}

tl::expected<void, Error> ProjectTaskManager::createConfigureProjectTask(
    Config config, QString projectFilePath, Project project, Private::FileList fileList,
    MigrationFlags flags, bool dropCrossOs)
{
    const QElapsedTimer timer = startedTimer();
    const QString id = config.id;
    if (contains_task(id))
        return refuse("createConfigureProjectTask", id, Error::AlreadyExists);
    auto prepared = Factory::prepareConfigureProjectTask(config, projectFilePath, project,
                                                         std::move(fileList), flags, dropCrossOs,
                                                         package_provider_, fs_, false);
    if (!prepared)
        return refuse("createConfigureProjectTask", id, prepared.error());
    const ProjectTaskData data{config.name, config, false, TaskType::Configure, {}};
    // Compares the host SDK's id as UTF-8 with the request's byte id. A changed SDK makes
    // on_task_finished skip the added-entries report.
    const bool changesSdk = project.getHostSdk().id.toUtf8() != config.sdkId;
    // start_build has just emplaced the entry, so at() finds it. on_task_built reads the migration
    // later, from the event loop, so setting it after the enqueue is in time.
    auto migration = migration_of(project, config);
    start_build(id, true, std::move(*prepared), timer, data);
    tasks_.at(id).changesSdk = changesSdk;
    tasks_.at(id).migration = std::move(migration);
    return {};
}

tl::expected<void, Error> ProjectTaskManager::createCrossOsUpgradeTask(Config config,
                                                                       QString projectFilePath,
                                                                       Project project,
                                                                       Private::FileList fileList)
{
    const QString id = config.id;
    if (contains_task(id))
        return refuse("createCrossOsUpgradeTask", id, Error::AlreadyExists);
    auto prepared = Factory::prepareCrossOsUpgradeTask(config, projectFilePath, project,
                                                       std::move(fileList), package_provider_, fs_);
    if (!prepared)
        return refuse("createCrossOsUpgradeTask", id, prepared.error());
    const ProjectTaskData data{config.name, config, false, TaskType::CrossOsUpgrade, {}};
    // A default, unstarted timer is passed, so log_elapsed_time_if_needed logs nothing for
    // cross-OS upgrades.
    start_build(id, true, std::move(*prepared), {}, data);
    return {};
}

tl::expected<void, Error> ProjectTaskManager::createBackupProjectTask(QString project_id,
                                                                      Config config,
                                                                      QString backupFolder)
{
    if (contains_task(project_id))
        return refuse("createBackupProjectTask", project_id, Error::AlreadyExists);
    auto task = Factory::createBackupProjectTask(config.path, backupFolder, fs_);
    if (!task)
        return refuse("createBackupProjectTask", project_id, task.error());
    const ProjectTaskData data{config.name, config, false, TaskType::Backup, {}};
    // Backup and remove tasks have no build stage and start running at once.
    on_task_started(project_id, std::move(*task), data);
    return {};
}

tl::expected<void, Error> ProjectTaskManager::createRemoveProjectTask(QString project_id,
                                                                      QString name, QString folder,
                                                                      QStringList kept)
{
    if (contains_task(project_id))
        return refuse("createRemoveProjectTask", project_id, Error::AlreadyExists);
    auto task = Factory::createRemoveProjectTask(folder, kept, fs_);
    if (!task)
        return refuse("createRemoveProjectTask", project_id, task.error());
    const ProjectTaskData data{name, tl::nullopt, false, TaskType::Remove, {}};
    on_task_started(project_id, std::move(*task), data);
    return {};
}

tl::expected<void, Error> ProjectTaskManager::createRemoveProjectExceptDataTask(
    QString project_id, QString folder, Project project, Private::FileList fileList)
{
    if (contains_task(project_id))
        return refuse("createRemoveProjectExceptDataTask", project_id, Error::AlreadyExists);
    auto task = Factory::createRemoveProjectExceptDataTask(folder, project_id, std::move(fileList), fs_);
    if (!task)
        return refuse("createRemoveProjectExceptDataTask", project_id, task.error());
    const ProjectTaskData data{project.settings.name, tl::nullopt, false, TaskType::Remove, {}};
    on_task_started(project_id, std::move(*task), data);
    return {};
}

void ProjectTaskManager::cancelTask(QString project_id)
{
    const auto it = tasks_.find(project_id);
    if (it == tasks_.end())
        return;
    TaskEntry &entry = it->second;
    // During the build, only a cancellable build is dropped and any other request is ignored. Once
    // built, the task's own isCancellable decides.
    if (entry.build && entry.cancellable)
        entry.build->drop();
    else if (entry.task && entry.task->isCancellable())
        entry.task->cancel();
}

bool ProjectTaskManager::contains(const QString &project_id) const
{
    return contains_task(project_id);
}

// Logs the operation, id and error as an integer, and returns the error so callers can return the
// result directly.
tl::expected<void, Error> ProjectTaskManager::refuse(const char *operation, const QString &id,
                                                     Error error) const
{
    qCWarning(log_cat).noquote() << QStringLiteral("Project task refused: %1, id: %2, error: %3")
                                        .arg(QLatin1String(operation), id)
                                        .arg(int(error));
    return tl::make_unexpected(error);
}

void ProjectTaskManager::on_task_started(const QString &id, std::unique_ptr<AsyncTask> task,
                                         const ProjectTaskData &data)
{
    // The entry exists before taskStarted, so contains() is already true inside its handlers.
    TaskEntry entry;
    entry.task = std::move(task);
    tasks_.emplace(id, std::move(entry));
    Q_EMIT taskStarted(id, data);
    run_task(id, data);
}

void ProjectTaskManager::start_build(const QString &id, bool migrates, Factory::PreparedTask prepared,
                                     QElapsedTimer timer, const ProjectTaskData &data)
{
    // thread() hands the TaskBuild the manager's thread.
    auto build = std::make_shared<Private::TaskBuild>(std::move(prepared.build), std::move(prepared.undo),
                                                      thread(), std::move(prepared.check));
    TaskEntry entry;
    entry.timer = timer;
    entry.build = build;
    entry.cancellable = data.cancellable;
    tasks_.emplace(id, std::move(entry));
    auto built = std::make_shared<Tbb::ContinuationFuture<bool>>();
    // Attached before the job can fill the future, so that it always runs later, from the loop.
    built->thenFuncImpl(this, [this, id, migrates, data](bool) { on_task_built(id, migrates, data); });
    // Runs on a queue worker; the bool only fills the future, and on_task_built ignores it.
    auto job = [build] {
        build->run();
        return true;
    };
    // Emitted before the enqueue, so taskStarted is seen before any built result.
    Q_EMIT taskStarted(id, data);
    Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(job)>>(std::move(job), built));
}

void ProjectTaskManager::on_task_built(const QString &id, bool migrates, const ProjectTaskData &data)
{
    const auto it = tasks_.find(id);
    BASE_ASSERT(it != tasks_.end() && it->second.build, return);
    TaskEntry &entry = it->second;
    std::unique_ptr<Private::ProjectProcessingTask> task = entry.build->take();
    const tl::optional<Error> refusal = entry.build->refusal();
    // The entry gives up its share of the build; the queued job may still hold its own copy.
    entry.build.reset();
    if (!task) {
        // Dropped by a cancel, or refused by its check: ends as a cancelled creation does, its
        // progress back at 0.
        erase_task(id);
        if (refusal)
            refuse("on_task_built", id, *refusal);
        Q_EMIT taskProgressChanged(id, data, 0, 100);
        if (refusal)
            Q_EMIT taskRefused(id, data, *refusal);
        Q_EMIT taskCancelled(id, data);
        return;
    }
    // processingTask keeps the typed pointer that the result readers need once the task is stored
    // as an AsyncTask. migrationTask is set only for configure and cross-OS builds.
    entry.processingTask = task.get();
    entry.migrationTask = migrates ? task.get() : nullptr;
    entry.task = std::move(task);
    // exchange clears the pending migration, so migrationStarted is emitted at most once.
    if (const auto migration = std::exchange(entry.migration, tl::nullopt))
        Q_EMIT migrationStarted(migration->first, migration->second);
    run_task(id, data);
}

void ProjectTaskManager::run_task(const QString &id, const ProjectTaskData &data)
{
    AsyncTask *const task = find_task(id);
    BASE_ASSERT(task, return);
    connect(task, &AsyncTask::finished, this, [this, id, data] { on_task_finished(id, data); });
    connect(task, &AsyncTask::cancelled, this, [this, id, data] { on_task_cancelled(id, data); });
    // A direct connection, so on_task_progress_changed runs in whichever thread emits
    // progressChanged.
    connect(task, &AsyncTask::progressChanged, task,
            [this, id, data] { on_task_progress_changed(id, data); }, Qt::DirectConnection);
    task->run();
}

void ProjectTaskManager::on_task_finished(const QString &id, const ProjectTaskData &data)
{
    log_elapsed_time_if_needed(id, data);
    // The migration report is read while the entry still exists.
    emit_migration_finished_if_needed(id);
    const AsyncTask *const task = find_task(id);
    // A failed task reports its undeleted paths but no failed steps or paths; a finished one
    // reports the reverse. A missing task counts as not failed.
    const bool failed = task && task->hasFailed();
    const QStringList undeleted = failed ? task->undeletedPaths() : QStringList();
    const int failedSteps = failed ? 0 : failed_steps(id);
    const QStringList failedPaths = failed ? QStringList() : failed_paths(id);
    const QVector<QPair<QString, QString>> kept = kept_changes(id);
    const QStringList stood = kept_standing_entries(id);
    // A creation adds everything, and so does an upgrade of what its SDK brings; what a configure
    // on the same SDK adds besides what the request asked for is only seen here.
    const QStringList added =
        data.type == TaskType::Configure && !failed && !changes_sdk(id) ? added_entries(id) : QStringList();
    // Everything this method reports has been read from the entry by now, and erase_task removes
    // it.
    erase_task(id);
    if (!undeleted.isEmpty())
        Q_EMIT undeletedFiles(id, undeleted);
    if (failed)
        Q_EMIT taskIncomplete(id, data);
    if (failedSteps > 0)
        Q_EMIT stepsFailed(id, data, failedSteps, failedPaths);
    if (!stood.isEmpty())
        Q_EMIT entriesStood(id, data, stood);
    if (!kept.isEmpty())
        Q_EMIT changesKept(id, data, kept);
    if (!added.isEmpty())
        Q_EMIT filesAdded(id, data, added);
    // taskFinished always comes last, after the optional reports above.
    Q_EMIT taskFinished(id, data);
}

void ProjectTaskManager::on_task_cancelled(const QString &id, const ProjectTaskData &data)
{
    erase_task(id);
    Q_EMIT taskCancelled(id, data);
}

void ProjectTaskManager::on_task_progress_changed(const QString &id, const ProjectTaskData &data)
{
    if (const AsyncTask *const task = find_task(id))
        Q_EMIT taskProgressChanged(id, data, task->progress(), task->total());
}

void ProjectTaskManager::erase_task(const QString &id)
{
    const auto it = tasks_.find(id);
    if (it == tasks_.end())
        return;
    // Unlinked first: the task may be emitting its end right now.
    std::unique_ptr<AsyncTask> task = std::move(it->second.task);
    tasks_.erase(it);
}

AsyncTask *ProjectTaskManager::find_task(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it == tasks_.end() ? nullptr : it->second.task.get();
}

bool ProjectTaskManager::contains_task(const QString &id) const
{
    return tasks_.count(id) != 0;
}

// This and the readers below give 0 or empty results for entries without a processingTask, such as
// backups and removals.
int ProjectTaskManager::failed_steps(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it != tasks_.end() && it->second.processingTask ? it->second.processingTask->failedSteps() : 0;
}

QStringList ProjectTaskManager::failed_paths(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it != tasks_.end() && it->second.processingTask ? it->second.processingTask->failedPaths()
                                                          : QStringList();
}

QVector<QPair<QString, QString>> ProjectTaskManager::kept_changes(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it != tasks_.end() && it->second.processingTask ? it->second.processingTask->keptChanges()
                                                          : QVector<QPair<QString, QString>>();
}

QStringList ProjectTaskManager::kept_standing_entries(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it != tasks_.end() && it->second.processingTask ? it->second.processingTask->keptStandingEntries()
                                                          : QStringList();
}

bool ProjectTaskManager::changes_sdk(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it != tasks_.end() && it->second.changesSdk;
}

QStringList ProjectTaskManager::added_entries(const QString &id) const
{
    const auto it = tasks_.find(id);
    return it != tasks_.end() && it->second.processingTask ? it->second.processingTask->addedEntries()
                                                          : QStringList();
}

// Returns the request and the project's old SDK id when the versions differ in either direction.
// Equal or incomparable versions give no migration, and an SDK id the provider does not know trips
// the soft assert.
tl::optional<std::pair<Config, QString>> ProjectTaskManager::migration_of(const Project &project,
                                                                       const Config &config) const
{
    const tl::expected<Sdk, Error> find_result =
        package_provider_.findSdkById(QString::fromUtf8(config.sdkId.constData()));
    BASE_ASSERT(find_result, return tl::nullopt);
    const Sdk from = project.getHostSdk();
    const tl::optional<qint8> order =
        Utils::versionCompare(find_result->version, from.version, Utils::VersionCompareMode::WithSuffix);
    if (order && *order != 0)
        return std::make_pair(config, from.id);
    return tl::nullopt;
}

void ProjectTaskManager::emit_migration_finished_if_needed(const QString &id)
{
    const auto it = tasks_.find(id);
    // Only entries with a migrationTask, that is, built configure and cross-OS tasks, report a
    // migration.
    if (it != tasks_.end() && it->second.migrationTask)
        Q_EMIT migrationFinished(id, it->second.migrationTask->migrationReport());
}

void ProjectTaskManager::log_elapsed_time_if_needed(const QString &id,
                                                    const ProjectTaskData &data) const
{
    const auto it = tasks_.find(id);
    // Only New and Configure requests start a timer, which is why the message says "created" or
    // "reconfigured".
    if (it == tasks_.end() || !it->second.timer.isValid())
        return;
    BASE_ASSERT(data.config, return);
    // The message is not formatted at all when info logging is off.
    if (!log_cat().isInfoEnabled())
        return;
    qCInfo(log_cat).noquote() << QStringLiteral("Project is %1, name: %2, path: %3, took %4 ms")
                                     .arg(data.type == TaskType::New ? QStringLiteral("created")
                                                                     : QStringLiteral("reconfigured"),
                                          data.name, data.config->path)
                                     .arg(it->second.timer.elapsed());
}

} // namespace Pr
