/*
 * Ties assets to the generic package routines. One static PackageKind gives their "asset_" prefix,
 * turns a list element into a package reference and finds an installed asset's path by id. Every
 * function here passes that kind on to the matching package routine. selectUniqueAssets rewrites
 * the Config's asset list in place, and appendAssetTasks queues all binaries before any content.
 */
#include "Assets.h"

#include "private/PackageContent.h"

#include <project/provider/IPackageLookup.h>

#include <base/SoftAssert.h>

namespace Pr::Private {

namespace {

const PackageKind &assetKind()
{
    // Built on the first call; every later call returns the same object.
    static const PackageKind kind{
        QStringLiteral("asset_"),
        [](const QVariant &data) -> tl::optional<PackageRef> {
            // An element that does not convert to an asset gives no reference, after a soft
            // assertion, instead of a default asset.
            BASE_ASSERT(data.canConvert<Pr::Asset>(), return tl::nullopt);
            return data.value<Pr::Asset>();
        },
        [](const IPackageLookup &provider, const QString &id) -> tl::optional<QString> {
            const tl::expected<QString, Error> path = provider.findAssetPathById(id);
            // A failed lookup, such as an asset that is not installed, gives no path after a soft
            // assertion, and the error itself is dropped.
            BASE_ASSERT(path.has_value(), return tl::nullopt);
            return *path;
        }};
    return kind;
}

} // namespace

void selectUniqueAssets(Config &config)
{
    config.assets = selectUniquePackages(config.assets, assetKind());
}

void appendAssetTasks(IProjectProcessingTask &builder, const Config &config,
                     const QVariantList &assets, const Sdk &sdk, const IPackageLookup &provider)
{
    appendAssetBinariesTasks(builder, config, assets, provider);
    appendAssetContentTasks(builder, config, assets, sdk, provider);
}

void appendAssetBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                             const QVariantList &assets, const IPackageLookup &provider)
{
    appendPackageBinariesTasks(builder, config, assets, provider, assetKind());
}

void appendAssetContentTasks(IProjectProcessingTask &builder, const Config &config,
                            const QVariantList &assets, const Sdk &sdk,
                            const IPackageLookup &provider)
{
    // The SDK plays no part in queuing asset content; only the package kind and the lookup do.
    Q_UNUSED(sdk)
    appendPackageContentTasks(builder, config, assets, provider, assetKind());
}

} // namespace Pr::Private
