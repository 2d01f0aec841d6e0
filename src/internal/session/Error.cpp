/*
 * Maps service errors onto session errors and tells which service errors make a remembered auth id
 * unusable. The two switches are independent: blocked and disabled users appear in both, while the
 * auth id errors have no session error of their own.
 */
#include "Error.h"

namespace Cr {

Error fromRestError(const Rest::Error &error)
{
    switch (error.code) {
    case Rest::Error::NetworkError:
        return Error::NetworkError;
    case Rest::Error::ApiUserBlocked:
        return Error::UserBlocked;
    case Rest::Error::ApiUserWrongLogin:
        return Error::WrongLogin;
    case Rest::Error::ApiUserWrongPassword:
        return Error::WrongPassword;
    case Rest::Error::ApiUserDisabled:
        return Error::UserDisabled;
    case Rest::Error::ApiUnexpectedOnDeveloper:
        return Error::UnexpectedOnDeveloper;
    case Rest::Error::ApiLoginAlreadyInUse:
        return Error::LoginAlreadyInUse;
    case Rest::Error::ApiEmailAlreadyInUse:
        return Error::EmailAlreadyInUse;
    case Rest::Error::ApiVerificationCodeIdNotFound:
        return Error::VerificationCodeIdNotFound;
    case Rest::Error::ApiInvalidVerificationCode:
        return Error::InvalidVerificationCode;
    case Rest::Error::ApiTesselUnavailable:
        return Error::TesselUnavailable;
    case Rest::Error::ApiFailedTesselCreation:
        return Error::FailedTesselCreation;
    case Rest::Error::ApiIncorrectNumberOfUsers:
        return Error::IncorrectNumberOfUsers;
    // Every other code, the auth id ones included, becomes UnknownRestError.
    default:
        return Error::UnknownRestError;
    }
}

bool invalidatesAuthId(const Rest::Error &error)
{
    switch (error.code) {
    case Rest::Error::AuthIdWasntSet:
    case Rest::Error::AuthIdNotFound:
    case Rest::Error::ApiUserBlocked:
    case Rest::Error::ApiUserDisabled:
    case Rest::Error::ApiInvalidAuthId:
    case Rest::Error::ApiExpiredAuthId:
        return true;
    // A network error is not among these, so losing the connection keeps the remembered auth id.
    default:
        return false;
    }
}

} // namespace Cr
