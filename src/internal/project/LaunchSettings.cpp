/*
 * Holds the key strings of the run application type, the IDE placeholders and equality for the
 * three launch records. Each operator compares a tuple of references built by a helper, so the
 * helper decides which fields count.
 */
#include "LaunchSettings.h"

#include "private/KeyTable.h"

#include <tuple>

namespace Pr {
namespace {

// Default and Custom map to "default" and "custom"; parsing ignores surrounding blanks and case,
// so " Custom " gives Custom.
constexpr Private::Named<RunSettings::AppType> RUN_APP_TYPES[] = {
    {RunSettings::Default, "default"},
    {RunSettings::Custom, "custom"},
};

auto fields(const RunSettings &settings)
{
    return std::tie(settings.app, settings.filename, settings.args, settings.rpath,
                    settings.microprofile, settings.debug);
}

auto fields(const EditSettings &settings)
{
    return std::tie(settings.args, settings.microprofile, settings.debug);
}

// Leaves configVersion out, so two records that differ only in their record version compare equal.
auto comparedFields(const IdeSettings &settings)
{
    return std::tie(settings.tool, settings.appName, settings.args);
}

} // namespace

bool operator==(const RunSettings &lhs, const RunSettings &rhs)
{
    return fields(lhs) == fields(rhs);
}

bool operator!=(const RunSettings &lhs, const RunSettings &rhs)
{
    return !(lhs == rhs);
}

tl::optional<RunSettings::AppType> toRunAppType(QStringView key)
{
    return Private::parseKey(RUN_APP_TYPES, key, Private::TRIMMED_ANY_CASE);
}

QString toString(RunSettings::AppType type)
{
    return Private::keyOf(RUN_APP_TYPES, type);
}

bool operator==(const EditSettings &lhs, const EditSettings &rhs)
{
    return fields(lhs) == fields(rhs);
}

bool operator!=(const EditSettings &lhs, const EditSettings &rhs)
{
    return !(lhs == rhs);
}

QString IdeSettings::getFolderPlaceholder()
{
    return QStringLiteral("$(Folder)");
}

QString IdeSettings::getFilePlaceholder()
{
    return QStringLiteral("$(File)");
}

// New IdeSettings open the project folder: args defaults to "$(Folder)".
QString IdeSettings::getDefaultArgs()
{
    return getFolderPlaceholder();
}

bool operator==(const IdeSettings &lhs, const IdeSettings &rhs)
{
    return comparedFields(lhs) == comparedFields(rhs);
}

bool operator!=(const IdeSettings &lhs, const IdeSettings &rhs)
{
    return !(lhs == rhs);
}

} // namespace Pr
