#pragma once

#include <base/Future.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <rest/IHostProvider.h>
#include <rest/IRestService.h>
#include <rest/records/Mirror.h>
#include <session/Session.h>
#include <utils/notify/INotifyService.h>

#include <tl/optional.hpp>

#include <QAbstractItemModel>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <memory>

namespace App {

// What the sign-in, sign-up and options pages see of the session: its state, the user, the
// account operations, the countries for sign-up, the service mirror and the account's download
// server. Owns the session. GUI thread only; every continuation is bound to the presenter, so
// none runs after it is gone.
class SessionPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *mirrorsModel READ getMirrorsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *countriesModel READ getCountriesModel CONSTANT)
    Q_PROPERTY(QString countryByIp READ getCountryByIp NOTIFY countryByIpChanged)
    Q_PROPERTY(bool isCountriesReady READ isCountriesReady NOTIFY countriesStateChanged)
    Q_PROPERTY(State state READ getState WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QVariant user READ user NOTIFY stateChanged)
    Q_PROPERTY(bool blocked READ isBlocked NOTIFY blockedChanged)

public:
    enum class State {
        Unauthorized = 0,
        AuthorizedOnline = 1,
        AuthorizedOffline = 2,
    };
    Q_ENUM(State)

    enum class CountriesState {
        None = 0,
        Loading = 1,
        Ready = 2,
        Failed = 3,
    };

    static inline const QString DEFAULT_MIRROR_ID = QStringLiteral("local");

    // `mirrors` as read from the mirror configuration (readMirrors); nothing is sent here.
    SessionPresenter(std::unique_ptr<Cr::Session> session, QVector<Rest::Mirror> mirrors,
                     Utils::INotifyService &notify, Rest::IRestService &rest, Rest::IHostProvider &hosts,
                     QObject *parent = nullptr);
    ~SessionPresenter() override;

    // Activates the last used mirror (or the default) and signs in again with the remembered
    // auth id; ready when that attempt has ended, whatever its outcome.
    std::shared_ptr<Base::Future<void>> init();
    // Ready when the fetch of the download servers has ended, whatever its outcome.
    std::shared_ptr<Base::Future<void>> initCDNs();
    void deinit();
    void switchOffline();

    State getState() const;
    void setState(State state);
    bool isBlocked() const;
    bool isCountriesReady() const;

    Q_INVOKABLE QAbstractItemModel *getCountriesModel();
    Q_INVOKABLE QString getCountryByIp() const;

    // Owned by the presenter: a property read must not hand out a model nobody frees.
    QAbstractItemModel *getMirrorsModel() const;
    // A new model on every call; the caller owns it.
    Q_INVOKABLE QAbstractItemModel *createMirrorsModel() const;
    Q_INVOKABLE void setMirrorId(const QString &mirrorId);
    Q_INVOKABLE QString getMirrorId() const;

    // A new model on every call; the caller owns it.
    Q_INVOKABLE QAbstractItemModel *createCDNsModel() const;
    Q_INVOKABLE void setCDN(const QString &cdn);
    Q_INVOKABLE QString getCDN() const;

    Q_INVOKABLE void updateUserInfo();
    Q_INVOKABLE QVariant getLastCredentials() const;
    Q_INVOKABLE void login(const QString &username, const QString &password, bool remember = false);
    Q_INVOKABLE void signUp(const QString &firstName, const QString &lastName, const QString &email,
                            const QString &password, const QString &country, bool isSubscribedToNews,
                            bool isAgreedWithEula);
    Q_INVOKABLE void confirmEmail(const QString &codeId, const QString &code);
    Q_INVOKABLE void refreshVerificationCode(const QString &codeId);
    Q_INVOKABLE void goOffline();
    Q_INVOKABLE void logout(bool force = false);
    Q_INVOKABLE QVariant user() const;

public Q_SLOTS:
    void blockLogout();
    void unblockLogout();

Q_SIGNALS:
    void stateChanged();
    void errorOccured(QString error);
    void blockedChanged();
    void countriesStateChanged();
    void countryByIpChanged();
    // Emitted before getMirrorId() names the new mirror.
    void mirrorActivated(QByteArray mirror_id);
    void verificationCodeIdReceived(QString code_id);
    void verificationCodeConfirmed();
    void updateUserInfoFinished(bool success);

private Q_SLOTS:
    void onLogin(const Cr::Result<Cr::SessionInfo> &result);
    void onVerificationCodeIdReceived(const Cr::Result<Cr::VerificationCode> &result);
    void onVerificationCodeConfirmed(const Cr::Result<Cr::SessionInfo> &result);
    void storeCredentials(const Cr::Result<Cr::SessionInfo> &result);
    void onUpdateUserInfo(const Cr::Result<Cr::User> &result);
    void onAuthIdInvalidated();

private:
    using StringModel = QtExtras::KeyValueModel<QString, QString>;

    void block();
    void unblock();
    void setCountriesState(CountriesState state);
    void onCountriesInfoReceived(const Rest::Result<Rest::CountriesInfo> &result);
    QVector<std::pair<QString, QString>> mirrorEntries() const;
    tl::optional<Rest::Mirror> findMirror(const QString &id) const;
    void activateMirror(const Rest::Mirror &mirror);
    void activateLastUsedMirrorOrDefault();
    // The continuations of a sign-in answer, in order, and the unblocking at the end.
    void finishSignIn(const Cr::ResultFuture<Cr::SessionInfo> &future,
                      void (SessionPresenter::*first)(const Cr::Result<Cr::SessionInfo> &), bool remember);

    State state_ = State::Unauthorized;
    std::unique_ptr<Cr::Session> session_;
    Utils::INotifyService &notify_;
    QVector<Rest::CDN> cdns_;
    const QVector<Rest::Mirror> mirrors_;
    QString mirror_id_;
    std::unique_ptr<StringModel> countries_model_;
    // A child of the presenter, so that QML never takes it over; the mirrors never change.
    StringModel *mirrors_model_ = nullptr;
    QString country_by_ip_;
    CountriesState countries_state_ = CountriesState::None;
    Rest::IRestService &rest_;
    Rest::IHostProvider &hosts_;
    tl::optional<Cr::User> user_;
    bool blocked_ = false;
    int logout_blocks_ = 0;
};

} // namespace App
