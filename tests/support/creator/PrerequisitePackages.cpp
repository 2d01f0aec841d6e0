/*
 * Sets up the SDK and template packages that a project request needs. The constructor places each
 * package's archive in the scripted client, and it has every SDK folder that the service installs
 * imported into the registry. The offer methods start a catalogue fetch and then answer it, so a
 * provider learns of a package only once a test asks. The install methods skip the service and put
 * a package straight on disk and in its registry. The pipeline methods hand the fixed ids to the
 * real pipeline creator.
 */
#include "PrerequisitePackages.h"

#include <fakes/package/PackageFolderBuilder.h>

#include <package/Template.h>
#include <rest/records/CatalogueRecords.h>

#include <QObject>

namespace Fakes {

namespace {

// What an SDK folder holds at least.
const QStringList PREREQUISITE_SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};

} // namespace

QByteArray prerequisiteTemplateManifest()
{
    // The template archive and installTemplateFolder both use this manifest, so both ways of
    // installing describe the same version.
    return packageManifest(PackageKind::Template, {{"name", "first-person"}, {"version", "1.2.0_3"}});
}

PrerequisitePackages::PrerequisitePackages()
{
    // The registry is the context object, so the connection lasts only as long as the registry
    // does.
    QObject::connect(&sdkService, &Pk::PackageService::installed, &sdkRegistry,
                     [this](const QByteArray &, const QString &path) { sdkRegistry.import(path); });
    QList<QPair<QByteArray, QByteArray>> sdkFiles;
    // Gives each required folder one placeholder file, e.g. "bin/keep" holding "x", so every
    // folder appears in the SDK archive.
    for (const QString &folder : PREREQUISITE_SDK_FOLDERS)
        sdkFiles.append({folder.toLatin1() + "keep", "x"});
    // Each id maps to the archive that the client hands out when that package is downloaded.
    f.rest.archives[SDK_ID] =
        makePackageArchive(f.dir.path(), "pkg", sdkFiles, packageManifest(PackageKind::Sdk));
    f.rest.archives[TEMPLATE_ID] =
        makePackageArchive(f.dir.path(), "pkg", {}, prerequisiteTemplateManifest());
}

Rest::Sdk PrerequisitePackages::offeredSdk()
{
    Rest::Sdk sdk;
    sdk.internalId = QStringLiteral("tier2_bin_pro_linux");
    sdk.internalVersion = QStringLiteral("56");
    sdk.edition = QStringLiteral("gantry");
    sdk.resource = QStringLiteral("sdk");
    sdk.type = QStringLiteral("bin_pro");
    sdk.version = QStringLiteral("2.19.0");
    sdk.os = QStringLiteral("linux");
    sdk.size = QStringLiteral("1000");
    sdk.uncompressedSize = QStringLiteral("2000");
    return sdk;
}

bool PrerequisitePackages::offerSdk()
{
    Rest::SdkDict catalogue;
    catalogue.insert(QString::fromLatin1(SDK_ID), offeredSdk());
    // fetch() comes first because the reply answers the request it starts. The result is false
    // when no request was pending or when the provider still has no SDK_ID afterwards.
    sdkProvider.fetch();
    return f.rest.sdks.reply(catalogue) && sdkProvider.getSdk(SDK_ID);
}

Rest::Template PrerequisitePackages::offeredTemplate()
{
    Rest::TemplateVersion version;
    version.id = TEMPLATE_ID;
    version.version = QStringLiteral("1.2.0_3");
    version.os = QStringLiteral("linux");
    version.size = 1000;
    version.uncompressedSize = 2000;
    version.isAvailable = true;
    Rest::Template templ;
    templ.name = QStringLiteral("first-person");
    templ.title = QString::fromLatin1(TEMPLATE_TITLE);
    templ.versions = {version};
    templ.versionsCount = 1;
    return templ;
}

bool PrerequisitePackages::offerTemplates(const QVector<Rest::Template> &catalogue)
{
    // The order is the same as in offerSdk: ask first, then answer.
    templateProvider.fetch();
    return f.rest.templates.reply(catalogue);
}

bool PrerequisitePackages::offerTemplate()
{
    return offerTemplates({offeredTemplate()}) && templateProvider.getVersion(TEMPLATE_ID);
}

QString PrerequisitePackages::installSdkFolder()
{
    const QString folder = f.path(QStringLiteral("sdks/installed"));
    // Writes the manifest and the required folders directly and then imports them. If either step
    // fails, the result is an empty path and no folder is returned.
    if (!writePackageFolder(folder, packageManifest(PackageKind::Sdk), {}, PREREQUISITE_SDK_FOLDERS)
        || !sdkRegistry.import(folder))
        return {};
    return folder;
}

QString PrerequisitePackages::installTemplateFolder()
{
    const QString folder = f.path(QStringLiteral("templates/installed"));
    if (!writePackageFolder(folder, prerequisiteTemplateManifest()) || !templateRegistry.import(folder))
        return {};
    return folder;
}

std::unique_ptr<App::Private::Pipeline> PrerequisitePackages::sdkPipeline()
{
    return pipelineCreator.createSdkPipeline(SDK_ID);
}

std::unique_ptr<App::Private::Pipeline> PrerequisitePackages::templatePipeline()
{
    // The second argument is left empty.
    return pipelineCreator.createTemplatePipeline(TEMPLATE_ID, QString());
}

} // namespace Fakes
