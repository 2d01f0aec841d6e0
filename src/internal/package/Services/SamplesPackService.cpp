/*
 * Binds samples packs to the shared package service; unlike the data-location kinds, install
 * passes the caller's folder on, and entries and files go under "samples_packs".
 */
#include "SamplesPackService.h"

#include <package/InternalName.h>
#include <package/SamplesPack.h>

namespace Pk {

Result<void> SamplesPackService::install(const SamplesPack &pack, const QString &folder)
{
    return installPackage(pack.id, internalName(pack), pack.title,
                          pack.size, pack.uncompressedSize, folder);
}

void SamplesPackService::uninstall(const SamplesPack &pack, QString path)
{
    uninstallPackage(pack.id, pack.name, std::move(path));
}

QString SamplesPackService::configKey() const
{
    return QStringLiteral("samples_packs");
}

QString SamplesPackService::subdirName() const
{
    return QStringLiteral("samples_packs");
}

} // namespace Pk
