#include "DownloadReply.h"

#include <rest/ResumeFrom.h>

#include <network/Utils.h>

#include <tl/optional.hpp>

#include <QJsonDocument>
#include <QJsonObject>

namespace Rest::Private {

namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_PARTIAL_CONTENT = 206;
constexpr int HTTP_RANGE_NOT_SATISFIABLE = 416;

// A "Content-Range" value ("bytes FIRST-LAST/TOTAL"); TOTAL may be "*", unknown.
struct ContentRange
{
    qint64 first = -1;
    qint64 last = -1;
    // -1 when the value names none.
    qint64 total = -1;
};

// Nothing when the value is unreadable, or names no place in a file: a last byte before the
// first, or past the file's end. An empty range ("N-(N-1)/N") is nothing more of a whole file.
tl::optional<ContentRange> readContentRange(const QByteArray &contentRange)
{
    const QByteArray value = contentRange.trimmed();
    if (!value.startsWith("bytes "))
        return tl::nullopt;
    const int dash = value.indexOf('-');
    if (dash <= 6)
        return tl::nullopt;
    // A value without its "/TOTAL" is taken as one of a file of unknown length.
    const int slash = value.indexOf('/', dash);
    ContentRange range;
    bool firstOk = false;
    bool lastOk = false;
    range.first = value.mid(6, dash - 6).trimmed().toLongLong(&firstOk);
    range.last = value.mid(dash + 1, slash < 0 ? -1 : slash - dash - 1).trimmed().toLongLong(&lastOk);
    const QByteArray total = slash < 0 ? QByteArray("*") : value.mid(slash + 1).trimmed();
    bool totalOk = total == "*";
    if (!totalOk)
        range.total = total.toLongLong(&totalOk);
    if (!firstOk || !lastOk || !totalOk || range.first < 0 || range.last < range.first - 1
        || (range.total >= 0 && range.last >= range.total))
        return tl::nullopt;
    return range;
}

} // namespace

BodyVerdict judgeBody(qint64 offset, int httpCode, const QByteArray &contentRange)
{
    if (httpCode < 200 || (httpCode >= 300 && httpCode < 400))
        return BodyVerdict::Wait;
    const bool success = httpCode < 300;
    if (offset <= 0)
        return success && httpCode != HTTP_PARTIAL_CONTENT ? BodyVerdict::Write : BodyVerdict::Refuse;
    const tl::optional<ContentRange> range = readContentRange(contentRange);
    if (httpCode == HTTP_PARTIAL_CONTENT && range && range->first == offset)
        return BodyVerdict::Write;
    return httpCode == HTTP_OK ? BodyVerdict::Restart : BodyVerdict::Refuse;
}

qint64 announcedLength(int httpCode, const QByteArray &contentLength, const QByteArray &contentEncoding,
                       const QByteArray &contentRange, const QByteArray &transferEncoding)
{
    const QByteArray encoding = contentEncoding.trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
        return -1;
    const tl::optional<ContentRange> range =
        httpCode == HTTP_PARTIAL_CONTENT ? readContentRange(contentRange) : tl::nullopt;
    if (range && range->total >= 0)
        return range->total - range->first;
    // A body sent in pieces ends with its last piece, whatever "Content-Length" says beside it.
    const QByteArray transfer = transferEncoding.trimmed();
    if (!transfer.isEmpty() && transfer.compare("identity", Qt::CaseInsensitive) != 0)
        return -1;
    bool ok = false;
    const qint64 length = contentLength.trimmed().toLongLong(&ok);
    return ok && length >= 0 ? length : -1;
}

qint64 wholeLengthOfRange(int httpCode, const QByteArray &contentRange)
{
    const tl::optional<ContentRange> range =
        httpCode == HTTP_PARTIAL_CONTENT ? readContentRange(contentRange) : tl::nullopt;
    return range ? range->total : -1;
}

qint64 wholeLengthOfRefusedRange(int httpCode, const QByteArray &contentRange)
{
    const QByteArray value = contentRange.trimmed();
    if (httpCode != HTTP_RANGE_NOT_SATISFIABLE || !value.startsWith("bytes */"))
        return -1;
    bool ok = false;
    const qint64 length = value.mid(8).trimmed().toLongLong(&ok);
    return ok && length >= 0 ? length : -1;
}

QByteArray validatorOf(const QByteArray &entityTag, const QByteArray &lastModified, const QByteArray &date)
{
    const QByteArray tag = entityTag.trimmed();
    if (tag.startsWith('"') && isSendableValidator(tag))
        return tag;
    const QByteArray modified = lastModified.trimmed();
    const QDateTime modifiedAt = Net::httpDate(modified);
    const QDateTime sentAt = Net::httpDate(date);
    if (isSendableValidator(modified) && modifiedAt.isValid() && sentAt.isValid() && modifiedAt.secsTo(sentAt) >= 1)
        return modified;
    // A weak tag names a file only roughly: no range may be asked of it, but another tag is
    // another file.
    return isWeakValidator(tag) && isSendableValidator(tag) ? tag : QByteArray();
}

namespace {

// An entity tag without its weakness: two tags of one file compare so, weak or strong.
QByteArray opaqueTag(const QByteArray &entityTag)
{
    return entityTag.startsWith("W/") ? entityTag.mid(2) : entityTag;
}

} // namespace

bool namesAnotherFile(const QByteArray &validator, const QByteArray &entityTag, const QByteArray &lastModified)
{
    if (validator.isEmpty())
        return false;
    if (isWeakValidator(validator))
        return opaqueTag(entityTag.trimmed()) != opaqueTag(validator);
    // An answer that names no validator of the kind sent tells nothing of the file it sends: a
    // service or a mirror that honours ranges and not "If-Range" sends the rest of any file.
    return (validator.startsWith('"') ? entityTag : lastModified).trimmed() != validator;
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

} // namespace Rest::Private
