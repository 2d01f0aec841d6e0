#pragma once

#include "PackageItem.h"

#include <qtextras/modelview/TreeModel.h>

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace App::Private {

// The add-ons or assets chosen in one dialog (T is Pr::Addon or Pr::Asset): the rows of a list
// model and the values behind them, always the same packages in the same order.
template <typename T>
class ChosenPackages
{
public:
    explicit ChosenPackages(QtExtras::TreeItem &root)
        : m_root(root)
    {}

    // False when an equal package is chosen already.
    bool append(const T &package)
    {
        if (m_packages.contains(package))
            return false;
        m_root.pushBack(new PackageItem<T>(package, {}));
        m_packages.append(package);
        return true;
    }

    // Takes out the first chosen package with the same id, whatever its other fields; false when
    // none has it.
    bool erase(const T &package)
    {
        for (int row = 0; row < m_packages.size(); ++row) {
            if (m_packages[row].id == package.id) {
                m_root.erase(row);
                m_packages.remove(row);
                return true;
            }
        }
        return false;
    }

    // Every entry that holds a package, duplicates included; other entries are dropped.
    void assign(const QVariantList &list)
    {
        QVector<T> packages;
        for (const QVariant &entry : list) {
            if (entry.canConvert<T>())
                packages.append(entry.value<T>());
        }
        m_packages.clear();
        m_root.clear();
        m_packages = packages;
        for (const T &package : packages)
            m_root.pushBack(new PackageItem<T>(package, {}));
    }

    QStringList ids() const
    {
        QStringList ids;
        for (const T &package : m_packages)
            ids.append(package.id);
        return ids;
    }

    QVariantList values() const
    {
        QVariantList values;
        for (const T &package : m_packages)
            values.append(QVariant::fromValue(package));
        return values;
    }

private:
    QtExtras::TreeItem &m_root;
    QVector<T> m_packages;
};

} // namespace App::Private
