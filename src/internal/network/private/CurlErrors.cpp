/*
 * Translates libcurl result codes and HTTP status codes into QNetworkReply error values, returned
 * as quint16. Both functions are plain switches with no state of their own, so they can be called
 * from any thread and in any order.
 */
#include "CurlErrors.h"

#include <QNetworkReply>

#include <curl/curl.h>

namespace Net::Private {

quint16 errorOfCurl(int curlCode)
{
    // The int is cast back to CURLcode so that each case can name libcurl's constant. Any code not
    // listed falls to UnknownNetworkError.
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK:
        return QNetworkReply::NoError;
    case CURLE_COULDNT_CONNECT:
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_COULDNT_RESOLVE_HOST:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::ProxyNotFoundError;
    // A libcurl timeout is reported as OperationCanceledError, the same value the program's own
    // deadlines use for a request that ran past its limit.
    case CURLE_OPERATION_TIMEDOUT:
        return QNetworkReply::OperationCanceledError;
    // Each of these codes means the exchange broke off or came back empty, and each is reported as
    // the remote host closing the connection.
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QNetworkReply::RemoteHostClosedError;
    // Every TLS-related failure collapses into one handshake error, so a caller cannot tell a bad
    // certificate from a bad cipher by this value alone.
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QNetworkReply::ProtocolUnknownError;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return QNetworkReply::ProtocolFailure;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

quint16 errorOfStatus(int httpCode)
{
    // Statuses with a Qt error of their own are matched here. Any other status is classified by
    // its range below.
    switch (httpCode) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        break;
    }
    // Example: 429 is not listed, so it becomes UnknownContentError, and 502 becomes
    // UnknownServerError. A status of 302, 200, 0 or a negative value gives NoError.
    if (httpCode >= 400 && httpCode < 500)
        return QNetworkReply::UnknownContentError;
    if (httpCode >= 500)
        return QNetworkReply::UnknownServerError;
    return QNetworkReply::NoError;
}

} // namespace Net::Private
