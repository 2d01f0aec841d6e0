#pragma once

#include "IHostProvider.h"
#include "IRestService.h"
#include "RequestExecutor.h"

#include <network/HttpMethod.h>
#include <network/INetworkService.h>

#include <QUrlQuery>

#include <memory>

namespace Rest {

// The online client: every endpoint request runs on the alive hosts of the active mirror, with
// failover, and carries the protocol's common headers. Emits `requestFinished` after every
// request that completes: false when no host answered, true otherwise.
class RestService : public IRestService
{
    Q_OBJECT

public:
    // With this computer's machine id and the application's version.
    static std::unique_ptr<RestService> create(Net::INetworkService &network, IHostProvider &hosts);

    RestService(Net::INetworkService &network, IHostProvider &hosts, QByteArray machineId,
                QByteArray version);
    ~RestService() override;

    void setMirrorId(QByteArray mirrorId) override;
    void setAuthId(QByteArray authId) override;
    QByteArray getAuthId() const override;

    ResultFuture<LoginInfo> login(const QString &login, const QString &password) override;
    ResultFuture<UpdateCDNResponse> updateCDN(const QString &cdn) override;
    ResultFuture<CDNList> fetchCDNs() override;
    ResultFuture<CountriesInfo> fetchCountries() override;
    ResultFuture<SignUpInfo> signUp(const QString &firstName, const QString &lastName,
                                    const QString &email, const QString &password,
                                    const QString &countryCode, bool isSubscribed,
                                    bool isAgreedWithEula) override;
    ResultFuture<LoginInfo> confirmEmail(const QString &codeId, const QString &code) override;
    ResultFuture<SignUpInfo> refreshVerificationCode(const QString &codeId) override;
    ResultFuture<UserInfo> getUserInfo() override;

    ResultFuture<SdkDict> fetchSdks() override;
    ResultFuture<RevokedSdks> fetchRevokedSdks() override;
    ResultFuture<LatestSdk> fetchLatestSdk() override;
    ResultFuture<DemoDict> fetchDemos() override;
    ResultFuture<AddonDict> fetchAddons() override;
    ResultFuture<DocDict> fetchDocs() override;
    ResultFuture<ToolDict> fetchTools() override;
    ResultFuture<AssetDict> fetchAssets() override;
    ResultFuture<SamplesPackDict> fetchSamplesPacks() override;
    ResultFuture<QVector<Template>> fetchTemplates() override;
    // An id that no path segment can carry ("", "." or "..") fails at once with FormatError and
    // sends nothing.
    ResultFuture<QVector<TemplateVersion>> fetchTemplateVersions(QString templateId, int skip,
                                                                 int limit) override;
    ResultFuture<Browser> getLatestBrowser() override;

    ResultFuture<void> healthCheck() override;
    ResultFuture<void> sendStatistics(QByteArray json) override;

    void abortPendingRequests() override;

    // "X-RequestCode", "X-BrowserVersion", "X-Mirror" and "User-Agent".
    void setRequestCommonHeaders(Net::Request &request) const;
    void setRequestAuthIdHeader(Net::Request &request) const;
    void setRequestContentUrlEncodedHeader(Net::Request &request) const;
    void setRequestContentTypeJson(Net::Request &request) const;

Q_SIGNALS:
    void requestFinished(bool success);

private:
    enum class ContentType {
        None,
        Form,
        Json,
    };

    // How one endpoint goes on the wire.
    struct Endpoint
    {
        Net::HttpMethod method;
        QString path; // percent-encoded
        ContentType contentType;
        bool withAuthId;
    };

    // Sends the request to the alive hosts in turn; the future completes with the first final
    // reply read as T.
    template <class T>
    ResultFuture<T> send(const Endpoint &endpoint, const QUrlQuery &query = {}, const QByteArray &body = {});
    template <class T>
    ResultFuture<T> createRegisteredResponse(ReplyFuture reply);

    // One try on one host, with the ids in force now.
    Net::ResponseFuture sendTo(const QUrl &host, const Endpoint &endpoint, const QUrlQuery &query,
                               const QByteArray &body) const;

    Net::INetworkService &m_network;
    IHostProvider &m_hosts;
    RequestExecutor m_executor;
    const QByteArray m_machineId;
    const QByteArray m_version;
    QByteArray m_authId;
    QByteArray m_mirrorId;
};

} // namespace Rest
