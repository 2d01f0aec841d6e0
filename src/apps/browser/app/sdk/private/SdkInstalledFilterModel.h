#pragma once

#include <QSortFilterProxyModel>

namespace App::Private {

// Keeps the installed SDKs only ("SdkInstalledFilterModel").
class SdkInstalledFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;
};

} // namespace App::Private
