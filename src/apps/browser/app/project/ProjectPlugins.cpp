// The plugin choices of the project dialogs, read from the SDK metadata and the installed SDKs.
#include "ProjectPresenter.h"

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <project/PluginRules.h>
#include <project/Rules.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/models/PluginModel.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>

#include <QDir>
#include <QHash>

namespace App {
namespace {

// A plugin source folder that holds anything is taken.
bool pluginFolderTaken(const QString &folder)
{
    // Hidden and system entries count too, so a folder that holds only a dot file is already
    // taken.
    return !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                 | QDir::System);
}

// Vendor and name must both match the same sample, and each is compared without regard to case.
bool isSamplePair(const QVector<Pr::PluginSampleInfo> &samples, const QString &vendor,
                  const QString &name)
{
    return std::any_of(samples.cbegin(), samples.cend(), [&](const Pr::PluginSampleInfo &sample) {
        return sample.name.compare(name, Qt::CaseInsensitive) == 0
               && sample.vendor.compare(vendor, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// Wraps a new plugin model in a sort proxy, sorted ascending on column 0. The source is parented
// to the proxy before its unique_ptr is released, so at each step one owner holds it. An unknown
// SDK trips the assert and gives null. The proxy is allocated on each call, and the presenter
// keeps no pointer to it.
QAbstractItemModel *ProjectPresenter::pluginModel(const QString &sdk_id, Pr::AppTemplate app_template,
                                                  const QStringList &selected) const
{
    const auto sdk = m_packages.findSdkById(sdk_id);
    BASE_ASSERT(sdk, return nullptr);
    auto *proxy = new Pr::Models::PluginSortProxyModel();
    std::unique_ptr<Pr::Models::PluginModel> source =
        Pr::Models::PluginModel::create(*sdk, app_template, selected);
    source->setParent(proxy);
    proxy->setSourceModel(source.release());
    proxy->sort(0, Qt::AscendingOrder);
    return proxy;
}

// Joins the plugin lists of all given templates and keeps only the names that hasBrakmorPlugin
// finds in this SDK at Float precision. Duplicates are removed in order of first appearance. Only
// then are the names converted for the SDK's internal version by toBrakmorPluginNames. An unknown
// SDK gives an empty list.
QStringList ProjectPresenter::defaultPlugins(const QString &sdk_id,
                                             const QVector<Pr::AppTemplate> &app_templates) const
{
    const auto sdk = m_packages.findSdkById(sdk_id);
    BASE_ASSERT(sdk, return {});
    QStringList plugins;
    for (const Pr::AppTemplate appTemplate : app_templates) {
        for (const QString &name : Pr::SdkMetaProvider::getTemplateInfo(*sdk, appTemplate).plugins) {
            if (Pr::hasBrakmorPlugin(name, *sdk, Pr::Precision::Float))
                plugins.append(name);
        }
    }
    plugins.removeDuplicates();
    Pr::toBrakmorPluginNames(sdk->internalVersion, plugins);
    return plugins;
}

QStringList ProjectPresenter::getDemoPlugins(const Pr::Demo &demo, const Pr::Sdk &sdk) const
{
    // An IgVr demo takes the default plugins of both the Ig and the Vr templates; any other demo
    // takes those of its own template.
    const QVector<Pr::AppTemplate> templates =
        demo.project_template == Pr::AppTemplate::IgVr
            ? QVector<Pr::AppTemplate>{Pr::AppTemplate::Ig, Pr::AppTemplate::Vr}
            : QVector<Pr::AppTemplate>{demo.project_template};
    QStringList plugins = defaultPlugins(sdk.id, templates);
    // The demo's own plugins that exist in the SDK are appended after the defaults. They are not
    // de-duplicated and not passed through toBrakmorPluginNames.
    for (const QString &name : demo.plugins) {
        if (Pr::hasBrakmorPlugin(name, sdk, Pr::Precision::Float))
            plugins.append(name);
    }
    return plugins;
}

// Keeps, in their given order, the names that the SDK metadata lists and that are not editor
// plugins. Unknown names are dropped without notice, and the comparison is exact, case included.
QStringList ProjectPresenter::getFilteredPlugins(const QStringList &plugins, const Pr::Sdk &sdk) const
{
    const QVector<Pr::PluginInfo> known = Pr::SdkMetaProvider::getPlugins(sdk);
    const QStringList editorPlugins = Pr::Private::getEditorPlugins(sdk);
    QStringList kept;
    for (const QString &name : plugins) {
        const bool isKnown = std::any_of(known.cbegin(), known.cend(),
                                         [&name](const Pr::PluginInfo &info) { return info.name == name; });
        if (isKnown && !editorPlugins.contains(name))
            kept.append(name);
    }
    return kept;
}

QStringList ProjectPresenter::replaceDeprecatedPlugins(const QStringList &plugins,
                                                       const Pr::Sdk &sdk) const
{
    // Maps each current name to itself and each deprecated name to its current one. For example, a
    // plugin "A" that lists "OldA" as deprecated maps both "A" and "OldA" to "A". A name inserted
    // later replaces an earlier entry for the same key.
    QHash<QString, QString> current;
    for (const Pr::PluginInfo &info : Pr::SdkMetaProvider::getPlugins(sdk)) {
        current.insert(info.name, info.name);
        for (const QString &deprecated : info.deprecatedNames)
            current.insert(deprecated, info.name);
    }
    QStringList replaced;
    // Each name is normalized before the lookup. A name that maps to no current plugin is dropped,
    // and duplicates in the input stay duplicates.
    for (QString name : plugins) {
        Pr::normalizePluginName(name);
        const auto it = current.constFind(name);
        if (it != current.cend())
            replaced.append(*it);
    }
    return replaced;
}

QString ProjectPresenter::validateConfigurePluginTemplates(const Pr::Config &config,
                                                           bool does_editor_plugin_exist,
                                                           bool does_engine_plugin_exist) const
{
    // Plugin names that fail the template check refuse first, before any folder is looked at.
    if (const QString refused = check_template_plugin_names(config); !refused.isEmpty())
        return refused;
    // Only a plugin that will be created, one asked for that does not already exist, is checked
    // for a clashing folder.
    const bool editor = !does_editor_plugin_exist && config.editorPlugin;
    const bool engine = !does_engine_plugin_exist && config.enginePlugin;
    if (!editor && !engine)
        return {};
    // The SDK is looked up only when a folder has to be checked, since its internal version picks
    // the plugin folder layout.
    const auto sdk = m_packages.findSdkById(QString::fromLatin1(config.sdkId));
    BASE_ASSERT(sdk, return {});
    const quint16 version = sdk->internalVersion;
    // Both clashes get the same message, and the editor plugin is checked first. An empty result
    // means the configuration may proceed.
    const QString taken = QObject::tr("A plugin with the name and vendor you provided already exists.");
    if (editor) {
        const QString folder = Pr::formPluginDirectory(config.editorPluginName, config.editorPluginVendor, version);
        if (pluginFolderTaken(Fs::join(config.path, Pr::getEditorPluginSrcRoot(folder, version))))
            return taken;
    }
    if (engine) {
        const QString folder = Pr::formPluginDirectory(config.enginePluginName, config.enginePluginVendor, version);
        if (pluginFolderTaken(Fs::join(config.path, Pr::getEnginePluginSrcRoot(folder, version))))
            return taken;
    }
    return {};
}

bool ProjectPresenter::isTemplatePlugin(const QString &plugin_vendor, const QString &plugin_name,
                                        const Pr::Sdk &sdk) const
{
    // True when the vendor and name pair matches any editor or engine plugin sample for this SDK's
    // internal version.
    return isSamplePair(Pr::SdkMetaProvider::getEditorPluginSamples(sdk.internalVersion), plugin_vendor,
                        plugin_name)
           || isSamplePair(Pr::SdkMetaProvider::getEnginePluginSamples(sdk.internalVersion),
                           plugin_vendor, plugin_name);
}

} // namespace App
