/*
 * Declares the offline counterpart of the online REST client, implementing the same IRestService
 * interface. It holds no state and keeps no references: the constructor takes nothing, and the
 * factory drops the network service, host provider and machine id it is given. Unlike the online
 * factory, it takes no download service. Every request method returns an already completed future,
 * so continuations run immediately and nothing ever waits on the network.
 */
#pragma once

#include "IHostProvider.h"
#include "IRestService.h"

#include <network/INetworkService.h>

#include <memory>

namespace Rest {

// The client while working offline: sends nothing and answers every operation at once with a
// successful empty or default value. Never fails and never emits a signal.
class RestServiceOffline : public IRestService
{
    Q_OBJECT

public:
    // The arguments match the online client's; none of them is used.
    static std::unique_ptr<RestServiceOffline> create(Net::INetworkService &network, IHostProvider &hosts,
                                                      QByteArray machineId);

    // There are no members to set up, so the default constructor is all that is needed; create
    // only wraps it.
    RestServiceOffline() = default;

    // Both setters discard their argument; getAuthId therefore always returns an empty id.
    void setMirrorId(QByteArray mirrorId) override;
    void setAuthId(QByteArray authId) override;
    QByteArray getAuthId() const override;

    // Succeeds with a default LoginInfo whatever the credentials, so a login cannot fail offline.
    ResultFuture<LoginInfo> login(const QString &login, const QString &password) override;
    // Answers as a guest for any CDN.
    ResultFuture<UpdateCDNResponse> updateCDN(const QString &cdn) override;
    ResultFuture<CDNList> fetchCDNs() override;
    ResultFuture<CountriesInfo> fetchCountries() override;
    // No account is created; the answer is a default SignUpInfo.
    ResultFuture<SignUpInfo> signUp(const QString &firstName, const QString &lastName,
                                    const QString &email, const QString &password,
                                    const QString &countryCode, bool isSubscribed,
                                    bool isAgreedWithEula) override;
    ResultFuture<LoginInfo> confirmEmail(const QString &codeId, const QString &code) override;
    ResultFuture<SignUpInfo> refreshVerificationCode(const QString &codeId) override;
    ResultFuture<UserInfo> getUserInfo() override;

    // Each catalogue fetch answers with a default-constructed dictionary or list.
    ResultFuture<SdkDict> fetchSdks() override;
    ResultFuture<RevokedSdks> fetchRevokedSdks() override;
    // The answer reports no SDK available.
    ResultFuture<LatestSdk> fetchLatestSdk() override;
    ResultFuture<DemoDict> fetchDemos() override;
    ResultFuture<AddonDict> fetchAddons() override;
    ResultFuture<DocDict> fetchDocs() override;
    ResultFuture<ToolDict> fetchTools() override;
    ResultFuture<AssetDict> fetchAssets() override;
    ResultFuture<SamplesPackDict> fetchSamplesPacks() override;
    ResultFuture<QVector<Template>> fetchTemplates() override;
    // Always an empty list, even for an id the online client would refuse.
    ResultFuture<QVector<TemplateVersion>> fetchTemplateVersions(QString templateId, int skip,
                                                                 int limit) override;
    ResultFuture<Browser> getLatestBrowser() override;

    // Every download gives an empty handle: nothing is started and no file is touched.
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
    std::shared_ptr<Resource> downloadImage(QUrl url, const QString &destination) override;

    // Succeeds without asking any host, so it says nothing about whether the service is reachable.
    ResultFuture<void> healthCheck() override;
    // The statistics are dropped, yet the future reports success.
    ResultFuture<void> sendStatistics(QByteArray json) override;

    // Has nothing to abort, as no request is ever sent.
    void abortPendingRequests() override;
};

} // namespace Rest
