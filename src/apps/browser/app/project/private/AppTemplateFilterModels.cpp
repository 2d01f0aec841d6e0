/*
 * Two proxies over an application template option list. The first keeps the templates the chosen
 * SDK holds and recomputes that set whenever the SDK is written; the second keeps only the single
 * template given as its value.
 */
#include "AppTemplateFilterModels.h"

#include "FilterInputs.h"

#include <project/SdkRules.h>

namespace App::Private {

AppTemplateSdkFilterModel::AppTemplateSdkFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QVariant AppTemplateSdkFilterModel::sdk() const
{
    return variantOf(m_sdk);
}

void AppTemplateSdkFilterModel::setSdk(const QVariant &sdk)
{
    // The allowed set is rebuilt inside a reset, so no view sees rows filtered by a half-built
    // set; a null SDK leaves the set empty, and then every row shows.
    beginResetModel();
    m_allowedTemplates.clear();
    m_sdk = optionalFrom<Pr::Sdk>(sdk);
    if (m_sdk) {
        for (const Pr::AppTemplate appTemplate : {Pr::AppTemplate::Empty, Pr::AppTemplate::Ig,
                                                  Pr::AppTemplate::Vr, Pr::AppTemplate::IgVr}) {
            if (Pr::hasAppTemplate(*m_sdk, appTemplate))
                m_allowedTemplates.insert(appTemplate);
        }
    }
    endResetModel();
}

bool AppTemplateSdkFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    if (m_allowedTemplates.isEmpty())
        return true;
    const auto appTemplate = optionKey<Pr::AppTemplate>(*this, row, parent);
    return appTemplate && m_allowedTemplates.contains(*appTemplate);
}

SingleAppTemplateFilterModel::SingleAppTemplateFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

Pr::AppTemplate SingleAppTemplateFilterModel::value() const
{
    return m_value;
}

void SingleAppTemplateFilterModel::setValue(Pr::AppTemplate value)
{
    // The .NET variants are folded onto their plain templates; for example, VrDnc selects the Vr
    // row.
    if (value == Pr::AppTemplate::EmptyDnc)
        value = Pr::AppTemplate::Empty;
    else if (value == Pr::AppTemplate::VrDnc)
        value = Pr::AppTemplate::Vr;
    m_value = value;
    invalidateFilter();
}

bool SingleAppTemplateFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const auto appTemplate = optionKey<Pr::AppTemplate>(*this, row, parent);
    return appTemplate && *appTemplate == m_value;
}

} // namespace App::Private
