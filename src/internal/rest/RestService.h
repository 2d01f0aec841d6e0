#pragma once

#include "IHostProvider.h"
#include "IRestService.h"
#include "RequestExecutor.h"

#include <network/HttpMethod.h>
#include <network/IDownloadService.h>
#include <network/INetworkService.h>

#include <QUrlQuery>

#include <memory>

namespace Rest {

// The online client: every endpoint request runs on the alive hosts of the active mirror (the
// health check on all of them), with failover, and carries the protocol's common headers. Emits
// `requestFinished` after every request that completes: false when no host answered, true
// otherwise; and true once a package download has written its first bytes or completed.
class RestService : public IRestService
{
    Q_OBJECT

public:
    // With this computer's machine id and the application's version.
    static std::unique_ptr<RestService> create(Net::INetworkService &network, Net::IDownloadService &downloads,
                                               IHostProvider &hosts);

    RestService(Net::INetworkService &network, Net::IDownloadService &downloads, IHostProvider &hosts,
                QByteArray machineId, QByteArray version);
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

    // Each goes to the first alive host, without failover. A failure of the transfer or an error
    // of the service reports that host failed and emits `error`; a failure of the local file
    // emits `error` with IOError only: it says nothing about the host.
    std::shared_ptr<Resource> downloadSdk(QByteArray id, const QString &destination,
                                          const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadDemo(QByteArray id, const QString &destination,
                                           const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadAddon(QByteArray id, const QString &destination,
                                            const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadDoc(QByteArray id, const QString &destination,
                                          const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadBrowser(QByteArray id, const QString &destination,
                                              const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadAsset(QByteArray id, const QString &destination,
                                            const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadSamplesPack(QByteArray id, const QString &destination,
                                                  const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadTemplate(QByteArray id, const QString &destination,
                                               const ResumeFrom &from, const ArchiveBound &bound) override;
    std::shared_ptr<Resource> downloadTool(QByteArray id, const QString &destination,
                                           const ResumeFrom &from, const ArchiveBound &bound) override;
    // Only http and https pictures are fetched; any other URL gives an empty handle.
    std::shared_ptr<Resource> downloadImage(QUrl url, const QString &destination) override;

    // Asks the hosts out of service too, in priority order: the one that answers is back in
    // service for every request at once, rather than when its pause is over.
    ResultFuture<void> healthCheck() override;
    ResultFuture<void> sendStatistics(QByteArray json) override;

    void abortPendingRequests() override;

    // "X-RequestCode", "X-BrowserVersion", "X-Mirror" and "User-Agent".
    void setRequestCommonHeaders(Net::Request &request) const;
    void setRequestAuthIdHeader(Net::Request &request) const;
    void setRequestContentUrlEncodedHeader(Net::Request &request) const;
    void setRequestContentTypeJson(Net::Request &request) const;
    // "Range" from the offset on, for a download that continues a file, and "If-Range" with the
    // validator of that file, so that a file changed since comes whole; nothing for an offset of 0
    // or less. A file without a validator, or with one that may not go into a request, sets
    // neither: the file comes whole.
    void setRange(Net::Request &request, const ResumeFrom &from) const;
    // The first alive host; empty when none is alive.
    QUrl activeUrl() const;

Q_SIGNALS:
    void requestFinished(bool success);
    // A package download has started; `url` is the request's URL for display.
    void startedDownload(qulonglong id, const Rest::Resource &resource, const QString &url);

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

    // Which hosts a request asks.
    enum class Hosts {
        Alive,
        // Those out of service too: the request finds out whether they are back.
        All,
    };

    // Sends the request to the hosts in turn; the future completes with the first final reply read
    // as T.
    template <class T>
    ResultFuture<T> send(const Endpoint &endpoint, const QUrlQuery &query = {}, const QByteArray &body = {},
                         Hosts hosts = Hosts::Alive);
    template <class T>
    ResultFuture<T> createRegisteredResponse(ReplyFuture reply);

    // One try on one host, with the ids in force now.
    Net::ResponseFuture sendTo(const QUrl &host, const Endpoint &endpoint, const QUrlQuery &query,
                               const QByteArray &body) const;

    std::shared_ptr<Resource> downloadPackage(const QString &path, const QByteArray &id,
                                              const QString &destination, const ResumeFrom &from,
                                              const ArchiveBound &bound);
    std::shared_ptr<Resource> createWorkerResource(const Net::Request &request, const QString &destination,
                                                   const ResumeFrom &from, const ArchiveBound &bound);

    Net::INetworkService &m_network;
    Net::IDownloadService &m_downloads;
    IHostProvider &m_hosts;
    RequestExecutor m_executor;
    const QByteArray m_machineId;
    const QByteArray m_version;
    QByteArray m_authId;
    QByteArray m_mirrorId;
};

} // namespace Rest
