#pragma once

#include <QIdentityProxyModel>

namespace App::Private {

// The SDK names without the maker's product prefix ("SdkShortNameIdentityModel").
class SdkShortNameIdentityModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
};

} // namespace App::Private
