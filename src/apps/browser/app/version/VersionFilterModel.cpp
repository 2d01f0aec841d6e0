/*
 * Keeps the rows of any source list whose VersionRole text Utils::belongsToVersion places under
 * the chosen version.
 */
#include "VersionFilterModel.h"

#include <base/SoftAssert.h>
#include <browser/AppNamespace.h>
#include <utils/Version.h>

namespace App {

VersionFilterModel::VersionFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

QString VersionFilterModel::version() const
{
    return m_version;
}

void VersionFilterModel::setVersion(const QString &version)
{
    m_version = version;
    invalidateFilter();
}

bool VersionFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_version.isEmpty())
        return false;
    const QVariant data = sourceModel()->index(sourceRow, 0, sourceParent).data(VersionRole);
    // Only column 0 is read. A row whose version is missing or not text is dropped after a soft
    // assert.
    BASE_ASSERT(data.isValid() && data.canConvert<QString>(), return false);
    return Utils::belongsToVersion(data.toString(), m_version);
}

} // namespace App
