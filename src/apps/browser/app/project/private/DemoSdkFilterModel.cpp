/*
 * Filters an SDK list by the demo's supported versions, product ids and precision. A setter given
 * a changed value resets the model so that every row is judged again; an unchanged value does
 * nothing.
 */
#include "DemoSdkFilterModel.h"

#include "SdkModel.h"

#include <base/SoftAssert.h>
#include <project/SdkRules.h>

#include <algorithm>

namespace App::Private {

DemoSdkFilterModel::DemoSdkFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QStringList DemoSdkFilterModel::sdkVersions() const
{
    return m_sdkVersions;
}

void DemoSdkFilterModel::setSdkVersions(const QStringList &versions)
{
    if (versions == m_sdkVersions)
        return;
    beginResetModel();
    m_sdkVersions = versions;
    endResetModel();
}

Pr::Precision DemoSdkFilterModel::precision() const
{
    return m_precision;
}

void DemoSdkFilterModel::setPrecision(Pr::Precision precision)
{
    if (precision == m_precision)
        return;
    beginResetModel();
    m_precision = precision;
    endResetModel();
}

QStringList DemoSdkFilterModel::productIds() const
{
    return m_productIds;
}

void DemoSdkFilterModel::setProductIds(const QStringList &productIds)
{
    if (productIds == m_productIds)
        return;
    beginResetModel();
    m_productIds = productIds;
    endResetModel();
}

bool DemoSdkFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    // With no versions there is no filtering at all, so the precision and product tests are
    // skipped as well.
    if (m_sdkVersions.isEmpty())
        return true;
    const QModelIndex sdk = sourceModel()->index(row, 0, parent);
    if (m_precision == Pr::Precision::Double) {
        const QVariant edition = sdk.data(App::EditionRole);
        const QVariant internalVersion = sdk.data(SdkModel::InternalVersionRole);
        // In double precision, an SDK that lacks either role is hidden before its version or id is
        // read.
        if (!edition.isValid() || !internalVersion.isValid()
            || !Pr::hasDoublePrecision(edition.value<Pr::Edition>(),
                                       quint16(internalVersion.toUInt())))
            return false;
    }

    const QVariant version = sdk.data(App::VersionRole);
    BASE_ASSERT(version.isValid() && version.canConvert<QString>(), return false);
    const QString versionText = version.toString();
    const bool versionFits =
        std::any_of(m_sdkVersions.cbegin(), m_sdkVersions.cend(), [&versionText](const QString &supported) {
            // Example: "2.18.1" accepts "2.18.1" and "2.18.1_2" but not "2.18.10", which the
            // underscore rule keeps out.
            return versionText == supported || versionText.startsWith(supported + QLatin1Char('_'));
        });

    const QVariant id = sdk.data(App::IdRole);
    BASE_ASSERT(id.isValid() && id.canConvert<QString>(), return false);
    const QString idText = id.toString();
    const bool productFits =
        std::any_of(m_productIds.cbegin(), m_productIds.cend(),
                    [&idText](const QString &product) { return idText.startsWith(product); });
    return versionFits && productFits;
}

} // namespace App::Private
