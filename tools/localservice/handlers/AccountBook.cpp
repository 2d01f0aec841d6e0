/*
 * Looks up accounts by laying m_changed over the accounts array of the store's "accounts"
 * document. Sign-ups wait in m_pending under random code ids until confirm() moves them into
 * m_changed. One mutex guards both hashes. accountLocked() serves callers that already hold it, so
 * setCdn can read and write in one locked step.
 */
#include "AccountBook.h"

#include <localservice/DataStore.h>

#include <QJsonArray>
#include <QUuid>

#include <algorithm>

namespace LocalService {

namespace {

QString newCodeId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

QJsonObject AccountBook::account(const DataStore &data, const QString &login) const
{
    std::lock_guard lock(m_mutex);
    return accountLocked(data, login);
}

// The caller must hold m_mutex. A changed account hides the folder's entry with the same login;
// otherwise the first folder account with that login is returned.
QJsonObject AccountBook::accountLocked(const DataStore &data, const QString &login) const
{
    if (m_changed.contains(login))
        return m_changed.value(login);
    const QJsonArray accounts = data.document(QStringLiteral("accounts")).object().value(QLatin1String("accounts")).toArray();
    for (const QJsonValue &value : accounts) {
        if (text(value.toObject(), "login") == login)
            return value.toObject();
    }
    return {};
}

bool AccountBook::isEmailInUse(const DataStore &data, const QString &email) const
{
    const auto hasEmail = [&email](const QJsonObject &account) {
        return text(account, "email").compare(email, Qt::CaseInsensitive) == 0;
    };
    std::lock_guard lock(m_mutex);
    const QJsonArray accounts = data.document(QStringLiteral("accounts")).object().value(QLatin1String("accounts")).toArray();
    // The comparison ignores case. Pending sign-ups count, so an e-mail is in use as soon as it is
    // requested, before confirmation.
    return std::any_of(accounts.begin(), accounts.end(), [&](const QJsonValue &value) { return hasEmail(value.toObject()); })
           || std::any_of(m_changed.begin(), m_changed.end(), hasEmail)
           || std::any_of(m_pending.begin(), m_pending.end(), hasEmail);
}

void AccountBook::setCdn(const DataStore &data, const QString &login, const QString &cdn)
{
    std::lock_guard lock(m_mutex);
    // For an unknown login, the stored account holds only "cdn", and account() returns that object
    // from then on.
    QJsonObject changed = accountLocked(data, login);
    changed.insert(QStringLiteral("cdn"), cdn);
    m_changed.insert(login, changed);
}

QString AccountBook::requestSignUp(QJsonObject account)
{
    // The login is taken from the e-mail. No check for an e-mail already in use is made here.
    account.insert(QStringLiteral("login"), text(account, "email"));
    const QString codeId = newCodeId();
    std::lock_guard lock(m_mutex);
    m_pending.insert(codeId, account);
    return codeId;
}

QString AccountBook::refreshCode(const QString &codeId)
{
    std::lock_guard lock(m_mutex);
    if (!m_pending.contains(codeId))
        return {};
    const QString fresh = newCodeId();
    // The entry moves to the new id, so the old id fails isPending() and confirm() from then on.
    m_pending.insert(fresh, m_pending.take(codeId));
    return fresh;
}

bool AccountBook::isPending(const QString &codeId) const
{
    std::lock_guard lock(m_mutex);
    return m_pending.contains(codeId);
}

QString AccountBook::confirm(const QString &codeId)
{
    std::lock_guard lock(m_mutex);
    if (!m_pending.contains(codeId))
        return {};
    const QJsonObject account = m_pending.take(codeId);
    const QString login = text(account, "login");
    // Overrides any folder account or earlier account with the same login.
    m_changed.insert(login, account);
    return login;
}

QJsonObject AccountBook::userJson(const QJsonObject &account)
{
    // firstName and lastName become lower-case keys. A missing isGetStatisticOnline is answered as
    // false.
    return {
        {QStringLiteral("email"), account.value(QLatin1String("email"))},
        {QStringLiteral("login"), account.value(QLatin1String("login"))},
        {QStringLiteral("firstname"), account.value(QLatin1String("firstName"))},
        {QStringLiteral("lastname"), account.value(QLatin1String("lastName"))},
        {QStringLiteral("cdn"), account.value(QLatin1String("cdn"))},
        {QStringLiteral("avatar"), account.value(QLatin1String("avatar"))},
        {QStringLiteral("isGetStatisticOnline"), account.value(QLatin1String("isGetStatisticOnline")).toBool()},
    };
}

} // namespace LocalService
