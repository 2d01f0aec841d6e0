#pragma once

#include <QSortFilterProxyModel>

namespace App {

// The versions of one template, newest first by number and then by build number. Texts that are
// no template version (no numeric build number after the last "_") end the list in source order.
class TemplateVersionSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TemplateVersionSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace App
