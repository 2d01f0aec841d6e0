#pragma once

#include "AuthIdStorage.h"
#include "ConfigTokenStore.h"
#include "ITokenStore.h"
#include "Types.h"

#include <base/Future.h>
#include <config/IConfigFile.h>
#include <rest/IRestService.h>

#include <QObject>

#include <memory>

namespace Cr {

template <class T>
using ResultFuture = std::shared_ptr<Base::Future<Result<T>>>;

// The application's sign-in with the maker's web service: the account operations of the REST
// client with results and errors of the session's own, the REST client's auth id kept in step
// with the sign-in, and the persisted sign-in state. No password is stored anywhere. GUI thread
// only; the REST client and the configuration file must outlive the session.
class Session : public QObject
{
    Q_OBJECT

public:
    // The remembered auth id goes to `secretStore` whenever it answers (by default the desktop's
    // secret store) and only otherwise to the configuration file.
    Session(Rest::IRestService &rest, Cf::IConfigFile &config, std::unique_ptr<ITokenStore> secretStore = {});
    ~Session() override;

    // On success the REST client carries the new auth id from then on.
    ResultFuture<SessionInfo> login(const QString &login, const QString &password);
    ResultFuture<SessionInfo> confirmEmail(const QString &codeId, const QString &code);
    ResultFuture<VerificationCode> signUp(const QString &firstName, const QString &lastName,
                                          const QString &email, const QString &password,
                                          const QString &country, bool isSubscribed, bool isAgreedWithEula);
    ResultFuture<VerificationCode> refreshVerificationCode(const QString &codeId);
    ResultFuture<User> getUserInfo();
    // Signs in with a remembered auth id, which stays set whatever the service answers.
    ResultFuture<User> restore(const QByteArray &authId);
    std::shared_ptr<Base::Future<tl::expected<Rest::CDNList, Error>>> fetchCDNs();

    // The outcome is neither awaited nor reported.
    void updateCDN(const QString &cdn);
    // Sends nothing and leaves the persisted state alone.
    void logout();

    void storeCredentials(const Credentials &credentials);
    void storeAuthId(const QString &authId);
    void storeMirrorId(const QString &mirrorId);
    void resetCredentials();
    void resetAuthId();
    // Each fails with the error of its key when nothing, or an empty text, is stored.
    Result<Credentials> loadCredentials() const;
    Result<QString> loadAuthId();
    Result<QString> loadMirrorId() const;

Q_SIGNALS:
    // The service no longer accepts the auth id in use; the session itself clears nothing.
    void authIdInvalidated();

private Q_SLOTS:
    void onRestLogin(const Rest::Result<Rest::LoginInfo> &result,
                     Base::Promise<Cr::Result<Cr::SessionInfo>> &promise);
    void onRestRegistration(const Rest::Result<Rest::SignUpInfo> &result,
                            Base::Promise<Cr::Result<Cr::VerificationCode>> &promise);
    void onUserInfo(const Rest::Result<Rest::UserInfo> &result, Base::Promise<Cr::Result<Cr::User>> &promise);
    void onRestError(const Rest::Error &error);

private:
    // A future of the session's result, completed by `completion` from the REST client's result.
    template <class Out, class In>
    std::shared_ptr<Base::Future<Out>> complete(const std::shared_ptr<Base::Future<In>> &restFuture,
                                                void (Session::*completion)(const In &, Base::Promise<Out> &));

    Rest::IRestService &m_rest;
    Cf::IConfigFile &m_config;
    std::unique_ptr<ITokenStore> m_secretStore;
    ConfigTokenStore m_fileStore;
    AuthIdStorage m_authIds;
};

} // namespace Cr
