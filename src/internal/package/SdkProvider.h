#pragma once

#include <package/LatestSdk.h>
#include <package/ProviderBase.h>
#include <package/Sdk.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QHash>
#include <QVector>

namespace Pk {

// The SDK catalogue for this system, the revoked SDKs and the newest-SDK announcement. Keeps the
// list of the last successful fetch so that SDKs can be looked up without a request.
class SdkProvider : public Private::ProviderBase
{
    Q_OBJECT

public:
    explicit SdkProvider(Rest::IRestService &rest, QObject *parent = nullptr);
    ~SdkProvider() override;

    // The client of the next requests; the composition root points here at each session start.
    void setRestService(Rest::IRestService &rest) { setRest(rest); }

    FetchFuture<QVector<Sdk>> fetch();
    // Revoked SDK id to the id of the SDK that replaces it.
    FetchFuture<QHash<QByteArray, QByteArray>> fetchRevoked();
    FetchFuture<LatestSdk> fetchLatest();

    // From the kept list: empty before the first successful fetch.
    tl::optional<Sdk> getSdk(const QByteArray &id) const;
    // The kept list, in catalogue order.
    const QVector<Sdk> &sdks() const { return m_sdks; }

private:
    void onResponse(Base::Promise<Result<QVector<Sdk>>> &prom, const Rest::Result<Rest::SdkDict> &result);
    void on_revoked_response(Base::Promise<Result<QHash<QByteArray, QByteArray>>> &prom,
                             const Rest::Result<Rest::RevokedSdks> &result);
    void on_latest_response(Base::Promise<Result<LatestSdk>> &prom,
                            const Rest::Result<Rest::LatestSdk> &result);

    QVector<Sdk> m_sdks;
};

} // namespace Pk
