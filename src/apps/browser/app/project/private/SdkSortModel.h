#pragma once

#include <QSortFilterProxyModel>

namespace App::Private {

// The SDK combo box's order: grouped by edition (Tessel, Revel, Gantry, Orrery, Cairn), each
// edition from its oldest version to its newest, so the latest SDK is the last row. Versions that
// do not compare count as equal.
class SdkSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SdkSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace App::Private
