#pragma once

#include <qtextras/modelview/KeyValueModel.h>

#include <tl/optional.hpp>

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QVariant>

// What the filters of the project dialogs read: the key of an option row, and the SDK or demo
// that QML hands them as a variant.
namespace App::Private {

// The key of the source row as the list's enumeration; nothing for a row without a valid key.
// A key of another type counts as the enumeration's value 0.
template <typename E>
tl::optional<E> optionKey(const QSortFilterProxyModel &proxy, int row, const QModelIndex &parent)
{
    const QVariant key =
        proxy.sourceModel()->index(row, 0, parent).data(QtExtras::KeyValueModelRoles::KeyRole);
    if (!key.isValid())
        return tl::nullopt;
    return key.value<E>();
}

// A null variant is no value; any other becomes the type, a default one when it holds another.
template <typename T>
tl::optional<T> optionalFrom(const QVariant &value)
{
    if (value.isNull())
        return tl::nullopt;
    return value.value<T>();
}

template <typename T>
QVariant variantOf(const tl::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace App::Private
