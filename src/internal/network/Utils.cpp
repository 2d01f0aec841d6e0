#include "Utils.h"

#include <base/SoftAssert.h>

#include <algorithm>
#include <iterator>

namespace Net {

bool isProxyFailure(quint16 error)
{
    return error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError;
}

QString loggedUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace Net

namespace Net::Private {

QByteArray knownHeaderToByteArray(KnownHeader header)
{
    switch (header) {
    case KnownHeader::ContentType:
        return QByteArrayLiteral("Content-Type");
    case KnownHeader::Range:
        return QByteArrayLiteral("Range");
    case KnownHeader::RequestCode:
        return QByteArrayLiteral("X-RequestCode");
    case KnownHeader::BrowserVersion:
        return QByteArrayLiteral("X-BrowserVersion");
    case KnownHeader::Mirror:
        return QByteArrayLiteral("X-Mirror");
    case KnownHeader::AuthId:
        return QByteArrayLiteral("Auth-Id");
    case KnownHeader::UserAgent:
        return QByteArrayLiteral("User-Agent");
    }
    BASE_ASSERT(false, );
    return {};
}

bool isSameOrigin(const QUrl &lhs, const QUrl &rhs)
{
    const auto defaultPort = [](const QUrl &url) {
        return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return lhs.scheme().compare(rhs.scheme(), Qt::CaseInsensitive) == 0
           && lhs.host().compare(rhs.host(), Qt::CaseInsensitive) == 0
           && defaultPort(lhs) == defaultPort(rhs);
}

bool isRedirectStatus(int httpCode)
{
    static constexpr int redirectCodes[] = {301, 302, 303, 307, 308};
    return std::find(std::begin(redirectCodes), std::end(redirectCodes), httpCode) != std::end(redirectCodes);
}

namespace {

bool isWebScheme(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
           || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

tl::optional<Request> redirectedRequest(const Request &original, const QUrl &location)
{
    const QUrl target = original.url.resolved(location);
    // Another scheme would let the service make the program read a local file or speak another
    // protocol.
    if (!isWebScheme(target))
        return tl::nullopt;
    const bool downgrade = original.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                           && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
    if (downgrade)
        return tl::nullopt;
    Request redirected = original;
    redirected.url = target;
    if (!isSameOrigin(original.url, target)) {
        const QByteArray authId = knownHeaderToByteArray(KnownHeader::AuthId);
        const QByteArray requestCode = knownHeaderToByteArray(KnownHeader::RequestCode);
        for (auto it = redirected.headers.begin(); it != redirected.headers.end();) {
            const bool credential = it.key().compare(authId, Qt::CaseInsensitive) == 0
                                    || it.key().compare(requestCode, Qt::CaseInsensitive) == 0;
            it = credential ? redirected.headers.erase(it) : std::next(it);
        }
    }
    return redirected;
}

tl::optional<Redirect> redirectOf(int httpCode, const QByteArray &location, const Request &current,
                                  QNetworkAccessManager::Operation operation, int redirectsLeft)
{
    if (location.isEmpty() || !isRedirectStatus(httpCode))
        return tl::nullopt;

    Redirect redirect;
    const tl::optional<Request> next = redirectedRequest(current, QUrl::fromEncoded(location));
    if (!next || !isSameOrigin(current.url, next->url)) {
        redirect.refusal = QNetworkReply::InsecureRedirectError;
        redirect.message = QStringLiteral("The redirect to %1 leaves the service").arg(loggedUrl(QUrl::fromEncoded(location)));
        return redirect;
    }
    if (redirectsLeft <= 0) {
        redirect.refusal = QNetworkReply::TooManyRedirectsError;
        redirect.message = QStringLiteral("More than %1 redirects").arg(MAX_REDIRECTS);
        return redirect;
    }
    redirect.next = next;
    const bool keepsMethod = httpCode == 307 || httpCode == 308;
    redirect.operation = keepsMethod ? operation : QNetworkAccessManager::GetOperation;
    if (!keepsMethod)
        redirect.next->body.clear();
    return redirect;
}

QString answerTooLongMessage(qint64 maxBodySize)
{
    return QStringLiteral("The answer is longer than %1 bytes").arg(maxBodySize);
}

QString timedOutMessage(std::chrono::milliseconds requestTimeout)
{
    return QStringLiteral("No complete answer within %1 ms").arg(requestTimeout.count());
}

} // namespace Net::Private
