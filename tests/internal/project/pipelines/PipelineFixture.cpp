/*
 * Supplies what the pipeline tests share: an SDK tree, fake installed packages into which the SDK,
 * demos and templates are registered, and project requests aimed at the tree's SDK.
 */
#include "PipelineFixture.h"

#include <fakes/fs/FileTree.h>

namespace Fakes {

PipelineFixture::PipelineFixture(const SdkTree::Description &description)
    : sdkTree(description)
{
}

Pr::Config projectRequest(const QString &folder, const QString &id, const QString &sdkId)
{
    Pr::Config config;
    config.id = id;
    config.name = QStringLiteral("demo");
    config.displayName = QStringLiteral("Demo");
    config.path = folder;
    // The SDK id is stored as Latin-1 bytes.
    config.sdkId = sdkId.toLatin1();
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.appTemplates = {Pr::AppTemplate::Empty};
    config.precision = Pr::Precision::Float;
    return config;
}

bool PipelineFixture::installSdk()
{
    // An invalid tree fails before anything is registered.
    return sdkTree.isValid() && installSdkFolder(packages, sdkTree.sdk());
}

bool PipelineFixture::installDemo(const QString &folder, const QByteArray &id,
                                  const QStringList &entries, const QString &customApp)
{
    Pk::Demo demo;
    demo.id = id;
    demo.name = QString::fromLatin1(id);
    demo.version = "1.0";
    demo.custom_app = customApp.toUtf8();
    // The demo is inserted only if its folder was made; if makeTree fails, nothing is registered.
    return makeTree(folder, entries) && packages.demos.insert(folder, demo);
}

bool PipelineFixture::installTemplate(const QString &folder, const QByteArray &id,
                                      const QStringList &entries)
{
    Pk::TemplateVersion version;
    version.id = id;
    version.name = QStringLiteral("first-person");
    version.version = "1.2.0_3";
    // The template pairs a default Pk::Template with this version, and is registered only after
    // its folder is made.
    return makeTree(folder, entries)
           && packages.templates.insert(folder, qMakePair(Pk::Template(), version));
}

Pr::Config PipelineFixture::request(const QString &folder, const QString &id) const
{
    // Takes the SDK id from the tree, so the request matches what installSdk registers.
    return projectRequest(folder, id, sdkTree.sdk().id);
}

} // namespace Fakes
