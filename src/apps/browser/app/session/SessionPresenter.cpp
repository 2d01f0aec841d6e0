/*
 * Holds the session state for the pages and drives sign-in, sign-up, email confirmation and
 * sign-out through the session's futures. Each answer becomes a state change, a stored user or a
 * signal. Every account request sets the blocked flag, and the last continuation registered on its
 * answer clears that flag. The chosen mirror decides which hosts the REST layer uses, and its id
 * is stored for the next start. The countries list and the download servers are fetched separately
 * and exposed as key-value models. An auth id that the session invalidates forces a sign-out.
 */
#include "SessionPresenter.h"

#include "SessionErrorText.h"

#include <base/SoftAssert.h>

namespace App {

SessionPresenter::SessionPresenter(std::unique_ptr<Cr::Session> session, QVector<Rest::Mirror> mirrors,
                                   Utils::INotifyService &notify, Rest::IRestService &rest,
                                   Rest::IHostProvider &hosts, QObject *parent)
    : QObject(parent)
    , session_(std::move(session))
    , notify_(notify)
    , mirrors_(std::move(mirrors))
    , countries_model_(std::make_unique<StringModel>(
          QVector<std::pair<QString, QString>>{{QStringLiteral("US"), QStringLiteral("United States")}}))
    , country_by_ip_(QStringLiteral("US"))
    , rest_(rest)
    , hosts_(hosts)
{
    // Built here rather than in the initializer list, because mirrorEntries() reads mirrors_,
    // which must already be filled.
    mirrors_model_ = new StringModel(mirrorEntries(), this);
    connect(session_.get(), &Cr::Session::authIdInvalidated, this, &SessionPresenter::onAuthIdInvalidated);
}

SessionPresenter::~SessionPresenter() = default;

std::shared_ptr<Base::Future<void>> SessionPresenter::init()
{
    // The mirror is activated first so that the restore request below goes to the chosen mirror's
    // hosts.
    activateLastUsedMirrorOrDefault();
    auto [future, promise] = Base::makeFuture<void>();
    const Cr::Result<QString> authId = session_->loadAuthId();
    // With no remembered auth id there is nothing to restore, so the future is ready at once and
    // the state stays Unauthorized.
    if (!authId) {
        promise.setValue();
        return future;
    }
    const auto restored = session_->restore(authId->toLatin1());
    // The user is stored before the next continuation sets AuthorizedOnline, so that a read of the
    // user property on stateChanged already sees it.
    restored->thenMemberImpl(this, &SessionPresenter::onUpdateUserInfo);
    restored->thenFuncImpl(this, [this](const Cr::Result<Cr::User> &result) {
        if (result)
            setState(State::AuthorizedOnline);
    });
    // The promise is set by the last continuation registered, on failure as well as success, so
    // the caller learns only that the attempt has ended.
    restored->thenFuncImpl(this, [promise = promise](const Cr::Result<Cr::User> &) { promise.setValue(); });
    return future;
}

std::shared_ptr<Base::Future<void>> SessionPresenter::initCDNs()
{
    auto [future, promise] = Base::makeFuture<void>();
    const auto fetched = session_->fetchCDNs();
    fetched->thenFuncImpl(this, [this](const tl::expected<Rest::CDNList, Cr::Error> &result) {
        // On failure the earlier server list, empty at first, stays in place.
        if (result)
            cdns_ = result->cdns;
    });
    fetched->thenFuncImpl(this, [promise = promise](const tl::expected<Rest::CDNList, Cr::Error> &) {
        promise.setValue();
    });
    return future;
}

void SessionPresenter::deinit()
{
    user_.reset();
    setState(State::Unauthorized);
}

void SessionPresenter::switchOffline()
{
    // deinit passes through Unauthorized, so a presenter that was online emits stateChanged twice,
    // once for each state.
    deinit();
    setState(State::AuthorizedOffline);
}

SessionPresenter::State SessionPresenter::getState() const
{
    return state_;
}

void SessionPresenter::setState(State state)
{
    // Setting the state it already holds emits nothing; the user property also notifies through
    // stateChanged.
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT stateChanged();
}

bool SessionPresenter::isBlocked() const
{
    return blocked_;
}

bool SessionPresenter::isCountriesReady() const
{
    // Failed counts as ready so that the page stops waiting and shows whatever the model holds:
    // the single seeded entry or an earlier list.
    return countries_state_ == CountriesState::Ready || countries_state_ == CountriesState::Failed;
}

QAbstractItemModel *SessionPresenter::getCountriesModel()
{
    // The fetch starts on the first read and again after a failure; while a fetch is Loading, or
    // once Ready, reads return the same model without a new request.
    if (countries_state_ == CountriesState::None || countries_state_ == CountriesState::Failed) {
        setCountriesState(CountriesState::Loading);
        rest_.fetchCountries()->thenMemberImpl(this, &SessionPresenter::onCountriesInfoReceived);
    }
    return countries_model_.get();
}

QString SessionPresenter::getCountryByIp() const
{
    return country_by_ip_;
}

void SessionPresenter::onCountriesInfoReceived(const Rest::Result<Rest::CountriesInfo> &result)
{
    // An empty list is treated as a failure, so the model keeps its earlier contents rather than
    // being cleared.
    if (!result || result->items.isEmpty()) {
        setCountriesState(CountriesState::Failed);
        return;
    }
    country_by_ip_ = result->countryByIp.code;
    countries_model_->clear();
    for (const Rest::Country &country : result->items)
        countries_model_->rootItem()->push_back(new StringModel::Item(country.code, country.name));
    setCountriesState(CountriesState::Ready);
    // Emitted after the state is Ready, so a handler that reads the countries finds the new list.
    Q_EMIT countryByIpChanged();
}

void SessionPresenter::setCountriesState(CountriesState state)
{
    if (countries_state_ == state)
        return;
    countries_state_ = state;
    Q_EMIT countriesStateChanged();
}

QAbstractItemModel *SessionPresenter::getMirrorsModel() const
{
    return mirrors_model_;
}

QAbstractItemModel *SessionPresenter::createMirrorsModel() const
{
    return new StringModel(mirrorEntries());
}

QVector<std::pair<QString, QString>> SessionPresenter::mirrorEntries() const
{
    QVector<std::pair<QString, QString>> entries;
    for (const Rest::Mirror &mirror : mirrors_)
        entries.append({mirror.id, mirror.name});
    return entries;
}

tl::optional<Rest::Mirror> SessionPresenter::findMirror(const QString &id) const
{
    for (const Rest::Mirror &mirror : mirrors_) {
        if (mirror.id == id)
            return mirror;
    }
    return tl::nullopt;
}

void SessionPresenter::activateMirror(const Rest::Mirror &mirror)
{
    // Compared with the id already active, so choosing the current mirror again leaves the hosts
    // and signals untouched.
    if (mirror.id == mirror_id_)
        return;
    hosts_.clearHosts();
    // Hosts get priorities in file order. For example, hosts [a, b] become a at 0 and b at 1.
    for (int priority = 0; priority < mirror.hosts.size(); ++priority)
        hosts_.addHost(mirror.hosts[priority], priority);
    // mirror_id_ still names the previous mirror at this point; setMirrorId assigns it only after
    // the emit.
    Q_EMIT mirrorActivated(mirror.id.toUtf8());
}

void SessionPresenter::setMirrorId(const QString &mirrorId)
{
    tl::optional<Rest::Mirror> mirror = findMirror(mirrorId);
    // An id the configuration does not name falls back to DEFAULT_MIRROR_ID. For example, "xyz"
    // activates and stores "local". If neither is found, nothing changes.
    if (!mirror)
        mirror = findMirror(DEFAULT_MIRROR_ID);
    BASE_ASSERT(mirror, return);
    activateMirror(*mirror);
    // The id actually activated is stored, so a stale remembered id is replaced by the fallback.
    session_->storeMirrorId(mirror->id);
    mirror_id_ = mirror->id;
}

QString SessionPresenter::getMirrorId() const
{
    return mirror_id_;
}

void SessionPresenter::activateLastUsedMirrorOrDefault()
{
    setMirrorId(session_->loadMirrorId().value_or(DEFAULT_MIRROR_ID));
}

QAbstractItemModel *SessionPresenter::createCDNsModel() const
{
    QVector<std::pair<QString, QString>> entries;
    for (const Rest::CDN &cdn : cdns_)
        entries.append({cdn.slug, cdn.value});
    return new StringModel(entries);
}

void SessionPresenter::setCDN(const QString &cdn)
{
    // Only an online session has an account whose server can change.
    BASE_ASSERT(state_ == State::AuthorizedOnline, return);
    session_->updateCDN(cdn);
    // The local user is updated as well, so getCDN reflects the choice without fetching the user
    // again.
    if (user_)
        user_->cdn = cdn;
}

QString SessionPresenter::getCDN() const
{
    BASE_ASSERT(state_ == State::AuthorizedOnline, return {});
    return user_ ? user_->cdn : QString();
}

void SessionPresenter::updateUserInfo()
{
    BASE_ASSERT(state_ == State::AuthorizedOnline, return);
    session_->getUserInfo()->thenMemberImpl(this, &SessionPresenter::onUpdateUserInfo);
}

void SessionPresenter::onUpdateUserInfo(const Cr::Result<Cr::User> &result)
{
    // A failed fetch keeps the user as it was and only reports the failure.
    if (!result) {
        Q_EMIT updateUserInfoFinished(false);
        return;
    }
    // The user is replaced only when it differs from the one already held; the signal is emitted
    // either way.
    if (!user_ || *user_ != *result)
        user_ = *result;
    Q_EMIT updateUserInfoFinished(true);
}

QVariant SessionPresenter::getLastCredentials() const
{
    const Cr::Result<Cr::Credentials> credentials = session_->loadCredentials();
    return credentials ? QVariant::fromValue(*credentials) : QVariant();
}

void SessionPresenter::login(const QString &username, const QString &password, bool remember)
{
    BASE_ASSERT(state_ == State::Unauthorized, return);
    block();
    // Login answers go to onLogin, and to storeCredentials only when remember is set.
    finishSignIn(session_->login(username, password), &SessionPresenter::onLogin, remember);
}

void SessionPresenter::finishSignIn(const Cr::ResultFuture<Cr::SessionInfo> &future,
                                    void (SessionPresenter::*first)(const Cr::Result<Cr::SessionInfo> &),
                                    bool remember)
{
    // The caller's handler is registered first and the unblocking last, so the flag clears only
    // after the answer has been applied and, if asked, stored.
    future->thenMemberImpl(this, first);
    if (remember)
        future->thenMemberImpl(this, &SessionPresenter::storeCredentials);
    future->thenFuncImpl(this, [this](const Cr::Result<Cr::SessionInfo> &) { unblock(); });
}

void SessionPresenter::onLogin(const Cr::Result<Cr::SessionInfo> &result)
{
    if (!result) {
        Q_EMIT errorOccured(toDisplayString(result.error()));
        // The state was asserted to be Unauthorized, so this emits nothing; it only keeps the
        // pages on the sign-in form.
        setState(State::Unauthorized);
        return;
    }
    // The user is set before the state, for the same reason as in init.
    user_ = result->user;
    setState(State::AuthorizedOnline);
}

void SessionPresenter::storeCredentials(const Cr::Result<Cr::SessionInfo> &result)
{
    // A failed sign-in stores nothing, so the earlier auth id and login stay.
    if (!result)
        return;
    session_->storeAuthId(QString::fromLatin1(result->authId));
    Cr::Credentials credentials;
    // Only the login is put into the stored credentials; no password is stored with it.
    credentials.username = result->user.login;
    session_->storeCredentials(credentials);
}

void SessionPresenter::signUp(const QString &firstName, const QString &lastName, const QString &email,
                              const QString &password, const QString &country, bool isSubscribedToNews,
                              bool isAgreedWithEula)
{
    BASE_ASSERT(state_ == State::Unauthorized, return);
    block();
    const auto future = session_->signUp(firstName, lastName, email, password, country, isSubscribedToNews,
                                         isAgreedWithEula);
    // A successful sign-up only yields a code id; the state stays Unauthorized until confirmEmail.
    future->thenMemberImpl(this, &SessionPresenter::onVerificationCodeIdReceived);
    future->thenFuncImpl(this, [this](const Cr::Result<Cr::VerificationCode> &) { unblock(); });
}

void SessionPresenter::onVerificationCodeIdReceived(const Cr::Result<Cr::VerificationCode> &result)
{
    // Shared by sign-up and by code refresh; either way the page gets a code id or an error text.
    if (result)
        Q_EMIT verificationCodeIdReceived(result->codeId);
    else
        Q_EMIT errorOccured(toDisplayString(result.error()));
}

void SessionPresenter::confirmEmail(const QString &codeId, const QString &code)
{
    BASE_ASSERT(state_ == State::Unauthorized, return);
    block();
    // A confirmed account is always remembered.
    finishSignIn(session_->confirmEmail(codeId, code), &SessionPresenter::onVerificationCodeConfirmed, true);
}

void SessionPresenter::onVerificationCodeConfirmed(const Cr::Result<Cr::SessionInfo> &result)
{
    if (!result) {
        Q_EMIT errorOccured(toDisplayString(result.error()));
        return;
    }
    // The user is stored, but the state is left as it is; the page hears of the confirmation
    // through verificationCodeConfirmed.
    user_ = result->user;
    Q_EMIT verificationCodeConfirmed();
}

void SessionPresenter::refreshVerificationCode(const QString &codeId)
{
    BASE_ASSERT(state_ == State::Unauthorized, return);
    block();
    const auto future = session_->refreshVerificationCode(codeId);
    future->thenMemberImpl(this, &SessionPresenter::onVerificationCodeIdReceived);
    future->thenFuncImpl(this, [this](const Cr::Result<Cr::VerificationCode> &) { unblock(); });
}

void SessionPresenter::goOffline()
{
    if (const tl::optional<Rest::Mirror> mirror = findMirror(mirror_id_))
        activateMirror(*mirror);
    setState(State::AuthorizedOffline);
}

void SessionPresenter::logout(bool force)
{
    // Each blockLogout call adds one to the count, so a sign-out is refused until every block has
    // been lifted, unless forced.
    if (!force && logout_blocks_ > 0) {
        notify_.info(tr("Logout"), tr("Cannot logout while the current operation is in progress."));
        return;
    }
    // The auth id is reset after the session logout, so a later init finds no id to restore.
    session_->logout();
    session_->resetAuthId();
    setState(State::Unauthorized);
}

QVariant SessionPresenter::user() const
{
    return user_ ? QVariant::fromValue(*user_) : QVariant();
}

void SessionPresenter::blockLogout()
{
    ++logout_blocks_;
}

void SessionPresenter::unblockLogout()
{
    // A count below zero would refuse every later sign-out.
    BASE_ASSERT(logout_blocks_ > 0, return);
    // The count is the number of blocks still held; see logout.
    --logout_blocks_;
}

void SessionPresenter::onAuthIdInvalidated()
{
    // An expired auth id matters only for an online session; offline or signed-out states ignore
    // it.
    if (state_ != State::AuthorizedOnline)
        return;
    notify_.success(tr("Session expired"),
                    tr("Session has expired or your account has been used to login from another computer."));
    // Forced, because the session is already gone and an operation in progress must not keep it
    // open.
    logout(true);
}

void SessionPresenter::block()
{
    // A flag, not a count: the signal is emitted on every call, and the first unblock clears the
    // flag even if another request is still running.
    blocked_ = true;
    Q_EMIT blockedChanged();
}

void SessionPresenter::unblock()
{
    blocked_ = false;
    Q_EMIT blockedChanged();
}

} // namespace App
