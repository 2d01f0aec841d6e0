/*
 * Binds template versions to the shared package service: the title shown comes from the caller
 * rather than the version, the folder is the caller's choice, and uninstall names the task by the
 * version's name.
 */
#include "TemplateService.h"

#include <package/InternalName.h>
#include <package/Template.h>

namespace Pk {

Result<void> TemplateService::install(const TemplateVersion &version, const QString &title,
                                       const QString &folder)
{
    return installPackage(version.id, internalName(version), title,
                          version.size, version.uncompressedSize, folder);
}

void TemplateService::uninstall(const TemplateVersion &version, QString path)
{
    uninstallPackage(version.id, version.name, std::move(path));
}

QString TemplateService::configKey() const
{
    return QStringLiteral("templates");
}

QString TemplateService::subdirName() const
{
    return QStringLiteral("templates");
}

} // namespace Pk
