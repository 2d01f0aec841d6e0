/*
 * Builds users from the REST records, converts them to and from JSON, and compares them. The JSON
 * form keeps the cdn, which has no QML property, and leaves out the statistics flag, which
 * `operator==` ignores too.
 */
#include "User.h"

namespace Cr {

namespace {

// Key names of the JSON form; renaming one makes users saved earlier read back with that member
// empty, since a missing key gives an empty text.
const QString EMAIL_KEY = QStringLiteral("email");
const QString LOGIN_KEY = QStringLiteral("login");
const QString FIRST_NAME_KEY = QStringLiteral("firstname");
const QString LAST_NAME_KEY = QStringLiteral("lastname");
const QString CDN_KEY = QStringLiteral("cdn");
const QString AVATAR_KEY = QStringLiteral("avatar");

} // namespace

User User::fromRest(const Rest::UserInfo &info)
{
    User user;
    user.email = info.email;
    user.login = info.login;
    user.firstName = info.firstName;
    user.lastName = info.lastName;
    user.cdn = info.cdn;
    user.avatarUrl = info.avatarUrl;
    user.isGetStatisticOnline = info.isGetStatisticOnline;
    return user;
}

QJsonObject User::toJson(const User &user)
{
    return {
        {EMAIL_KEY, user.email},
        {LOGIN_KEY, user.login},
        {FIRST_NAME_KEY, user.firstName},
        {LAST_NAME_KEY, user.lastName},
        {CDN_KEY, user.cdn},
        {AVATAR_KEY, user.avatarUrl.toString(QUrl::FullyEncoded)},
    };
}

User User::fromJson(const QJsonObject &object)
{
    User user;
    user.email = object.value(EMAIL_KEY).toString();
    user.login = object.value(LOGIN_KEY).toString();
    user.firstName = object.value(FIRST_NAME_KEY).toString();
    user.lastName = object.value(LAST_NAME_KEY).toString();
    user.cdn = object.value(CDN_KEY).toString();
    // Tolerant parsing of the fully encoded text that toJson writes; a missing key gives an empty
    // URL.
    user.avatarUrl = QUrl(object.value(AVATAR_KEY).toString(), QUrl::TolerantMode);
    return user;
}

bool operator==(const User &lhs, const User &rhs)
{
    return lhs.email == rhs.email && lhs.login == rhs.login && lhs.firstName == rhs.firstName
           && lhs.lastName == rhs.lastName && lhs.cdn == rhs.cdn && lhs.avatarUrl == rhs.avatarUrl;
}

bool operator!=(const User &lhs, const User &rhs)
{
    return !(lhs == rhs);
}

} // namespace Cr
