#pragma once

// Ready-built binaries besides the engine: the project's own application (from the SDK, an
// application template or a demo, named after the project), the editor plugins and host programs
// of application templates, and the command-line tools of the features switched on.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>

#include <tl/optional.hpp>

#include <QString>

namespace Pr::Private {

// The application of one template, in the Config's precision, under the project's name without
// "_double"; nothing for a .NET Core project. Queued without looking at the SDK.
void appendUserBinTasks(IProjectProcessingTask &task, AppTemplate appTemplate, const Config &config,
                        const Sdk &sdk);
// The previous form for each of the Config's templates.
void appendUserBinTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The demo's own application and its editor configurations, where the demo has them. A demo whose
// application name is not one plain file name gets no application, with a warning.
void appendUserBinTasks(IProjectProcessingTask &task, const Config &config, const Demo &demo,
                        const Sdk &sdk);
// The editor plugin of a template, or for IG its host and plugins.
void appendTemplateBinTasks(IProjectProcessingTask &task, AppTemplate appTemplate,
                            const Config &config, const Sdk &sdk, const tl::optional<Demo> &demo);
void appendTemplateBinTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                            const tl::optional<Demo> &demo);
void appendIgTemplateBinTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                              const tl::optional<Demo> &demo);
// The debug and the release build of a template's editor plugin, where the template's folder has
// them; a missing one is logged.
void appendCopyTemplateEditorPlugin(QString pluginName, IProjectProcessingTask &task,
                                    AppTemplate appTemplate, Precision precision, const Sdk &sdk,
                                    const QString &tag);
// The tools of the build tool, runtimes generator and distributed features.
void appendCommandLineTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);

} // namespace Pr::Private
