#pragma once

// The project task manager, the task factory and the pipelines that run the content builders on
// a processing task. Callers start and observe the project tasks through this interface.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Error.h>
#include <project/FileList.h>
#include <project/MigrationReport.h>
#include <project/Project.h>
#include <project/ProjectTaskData.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QObject>
#include <QString>

namespace Pr {

// The running project tasks: one task per project id at a time, its start, progress and end.
// A create operation either starts a task, which then ends with exactly one taskFinished or
// taskCancelled, or refuses with an error and emits nothing. A check that reads the project's
// folder runs once the task started, off the GUI thread; its refusal is taskRefused. Every signal is emitted in the GUI
// thread; connect directly.
class IProjectTaskManager : public QObject
{
    Q_OBJECT

public:
    explicit IProjectTaskManager(QObject *parent = nullptr);
    ~IProjectTaskManager() override;

    // A new project in the request's folder, which is made, or taken when it is empty. The
    // project file path is where the project file goes; the demo, when given, is what the project
    // starts from. A folder that holds this request's finished project (its creation was killed
    // after the last step) is left as it is, and the task ends at once as finished.
    virtual tl::expected<void, Error> createNewProjectTask(Config config, QString projectFilePath,
                                                           tl::optional<Demo> demo) = 0;
    // Brings the project in line with the request: its SDK, add-ons, assets, plugins, features;
    // dropCrossOs turns a cross-OS project back into one of the host alone.
    virtual tl::expected<void, Error> createConfigureProjectTask(Config config, QString projectFilePath,
                                                                 Project project,
                                                                 Private::FileList fileList,
                                                                 MigrationFlags flags,
                                                                 bool dropCrossOs) = 0;
    // Makes a project of the other OS work on the host too, with the request's SDK.
    virtual tl::expected<void, Error> createCrossOsUpgradeTask(Config config, QString projectFilePath,
                                                               Project project,
                                                               Private::FileList fileList) = 0;
    // Copies the request's project folder to the backup folder.
    virtual tl::expected<void, Error> createBackupProjectTask(QString project_id, Config config,
                                                              QString backupFolder) = 0;
    // Deletes the folder with everything in it but the kept folders below it (other projects'),
    // which stay with the folders that lead to them.
    virtual tl::expected<void, Error> createRemoveProjectTask(QString project_id, QString name,
                                                              QString folder, QStringList kept) = 0;
    // Deletes what the project got from its SDK and packages, keeping its data and sources and
    // every file the file list does not record.
    virtual tl::expected<void, Error> createRemoveProjectExceptDataTask(QString project_id,
                                                                        QString folder,
                                                                        Project project,
                                                                        Private::FileList fileList) = 0;
    // Cancels the running task of the project when the task supports it; otherwise, and for an id
    // without a task, nothing happens.
    virtual void cancelTask(QString project_id) = 0;
    // Whether the project has a running task.
    virtual bool contains(const QString &project_id) const = 0;

Q_SIGNALS:
    void taskStarted(QString project_id, Pr::ProjectTaskData data);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    // `total` is 100 for the tasks that write project files.
    void taskProgressChanged(QString project_id, Pr::ProjectTaskData data, uint current,
                             uint total);
    // A configure task moves the project to an SDK of another version: once it passed its checks,
    // before it runs; a refused one moves nothing.
    void migrationStarted(Pr::Config config, QString sdk_id_from) const;
    // A configure or cross-OS task ended normally; before its taskFinished.
    void migrationFinished(QString project_id, Pr::MigrationReport report);
    // Just before taskFinished of a task that failed: a project file not written, a backup not
    // made, a folder not removed. The project stays as it was registered.
    void taskIncomplete(QString project_id, Pr::ProjectTaskData data);
    // Just before taskCancelled of a task that a check reading the project's folder refused once
    // it had started (the project file not this project's record now, say): nothing of it ran, and
    // nothing in the folder changed.
    void taskRefused(QString project_id, Pr::ProjectTaskData data, Pr::Error error);
    // Just before taskIncomplete of a removal that could not delete these paths, relative to the
    // project folder.
    void undeletedFiles(QString project_id, QStringList paths);
    // Just before taskFinished of a creation, configure or cross-OS upgrade whose project file was
    // written but some of whose steps failed: `count` of them, each named in the log; `paths`
    // the files and folders, relative to the project folder, that those of them that place one
    // were to place.
    void stepsFailed(QString project_id, Pr::ProjectTaskData data, int count, QStringList paths);
    // Just before taskFinished of a task that kept files the user changed: each path, relative to
    // the project folder, with the side file that holds the program's version.
    void changesKept(QString project_id, Pr::ProjectTaskData data, QVector<QPair<QString, QString>> kept);
    // Just before changesKept: those of its paths without a side file where a step that places its
    // own only when nothing stands there (a copy that does not replace, a folder made) found the
    // user's entry. The run wrote nothing there; the others without a side file it would have
    // removed.
    void entriesStood(QString project_id, Pr::ProjectTaskData data, QStringList paths);
    // Just before taskFinished of a configure that placed what the project did not have: each
    // file, and each folder left empty, relative to the project folder.
    void filesAdded(QString project_id, Pr::ProjectTaskData data, QStringList paths);
};

} // namespace Pr
