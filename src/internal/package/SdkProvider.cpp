/*
 * Turns the service's SDK, revoked-SDK and newest-SDK replies into futures through
 * ProviderBase::request. Each reply handler resolves its promise once. Only the list reply changes
 * the provider's state, keeping the last successful list so SDKs can be looked up without a
 * request.
 */
#include "SdkProvider.h"

#include <package/Catalogue.h>
#include <package/CatalogueList.h>

#include <algorithm>

namespace Pk {

SdkProvider::SdkProvider(Rest::IRestService &rest, QObject *parent)
    : ProviderBase(rest, parent)
{}

SdkProvider::~SdkProvider()
{
    // Failed here as well as in the base destructor. A continuation run by a failure may still
    // call getSdk or sdks, and m_sdks is still alive at this point.
    failWaiting();
}

FetchFuture<QVector<Sdk>> SdkProvider::fetch()
{
    return request<QVector<Sdk>>(rest().fetchSdks(), [this](auto &prom, const auto &result) {
        onResponse(prom, result);
    });
}

FetchFuture<QHash<QByteArray, QByteArray>> SdkProvider::fetchRevoked()
{
    return request<QHash<QByteArray, QByteArray>>(
        rest().fetchRevokedSdks(),
        [this](auto &prom, const auto &result) { on_revoked_response(prom, result); });
}

FetchFuture<LatestSdk> SdkProvider::fetchLatest()
{
    return request<LatestSdk>(rest().fetchLatestSdk(), [this](auto &prom, const auto &result) {
        on_latest_response(prom, result);
    });
}

// A linear search by id. If the list holds duplicate ids, the first one in catalogue order is
// returned.
tl::optional<Sdk> SdkProvider::getSdk(const QByteArray &id) const
{
    const auto it = std::find_if(m_sdks.cbegin(), m_sdks.cend(),
                                 [&id](const Sdk &sdk) { return sdk.id == id; });
    if (it == m_sdks.cend())
        return tl::nullopt;
    return *it;
}

void SdkProvider::onResponse(Base::Promise<Result<QVector<Sdk>>> &prom,
                             const Rest::Result<Rest::SdkDict> &result)
{
    // The host filter keeps only the records meant for this system, as the other list providers
    // do. A failed reply becomes an error here.
    const Result<QVector<Sdk>> sdks =
        Private::toCatalogue<Private::OsFilter::Host>(result, &Private::toSdk);
    prom.setValue(sdks);
    // After the caller's continuations, which still see the previous list; a failed fetch keeps it.
    if (sdks)
        m_sdks = *sdks;
}

void SdkProvider::on_revoked_response(Base::Promise<Result<QHash<QByteArray, QByteArray>>> &prom,
                                      const Rest::Result<Rest::RevokedSdks> &result)
{
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::FetchFailed));
        return;
    }
    QHash<QByteArray, QByteArray> revoked;
    revoked.reserve(result->size());
    // Both sides are converted to bytes with toLatin1, to match the byte-array SDK ids used
    // elsewhere.
    for (auto it = result->cbegin(); it != result->cend(); ++it)
        revoked.insert(it.key().toLatin1(), it.value().toLatin1());
    prom.setValue(revoked);
}

void SdkProvider::on_latest_response(Base::Promise<Result<LatestSdk>> &prom,
                                     const Rest::Result<Rest::LatestSdk> &result)
{
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::FetchFailed));
        return;
    }
    prom.setValue(Private::toLatestSdk(*result));
}

} // namespace Pk
