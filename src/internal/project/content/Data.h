#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Project.h>
#include <project/Sdk.h>

// The starting data of a new project: the first world and the data of its application templates
// or of its demo, the IG template's extra data and configuration, and the IG mount file that a
// project gains on a newer SDK generation. The world is named after the Config's default world,
// or after the project when there is none; a world in a subfolder of "data" is fine, one that
// would lead out of the project is refused.
namespace Pr::Private {

class IProjectProcessingTask;

// The starting data of each application template of the Config, in order.
void appendTemplateDataTasks(IProjectProcessingTask &builder, const Config &config, const Sdk &sdk);
void appendTemplateDataTasks(IProjectProcessingTask &builder, AppTemplate appTemplate,
                             const Config &config, const Sdk &sdk);
// The demo's data folder; a template version packaged as a demo also gives its world under the
// default world's name.
void appendDemoDataTasks(IProjectProcessingTask &builder, const Config &config, const Demo &demo);
// The extra folders and files of the demo named "ros" (any letter case).
void appendDemoSpecificTasks(IProjectProcessingTask &builder, const Config &config, const Demo &demo);
// The IG template's "ig_data" from internal version 51 on; then, for a project without a demo,
// the IG configuration edit.
void appendTemplateSpecificDataTasks(IProjectProcessingTask &builder, const Config &config,
                                     const Sdk &sdk);
// Writes the project's name as the world name of "data/ig_config.xml", when the file has one.
// Silent: a missing or malformed file, or one without the attribute, stays as it is.
void appendIgConfigReplacement(IProjectProcessingTask &builder, const Config &config);
// For each application template of the Config, in order.
void appendReconfigureDataTask(IProjectProcessingTask &builder, const Project &project,
                               const Config &config, const Sdk &sdk);
// "data/ig.bmount" for an IG project moved from internal version 50 or lower to 51 or higher.
void appendReconfigureDataTask(IProjectProcessingTask &builder, AppTemplate appTemplate,
                               const Project &project, const Config &config, const Sdk &sdk);

} // namespace Pr::Private
