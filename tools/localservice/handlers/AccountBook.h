#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

namespace LocalService {

class DataStore;

// The accounts of the service: those of accounts.json, the ones signed up and confirmed while the
// service runs, and the sign-ups waiting for their e-mail confirmation. Changes live as long as
// the service. Thread-safe.
//
// An account is kept in the data folder's form: "login", "password", "email", "firstName",
// "lastName", "countryCode", "cdn", "avatar" and "isGetStatisticOnline".
class AccountBook
{
public:
    // The account of a login name; empty when there is none.
    QJsonObject account(const DataStore &data, const QString &login) const;
    bool isEmailInUse(const DataStore &data, const QString &email) const;
    void setCdn(const DataStore &data, const QString &login, const QString &cdn);

    // A new confirmation code id for the account to be; the e-mail is its login name.
    QString requestSignUp(QJsonObject account);
    // A new id for a pending sign-up, which the old id no longer names; empty for an unknown id.
    QString refreshCode(const QString &codeId);
    bool isPending(const QString &codeId) const;
    // Turns the pending sign-up into an account; its login name, empty for an unknown id.
    QString confirm(const QString &codeId);

    // What the service answers as the signed-in user.
    static QJsonObject userJson(const QJsonObject &account);

private:
    QJsonObject accountLocked(const DataStore &data, const QString &login) const;

    mutable std::mutex m_mutex;
    QHash<QString, QJsonObject> m_changed; // login to account, overriding the data folder
    QHash<QString, QJsonObject> m_pending; // confirmation code id to the account to be
};

} // namespace LocalService
