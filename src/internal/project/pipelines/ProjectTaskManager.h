#pragma once

#include "IProjectTaskManager.h"

#include <project/processing/Task.h>

#include <fs/IFileSystem.h>

#include <QElapsedTimer>
#include <QHashFunctions>

#include <memory>
#include <unordered_map>

namespace Pr {

class PackageProvider;

namespace Private {
class ProjectProcessingTask;
}

// The one place where project tasks are started, tracked and cancelled: asks the task factory for
// a task, keeps it under its project id while it runs and turns its signals into signals with the
// id and the task's description. Times creations and reconfigurations for the log and announces
// migrations to another SDK version. GUI thread only.
class ProjectTaskManager : public IProjectTaskManager
{
    Q_OBJECT

public:
    ProjectTaskManager(const Fs::IFileSystem &fs, const PackageProvider &package_provider,
                       QObject *parent = nullptr);
    // Destroys the running tasks without a signal; their jobs finish on their own.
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
                                                      QString folder) override;
    tl::expected<void, Error> createRemoveProjectExceptDataTask(QString project_id, QString folder,
                                                                Project project,
                                                                Private::FileList fileList) override;
    // Only a task that says it is cancellable is asked to stop.
    void cancelTask(QString project_id) override;
    bool contains(const QString &project_id) const override;

private:
    struct TaskEntry
    {
        std::unique_ptr<AsyncTask> task;
        // The same task when it is a configure or cross-OS task, whose end carries its report.
        MigrationTask *migrationTask = nullptr;
        // The same task when it writes a project file, whose end counts its failed steps.
        const Private::ProjectProcessingTask *processingTask = nullptr;
        // Valid for the tasks whose duration is logged.
        QElapsedTimer timer;
    };

    struct IdHash
    {
        std::size_t operator()(const QString &id) const { return qHash(id); }
    };

    tl::expected<void, Error> refuse(const char *operation, const QString &id, Error error) const;
    void on_task_started(const QString &id, TaskEntry entry, const ProjectTaskData &data);
    void on_task_finished(const QString &id, const ProjectTaskData &data);
    void on_task_cancelled(const QString &id, const ProjectTaskData &data);
    void on_task_progress_changed(const QString &id, const ProjectTaskData &data);
    void erase_task(const QString &id);
    AsyncTask *find_task(const QString &id) const;
    bool contains_task(const QString &id) const;
    // The failed steps of the id's task; 0 for a task that counts none.
    int failed_steps(const QString &id) const;
    void emit_migration_started_if_needed(const Project &project, const Config &config) const;
    void emit_migration_finished_if_needed(const QString &id);
    void log_elapsed_time_if_needed(const QString &id, const ProjectTaskData &data) const;

    const Fs::IFileSystem &fs_;
    const PackageProvider &package_provider_;
    std::unordered_map<QString, TaskEntry, IdHash> tasks_;
};

} // namespace Pr
