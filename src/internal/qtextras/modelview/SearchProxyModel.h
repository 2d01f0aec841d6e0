#pragma once

#include <QHash>
#include <QPoint>
#include <QSortFilterProxyModel>
#include <QString>

namespace QtExtras {

// Filters a flat source list by a search text, puts the rows where the text was found earlier
// first and tells QML where to highlight it.
class SearchProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    explicit SearchProxyModel(QObject *parent = nullptr);

    QString filter() const;
    void setFilter(const QString &filter);

    void setSourceModel(QAbstractItemModel *model) override;

    // (start, end) of the search text in the row's display text; (-1, -1) when unknown.
    Q_INVOKABLE QPoint getMatch(int row) const;
    Q_INVOKABLE int getSourceRowByProxyRow(int proxy_row) const;
    Q_INVOKABLE QString getSourceDataByProxyRow(int proxy_row) const;

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void rebuildMatchCache(const QAbstractItemModel *source);
    QModelIndex sourceIndexOfRow(int proxy_row) const;

    QString filter_;
    // Where the search text starts in each top-level source row, -1 when absent; taken when the
    // filter was last set, so rows added later are unknown and shown.
    QHash<QModelIndex, int> matchCache_;
};

// Registers SearchProxyModel as the creatable "SearchProxyModel" of "com.brakmor.browser" 1.0; runs
// by itself when the application object is constructed in a program that links
// quillory_qtextras_qml.
void registerSearchProxyModel();

} // namespace QtExtras
