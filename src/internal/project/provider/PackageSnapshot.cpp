/*
 * Answers IPackageLookup from the four hashes that PackageProvider::snapshot() fills, with no
 * registry involved. String ids go through toLatin1, as the provider's lookups do, so they hit the
 * same keys; template ids are already bytes. An absent key gives the kind's not-installed error, a
 * present one a copy of the stored value.
 */
#include "PackageSnapshot.h"

namespace Pr {
namespace {

template <typename Value>
tl::expected<Value, Error> findIn(const QHash<QByteArray, Value> &values, const QByteArray &key,
                                  Error missing)
{
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        return tl::make_unexpected(missing);
    return *it;
}

} // namespace

tl::expected<QString, Error> PackageSnapshot::findAddonPathById(const QString &id) const
{
    return findIn(addonPaths, id.toLatin1(), Error::AddonNotInstalled);
}

tl::expected<QString, Error> PackageSnapshot::findAssetPathById(const QString &id) const
{
    return findIn(assetPaths, id.toLatin1(), Error::AssetNotInstalled);
}

tl::expected<Demo, Error> PackageSnapshot::findDemoById(const QString &id) const
{
    return findIn(demos, id.toLatin1(), Error::DemoNotInstalled);
}

tl::expected<TemplateVersion, Error> PackageSnapshot::findTemplateVersionById(const QByteArray &id) const
{
    return findIn(templateVersions, id, Error::TemplateVersionNotInstalled);
}

} // namespace Pr
