#pragma once

#include "CreationFailure.h"
#include "CreationProgress.h"
#include "CreationStep.h"

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Error.h>
#include <project/FileList.h>
#include <project/Project.h>
#include <project/ProjectTaskData.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QByteArray>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <unordered_map>

namespace Pr {
class IProjectTaskManager;
}

namespace App {

class PipelineCreator;

namespace Private {
class Pipeline;
}

// The queue every project creation, reconfiguration and cross-OS upgrade passes through: it has
// the SDK and template the request needs installed, waits for the samples pack a creation is made
// from, backs the project up when asked, then starts the project task, and reports the whole as
// one task per project id. While a request holds a package it asks, by signal, that the package
// be counted as in use so that its page refuses to remove it. At most one request per project id.
// GUI thread only; every connection is direct.
class ProjectCreator : public QObject
{
    Q_OBJECT

public:
    struct CreateRequest
    {
        // Its project id is the request's key.
        Pr::Config configuration;
        // Where the new-project task writes the project file.
        QString projectFilePath;
        // What the project is copied from; empty unless it is made from a demo. When the
        // configuration names a samples pack, the request waits for the pack, and the demo's
        // path becomes the pack's folder.
        tl::optional<Pr::Demo> demo;
    };

    struct ConfigureRequest
    {
        Pr::Config configuration;
        QString projectFilePath;
        // The project as the registry holds it.
        Pr::Project project;
        Pr::Private::FileList fileList;
        Pr::MigrationFlags migrationFlags = Pr::MigrationFlags::None;
        // Turns a cross-OS project back into one of the host alone.
        bool dropCrossOs = false;
        // When present, the project is backed up into this folder first.
        tl::optional<QString> backupPath;
    };

    struct CrossOsUpgradeRequest
    {
        Pr::Config configuration;
        QString projectFilePath;
        // Its template id decides whether a template is installed first.
        Pr::Project project;
        Pr::Private::FileList fileList;
    };

    enum class Stage : qint32 {
        // The prerequisite pipeline runs.
        Prerequisites = 0,
        Backup = 1,
        ProjectTask = 2,
    };

    enum class Kind : qint32 {
        Create = 0,
        Configure = 1,
        CrossOsUpgrade = 2,
    };

    // One queued request.
    struct Entry
    {
        Entry();
        ~Entry();

        Pr::Config configuration;
        QString projectFilePath;
        // Create requests only.
        tl::optional<Pr::Demo> demo;
        // Configure and cross-OS requests only.
        Pr::Project project;
        // Handed over to the project task when it starts, empty afterwards.
        Pr::Private::FileList fileList;
        // Configure requests only.
        Pr::MigrationFlags migrationFlags = Pr::MigrationFlags::None;
        bool dropCrossOs = false;
        tl::optional<QString> backupPath;
        // The backup ended whole: the request is saved without it from then on.
        bool backupDone = false;
        // Null when the request needs no package.
        std::unique_ptr<Private::Pipeline> pipeline;
        Stage stage = Stage::Prerequisites;
        Kind kind = Kind::Create;
        // The pipeline's last report.
        quint32 pipelineCurrent = 0;
        quint32 pipelineTotal = 0;
        bool sdkBlocked = false;
        bool templateBlocked = false;
        // The last taskProgressChanged and taskStepChanged.
        CreationProgress progress;
        CreationStep step;
        // A request of this queue started the package's download and this one waits on it: its
        // cancel stops the download unless another request waits on it too.
        bool sdkDownloadOwned = false;
        bool templateDownloadOwned = false;
        // Set just before taskFailed.
        tl::optional<CreationFailure> failure;
        // The project task's steps that failed, and what those that place a file or folder were
        // to place; set just before taskFinished.
        int failedSteps = 0;
        QStringList failedPaths;
        // The files the user changed that the task kept, each with its side file; set just before
        // taskFinished.
        QVector<QPair<QString, QString>> keptChanges;
        // Those of them without a side file that stood where the task wrote nothing; set just
        // before taskFinished.
        QStringList standingEntries;
        // What a configure placed that the project did not have; set just before taskFinished.
        QStringList addedFiles;
    };

    // A queued request as its start announced it, with its last progress and step: what a page
    // made after the start shows of it.
    struct Queued
    {
        QString projectId;
        Pr::Config configuration;
        bool cancellable = false;
        Pr::TaskType type = Pr::TaskType::New;
        CreationProgress progress;
        CreationStep step;
    };

    ProjectCreator(Pr::IProjectTaskManager &task_manager, PipelineCreator &pipeline_creator,
                   QObject *parent = nullptr);
    ~ProjectCreator() override;

    // Each queues the request and announces it with taskStarted; the end may come before the call
    // returns. False, with nothing queued, for an id already queued and for a project name that
    // cannot be written.
    bool create(CreateRequest request);
    bool configure(ConfigureRequest request);
    bool crossOsUpgrade(CrossOsUpgradeRequest request);
    // While the packages are prepared the request ends at once with taskCancelled, and a download
    // that a request of this queue started stops unless another request waits on it (one that the
    // user started goes on); afterwards the running backup or project task is asked to stop, as
    // are the tasks of ids that are not queued here.
    void cancel(const QString &project_id);

    // In any stage.
    bool isBeingCreated(const QString &project_id) const;
    // Whether a queued request makes or changes a project of this name in this folder, under any
    // name of the folder.
    bool isBeingCreated(const QString &name, const QString &path) const;
    tl::optional<QString> backupPath(const QString &project_id) const;
    // Why the request failed; answers only while its taskFailed is being emitted.
    tl::optional<CreationFailure> failure(const QString &project_id) const;
    // Every queued request, whatever its stage.
    QVector<Queued> queued() const;
    // The request's last taskProgressChanged; empty when it is not queued.
    tl::optional<CreationProgress> progress(const QString &project_id) const;
    // How many steps of the project task failed, each named in the log; answers only while its
    // taskFinished is being emitted.
    int failedSteps(const QString &project_id) const;
    // The files and folders, relative to the project folder, that failed steps were to place;
    // answers only while its taskFinished is being emitted.
    QStringList failedPaths(const QString &project_id) const;
    // The files the user changed that the project task kept, each with the side file holding the
    // program's version; answers only while its taskFinished is being emitted.
    QVector<QPair<QString, QString>> keptChanges(const QString &project_id) const;
    // Those of them without a side file that stood where the task wrote nothing, the others
    // without one being those it would have removed; answers only while its taskFinished is being
    // emitted.
    QStringList standingEntries(const QString &project_id) const;
    // The files a configure placed that the project did not have; answers only while its
    // taskFinished is being emitted.
    QStringList addedFiles(const QString &project_id) const;
    // One SDK id for every request that holds its SDK: what a new SDK page counts as users.
    QVector<QByteArray> heldSdks() const;

    // Every queued request of the kind, whatever its stage, for saving. The file lists are left
    // empty: whoever issues them again loads them anew. A configure whose backup ended is listed
    // without it, so that no second backup is tried into the first.
    QVector<CreateRequest> pendingCreates() const;
    QVector<ConfigureRequest> pendingConfigures() const;
    QVector<CrossOsUpgradeRequest> pendingCrossOsUpgrades() const;

Q_SIGNALS:
    void taskStarted(QString project_id, Pr::Config config, bool cancellable, Pr::TaskType type);
    // `total` is 100 but for a task's own numbers passed through.
    void taskProgressChanged(QString project_id, int current, int total);
    // While the prerequisites run; a step without package once the backup or project task starts.
    void taskStepChanged(QString project_id, App::CreationStep step);
    // The project task or the backup ended; the task manager's data.
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    // failure() tells why while this is emitted.
    void taskFailed(QString project_id);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    void requestBlockSdk(QByteArray sdk_id);
    void requestUnblockSdk(QByteArray sdk_id);
    void requestBlockTemplate(QByteArray template_id);
    void requestUnblockTemplate(QByteArray template_id);

private:
    struct IdHash
    {
        std::size_t operator()(const QString &id) const { return qHash(id); }
    };

    // Where an entry keeps what it knows of one of its packages, the SDK or the template.
    struct PackageSide
    {
        QByteArray Pr::Config::*id;
        bool Entry::*blocked;
        bool Entry::*downloadOwned;
        void (PipelineCreator::*stopInstall)(const QByteArray &) const;
    };
    static const PackageSide SDK_SIDE;
    static const PackageSide TEMPLATE_SIDE;

    // False, with its log line, for a request that must not be queued. A new project's name,
    // wherever it was made, meets the rule of typed names; one that exists keeps the name it has.
    bool admit(const QString &project_id, const QString &name, Kind kind) const;
    Entry *find_entry(const QString &project_id) const;
    static std::unique_ptr<Entry> new_entry(Kind kind, Pr::Config configuration, QString projectFilePath);
    // Keeps the entry under the id and gives back its configuration.
    Pr::Config store(const QString &project_id, std::unique_ptr<Entry> entry);
    // taskStarted, then the pipeline or the task.
    void announce(const QString &project_id, const Pr::Config &configuration, Kind kind);
    // The SDK and, when the configuration names one, the template, side by side; with a samples
    // pack id, that pack too.
    std::unique_ptr<Private::Pipeline> create_packages_pipeline(const Pr::Config &configuration,
                                                                const QString &template_path,
                                                                const QString &project_id,
                                                                const QByteArray &samples_pack_id);
    std::unique_ptr<Private::Pipeline> create_sdk_pipeline(const QByteArray &sdk_id,
                                                           const QString &project_id);
    std::unique_ptr<Private::Pipeline> create_template_pipeline(const QByteArray &template_id,
                                                                const QString &install_path,
                                                                const QString &project_id);
    // Marks the entry as the owner of the download when its pipeline queues the install.
    void own_download_when_queued(Private::Pipeline &pipeline, const QString &project_id,
                                  bool Entry::*downloadOwned);
    // Stops the package's download on a later turn of the event loop, unless a request waits on
    // it by then: that request takes the download over.
    void stop_download_later(const PackageSide &side, const QByteArray &package_id);
    void start_pipeline_or_task(const QString &project_id);
    void start_backup(const QString &project_id);
    void start_task(const QString &project_id);
    void on_pipeline_progress(const QString &project_id, uint current, uint total);
    void report_progress(const QString &project_id, CreationProgress progress);
    void report_step(const QString &project_id, CreationStep step);
    void on_pipeline_finished(const QString &project_id);
    void on_pipeline_failed(const QString &project_id);
    // The manager's signals move an entry only when they are about its own task: the backup in
    // the backup stage, the task of its kind in the project-task stage.
    Entry *own_task_entry(const QString &project_id, Pr::TaskType type) const;
    void on_task_manager_finished(const QString &project_id, const Pr::ProjectTaskData &data);
    void on_task_manager_cancelled(const QString &project_id, const Pr::ProjectTaskData &data);
    void on_task_manager_progress(const QString &project_id, const Pr::ProjectTaskData &data,
                                  uint current, uint total);
    void on_task_manager_incomplete(const QString &project_id, const Pr::ProjectTaskData &data);
    void on_task_manager_refused(const QString &project_id, const Pr::ProjectTaskData &data, Pr::Error error);
    void on_task_manager_steps_failed(const QString &project_id, const Pr::ProjectTaskData &data,
                                      int count, const QStringList &paths);
    void on_task_manager_changes_kept(const QString &project_id, const Pr::ProjectTaskData &data,
                                      const QVector<QPair<QString, QString>> &kept);
    void on_task_manager_files_added(const QString &project_id, const Pr::ProjectTaskData &data,
                                     const QStringList &paths);
    void on_task_manager_entries_stood(const QString &project_id, const Pr::ProjectTaskData &data,
                                       const QStringList &paths);
    // Ends the request with taskFailed, then cleanup.
    void fail(const QString &project_id, const tl::optional<CreationFailure> &failure);
    void cleanup(const QString &project_id);

    Pr::IProjectTaskManager &task_manager_;
    PipelineCreator &pipeline_creator_;
    std::unordered_map<QString, std::unique_ptr<Entry>, IdHash> entries_;
};

} // namespace App
