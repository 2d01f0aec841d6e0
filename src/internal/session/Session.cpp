/*
 * Routes each account operation through `complete`, which links the REST client's future to a
 * completion slot that fills a promise of the session's own `Result`, with REST errors turned into
 * session errors by `fromRestError`. A successful login or e-mail confirmation moves the returned
 * auth id into the REST client. The remembered user name and mirror id are plain configuration
 * keys, while the auth id goes through `AuthIdStorage`, built over the secret store and a
 * configuration-backed store. The REST client's error signal is watched for errors that end the
 * auth id.
 */
#include "Session.h"

#include "SecretServiceTokenStore.h"

namespace Cr {

namespace {

const QString USER_NAME_KEY = QStringLiteral("session/username");
const QString MIRROR_KEY = QStringLiteral("session/mirror");

// A stored text, or `missing` when the key holds nothing or an empty text.
Result<QString> loadText(const Cf::IConfigFile &config, const QString &key, Error missing)
{
    // An absent key reads as a null text, which isEmpty also counts, so absent and empty fail
    // alike.
    const QString text = config.getValue(key, QString()).toString();
    if (text.isEmpty())
        return tl::make_unexpected(missing);
    return text;
}

std::unique_ptr<ITokenStore> orDesktopStore(std::unique_ptr<ITokenStore> store)
{
    // A null store is replaced by the desktop's secret store with its default answer time.
    return store ? std::move(store) : std::make_unique<SecretServiceTokenStore>();
}

} // namespace

// Members are built in declaration order, which puts the secret store and the file store before
// `m_authIds`, the member that is handed references to both; reordering the fields would give it
// unbuilt objects.
Session::Session(Rest::IRestService &rest, Cf::IConfigFile &config, std::unique_ptr<ITokenStore> secretStore)
    : m_rest(rest)
    , m_config(config)
    , m_secretStore(orDesktopStore(std::move(secretStore)))
    , m_fileStore(config)
    , m_authIds(*m_secretStore, m_fileStore)
{
    connect(&m_rest, &Rest::IRestService::error, this, &Session::onRestError);
}

Session::~Session() = default;

ResultFuture<SessionInfo> Session::login(const QString &login, const QString &password)
{
    return complete(m_rest.login(login, password), &Session::onRestLogin);
}

ResultFuture<SessionInfo> Session::confirmEmail(const QString &codeId, const QString &code)
{
    return complete(m_rest.confirmEmail(codeId, code), &Session::onRestLogin);
}

ResultFuture<VerificationCode> Session::signUp(const QString &firstName, const QString &lastName,
                                               const QString &email, const QString &password,
                                               const QString &country, bool isSubscribed, bool isAgreedWithEula)
{
    return complete(m_rest.signUp(firstName, lastName, email, password, country, isSubscribed, isAgreedWithEula),
                    &Session::onRestRegistration);
}

ResultFuture<VerificationCode> Session::refreshVerificationCode(const QString &codeId)
{
    return complete(m_rest.refreshVerificationCode(codeId), &Session::onRestRegistration);
}

ResultFuture<User> Session::getUserInfo()
{
    return complete(m_rest.getUserInfo(), &Session::onUserInfo);
}

ResultFuture<User> Session::restore(const QByteArray &authId)
{
    // Set before the request so that it carries the remembered id; a failed answer does not clear
    // it.
    m_rest.setAuthId(authId);
    return getUserInfo();
}

std::shared_ptr<Base::Future<tl::expected<Rest::CDNList, Error>>> Session::fetchCDNs()
{
    auto [future, promise] = Base::makeFuture<tl::expected<Rest::CDNList, Error>>();
    // A C++17 lambda cannot capture a structured binding directly, hence the init-capture copy of
    // the promise.
    m_rest.fetchCDNs()->thenFuncImpl(this, [promise = promise](const Rest::Result<Rest::CDNList> &result) {
        if (result)
            promise.setValue(*result);
        else
            promise.setValue(tl::make_unexpected(fromRestError(result.error())));
    });
    return future;
}

void Session::updateCDN(const QString &cdn)
{
    m_rest.updateCDN(cdn);
}

void Session::logout()
{
    // Only the REST client's id is cleared; the remembered auth id and user name stay until
    // resetAuthId and resetCredentials.
    m_rest.setAuthId(QByteArray(""));
}

void Session::storeCredentials(const Credentials &credentials)
{
    m_config.setValue(USER_NAME_KEY, credentials.username);
}

void Session::storeAuthId(const QString &authId)
{
    m_authIds.store(authId);
}

void Session::storeMirrorId(const QString &mirrorId)
{
    m_config.setValue(MIRROR_KEY, mirrorId);
}

void Session::resetCredentials()
{
    m_config.remove(USER_NAME_KEY);
}

void Session::resetAuthId()
{
    m_authIds.reset();
}

Result<Credentials> Session::loadCredentials() const
{
    return loadText(m_config, USER_NAME_KEY, Error::UserNameNotFound).map([](const QString &username) {
        Credentials credentials;
        credentials.username = username;
        return credentials;
    });
}

Result<QString> Session::loadAuthId()
{
    // An empty text from the storage, whichever store it came from, counts as no remembered id.
    const QString authId = m_authIds.load();
    if (authId.isEmpty())
        return tl::make_unexpected(Error::AuthIdNotFound);
    return authId;
}

Result<QString> Session::loadMirrorId() const
{
    return loadText(m_config, MIRROR_KEY, Error::MirrorNotFound);
}

void Session::onRestLogin(const Rest::Result<Rest::LoginInfo> &result,
                          Base::Promise<Result<SessionInfo>> &promise)
{
    if (!result) {
        promise.setValue(tl::make_unexpected(fromRestError(result.error())));
        return;
    }
    // Latin-1, as SessionInfo keeps it; toLatin1 turns characters outside Latin-1 into question
    // marks.
    const QByteArray authId = result->authId.toLatin1();
    // The REST client takes the new id before the promise gets its value.
    m_rest.setAuthId(authId);
    promise.setValue(SessionInfo{User::fromRest(result->user), authId});
}

void Session::onRestRegistration(const Rest::Result<Rest::SignUpInfo> &result,
                                 Base::Promise<Result<VerificationCode>> &promise)
{
    if (!result) {
        promise.setValue(tl::make_unexpected(fromRestError(result.error())));
        return;
    }
    promise.setValue(VerificationCode{result->emailConfirmationCodeId});
}

void Session::onUserInfo(const Rest::Result<Rest::UserInfo> &result, Base::Promise<Result<User>> &promise)
{
    if (!result) {
        promise.setValue(tl::make_unexpected(fromRestError(result.error())));
        return;
    }
    promise.setValue(User::fromRest(*result));
}

void Session::onRestError(const Rest::Error &error)
{
    // Other REST errors raise no signal here.
    if (invalidatesAuthId(error))
        Q_EMIT authIdInvalidated();
}

template <class Out, class In>
std::shared_ptr<Base::Future<Out>> Session::complete(const std::shared_ptr<Base::Future<In>> &restFuture,
                                                     void (Session::*completion)(const In &, Base::Promise<Out> &))
{
    auto [future, promise] = Base::makeFuture<Out>();
    // The promise is copied into a mutable lambda because the completion slot takes it by
    // non-const reference; `this` is captured raw, with the session given as the context object.
    restFuture->thenFuncImpl(this, [this, completion, promise = promise](const In &result) mutable {
        (this->*completion)(result, promise);
    });
    return future;
}

} // namespace Cr
