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

// Rows whose versions cannot be compared stand below every comparable row and together, so that
// the order does not hang on the order of the source rows.
bool PkSdkSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const qint8 edition = editionLessThan(left.data(PkSdkModel::EditionIdRole).toByteArray(),
                                          right.data(PkSdkModel::EditionIdRole).toByteArray());
    if (edition != 0)
        return edition < 0;
    return Utils::versionLess(QString::fromLatin1(left.data(VersionRole).toByteArray()),
                              QString::fromLatin1(right.data(VersionRole).toByteArray()));
}

} // namespace App::Private
