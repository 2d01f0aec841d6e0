/*
 * Shows a log entry only when its severity bit is set in the mask and the base filter finds the
 * search text in the entry's display text, ignoring case. The mask starts at -1, which has all
 * bits set, so every severity shows; a mask of 0 hides everything.
 */
#include "LogSortFilterModel.h"

#include "LogModel.h"

namespace App::Dev {

LogSortFilterModel::LogSortFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void LogSortFilterModel::setSeverityMask(int mask)
{
    // An unchanged mask neither filters again nor signals.
    if (m_severityMask == mask)
        return;
    m_severityMask = mask;
    invalidateFilter();
    Q_EMIT severityMaskChanged();
}

void LogSortFilterModel::setSearchString(const QString &text)
{
    // Always signals, even when the text is unchanged.
    m_searchString = text;
    setFilterFixedString(text);
    Q_EMIT searchStringChanged();
}

bool LogSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const int severity = index.data(LogModel::SeverityRole).toInt();
    // Example: Warning (4) with mask 12 gives 4 & 12 = 4, so the entry is shown; with mask 3 it is
    // hidden.
    return (severity & m_severityMask) != 0
           && QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

} // namespace App::Dev
