#pragma once

#include <QSortFilterProxyModel>

namespace App::Private {

// The add-on page's order: installed add-ons first, then by title, upper case before lower case;
// rows equal in both keep the order of the source.
class AddonSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit AddonSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace App::Private
