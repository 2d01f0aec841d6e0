#pragma once

#include <QtGlobal>

namespace Net::Private {

// The error with which Qt's own client ends a transfer that failed as libcurl's `curlCode` says,
// so that the layers above take both alike.
quint16 errorOfCurl(int curlCode);
// The error with which Qt's own client ends an answer of this HTTP status; 0 below 400.
quint16 errorOfStatus(int httpCode);

} // namespace Net::Private
