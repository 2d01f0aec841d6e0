/*
 * Implements the project model's lookups. Each operating system maps to a slot of osConfigs
 * through Private::osSlot, and the accessors, SDK choosers and equality all work over those slots.
 * A system with no slot fails a soft assertion and is answered with a shared empty slot for
 * reading, or a per-thread scratch slot for writing, so no caller indexes out of range.
 */
#include "Project.h"

#include "private/OsSlot.h"

#include <base/SoftAssert.h>
#include <utils/Host.h>
#include <utils/Version.h>

#include <QUuid>

#include <tuple>

namespace Pr {
namespace {

template <typename T>
QVariant storedOrDefault(const tl::optional<T> &value)
{
    // A missing record gives a default-constructed one, so the property readers never return an
    // empty variant.
    return QVariant::fromValue(value.value_or(T()));
}

// A slot that no project owns, emptied for each writer, so that a write for a system without a
// slot lands nowhere.
OsConfig &scratchSlot()
{
    thread_local OsConfig scratch;
    // It is reset on every call so that one writer's leftovers never reach the next; thread_local
    // gives each thread its own.
    scratch = OsConfig();
    return scratch;
}

} // namespace

bool operator==(const OsConfig &lhs, const OsConfig &rhs)
{
    return lhs.sdk == rhs.sdk && lhs.upToDate == rhs.upToDate;
}

bool operator!=(const OsConfig &lhs, const OsConfig &rhs)
{
    return !(lhs == rhs);
}

QString Project::generateProjectId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

const OsConfig &Project::osConfig(Utils::OsType os) const
{
    static const OsConfig none;
    const tl::optional<std::size_t> slot = Private::osSlot(os);
    BASE_ASSERT(slot, return none);
    return osConfigs[*slot];
}

OsConfig &Project::osConfig(Utils::OsType os)
{
    const tl::optional<std::size_t> slot = Private::osSlot(os);
    BASE_ASSERT(slot, return scratchSlot());
    return osConfigs[*slot];
}

Sdk Project::getLeadingSdk() const
{
    Sdk leading_sdk;
    for (const Utils::OsType os : Utils::SUPPORTED_OSES) {
        const Sdk &candidate = osConfig(os).sdk;
        if (candidate.id.isEmpty())
            continue;
        if (leading_sdk.id.isEmpty()) {
            leading_sdk = candidate;
            continue;
        }
        // The leader is replaced only when the comparison succeeds and is strictly positive, so an
        // uncomparable version keeps the current leader. Example: Windows at 2.18 and Linux at
        // 2.19 make Linux lead.
        const tl::optional<qint8> order = Utils::versionCompare(
            candidate.version, leading_sdk.version, Utils::VersionCompareMode::WithSuffix);
        if (order && *order > 0)
            leading_sdk = candidate;
    }
    BASE_ASSERT(!leading_sdk.id.isEmpty(), return Sdk());
    return leading_sdk;
}

Sdk Project::getSdk() const
{
    // This indexes osConfigs directly rather than through osConfig, so a host with no slot falls
    // back to the leading SDK without tripping the soft assertion.
    const tl::optional<std::size_t> host = Private::osSlot(Utils::Host::osType());
    if (host && osConfigs[*host].isSupported())
        return osConfigs[*host].sdk;
    return getLeadingSdk();
}

Sdk Project::getHostSdk() const
{
    const OsConfig &host = osConfig(Utils::Host::osType());
    BASE_ASSERT(host.isSupported(), return Sdk());
    return host.sdk;
}

void Project::setHostSdk(const Sdk &sdk)
{
    osConfig(Utils::Host::osType()).sdk = sdk;
}

bool Project::isCrossOs() const
{
    return osConfig(Utils::OsType::Win).isSupported()
        && osConfig(Utils::OsType::Linux).isSupported();
}

void Project::setSettings(const Settings &value)
{
    if (!settings.isIdentical(value))
        settings = value;
}

QVariant Project::runSettingsOrDefault() const
{
    return storedOrDefault(runSettings);
}

QVariant Project::editSettingsOrDefault() const
{
    return storedOrDefault(editSettings);
}

QVariant Project::ideSettingsOrDefault() const
{
    return storedOrDefault(ideSettings);
}

bool operator==(const Project &lhs, const Project &rhs)
{
    // The slots compare pairwise, so the same SDKs placed in swapped slots make two projects
    // unequal.
    return std::tie(lhs.id, lhs.settings, lhs.runSettings, lhs.editSettings, lhs.ideSettings,
                    lhs.osConfigs)
        == std::tie(rhs.id, rhs.settings, rhs.runSettings, rhs.editSettings, rhs.ideSettings,
                    rhs.osConfigs);
}

bool operator!=(const Project &lhs, const Project &rhs)
{
    return !(lhs == rhs);
}

} // namespace Pr
