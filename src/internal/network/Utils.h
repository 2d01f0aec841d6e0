#pragma once

#include "HttpHeaders.h"
#include "Request.h"

#include <tl/optional.hpp>

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>

#include <chrono>

namespace Net {

constexpr std::chrono::milliseconds DEFAULT_TRANSFER_TIMEOUT{30000};
// The most of an answer that is held in memory: the largest catalogue is a small part of it, and
// packages and pictures stream to files instead.
constexpr qint64 DEFAULT_MAX_BODY_SIZE = 8 * 1024 * 1024;
// The time limit of a request across all its hops: Qt's transfer time-out starts again with every
// byte, so a service that drips its answer would otherwise hold it for ever.
constexpr std::chrono::milliseconds DEFAULT_REQUEST_TIMEOUT{120000};
// The most a card picture may take: far more than any card needs.
constexpr qint64 MAX_PICTURE_SIZE = 16 * 1024 * 1024;
// Redirects followed within one request.
constexpr int MAX_REDIRECTS = 5;
// The error of a request that was not sent, because too many to its host are under way or the
// network library refused a setting that bounds it: no answer came, so it says nothing of the host.
// No transfer ends with it, so that no failure of a host is taken for a request not sent.
constexpr quint16 NOT_SENT_ERROR = QNetworkReply::BackgroundRequestNotAllowedError;
// The most of an error answer that a download reads, and more than it holds of its file before its
// thread has written it.
constexpr qint64 READ_BUFFER_SIZE = 1024 * 1024;

// Whether a request failed on its way through a proxy (which refused it or asked for credentials,
// or could not be found): that says nothing of the host the request was for.
bool isProxyFailure(quint16 error);

// A web address as log lines and error texts show it: without its user, password, query and
// fragment, which may carry credentials, tokens and signatures.
QString loggedUrl(const QUrl &url);

// A text of the network library's said without the user information of any proxy the session's
// variables name, wherever it stands, and of each web address in it: a proxy's address, as the
// user's settings spell it, carries its credentials, which a password may spell with any
// character a URL would escape, and which the library quotes whole in an address it cannot read.
QString withoutUserInfo(const QString &text);

// The proxy that the session's variables name for `url`, as the network library reads them
// ("https_proxy", "http_proxy", "all_proxy", "no_proxy"), said without its user information;
// empty when none applies.
QString proxyFor(const QUrl &url);

// The time an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") names; invalid when the value is none.
QDateTime httpDate(const QByteArray &value);

// The proxy to blame for a request to `url` that failed before its host said a word: the one
// proxyFor names, unless the request had reached the host itself through it (`hostReached`: the
// TLS handshake with the host was done), whose failure it is then; empty when the host is to
// blame.
QString blamedProxy(const QUrl &url, bool hostReached);

// Whose a request is. Pictures and the thumbnails' warm-up come from the service's own host too,
// and a host gives few connections: they take only some of them, so that a sign-in never waits
// behind pictures that hang.
enum class Traffic { Service, Background };

namespace Private {

// The bounds of one request: Qt's transfer time-out, the most of its answer, and its time limit
// across all hops.
struct TransferLimits
{
    std::chrono::milliseconds transferTimeout;
    qint64 maxBodySize;
    std::chrono::milliseconds requestTimeout;
    Traffic traffic = Traffic::Service;
};

// The header's name; empty, after a soft assertion, for a value outside the enumeration.
QByteArray knownHeaderToByteArray(KnownHeader header);

bool isSameOrigin(const QUrl &lhs, const QUrl &rhs);

// Whether an answer with this HTTP status sends the client on to its "Location".
bool isRedirectStatus(int httpCode);

// For transfers that follow redirects themselves: the request to send to `location` (which may be
// relative) after `original` was redirected there. It keeps the id, headers and body, except that
// on leaving the origin it leaves "Auth-Id" and "X-RequestCode" behind. Nothing for a redirect
// from https to http, nor for one to a scheme other than http and https.
tl::optional<Request> redirectedRequest(const Request &original, const QUrl &location);

// What a redirect answer asks for: the next hop, or a refusal with the error Qt itself would have
// ended the reply with.
struct Redirect
{
    tl::optional<Request> next;
    QNetworkAccessManager::Operation operation = QNetworkAccessManager::GetOperation;
    QNetworkReply::NetworkError refusal = QNetworkReply::NoError;
    QString message;
};

// Nothing when the status and "Location" make no redirect. Only a hop within the request's
// origin is followed (InsecureRedirectError otherwise), none once `redirectsLeft` is 0
// (TooManyRedirectsError). 307 and 308 keep the method and its body; the others go on as GET.
tl::optional<Redirect> redirectOf(int httpCode, const QByteArray &location, const Request &current,
                                  QNetworkAccessManager::Operation operation, int redirectsLeft);

// The message of a transfer to `url` that failed at `proxy` (proxyFor) for `why`.
QString proxyFailedMessage(const QString &proxy, const QUrl &url, const QString &why);

// The scheme, host and port of `url`, in small letters, its default port named.
QString originOf(const QUrl &url);

// The message of a transfer to `url` that the proxy on its way refused with the HTTP `status`:
// the tunnel to the host (`tunnel`), or the request it would forward.
QString proxyRefusedMessage(const QUrl &url, int status, bool tunnel);

// The messages of answers ended for their length and for their time limit.
QString answerTooLongMessage(qint64 maxBodySize);
QString timedOutMessage(std::chrono::milliseconds requestTimeout);

} // namespace Private
} // namespace Net
