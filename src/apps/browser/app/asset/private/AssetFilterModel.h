#pragma once

#include <QSortFilterProxyModel>

namespace App::Private {

// The installed or the available assets of the asset list ("AssetFilterModel"): the rows whose
// installed flag equals `installed`, re-filtered as the flags change. Sorting by title takes
// effect only when `sort` is called.
class AssetFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool installed READ installed WRITE setInstalled)

public:
    explicit AssetFilterModel(QObject *parent = nullptr);

    bool installed() const { return m_installed; }
    void setInstalled(bool installed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool m_installed = false;
};

} // namespace App::Private
