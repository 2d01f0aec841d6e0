/*
 * Adapts the shared package-content routines to addons through a single PackageKind. The kind
 * gives the record prefix, turns a list entry into a PackageRef, and finds an installed addon's
 * folder through the lookup. Each public function hands this kind to the matching shared routine,
 * so selection, binaries and content follow the package rules.
 */
#include "Addons.h"

#include "private/PackageContent.h"

#include <project/provider/IPackageLookup.h>

#include <base/SoftAssert.h>

namespace Pr::Private {

namespace {

const PackageKind &addonKind()
{
    // A function-local static, built once on first use and shared by every call.
    static const PackageKind kind{
        QStringLiteral("addon_"),
        [](const QVariant &data) -> tl::optional<PackageRef> {
            // Entries that are not addons yield nothing after a soft assertion; this is how they
            // get skipped.
            BASE_ASSERT(data.canConvert<Pr::Addon>(), return tl::nullopt);
            return data.value<Pr::Addon>();
        },
        [](const IPackageLookup &provider, const QString &id) -> tl::optional<QString> {
            const tl::expected<QString, Error> path = provider.findAddonPathById(id);
            // A lookup error, such as an addon that is not installed, yields nothing after a soft
            // assertion, so that addon gets no tasks.
            BASE_ASSERT(path.has_value(), return tl::nullopt);
            return *path;
        }};
    return kind;
}

} // namespace

void selectUniqueAddons(Config &config)
{
    config.addons = selectUniquePackages(config.addons, addonKind());
}

void appendAddonTasks(IProjectProcessingTask &builder, const Config &config,
                     const QVariantList &addons, const Sdk &sdk, const IPackageLookup &provider)
{
    appendAddonBinariesTasks(builder, config, addons, provider);
    appendAddonContentTasks(builder, config, addons, sdk, provider);
}

void appendAddonBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                             const QVariantList &addons, const IPackageLookup &provider)
{
    appendPackageBinariesTasks(builder, config, addons, provider, addonKind());
}

void appendAddonContentTasks(IProjectProcessingTask &builder, const Config &config,
                            const QVariantList &addons, const Sdk &sdk,
                            const IPackageLookup &provider)
{
    // Addon content needs no SDK; the parameter goes unused.
    Q_UNUSED(sdk)
    appendPackageContentTasks(builder, config, addons, provider, addonKind());
}

} // namespace Pr::Private
