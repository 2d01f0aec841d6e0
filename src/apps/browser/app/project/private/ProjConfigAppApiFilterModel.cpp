/*
 * Shows exactly one row of an API list, the project's own API. Both setters turn Cs_Vs into Cs_Dnc
 * once the target SDK internal version is 49 or more. Nothing turns it back.
 */
#include "ProjConfigAppApiFilterModel.h"

#include "FilterInputs.h"

namespace App::Private {
namespace {

// The first internal version without the .NET Framework.
constexpr quint16 FIRST_WITHOUT_DOTNET_FRAMEWORK = 49;

} // namespace

ProjConfigAppApiFilterModel::ProjConfigAppApiFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

Pr::AppApi ProjConfigAppApiFilterModel::projectApi() const
{
    return m_projectApi;
}

void ProjConfigAppApiFilterModel::setProjectApi(Pr::AppApi api)
{
    // The mapping runs before the equality check. With target 50, writing Cs_Vs while Cs_Dnc is
    // held changes nothing and does not re-filter. With target 48, Cs_Vs is kept as written.
    if (api == Pr::AppApi::Cs_Vs && m_targetSdkInternalVersion >= FIRST_WITHOUT_DOTNET_FRAMEWORK)
        api = Pr::AppApi::Cs_Dnc;
    if (api == m_projectApi)
        return;
    m_projectApi = api;
    invalidateFilter();
}

quint16 ProjConfigAppApiFilterModel::targetSdkInternalVersion() const
{
    return m_targetSdkInternalVersion;
}

void ProjConfigAppApiFilterModel::setSdkInternalVersion(quint16 internalVersion)
{
    if (internalVersion == m_targetSdkInternalVersion)
        return;
    m_targetSdkInternalVersion = internalVersion;
    // Example: Cs_Vs held, target moves from 44 to 49, so the API becomes Cs_Dnc in the same call.
    if (m_projectApi == Pr::AppApi::Cs_Vs && internalVersion >= FIRST_WITHOUT_DOTNET_FRAMEWORK)
        m_projectApi = Pr::AppApi::Cs_Dnc;
    invalidateFilter();
}

bool ProjConfigAppApiFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const auto api = optionKey<Pr::AppApi>(*this, row, parent);
    return api && *api == m_projectApi;
}

} // namespace App::Private
