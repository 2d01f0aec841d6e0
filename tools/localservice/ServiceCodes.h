#pragma once

#include <QtGlobal>

namespace LocalService {

// The error codes that the service puts into the "code" of an error envelope.
namespace Code {
constexpr quint16 Unexpected = 1000;
constexpr quint16 BrowserVersion = 1001;
constexpr quint16 AuthIdWasntSet = 1002;
constexpr quint16 AuthIdNotFound = 1003;
constexpr quint16 RequestCode = 1004;
constexpr quint16 WrongUserAgent = 1005;
constexpr quint16 RequiredParameter = 1006;
constexpr quint16 UserWrongLogin = 1008;
constexpr quint16 UserWrongPassword = 1009;
constexpr quint16 ValidationFailed = 5001;
constexpr quint16 EmailAlreadyInUse = 5102;
constexpr quint16 VerificationCodeIdNotFound = 5110;
constexpr quint16 InvalidVerificationCode = 5111;
constexpr quint16 CDNUpdateFailed = 5140;
} // namespace Code

} // namespace LocalService
