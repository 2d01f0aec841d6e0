/*
 * Passes only the source rows whose StateRole reads exactly "Normal", the installed SDKs; rows in
 * any other state are hidden.
 */
#include "SdkInstalledFilterModel.h"

#include "PkSdkModel.h"

namespace App::Private {

bool SdkInstalledFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    return index.isValid() && index.data(PkSdkModel::StateRole).toString() == QLatin1String("Normal");
}

} // namespace App::Private
