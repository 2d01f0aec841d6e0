#pragma once

#include <project/Enums.h>

#include <QSortFilterProxyModel>
#include <QStringList>

namespace App::Private {

// The SDKs a demo can be copied with: a version the demo supports (or one that goes on after it
// with "_"), an id that begins with one of the demo's product ids and, for a demo in double
// precision, an SDK that has it. Without supported versions every SDK fits; without product ids
// none does.
class DemoSdkFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList sdkVersions READ sdkVersions WRITE setSdkVersions)
    Q_PROPERTY(Pr::Precision precision READ precision WRITE setPrecision)
    Q_PROPERTY(QStringList productIds READ productIds WRITE setProductIds)

public:
    explicit DemoSdkFilterModel(QObject *parent = nullptr);

    QStringList sdkVersions() const;
    void setSdkVersions(const QStringList &versions);
    Pr::Precision precision() const;
    void setPrecision(Pr::Precision precision);
    QStringList productIds() const;
    void setProductIds(const QStringList &productIds);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    QStringList m_sdkVersions;
    Pr::Precision m_precision = Pr::Precision::Both;
    QStringList m_productIds;
};

} // namespace App::Private
