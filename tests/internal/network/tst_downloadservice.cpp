/*
 * Tests the streams of a threaded download service against a local service holding one package
 * archive, and against a scripted server for endless, dripping or redirected answers. initTestCase
 * builds the archive, starts the service and signs in once; init clears the service's switches so
 * a redirect or status set by one test does not reach the next. Each test gets a stream from get
 * or post, records its signals with observe, waits for finished, then checks the event order,
 * body, codes, redirect reports and byte counts. The cases cover size and time limits, refused
 * redirects and aborting by dropping the stream.
 */
#include <network/ThreadedDownloadService.h>

#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/PackageFolder.h>
#include <fakes/network/TalkingServer.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>
#include <memory>

using LocalService::Switch;
using Fakes::LocalServiceRunner;
using Fakes::PackageFolder;
using Fakes::TalkingServer;
using namespace std::chrono_literals;

namespace {

// Size of the archive's content in bytes, and the progress total a full download must report.
constexpr int archiveSize = 300000;

// What a stream showed its owner, in order.
struct Observed
{
    // Events in arrival order. "data" is entered once however many readyRead signals come.
    QStringList events;
    QByteArray body;
    // Counted rather than flagged, so that a second finished signal shows up.
    int finishedCount = 0;
    // Bytes received as of the last downloadProgress signal, or -1 if none came.
    qint64 lastReceived = -1;
};

// Each connection uses the stream as its context, so it ends with the stream; `observed` must
// outlive those signals. When readWhileArriving is false the body stays in the stream for a later
// readAll.
void observe(Net::Stream *stream, Observed &observed, bool readWhileArriving)
{
    QObject::connect(stream, &Net::Stream::headersReady, stream, [stream, &observed] {
        observed.events << QStringLiteral("headers %1").arg(stream->getHttpCode());
    });
    if (readWhileArriving)
        QObject::connect(stream, &QIODevice::readyRead, stream, [stream, &observed] {
            if (!observed.events.contains("data"))
                observed.events << "data";
            observed.body += stream->readAll();
        });
    QObject::connect(stream, &Net::Stream::downloadProgress, stream,
                     [&observed](qint64 received, qint64) { observed.lastReceived = received; });
    QObject::connect(stream, &Net::Stream::finished, stream, [&observed] {
        observed.events << "finished";
        ++observed.finishedCount;
    });
}

// The default path serves the archive; tests pass /old, which their switches turn into a redirect.
Net::Request packageRequest(const LocalServiceRunner &service, const QByteArray &authId,
                            const QString &path = QStringLiteral("/downloadSdk"))
{
    QUrl url = service.url(path);
    url.setQuery(QStringLiteral("id=pkg"));
    Net::Request request(url);
    for (const auto &[name, value] : LocalServiceRunner::protocolHeaders(authId))
        request.headers.setHeader(name, value);
    return request;
}

} // namespace

// Registers Switch with the meta-type system so QList<Switch> can be a test column.
Q_DECLARE_METATYPE(Switch)

class tst_DownloadService : public QObject
{
    Q_OBJECT

    PackageFolder m_folder;
    QByteArray m_archive;
    // Held by pointer so the service is started in initTestCase, after the folder holds the
    // archive.
    std::unique_ptr<LocalServiceRunner> m_service;
    QByteArray m_authId;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_archive = m_folder.addArchive("sdk", "pkg", PackageFolder::pseudoRandom(archiveSize));
        QCOMPARE(m_archive.size(), archiveSize);
        m_service = std::make_unique<LocalServiceRunner>(m_folder.path());
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
        m_authId = m_service->signIn();
    }

    void init() { m_service->server().switches().clear(); }

    void streamsHeadersThenBody()
    {
        Net::ThreadedDownloadService downloads;
        QSignalSpy queued(&downloads, &Net::IDownloadService::queued);
        const Net::Request request = packageRequest(*m_service, m_authId);

        const std::unique_ptr<Net::Stream> stream = downloads.get(request);
        Observed observed;
        observe(stream.get(), observed, true);
        QTRY_COMPARE(observed.finishedCount, 1);

        // Headers come before any data, and finished comes exactly once, last.
        QCOMPARE(observed.events, QStringList({"headers 200", "data", "finished"}));
        QVERIFY(observed.body == m_archive);
        QCOMPARE(observed.lastReceived, qint64(archiveSize));
        QCOMPARE(stream->getId(), request.id);
        QCOMPARE(stream->getErrorCode(), ushort(0));
        QCOMPARE(stream->getHeaders().getHeader("Content-Type"), QByteArray("application/zip"));
        // queued fires once with the request, the stream it made and the method.
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.at(0).at(0).value<Net::Request>(), request);
        QCOMPARE(queued.at(0).at(1).value<const Net::Stream *>(), stream.get());
        QCOMPARE(queued.at(0).at(2).value<Net::HttpMethod>(), Net::HttpMethod::GET);
    }

    void failedRepliesFinishOnce_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<Switch>>("switches");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<int>("errorCode");
        // A refused connection gets no HTTP answer, so the expected code is 0.
        QTest::newRow("refused connection") << true << QList<Switch>() << 0
                                            << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("HTTP 503") << false << QList<Switch>{Switch::status(503)} << 503
                                  << int(QNetworkReply::ServiceUnavailableError);
    }

    void failedRepliesFinishOnce()
    {
        QFETCH(bool, refused);
        QFETCH(QList<Switch>, switches);
        QFETCH(int, httpCode);
        QFETCH(int, errorCode);
        for (const Switch &item : switches)
            m_service->addSwitch(item);
        Net::ThreadedDownloadService downloads;
        Net::Request request = packageRequest(*m_service, m_authId);
        if (refused)
            request.url = Fakes::refusingUrl();

        const std::unique_ptr<Net::Stream> stream = downloads.get(request);
        Observed observed;
        observe(stream.get(), observed, true);
        QTRY_COMPARE(observed.finishedCount, 1);
        // Gives a second finished signal the chance to arrive before the count is checked again.
        QCoreApplication::processEvents();

        QCOMPARE(observed.finishedCount, 1);
        QCOMPARE(int(stream->getHttpCode()), httpCode);
        QCOMPARE(int(stream->getErrorCode()), errorCode);
        QVERIFY(!stream->getErrorMessage().isEmpty());
        // A failed reply never reports headers with code 0.
        QCOMPARE(observed.events.contains("headers 0"), false);
    }

    void bodyLeftUnreadCanBeReadAfterTheEnd()
    {
        Net::ThreadedDownloadService downloads;
        const std::unique_ptr<Net::Stream> stream = downloads.get(packageRequest(*m_service, m_authId));
        Observed observed;
        observe(stream.get(), observed, false);
        QTRY_COMPARE(observed.finishedCount, 1);

        // A body left unread while it arrived is still held in full after finished.
        QVERIFY(stream->readAll() == m_archive);
    }

    void redirects_data()
    {
        QTest::addColumn<Net::HttpMethod>("method");
        QTest::addColumn<bool>("reported");
        QTest::newRow("GET") << Net::HttpMethod::GET << true;
        // A POST through the same 307 is not reported through redirected.
        QTest::newRow("POST") << Net::HttpMethod::POST << false;
    }

    void redirects()
    {
        QFETCH(Net::HttpMethod, method);
        QFETCH(bool, reported);
        m_service->addSwitch(Switch::redirect("/downloadSdk?id=pkg", 307).onPath("/old"));
        Net::ThreadedDownloadService downloads;
        QSignalSpy redirected(&downloads, &Net::IDownloadService::redirected);
        const Net::Request request = packageRequest(*m_service, m_authId, "/old");

        const std::unique_ptr<Net::Stream> stream =
            method == Net::HttpMethod::GET ? downloads.get(request) : downloads.post(request);
        Observed observed;
        observe(stream.get(), observed, true);
        QTRY_COMPARE(observed.finishedCount, 1);

        QCOMPARE(redirected.size(), reported ? 1 : 0);
        if (reported) {
            // redirected carries the request's id and the URL it was sent on to.
            QCOMPARE(redirected.at(0).at(0).toULongLong(), request.id);
            QCOMPARE(redirected.at(0).at(1).toUrl().path(), QString("/downloadSdk"));
            QCOMPARE(stream->getHttpCode(), short(200));
            QCOMPARE(stream->getHeaders().getHeader("Content-Type"), QByteArray("application/zip"));
        }
    }

    // Every hop is read under the same bounds. A reader that keeps up gets no more than the limit;
    // one that reads nothing leaves no more than the limit waiting.
    void answersWithoutEndStopAtTheLimits_data()
    {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<bool>("reading");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("errorCode");
        // small is 262144 bytes and large is 8388608 bytes.
        const qint64 small = 256 * 1024;
        const qint64 large = 8 * 1024 * 1024;
        const int tooLong = QNetworkReply::UnknownContentError;
        QTest::newRow("read") << 0 << true << small << tooLong;
        QTest::newRow("read behind redirects") << 3 << true << small << tooLong;
        QTest::newRow("unread") << 0 << false << large << tooLong;
        QTest::newRow("unread behind a redirect") << 1 << false << large << tooLong;
    }

    void answersWithoutEndStopAtTheLimits()
    {
        QFETCH(int, redirects);
        QFETCH(bool, reading);
        QFETCH(qint64, limit);
        QFETCH(int, errorCode);
        // The most the server sends, 67108864 bytes, so a stream that never stops still ends.
        const qint64 cap = qint64(64) * 1024 * 1024;
        // What loopback and the two socket buffers may take in on top of what the reply held.
        const qint64 sentBound = limit + 2 * Net::READ_BUFFER_SIZE + 48 * 1024 * 1024;
        // The server repeats a 64 KiB chunk up to cap, after `redirects` redirect hops.
        TalkingServer server("Content-Type: image/png\r\n", {}, QByteArray(64 * 1024, 'p'), cap, redirects);
        QVERIFY(server.isListening());
        // The size limit ends the answer, not the time limit: a loaded machine (the sanitizer suite
        // beside other tests) may take seconds to move the megabytes.
        Net::ThreadedDownloadService downloads(Net::DEFAULT_TRANSFER_TIMEOUT, limit, 20s);

        const std::unique_ptr<Net::Stream> stream = downloads.get(Net::Request(server.url()));
        Observed observed;
        observe(stream.get(), observed, reading);
        QTRY_COMPARE_WITH_TIMEOUT(observed.finishedCount, 1, 30000);
        // Taken before readAll drains it, so the count shows what was left waiting.
        const qint64 unread = stream->bytesAvailable();
        const QByteArray leftOver = stream->readAll();
        // The stream is closed before waiting, so the server's sending can end.
        stream->close();
        server.wait();

        QCOMPARE(int(stream->getErrorCode()), errorCode);
        QCOMPARE(observed.events.first(), QStringLiteral("headers 200"));
        const QString counts = QString("read %1, unread %2, received %3, sent %4")
                                   .arg(observed.body.size()).arg(unread).arg(observed.lastReceived)
                                   .arg(server.bytesSent());
        // What was read during arrival plus what was left must fit within the limit.
        QVERIFY2(observed.body.size() + leftOver.size() <= limit, qPrintable(counts));
        // Progress may run ahead of the limit by up to two read buffers.
        QVERIFY2(observed.lastReceived <= limit + 2 * Net::READ_BUFFER_SIZE, qPrintable(counts));
        QVERIFY2(server.bytesSent() <= sentBound, qPrintable(counts));
    }

    // Each byte restarts Qt's transfer time-out: only the stream's own limit ends a drip.
    void dripIsCutOffAtTheTimeLimit_data()
    {
        QTest::addColumn<int>("redirects");
        QTest::newRow("drip") << 0;
        QTest::newRow("drip behind a redirect") << 1;
    }

    void dripIsCutOffAtTheTimeLimit()
    {
        QFETCH(int, redirects);
        // Ten seconds of drip at most, so that a stream without a limit still ends.
        TalkingServer server("Content-Type: image/png\r\n", {}, "x", 50, redirects, 200ms);
        QVERIFY(server.isListening());
        Net::ThreadedDownloadService downloads(Net::DEFAULT_TRANSFER_TIMEOUT, Net::MAX_PICTURE_SIZE, 1s);

        auto stream = downloads.get(Net::Request(server.url()));
        Observed observed;
        observe(stream.get(), observed, true);
        QTRY_COMPARE_WITH_TIMEOUT(observed.finishedCount, 1, 30000);

        QCOMPARE(stream->getErrorCode(), ushort(QNetworkReply::OperationCanceledError));
        // The message gives the 1 s limit in milliseconds.
        QCOMPARE(stream->getErrorMessage(), QString("No complete answer within 1000 ms"));
    }

    void refusedRedirectsEndTheStream_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("requests");
        // A redirect to another host and port is refused, so only the request to /old reaches the
        // service.
        QTest::newRow("to another origin") << QByteArray("http://127.0.0.2:1/downloadSdk?id=pkg")
                                           << int(QNetworkReply::InsecureRedirectError) << 1;
        QTest::newRow("to a local file") << QByteArray("file:///etc/passwd")
                                         << int(QNetworkReply::InsecureRedirectError) << 1;
        // Each hop back to /old reaches the service: the first request plus MAX_REDIRECTS more
        // before the error.
        QTest::newRow("to itself for ever") << QByteArray("/old?id=pkg")
                                            << int(QNetworkReply::TooManyRedirectsError)
                                            << 1 + Net::MAX_REDIRECTS;
    }

    void refusedRedirectsEndTheStream()
    {
        QFETCH(QByteArray, location);
        QFETCH(int, errorCode);
        QFETCH(int, requests);
        m_service->addSwitch(Switch::redirect(location).onPath("/old"));
        // The log is cleared so the request count below holds only this test's requests.
        m_service->server().log().clear();
        Net::ThreadedDownloadService downloads;

        const std::unique_ptr<Net::Stream> stream = downloads.get(packageRequest(*m_service, m_authId, "/old"));
        Observed observed;
        observe(stream.get(), observed, true);
        QTRY_COMPARE(observed.finishedCount, 1);

        QCOMPARE(int(stream->getErrorCode()), errorCode);
        QVERIFY(!stream->getErrorMessage().isEmpty());
        // A refused redirect delivers no body.
        QVERIFY(observed.body.isEmpty());
        QCOMPARE(m_service->requests().size(), requests);
    }

    // The host hears of the end at once: it stops sending long before the answer it was giving ends.
    void droppingTheStreamAbortsTheTransfer()
    {
        // 16 MiB. The check below lets the server send less than a quarter of it, 4 MiB, after the
        // drop.
        const qint64 cap = 16 * 1024 * 1024;
        TalkingServer server("Content-Type: image/png\r\n", {}, QByteArray(4096, 'p'), cap, 0, 5ms);
        QVERIFY(server.isListening());
        Net::ThreadedDownloadService downloads(Net::DEFAULT_TRANSFER_TIMEOUT, cap);
        auto stream = downloads.get(Net::Request(server.url()));
        Observed observed;
        observe(stream.get(), observed, false);
        // Waits until data is flowing, so the drop comes in the middle of the transfer.
        QTRY_VERIFY(observed.lastReceived > 0);

        // Destroying the stream is the only signal the transfer gets to stop.
        stream.reset();
        server.wait();

        QVERIFY2(server.bytesSent() < cap / 4, qPrintable(QString("sent %1").arg(server.bytesSent())));
    }

    void writingFails()
    {
        Net::ThreadedDownloadService downloads;
        const std::unique_ptr<Net::Stream> stream = downloads.get(packageRequest(*m_service, m_authId));
        // Writing to the stream logs a Qt warning about a read-only device; the test expects it,
        // and the write returns -1.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ReadOnly device"));
        QCOMPARE(stream->write("x"), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(tst_DownloadService)
#include "tst_downloadservice.moc"
