#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <utility>

namespace QtExtras {

// The roles of every KeyValueModel, published to QML as the enumeration holder "KeyValueModel".
class KeyValueModelRoles
{
    Q_GADGET

public:
    enum Roles {
        KeyRole = Qt::UserRole + 1,
        ValueRole,
    };
    Q_ENUM(Roles)
};

// Registers KeyValueModelRoles as "KeyValueModel" of "com.brakmor.qtextras" 1.0; the application
// calls it once at start-up.
void registerKeyValueModelRoles();

// A flat list of choices: the key is what the program stores or passes on, the value the text the
// user sees. An enumeration key reaches QML as its registered enumeration type.
template <typename K, typename V>
class KeyValueModel : public TreeModel
{
public:
    class Item : public TreeItem
    {
    public:
        Item(K key, V value)
            : key(std::move(key))
            , value(std::move(value))
        {}

        QVariant data(int /*column*/, int role) const override
        {
            switch (role) {
            case Qt::DisplayRole:
            case KeyValueModelRoles::ValueRole:
                return QVariant::fromValue(value);
            case KeyValueModelRoles::KeyRole:
                return QVariant::fromValue(key);
            default:
                return {};
            }
        }

        K key;
        V value;
    };

    explicit KeyValueModel(const QVector<std::pair<K, V>> &pairs, QObject *parent = nullptr)
        : TreeModel(parent)
    {
        clear();
        for (const auto &pair : pairs)
            rootItem()->push_back(new Item(pair.first, pair.second));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{KeyValueModelRoles::KeyRole, QByteArrayLiteral("key")},
                {KeyValueModelRoles::ValueRole, QByteArrayLiteral("value")}};
    }
};

} // namespace QtExtras
