#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QVariant>

namespace App::Models {

// The first row of each key of a flat tree model, so that a lookup by key does not walk every
// row: a catalogue appends thousands of rows, each after a lookup. The model adds each row it
// appends; removals and resets, whoever makes them, keep the index in step.
template <class Key>
class RowIndex
{
public:
    RowIndex(QtExtras::TreeModel &model, int role)
        : m_model(model)
        , m_role(role)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                         [this](const QModelIndex &parent, int first, int last) {
                             if (!parent.isValid())
                                 forget(first, last);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, &model,
                         [this] { m_rows.clear(); });
    }

    // After the row was appended.
    void add(QtExtras::TreeItem *row)
    {
        const Key key = keyOf(row);
        if (!m_rows.contains(key))
            m_rows.insert(key, row);
    }

    QtExtras::TreeItem *find(const Key &key) const { return m_rows.value(key); }

private:
    Key keyOf(const QtExtras::TreeItem *row) const { return row->data(0, m_role).template value<Key>(); }

    // Rows first to last are about to go; a later row of the same key becomes the first.
    void forget(int first, int last)
    {
        const QtExtras::TreeItem *root = m_model.rootItem();
        for (int row = first; row <= last; ++row) {
            const QtExtras::TreeItem *item = root->childAt(row);
            const Key key = keyOf(item);
            if (m_rows.value(key) != item)
                continue;
            m_rows.remove(key);
            for (int other = last + 1; other < root->childCount(); ++other) {
                if (keyOf(root->childAt(other)) == key) {
                    m_rows.insert(key, root->childAt(other));
                    break;
                }
            }
        }
    }

    QtExtras::TreeModel &m_model;
    const int m_role;
    QHash<Key, QtExtras::TreeItem *> m_rows;
};

} // namespace App::Models
