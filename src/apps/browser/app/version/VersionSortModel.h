#pragma once

#include <QSortFilterProxyModel>

namespace App {

// The rows of any list model by the version they give under VersionRole, newest first, build
// numbers ("_12" above "_3") by their value. Rows of equal versions keep their source order; rows
// whose text is no version come last.
class VersionSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VersionSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace App
