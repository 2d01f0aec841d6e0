#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace App {

// Keeps the rows of any list model that belong to one engine version: a row of version R belongs
// to the version V when V is R or goes on after R with "_". An empty version keeps no row.
class VersionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion)

public:
    explicit VersionFilterModel(QObject *parent = nullptr);

    QString version() const;
    // Filters again at once, also when the text is unchanged.
    void setVersion(const QString &version);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_version;
};

} // namespace App
