#include "PkSdkSortModel.h"

#include "PkSdkModel.h"

#include <browser/AppNamespace.h>
#include <browser/app/sdk/EditionOrder.h>
#include <utils/Version.h>

namespace App::Private {

PkSdkSortModel::PkSdkSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortOrder(Qt::AscendingOrder);
}

void PkSdkSortModel::setSortOrder(Qt::SortOrder order)
{
    sort(0, order);
}

// Rows whose versions cannot be compared stand below every comparable row and together. Rows that
// tie on edition and version go by their ids, so that the grid keeps one order between visits
// whatever the order of the source rows.
bool PkSdkSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const qint8 edition = editionLessThan(left.data(PkSdkModel::EditionIdRole).toByteArray(),
                                          right.data(PkSdkModel::EditionIdRole).toByteArray());
    if (edition != 0)
        return edition < 0;
    const QString leftVersion = QString::fromLatin1(left.data(VersionRole).toByteArray());
    const QString rightVersion = QString::fromLatin1(right.data(VersionRole).toByteArray());
    if (Utils::versionLess(leftVersion, rightVersion))
        return true;
    if (Utils::versionLess(rightVersion, leftVersion))
        return false;
    return left.data(IdRole).toByteArray() < right.data(IdRole).toByteArray();
}

} // namespace App::Private
