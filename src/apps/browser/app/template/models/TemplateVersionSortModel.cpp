#include "TemplateVersionSortModel.h"

#include <browser/AppNamespace.h>
#include <browser/app/template/TemplateUtils.h>

namespace App {
namespace {

bool isOrderable(const QString &version)
{
    return TemplateUtils::versionCompare(version, version).has_value();
}

} // namespace

TemplateVersionSortModel::TemplateVersionSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::DescendingOrder);
}

// The texts that cannot be ordered stand together below the others, so that the order of the
// whole list does not hang on the order in which the rows arrive.
bool TemplateVersionSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString l = left.data(VersionRole).toString();
    const QString r = right.data(VersionRole).toString();
    const bool leftOrderable = isOrderable(l);
    const bool rightOrderable = isOrderable(r);
    if (!leftOrderable || !rightOrderable)
        return !leftOrderable && rightOrderable;
    return TemplateUtils::versionCompare(l, r) == tl::optional<qint8>(-1);
}

} // namespace App
