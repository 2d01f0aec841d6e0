#pragma once

#include <QSortFilterProxyModel>

namespace App::Private {

// SDK rows by the fixed edition order, then by version ("PkSdkSortModel"). Ascending at first.
class PkSdkSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder)

public:
    explicit PkSdkSortModel(QObject *parent = nullptr);

    void setSortOrder(Qt::SortOrder order);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace App::Private
