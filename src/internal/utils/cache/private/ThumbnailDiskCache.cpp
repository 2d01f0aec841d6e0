/*
 * Supplies the QML engine's network access managers. Each manager gets its own ThumbnailDiskCache
 * over the shared folder and checks each reply body with drawableCardPicture. Every reply the
 * cache stores gets an expiry date: the server's own, or one day from storage.
 */
#include "ThumbnailDiskCache.h"

#include <fs/SmallPng.h>
#include <network/BoundedAccessManager.h>

namespace Utils::Private {

QNetworkCacheMetaData withDefaultExpiry(const QNetworkCacheMetaData &metaData, const QDateTime &now)
{
    // Header names are lowered before the test, so any spelling of Cache-Control or Expires
    // counts. A valid date without either header is still replaced.
    if (metaData.expirationDate().isValid()) {
        for (const auto &header : metaData.rawHeaders()) {
            const QByteArray name = header.first.toLower();
            if (name == "cache-control" || name == "expires")
                return metaData;
        }
    }
    QNetworkCacheMetaData kept = metaData;
    // For example, a reply stored at 10:00 UTC expires at 10:00 UTC the next day, 86400 seconds
    // later.
    kept.setExpirationDate(now.toUTC().addSecs(DEFAULT_EXPIRY_SECONDS));
    return kept;
}

QIODevice *ThumbnailDiskCache::prepare(const QNetworkCacheMetaData &metaData)
{
    // The clock is read when the reply is about to be written, not when it was requested.
    return QNetworkDiskCache::prepare(withDefaultExpiry(metaData, QDateTime::currentDateTimeUtc()));
}

CachedNAMFactory::CachedNAMFactory(QString folder, qint64 maximumSize, std::chrono::milliseconds requestTimeout)
    : m_folder(std::move(folder))
    , m_maximumSize(maximumSize)
    , m_requestTimeout(requestTimeout)
{
}

tl::expected<QByteArray, QString> drawableCardPicture(const QByteArray &body)
{
    if (tl::optional<QByteArray> drawable = Fs::drawablePng(body))
        return std::move(*drawable);
    return tl::make_unexpected(QStringLiteral("Not a card picture: a PNG of at most %1 pixels a side is shown")
                                   .arg(Fs::MAX_PICTURE_SIDE));
}

QNetworkAccessManager *CachedNAMFactory::create(QObject *parent)
{
    // On the thread of each request: each gets a cache object of its own over the one folder.
    const auto makeCache = [folder = m_folder, maximumSize = m_maximumSize] {
        auto *cache = new ThumbnailDiskCache;
        cache->setCacheDirectory(folder);
        cache->setMaximumCacheSize(maximumSize);
        return cache;
    };
    auto *manager = new Net::BoundedAccessManager(Net::MAX_PICTURE_SIZE, m_requestTimeout, parent, makeCache);
    // A body that is not a drawable PNG yields the error text above instead of its bytes.
    manager->setBodyCheck(drawableCardPicture);
    return manager;
}

} // namespace Utils::Private
