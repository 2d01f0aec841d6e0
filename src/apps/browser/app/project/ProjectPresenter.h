#pragma once

#include <browser/app/project_creator/CreationStep.h>
#include <project/Config.h>
#include <project/CrossOsSdkInfo.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/ImportInfo.h>
#include <project/LaunchSettings.h>
#include <project/MigrationReport.h>
#include <project/Project.h>
#include <project/ProjectRecord.h>
#include <project/ProjectTaskData.h>
#include <project/RunError.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Cf {
class IConfigFile;
}
namespace Fs {
class IFileSystem;
}
namespace Pk {
class SdkProvider;
}
namespace Pr {
class IProjectTaskManager;
class PackageProvider;
class ProjectManager;
class ProjectRunner;
} // namespace Pr
namespace Utils {
class INotifyService;
}

namespace App {

class ProjectCreator;
class SavedProjectRequests;
class SettingsPresenter;

namespace Private {
class PrAddonModel;
class PrAssetModel;
class ProjectModel;
class StoredProblems;
class SdkModel;
} // namespace Private

// The projects page's commands and the models of its dialogs, kept in step with the registry of
// projects, the installed packages and the running project tasks. Offered to QML as the singleton
// "Project". For every task the manager starts, taskStarted is emitted once and later exactly one
// taskFinished or taskCancelled, whatever happens in between: the Launcher counts them to block
// quitting, updating and signing out. GUI thread only.
class ProjectPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *projectModel READ projectModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *sdkModel READ sdkModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *addonModel READ addonModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *assetModel READ assetModel CONSTANT)
    // While the project list loads: the page shows that in place of its empty card.
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    ProjectPresenter(Pr::ProjectManager &projects, const Pr::PackageProvider &packages,
                     const Pk::SdkProvider &catalogue, Pr::IProjectTaskManager &tasks,
                     ProjectCreator &creator, const SavedProjectRequests &savedRequests,
                     const Pr::ProjectRunner &runner, Fs::IFileSystem &fs,
                     Cf::IConfigFile &config, SettingsPresenter &settings,
                     Utils::INotifyService &notifier, Private::ProjectModel &projectModel,
                     QObject *parent = nullptr);
    ~ProjectPresenter() override;

    QAbstractItemModel *projectModel() const;
    QAbstractItemModel *sdkModel() const;
    QAbstractItemModel *addonModel() const;
    QAbstractItemModel *assetModel() const;

    Q_INVOKABLE void selectSdk(const QByteArray &sdk_id);
    Q_INVOKABLE QAbstractItemModel *migrationFlagsModel(const QString &sdk_id,
                                                        const QString &project_id) const;
    // The registered project as its file stands now (see project_as_it_stands).
    Q_INVOKABLE Pr::Project getProject(const QString &project_id);
    Q_INVOKABLE QString getProjectPath(const QString &project_id) const;
    Q_INVOKABLE Pr::Sdk getSdkById(const QString &sdk_id) const;
    Q_INVOKABLE QVariant findAddon(const QString &addon_id) const;
    Q_INVOKABLE Pr::Demo getDemoById(const QString &demo_id) const;
    // Null when the SDK is not installed; the proxy owns the plugin model behind it.
    Q_INVOKABLE QAbstractItemModel *pluginModel(const QString &sdk_id, Pr::AppTemplate app_template,
                                                const QStringList &selected) const;
    // The stored default; the first call fixes it to the documents folder's "BRAKMOR Projects".
    Q_INVOKABLE QString defaultProjectPath();
    Q_INVOKABLE QStringList defaultPlugins(const QString &sdk_id,
                                           const QVector<Pr::AppTemplate> &app_templates) const;
    Q_INVOKABLE Pr::IdeSettings defaultIdeSettings() const;
    Q_INVOKABLE QString defaultEditorPluginVendor();
    Q_INVOKABLE QString defaultEnginePluginVendor();
    // Empty when a create or copy request may be made; makes the project folder when it is missing.
    Q_INVOKABLE QString validateProject(const Pr::Config &config);
    // The folder that a create or copy request of the name in the location makes: the forms show
    // it before they are accepted.
    Q_INVOKABLE QString projectFolder(const QString &location, const QString &name) const;
    // Why a create or copy request of the name in the location would be refused, for the name or
    // for its folder, in validateProject's words: the forms show it while the name is typed. Empty
    // when it would not, for an empty name, and when only the location is refused.
    Q_INVOKABLE QString projectFolderWarning(const QString &location, const QString &name) const;
    Q_INVOKABLE QString validateConfigurePluginTemplates(const Pr::Config &config,
                                                         bool does_editor_plugin_exist,
                                                         bool does_engine_plugin_exist) const;
    Q_INVOKABLE bool isTemplatePlugin(const QString &plugin_vendor, const QString &plugin_name,
                                      const Pr::Sdk &sdk) const;
    // Local files only.
    Q_INVOKABLE void import(const QUrl &file_url);
    Q_INVOKABLE void import(const QString &filepath);
    Q_INVOKABLE void createNewProjectTask(Pr::Config config);
    Q_INVOKABLE void createConfigureProjectTask(const QString &project_id, Pr::Config config,
                                                bool migrate_content,
                                                Pr::MigrationFlags migration_flags,
                                                bool drop_cross_os);
    Q_INVOKABLE void createConfigureProjectTask(const QString &project_id, Pr::Config config,
                                                bool migrate_content,
                                                Pr::MigrationFlags migration_flags);
    Q_INVOKABLE void createConfigureProjectTask(const QString &project_id, Pr::Config config,
                                                bool migrate_content);
    Q_INVOKABLE void createConfigureProjectTask(const QString &project_id, Pr::Config config);
    Q_INVOKABLE void createCrossOsUpgradeTask(const QString &project_id, Pr::Config config);
    Q_INVOKABLE void createDropCrossOsTask(const QString &project_id);
    Q_INVOKABLE void createCopyDemoTask(Pr::Config config);
    Q_INVOKABLE void createBackupProjectTask(const QString &project_id, Pr::Config config,
                                             bool migrate_content,
                                             Pr::MigrationFlags migration_flags,
                                             const QString &backup_path, bool drop_cross_os);
    // Keeping a cross-OS project's other system. Not offered to QML, which cannot tell the two
    // apart.
    void createBackupProjectTask(const QString &project_id, Pr::Config config, bool migrate_content,
                                 Pr::MigrationFlags migration_flags, const QString &backup_path);
    // Why a backup of the project may not go to the folder; empty when it may.
    Q_INVOKABLE QString checkBackupPath(const QString &project_id, const QString &backup_path) const;
    // "<location>/<folder>_backup" beside the project folder, made unique over the location.
    Q_INVOKABLE QString defaultBackupPath(const QString &project_id) const;
    Q_INVOKABLE void createRemoveProjectTask(const QString &project_id);
    Q_INVOKABLE void createRemoveProjectExceptDataTask(const QString &project_id);
    // The other listed projects inside the project's folder, which its removal keeps: each a map of
    // its "name" and its "folder", as the message after the removal names it.
    Q_INVOKABLE QVariantList projectsInside(const QString &project_id) const;
    Q_INVOKABLE void renameProject(const QString &project_id, const QString &display_name);
    // Deletes the folders of the projects made from the SDK's samples packs that findSampleProjects
    // last showed, each still at the folder shown, the user's files in them too; once the last
    // removal has ended, a message names the projects deleted and those that were not.
    Q_INVOKABLE void removeSamplePacksForSdk(const QString &sdk_id);
    // What removeSamplePacksForSdk would delete, answered by sampleProjectsFound once the folders
    // are read: away from the GUI thread, since a project may be large.
    Q_INVOKABLE void findSampleProjects(const QString &sdk_id);
    Q_INVOKABLE void cancelProjectTask(const QString &project_id);
    Q_INVOKABLE void runProject(const QString &project_id);
    Q_INVOKABLE void runProject(const QString &project_id, const Pr::RunSettings &settings,
                                bool remember);
    Q_INVOKABLE void runEditor(const QString &project_id);
    Q_INVOKABLE void runEditor(const QString &project_id, const Pr::EditSettings &settings,
                               bool remember);
    Q_INVOKABLE void runIde(const QString &project_id);
    Q_INVOKABLE void runIde(const QString &project_id, const QVariant &ide_settings, bool remember);
    // The argument is a demo id: the demo runs on the data of the selected SDK.
    Q_INVOKABLE void runDemo(const QString &project_id);
    Q_INVOKABLE Pr::ImportInfo projectFromFile(const QString &filepath) const;
    // The project files directly in the folder, by name; none for what is no folder.
    Q_INVOKABLE QStringList projectFilesIn(const QString &folder) const;
    // Why an import of the project file would be refused whatever it holds: its folder, under any
    // of its names, holds a listed project or one being created. Empty when it would not.
    Q_INVOKABLE QString checkImportPath(const QString &filepath) const;
    Q_INVOKABLE void openProjectFolder(const QString &project_id) const;
    Q_INVOKABLE Pr::Config createConfig() const;
    Q_INVOKABLE int getAvailableFeatures(const QString &sdk_id, Pr::AppApi api) const;
    Q_INVOKABLE QStringList getDemoPlugins(const Pr::Demo &demo, const Pr::Sdk &sdk) const;
    Q_INVOKABLE QStringList getFilteredPlugins(const QStringList &plugins, const Pr::Sdk &sdk) const;
    Q_INVOKABLE QStringList replaceDeprecatedPlugins(const QStringList &plugins,
                                                     const Pr::Sdk &sdk) const;
    Q_INVOKABLE QVariantList getProjectAddons(const Pr::Project &project) const;
    Q_INVOKABLE QVariantList getProjectAssets(const Pr::Project &project) const;
    Q_INVOKABLE bool isSourceMigrationAvailable(ushort sdk_internal_version) const;
    Q_INVOKABLE QString makeUniqueProjectName(const QString &dst_path, const QString &name) const;
    Q_INVOKABLE QString hostSdkId(const QString &project_id) const;
    Q_INVOKABLE void showCrossOsDialogIfNeeded(const QString &project_id);
    Q_INVOKABLE Pr::CrossOsSdkInfo crossOsUpgradeSdkInfo(const QString &project_id) const;
    Q_INVOKABLE bool canDropCrossOs(const QString &project_id) const;
    // False for an SDK that is not installed.
    Q_INVOKABLE bool areTemplatesSupported(const QString &sdk_id) const;

    bool isLoading() const;
    // The program's log, which the message about a creation's or configure's failed steps names.
    void setLogFilePath(const QString &path);

Q_SIGNALS:
    void loadingChanged();
    void taskStarted(QString project_id, Pr::ProjectTaskData data);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    void migrationStarted(Pr::Config config, QString sdk_id_from);
    void foreignOsDetected(QString project_id, QString foreign_os);
    void crossOsNeedsUpgrade(QString project_id);
    void crossOsOtherOsStale(QString project_id);
    // An imported project lacks files that it needs to run and that a configure copies again;
    // `missing` are their paths in its folder. `offer` says what works: "sdk", the project's SDK
    // by name and version, and "action": "configure" on that SDK where it is installed, else
    // "upgrade" to an installed SDK that takes the project, as its card offers, else "sdks", the
    // page where one is installed.
    void runFilesMissing(QString project_id, QStringList missing, QVariantMap offer);
    void migrationProblemsFound(bool failed, QStringList errors, int omitted_error_count,
                                QVariantList logs, QVariantMap backup);
    // A map for each project: its "name", its "folder", "usersEntries", how many of the entries
    // in its folder are the user's (-1 where its file list cannot be read to tell), and
    // "keptProjects", the other listed projects inside its folder, which stay, as projectsInside
    // gives them.
    void sampleProjectsFound(QString sdk_id, QVariantList projects);

public Q_SLOTS:
    void onCreationStarted(const QString &project_id, const Pr::Config &config, bool cancellable,
                           Pr::TaskType type);
    void onCreationProgressChanged(const QString &project_id, int current, int total);
    void onCreationStepChanged(const QString &project_id, const App::CreationStep &step);
    void onCreationFinished(const QString &project_id, const Pr::ProjectTaskData &data);
    void onCreationFailed(const QString &project_id);
    void onCreationCancelled(const QString &project_id, const Pr::ProjectTaskData &data);

private Q_SLOTS:
    void on_state_changed();
    void on_project_added(const QString &id);
    void on_project_updated(const QString &id);
    void on_project_removed(const QString &id);
    void on_sdk_added(const QString &id);
    void on_sdk_removed(const QString &id);
    void on_addon_added(const QString &id);
    void on_addon_removed(const QString &id);
    void on_asset_added(const QString &id);
    void on_asset_removed(const QString &id);
    void on_task_started(const QString &id, const Pr::ProjectTaskData &data);
    void on_task_finished(const QString &id, const Pr::ProjectTaskData &data);
    void on_task_cancelled(const QString &id, const Pr::ProjectTaskData &data);
    void on_task_progress_changed(const QString &id, const Pr::ProjectTaskData &data, uint current,
                                  uint total);
    void on_migration_finished(const QString &project_id, const Pr::MigrationReport &report);

private:
    // A request of the creator between its start and its end.
    struct CreationRequest
    {
        Pr::Config config;
        Pr::TaskType type = Pr::TaskType::New;
    };

    bool has_task_row(const QString &id) const;
    // Why a backup cannot go into the folder as it is now: something of the user's is there.
    QString backup_folder_refusal(const QString &backup_path) const;
    // Whether the folder is, holds or lies in the folder of a listed project other than this one.
    // A removal that ended with files left: the project stays listed while its file is there.
    void finish_incomplete_removal(const QString &id, const Pr::ProjectTaskData &data,
                                   const QStringList &undeleted, bool keptData);
    void initModels();
    void clearModels();
    // A task row for each request that the project creator holds, with its progress and step.
    void show_queued_requests();
    // The SDK name and version that a creation's row shows.
    QPair<QString, QString> sdk_caption_of(const Pr::Config &config) const;
    bool importProject(const QString &filepath, QString *reason, QString *id = nullptr);
    // Looks for the files the imported project needs to run, away from the GUI thread.
    void check_run_files(const QString &id);
    // What the question about the project's missing files offers; see runFilesMissing.
    QVariantMap run_files_offer(const QString &id) const;
    // Whether the registry holds the project under the id with this project file, under any of
    // its names.
    bool is_registered_as(const QString &id, const QString &projectFile) const;
    // The name of the creation in flight (queued, or saved to wait for an online session) whose
    // folder is the folder or holds it, under any of their names; empty if none.
    QString creation_holding(const QString &folder) const;
    // Why no project of the name can be made in the folder; empty when one can. Changes nothing.
    QString folder_refusal(const QString &name, const QString &folder) const;
    // The mark of the failed steps that a restart or a row rebuilt would otherwise lose.
    void show_stored_problems(const QString &id);
    // Whether a request in flight makes or changes a project of this name in this folder.
    bool is_being_created(const QString &name, const QString &folder) const;
    // A folder that validateProject made is removed while it is still empty.
    void remove_made_folder(const QString &folder);
    void finish_creation(const QString &project_id, const Pr::ProjectTaskData &data);
    // The project's row and a message say how many steps of its task failed.
    void report_failed_steps(const QString &project_id, const Pr::ProjectTaskData &data);
    // The files of the user's that a configure kept, with where their new versions are, and the
    // files it added that the project did not have.
    void report_kept_changes(const QString &project_id);
    void announce_start(const QString &id, const Pr::ProjectTaskData &data);
    void announce_finished(const QString &id, const Pr::ProjectTaskData &data);
    void announce_cancelled(const QString &id, const Pr::ProjectTaskData &data);
    void announce_cancelled(const QString &id);
    bool check_run_allowed(const Pr::Project &project) const;
    // The registered project, as its file stands, when it may run here.
    tl::optional<Pr::Project> find_runnable(const QString &id);
    // The registered project as its file stands: a change made to the file since the list read it
    // (a name edited by hand) is taken into the list first, so that what the program shows and
    // what it writes back start from it. A file that does not read as this project leaves the list
    // as it was, and so does one that a task of the project is writing.
    tl::expected<Pr::Project, Pr::Error> project_as_it_stands(const QString &id);
    // Settings chosen for a start kept in the project file; where the file is left as it is, a
    // message says so and why.
    void remember_settings(const QString &id, const Pr::Project &project);
    // That the project file was left as it is and not saved, and why.
    QString not_saved_text(const QString &id, Pr::Error error) const;
    // The application, or the editor, with the settings the project holds.
    void start_program(const QString &id, const Pr::Project &project, bool editor);
    void notify_run_error(const QString &id, const Pr::RunError &error, bool editor);
    bool refuse_unwritable_name(const Pr::Project &project);
    // The project's file as it stands, read as its record, for an action that changes the project's
    // folder or its file; the change is taken into the list as project_as_it_stands does. Where
    // the file does not read so, nothing is returned and the user is told under the title why,
    // followed by `outcome`, which says that the action was not done.
    tl::optional<Pr::ProjectRecord> record_to_change(const QString &id, const QString &title,
                                                     const QString &outcome);
    // A configure request, after a backup into the folder when one is given.
    void queue_configure(const QString &project_id, Pr::Config config, Pr::MigrationFlags flags,
                         bool drop_cross_os, const tl::optional<QString> &backup_path);
    void normalize_config(Pr::Config &config) const;
    // Names of the template plugins to generate become folder and class names.
    static QString check_template_plugin_names(const Pr::Config &config);
    void store_default_settings(const Pr::Config &config);
    QString load_default_path() const;
    void store_default_path(const QString &path);
    QString load_default_editor_plugin_vendor();
    QString load_default_engine_plugin_vendor();
    void store_default_editor_plugin_vendor(const QString &vendor);
    void store_default_engine_plugin_vendor(const QString &vendor);
    QString load_vendor(const QString &key);
    QByteArray find_cross_os_upgrade_sdk_id(const Pr::Sdk &sdk) const;
    QString creation_failure_text(const QString &id, Pr::TaskType type) const;
    // The ids of the registered projects made from the SDK's samples packs.
    QStringList sample_projects_of(const QString &sdk_id) const;
    // A removal that an SDK's uninstall started ended, the folder gone or not.
    void end_sample_removal(const QString &id, bool removed);
    // The folders of the other listed projects inside the project's, which its removal keeps.
    QStringList keep_projects_inside(const QString &id, const QString &folder);

    Pr::ProjectManager &m_projects;
    const Pr::PackageProvider &m_packages;
    const Pk::SdkProvider &m_catalogue;
    Pr::IProjectTaskManager &m_tasks;
    ProjectCreator &m_creator;
    const SavedProjectRequests &m_savedRequests;
    const Pr::ProjectRunner &m_runner;
    Fs::IFileSystem &m_fs;
    Cf::IConfigFile &m_config;
    SettingsPresenter &m_settings;
    Utils::INotifyService &m_notifier;
    tl::optional<Pr::Sdk> m_selectedSdk;
    Private::ProjectModel &m_projectModel;
    std::unique_ptr<Private::SdkModel> m_sdkModel;
    std::unique_ptr<Private::PrAddonModel> m_addonModel;
    std::unique_ptr<Private::PrAssetModel> m_assetModel;
    std::unique_ptr<Private::StoredProblems> m_problems;
    // Project ids whose remove-task progress reaches the project list.
    QSet<QString> m_trackedTaskIds;
    // Removals that keep the project's data, by project id.
    QSet<QString> m_keepDataRemovals;
    // Removals that ended with files left, by project id, with the paths named (relative to the
    // project folder), until their end is handled.
    QHash<QString, QStringList> m_incompleteRemovals;
    // The removals that an SDK's uninstall started and that did not end yet: the project's name
    // and folder, which the registry forgets with it, by project id.
    QHash<QString, QPair<QString, QString>> m_sampleRemovals;
    // By SDK, the sample projects findSampleProjects showed, each with the place of its folder.
    QHash<QString, QVector<QPair<QString, QString>>> m_shownSamples;
    // How those that ended went, "<name> (<folder>)" in the text of a message.
    QStringList m_removedSamples;
    QStringList m_undeletedSamples;
    // Other listed projects inside the folder of a removal, which stay: "<name> (<folder>)" in
    // the text of a message, by the id of the removal until its end; those of an uninstall's
    // removals until all have ended.
    QHash<QString, QStringList> m_keptProjects;
    QStringList m_keptInSamples;
    // Every task whose start was emitted and whose end was not yet, with the data of its start.
    QHash<QString, Pr::ProjectTaskData> m_announced;
    QHash<QString, CreationRequest> m_creationTypes;
    // Project folders that validateProject made in this run; a failed creation removes them when
    // they are still empty.
    QSet<QString> m_madeFolders;
    QString m_logFilePath;
};

} // namespace App
