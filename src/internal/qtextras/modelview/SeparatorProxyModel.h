#pragma once

#include <base/SoftAssert.h>

#include <QAbstractProxyModel>
#include <QMetaObject>

#include <functional>
#include <utility>
#include <vector>

namespace QtExtras {

// Shows a flat source list with a separator row between runs of rows whose keys differ. Any
// change of the source rebuilds the whole list and resets the proxy: the lists it serves are
// short, and a reset is the one change every view handles alike.
template <typename Key>
class SeparatorProxyModel : public QAbstractProxyModel
{
public:
    using KeyFunction = std::function<Key(const QModelIndex &sourceIndex)>;

    // The key function must be given before the source.
    SeparatorProxyModel(int separatorRole, KeyFunction keyFunction, QObject *parent = nullptr)
        : QAbstractProxyModel(parent)
        , keyFunction_(std::move(keyFunction))
        , separatorRole_(separatorRole)
    {}

    void setKeyFunction(KeyFunction keyFunction)
    {
        beginResetModel();
        keyFunction_ = std::move(keyFunction);
        rebuild();
        endResetModel();
    }

    void setSourceModel(QAbstractItemModel *model) override
    {
        for (const QMetaObject::Connection &connection : sourceConnections_)
            disconnect(connection);
        sourceConnections_.clear();

        beginResetModel();
        QAbstractProxyModel::setSourceModel(model);
        rebuild();
        endResetModel();

        if (!model)
            return;
        const auto reset = [this] { resetFromSource(); };
        sourceConnections_ = {
            connect(model, &QAbstractItemModel::modelReset, this, reset),
            connect(model, &QAbstractItemModel::rowsInserted, this, reset),
            connect(model, &QAbstractItemModel::rowsRemoved, this, reset),
            connect(model, &QAbstractItemModel::dataChanged, this, reset),
            connect(model, &QAbstractItemModel::layoutChanged, this, reset),
            connect(model, &QAbstractItemModel::rowsMoved, this, reset),
            // The base class forgets a destroyed source; the rows built from it must go too.
            connect(model, &QObject::destroyed, this, reset),
        };
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid() || !sourceModel())
            return 0;
        return sourceModel()->columnCount();
    }

    // A flat list: no row has children, separators included.
    bool hasChildren(const QModelIndex &parent = {}) const override
    {
        return rowCount(parent) > 0;
    }

    QModelIndex parent(const QModelIndex & /*index*/) const override { return {}; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        if (parent.isValid() || row < 0 || row >= rowCount() || column < 0
            || column >= columnCount())
            return {};
        return createIndex(row, column);
    }

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override
    {
        if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.row() >= rowCount())
            return {};
        const ProxyRow &row = rows_[static_cast<size_t>(proxyIndex.row())];
        if (row.separator)
            return {};
        return sourceModel()->index(row.sourceRow, proxyIndex.column());
    }

    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override
    {
        if (!sourceIndex.isValid() || sourceIndex.column() >= columnCount())
            return {};
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].separator && rows_[i].sourceRow == sourceIndex.row())
                return createIndex(static_cast<int>(i), sourceIndex.column());
        }
        return {};
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (role == separatorRole_) {
            if (!index.isValid() || index.row() >= rowCount())
                return {};
            return rows_[static_cast<size_t>(index.row())].separator;
        }
        const QModelIndex sourceIndex = mapToSource(index);
        return sourceIndex.isValid() ? sourceModel()->data(sourceIndex, role) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames()
                                                     : QAbstractProxyModel::roleNames();
        names.insert(separatorRole_, QByteArrayLiteral("isSeparator"));
        return names;
    }

private:
    struct ProxyRow
    {
        bool separator;
        int sourceRow;
        Key key;
    };

    void resetFromSource()
    {
        beginResetModel();
        rebuild();
        endResetModel();
    }

    void rebuild()
    {
        rows_.clear();
        const QAbstractItemModel *source = sourceModel();
        if (!source)
            return;
        BASE_ASSERT(keyFunction_, return);
        const int count = source->rowCount();
        rows_.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Key key = keyFunction_(source->index(i, 0));
            if (i > 0 && !(key == rows_.back().key))
                rows_.push_back(ProxyRow{true, -1, key});
            rows_.push_back(ProxyRow{false, i, std::move(key)});
        }
    }

    std::vector<ProxyRow> rows_;
    KeyFunction keyFunction_;
    int separatorRole_;
    std::vector<QMetaObject::Connection> sourceConnections_;
};

} // namespace QtExtras
