#pragma once

// The project presenter over the real registry, package provider, runner and creator, with the
// project task manager driven by the test, or the real one. Projects live in a temporary folder.
#include <browser/app/project/ProjectPresenter.h>
#include <browser/app/project/private/ProjectModel.h>
#include <browser/app/project_creator/PipelineCreator.h>
#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/project_creator/SavedProjectRequests.h>
#include <browser/app/settings/SettingsPresenter.h>

#include <config/Settings.h>
#include <fakes/project/ProjectTaskManager.h>
#include <fakes/provider/InstalledPackages.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/package/ScriptedDownloads.h>
#include <fakes/utils/NotifyService.h>
#include <package/SdkProvider.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/registry/ProjectManager.h>
#include <project/runner/ProjectRunner.h>
#include <rest/records/CatalogueRecords.h>
#include <settings/Settings.h>

#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace Fakes {

struct PresenterFixture
{
    // Who runs the project tasks: the test, through `tasks`, or the real manager on real folders.
    enum class Tasks { Scripted, Real };

    explicit PresenterFixture(Tasks taskRunner = Tasks::Scripted);
    ~PresenterFixture();

    // Loads the registered projects and waits until the list is there.
    bool startProjects();
    // A folder below the temporary root.
    QString path(const QString &relative) const;
    // Writes a project file into the folder (created when missing) and registers it. The
    // project's slot for each given OS gets an SDK of that id and version. The new id, or empty.
    QString addProject(const QString &folder, const QString &name,
                       const QMap<Utils::OsType, Pr::Sdk> &sdks);
    // The same project written but not registered, after `shape` had its say; the project file's
    // path.
    QString writeProject(const QString &folder, const QString &name,
                         const QMap<Utils::OsType, Pr::Sdk> &sdks, const QString &id = {},
                         const Pr::Private::FileList &files = {},
                         const std::function<void(Pr::Project &)> &shape = {});
    // "Game" in "projects/Game" with one entry in its file list, registered. Its id, or empty.
    QString addGame(const QMap<Utils::OsType, Pr::Sdk> &sdks);
    // Registers an installed SDK with the identity of the value; its folder is made.
    bool installSdk(const Pr::Sdk &sdk);
    // Fills the catalogue with the records, answering the fetch.
    bool offer(const Rest::SdkDict &records);

    // Tasks whose start the presenter emitted and whose end it did not yet.
    int openTasks() const { return m_started - m_ended; }
    // Ends the manager's running task of the id as the manager does.
    void finishTask(const QString &id, Pr::ProjectTaskData data);
    void cancelTask(const QString &id, Pr::ProjectTaskData data);
    // Starts a task on the manager as if another component had asked for it.
    void startTask(const QString &id, Pr::ProjectTaskData data);

    QTemporaryDir dir;
    InstalledPackages packages;
    Cf::Settings projectList{packages.config};
    std::unique_ptr<Pr::ProjectManager> projects;
    // Serves the downloads that prerequisite pipelines start.
    ScriptedDownloads rest;
    Pk::SdkProvider catalogue{rest};
    Pk::TemplateProvider templateCatalogue{rest};
    Pk::SdkService sdkService{packages.fs, packages.config, rest};
    Pk::TemplateService templateService{packages.fs, packages.config, rest};
    Pk::SamplesPackService samplesPackService{packages.fs, packages.config, rest};
    App::PipelineCreator pipelines{templateCatalogue, templateService, packages.templates,
                                   catalogue, sdkService, packages.sdks, samplesPackService, packages.samplesPacks};
    ProjectTaskManager tasks;
    // With Tasks::Real, the manager that the creator and the presenter use.
    std::unique_ptr<Pr::ProjectTaskManager> realTasks;
    std::unique_ptr<App::ProjectCreator> creator;
    // The creator's queue kept in "requests.cfg" below the temporary root.
    std::unique_ptr<App::SavedProjectRequests> savedRequests;
    Sttgs::Settings settings{packages.config};
    std::unique_ptr<Pr::ProjectRunner> runner;
    std::unique_ptr<App::SettingsPresenter> settingsPresenter;
    NotifyService notes;
    QtExtras::FakeTimer *refreshTimer = nullptr;
    std::unique_ptr<App::Private::ProjectModel> model;
    std::unique_ptr<App::ProjectPresenter> presenter;
    // The ends the copy-demo statistics count: taskFinished of a New task with a demo.
    int finishedDemoCopies = 0;

private:
    int m_started = 0;
    int m_ended = 0;
};

// A request for a C++ project with CMake on the SDK.
Pr::Config projectConfig(const QString &name, const QString &path, const QString &sdkId);
// A Linux catalogue record of Gantry at the version.
Rest::Sdk catalogueRecord(const QString &version);
Pr::Sdk sdkOf(const QString &id, const QString &version, quint16 internalVersion = 56);

} // namespace Fakes
