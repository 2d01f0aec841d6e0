/*
 * Turns the service's account answers, given as JSON objects and arrays, into plain records, and
 * writes those records as one-line debug forms. Each reader starts from a default record and fills
 * its fields from named members, and the list readers hand every array element to that element's
 * own reader through StdLib::transform. LoginInfo's reader reuses UserInfo's reader on the same
 * object, so "user" and "authId" must sit side by side in one answer.
 */
#include "AccountRecords.h"

#include "private/DebugText.h"
#include "private/JsonValues.h"

#include <base/StdLibTransform.h>

namespace Rest {

using Private::Local8Bit;
using Private::member;
using Private::text;

UserInfo UserInfo::fromJson(const QJsonObject &object)
{
    // The user's fields sit one level down, under "user"; no other member of the object given is
    // read here.
    const QJsonObject user = member(object, "user").toObject();
    UserInfo info;
    info.email = text(user, "email");
    info.login = text(user, "login");
    info.firstName = text(user, "firstname");
    info.lastName = text(user, "lastname");
    info.cdn = text(user, "cdn");
    info.avatarUrl = Private::toUrl(member(user, "avatar"));
    // A member that is not a JSON boolean reads as false.
    info.isGetStatisticOnline = member(user, "isGetStatisticOnline").toBool();
    return info;
}

LoginInfo LoginInfo::fromJson(const QJsonObject &object)
{
    // The whole object is passed, not its "user" member, because UserInfo::fromJson looks up
    // "user" itself.
    return {UserInfo::fromJson(object), text(object, "authId")};
}

SignUpInfo SignUpInfo::fromJson(const QJsonObject &object)
{
    return {text(object, "emailConfirmationCodeId")};
}

CDN CDN::fromJson(const QJsonObject &object)
{
    return {text(object, "slug"), text(object, "value")};
}

CDNList CDNList::fromJson(const QJsonArray &array)
{
    CDNList list;
    // An element that is not an object converts to an empty QJsonObject, so it still adds a CDN,
    // filled from no members.
    StdLib::transform(array, list.cdns,
                      [](const QJsonValue &element) { return CDN::fromJson(element.toObject()); });
    return list;
}

Country Country::fromJson(const QJsonObject &object)
{
    return {text(object, "code"), text(object, "name")};
}

CountriesInfo CountriesInfo::fromJson(const QJsonObject &object)
{
    CountriesInfo info;
    info.countryByIp = Country::fromJson(member(object, "countryByIp").toObject());
    StdLib::transform(member(object, "items").toArray(), info.items,
                      [](const QJsonValue &element) {
                          return Country::fromJson(element.toObject());
                      });
    return info;
}

UpdateCDNResponse UpdateCDNResponse::fromJson(const QJsonObject &object)
{
    UpdateCDNResponse response;
    response.id = text(object, "id");
    // Each role goes through QJsonValue::toString, so an element that is not a string becomes an
    // empty string rather than being skipped.
    StdLib::transform(member(object, "globalRoles").toArray(), response.globalRoles,
                      &QJsonValue::toString);
    response.isGuest = member(object, "isGuest").toBool();
    return response;
}

std::ostream &operator<<(std::ostream &stream, const UserInfo &user)
{
    // isGetStatisticOnline is read but left out of this form.
    return stream << "{email: " << Local8Bit{user.email} << "; login: " << Local8Bit{user.login}
                  << "; firstName: " << Local8Bit{user.firstName}
                  << "; lastName: " << Local8Bit{user.lastName} << "; cdn: " << Local8Bit{user.cdn}
                  << "; avatarUrl: " << Local8Bit{user.avatarUrl.toDisplayString()} << '}';
}

std::ostream &operator<<(std::ostream &stream, const LoginInfo &login)
{
    // The auth id signs every later request, so a debug line shows only whether there is one.
    return stream << "{user: " << login.user
                  << ", auth_id: " << (login.authId.isEmpty() ? "" : "<hidden>") << '}';
}

std::ostream &operator<<(std::ostream &stream, const SignUpInfo &signUp)
{
    return stream << "{emailConfirmationCodeId: " << Local8Bit{signUp.emailConfirmationCodeId}
                  << '}';
}

std::ostream &operator<<(std::ostream &stream, const CDN &cdn)
{
    return stream << "{slug: " << Local8Bit{cdn.slug} << "; value: " << Local8Bit{cdn.value}
                  << '}';
}

std::ostream &operator<<(std::ostream &stream, const CDNList &list)
{
    stream << '[';
    Private::writeSeparated(stream, list.cdns, ",");
    return stream << ']';
}

} // namespace Rest
