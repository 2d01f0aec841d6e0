/*
 * Answers questions about an SDK by fetching the SdkMeta of its internal version through getMeta
 * and handing back one of that record's fields or the result of its query methods. The Sdk
 * overloads only pick sdk.internalVersion, and sdk.edition for plugins, and forward to the version
 * overloads or to getMeta. Each call goes through getMeta again; nothing is kept between calls
 * here.
 */
#include "SdkMetaProvider.h"

#include "SdkMetaTable.h"

namespace Pr {

QVector<PluginInfo> SdkMetaProvider::getPlugins(quint16 internalVersion, Edition edition)
{
    return getMeta(internalVersion).getPluginInfo(edition);
}

QVector<PluginInfo> SdkMetaProvider::getPlugins(const Sdk &sdk)
{
    return getPlugins(sdk.internalVersion, sdk.edition);
}

QVector<StereoMode> SdkMetaProvider::getStereoModes(const Sdk &sdk)
{
    const SdkMeta &meta = getMeta(sdk.internalVersion);
    // The modes are the hash keys, so their order is the hash's. Only the modes the reader
    // accepted for the host OS are present.
    return QVector<StereoMode>(meta.stereoOptions.keyBegin(), meta.stereoOptions.keyEnd());
}

QString SdkMetaProvider::getStereoModePlugin(const Sdk &sdk, StereoMode mode)
{
    // value() yields a default VideoOption for an absent mode, so an unknown mode and a mode
    // without a plugin both give an empty name; hasStereoMode tells them apart.
    return getStereoOptions(sdk.internalVersion, mode).plugin;
}

bool SdkMetaProvider::hasStereoMode(const Sdk &sdk, StereoMode mode)
{
    return getMeta(sdk.internalVersion).stereoOptions.contains(mode);
}

tl::optional<QString> SdkMetaProvider::getMonitorModePlugin(const Sdk &sdk, MonitorMode mode)
{
    // Unlike the stereo lookup, an absent mode here stays distinct from an empty plugin name.
    const tl::optional<VideoOption> option = getMonitorOptions(sdk.internalVersion, mode);
    if (!option)
        return tl::nullopt;
    return option->plugin;
}

AppTemplateInfo SdkMetaProvider::getTemplateInfo(const Sdk &sdk, AppTemplate appTemplate)
{
    return getMeta(sdk.internalVersion).getTemplateInfo(appTemplate);
}

QStringList SdkMetaProvider::getTemplateInternalPlugins(const Sdk &sdk, AppTemplate appTemplate,
                                                        AppApi api)
{
    return getMeta(sdk.internalVersion).getTemplateInternalPlugins(appTemplate, api);
}

PluginInfo SdkMetaProvider::getPlugin(quint16 internalVersion, const QString &name)
{
    // pluginsByName holds the last document entry of a name. A plugin skipped because it is for
    // another OS is absent and gives a default record.
    return getMeta(internalVersion).pluginsByName.value(name);
}

VideoOption SdkMetaProvider::getStereoOptions(quint16 internalVersion, StereoMode mode)
{
    return getMeta(internalVersion).stereoOptions.value(mode);
}

tl::optional<VideoOption> SdkMetaProvider::getMonitorOptions(quint16 internalVersion,
                                                             MonitorMode mode)
{
    return getMeta(internalVersion).getMonitorModeOptions(mode);
}

const QVector<PluginSampleInfo> &SdkMetaProvider::getEditorPluginSamples(quint16 internalVersion)
{
    // This is a reference into the record getMeta returns, not a copy.
    return getMeta(internalVersion).editorPluginSamples;
}

const QVector<PluginSampleInfo> &SdkMetaProvider::getEnginePluginSamples(quint16 internalVersion)
{
    return getMeta(internalVersion).enginePluginSamples;
}

const QString &SdkMetaProvider::getEditorPluginsSourcePath(quint16 internalVersion)
{
    return getMeta(internalVersion).editorPluginsSourcePath;
}

const QString &SdkMetaProvider::getEnginePluginsSourcePath(quint16 internalVersion)
{
    return getMeta(internalVersion).enginePluginsSourcePath;
}

QVector<FeatureInfo> SdkMetaProvider::getFeatures(quint16 internalVersion, Edition edition)
{
    return getMeta(internalVersion).getFeatures(edition);
}

QStringList SdkMetaProvider::getFeaturePlugins(quint16 internalVersion, Features features)
{
    return getMeta(internalVersion).getFeaturePlugins(features);
}

QStringList SdkMetaProvider::getAllFeaturePlugins(quint16 internalVersion)
{
    return getMeta(internalVersion).getAllFeaturePlugins();
}

bool SdkMetaProvider::areTemplatesSupported(quint16 internalVersion)
{
    // False when the document has no templates element, or no supported child that reads as true.
    return getMeta(internalVersion).templatesSupported;
}

tl::optional<TemplateInfo> SdkMetaProvider::getDefaultTemplate(quint16 internalVersion,
                                                               AppTemplate appTemplate,
                                                               AppApi api)
{
    return getMeta(internalVersion).getDefaultTemplate(appTemplate, api);
}

QVector<Dependency> SdkMetaProvider::getSdkDependencies(quint16 internalVersion)
{
    // Returned by value, unlike the samples and tasks, so each caller gets its own copy.
    return getMeta(internalVersion).sdkDependencies;
}

const QVector<CustomTask> &SdkMetaProvider::getCustomTasks(quint16 internalVersion)
{
    return getMeta(internalVersion).customTasks;
}

} // namespace Pr
