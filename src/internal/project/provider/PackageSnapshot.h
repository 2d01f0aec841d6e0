#pragma once

#include "IPackageLookup.h"

#include <QHash>

namespace Pr {

// The installed packages at one moment, as values of their own: what a task is built from on a
// worker thread, which must not read the registries of the GUI thread. Later changes of a
// registry leave it alone. Any thread.
class PackageSnapshot : public IPackageLookup
{
public:
    tl::expected<QString, Error> findAddonPathById(const QString &id) const override;
    tl::expected<QString, Error> findAssetPathById(const QString &id) const override;
    tl::expected<Demo, Error> findDemoById(const QString &id) const override;
    tl::expected<TemplateVersion, Error> findTemplateVersionById(const QByteArray &id) const override;

    // Under the registries' keys.
    QHash<QByteArray, QString> addonPaths;
    QHash<QByteArray, QString> assetPaths;
    QHash<QByteArray, Demo> demos;
    QHash<QByteArray, TemplateVersion> templateVersions;
};

} // namespace Pr
