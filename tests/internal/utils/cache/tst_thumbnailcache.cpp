#include <utils/cache/Cacher.h>
#include <utils/cache/private/ThumbnailDiskCache.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/HostilePictures.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/network/TalkingServer.h>
#include <fs/FileSystem.h>
#include <fs/SmallPng.h>
#include <fs/Utils.h>
#include <network/BoundedAccessManager.h>

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using Fakes::LocalServiceRunner;
using Fakes::TalkingServer;
using LocalService::Switch;
using Utils::Cacher;
using Headers = QList<QNetworkCacheMetaData::RawHeader>;
using namespace std::chrono_literals;
namespace Pictures = Fakes::HostilePictures;

namespace {

// A cache in a folder of its own, and the managers that the engine makes through its factory.
struct CardPictures
{
    explicit CardPictures(std::chrono::milliseconds timeLimit = Net::DEFAULT_REQUEST_TIMEOUT)
    {
        fs.setDataLocation(root.path());
        cacher = std::make_unique<Cacher>(fs, timeLimit);
    }

    QNetworkAccessManager *newManager() { return cacher->getCachedNAMFactory()->create(&parent); }

    QTemporaryDir root;
    Fakes::ConfigFile config;
    Fs::FileSystem fs{config};
    std::unique_ptr<Cacher> cacher;
    QObject parent;
};

// A card picture as the engine's picture reader takes it: everything at once, when it ends.
struct Fetched
{
    int error = -1;
    QString errorString;
    QByteArray body;
};

Fetched fetch(QNetworkAccessManager &manager, const QUrl &url)
{
    const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    Fetched fetched;
    if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, 60000))
        return fetched;
    fetched.error = reply->error();
    fetched.errorString = reply->errorString();
    fetched.body = reply->readAll();
    return fetched;
}

// A grey PNG of `size` whose pixels are noise, so that it weighs about a byte a pixel.
QByteArray noisyPng(const QSize &size)
{
    QByteArray rows;
    QRandomGenerator noise(89);
    for (int y = 0; y < size.height(); ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < size.width(); ++x)
            rows += char(noise.bounded(256));
    }
    return Pictures::greyPng(size, rows);
}

// A server that sends the bytes as one whole answer with these headers.
std::unique_ptr<TalkingServer> answering(const QByteArray &headers, const QByteArray &body)
{
    return std::make_unique<TalkingServer>(headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n",
                                           QList<QByteArray>{body}, QByteArray(), body.size());
}

} // namespace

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
        auto *manager = qobject_cast<Net::BoundedAccessManager *>(cacher.getCachedNAMFactory()->create(&parent));
        QVERIFY(manager);
        QCOMPARE(manager->parent(), &parent);
        auto *cache = qobject_cast<Utils::Private::ThumbnailDiskCache *>(manager->answerCache());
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

    // Whatever the service sends, a card picture ends: past the size limit, refused at once and
    // its answer no longer read; at the time limit, however slowly it comes; behind a redirect,
    // under the same bounds.
    void answersFromOutsideEnd_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("redirects");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("errorCode");
        const QByteArray png = "Content-Type: image/png\r\n";
        const QByteArray flood(64 * 1024, 'p');
        const qint64 endless = qint64(256) * 1024 * 1024;
        const qint64 pastTheLimit = Net::MAX_PICTURE_SIZE + 1;
        const int tooLong = QNetworkReply::UnknownContentError;
        const int timedOut = QNetworkReply::OperationCanceledError;
        QTest::newRow("without end") << png << flood << endless << 0 << 0 << tooLong;
        QTest::newRow("declared past the limit")
            << png + "Content-Length: " + QByteArray::number(pastTheLimit) + "\r\n" << flood << pastTheLimit
            << 0 << 0 << tooLong;
        QTest::newRow("without end behind a redirect") << png << flood << endless << 1 << 0 << tooLong;
        // Ten seconds of drip at most, so that a manager without a time limit still ends.
        QTest::newRow("drip") << png << QByteArray("p") << qint64(50) << 0 << 200 << timedOut;
    }
    void answersFromOutsideEnd()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, filler);
        QFETCH(qint64, cap);
        QFETCH(int, redirects);
        QFETCH(int, pauseMs);
        QFETCH(int, errorCode);
        TalkingServer server(headers, {}, filler, cap, redirects, std::chrono::milliseconds(pauseMs));
        QVERIFY(server.isListening());
        // Short for a drip only: a slow machine still reads the others within their limit.
        CardPictures pictures(pauseMs > 0 ? 1s : Net::DEFAULT_REQUEST_TIMEOUT);
        QNetworkAccessManager *manager = pictures.newManager();

        const Fetched fetched = fetch(*manager, server.url());
        server.wait();

        QCOMPARE(fetched.error, errorCode);
        QVERIFY(fetched.body.isEmpty());
        // What loopback and the two socket buffers may take in on top of what a picture may hold.
        const qint64 sentBound = Net::MAX_PICTURE_SIZE + 2 * Net::READ_BUFFER_SIZE + 48 * 1024 * 1024;
        QVERIFY2(server.bytesSent() <= sentBound, qPrintable(QString("sent %1").arg(server.bytesSent())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(manager->findChildren<QNetworkReply *>().isEmpty());
    }

    void redirectLeavingTheOriginIsRefused()
    {
        LocalServiceRunner service;
        LocalServiceRunner elsewhere;
        QVERIFY(service.isRunning() && elsewhere.isRunning());
        const QString path = QStringLiteral("/static/images/oil_rig-card.png");
        service.addSwitch(Switch::redirect(elsewhere.url(path).toEncoded()));
        CardPictures pictures;

        const Fetched fetched = fetch(*pictures.newManager(), service.url(path));

        QCOMPARE(fetched.error, int(QNetworkReply::InsecureRedirectError));
        QVERIFY(fetched.body.isEmpty());
        QCOMPARE(service.requests().size(), 1);
        QCOMPARE(elsewhere.requests().size(), 0);
    }

    // Only pictures are fetched: another scheme or another method never reaches the service.
    void otherRequestsAreRefused()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const QUrl picture = service.url(QStringLiteral("/static/images/oil_rig-card.png"));
        QUrl ftp = picture;
        ftp.setScheme(QStringLiteral("ftp"));
        CardPictures pictures;
        QNetworkAccessManager *manager = pictures.newManager();

        const std::unique_ptr<QNetworkReply> otherScheme(manager->get(QNetworkRequest(ftp)));
        const std::unique_ptr<QNetworkReply> post(manager->post(QNetworkRequest(picture), QByteArray("x")));
        QTRY_VERIFY(otherScheme->isFinished() && post->isFinished());

        QCOMPARE(otherScheme->error(), QNetworkReply::ProtocolUnknownError);
        QCOMPARE(post->error(), QNetworkReply::ProtocolUnknownError);
        QCOMPARE(service.requests().size(), 0);
    }

    // A picture fetched once loads again from the disk cache with its service gone, in a manager
    // made later, as the engine's picture reader makes its own.
    void pictureComesFromTheCacheWithoutTheNetwork_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("small") << noisyPng(QSize(320, 320));
        QTest::newRow("three times the read buffer") << noisyPng(QSize(1800, 1800));
    }
    void pictureComesFromTheCacheWithoutTheNetwork()
    {
        QFETCH(QByteArray, picture);
        CardPictures pictures;
        QUrl url;
        {
            const auto server = answering("Content-Type: image/png\r\n", picture);
            QVERIFY(server->isListening());
            url = server->url();
            auto *manager = qobject_cast<Net::BoundedAccessManager *>(pictures.newManager());
            QVERIFY(manager);
            const Fetched fetched = fetch(*manager, url);
            QCOMPARE(fetched.error, int(QNetworkReply::NoError));
            QCOMPARE(fetched.body, picture);
            // Kept for the day of an answer without a caching rule of its own.
            const QDateTime expiry = manager->answerCache()->metaData(url).expirationDate();
            QVERIFY(expiry > QDateTime::currentDateTimeUtc().addSecs(Utils::Private::DEFAULT_EXPIRY_SECONDS - 3600));
        }

        const Fetched again = fetch(*pictures.newManager(), url);

        QCOMPARE(again.error, int(QNetworkReply::NoError));
        QCOMPARE(again.body, picture);
    }

    // The picture reader gets a card picture from the web under the rule of a local one: the
    // drawable PNG of the answer, or an error. No other decoder sees its bytes: an SVG's inflates
    // a compressed one without a limit, and a picture too large to hold is never decoded.
    void onlyDrawablePngsReachTheReader_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shown");
        const QByteArray png = "Content-Type: image/png\r\n";
        const QByteArray small = Pictures::png(QSize(8, 8));
        QTest::newRow("small PNG") << png << small << true;
        QTest::newRow("PNG with a text chunk")
            << png << Pictures::greyPng(QSize(4, 4), Pictures::greyRows(QSize(4, 4)), Pictures::textBomb("zTXt"))
            << true;
        QTest::newRow("PNG of 16000 by 16000") << png << Pictures::png(QSize(16000, 16000)) << false;
        QTest::newRow("PNG whose data inflates past its header")
            << png << Pictures::greyPng(QSize(8, 8), Pictures::greyRows(QSize(2000, 2000))) << false;
        QTest::newRow("JPEG") << QByteArray("Content-Type: image/jpeg\r\n") << Pictures::jpeg(64) << false;
        QTest::newRow("SVG") << QByteArray("Content-Type: image/svg+xml\r\n") << Pictures::svg(100, 10) << false;
        QTest::newRow("compressed SVG")
            << QByteArray("Content-Type: image/svg+xml\r\n") << Pictures::gzip(Pictures::svg(100, 10)) << false;
        QTest::newRow("PNG in gzip Content-Encoding") << png + "Content-Encoding: gzip\r\n" << Pictures::gzip(small)
                                                      << false;
        QTest::newRow("empty") << png << QByteArray() << false;
    }
    void onlyDrawablePngsReachTheReader()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        const auto server = answering(headers, body);
        QVERIFY(server->isListening());
        CardPictures pictures;

        const Fetched fetched = fetch(*pictures.newManager(), server->url());

        if (shown) {
            QCOMPARE(fetched.error, int(QNetworkReply::NoError));
            QCOMPARE(fetched.body, Fs::drawablePng(body).value());
        } else {
            QCOMPARE(fetched.error, int(QNetworkReply::UnknownContentError));
            QVERIFY2(fetched.errorString.contains("PNG of at most 4096 pixels"), qPrintable(fetched.errorString));
            QVERIFY(fetched.body.isEmpty());
        }
    }

    // When the reader lets a picture go, as QML does when a card goes, its transfer stops: the
    // service sees the client leave while the answer still had far to go.
    void droppedPictureStopsItsTransfer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("aborted") << "abort";
        QTest::newRow("closed") << "close";
        QTest::newRow("deleted") << "delete";
    }
    void droppedPictureStopsItsTransfer()
    {
        QFETCH(QString, how);
        // Drips for far longer than the test waits, unless the client leaves.
        TalkingServer server("Content-Type: image/png\r\n", {}, QByteArray("p"), 100000, 0, 100ms);
        QVERIFY(server.isListening());
        CardPictures pictures;
        std::unique_ptr<QNetworkReply> reply(pictures.newManager()->get(QNetworkRequest(server.url())));
        QTRY_VERIFY(server.bytesSent() > 0);

        if (how == QLatin1String("abort"))
            reply->abort();
        else if (how == QLatin1String("close"))
            reply->close();
        else
            reply.reset();

        QTRY_VERIFY_WITH_TIMEOUT(server.isFinished(), 30000);
        QVERIFY(server.bytesSent() < 100000);
    }

private:
    static QDateTime now() { return QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC); }
};

QTEST_GUILESS_MAIN(tst_ThumbnailCache)

#include "tst_thumbnailcache.moc"
