#pragma once

#include <base/SoftAssert.h>

#include <QAbstractProxyModel>
#include <QMetaObject>
#include <QPersistentModelIndex>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace QtExtras {

// Shows a flat source list with a separator row between runs of rows whose keys differ. Rows that
// come or go and a reset of the source rebuild the whole list and reset the proxy: the lists it
// serves are short. A re-sort, a move or a changed key only rearranges the rows, and reaches a
// view as a layout change that keeps its persistent indexes, so that an open list keeps its place
// and its current row; the separators that this leaves over or short of are then removed or
// inserted one by one.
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
        rows_ = build();
        endResetModel();
    }

    void setSourceModel(QAbstractItemModel *model) override
    {
        for (const QMetaObject::Connection &connection : sourceConnections_)
            disconnect(connection);
        sourceConnections_.clear();

        beginResetModel();
        QAbstractProxyModel::setSourceModel(model);
        rows_ = build();
        endResetModel();

        if (!model)
            return;
        using Hint = QAbstractItemModel::LayoutChangeHint;
        using Parents = QList<QPersistentModelIndex>;
        const auto reset = [this] { resetFromSource(); };
        const auto beforeMove = [this] { beginLayout(QAbstractItemModel::VerticalSortHint); };
        const auto afterMove = [this] { endLayout(QAbstractItemModel::VerticalSortHint); };
        sourceConnections_ = {
            connect(model, &QAbstractItemModel::modelReset, this, reset),
            connect(model, &QAbstractItemModel::rowsInserted, this, reset),
            connect(model, &QAbstractItemModel::rowsRemoved, this, reset),
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QVector<int> &roles) {
                        dataChangedInSource(topLeft, bottomRight, roles);
                    }),
            connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                    [this](const Parents &, Hint hint) { beginLayout(hint); }),
            connect(model, &QAbstractItemModel::layoutChanged, this,
                    [this](const Parents &, Hint hint) { endLayout(hint); }),
            connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, beforeMove),
            connect(model, &QAbstractItemModel::rowsMoved, this, afterMove),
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

    using Rows = std::vector<ProxyRow>;

    void resetFromSource()
    {
        beginResetModel();
        rows_ = build();
        endResetModel();
    }

    Rows build() const
    {
        Rows rows;
        const QAbstractItemModel *source = sourceModel();
        if (!source)
            return rows;
        BASE_ASSERT(keyFunction_, return rows);
        const int count = source->rowCount();
        rows.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Key key = keyFunction_(source->index(i, 0));
            if (i > 0 && !(key == rows.back().key))
                rows.push_back(ProxyRow{true, -1, key});
            rows.push_back(ProxyRow{false, i, std::move(key)});
        }
        return rows;
    }

    static bool sameShape(const Rows &a, const Rows &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const ProxyRow &x, const ProxyRow &y) {
                              return x.separator == y.separator && x.sourceRow == y.sourceRow;
                          });
    }

    // A changed text keeps the rows where they are; a changed key moves the separators.
    void dataChangedInSource(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             const QVector<int> &roles)
    {
        Rows rows = build();
        if (!sameShape(rows, rows_)) {
            beginLayout(QAbstractItemModel::VerticalSortHint);
            endLayout(QAbstractItemModel::VerticalSortHint);
            return;
        }
        rows_ = std::move(rows);
        const QModelIndex first = mapFromSource(topLeft);
        const QModelIndex last = mapFromSource(bottomRight);
        if (first.isValid() && last.isValid())
            Q_EMIT dataChanged(first, last, roles);
    }

    // Before the source rearranges its rows: what each persistent index of this proxy stands for,
    // a row of the source or the how-manieth separator.
    void beginLayout(QAbstractItemModel::LayoutChangeHint hint)
    {
        Q_EMIT layoutAboutToBeChanged({}, hint);
        layoutIndexes_ = persistentIndexList();
        layoutTargets_.clear();
        for (const QModelIndex &proxyIndex : std::as_const(layoutIndexes_)) {
            const QModelIndex sourceIndex = mapToSource(proxyIndex);
            const int separatorsAbove =
                separatorCount(rows_.begin(), rows_.begin() + proxyIndex.row());
            layoutTargets_.push_back(LayoutTarget{QPersistentModelIndex(sourceIndex),
                                                  sourceIndex.isValid() ? -1 : separatorsAbove});
        }
    }

    // The layout change keeps the number of rows, as views expect of it: the separators that the
    // new order needs more are left out of it and inserted afterwards, those it needs fewer stand
    // at the end of it and are removed afterwards.
    void endLayout(QAbstractItemModel::LayoutChangeHint hint)
    {
        const Rows wanted = build();
        const int kept = separatorCount(rows_.begin(), rows_.end());
        Rows laidOut;
        std::vector<size_t> missing;
        int seen = 0;
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (wanted[i].separator && ++seen > kept)
                missing.push_back(i);
            else
                laidOut.push_back(wanted[i]);
        }
        int ordinal = 0;
        for (const ProxyRow &row : rows_) {
            if (row.separator && ordinal++ >= seen)
                laidOut.push_back(row);
        }
        rows_ = std::move(laidOut);

        QModelIndexList moved;
        for (int i = 0; i < layoutIndexes_.size(); ++i) {
            const LayoutTarget &target = layoutTargets_[static_cast<size_t>(i)];
            const int row = target.separator < 0 ? mapFromSource(target.sourceIndex).row()
                                                 : separatorRow(target.separator);
            moved << (row < 0 ? QModelIndex() : index(row, layoutIndexes_.at(i).column()));
        }
        changePersistentIndexList(layoutIndexes_, moved);
        layoutIndexes_.clear();
        layoutTargets_.clear();
        Q_EMIT layoutChanged({}, hint);

        if (rows_.size() > wanted.size()) {
            beginRemoveRows({}, static_cast<int>(wanted.size()), rowCount() - 1);
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(wanted.size()), rows_.end());
            endRemoveRows();
        }
        for (size_t position : missing) {
            const int row = static_cast<int>(position);
            beginInsertRows({}, row, row);
            rows_.insert(rows_.begin() + row, wanted[position]);
            endInsertRows();
        }
    }

    template <typename Iterator>
    static int separatorCount(Iterator first, Iterator last)
    {
        return static_cast<int>(
            std::count_if(first, last, [](const ProxyRow &row) { return row.separator; }));
    }

    // The row of the separator that has this many separators above it; -1 when there is none.
    int separatorRow(int ordinal) const
    {
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].separator && ordinal-- == 0)
                return static_cast<int>(i);
        }
        return -1;
    }

    struct LayoutTarget
    {
        QPersistentModelIndex sourceIndex;
        // For a separator, how many separators stood above it; -1 for a row of the source.
        int separator;
    };

    std::vector<ProxyRow> rows_;
    KeyFunction keyFunction_;
    int separatorRole_;
    std::vector<QMetaObject::Connection> sourceConnections_;
    // Across a layout change: this proxy's persistent indexes and what each stands for.
    QModelIndexList layoutIndexes_;
    std::vector<LayoutTarget> layoutTargets_;
};

} // namespace QtExtras
