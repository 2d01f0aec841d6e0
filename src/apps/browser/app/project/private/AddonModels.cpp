#include "AddonModels.h"

#include <base/SoftAssert.h>

namespace App::Private {

PrAddonModel::PrAddonModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{}

QHash<int, QByteArray> PrAddonModel::roleNames() const
{
    return packageRoleNames("addon");
}

void PrAddonModel::append(const Pr::Addon &addon, const QStringList &dependencies)
{
    rootItem()->pushBack(new PackageItem<Pr::Addon>(addon, dependencies));
}

void PrAddonModel::remove(const QString &id)
{
    eraseFirstPackage(*rootItem(), id);
}

PrAddonListModel::PrAddonListModel(QObject *parent)
    : QtExtras::TreeModel(parent)
    , m_chosen(*rootItem())
{}

QHash<int, QByteArray> PrAddonListModel::roleNames() const
{
    return packageRoleNames("addon");
}

QVariantList PrAddonListModel::getAddons() const
{
    return m_chosen.values();
}

void PrAddonListModel::setAddons(const QList<QVariant> &addons)
{
    m_chosen.assign(addons);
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
