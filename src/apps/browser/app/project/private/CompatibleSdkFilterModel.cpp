/*
 * Filters an installed SDK list down to the SDKs a project may move to. filterAcceptsRow rebuilds
 * a Pr::Sdk from each row's edition, type, internal version and version roles and passes it, with
 * the project's SDK, to isCompatibleSdk. The count property follows the proxy's row count and is
 * signalled on every insert, removal, reset or layout change.
 */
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
    const QModelIndex candidate = sourceModel()->index(row, 0, parent);
    Pr::Sdk offered;
    offered.edition = candidate.data(App::EditionRole).value<Pr::Edition>();
    offered.type = candidate.data(App::SdkTypeRole).value<Pr::SdkType>();
    // Only these four fields are filled; the other fields of offered keep their defaults.
    offered.internalVersion = static_cast<quint16>(candidate.data(SdkModel::InternalVersionRole).toUInt());
    offered.version = candidate.data(App::VersionRole).toString();
    return isCompatibleSdk(*m_sdk, offered, m_upgradable);
}

bool isCompatibleSdk(const Pr::Sdk &project, const Pr::Sdk &candidate, bool upgradable)
{
    // Edition and type weights are compared only when the upgrade rule itself refuses the edition.
    if (!Pr::isEditionCompatibleForUpgrade(project.edition, project.type, candidate.edition)) {
        // A Tessel project moves only as the compatibility rule allows.
        if (project.edition == Pr::Edition::Tessel)
            return false;
        if (Pr::getWeight(candidate.edition) < Pr::getWeight(project.edition))
            return false;
        if (Pr::getWeight(candidate.type) < Pr::getWeight(project.type))
            return false;
    }
    // With upgradable set, a newer internal version passes without comparing version strings.
    if (upgradable && candidate.internalVersion > project.internalVersion)
        return true;
    if (candidate.internalVersion != project.internalVersion)
        return false;
    // Example: a project on 2.18.0 and a candidate on 2.18.1 of the same internal version pass;
    // the reverse fails, as do versions that cannot be compared.
    const auto compared =
        Utils::versionCompare(project.version, candidate.version, Utils::VersionCompareMode::WithSuffix);
    return compared && *compared <= 0;
}

} // namespace App::Private
