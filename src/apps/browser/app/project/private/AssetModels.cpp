#include "AssetModels.h"

#include <base/SoftAssert.h>

namespace App::Private {

PrAssetModel::PrAssetModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{}

QHash<int, QByteArray> PrAssetModel::roleNames() const
{
    return packageRoleNames("asset");
}

void PrAssetModel::append(const Pr::Asset &asset, const QStringList &dependencies)
{
    rootItem()->pushBack(new PackageItem<Pr::Asset>(asset, dependencies));
}

void PrAssetModel::remove(const QString &id)
{
    eraseFirstPackage(*rootItem(), id);
}

PrAssetListModel::PrAssetListModel(QObject *parent)
    : QtExtras::TreeModel(parent)
    , m_chosen(*rootItem())
{}

QHash<int, QByteArray> PrAssetListModel::roleNames() const
{
    return packageRoleNames("asset");
}

QVariantList PrAssetListModel::getAssets() const
{
    return m_chosen.values();
}

void PrAssetListModel::setAssets(const QList<QVariant> &assets)
{
    m_chosen.assign(assets);
    emit changed();
}

QStringList PrAssetListModel::assetsIds() const
{
    return m_chosen.ids();
}

void PrAssetListModel::append(const QVariant &var)
{
    BASE_ASSERT(var.canConvert<Pr::Asset>(), return);
    if (m_chosen.append(var.value<Pr::Asset>()))
        emit changed();
}

void PrAssetListModel::erase(const QVariant &var)
{
    BASE_ASSERT(var.canConvert<Pr::Asset>(), return);
    if (m_chosen.erase(var.value<Pr::Asset>()))
        emit changed();
}

} // namespace App::Private
