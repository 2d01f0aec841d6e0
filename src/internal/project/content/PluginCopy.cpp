/*
 * Builds the list of plugin names, asks the plugin structure for the copy specs of each, and
 * queues a directory copy or a file copy depending on what the source is on disk when queuing. A
 * file copy's parent folder is queued for creation once per call, before its first copy.
 */
#include "PluginCopy.h"

#include "private/PluginStructure.h"

#include <base/SoftAssert.h>
#include <package/PathComponent.h>
#include <project/Logging.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <fs/Utils.h>

#include <QSet>

namespace Pr::Private {
namespace {

QStringList pluginNames(const Config &config, const tl::optional<Demo> &demo)
{
    // Without a demo the configuration's list is returned as it is, repeats included.
    QStringList names = config.plugins;
    if (demo) {
        names << demo->plugins;
        // Demo names go after the configuration's; removeDuplicates keeps the first of each, so a
        // name in both keeps the configuration's place.
        names.removeDuplicates();
    }
    return names;
}

} // namespace

void appendPluginTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                       const tl::optional<Demo> &demo)
{
    const PluginMetaProvider metaProvider;
    const std::unique_ptr<IPluginStructure> structure =
        makePluginStructure(config, sdk, demo, task.fs(), metaProvider);
    QSet<QString> createdFolders;
    for (const QString &plugin_name : pluginNames(config, demo)) {
        BASE_ASSERT(!plugin_name.isEmpty(), continue);
        // Names come from requests, demo manifests and project files and become folder names.
        if (!Pk::isSafePathComponent(plugin_name)) {
            qCWarning(log_cat) << "Plugin skipped, its name is not one path component:" << plugin_name;
            continue;
        }
        for (const PluginCopySpec &spec : structure->getSpecs(plugin_name)) {
            // Checked at queue time; a source that is neither a folder nor a file gets no step.
            if (task.fs().isDir(spec.source.path())) {
                task.appendCopyDir(spec.source, spec.destination, PLUGINS_TAG, {}, false);
            } else if (task.fs().isFile(spec.source.path())) {
                const QString folder = Fs::getPath(spec.destination);
                // No create step for a destination without a parent part or for a folder already
                // queued.
                if (folder != spec.destination && !folder.isEmpty() && !createdFolders.contains(folder)) {
                    task.appendCreateDir(folder, PLUGINS_TAG);
                    createdFolders.insert(folder);
                }
                task.appendCopyFile(spec.source, spec.destination, PLUGINS_TAG);
            }
        }
    }
}

} // namespace Pr::Private
