/*
 * Hides the rows whose IsVirtualRole is true; a row that gives no such value converts to false and
 * so stays visible.
 */
#include "SdkVirtualFilterModel.h"

#include "PkSdkModel.h"

namespace App::Private {

bool SdkVirtualFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    return index.isValid() && !index.data(PkSdkModel::IsVirtualRole).toBool();
}

} // namespace App::Private
