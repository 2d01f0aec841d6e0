/*
 * Settings holds a project's stored choices plus one optional API slot per operating system.
 * updateFrom copies a Config in, and the two getApi overloads resolve the API for one system or
 * for the host. The private list accessors convert addons, assets and templates to and from the
 * variant lists that the Q_GADGET properties expose. Equality uses two std::tie tuples:
 * comparedFields for ==, and otherFields, which isIdentical adds on top. A new field must go into
 * one of the two tuples, or neither comparison sees it.
 */
#include "Settings.h"

#include "Config.h"
#include "private/OsSlot.h"
#include "private/VariantLists.h"

#include <base/SoftAssert.h>
#include <utils/Host.h>

#include <tuple>

namespace Pr {
namespace {

// Every field that equality compares.
auto comparedFields(const Settings &s)
{
    // std::tie builds tuples of references that compare member by member in this order. perOs
    // compares its optional slots through PerOsSetting's ==.
    return std::tie(s.name, s.displayName, s.defaultWorld, s.startingWorld, s.editorPluginName,
                    s.editorPluginVendor, s.enginePluginName, s.enginePluginVendor, s.plugins,
                    s.addons, s.demoId, s.precision, s.binType, s.appTemplates,
                    s.componentSystem, s.runtimeGenerator, s.buildTool, s.ferrowDistributed,
                    s.aiDocs, s.editorPlugin, s.enginePlugin, s.perOs);
}

// The fields that equality leaves out.
auto otherFields(const Settings &s)
{
    return std::tie(s.assets, s.samplesPackId, s.templateId, s.templateName, s.templateVersion);
}

} // namespace

bool operator==(const PerOsSetting &lhs, const PerOsSetting &rhs)
{
    // Only the API counts, because it is PerOsSetting's only field.
    return lhs.api == rhs.api;
}

bool operator!=(const PerOsSetting &lhs, const PerOsSetting &rhs)
{
    return !(lhs == rhs);
}

tl::optional<AppApi> Settings::getApi(Utils::OsType os) const
{
    const tl::optional<std::size_t> slot = Private::osSlot(os);
    // A system without a slot gives a soft assertion and no API.
    BASE_ASSERT(slot, return tl::nullopt);
    const tl::optional<PerOsSetting> &setting = perOs[*slot];
    return setting ? tl::optional<AppApi>(setting->api) : tl::nullopt;
}

AppApi Settings::getApi() const
{
    // The host's slot comes first. After that the first filled slot in perOs order is used; for
    // example, empty host slot plus Cs_Dnc in the other slot gives Cs_Dnc.
    if (const tl::optional<std::size_t> host = Private::osSlot(Utils::Host::osType())) {
        if (perOs[*host])
            return perOs[*host]->api;
    }
    for (const tl::optional<PerOsSetting> &setting : perOs) {
        if (setting)
            return setting->api;
    }
    return DEFAULT_API;
}

Features Settings::getUsedFeatures() const
{
    return Private::usedFeatures(*this);
}

QString Settings::shownName() const
{
    // An empty display name counts as unset.
    return displayName.isEmpty() ? name : displayName;
}

void Settings::updateFrom(const Config &config)
{
    name = config.name;
    displayName = config.displayName;
    defaultWorld = config.defaultWorld;
    startingWorld = config.startingWorld;
    editorPluginName = config.editorPluginName;
    editorPluginVendor = config.editorPluginVendor;
    enginePluginName = config.enginePluginName;
    enginePluginVendor = config.enginePluginVendor;
    plugins = config.plugins;
    addons = Private::fromVariants<Addon>(config.addons);
    assets = Private::fromVariants<Asset>(config.assets);
    demoId = config.demoId;
    samplesPackId = config.samplesPackId;
    templateId = config.templateId;
    templateName = config.templateName;
    templateVersion = config.templateVersion;
    precision = config.precision;
    binType = config.binType;
    appTemplates = config.appTemplates;
    componentSystem = config.componentSystem;
    runtimeGenerator = config.runtimeGenerator;
    buildTool = config.buildTool;
    ferrowDistributed = config.ferrowDistributed;
    aiDocs = config.aiDocs;
    editorPlugin = config.editorPlugin;
    enginePlugin = config.enginePlugin;

    // Only the request's own system slot is overwritten, so a cross-OS project keeps the APIs of
    // the other systems.
    const tl::optional<std::size_t> slot = Private::osSlot(config.os);
    // Without a slot only the API is lost; every field above has already been taken over.
    BASE_ASSERT(slot, return);
    perOs[*slot] = PerOsSetting{config.appApi};
}

bool Settings::isIdentical(const Settings &other) const
{
    // Adds the fields that == leaves out, such as assets and template identity.
    return *this == other && otherFields(*this) == otherFields(other);
}

QVariantList Settings::addonList() const
{
    return Private::toVariants(addons);
}

void Settings::setAddonList(const QVariantList &list)
{
    addons = Private::fromVariants<Addon>(list);
}

QVariantList Settings::assetList() const
{
    return Private::toVariants(assets);
}

void Settings::setAssetList(const QVariantList &list)
{
    assets = Private::fromVariants<Asset>(list);
}

QVariantList Settings::appTemplateList() const
{
    return Private::appTemplatesToVariants(appTemplates);
}

void Settings::setAppTemplateList(const QVariantList &list)
{
    appTemplates = Private::appTemplatesFromVariants(list);
}

bool operator==(const Settings &lhs, const Settings &rhs)
{
    return comparedFields(lhs) == comparedFields(rhs);
}

bool operator!=(const Settings &lhs, const Settings &rhs)
{
    return !(lhs == rhs);
}

} // namespace Pr
