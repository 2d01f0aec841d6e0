#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Project.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

#include <QStringList>

namespace Pr {
class IPackageLookup;
class PackageProvider;
}

// The steps the new-project and the configure pipelines share.
namespace Pr::Private {

class IProjectProcessingTask;

// The folders, binaries, headers and libraries every project gets from its SDK.
void appendCoreBinaryTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The project's own application: the demo's when it has one, else the template's.
void appendUserBinaries(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                        const tl::optional<Demo> &demo);
// The template's binaries, the command-line tools, the interpreter and the copies that the SDK's
// and the demo's manifests describe.
void appendTemplateAndManifestTasks(IProjectProcessingTask &task, const Config &config,
                                    const Sdk &sdk, const tl::optional<Demo> &demo);
// The plugins the SDK, the application templates and the features require, each once; a template
// or feature plugin the SDK lacks for the request's precision is left out with a warning.
QStringList getDefaultPlugins(const Config &config, const Sdk &sdk);
// Appends the names and keeps the first of each.
void appendUnique(QStringList &list, const QStringList &names);
// The request's template version as a demo to start from; none without an installed one.
tl::optional<Demo> makeDemoFromTemplate(const Config &config, const IPackageLookup &provider);
// The given project with the request's id, settings and run, edit and IDE settings.
Project createProject(const Config &config, Project project);
void logProjectConfiguration(const Config &config, const Sdk &sdk, const tl::optional<Demo> &demo);
// The SDK the request names.
tl::expected<Sdk, Error> findRequestedSdk(const Config &config, const PackageProvider &provider);

} // namespace Pr::Private
