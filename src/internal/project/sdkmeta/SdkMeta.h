#pragma once

#include <project/sdkmeta/SdkMetaRecords.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Pr {

// What one SDK release offers a project, as one built-in metadata document describes it.
struct SdkMeta
{
    // Reads one document. It never fails: what cannot be read is left out, with a line in the
    // "Project" log, and the rest is kept.
    static SdkMeta from_xml(const QByteArray &document);

    // The plugins of the edition, in document order.
    QVector<PluginInfo> getPluginInfo(Edition edition) const;
    // The features of the edition, in document order.
    QVector<FeatureInfo> getFeatures(Edition edition) const;
    // The plugins that the features bring, whatever the edition; each name once.
    QStringList getFeaturePlugins(Features features) const;
    QStringList getAllFeaturePlugins() const;
    // An empty record when the document has none for the template.
    AppTemplateInfo getTemplateInfo(AppTemplate appTemplate) const;
    // The list of the API when the template has one, even an empty one; else the template's
    // list for every API.
    QStringList getTemplateInternalPlugins(AppTemplate appTemplate, AppApi api) const;
    tl::optional<VideoOption> getMonitorModeOptions(MonitorMode mode) const;
    // The project template that replaces an application template of older SDKs; IgVr is looked
    // up as Ig.
    tl::optional<TemplateInfo> getDefaultTemplate(AppTemplate appTemplate, AppApi api) const;

    // Document order; an entry's copy in pluginsByName is the last one of its name.
    QVector<PluginInfo> plugins;
    QHash<QString, PluginInfo> pluginsByName;
    QHash<MonitorMode, VideoOption> monitorOptions;
    QHash<StereoMode, VideoOption> stereoOptions;
    QVector<AppTemplateInfo> templatePlugins;
    QVector<PluginSampleInfo> editorPluginSamples;
    QVector<PluginSampleInfo> enginePluginSamples;
    // Relative to the SDK folder.
    QString editorPluginsSourcePath;
    QString enginePluginsSourcePath;
    QVector<FeatureInfo> features;
    bool templatesSupported = false;
    QHash<TemplateKey, TemplateInfo> defaultTemplates;
    QVector<Dependency> sdkDependencies;
    // The top-level tasks.
    QVector<CustomTask> customTasks;
};

} // namespace Pr
