/*
 * Answers whether a plugin's library exists, first in an SDK and then in a project's own build
 * folder. Every check builds the same file name through pluginFileName and then tests for it in
 * the places the SDK layout gives. The engine-plugin checks fall back to the editor-plugin check,
 * so an editor build alone counts as having the plugin.
 */
#include "PluginRules.h"

#include "SdkLayout.h"

#include <fs/Utils.h>
#include <utils/Host.h>

namespace Pr {

namespace {

QString pluginFileName(const QString &name, quint16 internalVersion, Precision precision,
                       bool editor)
{
    // The plugin's name in the SDK generation's form plus the engine or editor suffix, then the
    // binary name for the precision, then the host's shared-library file name.
    const QString pluginName = Private::toBrakmorPluginName(internalVersion, name)
                               + Private::getPluginSuffix(internalVersion, editor);
    return Utils::Host::toSOName(Private::toBrakmorBinaryName(pluginName, precision, false), {});
}

bool sdkHasPluginFile(const QString &name, const Sdk &sdk, Precision precision, bool editor)
{
    const QString file = pluginFileName(name, sdk.internalVersion, precision, editor);
    // The plugin's own folder is tried first, then the SDK's shared lib folder.
    return Private::isFileExists(Fs::join(Private::getPluginPath(sdk, name), file))
           || Private::isFileExists(Fs::join(Private::getLibPath(sdk), file));
}

} // namespace

bool hasBrakmorPlugin(const QString &name, const Sdk &sdk, Precision precision)
{
    return sdkHasPluginFile(name, sdk, precision, false)
           || hasBrakmorEditorPlugin(name, sdk, precision);
}

bool hasBrakmorEditorPlugin(const QString &name, const Sdk &sdk, Precision precision)
{
    return sdkHasPluginFile(name, sdk, precision, true);
}

bool hasBrakmorPlugin(const QString &name, const Project &project, const QString &projectFolder)
{
    const Sdk sdk = project.getHostSdk();
    const Precision precision = project.settings.precision;
    // The folder is relative to the project folder, and the precision is the project's own, not
    // one passed in.
    const QString folder = Fs::join(projectFolder,
                                    Private::getPluginRelativeBinPath(sdk.internalVersion, name));
    const QString file = Fs::join(folder,
                                  pluginFileName(name, sdk.internalVersion, precision, false));
    return Private::isFileExists(file) || hasBrakmorEditorPlugin(name, sdk, precision);
}

QStringList getProjectEditorPlugins(const Project &project, const QString &projectFolder)
{
    const Sdk sdk = project.getHostSdk();
    QStringList plugins;
    for (const QString &name : Private::getEditorPlugins(sdk)) {
        // The SDK's build is looked for only in Float; the project's build is looked for in the
        // project's precision.
        if (hasBrakmorPlugin(name, sdk, Precision::Float)
            || hasBrakmorPlugin(name, project, projectFolder))
            plugins << name;
    }
    return plugins;
}

void toBrakmorPluginNames(quint16 internalVersion, QStringList &names)
{
    for (QString &name : names)
        name = Private::toBrakmorPluginName(internalVersion, name);
}

} // namespace Pr
