#pragma once

#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

#include <QSet>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QVector>

namespace App::Private {

// The precisions that the chosen SDK, the demo being copied and the chosen templates allow, over
// a PrecisionModel. Until a property is written no row is let through.
class PrecisionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)
    Q_PROPERTY(QVariant demo READ demo WRITE setDemo)
    Q_PROPERTY(QVector<Pr::AppTemplate> appTemplates READ appTemplates WRITE setAppTemplates)

public:
    explicit PrecisionFilterModel(QObject *parent = nullptr);

    QVariant sdk() const;
    // A null variant takes the SDK away.
    void setSdk(const QVariant &sdk);
    QVariant demo() const;
    // A null variant takes the demo away.
    void setDemo(const QVariant &demo);
    QVector<Pr::AppTemplate> appTemplates() const;
    void setAppTemplates(const QVector<Pr::AppTemplate> &appTemplates);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    void refresh();

    QSet<Pr::Precision> m_availablePrecisions;
    tl::optional<Pr::Sdk> m_sdk;
    tl::optional<Pr::Demo> m_demo;
    QVector<Pr::AppTemplate> m_appTemplates{Pr::AppTemplate::Empty};
};

// The configured project's own precision.
class SinglePrecisionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Pr::Precision value READ value WRITE setValue)

public:
    explicit SinglePrecisionFilterModel(QObject *parent = nullptr);

    Pr::Precision value() const;
    void setValue(Pr::Precision value);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    Pr::Precision m_value = Pr::Precision::Float;
};

} // namespace App::Private
