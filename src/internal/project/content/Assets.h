#pragma once

#include <project/Config.h>
#include <project/Sdk.h>

#include <QVariantList>

namespace Pr {
class IPackageLookup;
}

// The installed assets of a project in its folder, each package's files recorded under
// "asset_" followed by its id (PackageContent.h). Elements of a list that are no assets, and
// assets that are not installed, are skipped after a soft assertion.
namespace Pr::Private {

class IProjectProcessingTask;

// Keeps one asset per name in the Config's list, the one of the highest version; on equal or
// incomparable versions the one listed first. The list's order is not kept.
void selectUniqueAssets(Config &config);
// All binaries first, then all content.
void appendAssetTasks(IProjectProcessingTask &builder, const Config &config,
                     const QVariantList &assets, const Sdk &sdk, const IPackageLookup &provider);
void appendAssetBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                             const QVariantList &assets, const IPackageLookup &provider);
void appendAssetContentTasks(IProjectProcessingTask &builder, const Config &config,
                            const QVariantList &assets, const Sdk &sdk,
                            const IPackageLookup &provider);

} // namespace Pr::Private
