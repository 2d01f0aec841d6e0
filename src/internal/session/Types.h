#pragma once

#include "Error.h"
#include "User.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Cr {

// The login name last remembered, for the sign-in page.
class Credentials
{
    Q_GADGET
    Q_PROPERTY(QString username MEMBER username CONSTANT)

public:
    QString username;
};

// A successful sign-in.
struct SessionInfo
{
    User user;
    QByteArray authId; // Latin-1
};

// Names the confirmation code that the service sent by e-mail after a sign-up.
struct VerificationCode
{
    QString codeId;
};

} // namespace Cr

Q_DECLARE_METATYPE(Cr::Credentials)
