#pragma once

#include <project/pipelines/IProjectTaskManager.h>

#include <QSet>
#include <QStringList>
#include <QVector>

namespace Fakes {

// A project task manager whose tasks are its signals: it records the create calls and answers
// them with the result a test sets, and a test emits the signals itself. A task counts as
// running from an accepted create call until the test calls end().
class ProjectTaskManager : public Pr::IProjectTaskManager
{
    Q_OBJECT

public:
    // One create call with what it was given; what the operation does not take stays empty.
    struct Call
    {
        // The operation's name: "createNewProjectTask", ...
        QString operation;
        QString projectId;
        tl::optional<Pr::Config> config;
        // The project file of a new, configure or cross-OS task; the folder of a backup or removal.
        QString path;
        QString backupFolder;
        QString name;
        // The folders a removal keeps.
        QStringList kept;
        tl::optional<Pr::Demo> demo;
        tl::optional<Pr::Project> project;
        Pr::Private::FileList fileList;
        Pr::MigrationFlags flags = Pr::MigrationFlags::None;
        bool dropCrossOs = false;
    };

    using Pr::IProjectTaskManager::IProjectTaskManager;

    static Call makeCall(QString operation, QString projectId, tl::optional<Pr::Config> config, QString path)
    {
        Call call;
        call.operation = std::move(operation);
        call.projectId = std::move(projectId);
        call.config = std::move(config);
        call.path = std::move(path);
        return call;
    }

    tl::expected<void, Pr::Error> createNewProjectTask(Pr::Config config, QString projectFilePath,
                                                       tl::optional<Pr::Demo> demo) override
    {
        Call call = makeCall("createNewProjectTask", config.id, config, projectFilePath);
        call.demo = std::move(demo);
        return record(std::move(call));
    }

    tl::expected<void, Pr::Error> createConfigureProjectTask(Pr::Config config, QString projectFilePath,
                                                             Pr::Project project,
                                                             Pr::Private::FileList fileList,
                                                             Pr::MigrationFlags flags,
                                                             bool dropCrossOs) override
    {
        Call call = makeCall("createConfigureProjectTask", config.id, config, projectFilePath);
        call.project = std::move(project);
        call.fileList = std::move(fileList);
        call.flags = flags;
        call.dropCrossOs = dropCrossOs;
        return record(std::move(call));
    }

    tl::expected<void, Pr::Error> createCrossOsUpgradeTask(Pr::Config config, QString projectFilePath,
                                                           Pr::Project project,
                                                           Pr::Private::FileList fileList) override
    {
        Call call = makeCall("createCrossOsUpgradeTask", config.id, config, projectFilePath);
        call.project = std::move(project);
        call.fileList = std::move(fileList);
        return record(std::move(call));
    }

    tl::expected<void, Pr::Error> createBackupProjectTask(QString project_id, Pr::Config config,
                                                          QString backupFolder) override
    {
        Call call = makeCall("createBackupProjectTask", project_id, config, config.path);
        call.backupFolder = std::move(backupFolder);
        return record(std::move(call));
    }

    tl::expected<void, Pr::Error> createRemoveProjectTask(QString project_id, QString name,
                                                          QString folder, QStringList kept) override
    {
        Call call = makeCall("createRemoveProjectTask", project_id, tl::nullopt, folder);
        call.name = std::move(name);
        call.kept = std::move(kept);
        return record(std::move(call));
    }

    tl::expected<void, Pr::Error> createRemoveProjectExceptDataTask(QString project_id, QString folder,
                                                                    Pr::Project project,
                                                                    Pr::Private::FileList fileList) override
    {
        Call call = makeCall("createRemoveProjectExceptDataTask", project_id, tl::nullopt, folder);
        call.project = std::move(project);
        call.fileList = std::move(fileList);
        return record(std::move(call));
    }

    void cancelTask(QString project_id) override { cancelled.append(project_id); }
    bool contains(const QString &project_id) const override { return running.contains(project_id); }

    // Ends the running task of the id, as far as contains() sees it.
    void end(const QString &project_id) { running.remove(project_id); }

    // The create calls, accepted or not, in order.
    QVector<Call> calls;
    // What every create call answers.
    tl::expected<void, Pr::Error> result;
    // The ids of cancelTask calls, in order.
    QStringList cancelled;
    QSet<QString> running;

private:
    tl::expected<void, Pr::Error> record(Call call)
    {
        if (result)
            running.insert(call.projectId);
        calls.append(std::move(call));
        return result;
    }
};

} // namespace Fakes
