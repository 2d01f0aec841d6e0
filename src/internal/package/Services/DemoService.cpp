/*
 * Binds demo projects to the shared package service, always into the data location since install
 * passes an empty folder; the config key is "demo" but the subdirectory "demos".
 */
#include "DemoService.h"

#include <package/Demo.h>
#include <package/InternalName.h>

namespace Pk {

Result<void> DemoService::install(const Demo &demo)
{
    return installPackage(demo.id, internalName(demo), demo.title,
                          demo.size, demo.uncompressedSize, {});
}

void DemoService::uninstall(const Demo &demo, QString path)
{
    uninstallPackage(demo.id, demo.name, std::move(path));
}

QString DemoService::configKey() const
{
    return QStringLiteral("demo");
}

QString DemoService::subdirName() const
{
    return QStringLiteral("demos");
}

} // namespace Pk
