/*
 * Maps add-on records onto the shared package install and uninstall steps. It uses the "addon"
 * configuration key and an "addons" folder.
 */
#include "AddonService.h"

#include <package/Addon.h>
#include <package/InternalName.h>

namespace Pk {

Result<void> AddonService::install(const Addon &addon)
{
    return installPackage(addon.id, internalName(addon), addon.title,
                          addon.size, addon.uncompressedSize, {});
}

void AddonService::uninstall(const Addon &addon, QString path)
{
    // Removal is keyed by the add-on's name, not by the internal name that install passes.
    uninstallPackage(addon.id, addon.name, std::move(path));
}

QString AddonService::configKey() const
{
    return QStringLiteral("addon");
}

QString AddonService::subdirName() const
{
    return QStringLiteral("addons");
}

} // namespace Pk
