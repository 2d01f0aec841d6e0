#pragma once

#include "HttpHeaders.h"
#include "Request.h"

#include <tl/optional.hpp>

#include <QNetworkRequest>

#include <chrono>

namespace Net {

constexpr std::chrono::milliseconds DEFAULT_TRANSFER_TIMEOUT{30000};
// The most of an answer that is held in memory: the largest catalogue is a small part of it, and
// packages and pictures stream to files instead.
constexpr qint64 DEFAULT_MAX_BODY_SIZE = 8 * 1024 * 1024;

namespace Private {

// The header's name; empty, after a soft assertion, for a value outside the enumeration.
QByteArray knownHeaderToByteArray(KnownHeader header);

// Qt's form of a request: the URL, every raw header unchanged and the transfer time-out.
// Redirects are followed only within the request's origin (scheme, host and port), so the
// credentials that a request carries never reach another host.
QNetworkRequest convertRequest(const Request &request,
                               std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT);

bool isSameOrigin(const QUrl &lhs, const QUrl &rhs);

// Whether an answer with this HTTP status sends the client on to its "Location".
bool isRedirectStatus(int httpCode);

// For transfers that follow redirects themselves: the request to send to `location` (which may be
// relative) after `original` was redirected there. It keeps the id, headers and body, except that
// on leaving the origin it leaves "Auth-Id" and "X-RequestCode" behind. Nothing for a redirect
// from https to http, nor for one to a scheme other than http and https.
tl::optional<Request> redirectedRequest(const Request &original, const QUrl &location);

} // namespace Private
} // namespace Net
