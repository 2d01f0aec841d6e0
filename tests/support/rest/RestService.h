/*
 * Declares the fake REST client: each operation's future comes from a public PendingReplies member
 * that the test answers, downloads are logged in downloadCalls, and a few operations also log
 * their arguments. Every member a test touches is public, so tests set and read state directly
 * rather than through methods. The only private part is the download() helper that all the typed
 * download methods share.
 */
#pragma once

#include "PendingReplies.h"

#include <rest/IRestService.h>

#include <QVector>

namespace Fakes {

// A REST client whose every operation waits until the test answers it through the operation's
// member below; nothing is sent anywhere.
class RestService : public Rest::IRestService
{
    Q_OBJECT

public:
    // Holds the arguments of one fetchTemplateVersions call; templateVersionsCalls keeps these in
    // call order.
    struct TemplateVersionsCall
    {
        QString name;
        int skip = 0;
        int limit = 0;
    };

    // Stored in mirrorId and nowhere else.
    void setMirrorId(QByteArray mirrorId) override;
    void setAuthId(QByteArray authId) override;
    // Reads back authId, which setAuthId() or the test sets.
    QByteArray getAuthId() const override;

    // Each of these returns a future from its own PendingReplies member, named after the
    // operation: logins, cdnUpdates, cdns and so on.
    Rest::ResultFuture<Rest::LoginInfo> login(const QString &login, const QString &password) override;
    Rest::ResultFuture<Rest::UpdateCDNResponse> updateCDN(const QString &cdn) override;
    Rest::ResultFuture<Rest::CDNList> fetchCDNs() override;
    Rest::ResultFuture<Rest::CountriesInfo> fetchCountries() override;
    Rest::ResultFuture<Rest::SignUpInfo> signUp(const QString &firstName, const QString &lastName,
                                                const QString &email, const QString &password,
                                                const QString &countryCode, bool isSubscribed,
                                                bool isAgreedWithEula) override;
    // Answered through emailConfirmations, not logins, so the two queues stay separate even though
    // both carry LoginInfo.
    Rest::ResultFuture<Rest::LoginInfo> confirmEmail(const QString &codeId,
                                                     const QString &code) override;
    // Answered through verificationCodes; signUps is a separate queue of the same type.
    Rest::ResultFuture<Rest::SignUpInfo> refreshVerificationCode(const QString &codeId) override;
    Rest::ResultFuture<Rest::UserInfo> getUserInfo() override;

    Rest::ResultFuture<Rest::SdkDict> fetchSdks() override;
    Rest::ResultFuture<Rest::RevokedSdks> fetchRevokedSdks() override;
    Rest::ResultFuture<Rest::LatestSdk> fetchLatestSdk() override;
    Rest::ResultFuture<Rest::DemoDict> fetchDemos() override;
    Rest::ResultFuture<Rest::AddonDict> fetchAddons() override;
    Rest::ResultFuture<Rest::DocDict> fetchDocs() override;
    Rest::ResultFuture<Rest::ToolDict> fetchTools() override;
    Rest::ResultFuture<Rest::AssetDict> fetchAssets() override;
    Rest::ResultFuture<Rest::SamplesPackDict> fetchSamplesPacks() override;
    Rest::ResultFuture<QVector<Rest::Template>> fetchTemplates() override;
    // Also appends its arguments to templateVersionsCalls before it queues in templateVersions.
    Rest::ResultFuture<QVector<Rest::TemplateVersion>> fetchTemplateVersions(QString templateId,
                                                                             int skip,
                                                                             int limit) override;
    Rest::ResultFuture<Rest::Browser> getLatestBrowser() override;

    // Each typed download records its own method name as the operation, for example "downloadSdk",
    // and the bytes of the bound as the size.
    std::shared_ptr<Rest::Resource> downloadSdk(QByteArray id, const QString &destination,
                                                const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadDemo(QByteArray id, const QString &destination,
                                                 const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadAddon(QByteArray id, const QString &destination,
                                                  const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadDoc(QByteArray id, const QString &destination,
                                                const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadBrowser(QByteArray id, const QString &destination,
                                                    const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadAsset(QByteArray id, const QString &destination,
                                                  const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadSamplesPack(QByteArray id, const QString &destination,
                                                        const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadTemplate(QByteArray id, const QString &destination,
                                                     const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    std::shared_ptr<Rest::Resource> downloadTool(QByteArray id, const QString &destination,
                                                 const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound) override;
    // Records "downloadImage" with the encoded form of the URL as the id and -1 as the size.
    std::shared_ptr<Rest::Resource> downloadImage(QUrl url, const QString &destination) override;

    Rest::ResultFuture<void> healthCheck() override;
    // Appends json to statisticsBodies and queues the call in statistics.
    Rest::ResultFuture<void> sendStatistics(QByteArray json) override;

    // Drops every waiting call of every operation.
    void abortPendingRequests() override;

    // Public, so a test can set or check the ids directly.
    QByteArray mirrorId;
    QByteArray authId;

    // Every download asked for, in order (a picture's URL as its id); each gets `downloadHandle`,
    // which is empty unless the test sets one.
    struct DownloadCall
    {
        // The name of the download method that was called, for example "downloadTemplate".
        QByteArray operation;
        QByteArray id;
        QString destination;
        // The offset of the resume point, taken from the ResumeFrom argument.
        qint64 offset = 0;
        // The bound of the archive; -1 for a picture.
        qint64 size = -1;
        // The validator of the file the download goes on with.
        QByteArray validator;
    };
    // abortPendingRequests() leaves this list as it is; a test clears it between phases if it
    // needs to.
    QVector<DownloadCall> downloadCalls;
    // One handle for every download; a test that needs a separate handle per download swaps it
    // between calls.
    std::shared_ptr<Rest::Resource> downloadHandle;

    // Each queue answers its calls oldest first; calls() counts every call and waiting() counts
    // the unanswered ones.
    PendingReplies<Rest::LoginInfo> logins;
    PendingReplies<Rest::UpdateCDNResponse> cdnUpdates;
    PendingReplies<Rest::CDNList> cdns;
    PendingReplies<Rest::CountriesInfo> countries;
    PendingReplies<Rest::SignUpInfo> signUps;
    PendingReplies<Rest::LoginInfo> emailConfirmations;
    PendingReplies<Rest::SignUpInfo> verificationCodes;
    PendingReplies<Rest::UserInfo> userInfos;
    PendingReplies<Rest::SdkDict> sdks;
    PendingReplies<Rest::RevokedSdks> revokedSdks;
    PendingReplies<Rest::LatestSdk> latestSdks;
    PendingReplies<Rest::DemoDict> demos;
    PendingReplies<Rest::AddonDict> addons;
    PendingReplies<Rest::DocDict> docs;
    PendingReplies<Rest::ToolDict> tools;
    PendingReplies<Rest::AssetDict> assets;
    PendingReplies<Rest::SamplesPackDict> samplesPacks;
    PendingReplies<QVector<Rest::Template>> templates;
    PendingReplies<QVector<Rest::TemplateVersion>> templateVersions;
    // The entries line up with templateVersions.calls(): the i-th entry is the i-th queued call,
    // whether it was answered or not.
    QVector<TemplateVersionsCall> templateVersionsCalls;
    PendingReplies<Rest::Browser> latestBrowsers;
    // Neither carries a payload; a test answers them with a Rest::Result<void>.
    PendingReplies<void> healthChecks;
    PendingReplies<void> statistics;
    // The body of every statistics upload, in order.
    QVector<QByteArray> statisticsBodies;

private:
    // Shared by every download method: logs a DownloadCall and returns downloadHandle.
    std::shared_ptr<Rest::Resource> download(const char *operation, QByteArray id, const QString &destination,
                                             const Rest::ResumeFrom &from, qint64 size);
};

} // namespace Fakes
