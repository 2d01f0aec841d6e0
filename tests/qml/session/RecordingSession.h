/*
 * Gives QML tests a session object whose properties are plain members and whose actions only
 * append to calls_. Tests read calls to check what a page asked for. They set the members directly
 * through the writable properties. reset restores the defaults between tests and emits the change
 * signals. The countries model is built once and kept, but each call to createMirrorsModel returns
 * a new model.
 */
#pragma once

#include <qtextras/modelview/KeyValueModel.h>

#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <memory>

// A stand-in of the session presenter for the sign-in and sign-up pages: it records every call as
// [name, arguments...] and lets the test emit the presenter's signals.
class RecordingSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state MEMBER state_ NOTIFY stateChanged)
    Q_PROPERTY(bool blocked MEMBER blocked_ NOTIFY blockedChanged)
    Q_PROPERTY(bool isCountriesReady MEMBER countriesReady_ NOTIFY countriesStateChanged)
    Q_PROPERTY(QString countryByIp MEMBER countryByIp_ NOTIFY countryByIpChanged)
    Q_PROPERTY(QAbstractItemModel *countriesModel READ countriesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *mirrorsModel READ createMirrorsModel CONSTANT)
    Q_PROPERTY(QVariantList calls MEMBER calls_ NOTIFY recorded)
    Q_PROPERTY(QString lastLogin MEMBER lastLogin_)
    Q_PROPERTY(int mirrorCount MEMBER mirrorCount_)
    Q_PROPERTY(QString mirrorId MEMBER mirrorId_)

public:
    enum State {
        Unauthorized = 0,
        AuthorizedOnline = 1,
        AuthorizedOffline = 2,
    };
    Q_ENUM(State)

    QAbstractItemModel *countriesModel()
    {
        // Built on the first read and owned by countries_, so every later read returns the same
        // model.
        if (!countries_) {
            countries_ = std::make_unique<QtExtras::KeyValueModel<QString, QString>>(
                QVector<std::pair<QString, QString>>{{"US", "United States"}, {"DE", "Germany"}, {"FR", "France"}});
        }
        return countries_.get();
    }
    Q_INVOKABLE QAbstractItemModel *createMirrorsModel() const
    {
        QVector<std::pair<QString, QString>> entries{{"local", "Local service"}, {"eu", "Europe"}};
        // Trims or pads the two entries to mirrorCount_: 1 keeps only "local", 0 gives an empty
        // model, and 3 adds one pair of empty strings.
        entries.resize(mirrorCount_);
        // A new model is made on each call, and on each read of mirrorsModel.
        return new QtExtras::KeyValueModel<QString, QString>(entries);
    }
    Q_INVOKABLE QString getMirrorId() const { return mirrorId_; }
    // Only records the call; mirrorId_ is left as it was, so getMirrorId keeps returning the old
    // id.
    Q_INVOKABLE void setMirrorId(const QString &id) { record({"setMirrorId", id}); }
    Q_INVOKABLE QVariant getLastCredentials() const
    {
        // With no last login, QML gets an undefined value instead of a map.
        if (lastLogin_.isEmpty())
            return {};
        // The map holds only the username and no password.
        return QVariantMap{{"username", lastLogin_}};
    }
    Q_INVOKABLE void login(const QString &login, const QString &password, bool remember)
    {
        // The password is recorded exactly as given, so a test can compare it.
        record({"login", login, password, remember});
    }
    Q_INVOKABLE void signUp(const QString &first, const QString &last, const QString &email,
                            const QString &password, const QString &country, bool news, bool eula)
    {
        record({"signUp", first, last, email, password, country, news, eula});
    }
    Q_INVOKABLE void confirmEmail(const QString &codeId, const QString &code) { record({"confirmEmail", codeId, code}); }
    Q_INVOKABLE void refreshVerificationCode(const QString &codeId) { record({"refreshVerificationCode", codeId}); }
    Q_INVOKABLE void goOffline() { record({"goOffline"}); }

    // Puts the stand-in back as a test expects to find it.
    Q_INVOKABLE void reset()
    {
        state_ = Unauthorized;
        blocked_ = false;
        countriesReady_ = true;
        countryByIp_ = "US";
        lastLogin_.clear();
        mirrorCount_ = 1;
        mirrorId_ = "local";
        calls_.clear();
        Q_EMIT stateChanged();
        Q_EMIT blockedChanged();
        Q_EMIT countriesStateChanged();
        // Emitted after calls_ is cleared, so bindings on calls see the empty list.
        Q_EMIT recorded();
    }

Q_SIGNALS:
    void stateChanged();
    void blockedChanged();
    void countriesStateChanged();
    void countryByIpChanged();
    void errorOccured(QString error);
    void verificationCodeIdReceived(QString code_id);
    void verificationCodeConfirmed();
    void recorded();

private:
    void record(const QVariantList &call)
    {
        // Wraps the whole call as one element, so calls is a list of lists, e.g. goOffline gives
        // [["goOffline"]].
        calls_.append(QVariant(call));
        Q_EMIT recorded();
    }

    State state_ = Unauthorized;
    bool blocked_ = false;
    bool countriesReady_ = true;
    QString countryByIp_ = "US";
    QString lastLogin_;
    int mirrorCount_ = 1;
    QString mirrorId_ = "local";
    QVariantList calls_;
    std::unique_ptr<QtExtras::KeyValueModel<QString, QString>> countries_;
};
