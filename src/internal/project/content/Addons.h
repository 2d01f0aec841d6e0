#pragma once

#include <project/Config.h>
#include <project/Sdk.h>

#include <QVariantList>

namespace Pr {
class IPackageLookup;
}

// The installed addons of a project in its folder, each package's files recorded under
// "addon_" followed by its id (PackageContent.h). Elements of a list that are no addons, and
// addons that are not installed, are skipped after a soft assertion.
namespace Pr::Private {

class IProjectProcessingTask;

// Keeps one addon per name in the Config's list, the one of the highest version; on equal or
// incomparable versions the one listed first. The list's order is not kept.
void selectUniqueAddons(Config &config);
// All binaries first, then all content.
void appendAddonTasks(IProjectProcessingTask &builder, const Config &config,
                     const QVariantList &addons, const Sdk &sdk, const IPackageLookup &provider);
void appendAddonBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                             const QVariantList &addons, const IPackageLookup &provider);
void appendAddonContentTasks(IProjectProcessingTask &builder, const Config &config,
                            const QVariantList &addons, const Sdk &sdk,
                            const IPackageLookup &provider);

} // namespace Pr::Private
