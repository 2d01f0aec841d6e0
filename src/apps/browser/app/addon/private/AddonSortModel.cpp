/*
 * Keeps the add-on list sorted from construction on, comparing the installed flag first and then
 * the titles, case-sensitively.
 */
#include "AddonSortModel.h"

#include "PkAddonModel.h"

namespace App::Private {

AddonSortModel::AddonSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

bool AddonSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftInstalled = left.data(PkAddonModel::InstalledRole).toBool();
    const bool rightInstalled = right.data(PkAddonModel::InstalledRole).toBool();
    // Example: an installed "b" against an available "A" gives true, so "b" comes first whatever
    // the titles.
    if (leftInstalled != rightInstalled)
        return leftInstalled;
    return QString::compare(left.data(PkAddonModel::TitleRole).toString(),
                            right.data(PkAddonModel::TitleRole).toString(), Qt::CaseSensitive)
           < 0;
}

} // namespace App::Private
