#include "SearchProxyModel.h"

#include <base/QmlModules.h>

#include <QtQml>

namespace QtExtras {

SearchProxyModel::SearchProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QString SearchProxyModel::filter() const
{
    return filter_;
}

void SearchProxyModel::setFilter(const QString &filter)
{
    if (filter == filter_)
        return;

    filter_ = filter;
    rebuildMatchCache(sourceModel());
    // Filtering alone would keep rows that stay visible where the previous search put them; they
    // must be ordered by the new positions, and back in source order once the search is cleared.
    invalidate();
    sort(0, Qt::AscendingOrder);
    Q_EMIT filterChanged();
}

void SearchProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // The cache is keyed by the old source's indexes; a search already typed must go on applying
    // to the new source, which the base class filters and sorts as soon as it takes it.
    if (filter_.isEmpty())
        matchCache_.clear();
    else
        rebuildMatchCache(model);
    QSortFilterProxyModel::setSourceModel(model);
}

QPoint SearchProxyModel::getMatch(int row) const
{
    const auto found = matchCache_.constFind(sourceIndexOfRow(row));
    if (found == matchCache_.cend() || found.value() < 0)
        return {-1, -1};
    return {found.value(), found.value() + filter_.size()};
}

int SearchProxyModel::getSourceRowByProxyRow(int proxy_row) const
{
    return sourceIndexOfRow(proxy_row).row();
}

QString SearchProxyModel::getSourceDataByProxyRow(int proxy_row) const
{
    const QModelIndex sourceIndex = sourceIndexOfRow(proxy_row);
    return sourceIndex.isValid() ? sourceIndex.data(Qt::DisplayRole).toString() : QString();
}

bool SearchProxyModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    if (filter_.isEmpty())
        return true;
    const QModelIndex sourceIndex = sourceModel()->index(source_row, 0, source_parent);
    return matchCache_.value(sourceIndex, 0) >= 0;
}

bool SearchProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (filter_.isEmpty() || matchCache_.isEmpty())
        return false;
    return matchCache_.value(left, 0) < matchCache_.value(right, 0);
}

void SearchProxyModel::rebuildMatchCache(const QAbstractItemModel *source)
{
    matchCache_.clear();
    if (!source)
        return;
    for (int row = 0, count = source->rowCount(); row < count; ++row) {
        const QModelIndex sourceIndex = source->index(row, 0);
        const QString text = sourceIndex.data(Qt::DisplayRole).toString();
        matchCache_.insert(sourceIndex, text.indexOf(filter_, 0, Qt::CaseInsensitive));
    }
}

QModelIndex SearchProxyModel::sourceIndexOfRow(int proxy_row) const
{
    return mapToSource(index(proxy_row, 0));
}

void registerSearchProxyModel()
{
    using Base::QmlModules::browser;
    qmlRegisterType<SearchProxyModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                      "SearchProxyModel");
}

} // namespace QtExtras
