#pragma once

#include <QDateTime>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QQmlNetworkAccessManagerFactory>

#include <tl/expected.hpp>

#include <chrono>

namespace Utils::Private {

// Seconds that a reply without a caching rule of its server is kept.
constexpr qint64 DEFAULT_EXPIRY_SECONDS = 86400;

// The metadata to store: unchanged when the server gave a valid expiry through "Cache-Control" or
// "Expires", otherwise expiring DEFAULT_EXPIRY_SECONDS after `now`.
QNetworkCacheMetaData withDefaultExpiry(const QNetworkCacheMetaData &metaData, const QDateTime &now);

// What the engine's picture reader gets of a card picture from the web: its drawable PNG
// (Fs::drawablePng), the same rule as a local picture, so that no other decoder (an SVG's, which
// inflates a compressed one without a limit) and no picture too large to hold ever sees its bytes.
tl::expected<QByteArray, QString> drawableCardPicture(const QByteArray &body);

class ThumbnailDiskCache : public QNetworkDiskCache
{
    Q_OBJECT

public:
    using QNetworkDiskCache::QNetworkDiskCache;

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override;
};

// Makes the engine's managers: each fetches under the bounds of card pictures (Net::MAX_PICTURE_SIZE,
// `requestTimeout` across all hops, redirects within the origin only, drawableCardPicture for what
// the reader gets) and keeps the answers in a ThumbnailDiskCache of `folder`. The engine may call
// create from threads of its own: it reads only values fixed at construction.
class CachedNAMFactory : public QQmlNetworkAccessManagerFactory
{
public:
    CachedNAMFactory(QString folder, qint64 maximumSize, std::chrono::milliseconds requestTimeout);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    const QString m_folder;
    const qint64 m_maximumSize;
    const std::chrono::milliseconds m_requestTimeout;
};

} // namespace Utils::Private
