#pragma once

#include "ChosenPackages.h"
#include "PackageItem.h"

#include <qtextras/modelview/TreeModel.h>

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <utility>

namespace App::Private {

// What the add-on and asset models (T is Pr::Addon or Pr::Asset) share; the classes QML knows
// derive from these and add their names.

// Every installed package of the kind, with the SDK versions it depends on.
template <typename T>
class PackageModel : public QtExtras::TreeModel
{
public:
    PackageModel(QByteArray valueName, QObject *parent)
        : QtExtras::TreeModel(parent)
        , m_valueName(std::move(valueName))
    {}

    QHash<int, QByteArray> roleNames() const override { return packageRoleNames(m_valueName); }

    void append(const T &package, const QStringList &dependencies)
    {
        rootItem()->pushBack(new PackageItem<T>(package, dependencies));
    }

    // The first row of the id; nothing when there is none.
    void remove(const QString &id) { eraseFirstPackage(*rootItem(), id); }

private:
    QByteArray m_valueName;
};

// The packages of the kind chosen in one dialog.
template <typename T>
class PackageListModel : public QtExtras::TreeModel
{
public:
    PackageListModel(QByteArray valueName, QObject *parent)
        : QtExtras::TreeModel(parent)
        , m_chosen(*rootItem())
        , m_valueName(std::move(valueName))
    {}

    QHash<int, QByteArray> roleNames() const override { return packageRoleNames(m_valueName); }

protected:
    ChosenPackages<T> m_chosen;

private:
    QByteArray m_valueName;
};

} // namespace App::Private
