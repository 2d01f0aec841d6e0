/*
 * Implements the offline client by answering each request with a future that is already complete
 * and successful. The future holds a default-constructed value of the operation's result type,
 * except for two operations that set one field. Nothing is stored: setters drop their input and
 * every argument is ignored, so no answer ever depends on what was called before.
 */
#include "RestServiceOffline.h"

namespace Rest {

namespace {

// A new future that already holds `value`, so a continuation attached to it runs at once.
template <class T>
ResultFuture<T> answer(T value = T())
{
    // With no argument T() is used, so answer<CDNList>() yields a successful empty-valued answer;
    // the explicit type is needed there because nothing can be deduced from an absent argument.
    return Base::makeReadyFuture<Result<T>>(std::move(value));
}

// A separate helper because a function parameter cannot have type void, so answer<void> could not
// be declared.
ResultFuture<void> answerVoid()
{
    return Base::makeReadyFuture<Result<void>>(Result<void>());
}

} // namespace

std::unique_ptr<RestServiceOffline> RestServiceOffline::create(Net::INetworkService &, IHostProvider &,
                                                               QByteArray)
{
    return std::make_unique<RestServiceOffline>();
}

void RestServiceOffline::setMirrorId(QByteArray) {}

void RestServiceOffline::setAuthId(QByteArray) {}

// Always empty, since setAuthId keeps nothing.
QByteArray RestServiceOffline::getAuthId() const
{
    return {};
}

ResultFuture<LoginInfo> RestServiceOffline::login(const QString &, const QString &)
{
    return answer<LoginInfo>();
}

ResultFuture<UpdateCDNResponse> RestServiceOffline::updateCDN(const QString &)
{
    // Every other field of the answer keeps its default value.
    UpdateCDNResponse guest;
    guest.isGuest = true;
    return answer(guest);
}

ResultFuture<CDNList> RestServiceOffline::fetchCDNs()
{
    return answer<CDNList>();
}

ResultFuture<CountriesInfo> RestServiceOffline::fetchCountries()
{
    return answer<CountriesInfo>();
}

ResultFuture<SignUpInfo> RestServiceOffline::signUp(const QString &, const QString &, const QString &,
                                                    const QString &, const QString &, bool, bool)
{
    return answer<SignUpInfo>();
}

ResultFuture<LoginInfo> RestServiceOffline::confirmEmail(const QString &, const QString &)
{
    return answer<LoginInfo>();
}

ResultFuture<SignUpInfo> RestServiceOffline::refreshVerificationCode(const QString &)
{
    return answer<SignUpInfo>();
}

ResultFuture<UserInfo> RestServiceOffline::getUserInfo()
{
    return answer<UserInfo>();
}

ResultFuture<SdkDict> RestServiceOffline::fetchSdks()
{
    return answer<SdkDict>();
}

ResultFuture<RevokedSdks> RestServiceOffline::fetchRevokedSdks()
{
    return answer<RevokedSdks>();
}

ResultFuture<LatestSdk> RestServiceOffline::fetchLatestSdk()
{
    // Set explicitly rather than left to whatever LatestSdk defaults to.
    LatestSdk unavailable;
    unavailable.available = false;
    return answer(unavailable);
}

ResultFuture<DemoDict> RestServiceOffline::fetchDemos()
{
    return answer<DemoDict>();
}

ResultFuture<AddonDict> RestServiceOffline::fetchAddons()
{
    return answer<AddonDict>();
}

ResultFuture<DocDict> RestServiceOffline::fetchDocs()
{
    return answer<DocDict>();
}

ResultFuture<ToolDict> RestServiceOffline::fetchTools()
{
    return answer<ToolDict>();
}

ResultFuture<AssetDict> RestServiceOffline::fetchAssets()
{
    return answer<AssetDict>();
}

ResultFuture<SamplesPackDict> RestServiceOffline::fetchSamplesPacks()
{
    return answer<SamplesPackDict>();
}

ResultFuture<QVector<Template>> RestServiceOffline::fetchTemplates()
{
    return answer<QVector<Template>>();
}

ResultFuture<QVector<TemplateVersion>> RestServiceOffline::fetchTemplateVersions(QString, int, int)
{
    // Empty whatever the id, skip and limit, including ids the online client rejects with
    // FormatError.
    return answer<QVector<TemplateVersion>>();
}

ResultFuture<Browser> RestServiceOffline::getLatestBrowser()
{
    return answer<Browser>();
}

ResultFuture<void> RestServiceOffline::healthCheck()
{
    return answerVoid();
}

ResultFuture<void> RestServiceOffline::sendStatistics(QByteArray)
{
    return answerVoid();
}

// Nothing to abort: each future above is already complete when it is returned.
void RestServiceOffline::abortPendingRequests() {}

} // namespace Rest
