#pragma once

#include <rest/Types.h>

#include <tl/expected.hpp>

#include <QObject>

namespace Cr {

Q_NAMESPACE

// What can go wrong in the sign-in session; the keys are known to QML through the namespace.
enum class Error {
    MirrorNotFound = 0,
    AuthIdNotFound = 1,
    UserNameNotFound = 2,
    WrongLogin = 3,
    WrongPassword = 4,
    UserBlocked = 5,
    UserDisabled = 6,
    TesselUnavailable = 7,
    EmailAlreadyInUse = 8,
    FailedTesselCreation = 9,
    IncorrectNumberOfUsers = 10,
    InvalidVerificationCode = 11,
    LoginAlreadyInUse = 12,
    UnexpectedOnDeveloper = 13,
    VerificationCodeIdNotFound = 14,
    NetworkError = 15,
    UnknownRestError = 16,
};
Q_ENUM_NS(Error)

template <class T>
using Result = tl::expected<T, Error>;

// The session's error for a failed REST operation; only the code counts.
Error fromRestError(const Rest::Error &error);

// Whether a service error means that the service no longer accepts the auth id in use.
bool invalidatesAuthId(const Rest::Error &error);

} // namespace Cr
