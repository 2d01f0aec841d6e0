/*
 * Binds tools to the shared package service, installing into the data location under "tools";
 * install and uninstall both name the task by the tool's title rather than its name.
 */
#include "ToolService.h"

#include <package/InternalName.h>
#include <package/Tool.h>

namespace Pk {

Result<void> ToolService::install(const Tool &tool)
{
    return installPackage(tool.id, internalName(tool), tool.title,
                          tool.size, tool.uncompressedSize, {});
}

void ToolService::uninstall(const Tool &tool, QString path)
{
    uninstallPackage(tool.id, tool.title, std::move(path));
}

QString ToolService::configKey() const
{
    return QStringLiteral("tools");
}

QString ToolService::subdirName() const
{
    return QStringLiteral("tools");
}

} // namespace Pk
