/*
 * Stores successful answers in a QAbstractNetworkCache and reads them back as Responses, keyed by
 * URL. keepAnswer keeps only error-free 200 answers that the Cache-Control header does not forbid,
 * with their headers, body and an expiry worked out by expiryOf. keptAnswer hands a kept answer
 * back only while that expiry lies ahead and its body fits the caller's limit. The cache itself is
 * the only state the two share.
 */
#include "AnswerCache.h"

#include "Utils.h"

#include <QAbstractNetworkCache>
#include <QDateTime>
#include <QNetworkReply>
#include <QRegularExpression>

#include <memory>

namespace Net {

namespace {

// A max-age directive wins over an Expires field: with "max-age=300" at 12:00:00 UTC the expiry is
// 12:05:00, whatever Expires says.
QDateTime expiryOf(const HttpHeaders &headers, const QDateTime &now)
{
    static const QRegularExpression maxAge(QStringLiteral("max-age\\s*=\\s*(\\d+)"));
    const QRegularExpressionMatch match = maxAge.match(QString::fromLatin1(headers.fieldValue("Cache-Control")));
    if (match.hasMatch())
        return now.addSecs(match.captured(1).toLongLong());
    return httpDate(headers.fieldValue("Expires"));
}

} // namespace

tl::optional<Response> keptAnswer(QAbstractNetworkCache &cache, const QUrl &url, qint64 maxBodySize)
{
    const QNetworkCacheMetaData metaData = cache.metaData(url);
    const QDateTime expiry = metaData.expirationDate();
    // An answer with no valid expiry, or whose expiry has come (equal to now counts), is treated
    // as absent.
    if (!metaData.isValid() || !expiry.isValid() || expiry <= QDateTime::currentDateTimeUtc())
        return tl::nullopt;
    const std::unique_ptr<QIODevice> data(cache.data(url));
    if (!data)
        return tl::nullopt;
    Response kept;
    // Reading one byte past the limit tells an over-long body apart: with a limit of 1000, getting
    // 1001 bytes means the body is refused.
    kept.body = data->read(maxBodySize + 1);
    if (kept.body.size() > maxBodySize)
        return tl::nullopt;
    // Only 200 answers are ever kept by keepAnswer, so the code is set rather than stored.
    kept.httpCode = 200;
    for (const QNetworkCacheMetaData::RawHeader &header : metaData.rawHeaders())
        kept.headers.setHeader(header.first, header.second);
    return kept;
}

void keepAnswer(QAbstractNetworkCache &cache, const QUrl &url, const Response &response)
{
    if (response.errorCode != QNetworkReply::NoError || response.httpCode != 200)
        return;
    const QByteArray control = response.headers.fieldValue("Cache-Control").toLower();
    // Lower-cased so that "No-Store" matches too; any occurrence in the field refuses the answer.
    if (control.contains("no-store") || control.contains("no-cache"))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QNetworkCacheMetaData metaData;
    metaData.setUrl(url);
    metaData.setSaveToDisk(true);
    metaData.setExpirationDate(expiryOf(response.headers, now));
    metaData.setLastModified(httpDate(response.headers.fieldValue("Last-Modified")));
    QNetworkCacheMetaData::RawHeaderList headers;
    for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it)
        headers << qMakePair(it.key(), it.value());
    metaData.setRawHeaders(headers);
    metaData.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
    // The cache may decline the entry and return no device, and then nothing is kept.
    QIODevice *device = cache.prepare(metaData);
    if (!device)
        return;
    // A partly written body is not inserted; the URL's entry is removed instead.
    if (device->write(response.body) == response.body.size())
        cache.insert(device);
    else
        cache.remove(url);
}

} // namespace Net
