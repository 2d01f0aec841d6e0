#pragma once

#include <project/Sdk.h>
#include <project/sdkmeta/SdkMetaRecords.h>

#include <tl/optional.hpp>

#include <QString>
#include <QStringList>
#include <QVector>

namespace Pr {

// What an SDK of an internal version (and edition) offers, from the built-in metadata of the
// nearest release at or below that version. Nothing here fails: what the metadata does not name
// comes back empty.
class SdkMetaProvider
{
public:
    SdkMetaProvider() = delete;

    static QVector<PluginInfo> getPlugins(quint16 internalVersion, Edition edition);
    static QVector<PluginInfo> getPlugins(const Sdk &sdk);
    // In no defined order.
    static QVector<StereoMode> getStereoModes(const Sdk &sdk);
    static QString getStereoModePlugin(const Sdk &sdk, StereoMode mode);
    static bool hasStereoMode(const Sdk &sdk, StereoMode mode);
    // None when the mode is not offered; an empty name when it needs no plugin.
    static tl::optional<QString> getMonitorModePlugin(const Sdk &sdk, MonitorMode mode);
    static AppTemplateInfo getTemplateInfo(const Sdk &sdk, AppTemplate appTemplate);
    static QStringList getTemplateInternalPlugins(const Sdk &sdk, AppTemplate appTemplate,
                                                  AppApi api);
    // Whatever the edition; a default record when the release has no plugin of the name.
    static PluginInfo getPlugin(quint16 internalVersion, const QString &name);
    static VideoOption getStereoOptions(quint16 internalVersion, StereoMode mode);
    static tl::optional<VideoOption> getMonitorOptions(quint16 internalVersion, MonitorMode mode);
    // The references stay valid until the process ends.
    static const QVector<PluginSampleInfo> &getEditorPluginSamples(quint16 internalVersion);
    static const QVector<PluginSampleInfo> &getEnginePluginSamples(quint16 internalVersion);
    static const QString &getEditorPluginsSourcePath(quint16 internalVersion);
    static const QString &getEnginePluginsSourcePath(quint16 internalVersion);
    static QVector<FeatureInfo> getFeatures(quint16 internalVersion, Edition edition);
    static QStringList getFeaturePlugins(quint16 internalVersion, Features features);
    static QStringList getAllFeaturePlugins(quint16 internalVersion);
    static bool areTemplatesSupported(quint16 internalVersion);
    static tl::optional<TemplateInfo> getDefaultTemplate(quint16 internalVersion,
                                                         AppTemplate appTemplate, AppApi api);
    static QVector<Dependency> getSdkDependencies(quint16 internalVersion);
    static const QVector<CustomTask> &getCustomTasks(quint16 internalVersion);
};

} // namespace Pr
