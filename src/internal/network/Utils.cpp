#include "Utils.h"

#include <base/SoftAssert.h>

#include <QLocale>
#include <QStringList>

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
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

namespace {

// The variables that may name a proxy: those the network library reads, and the one other programs
// read for plain http.
constexpr const char *PROXY_VARIABLES[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};

// Where the authority of a proxy's address, as the user's settings spell it, begins: past its
// scheme when it names one, which a password may hold a "://" of too.
int authorityStart(const QString &address)
{
    const int schemeEnd = address.indexOf(QLatin1String("://"));
    const auto isSchemeCharacter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-')
               || c == QLatin1Char('.');
    };
    const QStringRef scheme = address.leftRef(std::max(schemeEnd, 0));
    const bool named = !scheme.isEmpty() && scheme.at(0).isLetter()
                       && std::all_of(scheme.cbegin(), scheme.cend(), isSchemeCharacter);
    return named ? schemeEnd + 3 : 0;
}

// The end of the user information of a proxy's address, at its last "@", which an unescaped
// password may hold too; -1 when it has none.
int userInfoEnd(const QString &address)
{
    const int at = address.lastIndexOf(QLatin1Char('@'));
    return at >= authorityStart(address) ? at : -1;
}

// The user information of each proxy the session's variables name, as they spell it and
// unescaped: the network library quotes an address it cannot read as it stands, whatever it holds.
QStringList proxyUserInfos()
{
    QStringList infos;
    for (const char *name : PROXY_VARIABLES) {
        const QString address = QString::fromLocal8Bit(qgetenv(name));
        const int end = userInfoEnd(address);
        const int start = authorityStart(address);
        if (end <= start)
            continue;
        const QString info = address.mid(start, end - start);
        infos << info << QUrl::fromPercentEncoding(info.toUtf8());
    }
    return infos;
}

} // namespace

QString withoutUserInfo(const QString &text)
{
    QString said = text;
    for (const QString &info : proxyUserInfos()) {
        said.remove(info + QLatin1Char('@'));
        said.remove(info);
    }
    static const QLatin1String schemeEnd("://");
    for (int from = said.indexOf(schemeEnd); from >= 0; from = said.indexOf(schemeEnd, from)) {
        from += schemeEnd.size();
        // The address ends where the text quotes or spaces it off; its user information ends at
        // its last "@", which an unescaped password may hold too.
        int end = from;
        while (end < said.size() && !said.at(end).isSpace() && said.at(end) != QLatin1Char('\'')
               && said.at(end) != QLatin1Char('"'))
            ++end;
        const int at = said.lastIndexOf(QLatin1Char('@'), end - 1);
        if (at >= from)
            said.remove(from, at + 1 - from);
    }
    return said;
}

namespace {

// The first of the variables that is set, as the network library takes them.
QByteArray firstSet(std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (const QByteArray value = qgetenv(name); !value.isEmpty())
            return value;
    }
    return {};
}

QByteArray withoutTrailingDot(QByteArray name)
{
    if (name.endsWith('.'))
        name.chop(1);
    return name;
}

// Whether an entry of no_proxy ("10.0.0.0/8", "10.1.2.3") holds `address`. A missing or zero count
// of network bits compares the whole address.
bool holdsAddress(const QByteArray &entry, const in_addr &address)
{
    const int slash = entry.indexOf('/');
    in_addr network{};
    if (::inet_pton(AF_INET, entry.left(slash < 0 ? entry.size() : slash).constData(), &network) != 1)
        return false;
    // Read as far as it is a number, as the library reads it.
    const long bits = slash < 0 ? 32 : std::strtol(entry.constData() + slash + 1, nullptr, 10);
    if (bits < 0 || bits > 32)
        return false;
    const quint32 mask = bits == 0 || bits == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> bits);
    return (ntohl(address.s_addr) & mask) == (ntohl(network.s_addr) & mask);
}

// Whether an entry of no_proxy ("example.com", ".example.com") names `name` or a domain it is in.
bool holdsName(const QByteArray &entry, const QByteArray &name)
{
    QByteArray domain = withoutTrailingDot(entry.toLower());
    if (domain.startsWith('.'))
        domain.remove(0, 1);
    return !domain.isEmpty() && (name == domain || name.endsWith('.' + domain));
}

// As the network library reads no_proxy: only the whole list as one star lets every host by; an
// IPv4 address is held only by an entry of an address or a network of them, never as a part of a
// name; any other host, an IPv6 address too, by the name or a domain of it.
bool isExempt(const QByteArray &host, const QByteArray &noProxy)
{
    if (noProxy == "*")
        return true;
    in_addr address{};
    const bool byAddress = ::inet_pton(AF_INET, host.constData(), &address) == 1;
    const QByteArray name = withoutTrailingDot(host.toLower());
    QByteArray entry;
    for (const char c : noProxy + ',') {
        if (c != ',' && c != ' ' && c != '\t') {
            entry += c;
            continue;
        }
        if (!entry.isEmpty() && (byAddress ? holdsAddress(entry, address) : holdsName(entry, name)))
            return true;
        entry.clear();
    }
    return false;
}

} // namespace

QString proxyFor(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Only the small letters name the proxy of plain http: a web server's programs see a request's
    // "Proxy" header as HTTP_PROXY.
    const QByteArray named = scheme == QLatin1String("http") ? firstSet({"http_proxy"})
                             : scheme == QLatin1String("https") ? firstSet({"https_proxy", "HTTPS_PROXY"})
                                                                : QByteArray();
    const QByteArray proxy = named.isEmpty() ? firstSet({"all_proxy", "ALL_PROXY"}) : named;
    if (proxy.isEmpty() || isExempt(url.host(QUrl::FullyEncoded).toLatin1(), firstSet({"no_proxy", "NO_PROXY"})))
        return {};
    QString address = QString::fromLocal8Bit(proxy);
    const int start = authorityStart(address);
    if (const int end = userInfoEnd(address); end >= 0)
        address.remove(start, end + 1 - start);
    return start > 0 ? address : QLatin1String("http://") + address;
}

QDateTime httpDate(const QByteArray &value)
{
    QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(value.trimmed()),
                                             QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    date.setTimeSpec(Qt::UTC);
    return date;
}

QString blamedProxy(const QUrl &url, bool hostReached)
{
    return hostReached ? QString() : proxyFor(url);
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

QString proxyFailedMessage(const QString &proxy, const QUrl &url, const QString &why)
{
    return QStringLiteral("The proxy %1 failed on the way to %2: %3").arg(proxy, url.host(), why);
}

QString originOf(const QUrl &url)
{
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return url.scheme().toLower() + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(url.port(secure ? 443 : 80));
}

QString proxyRefusedMessage(const QUrl &url, int status, bool tunnel)
{
    return QStringLiteral("The proxy refused the %1 to %2: HTTP %3")
        .arg(tunnel ? QLatin1String("tunnel") : QLatin1String("request"), originOf(url))
        .arg(status);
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
