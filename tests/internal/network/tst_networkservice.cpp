#include <network/NetworkService.h>

#include <fakes/localservice/LocalServiceRunner.h>

#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <atomic>
#include <chrono>
#include <memory>

using LocalService::Switch;
using Fakes::LocalServiceRunner;

namespace {

Net::Request protocolRequest(const QUrl &url, const QByteArray &authId = {})
{
    Net::Request request(url);
    for (const auto &[name, value] : LocalServiceRunner::protocolHeaders(authId))
        request.headers.setHeader(name, value);
    return request;
}

QString envelopeStatus(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value("status").toString();
}

// A service that talks as fast as loopback goes and does not end its answer by itself: HTTP 200,
// chunked, with the given pieces and then the filler again and again, whatever the request asked
// for. It stops at a cap so that a client that holds everything still ends, and counts what the
// client took off the line. Before that it may send the client on to itself a few times, each
// redirect on a connection of its own. With a pause it drips instead: a piece, then the pause, for
// as long as the client stays.
class TalkingServer : public QThread
{
public:
    TalkingServer(QByteArray headers, QList<QByteArray> pieces, QByteArray filler, qint64 cap,
                  int redirects = 0, std::chrono::milliseconds pause = {})
        : m_headers(std::move(headers))
        , m_pieces(std::move(pieces))
        , m_filler(std::move(filler))
        , m_cap(cap)
        , m_redirects(redirects)
        , m_pause(pause)
    {
        start();
        m_ready.acquire();
    }
    ~TalkingServer() override { wait(); }

    bool isListening() const { return m_port != 0; }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/sdks").arg(m_port)); }
    qint64 bytesSent() const { return m_sent; }

private:
    static constexpr int patience = 30000;

    void run() override
    {
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost))
            m_port = server.serverPort();
        m_ready.release();
        if (!m_port)
            return;
        for (int hop = 0; hop < m_redirects; ++hop) {
            std::unique_ptr<QTcpSocket> socket = nextRequest(server);
            if (!socket)
                return;
            socket->write(QString("HTTP/1.1 302 Found\r\nLocation: /sdks/%1\r\nContent-Length: 0\r\n"
                                  "Connection: close\r\n\r\n")
                              .arg(hop + 1)
                              .toLatin1());
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(patience);
        }
        std::unique_ptr<QTcpSocket> socket = nextRequest(server);
        if (!socket)
            return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
                      + m_headers + "\r\n");
        qint64 written = 0;
        for (int i = 0; written < m_cap && (i < m_pieces.size() || !m_filler.isEmpty()); ++i) {
            const QByteArray &piece = i < m_pieces.size() ? m_pieces.at(i) : m_filler;
            socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            written += piece.size();
            while (socket->bytesToWrite() > 4 * 1024 * 1024)
                if (!socket->waitForBytesWritten(patience))
                    break;
            m_sent = written - socket->bytesToWrite();
            if (socket->state() != QAbstractSocket::ConnectedState)
                return;
            if (m_pause.count() > 0 && socket->waitForBytesWritten(patience)
                && socket->waitForDisconnected(int(m_pause.count())))
                return;
        }
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(patience))
            m_sent = written - socket->bytesToWrite();
    }

    // A new connection with the head of its request read.
    static std::unique_ptr<QTcpSocket> nextRequest(QTcpServer &server)
    {
        if (!server.waitForNewConnection(patience))
            return nullptr;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray head;
        while (!head.contains("\r\n\r\n") && socket->waitForReadyRead(patience))
            head += socket->readAll();
        return socket;
    }

    const QByteArray m_headers;
    const QList<QByteArray> m_pieces;
    const QByteArray m_filler;
    const qint64 m_cap;
    const int m_redirects;
    const std::chrono::milliseconds m_pause;
    QSemaphore m_ready;
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
};

// An answer that unpacks to far more than it weighs: a gzip member of nothing but zeros, without
// its trailer, cut in pieces.
QList<QByteArray> gzipBombPieces(int unpackedSize)
{
    const QByteArray zlib = qCompress(QByteArray(unpackedSize, '\0'), 9);
    constexpr int lengthPrefix = 4, zlibHeader = 2, zlibTrailer = 4;
    QByteArray gzip = QByteArray::fromHex("1f8b0800000000000003");
    gzip += zlib.mid(lengthPrefix + zlibHeader, zlib.size() - lengthPrefix - zlibHeader - zlibTrailer);
    QList<QByteArray> pieces;
    for (int at = 0; at < gzip.size(); at += 16 * 1024)
        pieces << gzip.mid(at, 16 * 1024);
    return pieces;
}

// Counts what each reply of the manager took in, unpacked, however the reply ended.
class CountingManager : public QNetworkAccessManager
{
public:
    qint64 bytesReceived = 0;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64) { bytesReceived = std::max(bytesReceived, received); });
        return reply;
    }
};

// Sends each of `hops` paths on to the next with that status, the last to `target`; the paths,
// the first asked for first, followed by `target`.
QList<QByteArray> redirectChain(LocalServiceRunner &service, int hops, const QByteArray &target,
                                int status = 302)
{
    QList<QByteArray> paths;
    for (int i = 0; i < hops; ++i)
        paths << "/hop" + QByteArray::number(i);
    paths << target;
    for (int i = 0; i < hops; ++i)
        service.addSwitch(Switch::redirect(paths.at(i + 1), status).onPath(paths.at(i)));
    return paths;
}

using TwoServices = std::function<QUrl(LocalServiceRunner &, LocalServiceRunner &)>;

} // namespace

Q_DECLARE_METATYPE(std::function<QUrl(LocalServiceRunner &)>)
Q_DECLARE_METATYPE(TwoServices)

class tst_NetworkService : public QObject
{
    Q_OBJECT

    using Setup = std::function<QUrl(LocalServiceRunner &)>;

private Q_SLOTS:
    void replyCarriesStatusBodyAndHeaders()
    {
        LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);
        QSignalSpy started(&network, &Net::INetworkService::started);
        QSignalSpy finished(&network, &Net::INetworkService::finished);

        const Net::Request request = protocolRequest(service.url("/healthCheck"), service.signIn());
        const Net::Response response = Base::waitResult(network.get(request));

        QCOMPARE(response.httpCode, qint16(200));
        QCOMPARE(response.errorCode, quint16(QNetworkReply::NoError));
        QCOMPARE(response.requestId, request.id);
        QCOMPARE(envelopeStatus(response.body), QString("ok"));
        QCOMPARE(response.headers.getHeader("Content-Type"), QByteArray("application/json"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).value<Net::Request>(), request);
        QCOMPARE(started.at(0).at(1).value<Net::HttpMethod>(), Net::HttpMethod::GET);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<Net::Response>().body, response.body);

        const auto logged = service.requests();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).header("X-Mirror"), QByteArray("local"));
    }

    void failedReplies_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("bodyStatus");
        QTest::newRow("404 keeps its body")
            << Setup([](LocalServiceRunner &s) { return s.url("/nowhere"); }) << 404
            << int(QNetworkReply::ContentNotFoundError) << "error";
        QTest::newRow("500") << Setup([](LocalServiceRunner &s) {
            s.addSwitch(Switch::status(500));
            return s.url("/healthCheck");
        }) << 500 << int(QNetworkReply::InternalServerError)
                             << "error";
        QTest::newRow("503") << Setup([](LocalServiceRunner &s) {
            s.addSwitch(Switch::status(503));
            return s.url("/healthCheck");
        }) << 503 << int(QNetworkReply::ServiceUnavailableError)
                             << "error";
        QTest::newRow("refused connection")
            << Setup([](LocalServiceRunner &) { return Fakes::refusingUrl(); }) << 0
            << int(QNetworkReply::ConnectionRefusedError) << "";
        QTest::newRow("closed in mid-body") << Setup([](LocalServiceRunner &s) {
            s.addSwitch(Switch::closeMidBody());
            return s.url("/healthCheck");
        }) << 200 << int(QNetworkReply::RemoteHostClosedError)
                                            << "";
        // A service that never ends its answer: the reply stops well before the service's cap.
        QTest::newRow("answer without end") << Setup([](LocalServiceRunner &s) {
            s.addSwitch(Switch::endless(8 * Net::DEFAULT_MAX_BODY_SIZE));
            return s.url("/sdks");
        }) << 200 << int(QNetworkReply::UnknownContentError)
                                             << "";
    }

    void failedReplies()
    {
        QFETCH(Setup, setup);
        QFETCH(int, httpCode);
        QFETCH(int, errorCode);
        QFETCH(QString, bodyStatus);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);

        const Net::Response response = Base::waitResult(network.get(protocolRequest(setup(service), service.signIn())));

        QCOMPARE(int(response.httpCode), httpCode);
        QCOMPARE(int(response.errorCode), errorCode);
        QVERIFY(!response.errorMessage.isEmpty());
        QCOMPARE(envelopeStatus(response.body), bodyStatus);
    }

    void answersPastTheLimitAreNotHeld_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("redirects");
        const QList<QByteArray> envelopeStart{R"({"status":"ok","data":[)"};
        QTest::newRow("fast answer without end")
            << QByteArray() << envelopeStart << QByteArray(64 * 1024, ' ') << Net::DEFAULT_MAX_BODY_SIZE << 0;
        QTest::newRow("compressed answer that unpacks past the limit")
            << QByteArray("Content-Encoding: gzip\r\n") << gzipBombPieces(32 * 1024 * 1024)
            << QByteArray() << qint64(16 * 1024) << 0;
        QTest::newRow("fast answer without end behind a redirect")
            << QByteArray() << envelopeStart << QByteArray(64 * 1024, ' ') << Net::DEFAULT_MAX_BODY_SIZE << 1;
        QTest::newRow("compressed answer behind redirects")
            << QByteArray("Content-Encoding: gzip\r\n") << gzipBombPieces(32 * 1024 * 1024)
            << QByteArray() << qint64(16 * 1024) << 3;
    }

    void answersPastTheLimitAreNotHeld()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QByteArray, filler);
        QFETCH(qint64, limit);
        QFETCH(int, redirects);
        const qint64 cap = qint64(256) * 1024 * 1024;
        // What the client may hold past the limit: one read of Qt's buffer, with room to spare.
        const qint64 heldBound = limit + 4 * 1024 * 1024;
        // What loopback and the two socket buffers may take in on top of what the client held.
        const qint64 sentBound = limit + 48 * 1024 * 1024;
        TalkingServer server(headers, pieces, filler, cap, redirects);
        QVERIFY(server.isListening());
        CountingManager manager;
        Net::NetworkService network(manager, Net::DEFAULT_TRANSFER_TIMEOUT, limit);

        const Net::Response response = Base::waitResult(network.get(protocolRequest(server.url())));
        server.wait();

        QCOMPARE(int(response.errorCode), int(QNetworkReply::UnknownContentError));
        QCOMPARE(response.errorMessage, QString("The answer is longer than %1 bytes").arg(limit));
        const QString counts = QString("held %1, sent %2").arg(manager.bytesReceived).arg(server.bytesSent());
        QVERIFY2(manager.bytesReceived <= heldBound, qPrintable(counts));
        // Nothing was unpacked on the way.
        QVERIFY2(manager.bytesReceived <= server.bytesSent(), qPrintable(counts));
        QVERIFY2(server.bytesSent() <= sentBound, qPrintable(counts));
    }

    void postSendsBody()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);
        QSignalSpy started(&network, &Net::INetworkService::started);
        Net::Request request = protocolRequest(service.url("/statistics"));
        request.headers.setHeader(Net::KnownHeader::ContentType, "application/json");
        request.body = R"({"events":[1,2]})";

        Base::waitResult(network.post(request));

        QCOMPARE(started.at(0).at(1).value<Net::HttpMethod>(), Net::HttpMethod::POST);
        const auto logged = service.requests();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).method, QByteArray("POST"));
        QCOMPARE(logged.at(0).body, request.body);
        QCOMPARE(logged.at(0).header("Content-Type"), QByteArray("application/json"));
    }

    // Qt hands a repeated header over as one field of the values joined by ", ".
    void repeatedReplyHeaderIsOneEntry()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::header("X-Twice", "first"));
        service.addSwitch(Switch::header("X-Twice", "second"));
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);

        const Net::Response response = Base::waitResult(network.get(protocolRequest(service.url("/healthCheck"))));

        QCOMPARE(response.headers.getHeader("X-Twice"), QByteArray("first, second"));
    }

    void droppingTheFutureAbortsAndDeletesTheReply()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::hang());
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);
        QSignalSpy finished(&network, &Net::INetworkService::finished);
        QPointer<QNetworkReply> reply;
        connect(&manager, &QNetworkAccessManager::finished, this, [&reply](QNetworkReply *r) { reply = r; });

        const Net::Request request = protocolRequest(service.url("/healthCheck"));
        auto future = network.get(request);
        QTRY_COMPARE(service.requests().size(), 1);
        future.reset();

        QCOMPARE(finished.size(), 1);
        const auto response = finished.at(0).at(0).value<Net::Response>();
        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.requestId, request.id);
        QVERIFY(reply);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!reply);
    }

    void transferTimeOutEndsAHangingReply()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::hang());
        QNetworkAccessManager manager;
        Net::NetworkService network(manager, std::chrono::milliseconds(50));

        const Net::Response response = Base::waitResult(network.get(protocolRequest(service.url("/healthCheck"))));

        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.httpCode, qint16(0));
    }

    // Each byte restarts Qt's transfer time-out: only the request's own limit ends a drip.
    void dripIsCutOffAtTheTimeLimit_data()
    {
        QTest::addColumn<int>("redirects");
        QTest::newRow("drip") << 0;
        QTest::newRow("drip behind a redirect") << 1;
    }

    void dripIsCutOffAtTheTimeLimit()
    {
        QFETCH(int, redirects);
        // Ten seconds of drip at most, so that a client without a limit still ends.
        TalkingServer server({}, {}, "x", 50, redirects, std::chrono::milliseconds(200));
        QVERIFY(server.isListening());
        QNetworkAccessManager manager;
        Net::NetworkService network(manager, Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
                                    std::chrono::seconds(1));

        auto future = network.get(protocolRequest(server.url()));
        const Net::Response response = Base::waitResult(future);

        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.errorMessage, QString("No complete answer within 1000 ms"));
        QVERIFY(response.body.isEmpty());
        future.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(network.findChildren<QObject *>().isEmpty());
        QVERIFY(manager.findChildren<QNetworkReply *>().isEmpty());
    }

    // One limit for the whole request: hops that each come in time may still add up past it.
    void timeLimitCoversAllHops_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("fast answer") << 0 << 0 << int(QNetworkReply::NoError);
        QTest::newRow("fast hops") << 3 << 0 << int(QNetworkReply::NoError);
        QTest::newRow("slow hops past the limit")
            << 3 << 400 << int(QNetworkReply::OperationCanceledError);
    }

    void timeLimitCoversAllHops()
    {
        QFETCH(int, hops);
        QFETCH(int, waitMs);
        QFETCH(int, errorCode);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const QList<QByteArray> paths = redirectChain(service, hops, "/healthCheck");
        if (waitMs > 0)
            service.addSwitch(Switch::delay(std::chrono::milliseconds(waitMs)));
        QNetworkAccessManager manager;
        Net::NetworkService network(manager, Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
                                    std::chrono::seconds(1));
        QSignalSpy finished(&network, &Net::INetworkService::finished);

        auto future = network.get(protocolRequest(service.url(paths.first())));
        const Net::Response response = Base::waitResult(future);

        QCOMPARE(int(response.errorCode), errorCode);
        QCOMPARE(finished.size(), 1);
        // Its limit ends with the request: nothing of it is left to fire later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(network.findChildren<QObject *>().isEmpty());
    }

    void redirectsWithinOriginAreFollowedWithTheirHeaders_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<int>("status");
        QTest::newRow("one hop") << 1 << 302;
        QTest::newRow("as many hops as allowed") << Net::NetworkService::MAX_REDIRECTS << 302;
        QTest::newRow("permanent") << 2 << 308;
    }

    void redirectsWithinOriginAreFollowedWithTheirHeaders()
    {
        QFETCH(int, hops);
        QFETCH(int, status);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const QList<QByteArray> paths = redirectChain(service, hops, "/healthCheck", status);
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);
        QSignalSpy started(&network, &Net::INetworkService::started);
        QSignalSpy finished(&network, &Net::INetworkService::finished);
        const Net::Request request = protocolRequest(service.url(paths.first()), service.signIn());

        const Net::Response response = Base::waitResult(network.get(request));

        QCOMPARE(response.errorCode, quint16(QNetworkReply::NoError));
        QCOMPARE(response.httpCode, qint16(200));
        QCOMPARE(response.requestId, request.id);
        QCOMPARE(envelopeStatus(response.body), QString("ok"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
        const auto logged = service.requests();
        QCOMPARE(logged.size(), paths.size());
        for (int i = 0; i < logged.size(); ++i) {
            QCOMPARE(logged.at(i).path, paths.at(i));
            QVERIFY(logged.at(i).hasHeader("Auth-Id"));
        }
    }

    void redirectedPostKeepsItsMethodOnlyWhereTheStatusSaysSo_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("keepsBody");
        QTest::newRow("307 keeps the method") << 307 << QByteArray("/statistics") << QByteArray("POST") << true;
        QTest::newRow("303 goes on as GET") << 303 << QByteArray("/healthCheck") << QByteArray("GET") << false;
    }

    void redirectedPostKeepsItsMethodOnlyWhereTheStatusSaysSo()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, method);
        QFETCH(bool, keepsBody);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::redirect(target, status).onPath("/old"));
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);
        Net::Request request = protocolRequest(service.url("/old"));
        request.headers.setHeader(Net::KnownHeader::ContentType, "application/json");
        request.body = R"({"events":[1,2]})";

        const Net::Response response = Base::waitResult(network.post(request));

        QCOMPARE(response.errorCode, quint16(QNetworkReply::NoError));
        const auto logged = service.requests();
        QCOMPARE(logged.size(), 2);
        QCOMPARE(logged.at(1).path, target);
        QCOMPARE(logged.at(1).method, method);
        QCOMPARE(logged.at(1).body, keepsBody ? request.body : QByteArray());
    }

    void refusedRedirectsEndAsErrors_data()
    {
        QTest::addColumn<TwoServices>("setup");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("requestsToService");
        const int maxRedirects = Net::NetworkService::MAX_REDIRECTS;
        QTest::newRow("to another origin")
            << TwoServices([](LocalServiceRunner &s, LocalServiceRunner &elsewhere) {
                   s.addSwitch(Switch::redirect(elsewhere.url("/healthCheck").toEncoded()));
                   return s.url("/healthCheck");
               })
            << int(QNetworkReply::InsecureRedirectError) << 1;
        QTest::newRow("to another origin after hops")
            << TwoServices([](LocalServiceRunner &s, LocalServiceRunner &elsewhere) {
                   return s.url(redirectChain(s, 2, elsewhere.url("/healthCheck").toEncoded()).first());
               })
            << int(QNetworkReply::InsecureRedirectError) << 2;
        QTest::newRow("to a local file") << TwoServices([](LocalServiceRunner &s, LocalServiceRunner &) {
            s.addSwitch(Switch::redirect("file:///etc/passwd"));
            return s.url("/healthCheck");
        }) << int(QNetworkReply::InsecureRedirectError) << 1;
        QTest::newRow("one hop more than allowed")
            << TwoServices([](LocalServiceRunner &s, LocalServiceRunner &) {
                   return s.url(redirectChain(s, maxRedirects + 1, "/healthCheck").first());
               })
            << int(QNetworkReply::TooManyRedirectsError) << maxRedirects + 1;
        QTest::newRow("redirect to itself") << TwoServices([](LocalServiceRunner &s, LocalServiceRunner &) {
            s.addSwitch(Switch::redirect("/healthCheck"));
            return s.url("/healthCheck");
        }) << int(QNetworkReply::TooManyRedirectsError) << maxRedirects + 1;
    }

    void refusedRedirectsEndAsErrors()
    {
        QFETCH(TwoServices, setup);
        QFETCH(int, errorCode);
        QFETCH(int, requestsToService);
        LocalServiceRunner service;
        LocalServiceRunner elsewhere;
        QVERIFY(service.isRunning() && elsewhere.isRunning());
        const QUrl url = setup(service, elsewhere);
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);
        QSignalSpy finished(&network, &Net::INetworkService::finished);

        const Net::Response response = Base::waitResult(network.get(protocolRequest(url, "secret-auth-id")));

        QCOMPARE(int(response.errorCode), errorCode);
        QVERIFY(!response.errorMessage.isEmpty());
        QVERIFY(response.body.isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(service.requests().size(), requestsToService);
        QCOMPARE(elsewhere.requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_NetworkService)
#include "tst_networkservice.moc"
