#include "DownloadReply.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Rest::Private {

namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_PARTIAL_CONTENT = 206;

// The first byte of a "Content-Range" value ("bytes FIRST-LAST/TOTAL"); -1 when unreadable.
qint64 rangeStart(const QByteArray &contentRange)
{
    const QByteArray value = contentRange.trimmed();
    if (!value.startsWith("bytes "))
        return -1;
    const int dash = value.indexOf('-');
    bool ok = false;
    const qint64 first = value.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return dash > 6 && ok ? first : -1;
}

} // namespace

BodyVerdict judgeBody(qint64 offset, int httpCode, const QByteArray &contentRange)
{
    if (httpCode < 200 || (httpCode >= 300 && httpCode < 400))
        return BodyVerdict::Wait;
    const bool success = httpCode < 300;
    if (offset <= 0)
        return success && httpCode != HTTP_PARTIAL_CONTENT ? BodyVerdict::Write : BodyVerdict::Refuse;
    if (httpCode == HTTP_PARTIAL_CONTENT && rangeStart(contentRange) == offset)
        return BodyVerdict::Write;
    return httpCode == HTTP_OK ? BodyVerdict::Restart : BodyVerdict::Refuse;
}

qint64 announcedLength(const QByteArray &contentLength, const QByteArray &contentEncoding)
{
    const QByteArray encoding = contentEncoding.trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
        return -1;
    bool ok = false;
    const qint64 length = contentLength.trimmed().toLongLong(&ok);
    return ok && length >= 0 ? length : -1;
}

bool isErrorBody(const QByteArray &contentType)
{
    return contentType.trimmed().startsWith("application/json");
}

Error errorFromBody(const QByteArray &body)
{
    const QJsonObject envelope = QJsonDocument::fromJson(body).object();
    if (BaseValue::fromJson(envelope).status != BaseValue::Status::Error)
        return Error(Error::NetworkError, {});
    const Error error(envelope.value(QLatin1String("data")).toObject());
    // The client's own I/O code means a failure on this side; from the service it is a network
    // failure that still carries the service's word.
    if (error.code == Error::IOError)
        return Error(Error::NetworkError, error.message);
    return error;
}

QByteArray headerValue(const Net::HttpHeaders &headers, const QByteArray &name)
{
    return headers.fieldValue(name);
}

} // namespace Rest::Private
