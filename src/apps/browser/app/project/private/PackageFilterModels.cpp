/*
 * Two proxies over a package list: one hides the ids a dialog lists as exclusions, the other keeps
 * the packages that fit an SDK version. Each setter stores its value and then re-runs the filter
 * over every source row.
 */
#include "PackageFilterModels.h"

#include "PackageItem.h"

namespace App::Private {

PackageIdFilterModel::PackageIdFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QStringList PackageIdFilterModel::exclusions() const
{
    return m_exclusions;
}

void PackageIdFilterModel::setExclusions(const QStringList &exclusions)
{
    m_exclusions = exclusions;
    // Re-filters every source row, so rows hidden only by the old list show again.
    invalidateFilter();
}

bool PackageIdFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    // Reads the id from column 0 only. A row without an id gives an empty string, which is hidden
    // only if the exclusions contain one.
    const QString id = sourceModel()->index(row, 0, parent).data(PACKAGE_ID_ROLE).toString();
    return !m_exclusions.contains(id, Qt::CaseSensitive);
}

PackageDepsFilterModel::PackageDepsFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QString PackageDepsFilterModel::sdkVersion() const
{
    return m_sdkVersion;
}

void PackageDepsFilterModel::setSdkId(const QString &version)
{
    m_sdkVersion = version;
    invalidateFilter();
}

bool PackageDepsFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    if (m_sdkVersion.isEmpty())
        return true;
    const QStringList dependencies =
        sourceModel()->index(row, 0, parent).data(PACKAGE_DEPENDENCIES_ROLE).toStringList();
    if (dependencies.isEmpty())
        return true;
    for (const QString &dependency : dependencies) {
        // With dependency "2.16", the versions "2.16" and "2.16_1" fit, but "2.16.1" and "2.160"
        // do not.
        if (m_sdkVersion == dependency || m_sdkVersion.startsWith(dependency + QLatin1Char('_')))
            return true;
    }
    return false;
}

} // namespace App::Private
