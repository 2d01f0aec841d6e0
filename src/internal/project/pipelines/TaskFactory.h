#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Error.h>
#include <project/FileList.h>
#include <project/Project.h>
#include <project/Sdk.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QString>

#include <functional>
#include <memory>

namespace Pr {

class IPackageLookup;
class PackageProvider;

namespace Private {
class IProjectProcessingTask;
}

// Turns a request into a project task that nobody has started yet. The checks that refuse a
// request run on the caller's thread, but for those that read a whole project file, which the GUI
// thread would wait for; the queue of a creation or configure, which lists the SDK,
// template and project folders, is built later from copies, off the GUI thread. Apart from the new
// project's folder and its marker, nothing is written before the task runs. A refused request
// yields an error and no task.
namespace Factory {

template <class T>
using TaskResult = tl::expected<std::unique_ptr<T>, Error>;

// A request that passed every check, with what makes its task.
struct PreparedTask
{
    // Makes the task from its own copies of the request, the SDK and the installed packages: it
    // touches nothing of the GUI thread, so it may run on any thread. Once.
    std::function<std::unique_ptr<Private::ProjectProcessingTask>()> build;
    // Takes back what the checks made when the task is not going to be built or run: a new
    // project's folder, when they made it, and its marker. Any thread; null when there is nothing.
    std::function<void()> undo;
    // The checks that read the project's folder, run just before the build on its thread: a
    // refusal builds nothing. Null when there is none.
    std::function<tl::expected<void, Error>()> check;
};
using Prepared = tl::expected<PreparedTask, Error>;

// A new project in the request's folder (see CreationFolder.h): Invalid for an empty or relative
// folder, SdkNotInstalled, LocationUnavailable, AlreadyExists. Cancelled, or without its project
// file, the task removes what it made before it ends, and the folder when it made it and nothing
// else is there.
Prepared prepareNewProjectTask(Config config, QString projectFilePath, const PackageProvider &provider,
                               const Fs::IFileSystem &fs, const tl::optional<Demo> &demo);
// Brings the project in line with the request. Invalid when the request is for another project
// or for another folder than the project file's; SdkNotInstalled. Its check gives the error of
// readProjectRecordToChange when the project file does not read as this project's record by then,
// with nothing in the folder changed. The old project file stays until the new one is written.
Prepared prepareConfigureProjectTask(Config config, QString projectFilePath, const Project &project,
                                     Private::FileList fileList, MigrationFlags flags,
                                     bool dropCrossOs, const PackageProvider &provider,
                                     const Fs::IFileSystem &fs, bool crossOsUpgrade);
// The configure pipeline with the project's settings, keeping the other OS's SDK and files.
Prepared prepareCrossOsUpgradeTask(Config config, QString projectFilePath, const Project &project,
                                   Private::FileList fileList, const PackageProvider &provider,
                                   const Fs::IFileSystem &fs);
TaskResult<AsyncTask> createBackupProjectTask(const QString &projectFolder, const QString &backupFolder,
                                              const Fs::IFileSystem &fs);
// The kept folders below it stay (see RmDirAsyncTask). Invalid for an empty or relative folder.
TaskResult<AsyncTask> createRemoveProjectTask(const QString &folder, const QStringList &kept, const Fs::IFileSystem &fs);
// Deletes every recorded file except project data and sources, after taking over the journal
// that a killed run of the project left. Invalid for an empty or relative folder.
TaskResult<AsyncTask> createRemoveProjectExceptDataTask(const QString &projectFolder, const QString &projectId,
                                                        Private::FileList fileList,
                                                        const Fs::IFileSystem &fs);
// What a new-project task queues, the builders in their order, then the change stamps and the
// project file; the request comes back as the project records it. The SDK is the request's.
void appendNewProjectTasks(Private::IProjectProcessingTask &task, Config &config,
                           const QString &projectFilePath, const Sdk &sdk,
                           const tl::optional<Demo> &demo, const IPackageLookup &provider);
// Takes from the task's file list the reasons the regeneration gives again and queues the
// deletion of what has no reason left, the builders, the migrations, the change stamps and the
// project file. The SDK is the request's.
void appendConfigureTasks(Private::IProjectProcessingTask &task, Config &config,
                          const QString &projectFilePath, const Project &project, const Sdk &sdk,
                          MigrationFlags flags, bool dropCrossOs, bool crossOsUpgrade,
                          const IPackageLookup &provider);
// The content a project gets only once, at creation: data, sources, samples pack.
void appendSingleCreatedContentTasks(Private::IProjectProcessingTask &task, const Config &config,
                                     const Sdk &sdk, const tl::optional<Demo> &demo);

} // namespace Factory
} // namespace Pr
