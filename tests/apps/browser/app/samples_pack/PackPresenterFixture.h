#pragma once

// The samples pack presenter over the real samples pack registry and service, SDK registry,
// project registry, runner and creator, with the project task manager driven by the test. SDKs,
// downloads and projects live in a temporary folder.
#include <browser/app/project_creator/PipelineCreator.h>
#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/samples_pack/SamplesPackPresenter.h>

#include <config/Settings.h>
#include <fakes/package/ScriptedDownloads.h>
#include <fakes/project/ProjectTaskManager.h>
#include <fakes/provider/InstalledPackages.h>
#include <fakes/utils/NotifyService.h>
#include <navigation/INavigationService.h>
#include <package/SdkProvider.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <project/registry/ProjectManager.h>
#include <project/runner/ProjectRunner.h>
#include <settings/Settings.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace Fakes {

// One pack as its manifest describes it.
struct PackSpec
{
    // The key name, first part of the pack id.
    QByteArray key = "basic";
    QByteArray version = "2.19.1";
    // The name element: the stem of the project name.
    QString name = QStringLiteral("basic");
    QString customApp = QStringLiteral("basic_app");
    QByteArray id() const;
};

QByteArray packManifest(const PackSpec &pack);
// A manifest of a few KB whose `copies` categories share one id, with `copies` samples of it:
// taken category by category it would make copies * copies sample rows.
QByteArray repeatedCategoriesManifest(const PackSpec &pack, int copies);

struct PackPresenterFixture
{
    PackPresenterFixture();
    ~PackPresenterFixture();

    QString path(const QString &relative) const;
    // An installed SDK whose samples folder describes the packs; its id, empty on failure.
    // `internalId` and the version make the id ("<internalId>-<version>"); the samples folder is
    // the SDK manifest's samples-meta path taken from the SDK folder.
    QByteArray installSdk(const QByteArray &internalId, const QByteArray &version,
                          const QByteArray &edition = "tessel", const QByteArray &type = "bin_pro",
                          const QVector<PackSpec> &packs = {PackSpec()},
                          const QByteArray &samplesMetaPath = "data/samples");
    // The catalogue offers the packs; false when the fetch did not end well.
    bool offer(const QVector<PackSpec> &packs);
    // The service serves the pack's archive.
    void serve(const PackSpec &pack);
    // A downloaded pack folder registered as installed, as a finished download leaves it.
    QString installPackFolder(const PackSpec &pack);
    // The new-project requests the creator passed on, in order.
    QVector<ProjectTaskManager::Call> creations() const;
    // Ends the creation as the processing engine does: the project file written and registered,
    // then the task's end. The project id, empty on failure.
    QString finishCreation(const ProjectTaskManager::Call &call);
    // Ends the creation's task as stopped by the user, or as failed.
    void cancelCreation(const ProjectTaskManager::Call &call);
    void failCreation(const ProjectTaskManager::Call &call);
    // Writes a project file and registers it; its id.
    QString addProject(const QString &folder, const QString &name, const QByteArray &sdkId,
                       const QByteArray &samplesPackId);
    void restart();

    QTemporaryDir dir;
    InstalledPackages packages;
    ScriptedDownloads rest;
    Pk::SamplesPackService service{packages.fs, packages.config, rest, nullptr,
                                   std::chrono::milliseconds(10)};
    Cf::Settings projectList{packages.config};
    std::unique_ptr<Pr::ProjectManager> projects;
    Pk::SdkProvider sdkCatalogue{rest};
    Pk::TemplateProvider templateCatalogue{rest};
    Pk::SdkService sdkService{packages.fs, packages.config, rest};
    Pk::TemplateService templateService{packages.fs, packages.config, rest};
    App::PipelineCreator pipelines{templateCatalogue, templateService, packages.templates,
                                   sdkCatalogue,      sdkService,      packages.sdks,
                                   service,           packages.samplesPacks};
    ProjectTaskManager tasks;
    App::ProjectCreator creator{tasks, pipelines};
    Sttgs::Settings settings{packages.config};
    std::unique_ptr<Pr::ProjectRunner> runner;
    NotifyService notes;
    Nav::INavigationService navigation{nullptr};
    std::unique_ptr<App::SamplesPackPresenter> presenter;
};

} // namespace Fakes
