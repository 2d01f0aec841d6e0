/*
 * Passes every role through unchanged except NameRole, whose text goes through
 * computeShortSdkName; rows and indexes match the source one to one.
 */
#include "SdkShortNameIdentityModel.h"

#include "PkSdkModel.h"

#include <package/private/Names.h>

namespace App::Private {

QVariant SdkShortNameIdentityModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != PkSdkModel::NameRole)
        return value;
    return Pk::Private::computeShortSdkName(value.toString());
}

} // namespace App::Private
