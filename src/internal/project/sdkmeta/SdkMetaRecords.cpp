/*
 * Gives the SDK metadata records field-by-field equality, so whole records can be compared, and
 * gives TemplateKey a hash so it can key a QHash or QSet.
 */
#include "SdkMetaRecords.h"

namespace Pr {

bool operator==(const Dependency &lhs, const Dependency &rhs)
{
    return lhs.path == rhs.path && lhs.os == rhs.os && lhs.precision == rhs.precision
           && lhs.api == rhs.api;
}

bool operator==(const PluginInfo &lhs, const PluginInfo &rhs)
{
    // List fields compare element by element in order, so two plugins whose deprecated names or
    // editions match but are ordered differently are unequal.
    return lhs.name == rhs.name && lhs.deprecatedNames == rhs.deprecatedNames
           && lhs.link == rhs.link && lhs.dependencies == rhs.dependencies
           && lhs.requiredPlugins == rhs.requiredPlugins && lhs.sectionName == rhs.sectionName
           && lhs.section == rhs.section && lhs.supportsFullscreen == rhs.supportsFullscreen
           && lhs.editions == rhs.editions;
}

bool operator==(const VideoOption &lhs, const VideoOption &rhs)
{
    return lhs.plugin == rhs.plugin && lhs.defines == rhs.defines && lhs.args == rhs.args
           && lhs.command == rhs.command;
}

bool operator==(const PluginSampleInfo &lhs, const PluginSampleInfo &rhs)
{
    return lhs.name == rhs.name && lhs.vendor == rhs.vendor;
}

bool operator==(const TemplateKey &lhs, const TemplateKey &rhs)
{
    return lhs.name == rhs.name && lhs.api == rhs.api;
}

bool operator==(const TemplateInfo &lhs, const TemplateInfo &rhs)
{
    return lhs.name == rhs.name && lhs.title == rhs.title;
}

uint qHash(const TemplateKey &key, uint seed) noexcept
{
    // The hash is taken over the two strings joined together, so {"ab","c"} and {"a","bc"} hash
    // alike, and only operator== tells them apart.
    return ::qHash(key.name + key.api, seed);
}

} // namespace Pr
