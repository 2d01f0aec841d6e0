/*
 * Handles the account routes. Each handler reads the URL-encoded form of a Call, checks it against
 * an AccountBook and the data store, and answers through Envelope with an ok payload or an error
 * code. A single AccountBook is made at registration and shared by every route lambda, so a
 * sign-up requested by one call is what a later confirmation or code refresh finds. Sign-up runs
 * in order: "/requestTessel" returns a confirmation code id, then "/confirmEmail" checks the code,
 * confirms the pending account and signs it in with a new session id.
 */
#include "AccountHandlers.h"

#include "AccountBook.h"
#include "DocumentReply.h"

#include <localservice/DataStore.h>
#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <QJsonArray>
#include <QUrl>

#include <memory>

namespace LocalService {

namespace {

// Returns the field fully decoded, so "a%40b" reaches the handlers as "a@b". A missing field gives
// an empty string, which the handlers treat the same as an empty value.
QString formValue(const Call &call, const char *key)
{
    return call.form().queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// The answer to a sign-in: the user beside a new auth id.
void setSignedIn(Call &call, const QJsonObject &account)
{
    const QString login = account.value(QLatin1String("login")).toString();
    // A new session is opened on every sign-in, under the login read from the account. An account
    // without "login" passes an empty login.
    const QByteArray authId = call.data.openSession(login);
    Envelope::setOk(call.response, QJsonObject{{QStringLiteral("user"), AccountBook::userJson(account)},
                                               {QStringLiteral("authId"), QString::fromLatin1(authId)}});
}

void login(Call &call, const AccountBook &book)
{
    // An unknown user name comes back as an empty object. It is reported as UserWrongLogin before
    // any password is looked at.
    const QJsonObject account = book.account(call.data, formValue(call, "username"));
    if (account.isEmpty()) {
        Envelope::setError(call.response, Code::UserWrongLogin, QStringLiteral("Wrong login"));
        return;
    }
    // The password is compared as plain text with the stored "password" value.
    if (account.value(QLatin1String("password")).toString() != formValue(call, "password")) {
        Envelope::setError(call.response, Code::UserWrongPassword, QStringLiteral("Wrong password"));
        return;
    }
    setSignedIn(call, account);
}

void signUp(Call &call, AccountBook &book)
{
    QJsonObject account;
    // Form names are on the left and account keys on the right. The loop stops at the first empty
    // field in this order, so a form missing both lastname and email reports only "lastname is
    // required".
    const std::pair<const char *, const char *> fields[] = {
        {"firstname", "firstName"}, {"lastname", "lastName"}, {"email", "email"},
        {"password", "password"},   {"countryCode", "countryCode"},
    };
    for (const auto &[formKey, accountKey] : fields) {
        const QString value = formValue(call, formKey);
        if (value.isEmpty()) {
            Envelope::setError(call.response, Code::RequiredParameter,
                               QStringLiteral("%1 is required").arg(QLatin1String(formKey)));
            return;
        }
        account.insert(QLatin1String(accountKey), value);
    }
    // Only the exact text "true" counts as agreement; "1" or "TRUE" fail validation.
    if (formValue(call, "isAgreedWithEula") != QLatin1String("true")) {
        Envelope::setError(call.response, Code::ValidationFailed,
                           QStringLiteral("The licence agreement has to be accepted"));
        return;
    }
    // The e-mail is checked only after every field and the agreement have passed.
    if (book.isEmailInUse(call.data, account.value(QLatin1String("email")).toString())) {
        Envelope::setError(call.response, Code::EmailAlreadyInUse, QStringLiteral("E-mail already in use"));
        return;
    }
    // The fields the client does not send get their first values here, before the account goes to
    // the book as a pending sign-up.
    account.insert(QStringLiteral("cdn"), QString());
    account.insert(QStringLiteral("avatar"), QString());
    account.insert(QStringLiteral("isGetStatisticOnline"), false);
    Envelope::setOk(call.response,
                    QJsonObject{{QStringLiteral("emailConfirmationCodeId"), book.requestSignUp(account)}});
}

void confirmEmail(Call &call, AccountBook &book)
{
    const QString codeId = formValue(call, "emailConfirmationCodeId");
    // A code id the book does not hold as pending fails before any code is compared.
    if (!book.isPending(codeId)) {
        Envelope::setError(call.response, Code::VerificationCodeIdNotFound,
                           QStringLiteral("Confirmation code id not found"));
        return;
    }
    // The expected code is the single "confirmationCode" value of the accounts document, so it is
    // the same for every pending sign-up.
    const QString expected = call.data.document(QStringLiteral("accounts"))
                                 .object()
                                 .value(QLatin1String("confirmationCode"))
                                 .toString();
    // An empty expected code rejects every attempt. A data folder without "confirmationCode"
    // therefore never accepts an empty "code" field.
    if (expected.isEmpty() || formValue(call, "code") != expected) {
        Envelope::setError(call.response, Code::InvalidVerificationCode,
                           QStringLiteral("Invalid confirmation code"));
        return;
    }
    // The value returned by confirm is looked up as a login, and that account is signed in.
    setSignedIn(call, book.account(call.data, book.confirm(codeId)));
}

void refreshCode(Call &call, AccountBook &book)
{
    // The book answers an empty id for a code id it does not know. Otherwise the id it returns is
    // what the client receives.
    const QString codeId = book.refreshCode(formValue(call, "emailConfirmationCodeId"));
    if (codeId.isEmpty()) {
        Envelope::setError(call.response, Code::VerificationCodeIdNotFound,
                           QStringLiteral("Confirmation code id not found"));
        return;
    }
    Envelope::setOk(call.response, QJsonObject{{QStringLiteral("emailConfirmationCodeId"), codeId}});
}

void updateCdn(Call &call, AccountBook &book)
{
    const QString cdn = formValue(call, "cdn");
    // The choice is accepted only when some entry of cdns.json has that "slug". An empty cdn
    // matches an entry that has no slug, because a missing value reads as an empty string.
    const QJsonArray cdns = call.data.document(QStringLiteral("cdns")).array();
    const bool known = std::any_of(cdns.begin(), cdns.end(), [&cdn](const QJsonValue &value) {
        return value.toObject().value(QLatin1String("slug")).toString() == cdn;
    });
    if (!known) {
        Envelope::setError(call.response, Code::CDNUpdateFailed, QStringLiteral("Unknown CDN"));
        return;
    }
    book.setCdn(call.data, call.login, cdn);
    // The reply is a fixed summary: the login as "id", the single role "user", and not a guest.
    Envelope::setOk(call.response, QJsonObject{{QStringLiteral("id"), call.login},
                                               {QStringLiteral("globalRoles"), QJsonArray{QStringLiteral("user")}},
                                               {QStringLiteral("isGuest"), false}});
}

} // namespace

void registerAccountRoutes(Router &router)
{
    // The shared_ptr keeps the one AccountBook alive as long as any lambda that captures it, so
    // its pending sign-ups last between calls.
    const auto book = std::make_shared<AccountBook>();
    router.post("/login", Access::Public, [book](Call &call) { login(call, *book); });
    router.post("/requestTessel", Access::Public, [book](Call &call) { signUp(call, *book); });
    router.post("/confirmEmail", Access::Public, [book](Call &call) { confirmEmail(call, *book); });
    router.post("/confirmationCode/refresh", Access::Public, [book](Call &call) { refreshCode(call, *book); });
    // This POST changes only the stored CDN of the signed-in user.
    router.post("/users/current", Access::SignedIn, [book](Call &call) { updateCdn(call, *book); });
    router.get("/getUserInfo", Access::SignedIn, [book](Call &call) {
        const QJsonObject account = book->account(call.data, call.login);
        Envelope::setOk(call.response, QJsonObject{{QStringLiteral("user"), AccountBook::userJson(account)}});
    });
    router.get("/cdns", Access::SignedIn, [](Call &call) { setDocument(call, "cdns"); });
    // Unlike "/cdns", the country list is served without sign-in.
    router.get("/countries", Access::Public, [](Call &call) { setDocument(call, "countries"); });
}

} // namespace LocalService
