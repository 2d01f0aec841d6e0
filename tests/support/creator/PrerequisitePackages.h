#pragma once

#include <browser/app/project_creator/PipelineCreator.h>

#include <fakes/package/ServiceFixture.h>

#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <rest/records/CatalogueRecords.h>
#include <rest/records/TemplateRecords.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <memory>

namespace Fakes {

// The SDK and template packages that project requests need, over one storage folder and scripted
// client: the real services, registries and catalogues, and the SDK page's part, which records
// every installed SDK folder. The catalogues offer one SDK and one template version once asked
// to, and the client serves their archives.
struct PrerequisitePackages
{
    // What the manifests of the offered packages make of them once installed.
    static constexpr char SDK_ID[] = "tier2_bin_pro_linux-2.19.0";
    static constexpr char TEMPLATE_ID[] = "template_first-person1.2.0_3linux";
    static constexpr char TEMPLATE_TITLE[] = "First Person";

    PrerequisitePackages();

    // False when the catalogue does not hold the package afterwards.
    bool offerSdk();
    bool offerTemplate();
    // The template catalogue as given; false when the service was not asked for it.
    bool offerTemplates(const QVector<Rest::Template> &catalogue);
    // The catalogue record of the offered SDK, which the default SDK manifest records as SDK_ID.
    static Rest::Sdk offeredSdk();
    // The catalogue record of the offered template with its one version.
    static Rest::Template offeredTemplate();
    // A package folder on disk, recorded in the registry; empty when that failed.
    QString installSdkFolder();
    QString installTemplateFolder();

    std::unique_ptr<App::Private::Pipeline> sdkPipeline();
    std::unique_ptr<App::Private::Pipeline> templatePipeline();

    ServiceFixture f;
    Pk::SdkProvider sdkProvider{f.rest};
    Pk::SdkService sdkService{f.fs, f.config, f.rest, nullptr, std::chrono::milliseconds(10)};
    Pk::SdkRegistry sdkRegistry{f.fs, f.config, QStringLiteral("sdk/installed")};
    Pk::TemplateProvider templateProvider{f.rest};
    Pk::TemplateService templateService{f.fs, f.config, f.rest, nullptr, std::chrono::milliseconds(10)};
    Pk::TemplateRegistry templateRegistry{f.fs, f.config, QStringLiteral("templates/installed")};
    Pk::SamplesPackService samplesPackService{f.fs, f.config, f.rest, nullptr, std::chrono::milliseconds(10)};
    Pk::SamplesPackRegistry samplesPackRegistry{f.fs, f.config, QStringLiteral("samples_pack/installed")};
    App::PipelineCreator pipelineCreator{templateProvider, templateService,    templateRegistry,
                                         sdkProvider,      sdkService,         sdkRegistry,
                                         samplesPackService, samplesPackRegistry};
};

// The manifest of the offered template version.
QByteArray prerequisiteTemplateManifest();

} // namespace Fakes
