/*
 * Orders SDK rows for the views: first by the edition's enum value, then by version from lower to
 * higher. The sort is set up in the constructor, so the rows are ordered as soon as a source model
 * is set.
 */
#include "SdkSortModel.h"

#include <browser/AppNamespace.h>
#include <project/Enums.h>
#include <utils/Version.h>

namespace App::Private {

SdkSortModel::SdkSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

bool SdkSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto leftEdition = left.data(App::EditionRole).value<Pr::Edition>();
    const auto rightEdition = right.data(App::EditionRole).value<Pr::Edition>();
    if (leftEdition != rightEdition)
        return static_cast<int>(leftEdition) < static_cast<int>(rightEdition);
    const auto compared = Utils::versionCompare(left.data(App::VersionRole).toString(),
                                                right.data(App::VersionRole).toString(),
                                                Utils::VersionCompareMode::WithSuffix);
    // A comparison that gives no result counts as not less, so such a pair keeps no defined order.
    return compared && *compared == -1;
}

} // namespace App::Private
