#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QVector>

#include <ostream>

// The account answers of the web service. The readers never fail: a missing member, or one of
// another JSON type, leaves the field at its default.
namespace Rest {

// The signed-in user, read from the member "user" of the object given.
struct UserInfo
{
    QString email;
    QString login;
    QString firstName;
    QString lastName;
    QString cdn; // slug of the user's preferred CDN
    QUrl avatarUrl;
    bool isGetStatisticOnline = false; // whether usage statistics are sent for this account

    static UserInfo fromJson(const QJsonObject &object);
};

// The answer to a sign-in or an e-mail confirmation: "user" and "authId" side by side.
struct LoginInfo
{
    UserInfo user;
    QString authId; // the token that later requests carry

    static LoginInfo fromJson(const QJsonObject &object);
};

// The answer to a sign-up or to a request for a new confirmation code.
struct SignUpInfo
{
    QString emailConfirmationCodeId;

    static SignUpInfo fromJson(const QJsonObject &object);
};

// One download server.
struct CDN
{
    QString slug; // what is stored as the user's choice and sent when choosing it
    QString value; // what the user sees

    static CDN fromJson(const QJsonObject &object);
};

struct CDNList
{
    QVector<CDN> cdns;

    static CDNList fromJson(const QJsonArray &array);
};

struct Country
{
    QString code;
    QString name;

    static Country fromJson(const QJsonObject &object);
};

struct CountriesInfo
{
    Country countryByIp; // what the service derives from the client's address
    QVector<Country> items;

    static CountriesInfo fromJson(const QJsonObject &object);
};

// The answer to choosing a CDN.
struct UpdateCDNResponse
{
    QString id;
    QVector<QString> globalRoles;
    bool isGuest = false;

    static UpdateCDNResponse fromJson(const QJsonObject &object);
};

// One-line debug forms.
std::ostream &operator<<(std::ostream &stream, const UserInfo &user);
std::ostream &operator<<(std::ostream &stream, const LoginInfo &login); // auth id masked
std::ostream &operator<<(std::ostream &stream, const SignUpInfo &signUp);
std::ostream &operator<<(std::ostream &stream, const CDN &cdn);
std::ostream &operator<<(std::ostream &stream, const CDNList &list);

} // namespace Rest
