/*
 * Binds assets to the shared package service: install and uninstall pass the asset's id, names and
 * sizes to the base, both keys place entries and files under "assets", and downloads come from the
 * kind template with their total dropped.
 */
#include "AssetService.h"

#include <package/Addon.h>
#include <package/InternalName.h>

namespace Pk {

Result<void> AssetService::install(const Asset &asset)
{
    return installPackage(asset.id, internalName(asset), asset.title,
                          asset.size, asset.uncompressedSize, {});
}

void AssetService::uninstall(const Asset &asset, QString path)
{
    uninstallPackage(asset.id, asset.name, std::move(path));
}

QString AssetService::configKey() const
{
    return QStringLiteral("assets");
}

QString AssetService::subdirName() const
{
    return QStringLiteral("assets");
}

std::unique_ptr<Task> AssetService::createDownloadTask(QByteArray id, QString name, QString zipPath,
                                                      qint64 current, qint64 total,
                                                      ArchiveBound bound)
{
    // Whatever total is passed in, -1 goes on, the value a task holds until it reports.
    Q_UNUSED(total)
    return KindService::createDownloadTask(std::move(id), std::move(name), std::move(zipPath),
                                           current, -1, bound);
}

} // namespace Pk
