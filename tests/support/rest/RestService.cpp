/*
 * Answers every REST operation by queuing a call in that operation's PendingReplies and returning
 * its future, which stays unanswered until the test calls reply() on the matching member.
 * Downloads go through download() instead, which records their arguments in downloadCalls and
 * returns the one shared downloadHandle. fetchTemplateVersions and sendStatistics also record
 * their arguments before they queue. abortPendingRequests() empties every queue but keeps the
 * recorded arguments and call counts, so a test can still check what was asked for.
 */
#include "RestService.h"

namespace Fakes {

void RestService::setMirrorId(QByteArray id)
{
    // The id is only stored in the public member, where the test reads it.
    mirrorId = std::move(id);
}

void RestService::setAuthId(QByteArray id)
{
    authId = std::move(id);
}

QByteArray RestService::getAuthId() const
{
    // Returns whatever setAuthId() or the test last put in authId.
    return authId;
}

Rest::ResultFuture<Rest::LoginInfo> RestService::login(const QString &, const QString &)
{
    // The login and password are ignored; add() also counts the call, so logins.calls() tells how
    // many logins were tried.
    return logins.add();
}

Rest::ResultFuture<Rest::UpdateCDNResponse> RestService::updateCDN(const QString &)
{
    return cdnUpdates.add();
}

Rest::ResultFuture<Rest::CDNList> RestService::fetchCDNs()
{
    return cdns.add();
}

Rest::ResultFuture<Rest::CountriesInfo> RestService::fetchCountries()
{
    return countries.add();
}

Rest::ResultFuture<Rest::SignUpInfo> RestService::signUp(const QString &, const QString &,
                                                         const QString &, const QString &,
                                                         const QString &, bool, bool)
{
    // None of the seven sign-up arguments is kept; only the call is queued.
    return signUps.add();
}

Rest::ResultFuture<Rest::LoginInfo> RestService::confirmEmail(const QString &, const QString &)
{
    return emailConfirmations.add();
}

Rest::ResultFuture<Rest::SignUpInfo> RestService::refreshVerificationCode(const QString &)
{
    return verificationCodes.add();
}

Rest::ResultFuture<Rest::UserInfo> RestService::getUserInfo()
{
    return userInfos.add();
}

Rest::ResultFuture<Rest::SdkDict> RestService::fetchSdks()
{
    return sdks.add();
}

Rest::ResultFuture<Rest::RevokedSdks> RestService::fetchRevokedSdks()
{
    return revokedSdks.add();
}

Rest::ResultFuture<Rest::LatestSdk> RestService::fetchLatestSdk()
{
    return latestSdks.add();
}

Rest::ResultFuture<Rest::DemoDict> RestService::fetchDemos()
{
    return demos.add();
}

Rest::ResultFuture<Rest::AddonDict> RestService::fetchAddons()
{
    return addons.add();
}

Rest::ResultFuture<Rest::DocDict> RestService::fetchDocs()
{
    return docs.add();
}

Rest::ResultFuture<Rest::ToolDict> RestService::fetchTools()
{
    return tools.add();
}

Rest::ResultFuture<Rest::AssetDict> RestService::fetchAssets()
{
    return assets.add();
}

Rest::ResultFuture<Rest::SamplesPackDict> RestService::fetchSamplesPacks()
{
    return samplesPacks.add();
}

Rest::ResultFuture<QVector<Rest::Template>> RestService::fetchTemplates()
{
    return templates.add();
}

Rest::ResultFuture<QVector<Rest::TemplateVersion>> RestService::fetchTemplateVersions(QString name,
                                                                                      int skip,
                                                                                      int limit)
{
    // The arguments are appended before the call is queued, so templateVersionsCalls[i] describes
    // the i-th call that templateVersions queued.
    templateVersionsCalls.append({std::move(name), skip, limit});
    return templateVersions.add();
}

Rest::ResultFuture<Rest::Browser> RestService::getLatestBrowser()
{
    return latestBrowsers.add();
}

std::shared_ptr<Rest::Resource> RestService::downloadSdk(QByteArray id, const QString &destination,
                                                         const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    // Only the byte count of the archive bound is kept, and it is recorded as the call's size.
    return download("downloadSdk", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadDemo(QByteArray id, const QString &destination,
                                                          const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadDemo", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadAddon(QByteArray id, const QString &destination,
                                                           const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadAddon", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadDoc(QByteArray id, const QString &destination,
                                                         const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadDoc", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadBrowser(QByteArray id, const QString &destination,
                                                             const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadBrowser", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadAsset(QByteArray id, const QString &destination,
                                                           const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadAsset", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadSamplesPack(QByteArray id, const QString &destination,
                                                                 const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadSamplesPack", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadTemplate(QByteArray id, const QString &destination,
                                                              const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadTemplate", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadTool(QByteArray id, const QString &destination,
                                                          const Rest::ResumeFrom &from, const Rest::ArchiveBound &bound)
{
    return download("downloadTool", id, destination, from, bound.bytes);
}

std::shared_ptr<Rest::Resource> RestService::downloadImage(QUrl url, const QString &destination)
{
    // A picture has no id or bound: its encoded URL is recorded as the id, the resume point is
    // built from 0, and the size is -1.
    return download("downloadImage", url.toEncoded(), destination, 0, -1);
}

std::shared_ptr<Rest::Resource> RestService::download(const char *operation, QByteArray id,
                                                      const QString &destination, const Rest::ResumeFrom &from,
                                                      qint64 size)
{
    // The resume offset and the validator are recorded separately, so a test can check both; for
    // example, resuming at 4096 bytes records offset 4096 with that file's validator.
    downloadCalls.append({operation, std::move(id), destination, from.offset, size, from.validator});
    // Every download gets the same handle, so one Resource set by the test serves all of them; the
    // handle is null when none is set.
    return downloadHandle;
}

Rest::ResultFuture<void> RestService::healthCheck()
{
    return healthChecks.add();
}

Rest::ResultFuture<void> RestService::sendStatistics(QByteArray json)
{
    // The body is recorded even if the upload is later dropped without an answer.
    statisticsBodies.append(json);
    return statistics.add();
}

void RestService::abortPendingRequests()
{
    // Only waiting calls are removed; call counts and recorded arguments stay, so a test can still
    // check what was asked after an abort.
    logins.drop();
    cdnUpdates.drop();
    cdns.drop();
    countries.drop();
    signUps.drop();
    emailConfirmations.drop();
    verificationCodes.drop();
    userInfos.drop();
    sdks.drop();
    revokedSdks.drop();
    latestSdks.drop();
    demos.drop();
    addons.drop();
    docs.drop();
    tools.drop();
    assets.drop();
    samplesPacks.drop();
    templates.drop();
    templateVersions.drop();
    latestBrowsers.drop();
    healthChecks.drop();
    statistics.drop();
}

} // namespace Fakes
