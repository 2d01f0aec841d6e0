#pragma once

#include "IProjectTaskManager.h"

#include <project/processing/Task.h>

#include <fs/IFileSystem.h>

#include <tl/optional.hpp>

#include <QElapsedTimer>
#include <QHashFunctions>

#include <memory>
#include <unordered_map>
#include <utility>

namespace Pr {

class PackageProvider;

namespace Private {
class ProjectProcessingTask;
class TaskBuild;
}
namespace Factory {
struct PreparedTask;
}

// The one place where project tasks are started, tracked and cancelled: asks the task factory for
// a task, keeps it under its project id while it runs and turns its signals into signals with the
// id and the task's description. Times creations and reconfigurations for the log and announces
// migrations to another SDK version. The queue of a creation, configure or cross-OS upgrade is built
// on the job queue: such a task is started, and signalled, at once and runs when its queue is
// there. GUI thread only.
class ProjectTaskManager : public IProjectTaskManager
{
    Q_OBJECT

public:
    ProjectTaskManager(const Fs::IFileSystem &fs, const PackageProvider &package_provider,
                       QObject *parent = nullptr);
    // Destroys the running tasks without a signal; their jobs finish on their own. A queue still
    // being built is dropped, and a new project's folder taken back as by a cancel.
    ~ProjectTaskManager() override;

    tl::expected<void, Error> createNewProjectTask(Config config, QString projectFilePath,
                                                   tl::optional<Demo> demo) override;
    tl::expected<void, Error> createConfigureProjectTask(Config config, QString projectFilePath,
                                                         Project project, Private::FileList fileList,
                                                         MigrationFlags flags,
                                                         bool dropCrossOs) override;
    tl::expected<void, Error> createCrossOsUpgradeTask(Config config, QString projectFilePath,
                                                       Project project,
                                                       Private::FileList fileList) override;
    tl::expected<void, Error> createBackupProjectTask(QString project_id, Config config,
                                                      QString backupFolder) override;
    tl::expected<void, Error> createRemoveProjectTask(QString project_id, QString name,
                                                      QString folder, QStringList kept) override;
    tl::expected<void, Error> createRemoveProjectExceptDataTask(QString project_id, QString folder,
                                                                Project project,
                                                                Private::FileList fileList) override;
    // Only a task that says it is cancellable is asked to stop; one whose queue is being built
    // drops it and ends cancelled without running.
    void cancelTask(QString project_id) override;
    bool contains(const QString &project_id) const override;

private:
    struct TaskEntry
    {
        // Null while its queue is being built.
        std::unique_ptr<AsyncTask> task;
        // The same task when it is a configure or cross-OS task, whose end carries its report.
        MigrationTask *migrationTask = nullptr;
        // The same task when it writes a project file, whose end counts its failed steps.
        const Private::ProjectProcessingTask *processingTask = nullptr;
        // Valid for the tasks whose duration is logged.
        QElapsedTimer timer;
        // Set while the queue is being built.
        std::shared_ptr<Private::TaskBuild> build;
        bool cancellable = false;
        // A configure that moves the project to another SDK: all it places comes with that SDK.
        bool changesSdk = false;
        // The request and the SDK it moves the project from, for migrationStarted once the task
        // passed its checks: a refused one moves nothing.
        tl::optional<std::pair<Config, QString>> migration;
    };

    struct IdHash
    {
        std::size_t operator()(const QString &id) const { return qHash(id); }
    };

    tl::expected<void, Error> refuse(const char *operation, const QString &id, Error error) const;
    // Records and runs a task that needs no queue built.
    void on_task_started(const QString &id, std::unique_ptr<AsyncTask> task, const ProjectTaskData &data);
    // Records the entry and starts building its queue on the job queue. `migrates`: the task's end
    // carries its migration report (configure, cross-OS upgrade).
    void start_build(const QString &id, bool migrates, Factory::PreparedTask prepared,
                     QElapsedTimer timer, const ProjectTaskData &data);
    void on_task_built(const QString &id, bool migrates, const ProjectTaskData &data);
    void run_task(const QString &id, const ProjectTaskData &data);
    void on_task_finished(const QString &id, const ProjectTaskData &data);
    void on_task_cancelled(const QString &id, const ProjectTaskData &data);
    void on_task_progress_changed(const QString &id, const ProjectTaskData &data);
    void erase_task(const QString &id);
    AsyncTask *find_task(const QString &id) const;
    bool contains_task(const QString &id) const;
    // The failed steps of the id's task; 0 for a task that counts none.
    int failed_steps(const QString &id) const;
    // What they were to place; none for a task that counts none.
    QStringList failed_paths(const QString &id) const;
    // The files the user changed that the id's task kept, each with its side file; none for a
    // task that keeps none.
    QVector<QPair<QString, QString>> kept_changes(const QString &id) const;
    // Those of them that stood where the run wrote nothing.
    QStringList kept_standing_entries(const QString &id) const;
    bool changes_sdk(const QString &id) const;
    // What the id's task placed that the project did not have; none for a task that places none.
    QStringList added_entries(const QString &id) const;
    // The request and the SDK it moves the project from, when it moves it to an SDK of another version.
    tl::optional<std::pair<Config, QString>> migration_of(const Project &project, const Config &config) const;
    void emit_migration_finished_if_needed(const QString &id);
    void log_elapsed_time_if_needed(const QString &id, const ProjectTaskData &data) const;

    const Fs::IFileSystem &fs_;
    const PackageProvider &package_provider_;
    std::unordered_map<QString, TaskEntry, IdHash> tasks_;
};

} // namespace Pr
