#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

namespace App::Private {

// Hides the add-on or asset rows whose id is among the exclusions (letter case counts), such as
// the ones a dialog has chosen already.
class PackageIdFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList exclusions READ exclusions WRITE setExclusions)

public:
    explicit PackageIdFilterModel(QObject *parent = nullptr);

    QStringList exclusions() const;
    void setExclusions(const QStringList &exclusions);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    QStringList m_exclusions;
};

// Keeps the add-on or asset rows that fit an SDK version: a row without dependencies fits every
// version, and a dependency D fits the version D and every version that goes on after D with "_".
class PackageDepsFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString sdkVersion READ sdkVersion WRITE setSdkId)

public:
    explicit PackageDepsFilterModel(QObject *parent = nullptr);

    QString sdkVersion() const;
    // An empty version lets every row through.
    void setSdkId(const QString &version);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    QString m_sdkVersion;
};

} // namespace App::Private
