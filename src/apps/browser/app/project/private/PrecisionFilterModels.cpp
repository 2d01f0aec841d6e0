/*
 * Narrows a precision list in two ways. PrecisionFilterModel recomputes its allowed set in refresh
 * after every property write, then accepts the rows whose key is in that set.
 * SinglePrecisionFilterModel keeps only the row that equals its value. In both, a row for which
 * optionKey yields nothing is hidden.
 */
#include "PrecisionFilterModels.h"

#include "FilterInputs.h"

#include <project/SdkRules.h>

namespace App::Private {

PrecisionFilterModel::PrecisionFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QVariant PrecisionFilterModel::sdk() const
{
    return variantOf(m_sdk);
}

void PrecisionFilterModel::setSdk(const QVariant &sdk)
{
    m_sdk = optionalFrom<Pr::Sdk>(sdk);
    refresh();
}

QVariant PrecisionFilterModel::demo() const
{
    return variantOf(m_demo);
}

void PrecisionFilterModel::setDemo(const QVariant &demo)
{
    m_demo = optionalFrom<Pr::Demo>(demo);
    refresh();
}

QVector<Pr::AppTemplate> PrecisionFilterModel::appTemplates() const
{
    return m_appTemplates;
}

void PrecisionFilterModel::setAppTemplates(const QVector<Pr::AppTemplate> &appTemplates)
{
    m_appTemplates = appTemplates;
    refresh();
}

bool PrecisionFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    // The set can also end up empty after refresh, when a demo's only precision is one the SDK and
    // templates do not allow.
    if (m_availablePrecisions.isEmpty())
        return false;
    const auto precision = optionKey<Pr::Precision>(*this, row, parent);
    return precision && m_availablePrecisions.contains(*precision);
}

void PrecisionFilterModel::refresh()
{
    beginResetModel();
    // An Ig template forces Double whatever the SDK. Without Ig, an SDK with double precision
    // gives {Float, Double}, and no SDK or another SDK gives {Float}. A demo declaring Float then
    // cuts {Float, Double} to {Float}, while a demo declaring Double against {Float} leaves an
    // empty set, so no row shows.
    if (m_appTemplates.contains(Pr::AppTemplate::Ig))
        m_availablePrecisions = {Pr::Precision::Double};
    else if (m_sdk && Pr::hasDoublePrecision(m_sdk->edition, m_sdk->internalVersion))
        m_availablePrecisions = {Pr::Precision::Float, Pr::Precision::Double};
    else
        m_availablePrecisions = {Pr::Precision::Float};
    if (m_demo && m_demo->precision != Pr::Precision::Both)
        m_availablePrecisions.intersect({m_demo->precision});
    endResetModel();
}

SinglePrecisionFilterModel::SinglePrecisionFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

Pr::Precision SinglePrecisionFilterModel::value() const
{
    return m_value;
}

void SinglePrecisionFilterModel::setValue(Pr::Precision value)
{
    // Writing the current value again does not re-filter.
    if (value == m_value)
        return;
    m_value = value;
    invalidateFilter();
}

bool SinglePrecisionFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const auto precision = optionKey<Pr::Precision>(*this, row, parent);
    return precision && *precision == m_value;
}

} // namespace App::Private
