#include "CompatibleSdkFilterModel.h"

#include "FilterInputs.h"
#include "SdkModel.h"

#include <project/SdkKeys.h>
#include <project/SdkRules.h>
#include <utils/Version.h>

namespace App::Private {

CompatibleSdkFilterModel::CompatibleSdkFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &CompatibleSdkFilterModel::countChanged);
}

QVariant CompatibleSdkFilterModel::sdk() const
{
    return variantOf(m_sdk);
}

void CompatibleSdkFilterModel::setSdk(const QVariant &sdk)
{
    m_sdk = optionalFrom<Pr::Sdk>(sdk);
    invalidateFilter();
}

bool CompatibleSdkFilterModel::upgradable() const
{
    return m_upgradable;
}

void CompatibleSdkFilterModel::setUpgradable(bool upgradable)
{
    if (upgradable == m_upgradable)
        return;
    m_upgradable = upgradable;
    invalidateFilter();
}

int CompatibleSdkFilterModel::count() const
{
    return rowCount();
}

bool CompatibleSdkFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    if (!m_sdk)
        return false;
    const Pr::Sdk &project = *m_sdk;
    const QModelIndex candidate = sourceModel()->index(row, 0, parent);
    const auto edition = candidate.data(App::EditionRole).value<Pr::Edition>();
    if (!Pr::isEditionCompatibleForUpgrade(project.edition, project.type, edition)) {
        // A Tessel project moves only as the compatibility rule allows.
        if (project.edition == Pr::Edition::Tessel)
            return false;
        if (Pr::getWeight(edition) < Pr::getWeight(project.edition))
            return false;
        const auto type = candidate.data(App::SdkTypeRole).value<Pr::SdkType>();
        if (Pr::getWeight(type) < Pr::getWeight(project.type))
            return false;
    }
    const uint internalVersion = candidate.data(SdkModel::InternalVersionRole).toUInt();
    if (m_upgradable && internalVersion > project.internalVersion)
        return true;
    if (internalVersion != project.internalVersion)
        return false;
    const auto compared = Utils::versionCompare(project.version,
                                                candidate.data(App::VersionRole).toString(),
                                                Utils::VersionCompareMode::WithSuffix);
    return compared && *compared <= 0;
}

} // namespace App::Private
