#include "Utils.h"

#include <base/SoftAssert.h>

#include <algorithm>
#include <iterator>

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

QNetworkRequest convertRequest(const Request &request, std::chrono::milliseconds transferTimeout)
{
    QNetworkRequest converted(request.url);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        converted.setRawHeader(it.key(), it.value());
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::SameOriginRedirectPolicy);
    converted.setTransferTimeout(static_cast<int>(transferTimeout.count()));
    return converted;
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

} // namespace Net::Private
