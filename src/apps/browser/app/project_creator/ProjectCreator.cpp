/*
 * Runs each queued project request (a creation, a reconfiguration or a cross-OS upgrade) through
 * up to three stages keyed by project id: a prerequisite pipeline that installs packages, an
 * optional backup, and the task manager's project task. The three public entry points admit a
 * request, store an Entry in entries_, and then announce it. Announcing emits taskStarted before
 * the pipeline or task starts, so a request can end before the call returns. Pipeline signals, and
 * the task manager's signals filtered by own_task_entry, move an entry from stage to stage. Every
 * ending calls cleanup, which emits the unblock signals that the sdkBlocked and templateBlocked
 * flags call for and erases the entry, while the download-ownership flags decide whether a cancel
 * stops an install.
 */
#include "ProjectCreator.h"

#include <browser/AppNamespace.h>
#include <browser/app/project_creator/PipelineCreator.h>
#include <browser/app/project_creator/Pipeline.h>

#include <base/SoftAssert.h>
#include <fs/Place.h>
#include <project/NameRules.h>
#include <project/pipelines/IProjectTaskManager.h>
#include <project/processing/FolderTasks.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace App {

namespace {

// Maps a request kind onto the task manager's task type, and own_task_entry uses the same mapping
// to pick which manager signals an entry in the project-task stage accepts. A value outside the
// three cases trips the assertion and falls back to New.
Pr::TaskType taskTypeOf(ProjectCreator::Kind kind)
{
    switch (kind) {
    case ProjectCreator::Kind::Create:
        return Pr::TaskType::New;
    case ProjectCreator::Kind::Configure:
        return Pr::TaskType::Configure;
    case ProjectCreator::Kind::CrossOsUpgrade:
        return Pr::TaskType::CrossOsUpgrade;
    }
    BASE_ASSERT(false, return Pr::TaskType::New);
}

} // namespace

// Member pointers that let stop_download_later treat the SDK and the template alike: the config
// field naming the package, the entry flags for its block and its download ownership, and the
// PipelineCreator method that stops its install. Both are static, which keeps a reference to them
// valid in a deferred call.
const ProjectCreator::PackageSide ProjectCreator::SDK_SIDE{&Pr::Config::sdkId, &Entry::sdkBlocked,
                                                          &Entry::sdkDownloadOwned,
                                                          &PipelineCreator::stopSdkInstall};
const ProjectCreator::PackageSide ProjectCreator::TEMPLATE_SIDE{
    &Pr::Config::templateId, &Entry::templateBlocked, &Entry::templateDownloadOwned,
    &PipelineCreator::stopTemplateInstall};

ProjectCreator::Entry::Entry() = default;
ProjectCreator::Entry::~Entry() = default;

ProjectCreator::ProjectCreator(Pr::IProjectTaskManager &task_manager, PipelineCreator &pipeline_creator,
                               QObject *parent)
    : QObject(parent)
    , task_manager_(task_manager)
    , pipeline_creator_(pipeline_creator)
{
    // Every task-manager signal is routed here, including signals about tasks this object never
    // queued; each handler goes through own_task_entry and ignores a signal whose id and task type
    // do not match an entry's current stage.
    connect(&task_manager_, &Pr::IProjectTaskManager::taskFinished, this,
            &ProjectCreator::on_task_manager_finished);
    connect(&task_manager_, &Pr::IProjectTaskManager::taskCancelled, this,
            &ProjectCreator::on_task_manager_cancelled);
    connect(&task_manager_, &Pr::IProjectTaskManager::taskProgressChanged, this,
            &ProjectCreator::on_task_manager_progress);
    connect(&task_manager_, &Pr::IProjectTaskManager::taskIncomplete, this,
            &ProjectCreator::on_task_manager_incomplete);
    connect(&task_manager_, &Pr::IProjectTaskManager::taskRefused, this,
            &ProjectCreator::on_task_manager_refused);
    connect(&task_manager_, &Pr::IProjectTaskManager::stepsFailed, this,
            &ProjectCreator::on_task_manager_steps_failed);
    connect(&task_manager_, &Pr::IProjectTaskManager::changesKept, this,
            &ProjectCreator::on_task_manager_changes_kept);
    connect(&task_manager_, &Pr::IProjectTaskManager::filesAdded, this,
            &ProjectCreator::on_task_manager_files_added);
    connect(&task_manager_, &Pr::IProjectTaskManager::entriesStood, this,
            &ProjectCreator::on_task_manager_entries_stood);
}

ProjectCreator::~ProjectCreator() = default;

bool ProjectCreator::create(CreateRequest request)
{
    // The id is copied rather than referenced because the configuration is moved into the entry a
    // few lines below.
    const QString project_id = request.configuration.id;
    if (!admit(project_id, request.configuration.name, Kind::Create))
        return false;
    // From here on only the entry's own configuration is read, because request.configuration has
    // been moved from.
    auto entry = new_entry(Kind::Create, std::move(request.configuration), std::move(request.projectFilePath));
    entry->demo = std::move(request.demo);
    // The SDK branch is unconditional, so a Create always has a pipeline. The template installs
    // into the configuration's installation folder, and a non-empty samples pack id adds a third
    // branch.
    entry->pipeline = create_packages_pipeline(entry->configuration,
                                               entry->configuration.templateInstallationPath, project_id,
                                               entry->configuration.samplesPackId);
    // store returns a copy of the configuration because the map now owns the entry and announce
    // may erase it before returning.
    announce(project_id, store(project_id, std::move(entry)), Kind::Create);
    return true;
}

bool ProjectCreator::configure(ConfigureRequest request)
{
    const QString project_id = request.configuration.id;
    if (!admit(project_id, request.configuration.name, Kind::Configure))
        return false;
    auto entry =
        new_entry(Kind::Configure, std::move(request.configuration), std::move(request.projectFilePath));
    // The SDK of a project that exists is taken as installed.
    if (!entry->configuration.templateId.isEmpty())
        entry->pipeline = create_template_pipeline(entry->configuration.templateId,
                                                   entry->configuration.templateInstallationPath, project_id);
    entry->project = std::move(request.project);
    entry->fileList = std::move(request.fileList);
    entry->migrationFlags = request.migrationFlags;
    entry->dropCrossOs = request.dropCrossOs;
    entry->backupPath = std::move(request.backupPath);
    // The flag is set by hand because no SDK pipeline will set it; cleanup then emits the matching
    // requestUnblockSdk however the request ends.
    entry->sdkBlocked = true;
    const bool backup = entry->backupPath.has_value();
    // This copy of the configuration is used after store because receivers of the signals below
    // may end the request and erase the entry.
    const Pr::Config configuration = store(project_id, std::move(entry));

    Q_EMIT requestBlockSdk(configuration.sdkId);
    // With a backup folder, the request first announces itself as a Backup task. The Configure
    // taskStarted, and the template pipeline or the project task, follow only after the backup's
    // taskFinished.
    if (backup)
        start_backup(project_id);
    else
        announce(project_id, configuration, Kind::Configure);
    return true;
}

bool ProjectCreator::crossOsUpgrade(CrossOsUpgradeRequest request)
{
    const QString project_id = request.configuration.id;
    if (!admit(project_id, request.configuration.name, Kind::CrossOsUpgrade))
        return false;
    // The template id is taken from the project's settings, not the caller's configuration, and is
    // set before the move so that the entry and its pipeline both see it.
    request.configuration.templateId = request.project.settings.templateId;
    auto entry =
        new_entry(Kind::CrossOsUpgrade, std::move(request.configuration), std::move(request.projectFilePath));
    entry->project = std::move(request.project);
    entry->fileList = std::move(request.fileList);
    // Installed where templates go when no folder is named.
    entry->pipeline = create_packages_pipeline(entry->configuration, QString(), project_id, QByteArray());
    announce(project_id, store(project_id, std::move(entry)), Kind::CrossOsUpgrade);
    return true;
}

void ProjectCreator::cancel(const QString &project_id)
{
    Entry *entry = find_entry(project_id);
    // Only the manager's tasks can be stopped from the second stage on.
    if (!entry || entry->stage != Stage::Prerequisites) {
        // The manager's cancelled signal then ends the entry through on_task_manager_cancelled;
        // for an id not held here, that handler finds no entry and does nothing.
        task_manager_.cancelTask(project_id);
        return;
    }
    // No manager task exists yet, so the data is built here; only a Create passes its project file
    // path.
    const bool isNew = entry->kind == Kind::Create;
    const Pr::ProjectTaskData data{entry->configuration.name, entry->configuration, isNew,
                                   taskTypeOf(entry->kind), isNew ? entry->projectFilePath : QString()};
    // A package the entry holds has arrived: nothing of it is stopped.
    const bool stopSdk = entry->sdkDownloadOwned && !entry->sdkBlocked;
    const bool stopTemplate = entry->templateDownloadOwned && !entry->templateBlocked;
    // taskCancelled is emitted while the entry still exists, so receivers can still query it;
    // cleanup then emits any unblock signals and erases it.
    Q_EMIT taskCancelled(project_id, data);
    cleanup(project_id);
    // The stops read their ids from data because the entry is gone by now. Example: creates A and
    // B both wait on SDK X, and A's pipeline queued the install, so A owns it. When A is
    // cancelled, the deferred stop finds B still in its prerequisites and unblocked, hands
    // ownership to B, and leaves X installing.
    if (stopSdk)
        stop_download_later(SDK_SIDE, data.config->sdkId);
    if (stopTemplate)
        stop_download_later(TEMPLATE_SIDE, data.config->templateId);
}

bool ProjectCreator::isBeingCreated(const QString &project_id) const
{
    return entries_.find(project_id) != entries_.end();
}

bool ProjectCreator::isBeingCreated(const QString &name, const QString &path) const
{
    // A linear scan over every queued request.
    return std::any_of(entries_.cbegin(), entries_.cend(), [&](const auto &item) {
        const Pr::Config &configuration = item.second->configuration;
        return configuration.name == name && Fs::isSamePlace(configuration.path, path);
    });
}

tl::optional<QString> ProjectCreator::backupPath(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    // The path stays set after the backup has ended; only pendingConfigures drops it once
    // backupDone is set.
    return entry ? entry->backupPath : tl::nullopt;
}

tl::optional<CreationFailure> ProjectCreator::failure(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    return entry ? entry->failure : tl::nullopt;
}

QVector<ProjectCreator::Queued> ProjectCreator::queued() const
{
    QVector<Queued> queued;
    for (const auto &item : entries_) {
        const Entry &entry = *item.second;
        // cancellable is true only for a Create outside the Backup stage, matching what
        // taskStarted announced. The vector follows the unordered_map's iteration order, which is
        // unspecified.
        const bool backup = entry.stage == Stage::Backup;
        queued.append({item.first, entry.configuration, entry.kind == Kind::Create && !backup,
                       backup ? Pr::TaskType::Backup : taskTypeOf(entry.kind), entry.progress, entry.step});
    }
    return queued;
}

tl::optional<CreationProgress> ProjectCreator::progress(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    // Holds the last reported value, or an empty one just after a backup or project task started.
    return entry ? tl::make_optional(entry->progress) : tl::nullopt;
}

int ProjectCreator::failedSteps(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    // Gives 0 for an id that is not queued, which includes every request after cleanup.
    return entry ? entry->failedSteps : 0;
}

QStringList ProjectCreator::failedPaths(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    return entry ? entry->failedPaths : QStringList();
}

QVector<QPair<QString, QString>> ProjectCreator::keptChanges(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    return entry ? entry->keptChanges : QVector<QPair<QString, QString>>();
}

QStringList ProjectCreator::standingEntries(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    return entry ? entry->standingEntries : QStringList();
}

QStringList ProjectCreator::addedFiles(const QString &project_id) const
{
    const Entry *entry = find_entry(project_id);
    return entry ? entry->addedFiles : QStringList();
}

QVector<QByteArray> ProjectCreator::heldSdks() const
{
    QVector<QByteArray> held;
    for (const auto &item : entries_) {
        // Each holding entry adds its id, so an SDK held by two requests appears twice.
        if (item.second->sdkBlocked)
            held.append(item.second->configuration.sdkId);
    }
    return held;
}

QVector<ProjectCreator::CreateRequest> ProjectCreator::pendingCreates() const
{
    QVector<CreateRequest> pending;
    for (const auto &item : entries_) {
        const Entry &entry = *item.second;
        // For a samples-pack creation whose pipeline has finished, the saved demo already carries
        // the pack's folder as its path.
        if (entry.kind == Kind::Create)
            pending.append({entry.configuration, entry.projectFilePath, entry.demo});
    }
    return pending;
}

QVector<ProjectCreator::ConfigureRequest> ProjectCreator::pendingConfigures() const
{
    QVector<ConfigureRequest> pending;
    for (const auto &item : entries_) {
        const Entry &entry = *item.second;
        if (entry.kind == Kind::Configure)
            pending.append({entry.configuration, entry.projectFilePath, entry.project, {},
                            entry.migrationFlags, entry.dropCrossOs,
                            entry.backupDone ? tl::nullopt : entry.backupPath});
    }
    return pending;
}

QVector<ProjectCreator::CrossOsUpgradeRequest> ProjectCreator::pendingCrossOsUpgrades() const
{
    QVector<CrossOsUpgradeRequest> pending;
    for (const auto &item : entries_) {
        const Entry &entry = *item.second;
        if (entry.kind == Kind::CrossOsUpgrade)
            pending.append({entry.configuration, entry.projectFilePath, entry.project, {}});
    }
    return pending;
}

bool ProjectCreator::admit(const QString &project_id, const QString &name, Kind kind) const
{
    // A restore within one run meets the requests that are still queued.
    if (isBeingCreated(project_id)) {
        // Nothing is replaced: the request already queued keeps running. This check is also what
        // keeps store's emplace from ever meeting a duplicate key.
        qCInfo(log_cat) << "Project" << project_id << "is already queued; the new request is ignored";
        return false;
    }
    // Only a saved request or an older registered project gets here: the pages check typed names.
    if (!Pr::isWritableProjectName(name)) {
        qCWarning(log_cat) << "Project" << project_id << "not queued: its name" << name
                           << "cannot become file names";
        return false;
    }
    // Names made from a samples pack, a demo, a template or a saved request come here unchecked
    // by the dialogs; the build files split a name at its blanks.
    if (kind == Kind::Create && !Pr::isValidFileName(name)) {
        qCWarning(log_cat) << "Project" << project_id << "not queued: its name" << name
                           << "is one a new project may not have";
        return false;
    }
    return true;
}

// A const method can still hand out a mutable Entry because the map owns entries through
// unique_ptr, whose get() yields a non-const pointer; the result is null when the id is not
// queued.
ProjectCreator::Entry *ProjectCreator::find_entry(const QString &project_id) const
{
    const auto it = entries_.find(project_id);
    return it == entries_.end() ? nullptr : it->second.get();
}

std::unique_ptr<ProjectCreator::Entry> ProjectCreator::new_entry(Kind kind, Pr::Config configuration,
                                                                QString projectFilePath)
{
    // Every other field keeps its default, so a new entry is in the Prerequisites stage with no
    // pipeline, no blocks and no download ownership.
    auto entry = std::make_unique<Entry>();
    entry->kind = kind;
    entry->configuration = std::move(configuration);
    entry->projectFilePath = std::move(projectFilePath);
    return entry;
}

Pr::Config ProjectCreator::store(const QString &project_id, std::unique_ptr<Entry> entry)
{
    // The copy is taken before the move because the unique_ptr is empty afterwards.
    Pr::Config configuration = entry->configuration;
    entries_.emplace(project_id, std::move(entry));
    return configuration;
}

// The entry is stored and announced before its pipeline runs: receivers always see taskStarted
// first, even of a request that ends inside the call.
void ProjectCreator::announce(const QString &project_id, const Pr::Config &configuration, Kind kind)
{
    // cancellable is true only for Create. Callers use only copies after this call, because the
    // request may have ended and its entry been erased inside it.
    Q_EMIT taskStarted(project_id, configuration, kind == Kind::Create, taskTypeOf(kind));
    start_pipeline_or_task(project_id);
}

std::unique_ptr<Private::Pipeline> ProjectCreator::create_packages_pipeline(const Pr::Config &configuration,
                                                                            const QString &template_path,
                                                                            const QString &project_id,
                                                                            const QByteArray &samples_pack_id)
{
    // The branches run side by side under one ParallelPipeline; with an empty template id and an
    // empty pack id, only the SDK branch is left.
    std::vector<std::unique_ptr<Private::Pipeline>> children;
    children.push_back(create_sdk_pipeline(configuration.sdkId, project_id));
    if (!configuration.templateId.isEmpty())
        children.push_back(create_template_pipeline(configuration.templateId, template_path, project_id));
    if (!samples_pack_id.isEmpty())
        children.push_back(pipeline_creator_.createSamplesPackPipeline(samples_pack_id));
    return std::make_unique<Private::ParallelPipeline>(std::move(children));
}

std::unique_ptr<Private::Pipeline> ProjectCreator::create_sdk_pipeline(const QByteArray &sdk_id,
                                                                       const QString &project_id)
{
    std::unique_ptr<Private::Pipeline> pipeline = pipeline_creator_.createSdkPipeline(sdk_id);
    // Download ownership is recorded through a member pointer to the entry's flag, the same way
    // for the template.
    own_download_when_queued(*pipeline, project_id, &Entry::sdkDownloadOwned);
    // Connected before the parallel pipeline connects: the block comes before its finished.
    connect(pipeline.get(), &Private::Pipeline::finished, this, [this, sdk_id, project_id] {
        const auto it = entries_.find(project_id);
        BASE_ASSERT(entries_.find(project_id) != entries_.end(), return);
        // std::exchange sets the flag and returns its old value, so requestBlockSdk goes out at
        // most once per entry, and cleanup's single unblock balances it.
        if (std::exchange(it->second->sdkBlocked, true))
            return;
        Q_EMIT requestBlockSdk(sdk_id);
    });
    return pipeline;
}

std::unique_ptr<Private::Pipeline> ProjectCreator::create_template_pipeline(const QByteArray &template_id,
                                                                            const QString &install_path,
                                                                            const QString &project_id)
{
    std::unique_ptr<Private::Pipeline> pipeline =
        pipeline_creator_.createTemplatePipeline(template_id, install_path);
    own_download_when_queued(*pipeline, project_id, &Entry::templateDownloadOwned);
    // This mirrors the SDK branch: the first finish sets templateBlocked and emits
    // requestBlockTemplate, and later finishes emit nothing.
    connect(pipeline.get(), &Private::Pipeline::finished, this, [this, template_id, project_id] {
        const auto it = entries_.find(project_id);
        BASE_ASSERT(entries_.find(project_id) != entries_.end(), return);
        if (std::exchange(it->second->templateBlocked, true))
            return;
        Q_EMIT requestBlockTemplate(template_id);
    });
    return pipeline;
}

void ProjectCreator::own_download_when_queued(Private::Pipeline &pipeline, const QString &project_id,
                                              bool Entry::*downloadOwned)
{
    // The entry is looked up by id on each signal, so an install queued after the request ended
    // touches nothing.
    connect(&pipeline, &Private::Pipeline::installQueued, this, [this, project_id, downloadOwned] {
        if (Entry *entry = find_entry(project_id))
            entry->*downloadOwned = true;
    });
}

// The stop waits for a running unpacking in a local event loop, which must not run inside the
// caller's handler (the view's button goes with the request's row). It comes after the pipeline
// went with its entry, which would have taken the stop for a failure.
void ProjectCreator::stop_download_later(const PackageSide &side, const QByteArray &package_id)
{
    // side is captured by reference, which stays valid because both calls pass the static SDK_SIDE
    // or TEMPLATE_SIDE; package_id is copied.
    const auto stop = [this, &side, package_id] {
        for (const auto &item : entries_) {
            Entry &other = *item.second;
            // An entry holds its package from the moment its pipeline for it finished.
            if (other.stage == Stage::Prerequisites && other.pipeline && !(other.*side.blocked)
                && other.configuration.*side.id == package_id) {
                // The first matching entry inherits ownership and the install goes on; if that
                // entry is cancelled later, its own cancel runs this same check.
                other.*side.downloadOwned = true;
                return;
            }
        }
        (pipeline_creator_.*side.stopInstall)(package_id);
    };
    QMetaObject::invokeMethod(this, stop, Qt::QueuedConnection);
}

void ProjectCreator::start_pipeline_or_task(const QString &project_id)
{
    const auto it = entries_.find(project_id);
    BASE_ASSERT(it != entries_.end(), return);
    Entry &entry = *it->second;
    // Without a pipeline the counts are zero, so start_task starts the bar empty, and
    // projectTaskProgress later receives a zero prerequisite total.
    if (!entry.pipeline) {
        entry.pipelineCurrent = 0;
        entry.pipelineTotal = 0;
        start_task(project_id);
        return;
    }
    // The stage is set again because a Configure coming back from its backup is still in the
    // Backup stage.
    entry.stage = Stage::Prerequisites;
    Private::Pipeline *pipeline = entry.pipeline.get();
    // These connections have the entry's pipeline as sender, so they go away with it when cleanup
    // destroys the entry; the raw pipeline pointer captured for stepChanged lives exactly as long.
    connect(pipeline, &Private::Pipeline::progressChanged, this,
            [this, project_id](uint current, uint total) { on_pipeline_progress(project_id, current, total); });
    connect(pipeline, &Private::Pipeline::finished, this, [this, project_id] { on_pipeline_finished(project_id); });
    connect(pipeline, &Private::Pipeline::failed, this, [this, project_id] { on_pipeline_failed(project_id); });
    connect(pipeline, &Private::Pipeline::stepChanged, this, [this, project_id, pipeline] {
        report_step(project_id, pipeline->step());
    });
    // May end the request, and destroy the entry, before it returns.
    pipeline->run();
}

void ProjectCreator::start_backup(const QString &project_id)
{
    const auto it = entries_.find(project_id);
    BASE_ASSERT(it != entries_.end(), return);
    // taskStarted is emitted with copies, because a receiver may end the request during the emit.
    it->second->stage = Stage::Backup;
    const Pr::Config configuration = it->second->configuration;
    const QString folder = it->second->backupPath.value_or(QString());
    it->second->progress = {};
    Q_EMIT taskStarted(project_id, configuration, false, Pr::TaskType::Backup);
    // If a receiver removed the entry during taskStarted, the backup task is never requested.
    if (!isBeingCreated(project_id))
        return;
    const tl::expected<void, Pr::Error> started =
        task_manager_.createBackupProjectTask(project_id, configuration, folder);
    if (!started)
        fail(project_id, CreationFailure::taskRefused(started.error()));
}

void ProjectCreator::start_task(const QString &project_id)
{
    const auto it = entries_.find(project_id);
    BASE_ASSERT(it != entries_.end(), return);
    Entry &entry = *it->second;
    // From here on own_task_entry accepts the manager's signals for this kind, and no longer those
    // of a backup.
    entry.stage = Stage::ProjectTask;
    // Until the task's first report the bar stands where the prerequisites left it; a backup's
    // numbers were the backup's own.
    entry.progress = entry.pipelineTotal > 0 ? prerequisiteProgress(entry.pipelineTotal, entry.pipelineTotal)
                                             : CreationProgress{};
    // The empty step is emitted only if the prerequisites left a different one, since report_step
    // drops equal steps.
    report_step(project_id, {});
    tl::expected<void, Pr::Error> started;
    switch (entry.kind) {
    case Kind::Create:
        started = task_manager_.createNewProjectTask(entry.configuration, entry.projectFilePath, entry.demo);
        break;
    case Kind::Configure:
        // The file list is moved into the task, which leaves the entry's list empty.
        started = task_manager_.createConfigureProjectTask(entry.configuration, entry.projectFilePath,
                                                           entry.project, std::move(entry.fileList),
                                                           entry.migrationFlags, entry.dropCrossOs);
        break;
    case Kind::CrossOsUpgrade:
        started = task_manager_.createCrossOsUpgradeTask(entry.configuration, entry.projectFilePath,
                                                         entry.project, std::move(entry.fileList));
        break;
    }
    // A refused request would otherwise wait in this stage for ever, and be saved and issued
    // again at every session.
    if (!started)
        fail(project_id, CreationFailure::taskRefused(started.error()));
}

void ProjectCreator::on_pipeline_progress(const QString &project_id, uint current, uint total)
{
    const auto it = entries_.find(project_id);
    BASE_ASSERT(it != entries_.end(), return);
    // Kept so that start_task and on_task_manager_progress can pass the pipeline's total on.
    it->second->pipelineCurrent = current;
    it->second->pipelineTotal = total;
    report_progress(project_id, prerequisiteProgress(current, total));
}

void ProjectCreator::report_progress(const QString &project_id, CreationProgress progress)
{
    Entry *entry = find_entry(project_id);
    BASE_ASSERT(entry, return);
    entry->progress = progress;
    Q_EMIT taskProgressChanged(project_id, progress.current, progress.total);
}

void ProjectCreator::report_step(const QString &project_id, CreationStep step)
{
    Entry *entry = find_entry(project_id);
    BASE_ASSERT(entry, return);
    // Equal steps are dropped, so repeated reports of one step emit taskStepChanged only once.
    if (entry->step == step)
        return;
    entry->step = step;
    Q_EMIT taskStepChanged(project_id, step);
}

void ProjectCreator::on_pipeline_finished(const QString &project_id)
{
    Entry *entry = find_entry(project_id);
    BASE_ASSERT(entry, return);
    // A project made from a samples pack copies the pack's folder, which its download chose.
    const QByteArray &pack = entry->configuration.samplesPackId;
    // A Create with a pack but no demo skips this and goes straight to the task. An empty folder
    // from samplesPackFolder fails the request with the samples pack named as the step's package.
    if (entry->kind == Kind::Create && !pack.isEmpty() && entry->demo) {
        entry->demo->path = pipeline_creator_.samplesPackFolder(pack);
        if (entry->demo->path.isEmpty()) {
            fail(project_id, CreationFailure{CreationFailure::Reason::PackageUnknown, {}, {},
                                             CreationStep::Package::SamplesPack});
            return;
        }
    }
    // The pipeline is not run again; the entry keeps owning it until cleanup.
    start_task(project_id);
}

void ProjectCreator::on_pipeline_failed(const QString &project_id)
{
    BASE_ASSERT(isBeingCreated(project_id), return);
    // The reason is whatever the pipeline reports through its failure().
    fail(project_id, find_entry(project_id)->pipeline->failure());
}

ProjectCreator::Entry *ProjectCreator::own_task_entry(const QString &project_id, Pr::TaskType type) const
{
    Entry *entry = find_entry(project_id);
    if (!entry)
        return nullptr;
    // While the prerequisites run, the manager has no task for this id, so every manager signal
    // for it is ignored. Example: a Configure in the Backup stage accepts only TaskType::Backup,
    // and once in ProjectTask only TaskType::Configure.
    switch (entry->stage) {
    case Stage::Prerequisites:
        return nullptr;
    case Stage::Backup:
        return type == Pr::TaskType::Backup ? entry : nullptr;
    case Stage::ProjectTask:
        return type == taskTypeOf(entry->kind) ? entry : nullptr;
    }
    return nullptr;
}

void ProjectCreator::on_task_manager_finished(const QString &project_id, const Pr::ProjectTaskData &data)
{
    Entry *entry = own_task_entry(project_id, data.type);
    if (!entry)
        return;
    // The stage is read before the emit because receivers of taskFinished may end the request.
    const bool backupEnded = entry->stage == Stage::Backup;
    // An incomplete backup has ended the request before this.
    if (backupEnded)
        entry->backupDone = true;
    // These copies serve removeBackupMark below, which runs after the entry may be gone.
    const QString backup = entry->backupPath.value_or(QString());
    const QString source = entry->configuration.path;
    Q_EMIT taskFinished(project_id, data);
    if (!backupEnded) {
        cleanup(project_id);
        return;
    }
    // The entry is looked up again because a taskFinished receiver may have ended it; if it is
    // still there, the configure is announced as a Configure task and runs its template pipeline
    // or its project task.
    if (const Entry *const next = find_entry(project_id)) {
        const Pr::Config configuration = next->configuration;
        announce(project_id, configuration, Kind::Configure);
    }
    // The request is saved at its start without the backup: issued again it goes on with the
    // configure, so the mark that let it find its backup complete has served.
    Pr::Private::removeBackupMark(backup, source);
}

void ProjectCreator::on_task_manager_cancelled(const QString &project_id, const Pr::ProjectTaskData &data)
{
    if (!own_task_entry(project_id, data.type))
        return;
    // The signal is emitted before cleanup so that queries made during the emit still find the
    // entry.
    Q_EMIT taskCancelled(project_id, data);
    cleanup(project_id);
}

void ProjectCreator::on_task_manager_progress(const QString &project_id, const Pr::ProjectTaskData &data,
                                              uint current, uint total)
{
    const Entry *entry = own_task_entry(project_id, data.type);
    if (!entry)
        return;
    // The backup's numbers pass through.
    report_progress(project_id, entry->stage == Stage::ProjectTask
                                    ? projectTaskProgress(entry->pipelineTotal, int(current), int(total))
                                    : CreationProgress{int(current), int(total)});
}

// The finished signal that follows then finds no entry.
void ProjectCreator::on_task_manager_incomplete(const QString &project_id, const Pr::ProjectTaskData &data)
{
    const Entry *entry = own_task_entry(project_id, data.type);
    if (!entry)
        return;
    // Without its backup the configure must not run; without its file the project must not be
    // imported.
    const auto reason = entry->stage == Stage::Backup ? CreationFailure::Reason::BackupIncomplete
                                                      : CreationFailure::Reason::TaskIncomplete;
    fail(project_id, CreationFailure{reason, {}, {}});
}

void ProjectCreator::on_task_manager_refused(const QString &project_id, const Pr::ProjectTaskData &data,
                                             Pr::Error error)
{
    // As a refusal when the task was asked for: it never ran.
    if (own_task_entry(project_id, data.type))
        fail(project_id, CreationFailure::taskRefused(error));
}

void ProjectCreator::on_task_manager_steps_failed(const QString &project_id, const Pr::ProjectTaskData &data,
                                                  int count, const QStringList &paths)
{
    if (Entry *entry = own_task_entry(project_id, data.type)) {
        // These are stored only for the queries made during the taskFinished that follows; cleanup
        // erases them with the entry.
        entry->failedSteps = count;
        entry->failedPaths = paths;
    }
}

void ProjectCreator::on_task_manager_changes_kept(const QString &project_id, const Pr::ProjectTaskData &data,
                                                  const QVector<QPair<QString, QString>> &kept)
{
    if (Entry *entry = own_task_entry(project_id, data.type))
        entry->keptChanges = kept;
}

void ProjectCreator::on_task_manager_files_added(const QString &project_id, const Pr::ProjectTaskData &data,
                                                 const QStringList &paths)
{
    if (Entry *entry = own_task_entry(project_id, data.type))
        entry->addedFiles = paths;
}

void ProjectCreator::on_task_manager_entries_stood(const QString &project_id, const Pr::ProjectTaskData &data,
                                                   const QStringList &paths)
{
    if (Entry *entry = own_task_entry(project_id, data.type))
        entry->standingEntries = paths;
}

void ProjectCreator::fail(const QString &project_id, const tl::optional<CreationFailure> &failure)
{
    Entry *entry = find_entry(project_id);
    if (!entry)
        return;
    // The failure is stored so that failure() answers during taskFailed; a fail for an id already
    // erased does nothing.
    entry->failure = failure;
    Q_EMIT taskFailed(project_id);
    cleanup(project_id);
}

void ProjectCreator::cleanup(const QString &project_id)
{
    const Entry *entry = find_entry(project_id);
    if (!entry)
        return;
    // Flags and ids are copied before the emits because receivers of the unblock signals may end
    // the request.
    const bool sdkBlocked = entry->sdkBlocked;
    const bool templateBlocked = entry->templateBlocked;
    const QByteArray sdkId = entry->configuration.sdkId;
    const QByteArray templateId = entry->configuration.templateId;
    if (sdkBlocked)
        Q_EMIT requestUnblockSdk(sdkId);
    if (templateBlocked)
        Q_EMIT requestUnblockTemplate(templateId);
    // The entry is looked up again because a receiver of the unblock signals may already have
    // removed it.
    const auto it = entries_.find(project_id);
    if (it == entries_.end())
        return;
    // The pipeline may be emitting right now; it touches nothing of its own afterwards.
    const std::unique_ptr<Entry> gone = std::move(it->second);
    // The map entry is erased first and the Entry is destroyed only when gone leaves scope, so
    // anything its destruction reaches already sees the id as no longer queued.
    entries_.erase(it);
}

} // namespace App
