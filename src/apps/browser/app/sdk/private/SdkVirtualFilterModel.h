#pragma once

#include <QSortFilterProxyModel>

namespace App::Private {

// Hides installed editor-only SDKs ("SdkVirtualFilterModel"); rows being installed pass.
class SdkVirtualFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;
};

} // namespace App::Private
