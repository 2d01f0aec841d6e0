#include <utils/cache/Cacher.h>
#include <utils/cache/private/ThumbnailDiskCache.h>

#include <fakes/config/ConfigFile.h>
#include <fs/FileSystem.h>
#include <fs/Utils.h>

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QTemporaryDir>
#include <QTest>

using Utils::Cacher;
using Headers = QList<QNetworkCacheMetaData::RawHeader>;

class tst_ThumbnailCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void expiry_data()
    {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QDateTime>("serverExpiry");
        QTest::addColumn<bool>("keepsServerExpiry");
        const QDateTime inAMinute = now().addSecs(60);
        QTest::newRow("no caching headers") << Headers{{"Content-Type", "image/png"}}
                                            << QDateTime() << false;
        QTest::newRow("Cache-Control max-age=60")
            << Headers{{"Cache-Control", "max-age=60"}} << inAMinute << true;
        QTest::newRow("expires, lower case")
            << Headers{{"expires", "Sat, 12 Dec 2026 10:01:00 GMT"}} << inAMinute
            << true;
        QTest::newRow("Cache-Control without a valid expiry")
            << Headers{{"Cache-Control", "public"}} << QDateTime() << false;
        QTest::newRow("expiry without a caching header")
            << Headers{{"Last-Modified", "Sat, 12 Dec 2026 09:00:00 GMT"}}
            << inAMinute << false;
    }
    void expiry()
    {
        QFETCH(Headers, headers);
        QFETCH(QDateTime, serverExpiry);
        QFETCH(bool, keepsServerExpiry);
        QNetworkCacheMetaData metaData;
        metaData.setUrl(QUrl(QStringLiteral("http://127.0.0.1/card.png")));
        metaData.setRawHeaders(headers);
        metaData.setExpirationDate(serverExpiry);

        const QNetworkCacheMetaData stored = Utils::Private::withDefaultExpiry(metaData, now());
        QCOMPARE(stored.expirationDate(), keepsServerExpiry ? serverExpiry : now().addSecs(86400));
        QCOMPARE(stored.rawHeaders(), headers);
    }

    void factoryManagersCacheInTheThumbnailsFolder()
    {
        QTemporaryDir root;
        Fakes::ConfigFile config;
        Fs::FileSystem fs(config);
        fs.setDataLocation(root.path());
        Cacher cacher(fs);
        QObject parent;
        QNetworkAccessManager *manager = cacher.getCachedNAMFactory()->create(&parent);
        QCOMPARE(manager->parent(), &parent);
        auto *cache = qobject_cast<Utils::Private::ThumbnailDiskCache *>(manager->cache());
        QVERIFY(cache);
        QCOMPARE(cache->cacheDirectory(), Fs::join({root.path(), ".tmp", "thumbnails"}) + '/');
        QCOMPARE(cache->maximumCacheSize(), Cacher::MAXIMUM_CACHE_SIZE);
    }

    void formerCacheAtExit_data()
    {
        QTest::addColumn<bool>("locationChanged");
        QTest::addColumn<bool>("partFile");
        QTest::addColumn<bool>("thumbnailsKept");
        QTest::addColumn<bool>("tmpKept");
        QTest::newRow("unchanged location") << false << true << true << true;
        QTest::newRow("changed, a saved task's part file") << true << true << false << true;
        QTest::newRow("changed, thumbnails only") << true << false << false << false;
    }
    void formerCacheAtExit()
    {
        QFETCH(bool, locationChanged);
        QFETCH(bool, partFile);
        QFETCH(bool, thumbnailsKept);
        QFETCH(bool, tmpKept);
        QTemporaryDir root;
        Fakes::ConfigFile config;
        Fs::FileSystem fs(config);
        fs.setDataLocation(Fs::join(root.path(), "old"));
        const QString tmp = Fs::join({root.path(), "old", ".tmp"});
        const QString thumbnails = Fs::join(tmp, "thumbnails");
        QVERIFY(QDir().mkpath(Fs::join(thumbnails, "data8")));
        QVERIFY(fs.touch(Fs::join({thumbnails, "data8", "entry.d"})));
        if (partFile)
            QVERIFY(fs.touch(Fs::join(tmp, "sdk.zip.part")));
        {
            Cacher cacher(fs);
            if (locationChanged)
                fs.setDataLocation(Fs::join(root.path(), "new"));
        }
        QCOMPARE(QFileInfo::exists(thumbnails), thumbnailsKept);
        QCOMPARE(QFileInfo::exists(tmp), tmpKept);
        QCOMPARE(QFileInfo::exists(Fs::join(tmp, "sdk.zip.part")), partFile);
    }

private:
    static QDateTime now() { return QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC); }
};

QTEST_GUILESS_MAIN(tst_ThumbnailCache)

#include "tst_thumbnailcache.moc"
