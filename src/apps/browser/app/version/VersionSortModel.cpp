#include "VersionSortModel.h"

#include <browser/AppNamespace.h>
#include <utils/Version.h>

namespace App {

VersionSortModel::VersionSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::DescendingOrder);
}

bool VersionSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return Utils::versionLess(left.data(VersionRole).toString(), right.data(VersionRole).toString());
}

} // namespace App
