/*
 * Query methods over the records that from_xml fills: edition filters copy the matching entries in
 * document order, feature plugin lists are merged keeping each name's first occurrence, and
 * template, monitor and default-template lookups fall back to an empty record or none when the
 * document has no entry.
 */
#include "SdkMeta.h"

#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>

namespace Pr {
namespace {

// Keeps the first occurrence and its order. It also drops repeats within more itself, because
// names grows as it goes: names [A,B] with more [B,C,C] gives [A,B,C]. Each contains is a linear
// scan.
void appendNew(QStringList &names, const QStringList &more)
{
    for (const QString &name : more) {
        if (!names.contains(name))
            names.append(name);
    }
}

// The entries that the edition gets, in order; an entry for no edition is for none.
template <typename Entry>
QVector<Entry> ofEdition(const QVector<Entry> &entries, Edition edition)
{
    QVector<Entry> result;
    for (const Entry &entry : entries) {
        if (entry.editions.contains(edition))
            result.append(entry);
    }
    return result;
}

} // namespace

QVector<PluginInfo> SdkMeta::getPluginInfo(Edition edition) const
{
    return ofEdition(plugins, edition);
}

QVector<FeatureInfo> SdkMeta::getFeatures(Edition edition) const
{
    return ofEdition(features, edition);
}

QStringList SdkMeta::getFeaturePlugins(Features wanted) const
{
    QStringList result;
    for (const FeatureInfo &feature : features) {
        // A feature is taken when any of its bits is in wanted. Its plugins follow in their list
        // order, and the features come in document order.
        if (wanted & feature.feature)
            appendNew(result, feature.plugins);
    }
    return result;
}

QStringList SdkMeta::getAllFeaturePlugins() const
{
    QStringList result;
    for (const FeatureInfo &feature : features)
        appendNew(result, feature.plugins);
    return result;
}

AppTemplateInfo SdkMeta::getTemplateInfo(AppTemplate appTemplate) const
{
    for (const AppTemplateInfo &info : templatePlugins) {
        if (info.appTemplate == appTemplate)
            return info;
    }
    return {};
}

QStringList SdkMeta::getTemplateInternalPlugins(AppTemplate appTemplate, AppApi api) const
{
    const AppTemplateInfo info = getTemplateInfo(appTemplate);
    // The code uses constFind rather than value so that an API present with an empty list returns
    // that empty list instead of the shared one.
    const auto byApi = info.internalPluginsByApi.constFind(api);
    return byApi != info.internalPluginsByApi.cend() ? *byApi : info.internalPlugins;
}

tl::optional<VideoOption> SdkMeta::getMonitorModeOptions(MonitorMode mode) const
{
    const auto option = monitorOptions.constFind(mode);
    if (option == monitorOptions.cend())
        return tl::nullopt;
    return *option;
}

tl::optional<TemplateInfo> SdkMeta::getDefaultTemplate(AppTemplate appTemplate, AppApi api) const
{
    const AppTemplate keyed = appTemplate == AppTemplate::IgVr ? AppTemplate::Ig : appTemplate;
    // The key is built from the toString spellings, so it matches only when the document's mapping
    // attributes are written exactly that way.
    const auto info = defaultTemplates.constFind(TemplateKey{toString(keyed), toString(api)});
    if (info == defaultTemplates.cend())
        return tl::nullopt;
    return *info;
}

} // namespace Pr
