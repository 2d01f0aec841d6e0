/*
 * Turns each endpoint operation into an HTTP request that is built per host and run through the
 * request executor, then reads the reply's JSON envelope into the caller's typed future. send
 * wraps into a RequestTask a closure that builds the request for any host. The executor picks the
 * hosts, and the task's reply is turned into a Result by processNetworkResponse. Mirror, auth id,
 * machine id and version are read each time a request is built for a host, so a change reaches the
 * next host tried. Host provider changes are relayed as hostServiceChanged.
 */
#include "RestService.h"

#include "private/FormBody.h"
#include "private/ResponseData.h"

#include <base/Version.h>
#include <utils/Host.h>
#include <utils/MachineId.h>

#include <tl/optional.hpp>

#include <QJsonDocument>
#include <QPointer>

namespace Rest {

namespace {

using Net::HttpMethod;

const QByteArray USER_AGENT_PREFIX = QByteArrayLiteral("Quillory v");

// Completes the promise from a reply that a host gave: the value of an "ok" envelope, the service's
// error of an "error" envelope (announced through `error` first), NetworkError for a transfer
// that failed and FormatError for anything else.
template <class T>
void processNetworkResponse(const Net::Response &response, Base::Promise<Result<T>> promise,
                            IRestService &service)
{
    // Any transport error becomes a plain NetworkError, whatever the body holds; the envelope is
    // read only from a reply without one.
    if (response.errorCode != 0) {
        promise.setValue(tl::make_unexpected(Error(Error::NetworkError, QString())));
        return;
    }
    // A body that is not a JSON object yields an empty object, and data is then undefined.
    const QJsonObject envelope = QJsonDocument::fromJson(response.body).object();
    const BaseValue header = BaseValue::fromJson(envelope);
    const QJsonValue data = envelope.value(QLatin1String("data"));
    switch (header.status) {
    case BaseValue::Status::Ok:
        // For void operations an Ok envelope is all that counts; data is not read.
        if constexpr (std::is_void_v<T>)
            promise.setValue(Result<void>());
        else
            promise.setValue(Private::readData<T>(data));
        return;
    case BaseValue::Status::Error: {
        // Built from the envelope's data object, which is empty when data is not an object.
        const Error error(data.toObject());
        Q_EMIT service.error(error);
        promise.setValue(tl::make_unexpected(error));
        return;
    }
    // An unknown status ends below in FormatError, the same as a body that was no envelope.
    case BaseValue::Status::Unknown:
        break;
    }
    promise.setValue(tl::make_unexpected(Error(Error::FormatError, QString())));
}

// A path segment that no decoding or dot-segment removal on the way can split or climb out of.
tl::optional<QString> pathSegment(const QString &text)
{
    // Empty, . and .. are refused, as they would address /templates/ itself or a dot segment.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return tl::nullopt;
    // toPercentEncoding escapes every byte of the UTF-8 form outside letters, digits and -._~, so
    // a/b becomes a%2Fb and % becomes %25; the result is ASCII, which fromLatin1 keeps as it is.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString boolText(bool value)
{
    // The form fields carry booleans as the words true and false.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

std::unique_ptr<RestService> RestService::create(Net::INetworkService &network,
                                                 Net::IDownloadService &downloads, IHostProvider &hosts)
{
    // Takes the machine id from the host and the version text from the build, for the common
    // headers.
    return std::make_unique<RestService>(network, downloads, hosts, Utils::Host::getMachineId(),
                                         QByteArray(Base::Version::text));
}

RestService::RestService(Net::INetworkService &network, Net::IDownloadService &downloads,
                         IHostProvider &hosts, QByteArray machineId, QByteArray version)
    : m_network(network)
    , m_downloads(downloads)
    , m_hosts(hosts)
    , m_executor(hosts)
    , m_machineId(std::move(machineId))
    , m_version(std::move(version))
{
    // A host coming into service means one is in service now: a deadline of 0 has already passed.
    connect(&m_hosts, &IHostProvider::hostInService, this, [this] { Q_EMIT hostServiceChanged(QDeadlineTimer(0)); });
    // On a failure the provider works out when any host is back, which may be later than now.
    connect(&m_hosts, &IHostProvider::hostFailed, this,
            [this] { Q_EMIT hostServiceChanged(m_hosts.backInService()); });
}

RestService::~RestService() = default;

void RestService::setMirrorId(QByteArray mirrorId)
{
    m_mirrorId = std::move(mirrorId);
}

void RestService::setAuthId(QByteArray authId)
{
    // Read by sendTo each time a request is built, so a new id applies even to requests still
    // moving between hosts.
    m_authId = std::move(authId);
}

QByteArray RestService::getAuthId() const
{
    return m_authId;
}

ResultFuture<LoginInfo> RestService::login(const QString &login, const QString &password)
{
    // The last field of an Endpoint chooses the auth id header: login, the sign-up steps and the
    // country list send none.
    return send<LoginInfo>({HttpMethod::POST, QStringLiteral("/login"), ContentType::Form, false}, {},
                           Private::formBody({{QStringLiteral("username"), login},
                                              {QStringLiteral("password"), password}}));
}

ResultFuture<UpdateCDNResponse> RestService::updateCDN(const QString &cdn)
{
    return send<UpdateCDNResponse>(
        {HttpMethod::POST, QStringLiteral("/users/current"), ContentType::Form, true}, {},
        Private::formBody({{QStringLiteral("cdn"), cdn}}));
}

ResultFuture<CDNList> RestService::fetchCDNs()
{
    return send<CDNList>({HttpMethod::GET, QStringLiteral("/cdns"), ContentType::Form, true});
}

ResultFuture<CountriesInfo> RestService::fetchCountries()
{
    return send<CountriesInfo>({HttpMethod::GET, QStringLiteral("/countries"), ContentType::Form, false});
}

ResultFuture<SignUpInfo> RestService::signUp(const QString &firstName, const QString &lastName,
                                             const QString &email, const QString &password,
                                             const QString &countryCode, bool isSubscribed,
                                             bool isAgreedWithEula)
{
    return send<SignUpInfo>({HttpMethod::POST, QStringLiteral("/requestTessel"), ContentType::Form, false},
                            {},
                            Private::formBody({{QStringLiteral("firstname"), firstName},
                                               {QStringLiteral("lastname"), lastName},
                                               {QStringLiteral("email"), email},
                                               {QStringLiteral("password"), password},
                                               {QStringLiteral("countryCode"), countryCode}},
                                              {{QStringLiteral("isSubscribed"), boolText(isSubscribed)},
                                               {QStringLiteral("isAgreedWithEula"),
                                                boolText(isAgreedWithEula)}}));
}

ResultFuture<LoginInfo> RestService::confirmEmail(const QString &codeId, const QString &code)
{
    return send<LoginInfo>({HttpMethod::POST, QStringLiteral("/confirmEmail"), ContentType::Form, false},
                           {},
                           Private::formBody({{QStringLiteral("emailConfirmationCodeId"), codeId},
                                              {QStringLiteral("code"), code}}));
}

ResultFuture<SignUpInfo> RestService::refreshVerificationCode(const QString &codeId)
{
    return send<SignUpInfo>(
        {HttpMethod::POST, QStringLiteral("/confirmationCode/refresh"), ContentType::Form, false}, {},
        Private::formBody({{QStringLiteral("emailConfirmationCodeId"), codeId}}));
}

ResultFuture<UserInfo> RestService::getUserInfo()
{
    return send<UserInfo>({HttpMethod::GET, QStringLiteral("/getUserInfo"), ContentType::Form, true});
}

ResultFuture<SdkDict> RestService::fetchSdks()
{
    // Catalogue fetches are GETs without a body, so no content type header is set.
    return send<SdkDict>({HttpMethod::GET, QStringLiteral("/sdks"), ContentType::None, true});
}

ResultFuture<RevokedSdks> RestService::fetchRevokedSdks()
{
    return send<RevokedSdks>({HttpMethod::GET, QStringLiteral("/sdks/revoked"), ContentType::None, true});
}

ResultFuture<LatestSdk> RestService::fetchLatestSdk()
{
    return send<LatestSdk>({HttpMethod::GET, QStringLiteral("/sdks/latest"), ContentType::None, true});
}

ResultFuture<DemoDict> RestService::fetchDemos()
{
    return send<DemoDict>({HttpMethod::GET, QStringLiteral("/demos"), ContentType::None, true});
}

ResultFuture<AddonDict> RestService::fetchAddons()
{
    return send<AddonDict>({HttpMethod::GET, QStringLiteral("/addOns"), ContentType::None, true});
}

ResultFuture<DocDict> RestService::fetchDocs()
{
    return send<DocDict>({HttpMethod::GET, QStringLiteral("/docs"), ContentType::None, true});
}

ResultFuture<ToolDict> RestService::fetchTools()
{
    return send<ToolDict>({HttpMethod::GET, QStringLiteral("/tools"), ContentType::None, true});
}

ResultFuture<AssetDict> RestService::fetchAssets()
{
    return send<AssetDict>({HttpMethod::GET, QStringLiteral("/assets"), ContentType::None, true});
}

ResultFuture<SamplesPackDict> RestService::fetchSamplesPacks()
{
    return send<SamplesPackDict>({HttpMethod::GET, QStringLiteral("/samples"), ContentType::None, true});
}

ResultFuture<QVector<Template>> RestService::fetchTemplates()
{
    return send<QVector<Template>>({HttpMethod::GET, QStringLiteral("/templates"), ContentType::None, true});
}

ResultFuture<QVector<TemplateVersion>> RestService::fetchTemplateVersions(QString templateId, int skip,
                                                                          int limit)
{
    // An id that cannot be one path segment fails at once with a ready FormatError future, and no
    // request is made.
    const tl::optional<QString> segment = pathSegment(templateId);
    if (!segment) {
        return Base::makeReadyFuture<Result<QVector<TemplateVersion>>>(
            tl::make_unexpected(Error(Error::FormatError, QString())));
    }
    QUrlQuery query;
    // limit and skip go in the query: skip 20 and limit 10 give ?limit=10&skip=20 on /templates/
    // plus the segment.
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    query.addQueryItem(QStringLiteral("skip"), QString::number(skip));
    return send<QVector<TemplateVersion>>(
        {HttpMethod::GET, QStringLiteral("/templates/") + *segment, ContentType::None, true}, query);
}

ResultFuture<Browser> RestService::getLatestBrowser()
{
    QUrlQuery query;
    // The query names this machine's OS type, as osTypeToString spells it.
    query.addQueryItem(QStringLiteral("os"),
                       QString::fromLatin1(Utils::osTypeToString(Utils::Host::osType())));
    return send<Browser>({HttpMethod::GET, QStringLiteral("/latestBrowser"), ContentType::None, true}, query);
}

ResultFuture<void> RestService::healthCheck()
{
    // Hosts::All sends it through probe, to every known host in priority order, so a host out of
    // service that answers is put back in service.
    return send<void>({HttpMethod::GET, QStringLiteral("/healthCheck"), ContentType::Form, true}, {}, {},
                      Hosts::All);
}

ResultFuture<void> RestService::sendStatistics(QByteArray json)
{
    // The JSON text is the body as given, under a JSON content type.
    return send<void>({HttpMethod::POST, QStringLiteral("/statistics"), ContentType::Json, true}, {}, json);
}

void RestService::abortPendingRequests()
{
    m_executor.abortAll();
}

void RestService::setRequestCommonHeaders(Net::Request &request) const
{
    request.headers.setHeader(Net::KnownHeader::RequestCode, m_machineId);
    request.headers.setHeader(Net::KnownHeader::BrowserVersion, m_version);
    request.headers.setHeader(Net::KnownHeader::Mirror, m_mirrorId);
    // The prefix ends in v, so version 2.4.1 gives a user agent ending in v2.4.1.
    request.headers.setHeader(Net::KnownHeader::UserAgent, USER_AGENT_PREFIX + m_version);
}

void RestService::setRequestAuthIdHeader(Net::Request &request) const
{
    request.headers.setHeader(Net::KnownHeader::AuthId, m_authId);
}

void RestService::setRequestContentUrlEncodedHeader(Net::Request &request) const
{
    request.headers.setHeader(Net::KnownHeader::ContentType,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
}

void RestService::setRequestContentTypeJson(Net::Request &request) const
{
    request.headers.setHeader(Net::KnownHeader::ContentType, QByteArrayLiteral("application/json"));
}

template <class T>
ResultFuture<T> RestService::send(const Endpoint &endpoint, const QUrlQuery &query, const QByteArray &body,
                                  Hosts hosts)
{
    // The closure keeps its own copies of endpoint, query and body, so the task can build the
    // request again for each host it tries; the captured this is the service whose executor member
    // owns the task.
    auto task = RequestTask::create([this, endpoint, query, body](const QUrl &host) {
        return sendTo(host, endpoint, query, body);
    });
    // Taken before the executor gets the task, because execute completes the promise at once when
    // the reply is already ready.
    ReplyFuture reply = task->getFuture();
    if (hosts == Hosts::All)
        m_executor.probe(std::move(task));
    else
        m_executor.execute(std::move(task));
    return createRegisteredResponse<T>(std::move(reply));
}

template <class T>
ResultFuture<T> RestService::createRegisteredResponse(ReplyFuture reply)
{
    auto [future, promise] = Base::makeFuture<Result<T>>();
    // The promise goes in through an init-capture because C++17 lambdas cannot capture structured
    // bindings.
    reply->thenFuncImpl(this, [this, promise = promise](const tl::expected<Net::Response, Error> &result) {
        // The caller's continuations run inside the completion and might end this service.
        const QPointer<RestService> self(this);
        // An error here comes only from retryFailed, when the executor ran out of hosts, and is
        // passed on as that NetworkError.
        if (result)
            processNetworkResponse<T>(*result, promise, *this);
        else
            promise.setValue(tl::make_unexpected(result.error()));
        // The flag is false only when the executor ran out of hosts; the signal is skipped once
        // the service is gone.
        if (self)
            Q_EMIT requestFinished(result.has_value());
    });
    return future;
}

Net::ResponseFuture RestService::sendTo(const QUrl &host, const Endpoint &endpoint, const QUrlQuery &query,
                                        const QByteArray &body) const
{
    QUrl url = host;
    // The endpoint path replaces any path of the host URL; StrictMode parses it without the
    // tolerant mode's fix-ups.
    url.setPath(endpoint.path, QUrl::StrictMode);
    // With an empty query the URL keeps whatever query the host URL had.
    if (!query.isEmpty())
        url.setQuery(query);
    Net::Request request(url);
    setRequestCommonHeaders(request);
    switch (endpoint.contentType) {
    case ContentType::Form:
        setRequestContentUrlEncodedHeader(request);
        break;
    case ContentType::Json:
        setRequestContentTypeJson(request);
        break;
    case ContentType::None:
        break;
    }
    // The auth id header is added only for endpoints that ask for it, with the id current at this
    // moment.
    if (endpoint.withAuthId)
        setRequestAuthIdHeader(request);
    request.body = body;
    // Every method but POST goes out as a GET.
    return endpoint.method == HttpMethod::POST ? m_network.post(std::move(request))
                                               : m_network.get(std::move(request));
}

} // namespace Rest
