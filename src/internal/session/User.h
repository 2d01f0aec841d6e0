#pragma once

#include <rest/records/AccountRecords.h>

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Cr {

// The signed-in user as the application shows it.
class User
{
    Q_GADGET
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString login MEMBER login CONSTANT)
    Q_PROPERTY(QString firstName MEMBER firstName CONSTANT)
    Q_PROPERTY(QString lastName MEMBER lastName CONSTANT)
    Q_PROPERTY(QUrl avatarUrl MEMBER avatarUrl CONSTANT)

public:
    static User fromRest(const Rest::UserInfo &info);

    // Six members; the statistics flag is not part of it and reads back as false.
    static QJsonObject toJson(const User &user);
    static User fromJson(const QJsonObject &object);

    QString email;
    QString login;
    QString firstName;
    QString lastName;
    QString cdn;
    QUrl avatarUrl;
    bool isGetStatisticOnline = false; // whether usage statistics are sent for this account
};

// Compares everything but the statistics flag.
bool operator==(const User &lhs, const User &rhs);
bool operator!=(const User &lhs, const User &rhs);

} // namespace Cr

Q_DECLARE_METATYPE(Cr::User)
