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
} // namespace Code

} // namespace LocalService
