/*
 * Ties the project registry, the package provider, the task manager and the project creator to the
 * list models of the projects page, and turns their events into rows, dialogs signals and
 * notifications. A registry state change fills or clears every model; added, updated and removed
 * signals keep single rows in step. Creations come in through the onCreation* calls and removals
 * through task manager signals. Both end in announce_finished or announce_cancelled, which emit
 * only for ids that announce_start recorded. Starting a program first re-reads the project file
 * through project_as_it_stands. Slow folder scans run as jobs on the Tbb queue, and their results
 * return to this object through continuation futures.
 */
#include "ProjectPresenter.h"

#include "CreationFailureText.h"
#include "NamesInMessages.h"
#include "ProjectErrorText.h"
#include "private/AddonModels.h"
#include "private/AssetModels.h"
#include "private/CompatibleSdkFilterModel.h"
#include "private/MessageLists.h"
#include "private/ProjectModel.h"
#include "private/RunFilesCheck.h"
#include "private/SdkModel.h"
#include "private/StoredProblems.h"

#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/settings/SettingsPresenter.h>

#include <base/SoftAssert.h>
#include <config/IConfigFile.h>
#include <fs/IFileSystem.h>
#include <fs/Place.h>
#include <fs/Utils.h>
#include <package/SdkProvider.h>
#include <project/MigrationInfo.h>
#include <project/NameRules.h>
#include <project/PluginRules.h>
#include <project/Rules.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/models/PluginModel.h>
#include <project/pipelines/IProjectTaskManager.h>
#include <project/processing/EntryOwner.h>
#include <fs/FolderRemovalGuard.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>
#include <project/registry/ProjectNesting.h>
#include <project/runner/ProjectRunner.h>
#include <project/runner/Run.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>
#include <utils/Desktop.h>
#include <utils/OsType.h>
#include <utils/UniqueString.h>
#include <utils/notify/INotifyService.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace App {
namespace {

// The vendor written and returned when the config holds none for a plugin vendor key.
const QString DEFAULT_VENDOR = QStringLiteral("Local");
const QString EDITOR_PLUGIN_VENDOR_KEY = QStringLiteral("project/default_plugin_vendor");
const QString ENGINE_PLUGIN_VENDOR_KEY = QStringLiteral("project/default_engine_plugin_vendor");
// Folder name under the documents location, used when no default project path is stored.
const QString DEFAULT_PROJECTS_FOLDER = QStringLiteral("BRAKMOR Projects");
// SDK releases after this one ship their data folders also as archives beside them.
constexpr quint16 LAST_INTERNAL_VERSION_WITHOUT_DATA_ARCHIVES = 59;
// The record a project task keeps of its writes in the project folder while it runs: one that a
// killed run left is the program's, never the user's.
const QString RUN_RECORD_FILE = QStringLiteral(".quillory-written");

// The chosen project file as every step of an import takes it: its path cleaned as text, as the
// registry keeps it. The system would climb a ".." after a link out of the link's target, to
// another file than the one summarised and checked.
QString chosenProjectFile(const QString &filepath)
{
    // Cleaning is purely lexical: "a/b/../c" becomes "a/c" without asking the file system, so a
    // link at "b" is never followed.
    return QDir::cleanPath(filepath);
}

// Projects as the dialogs name them, several of which may have the same name: each a map of its
// "name" and its "folder".
QVariantList namedFolders(const QVector<Pr::ListedFolder> &projects)
{
    QVariantList named;
    for (const Pr::ListedFolder &project : projects)
        named.append(QVariantMap{{QStringLiteral("name"), project.name}, {QStringLiteral("folder"), project.folder}});
    return named;
}

// The projects inside a removed project's folder, which stayed: with the folders that hold them
// where the folder was deleted, as they were where Keep Data took only the project's own files.
QString keptProjectsText(const QStringList &lines, bool keptData = false)
{
    // The lines come already formatted, and listedInAMessage gets only their count and an accessor
    // by index. keptData picks which of the two wordings is used.
    const QString list = Private::listedInAMessage(lines.size(), [&lines](int index) { return lines.at(index); });
    return keptData ? QObject::tr("These projects inside the project's folder were left as they are, with all "
                                  "their files:%1")
                          .arg(list)
                    : QObject::tr("These projects inside the deleted folder stay, with the folders that hold "
                                  "them:%1")
                          .arg(list);
}

QString undeletedFilesText(const QString &folder, const QStringList &undeleted)
{
    // The folder and every undeleted path pass through isolatedPath before they enter the styled
    // text.
    const QString list = Private::listedInAMessage(
        undeleted.size(), [&undeleted](int index) { return Private::isolatedPath(undeleted.at(index)); });
    return QObject::tr("These files in <b>%1</b> could not be deleted and are left there:%2")
        .arg(Private::isolatedPath(folder), list);
}

// What failed steps were to place, as the end of the message that counts them.
QString unplacedFilesText(const QStringList &paths)
{
    // With nothing unplaced, nothing is added, and the counting message ends with its log path.
    if (paths.isEmpty())
        return {};
    const QString list = Private::listedInAMessage(
        paths.size(), [&paths](int index) { return Private::isolatedPath(paths.at(index)); });
    return QStringLiteral("<br><br>")
           + QObject::tr("These files and folders could not be placed in the project:%1").arg(list);
}

// Builds one mount record: a read-only mount of dataPath tagged with the demo's version. An
// archive also gets strip_root_folder set.
QJsonObject mountFile(const QString &dataPath, bool archive, const QString &version)
{
    QJsonObject object{{QStringLiteral("data_path"), dataPath},
                       {QStringLiteral("readonly"), true},
                       {QStringLiteral("version"), version}};
    if (archive)
        object.insert(QStringLiteral("strip_root_folder"), true);
    return object;
}

} // namespace

// The registry, providers, creator, runner, file system, config, settings, notifier and project
// model are held by reference. The SDK, addon and asset models and the stored problems are created
// and owned here.
ProjectPresenter::ProjectPresenter(Pr::ProjectManager &projects, const Pr::PackageProvider &packages,
                                   const Pk::SdkProvider &catalogue, Pr::IProjectTaskManager &tasks,
                                   ProjectCreator &creator, const SavedProjectRequests &savedRequests,
                                   const Pr::ProjectRunner &runner, Fs::IFileSystem &fs, Cf::IConfigFile &config,
                                   SettingsPresenter &settings, Utils::INotifyService &notifier,
                                   Private::ProjectModel &projectModel, QObject *parent)
    : QObject(parent)
    , m_projects(projects)
    , m_packages(packages)
    , m_catalogue(catalogue)
    , m_tasks(tasks)
    , m_creator(creator)
    , m_savedRequests(savedRequests)
    , m_runner(runner)
    , m_fs(fs)
    , m_config(config)
    , m_settings(settings)
    , m_notifier(notifier)
    , m_projectModel(projectModel)
    , m_sdkModel(std::make_unique<Private::SdkModel>())
    , m_addonModel(std::make_unique<Private::PrAddonModel>())
    , m_assetModel(std::make_unique<Private::PrAssetModel>())
    , m_problems(std::make_unique<Private::StoredProblems>(config))
{
    connect(&m_projects, &Pr::ProjectManager::stateChanged, this, &ProjectPresenter::on_state_changed);
    connect(&m_projects, &Pr::ProjectManager::added, this, &ProjectPresenter::on_project_added);
    connect(&m_projects, &Pr::ProjectManager::updated, this, &ProjectPresenter::on_project_updated);
    connect(&m_projects, &Pr::ProjectManager::removed, this, &ProjectPresenter::on_project_removed);
    connect(&m_packages, &Pr::PackageProvider::sdkAdded, this, &ProjectPresenter::on_sdk_added);
    connect(&m_packages, &Pr::PackageProvider::sdkRemoved, this, &ProjectPresenter::on_sdk_removed);
    connect(&m_packages, &Pr::PackageProvider::addonAdded, this, &ProjectPresenter::on_addon_added);
    connect(&m_packages, &Pr::PackageProvider::addonRemoved, this, &ProjectPresenter::on_addon_removed);
    connect(&m_packages, &Pr::PackageProvider::assetAdded, this, &ProjectPresenter::on_asset_added);
    connect(&m_packages, &Pr::PackageProvider::assetRemoved, this, &ProjectPresenter::on_asset_removed);
    // Every task start is announced, so that its end can later be matched. Only removals change
    // rows here; creation rows are made by onCreationStarted.
    connect(&m_tasks, &Pr::IProjectTaskManager::taskStarted, this,
            [this](const QString &id, const Pr::ProjectTaskData &data) {
                if (data.type == Pr::TaskType::Remove)
                    on_task_started(id, data);
                announce_start(id, data);
            });
    connect(&m_tasks, &Pr::IProjectTaskManager::taskFinished, this,
            [this](const QString &id, const Pr::ProjectTaskData &data) {
                if (data.type == Pr::TaskType::Remove)
                    on_task_finished(id, data);
            });
    // Paths a removal could not delete are held by task id until its finish reads them.
    connect(&m_tasks, &Pr::IProjectTaskManager::undeletedFiles, this,
            [this](const QString &id, const QStringList &paths) {
                m_incompleteRemovals.insert(id, paths);
            });
    // An incomplete removal without paths still gets an empty entry, so its finish takes the
    // incomplete branch. A list that undeletedFiles already stored is not replaced.
    connect(&m_tasks, &Pr::IProjectTaskManager::taskIncomplete, this,
            [this](const QString &id, const Pr::ProjectTaskData &data) {
                if (data.type == Pr::TaskType::Remove && !m_incompleteRemovals.contains(id))
                    m_incompleteRemovals.insert(id, {});
            });
    connect(&m_tasks, &Pr::IProjectTaskManager::taskCancelled, this,
            [this](const QString &id, const Pr::ProjectTaskData &data) {
                if (data.type == Pr::TaskType::Remove)
                    on_task_cancelled(id, data);
            });
    // Progress, like start, finish and cancel, reaches the rows only for removals.
    connect(&m_tasks, &Pr::IProjectTaskManager::taskProgressChanged, this,
            [this](const QString &id, const Pr::ProjectTaskData &data, uint current, uint total) {
                if (data.type == Pr::TaskType::Remove)
                    on_task_progress_changed(id, data, current, total);
            });
    connect(&m_tasks, &Pr::IProjectTaskManager::migrationStarted, this,
            &ProjectPresenter::migrationStarted);
    connect(&m_tasks, &Pr::IProjectTaskManager::migrationFinished, this,
            &ProjectPresenter::on_migration_finished);
}

ProjectPresenter::~ProjectPresenter() = default;

// The project model is shared and not owned; each of the other three model getters hands out a
// model owned here.
QAbstractItemModel *ProjectPresenter::projectModel() const
{
    return &m_projectModel;
}

QAbstractItemModel *ProjectPresenter::sdkModel() const
{
    return m_sdkModel.get();
}

QAbstractItemModel *ProjectPresenter::addonModel() const
{
    return m_addonModel.get();
}

QAbstractItemModel *ProjectPresenter::assetModel() const
{
    return m_assetModel.get();
}

// ---- Models ----

void ProjectPresenter::initModels()
{
    // Projects and their stored problems come first, so that the queued requests find their rows
    // listed. The SDK list follows and then the packages. A registry with no project list trips
    // the assert and fills nothing.
    const auto projects = m_projects.projects();
    BASE_ASSERT(projects, return );
    for (const Pr::IdProjectPair &pair : *projects) {
        // A missing path or a failed integrity check gives an empty folder or an invalid row
        // instead of skipping the project.
        const QString folder = m_projects.findPath(pair.id).value_or(QString());
        const bool valid = m_projects.checkProjectIntegrity(pair.id).value_or(false);
        m_projectModel.appendProject(pair.id, pair.project, folder, valid);
        show_stored_problems(pair.id);
    }
    show_queued_requests();
    const QVector<Pr::Sdk> sdks = m_packages.sdks();
    m_sdkModel->append(sdks);
    m_projectModel.setAvailableSdks(sdks);
    for (const Pr::Addon &addon : m_packages.addons())
        m_addonModel->append(addon, m_packages.findAddonDepsById(addon.id).value_or(QStringList()));
    for (const Pr::Asset &asset : m_packages.assets())
        m_assetModel->append(asset, m_packages.findAssetDepsById(asset.id).value_or(QStringList()));
}

// Requests outlive the session that queued them: a new list shows each as its start did.
void ProjectPresenter::show_queued_requests()
{
    // A New request gets a task row only when its id is not listed yet. Any other type turns a
    // listed project row into a task row unless it is one already. Every other case is skipped
    // together with its progress. A shown request then gets its saved progress and step back.
    for (const ProjectCreator::Queued &request : m_creator.queued()) {
        const QString &id = request.projectId;
        const bool listed = m_projectModel.getIndex(id).isValid();
        if (request.type == Pr::TaskType::New && !listed) {
            const auto sdk = sdk_caption_of(request.configuration);
            m_projectModel.appendTask(request.configuration, sdk.first, sdk.second, request.cancellable,
                                      request.type);
        } else if (request.type != Pr::TaskType::New && listed && !m_projectModel.isTask(id)) {
            m_projectModel.replaceProjectWithTask(id, request.cancellable, request.type);
        } else {
            continue;
        }
        m_projectModel.taskProgressChanged(id, request.progress.current, request.progress.total);
        m_projectModel.taskStepChanged(id, request.step);
    }
}

// A request restored from the saved ones keeps its SDK's id alone: the name and version are
// those of the installed SDK, else those of the catalogue's that the creation downloads.
QPair<QString, QString> ProjectPresenter::sdk_caption_of(const Pr::Config &config) const
{
    // The config's own SDK name wins. Then come the installed SDK's name and version, then the
    // catalogue's. When none is found, the config's name and version are returned as they are.
    if (!config.sdkName.isEmpty())
        return {config.sdkName, config.sdkVersion};
    if (const auto installed = m_packages.findSdkById(QString::fromLatin1(config.sdkId)))
        return {installed->name, installed->version};
    if (const auto offered = m_catalogue.getSdk(config.sdkId))
        return {offered->name, QString::fromLatin1(offered->version)};
    return {config.sdkName, config.sdkVersion};
}

// Empties all four models and leaves the registry and the providers untouched.
void ProjectPresenter::clearModels()
{
    m_projectModel.clear();
    m_sdkModel->clear();
    m_addonModel->clear();
    m_assetModel->clear();
}

bool ProjectPresenter::isLoading() const
{
    return m_projects.getState() == Pr::State::Loading;
}

void ProjectPresenter::setLogFilePath(const QString &path)
{
    m_logFilePath = path;
}

void ProjectPresenter::on_state_changed()
{
    // Ready fills the models; every other state clears them. loadingChanged is emitted in both
    // cases.
    if (m_projects.getState() == Pr::State::Ready)
        initModels();
    else
        clearModels();
    Q_EMIT loadingChanged();
}

bool ProjectPresenter::has_task_row(const QString &id) const
{
    // True only for an id that has a row and whose row is a task.
    return m_projectModel.getIndex(id).isValid() && m_projectModel.isTask(id);
}

void ProjectPresenter::on_project_added(const QString &id)
{
    // A task row for the id, such as a creation that registered its project, becomes the project's
    // row. Otherwise a new row is appended as valid, and its integrity is then checked. A missing
    // project or path trips the assert and leaves the model unchanged.
    const bool task = has_task_row(id);
    const auto project = m_projects.find(id);
    BASE_ASSERT(project.has_value(), return );
    const auto path = m_projects.findPath(id);
    BASE_ASSERT(path.has_value(), return );
    if (task)
        m_projectModel.replaceTaskWithProject(id, *project, *path);
    else
        m_projectModel.appendProject(id, *project, *path, true);
    m_projectModel.updateProjectIntegrity(id, m_projects.checkProjectIntegrity(id).value_or(false));
}

void ProjectPresenter::on_project_updated(const QString &id)
{
    // A failed integrity check, or one that returns no value, marks the row invalid.
    const bool valid = m_projects.checkProjectIntegrity(id).value_or(false);
    const auto project = m_projects.find(id);
    BASE_ASSERT(project, return );
    m_projectModel.updateProject(id, *project, valid);
}

void ProjectPresenter::show_stored_problems(const QString &id)
{
    // Restores the problem count and its kind to the row; nothing changes when no problems are
    // stored for the id.
    if (const auto problems = m_problems->find(id))
        m_projectModel.setProblems(id, problems->count, problems->atCreation);
}

void ProjectPresenter::on_project_removed(const QString &id)
{
    // Stored problems are forgotten even when the project has no row.
    m_problems->forget(id);
    if (m_projectModel.getIndex(id).isValid())
        m_projectModel.erase(id);
}

void ProjectPresenter::on_sdk_added(const QString &id)
{
    const auto sdk = m_packages.findSdkById(id);
    BASE_ASSERT(sdk, return );
    m_sdkModel->append(*sdk);
    // The project model's SDK list is reset from the provider's whole list, not just from the one
    // SDK added.
    m_projectModel.setAvailableSdks(m_packages.sdks());
}

void ProjectPresenter::on_sdk_removed(const QString &id)
{
    m_sdkModel->erase(id);
    // The SDK row is dropped, and the project model's SDK list is refreshed from the provider.
    m_projectModel.setAvailableSdks(m_packages.sdks());
}

void ProjectPresenter::on_addon_added(const QString &id)
{
    const auto addon = m_packages.findAddonById(id);
    BASE_ASSERT(addon, return );
    m_addonModel->append(*addon, m_packages.findAddonDepsById(id).value_or(QStringList()));
}

void ProjectPresenter::on_addon_removed(const QString &id)
{
    m_addonModel->remove(id);
}

void ProjectPresenter::on_asset_added(const QString &id)
{
    const auto asset = m_packages.findAssetById(id);
    BASE_ASSERT(asset, return );
    m_assetModel->append(*asset, m_packages.findAssetDepsById(id).value_or(QStringList()));
}

void ProjectPresenter::on_asset_removed(const QString &id)
{
    m_assetModel->remove(id);
}

// ---- Task starts and ends ----

void ProjectPresenter::announce_start(const QString &id, const Pr::ProjectTaskData &data)
{
    // Keeps the task data by id, so that the single-argument announce_cancelled can report it
    // later.
    m_announced.insert(id, data);
    Q_EMIT taskStarted(id, data);
}

void ProjectPresenter::announce_finished(const QString &id, const Pr::ProjectTaskData &data)
{
    // Emits only for an announced id, and only once, since the entry is removed here.
    if (m_announced.remove(id) > 0)
        Q_EMIT taskFinished(id, data);
}

void ProjectPresenter::announce_cancelled(const QString &id, const Pr::ProjectTaskData &data)
{
    if (m_announced.remove(id) > 0)
        Q_EMIT taskCancelled(id, data);
}

void ProjectPresenter::announce_cancelled(const QString &id)
{
    // Used where no task data is at hand: the data kept at the start is emitted, and an id never
    // announced emits nothing.
    const auto it = m_announced.constFind(id);
    if (it == m_announced.cend())
        return;
    const Pr::ProjectTaskData data = *it;
    m_announced.erase(it);
    Q_EMIT taskCancelled(id, data);
}

void ProjectPresenter::on_task_started(const QString &id, const Pr::ProjectTaskData &data)
{
    // A row that is a task already, such as a restored request, is replaced by the new task;
    // otherwise the project row becomes one.
    if (has_task_row(id))
        m_projectModel.replaceTaskWithTask(id, data.cancellable, data.type);
    else
        m_projectModel.replaceProjectWithTask(id, data.cancellable, data.type);
}

void ProjectPresenter::on_task_progress_changed(const QString &id, const Pr::ProjectTaskData &,
                                                uint current, uint total)
{
    // Only removals started through createRemove* are tracked. Any other removal, such as the
    // cleanup after a cancelled task, moves no row's progress.
    if (m_trackedTaskIds.contains(id))
        m_projectModel.taskProgressChanged(id, static_cast<int>(current), static_cast<int>(total));
}

void ProjectPresenter::on_task_finished(const QString &id, const Pr::ProjectTaskData &data)
{
    // The tracking and Keep Data marks are cleared first. An id marked by undeletedFiles or
    // taskIncomplete goes the incomplete way; otherwise the row and the registry entry are
    // removed.
    m_trackedTaskIds.remove(id);
    const bool keptData = m_keepDataRemovals.remove(id);
    const bool complete = !m_incompleteRemovals.contains(id);
    if (!complete) {
        finish_incomplete_removal(id, data, m_incompleteRemovals.take(id), keptData);
    } else {
        if (has_task_row(id))
            m_projectModel.erase(id);
        m_projects.remove(id);
    }
    // Projects kept inside the folder are reported once. During a sample removal they are folded
    // into its summary instead of a message of their own.
    const QStringList kept = m_keptProjects.take(id);
    if (m_sampleRemovals.contains(id))
        m_keptInSamples << kept;
    else if (!kept.isEmpty())
        m_notifier.info(QObject::tr("Other Projects Kept"), keptProjectsText(kept, keptData));
    // The sample summary is counted before the end is announced. Any id not taken by a sample
    // removal is ignored there.
    end_sample_removal(id, complete);
    announce_finished(id, data);
}

void ProjectPresenter::finish_incomplete_removal(const QString &id, const Pr::ProjectTaskData &data,
                                                 const QStringList &undeleted, bool keptData)
{
    // A removal of a project the registry does not know names the project instead.
    const QString folder = m_projects.findPath(id).value_or(data.name);
    // The project stays listed only when Keep Data was not chosen, the registry still knows it,
    // and its project file still exists as a file.
    const QString file = m_projects.findProjectFilepath(id).value_or(QString());
    const auto project = m_projects.find(id);
    // Keep Data forgets the project as asked, its file being the user's now.
    const bool stays = !keptData && project && !file.isEmpty() && m_fs.isFile(file) && !m_fs.isDir(file);
    if (stays) {
        if (has_task_row(id))
            m_projectModel.replaceTaskWithProject(id, *project, folder);
        show_stored_problems(id);
        m_projectModel.updateProjectIntegrity(id, m_projects.checkProjectIntegrity(id).value_or(false));
    } else {
        if (has_task_row(id))
            m_projectModel.erase(id);
        m_projects.remove(id);
    }
    QString text;
    // Named undeleted paths get their list. Without them the text only says whether the project
    // stayed in the list.
    if (!undeleted.isEmpty())
        text = undeletedFilesText(folder, undeleted);
    else if (stays)
        text = QObject::tr("Some files in <b>%1</b> could not be deleted and are left there; the project stays "
                           "in the list.")
                   .arg(Private::isolatedPath(folder));
    else
        text = QObject::tr("Some files in <b>%1</b> could not be deleted and are left there.")
                   .arg(Private::isolatedPath(folder));
    m_notifier.warning(QObject::tr("Project Deletion Incomplete"), text);
}

void ProjectPresenter::on_task_cancelled(const QString &id, const Pr::ProjectTaskData &data)
{
    // The row is cancelled and the end announced. A config is needed to start a removal of its
    // path with no kept folders; task data without one stops after the announcement.
    m_projectModel.cancelTask(id);
    announce_cancelled(id, data);
    BASE_ASSERT(data.config.has_value(), return );
    // A creation's folder holds no other project: the forms refuse one around another.
    m_tasks.createRemoveProjectTask(id, data.config->name, data.config->path, {});
}

void ProjectPresenter::onCreationStarted(const QString &project_id, const Pr::Config &config,
                                         bool cancellable, Pr::TaskType type)
{
    // The config and type are kept by id, because onCreationFailed gets only the id and still
    // needs both.
    m_creationTypes.insert(project_id, CreationRequest{config, type});
    switch (type) {
    // New adds a task row; Configure, Backup and CrossOsUpgrade turn the listed row into a task;
    // Remove adds nothing.
    case Pr::TaskType::New: {
        const auto sdk = sdk_caption_of(config);
        m_projectModel.appendTask(config, sdk.first, sdk.second, cancellable, type);
        break;
    }
    case Pr::TaskType::Configure:
    case Pr::TaskType::Backup:
    case Pr::TaskType::CrossOsUpgrade:
        m_projectModel.replaceProjectWithTask(project_id, cancellable, type);
        break;
    case Pr::TaskType::Remove:
        break;
    }
}

void ProjectPresenter::onCreationProgressChanged(const QString &project_id, int current, int total)
{
    m_projectModel.taskProgressChanged(project_id, current, total);
}

void ProjectPresenter::onCreationStepChanged(const QString &project_id, const CreationStep &step)
{
    m_projectModel.taskStepChanged(project_id, step);
}

void ProjectPresenter::onCreationFinished(const QString &project_id, const Pr::ProjectTaskData &data)
{
    // A Backup's request stays recorded after it finishes. finish_creation runs before both
    // reports, so they find a project row and not a task.
    if (data.type != Pr::TaskType::Backup)
        m_creationTypes.remove(project_id);
    finish_creation(project_id, data);
    report_failed_steps(project_id, data);
    report_kept_changes(project_id);
    announce_finished(project_id, data);
}

void ProjectPresenter::report_failed_steps(const QString &project_id, const Pr::ProjectTaskData &data)
{
    // The count is read before the checks, but only a listed project row that is not a backup is
    // reported on.
    const int count = m_creator.failedSteps(project_id);
    const QModelIndex row = m_projectModel.getIndex(project_id);
    // A creation whose project could not be added has said so already.
    if (!row.isValid() || m_projectModel.isTask(project_id) || data.type == Pr::TaskType::Backup)
        return;
    // Every step done: whatever was missing is there now.
    if (count <= 0) {
        // Clearing both the stored problems and the row drops the mark from earlier runs as well.
        m_problems->forget(project_id);
        m_projectModel.setProblems(project_id, 0, false);
        return;
    }
    const bool created = data.type == Pr::TaskType::New;
    // The count is stored with whether it arose at creation, so the row shows it again after a
    // restart through show_stored_problems.
    m_problems->keep(project_id, {count, created});
    m_projectModel.setProblems(project_id, count, created);
    const QString title = created ? QObject::tr("Project Created with Problems")
                                  : QObject::tr("Project Configured with Problems");
    const QString text =
        created ? QObject::tr("The project <b>%1</b> was created with %n problem(s); the log says what failed: "
                              "<b>%2</b>",
                              nullptr, count)
                : QObject::tr("The project <b>%1</b> was configured with %n problem(s); the log says what "
                              "failed: <b>%2</b>",
                              nullptr, count);
    const QString name = row.data(Private::ProjectModel::DisplayNameRole).toString();
    // The path begins a line of its own, so that it wraps only between its own parts and never
    // after its first slash, which no break may precede.
    const QString logPath = QStringLiteral("<br>") + Private::isolatedPath(m_logFilePath);
    m_notifier.warning(title, text.arg(Private::isolatedName(name), logPath)
                                  + unplacedFilesText(m_creator.failedPaths(project_id)));
}

// One message for what the run left of the user's and what it added that the project did not
// have, so that a run never ends in a row of dialogs.
void ProjectPresenter::report_kept_changes(const QString &project_id)
{
    // Changes kept from the user, standing entries and added files all come from the creator's
    // record of this run. Nothing is shown when no changes were kept, no files were added, or the
    // project has no row.
    const QVector<QPair<QString, QString>> kept = m_creator.keptChanges(project_id);
    const QStringList standing = m_creator.standingEntries(project_id);
    const QStringList added = m_creator.addedFiles(project_id);
    const QModelIndex row = m_projectModel.getIndex(project_id);
    if ((kept.isEmpty() && added.isEmpty()) || !row.isValid())
        return;
    // Those with the program's version beside them, those the run would have removed, and those
    // that stood where the run places its own only when none stands.
    QVector<QPair<QString, QString>> beside;
    QVector<QPair<QString, QString>> notRemoved;
    QVector<QPair<QString, QString>> stood;
    for (const auto &entry : kept)
        (!entry.second.isEmpty() ? beside : standing.contains(entry.first) ? stood : notRemoved).append(entry);
    // A configure regenerates more than a creation from a template placed, such as the
    // documentation files and the application template's includes: the user learns of each entry
    // that appears.
    QVector<QPair<QString, QString>> placed;
    for (const QString &path : added)
        placed.append({path, QString()});
    const QString name = Private::isolatedName(row.data(Private::ProjectModel::DisplayNameRole).toString());
    const QString folder = m_projects.findPath(project_id).value_or(QString());
    // The kind, file or folder, is read from what stands now at the path inside the project
    // folder.
    const auto kind = [&folder](const QPair<QString, QString> &entry) {
        return Private::entryKindAt(Fs::join(folder, entry.first));
    };
    // Each path on a line of its own, so that a narrow dialog wraps none of them.
    const auto path = [](const QPair<QString, QString> &entry) { return Private::isolatedPath(entry.first); };
    const auto pathAndSide = [](const QPair<QString, QString> &entry) {
        return Private::isolatedPath(entry.first) + QStringLiteral("<br>")
               + QObject::tr("new version: %1").arg(Private::isolatedPath(entry.second));
    };
    QStringList paragraphs;
    paragraphs << Private::keptByKind(beside, kind, Private::KeptOutcome::Beside, pathAndSide, name)
               << Private::keptByKind(notRemoved, kind, Private::KeptOutcome::NotRemoved, path, name)
               << Private::keptByKind(stood, kind, Private::KeptOutcome::Standing, path, name)
               << Private::keptByKind(placed, kind, Private::KeptOutcome::Added, path, name);
    // The four groups appear in a fixed order: beside, not removed, standing, added.
    const QString text = paragraphs.join(QStringLiteral("<br><br>"));
    // Kept edits that the run would have replaced or removed warn. Only standing entries or added
    // files get an info message.
    if (!beside.isEmpty() || !notRemoved.isEmpty())
        m_notifier.warning(QObject::tr("Your Changes Were Kept"), text);
    else if (!stood.isEmpty())
        m_notifier.info(QObject::tr("Your Changes Were Kept"), text);
    else
        m_notifier.info(QObject::tr("Files Added to the Project"), text);
}

void ProjectPresenter::finish_creation(const QString &project_id, const Pr::ProjectTaskData &data)
{
    // A task without a config trips the assert and changes nothing.
    BASE_ASSERT(data.config.has_value(), return );
    if (data.type == Pr::TaskType::New) {
        QString reason;
        // Registered meanwhile by other means: the project is there all the same.
        if (is_registered_as(project_id, data.projectFilePath)) {
            if (has_task_row(project_id))
                on_project_added(project_id);
            showCrossOsDialogIfNeeded(project_id);
        } else if (!importProject(data.projectFilePath, &reason)) {
            // The files stay where they are: by now they need not all be ours.
            m_projectModel.erase(project_id);
            m_notifier.warning(QObject::tr("Project Creation Failed"),
                               QObject::tr("The project in <b>%1</b> could not be added: %2")
                                   .arg(Private::isolatedPath(data.config->path), reason));
        }
        return;
    }
    const auto project = m_projects.find(project_id);
    BASE_ASSERT(project.has_value(), return );
    const auto path = m_projects.findPath(project_id);
    BASE_ASSERT(path.has_value(), return );
    // Other types turn the task row back into the project. The registry refreshes the project for
    // all but Backup.
    m_projectModel.replaceTaskWithProject(project_id, *project, *path);
    if (data.type != Pr::TaskType::Backup)
        m_projects.refresh(project_id);
    if (data.type == Pr::TaskType::Configure) {
        const auto refreshed = m_projects.find(project_id);
        BASE_ASSERT(refreshed, return );
        // all_of is true for an empty list, so a project with no OS configurations never signals
        // stale.
        const bool upToDate = std::all_of(refreshed->osConfigs.cbegin(), refreshed->osConfigs.cend(),
                                          [](const Pr::OsConfig &os) { return os.upToDate; });
        if (!upToDate)
            Q_EMIT crossOsOtherOsStale(project_id);
    }
}

void ProjectPresenter::onCreationFailed(const QString &project_id)
{
    // The request is taken out, so a second failure finds none. Without one, the task is treated
    // as New.
    const tl::optional<CreationRequest> request =
        m_creationTypes.contains(project_id) ? tl::make_optional(m_creationTypes.take(project_id))
                                             : tl::nullopt;
    const bool registered = m_projects.find(project_id).has_value();
    const Pr::TaskType type = request ? request->type : Pr::TaskType::New;
    // A project the registry knows keeps its row, with its stored problems. An unknown one loses
    // its row, and only a New request's folder is handed to remove_made_folder.
    if (registered) {
        const auto project = m_projects.find(project_id);
        const QString path = m_projects.findPath(project_id).value_or(QString());
        m_projectModel.replaceTaskWithProject(project_id, *project, path);
        show_stored_problems(project_id);
    } else {
        m_projectModel.erase(project_id);
        if (request && type == Pr::TaskType::New)
            remove_made_folder(request->config.path);
    }
    const QString title = type == Pr::TaskType::New ? QObject::tr("Project Creation Failed")
                                                    : QObject::tr("Project Configuration Failed");
    const tl::optional<CreationFailure> failure = m_creator.failure(project_id);
    QString text = Private::mapCreationFailure(failure, type == Pr::TaskType::New);
    // The folder that stopped the backup is as the backup left it: the dialog's check tells why.
    const tl::optional<QString> backup = m_creator.backupPath(project_id);
    // Only an incomplete backup whose folder is now refused gets the reason and the backup path
    // added.
    if (failure && failure->reason == CreationFailure::Reason::BackupIncomplete && backup) {
        if (const QString refused = backup_folder_refusal(*backup); !refused.isEmpty())
            text += QStringLiteral("<br>%1: %2").arg(refused, Private::isolatedPath(*backup));
    }
    m_notifier.warning(title, text);
    // Uses the data kept at the start, since a failure brings no task data.
    announce_cancelled(project_id);
}

void ProjectPresenter::onCreationCancelled(const QString &project_id, const Pr::ProjectTaskData &data)
{
    // The recorded request is dropped and the end announced. Without a config nothing more
    // happens; only a New creation loses its row and its made folder.
    m_creationTypes.remove(project_id);
    m_projectModel.cancelTask(project_id);
    announce_cancelled(project_id, data);
    BASE_ASSERT(data.config.has_value(), return );
    if (data.type != Pr::TaskType::New)
        return;
    // A task that ran has taken back what it made before it ended; the folder may hold the
    // user's files by now, and another project.
    m_projectModel.erase(project_id);
    remove_made_folder(data.config->path);
}

// ---- Import ----

bool ProjectPresenter::importProject(const QString &filepath, QString *reason, QString *id)
{
    // Every later step uses the cleaned path, so the checks and the registry see the same file.
    const QString path = chosenProjectFile(filepath);
    const auto bytes = m_fs.readFile(path, Pr::Project::FILE_SIZE_LIMIT);
    if (bytes) {
        const QJsonDocument document = QJsonDocument::fromJson(*bytes);
        const auto project = Pr::Project::fromRecord(document.object());
        // Only a JSON object whose record fails as Error::Invalid gets the name text here. An
        // unreadable file or any other error falls through to the registry's import, which gives
        // its own reason.
        if (document.isObject() && !project && project.error() == Pr::Error::Invalid) {
            *reason = QObject::tr("the project name is not a valid file name");
            return false;
        }
    }
    // As the registry takes it: a project file that is a link belongs to the folder it leads into.
    // The registry names a project listed in the folder itself.
    const QString folder = Fs::getPath(Fs::resolvedPath(path));
    // The nesting check is skipped when the registry already lists the folder, so that case gets
    // the registry's own error.
    if (!m_projects.findByPath(folder)) {
        const QString nested = Private::nestedFolderRefusal(Pr::folderNesting(m_projects, folder));
        if (!nested.isEmpty()) {
            *reason = nested;
            return false;
        }
    }
    // On success the new id is written out when asked for, and the cross-OS dialog is checked.
    const auto imported = m_projects.import(path);
    if (!imported) {
        *reason = Private::projectFileReason(imported.error());
        return false;
    }
    if (id)
        *id = *imported;
    showCrossOsDialogIfNeeded(*imported);
    return true;
}

void ProjectPresenter::check_run_files(const QString &id)
{
    const auto project = m_projects.find(id);
    const auto file = m_projects.findProjectFilepath(id);
    // One that cannot run here gets the cross-OS dialogs instead.
    if (!project || !file || !check_run_allowed(*project))
        return;
    // The scan runs as a job on the Tbb queue; thenFuncImpl hands the list back to this object.
    auto found = std::make_shared<Tbb::ContinuationFuture<QStringList>>();
    // The project file is captured by value and the file system by pointer, so the job keeps no
    // reference into this call's frame.
    auto look = [file = *file, fs = &m_fs] { return Private::missingRunFiles(file, *fs); };
    Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(look)>>(std::move(look), found));
    found->thenFuncImpl(this, [this, id, file = *file](const QStringList &missing) {
        // The project may have been removed or moved during the scan, so the result counts only
        // while the id is still registered with the same file.
        if (!missing.isEmpty() && is_registered_as(id, file))
            Q_EMIT runFilesMissing(id, missing, run_files_offer(id));
    });
}

QVariantMap ProjectPresenter::run_files_offer(const QString &id) const
{
    const QModelIndex row = m_projectModel.getIndex(id);
    using Role = Private::ProjectModel;
    const QString sdk = QStringLiteral("%1 %2").arg(row.data(Role::SdkNameRole).toString(),
                                                    row.data(Role::SdkVersionRole).toString());
    // With its SDK gone, an installed SDK that the configure form offers the project when asked to
    // upgrade it, a samples project's too: one of the same release and another type as well.
    const auto project = m_projects.find(id);
    const QVector<Pr::Sdk> installed = m_packages.sdks();
    // Upgrading is offered only when the row is not marked unsupported and some installed SDK is
    // compatible with the project's SDK, with the last isCompatibleSdk argument set to true.
    const bool movable = project && !row.data(Role::UnsupportedSdkRole).toBool()
                         && std::any_of(installed.cbegin(), installed.cend(), [&project](const Pr::Sdk &sdk) {
                                return Private::isCompatibleSdk(project->getSdk(), sdk, true);
                            });
    // An installed SDK means "configure", a compatible one "upgrade", and neither "sdks".
    const QString action = row.data(Role::SdkInstalledRole).toBool() ? QStringLiteral("configure")
                           : movable                                 ? QStringLiteral("upgrade")
                                                                     : QStringLiteral("sdks");
    return {{QStringLiteral("sdk"), sdk}, {QStringLiteral("action"), action}};
}

bool ProjectPresenter::is_registered_as(const QString &id, const QString &projectFile) const
{
    const auto registered = m_projects.findProjectFilepath(id);
    // isSamePlace compares places, not strings, so spelling differences of one path still match.
    return registered && Fs::isSamePlace(*registered, projectFile);
}

void ProjectPresenter::import(const QUrl &file_url)
{
    BASE_ASSERT(file_url.isLocalFile(), return );
    import(file_url.toLocalFile());
}

void ProjectPresenter::import(const QString &filepath)
{
    QString reason;
    // Its file would be registered before it is whole, and its end would find it taken.
    QString id;
    // The folder is resolved as the registry resolves it. A folder that a creation holds is
    // refused before anything is imported.
    if (!creation_holding(Fs::getPath(Fs::resolvedPath(chosenProjectFile(filepath)))).isEmpty())
        reason = QObject::tr("the project is being created");
    else if (importProject(filepath, &reason, &id)) {
        check_run_files(id);
        return;
    }
    // The shown name is the cleaned path's file name, escaped for the styled text.
    const QString name = QFileInfo(chosenProjectFile(filepath)).fileName();
    m_notifier.error(QObject::tr("Project Import Failed"),
                     QObject::tr("Failed to import project <b>%1</b>: %2").arg(Private::isolatedName(name), reason));
}

void ProjectPresenter::showCrossOsDialogIfNeeded(const QString &project_id)
{
    const auto project = m_projects.find(project_id);
    if (!project)
        return;
    switch (Pr::getCrossOsStatus(*project)) {
    case Pr::CrossOsStatus::OtherOs: {
        // The first OS in SUPPORTED_OSES, other than the host, whose configuration is supported.
        // When none is, Other is reported.
        Utils::OsType foreign = Utils::OsType::Other;
        for (const Utils::OsType os : Utils::SUPPORTED_OSES) {
            if (os != Utils::Host::osType() && project->osConfig(os).isSupported()) {
                foreign = os;
                break;
            }
        }
        Q_EMIT foreignOsDetected(project_id, QString::fromLatin1(Utils::osTypeToString(foreign)));
        break;
    }
    case Pr::CrossOsStatus::CrossOsNeedsUpgrade:
        Q_EMIT crossOsNeedsUpgrade(project_id);
        break;
    case Pr::CrossOsStatus::SingleOs:
    case Pr::CrossOsStatus::CrossOsUpToDate:
        break;
    }
}

// ---- Running ----

bool ProjectPresenter::check_run_allowed(const Pr::Project &project) const
{
    // Only the cross-OS status decides whether the project may start here.
    return Pr::canRun(Pr::getCrossOsStatus(project));
}

void ProjectPresenter::notify_run_error(const QString &id, const Pr::RunError &error, bool editor)
{
    const QString title = editor ? QObject::tr("Cannot Open Editor") : QObject::tr("Cannot Run Project");
    const QString folder = m_projects.findPath(id).value_or(QString());
    // A missing folder is passed as empty, which mapRunError gets as the project path.
    m_notifier.error(title, Private::mapRunError(error, folder, editor));
}

tl::expected<Pr::Project, Pr::Error> ProjectPresenter::project_as_it_stands(const QString &id)
{
    const auto listed = m_projects.find(id);
    // An unknown id, or a row that is a task, is returned as listed without reading the file.
    if (!listed || has_task_row(id))
        return listed;
    // One read, the registry's, both checks the file and is what the list takes in.
    const auto taken = m_projects.takeFileChanges(id);
    // A failed read warns and falls back to the settings last read, so the start still goes ahead.
    if (!taken) {
        const QString folder = m_projects.findPath(id).value_or(QString());
        m_notifier.warning(QObject::tr("Project File Not Read"),
                           QObject::tr("The project file of %1<br>could not be read as it stands now: %2. "
                                       "The project's settings as last read are used.")
                               .arg(Private::projectWithFolder(listed->settings.shownName(), folder),
                                    Private::projectFileReason(taken.error())));
        return listed;
    }
    // Looked up again, so the caller gets what takeFileChanges brought in.
    return m_projects.find(id);
}

tl::optional<Pr::Project> ProjectPresenter::find_runnable(const QString &id)
{
    const auto pr = project_as_it_stands(id);
    // An unreadable or unknown project, and one that may not run here, trip the asserts and give
    // nullopt.
    BASE_ASSERT(pr, return tl::nullopt);
    // The page shows the cross-OS dialogs for such a project instead.
    BASE_ASSERT(check_run_allowed(*pr), return tl::nullopt);
    return *pr;
}

void ProjectPresenter::remember_settings(const QString &id, const Pr::Project &project)
{
    // A failed save only warns; the caller still starts with the settings just chosen.
    if (const auto saved = m_projects.update(id, project); !saved) {
        m_notifier.warning(QObject::tr("Settings Not Saved"),
                           QObject::tr("%1 The settings you chose are used for this start only.")
                               .arg(not_saved_text(id, saved.error())));
    }
}

QString ProjectPresenter::not_saved_text(const QString &id, Pr::Error error) const
{
    const auto listed = m_projects.find(id);
    const QString folder = m_projects.findPath(id).value_or(QString());
    // %1 is the project named with its folder; an unknown id gives an empty name. %2 is a clause
    // whose subject is the file.
    return QObject::tr("The project file of %1<br>was left as it is and not saved: it %2.")
        .arg(Private::projectWithFolder(listed ? listed->settings.shownName() : QString(), folder),
             Private::projectFileNotSavedReason(error));
}

void ProjectPresenter::start_program(const QString &id, const Pr::Project &project, bool editor)
{
    // Both runners get the project's own edit or run settings and an empty string.
    const Pr::RunResult result =
        editor ? m_runner.runEditor(id, project, project.editSettings, QString())
               : m_runner.runProject(id, project, project.runSettings, QString());
    if (!result)
        notify_run_error(id, result.error(), editor);
}

void ProjectPresenter::runProject(const QString &project_id)
{
    if (const auto pr = find_runnable(project_id))
        start_program(project_id, *pr, false);
}

void ProjectPresenter::runProject(const QString &project_id, const Pr::RunSettings &settings,
                                  bool remember)
{
    auto pr = find_runnable(project_id);
    if (!pr)
        return;
    // The settings go into the local copy, so they are used even when they are not remembered.
    pr->runSettings = settings;
    if (remember)
        remember_settings(project_id, *pr);
    start_program(project_id, *pr, false);
}

void ProjectPresenter::runEditor(const QString &project_id)
{
    if (const auto pr = find_runnable(project_id))
        start_program(project_id, *pr, true);
}

void ProjectPresenter::runEditor(const QString &project_id, const Pr::EditSettings &settings,
                                 bool remember)
{
    auto pr = find_runnable(project_id);
    if (!pr)
        return;
    pr->editSettings = settings;
    if (remember)
        remember_settings(project_id, *pr);
    start_program(project_id, *pr, true);
}

void ProjectPresenter::runIde(const QString &project_id)
{
    if (const auto pr = find_runnable(project_id))
        m_runner.runIde(project_id, *pr, pr->ideSettings);
}

void ProjectPresenter::runIde(const QString &project_id, const QVariant &ide_settings, bool remember)
{
    auto pr = find_runnable(project_id);
    if (!pr)
        return;
    // A null variant clears the IDE settings; one that converts is used as is; anything else falls
    // back to defaultIdeSettings.
    if (ide_settings.isNull())
        pr->ideSettings = tl::nullopt;
    else if (ide_settings.canConvert<Pr::IdeSettings>())
        pr->ideSettings = ide_settings.value<Pr::IdeSettings>();
    else
        pr->ideSettings = defaultIdeSettings();
    if (remember)
        remember_settings(project_id, *pr);
    m_runner.runIde(project_id, *pr, pr->ideSettings);
}

void ProjectPresenter::runDemo(const QString &project_id)
{
    const auto demo = m_packages.findDemoById(project_id);
    // Both the chosen SDK and the installed demo are needed, and a missing one of either gives the
    // same warning.
    if (!m_selectedSdk || !demo) {
        m_notifier.warning(QObject::tr("Cannot Run Demo"),
                           QObject::tr("Install the demo and choose a default SDK first."));
        return;
    }
    const Pr::Sdk &sdk = *m_selectedSdk;
    Pr::RunOpts options = Pr::RunOpts::create(*demo, sdk);
    const QString demoData = Fs::join(demo->path, QStringLiteral("data"));
    const QString sdkData = Fs::join(sdk.path, QStringLiteral("data"));
    for (const QString &name : {QStringLiteral("core"), QStringLiteral("editor2"), QStringLiteral("scripts")}) {
        const QString folder = Fs::join(sdkData, name);
        const QString archive = Fs::appendExtension(folder, u"brk");
        // An archive is used only for SDKs after internal version 59, and only when its path is a
        // file. With 60 and a core.brk file, core mounts the archive with strip_root_folder; with
        // 59 it mounts the folder.
        const bool useArchive = sdk.internalVersion > LAST_INTERNAL_VERSION_WITHOUT_DATA_ARCHIVES
                                && m_fs.isFile(archive) && !m_fs.isDir(archive);
        const QJsonObject mount = mountFile(useArchive ? archive : folder, useArchive, demo->version);
        // One .bmount file per data folder is written into the demo's data folder. It mounts the
        // SDK's data read-only, tagged with the demo's version.
        m_fs.writeFile(Fs::join(demoData, name + QStringLiteral(".bmount")),
                       QJsonDocument(mount).toJson(QJsonDocument::Indented));
    }
    Pr::applyGlobalVideoSettings(options, sdk, m_settings.toVideoSettings());
    // Video settings from the global settings are applied to the options before the run.
    Pr::run(options, m_fs);
}

Pr::ImportInfo ProjectPresenter::projectFromFile(const QString &filepath) const
{
    Pr::ImportInfo empty;
    // Precision 0 marks the empty result, which every failure returns: an unread file, JSON that
    // is not an object, or fromJson failing.
    empty.precision = 0;
    const auto bytes = m_fs.readFile(chosenProjectFile(filepath), Pr::Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return empty;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return empty;
    return Pr::ImportInfo::fromJson(document.object()).value_or(empty);
}

QStringList ProjectPresenter::projectFilesIn(const QString &folder) const
{
    const QString cleaned = QDir::cleanPath(folder);
    // An empty folder name, or one that is not a directory, gives no files.
    if (folder.isEmpty() || !m_fs.isDir(cleaned))
        return {};
    QStringList files;
    // Only *.project files directly in the folder are listed, each joined to the cleaned folder
    // path.
    for (const QString &name : m_fs.getFiles(cleaned, {QStringLiteral("*.project")}, {}))
        files << Fs::join(cleaned, name);
    return files;
}

QString ProjectPresenter::checkImportPath(const QString &filepath) const
{
    // As the registry takes it: a project file that is a link belongs to the folder it leads into.
    const QString folder = Fs::getPath(Fs::resolvedPath(chosenProjectFile(filepath)));
    // The checks run in order: a creation holding the folder, a listed project in it, then nesting
    // with other listed folders. An empty result allows the import.
    if (!creation_holding(folder).isEmpty())
        return QObject::tr("This project is being created.");
    const auto listed = m_projects.findByPath(folder);
    if (!listed)
        return Private::nestedFolderRefusal(Pr::folderNesting(m_projects, folder));
    return QObject::tr("This project is already in your list as <b>%1</b>.")
        .arg(Private::isolatedName(listed->settings.shownName()));
}

void ProjectPresenter::openProjectFolder(const QString &project_id) const
{
    const auto path = m_projects.findPath(project_id);
    BASE_ASSERT(path, return );
    // The folder path is passed to openUrl as it is. An unknown id trips the assert.
    Utils::Host::openUrl(*path);
}

// ---- Renaming and removal ----

void ProjectPresenter::renameProject(const QString &project_id, const QString &display_name)
{
    // The name is trimmed before it is checked and stored, so surrounding spaces never reach the
    // file.
    const QString name = display_name.trimmed();
    if (const QString refused = Private::typedNameRefusal(name); !refused.isEmpty()) {
        m_notifier.warning(QObject::tr("Rename failed"), refused);
        return;
    }
    // The name goes into what the file holds now; a file that does not read as this project's
    // record is left as it is, and the one message says why.
    auto record = record_to_change(project_id, QObject::tr("Rename failed"),
                                   QObject::tr("The project was not renamed; its file was left as it is."));
    if (!record)
        return;
    Pr::Project &pr = record->project;
    // Only the display name changes, in the record read just now.
    pr.settings.displayName = name;
    if (const auto saved = m_projects.update(project_id, pr); !saved)
        m_notifier.warning(QObject::tr("Rename failed"), not_saved_text(project_id, saved.error()));
}

void ProjectPresenter::createRemoveProjectTask(const QString &project_id)
{
    const auto folder = m_projects.findPath(project_id);
    const auto project = m_projects.find(project_id);
    BASE_ASSERT(folder && project && !folder->isEmpty(), return );
    // A project file imported from such a folder makes it the project folder; the task would
    // refuse it too, after the row had shown a removal.
    if (!Fs::FolderRemovalGuard(m_fs).allows(*folder)) {
        m_notifier.warning(QObject::tr("Project Not Deleted"), Private::protectedFolderRefusal(*folder));
        return;
    }
    // The id is tracked and the kept projects recorded before the task starts, since its first
    // signals may already arrive within the call.
    m_trackedTaskIds.insert(project_id);
    keep_projects_inside(project_id, *folder);
    // Each other project's folder the removal meets stays, one mounted inside too.
    const QStringList kept = Pr::otherListedFolders(m_projects, project_id);
    // A task that does not start clears both marks, so the row and the messages never wait for it.
    if (!m_tasks.createRemoveProjectTask(project_id, project->settings.name, *folder, kept)) {
        m_trackedTaskIds.remove(project_id);
        m_keptProjects.remove(project_id);
    }
}

QVariantList ProjectPresenter::projectsInside(const QString &project_id) const
{
    // An unknown id asks for an empty folder, and the project itself is excluded from the list.
    return namedFolders(
        Pr::listedProjectsInside(m_projects, m_projects.findPath(project_id).value_or(QString()), project_id));
}

QStringList ProjectPresenter::keep_projects_inside(const QString &id, const QString &folder)
{
    QStringList folders;
    QStringList lines;
    // Returns the folders for the caller and records the formatted lines for on_task_finished.
    // Nothing is recorded when no project lies inside.
    for (const Pr::ListedFolder &inside : Pr::listedProjectsInside(m_projects, folder, id)) {
        folders << inside.folder;
        lines << Private::projectWithFolder(inside.name, inside.folder);
    }
    if (!lines.isEmpty())
        m_keptProjects.insert(id, lines);
    return folders;
}

void ProjectPresenter::createRemoveProjectExceptDataTask(const QString &project_id)
{
    const auto folder = m_projects.findPath(project_id);
    const auto project = m_projects.find(project_id);
    BASE_ASSERT(folder && project && !folder->isEmpty(), return );
    // Keep Data needs the project's record and its file list; when they cannot be read nothing is
    // removed.
    auto record = record_to_change(project_id, QObject::tr("Cannot Remove Project"),
                                   QObject::tr("Keep Data is not possible: nothing was removed."));
    if (!record)
        return;
    Pr::Private::FileList &files = *record->files;
    // What the list records inside another project's folder stays as if placed anew later: that
    // project's files are not this one's to delete.
    for (const QString &inside : keep_projects_inside(project_id, *folder)) {
        // A folder not below this one gives ".", and then every recorded entry is kept. With
        // "sub/p", the entries "sub/p" and "sub/p/x" are kept but not "sub/pq".
        const QString relative = Fs::placeBelow(inside, *folder).value_or(QStringLiteral("."));
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QString &recorded = it.key();
            if (relative == QLatin1String(".") || recorded == relative || recorded.startsWith(relative + QLatin1Char('/')))
                files.keepUntilPlaced(recorded);
        }
    }
    m_trackedTaskIds.insert(project_id);
    // The Keep Data mark tells on_task_finished which text the kept projects get, and that the
    // project may not stay listed.
    m_keepDataRemovals.insert(project_id);
    // The file list is moved into the task. A task that does not start clears every mark set here.
    if (!m_tasks.createRemoveProjectExceptDataTask(project_id, *folder, *project, std::move(files))) {
        m_trackedTaskIds.remove(project_id);
        m_keepDataRemovals.remove(project_id);
        m_keptProjects.remove(project_id);
    }
}

QStringList ProjectPresenter::sample_projects_of(const QString &sdk_id) const
{
    const auto projects = m_projects.projects();
    BASE_ASSERT(projects, return {});
    QStringList ids;
    for (const Pr::IdProjectPair &pair : *projects) {
        // A sample project has a samples pack id and this SDK's id; every other project is left
        // out.
        if (!pair.project.settings.samplesPackId.isEmpty() && pair.project.getSdk().id == sdk_id)
            ids << pair.id;
    }
    return ids;
}

void ProjectPresenter::removeSamplePacksForSdk(const QString &sdk_id)
{
    // Only what the question showed, and only where it showed it: a project listed or moved since
    // was never asked about.
    const QStringList listedNow = sample_projects_of(sdk_id);
    // The shown list is taken out, so a second call without a new find removes nothing.
    for (const auto &shown : m_shownSamples.take(sdk_id)) {
        const QString &id = shown.first;
        // Skipped when the project is no longer listed, or when its folder's place key differs
        // from the one shown.
        if (!listedNow.contains(id) || Fs::placeKey(m_projects.findPath(id).value_or(QString())) != shown.second)
            continue;
        const QString name = m_projectModel.getIndex(id).data(Private::ProjectModel::DisplayNameRole).toString();
        // Recorded before the task starts, so that a removal ending within the call already finds
        // it.
        m_sampleRemovals.insert(id, {name, m_projects.findPath(id).value_or(QString())});
        createRemoveProjectTask(id);
        // Refused before it started, as a message said already; one that ended inside the call
        // was counted by its end.
        if (!m_trackedTaskIds.contains(id))
            end_sample_removal(id, false);
    }
}

void ProjectPresenter::end_sample_removal(const QString &id, bool removed)
{
    const auto it = m_sampleRemovals.constFind(id);
    if (it == m_sampleRemovals.cend())
        return;
    // Each ended sample is counted as removed or not, but the summary waits until the last pending
    // one ends.
    const QString line = Private::projectWithFolder(it->first, it->second);
    (removed ? m_removedSamples : m_undeletedSamples) << line;
    m_sampleRemovals.erase(it);
    if (!m_sampleRemovals.isEmpty())
        return;
    // exchange empties the lists, so the next batch starts clean.
    const QStringList removedLines = std::exchange(m_removedSamples, {});
    const QStringList undeletedLines = std::exchange(m_undeletedSamples, {});
    const QStringList keptLines = std::exchange(m_keptInSamples, {});
    const auto listed = [](const QStringList &lines) {
        return Private::listedInAMessage(lines.size(), [&lines](int index) { return lines.at(index); });
    };
    QString text;
    if (!removedLines.isEmpty())
        text = QObject::tr("These sample projects were deleted with their folders:%1").arg(listed(removedLines));
    if (!keptLines.isEmpty())
        text += QStringLiteral("<br><br>") + keptProjectsText(keptLines);
    // Without undeleted projects the summary is a success, listing deletions and kept projects.
    // Otherwise the undeleted ones are appended and it warns.
    if (undeletedLines.isEmpty()) {
        m_notifier.success(QObject::tr("Sample Projects Deleted"), text);
        return;
    }
    if (!text.isEmpty())
        text += QStringLiteral("<br><br>");
    text += QObject::tr("These sample projects were not deleted, or not whole:%1").arg(listed(undeletedLines));
    m_notifier.warning(QObject::tr("Sample Projects Not Deleted"), text);
}

void ProjectPresenter::findSampleProjects(const QString &sdk_id)
{
    // What the worker reads of one project; the registry and the model stay on this thread.
    struct Folder
    {
        QString root;
        QString projectFile;
        tl::optional<Pr::Private::FileList> files;
        // The folders of other listed projects inside, relative to the root: they stay.
        QStringList kept;
    };
    QVector<Folder> folders;
    QVariantList projects;
    // The shown pairs of id and folder place key are reset here and checked later by
    // removeSamplePacksForSdk.
    QVector<QPair<QString, QString>> &shown = m_shownSamples[sdk_id];
    shown.clear();
    for (const QString &id : sample_projects_of(sdk_id)) {
        const QString root = m_projects.findPath(id).value_or(QString());
        shown.append({id, Fs::placeKey(root)});
        const QString file = m_projects.findProjectFilepath(id).value_or(QString());
        auto files = m_projects.loadFileList(id);
        QStringList kept;
        const QVector<Pr::ListedFolder> inside = Pr::listedProjectsInside(m_projects, root, id);
        for (const Pr::ListedFolder &project : inside)
            kept << Fs::placeBelow(project.folder, root).value_or(QStringLiteral("."));
        // Without a list, which files the program placed cannot be told.
        const bool listed = files && !files->isUnlisted();
        folders.push_back({root, QDir(root).relativeFilePath(file),
                           listed ? tl::optional<Pr::Private::FileList>(std::move(*files)) : tl::nullopt, kept});
        projects.append(QVariantMap{
            {QStringLiteral("name"), m_projectModel.getIndex(id).data(Private::ProjectModel::DisplayNameRole)},
            {QStringLiteral("folder"), root},
            {QStringLiteral("keptProjects"), namedFolders(inside)}});
    }
    // The count runs on the Tbb queue over copies made here. The registry and the model are read
    // only on this thread.
    auto counted = std::make_shared<Tbb::ContinuationFuture<QVector<int>>>();
    auto count = [folders = std::move(folders)] {
        QVector<int> counts;
        for (const Folder &folder : folders) {
            if (!folder.files) {
                counts << -1;
                continue;
            }
            // The project file and the run record are never counted as the user's.
            QStringList entries =
                Pr::Private::usersEntries(folder.root, *folder.files, {folder.projectFile, RUN_RECORD_FILE});
            // Another project's folder, and the folders that hold it, stay with it.
            const auto within = [](const QString &path, const QString &above) {
                // "." above covers every path. Otherwise path must be above itself or below
                // "above/", so "sub/pq" is not within "sub/p".
                return above == QLatin1String(".") || path == above || path.startsWith(above + QLatin1Char('/'));
            };
            const auto staying = [&folder, &within](const QString &entry) {
                // Both directions are tested: an entry inside a kept folder, and a folder that
                // holds one, both stay.
                return std::any_of(folder.kept.cbegin(), folder.kept.cend(), [&](const QString &kept) {
                    return within(entry, kept) || within(kept, entry);
                });
            };
            entries.erase(std::remove_if(entries.begin(), entries.end(), staying), entries.end());
            counts << int(entries.size());
        }
        return counts;
    };
    Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(count)>>(std::move(count), counted));
    counted->thenFuncImpl(this, [this, sdk_id, projects](const QVector<int> &counts) mutable {
        // Counts are matched to projects by index, and only as far as both lists reach.
        for (int index = 0; index < projects.size() && index < counts.size(); ++index) {
            QVariantMap project = projects.at(index).toMap();
            project.insert(QStringLiteral("usersEntries"), counts.at(index));
            projects[index] = project;
        }
        Q_EMIT sampleProjectsFound(sdk_id, projects);
    });
}

void ProjectPresenter::cancelProjectTask(const QString &project_id)
{
    // A request the creator still holds is cancelled there; any other task goes to the task
    // manager.
    if (m_creator.isBeingCreated(project_id))
        m_creator.cancel(project_id);
    else
        m_tasks.cancelTask(project_id);
}

// ---- Defaults ----

QString ProjectPresenter::load_default_path() const
{
    return m_settings.getDefaultProjectPath();
}

void ProjectPresenter::store_default_path(const QString &path)
{
    m_settings.setDefaultProjectPath(path);
}

QString ProjectPresenter::defaultProjectPath()
{
    QString path = load_default_path();
    // The fallback is stored at once, so later loads return the same path.
    if (path.isEmpty()) {
        path = Fs::join(m_fs.getDocumentsLocation(), DEFAULT_PROJECTS_FOLDER);
        store_default_path(path);
    }
    return path;
}

QString ProjectPresenter::load_vendor(const QString &key)
{
    // An empty or missing value is replaced by "Local", which is also written back to the config.
    const QString vendor = m_config.getValue(key, QVariant()).toString();
    if (!vendor.isEmpty())
        return vendor;
    m_config.setValue(key, DEFAULT_VENDOR);
    return DEFAULT_VENDOR;
}

QString ProjectPresenter::load_default_editor_plugin_vendor()
{
    return load_vendor(EDITOR_PLUGIN_VENDOR_KEY);
}

QString ProjectPresenter::load_default_engine_plugin_vendor()
{
    return load_vendor(ENGINE_PLUGIN_VENDOR_KEY);
}

void ProjectPresenter::store_default_editor_plugin_vendor(const QString &vendor)
{
    m_config.setValue(EDITOR_PLUGIN_VENDOR_KEY, vendor);
}

void ProjectPresenter::store_default_engine_plugin_vendor(const QString &vendor)
{
    m_config.setValue(ENGINE_PLUGIN_VENDOR_KEY, vendor);
}

QString ProjectPresenter::defaultEditorPluginVendor()
{
    return load_default_editor_plugin_vendor();
}

QString ProjectPresenter::defaultEnginePluginVendor()
{
    return load_default_engine_plugin_vendor();
}

void ProjectPresenter::store_default_settings(const Pr::Config &config)
{
    // Stores the folder holding the project path as the next default. Vendors are stored only for
    // the plugins asked for.
    store_default_path(Fs::getPath(config.path));
    if (config.editorPlugin)
        store_default_editor_plugin_vendor(config.editorPluginVendor);
    if (config.enginePlugin)
        store_default_engine_plugin_vendor(config.enginePluginVendor);
}

Pr::IdeSettings ProjectPresenter::defaultIdeSettings() const
{
    Pr::IdeSettings settings;
    // Config version 1, the default tool, no app name and the default arguments.
    settings.configVersion = 1;
    settings.tool = Pr::IdeSettings::Default;
    settings.appName.clear();
    settings.args = Pr::IdeSettings::getDefaultArgs();
    return settings;
}

QString ProjectPresenter::makeUniqueProjectName(const QString &dst_path, const QString &name) const
{
    static const QRegularExpression numbered(QStringLiteral("(.*)_([0-9]+)$"));
    QString base = name;
    qint64 counter = 2;
    // A name ending in "_<number>" splits into base and counter: "Demo_3" tries "Demo", then
    // "Demo_3", "Demo_4" and so on. A number too big for int sets the counter to 0. Any other name
    // tries "Demo", "Demo_2", and so on.
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch()) {
        base = match.captured(1);
        bool ok = false;
        const int number = match.captured(2).toInt(&ok);
        counter = ok ? number : 0;
    }
    // Taken is what the creation would make of the name: its folder and its request.
    const auto taken = [&](const QString &candidate) {
        const QString folder = projectFolder(dst_path, candidate);
        return m_fs.isFile(folder) || is_being_created(Fs::getFilename(folder), folder);
    };
    QString candidate = base;
    while (taken(candidate)) {
        candidate = QStringLiteral("%1_%2").arg(base).arg(counter);
        ++counter;
    }
    return candidate;
}

// ---- Queries ----

void ProjectPresenter::selectSdk(const QByteArray &sdk_id)
{
    const auto sdk = m_packages.findSdkById(QString::fromLatin1(sdk_id));
    // The SDK is copied. An unknown id clears the choice, and runDemo then refuses.
    m_selectedSdk = sdk ? tl::optional<Pr::Sdk>(*sdk) : tl::nullopt;
}

Pr::Project ProjectPresenter::getProject(const QString &project_id)
{
    const auto project = project_as_it_stands(project_id);
    // An empty id is expected and gives a default project without the assert.
    BASE_ASSERT(project || project_id.isEmpty(), return {});
    return project.value_or(Pr::Project());
}

QString ProjectPresenter::getProjectPath(const QString &project_id) const
{
    // An empty id gives an empty path without the assert; an unknown one trips it.
    if (project_id.isEmpty())
        return {};
    const auto path = m_projects.findPath(project_id);
    BASE_ASSERT(path, return {});
    return *path;
}

Pr::Sdk ProjectPresenter::getSdkById(const QString &sdk_id) const
{
    const auto sdk = m_packages.findSdkById(sdk_id);
    BASE_ASSERT(sdk || sdk_id.isEmpty(), return {});
    return sdk.value_or(Pr::Sdk());
}

QVariant ProjectPresenter::findAddon(const QString &addon_id) const
{
    const auto addon = m_packages.findAddonById(addon_id);
    // An unknown addon gives a null QVariant.
    return addon ? QVariant::fromValue(*addon) : QVariant();
}

Pr::Demo ProjectPresenter::getDemoById(const QString &demo_id) const
{
    const auto demo = m_packages.findDemoById(demo_id);
    BASE_ASSERT(demo || demo_id.isEmpty(), return {});
    return demo.value_or(Pr::Demo());
}

QVariantList ProjectPresenter::getProjectAddons(const Pr::Project &project) const
{
    QVariantList list;
    for (const Pr::Addon &addon : project.settings.addons)
        list.append(QVariant::fromValue(addon));
    return list;
}

QVariantList ProjectPresenter::getProjectAssets(const Pr::Project &project) const
{
    QVariantList list;
    for (const Pr::Asset &asset : project.settings.assets)
        list.append(QVariant::fromValue(asset));
    return list;
}

QString ProjectPresenter::hostSdkId(const QString &project_id) const
{
    const auto project = m_projects.find(project_id);
    BASE_ASSERT(project, return {});
    // A project without a supported configuration for the host OS trips the assert and gives an
    // empty id.
    BASE_ASSERT(project->osConfig(Utils::Host::osType()).isSupported(), return {});
    return project->getHostSdk().id;
}

Pr::Config ProjectPresenter::createConfig() const
{
    return Pr::Config();
}

int ProjectPresenter::getAvailableFeatures(const QString &sdk_id, Pr::AppApi api) const
{
    // No SDK id means no features.
    if (sdk_id.isEmpty())
        return 0;
    const auto sdk = m_packages.findSdkById(sdk_id);
    BASE_ASSERT(sdk, return 0);
    int features = 0;
    // ORs together the features whose APIs include the one asked for. For example, features 1 and
    // 4 give 5.
    for (const Pr::FeatureInfo &info : Pr::SdkMetaProvider::getFeatures(sdk->internalVersion, sdk->edition)) {
        if (info.apis.contains(api))
            features |= static_cast<int>(info.feature);
    }
    return features;
}

bool ProjectPresenter::areTemplatesSupported(const QString &sdk_id) const
{
    const auto sdk = m_packages.findSdkById(sdk_id);
    // An unknown SDK counts as not supporting templates.
    return sdk && Pr::SdkMetaProvider::areTemplatesSupported(sdk->internalVersion);
}

} // namespace App
