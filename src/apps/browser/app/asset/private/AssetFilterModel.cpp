/*
 * Picks the rows of the asset list by their installed flag and orders them by title.
 */
#include "AssetFilterModel.h"

#include "PkAssetModel.h"

namespace App::Private {

AssetFilterModel::AssetFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void AssetFilterModel::setInstalled(bool installed)
{
    // An unchanged value skips invalidateFilter, so setting the same flag again does not
    // re-filter.
    if (m_installed == installed)
        return;
    m_installed = installed;
    invalidateFilter();
}

bool AssetFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(PkAssetModel::InstalledRole).toBool() == m_installed;
}

bool AssetFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // QString's operator< compares code units, so upper case sorts before lower case.
    return left.data(PkAssetModel::TitleRole).toString() < right.data(PkAssetModel::TitleRole).toString();
}

} // namespace App::Private
