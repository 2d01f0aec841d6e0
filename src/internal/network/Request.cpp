/*
 * Builds requests with ids from a process-wide counter and compares them by content. It also
 * writes each request as one debug line, masking the Auth-Id value and non-empty form bodies.
 */
#include "Request.h"

#include "Utils.h"

#include <atomic>

namespace Net {

namespace {

const QByteArray REDACTED = QByteArrayLiteral("<redacted>");

bool isFormBody(const Request &request)
{
    const QByteArray type = request.headers.getHeader(KnownHeader::ContentType);
    // The type is trimmed and matched by prefix, so "application/x-www-form-urlencoded;
    // charset=UTF-8" counts as a form body too.
    return type.trimmed().startsWith("application/x-www-form-urlencoded");
}

QByteArray printableHeaderValue(const QByteArray &name, const QByteArray &value)
{
    const QByteArray authId = Private::knownHeaderToByteArray(KnownHeader::AuthId);
    // The name is compared without case, so an "auth-id" header is masked as well.
    return name.compare(authId, Qt::CaseInsensitive) == 0 ? REDACTED : value;
}

} // namespace

quint64 nextId()
{
    static std::atomic<quint64> counter{0};
    // Relaxed order is enough because the count guards no other data; the 300th call, for example,
    // returns 299 % 256 = 43.
    return counter.fetch_add(1, std::memory_order_relaxed) % 256;
}

Request::Request(QUrl url)
    : id(nextId())
    , url(std::move(url))
{}

bool operator==(const Request &lhs, const Request &rhs)
{
    return lhs.headers == rhs.headers && lhs.url == rhs.url && lhs.body == rhs.body;
}

bool operator!=(const Request &lhs, const Request &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &stream, const Request &request)
{
    // An invalid URL is shown as its parse error in angle brackets.
    const QString url = request.url.isValid()
                            ? loggedUrl(request.url)
                            : QStringLiteral("<%1>").arg(request.url.errorString());
    stream << "{url: " << url.toLocal8Bit().constData() << ", headers: {";
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        stream << it.key().constData() << ": " << printableHeaderValue(it.key(), it.value()).constData();
    // An empty form body is printed as empty rather than as "<redacted>".
    const QByteArray body = isFormBody(request) && !request.body.isEmpty() ? REDACTED : request.body;
    stream << "}, body: " << body.toStdString() << "}";
    return stream;
}

} // namespace Net
