/*
 * Both models hand the "asset" kind to their generic bases; the list model's properties and
 * invokables forward to m_chosen and emit changed only when the chosen assets were altered.
 */
#include "AssetModels.h"

#include <base/SoftAssert.h>

namespace App::Private {

PrAssetModel::PrAssetModel(QObject *parent)
    : PackageModel("asset", parent)
{}

PrAssetListModel::PrAssetListModel(QObject *parent)
    : PackageListModel("asset", parent)
{}

QVariantList PrAssetListModel::getAssets() const
{
    return m_chosen.values();
}

void PrAssetListModel::setAssets(const QList<QVariant> &assets)
{
    m_chosen.assign(assets);
    // Emitted even when the new list equals the old one.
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
