/*
 * Both models hand the "addon" kind to their generic bases; the list model's properties and
 * invokables forward to m_chosen and emit changed only when the chosen add-ons were altered.
 */
#include "AddonModels.h"

#include <base/SoftAssert.h>

namespace App::Private {

PrAddonModel::PrAddonModel(QObject *parent)
    : PackageModel("addon", parent)
{}

PrAddonListModel::PrAddonListModel(QObject *parent)
    : PackageListModel("addon", parent)
{}

QVariantList PrAddonListModel::getAddons() const
{
    return m_chosen.values();
}

void PrAddonListModel::setAddons(const QList<QVariant> &addons)
{
    m_chosen.assign(addons);
    // Emitted even when the new list equals the old one.
    emit changed();
}

QStringList PrAddonListModel::addonsIds() const
{
    return m_chosen.ids();
}

void PrAddonListModel::append(const QVariant &var)
{
    BASE_ASSERT(var.canConvert<Pr::Addon>(), return);
    if (m_chosen.append(var.value<Pr::Addon>()))
        emit changed();
}

void PrAddonListModel::erase(const QVariant &var)
{
    BASE_ASSERT(var.canConvert<Pr::Addon>(), return);
    if (m_chosen.erase(var.value<Pr::Addon>()))
        emit changed();
}

} // namespace App::Private
