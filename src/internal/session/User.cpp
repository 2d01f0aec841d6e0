#include "User.h"

namespace Cr {

namespace {

const QString emailKey = QStringLiteral("email");
const QString loginKey = QStringLiteral("login");
const QString firstNameKey = QStringLiteral("firstname");
const QString lastNameKey = QStringLiteral("lastname");
const QString cdnKey = QStringLiteral("cdn");
const QString avatarKey = QStringLiteral("avatar");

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
        {emailKey, user.email},
        {loginKey, user.login},
        {firstNameKey, user.firstName},
        {lastNameKey, user.lastName},
        {cdnKey, user.cdn},
        {avatarKey, user.avatarUrl.toString(QUrl::FullyEncoded)},
    };
}

User User::fromJson(const QJsonObject &object)
{
    User user;
    user.email = object.value(emailKey).toString();
    user.login = object.value(loginKey).toString();
    user.firstName = object.value(firstNameKey).toString();
    user.lastName = object.value(lastNameKey).toString();
    user.cdn = object.value(cdnKey).toString();
    user.avatarUrl = QUrl(object.value(avatarKey).toString(), QUrl::TolerantMode);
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
