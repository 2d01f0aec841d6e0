#include <network/BoundedAccessManager.h>
#include <network/CacheWarmer.h>
#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>

#include <fakes/base/LogCapture.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/network/StallProbe.h>
#include <fakes/network/TalkingServer.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QSslKey>
#include <QSslSocket>

#include <chrono>
#include <memory>

using LocalService::Switch;
using Fakes::LocalServiceRunner;
using Fakes::TalkingServer;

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

// Services, each on a port of its own so that Qt's limit of connections to one host plays no part,
// that hold every answer until the test lets the oldest go, and count the requests they hold at
// once. Runs on the test's thread.
class HoldingServices : public QObject
{
public:
    explicit HoldingServices(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *server = new QTcpServer(this);
            if (!server->listen(QHostAddress::LocalHost))
                return;
            connect(server, &QTcpServer::newConnection, this, [this, server] {
                while (QTcpSocket *socket = server->nextPendingConnection())
                    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { hold(socket); });
            });
            urls << QUrl(QString("http://127.0.0.1:%1/card.png").arg(server->serverPort()));
        }
    }

    int held() const { return m_held.size(); }
    int mostAtOnce() const { return m_mostAtOnce; }
    void answerOldest()
    {
        QTcpSocket *socket = m_held.takeFirst();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 0\r\n"
                      "Connection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QList<QUrl> urls;

private:
    // Once the head of its request is in.
    void hold(QTcpSocket *socket)
    {
        if (m_held.contains(socket) || !socket->peek(64 * 1024).contains("\r\n\r\n"))
            return;
        m_held << socket;
        m_mostAtOnce = std::max(m_mostAtOnce, int(m_held.size()));
    }

    QList<QTcpSocket *> m_held;
    int m_mostAtOnce = 0;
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

// A disk cache in the folder, for the manager's replies or for reading what they left.
QNetworkDiskCache *cacheIn(const QTemporaryDir &folder, QNetworkAccessManager *manager = nullptr)
{
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(folder.path());
    if (manager)
        manager->setCache(cache);
    return cache;
}


// A loopback https host with a certificate of its own making, which no authority signed: it takes
// the handshake on the test's thread and never answers a request.
class SelfSignedHost : public QTcpServer
{
public:
    explicit SelfSignedHost(const QString &folder)
    {
        const QString key = folder + "/key.pem", certificate = folder + "/cert.pem";
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                  "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                                  "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return;
        QFile keyFile(key), certificateFile(certificate);
        if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
            return;
        m_key = QSslKey(keyFile.readAll(), QSsl::Ec);
        m_certificate = QSslCertificate(certificateFile.readAll());
        if (!m_key.isNull() && !m_certificate.isNull())
            listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(QString("https://127.0.0.1:%1/sdks").arg(serverPort())); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        socket->startServerEncryption();
    }

private:
    QSslKey m_key;
    QSslCertificate m_certificate;
};

// What a client of the network thread read, and the error it ended with.
struct Fetched
{
    int error = 0;
    QByteArray body;
    QString message;
};

} // namespace

// Fetches the URL with a client that reads from hosts, within the time limit, and waits for the
// fetch to end. Returns the error it ended with (0 for none).
using Fetch = std::function<int(const QUrl &url, std::chrono::milliseconds limit)>;

Q_DECLARE_METATYPE(std::function<QUrl(LocalServiceRunner &)>)
Q_DECLARE_METATYPE(Fetch)
using FetchThreaded = std::function<Fetched(const QUrl &url)>;
Q_DECLARE_METATYPE(FetchThreaded)
Q_DECLARE_METATYPE(TwoServices)

Fetched fetchThroughRest(const QUrl &url)
{
    Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
                                        std::chrono::milliseconds(5000));
    const Net::Response response = Base::waitResult(network.get(Net::Request(url)));
    return Fetched{response.errorCode, response.body, response.errorMessage};
}

Fetched fetchPicture(const QUrl &url)
{
    Net::ThreadedDownloadService pictures(Net::DEFAULT_TRANSFER_TIMEOUT, Net::MAX_PICTURE_SIZE,
                                          std::chrono::milliseconds(5000));
    const std::unique_ptr<Net::Stream> stream = pictures.get(Net::Request(url));
    QByteArray body;
    while (!stream->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        body += stream->readAll();
    }
    return Fetched{stream->getErrorCode(), body + stream->readAll(), stream->getErrorMessage()};
}

class tst_NetworkService : public QObject
{
    Q_OBJECT

    using Setup = std::function<QUrl(LocalServiceRunner &)>;

private Q_SLOTS:
    void replyCarriesStatusBodyAndHeaders()
    {
        LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        Net::ThreadedNetworkService network;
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
        Net::ThreadedNetworkService network;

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
        // What loopback and the two socket buffers may take in on top of what the client held.
        const qint64 sentBound = limit + 48 * 1024 * 1024;
        TalkingServer server(headers, pieces, filler, cap, redirects);
        QVERIFY(server.isListening());
        Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, limit);

        const Net::Response response = Base::waitResult(network.get(protocolRequest(server.url())));
        server.wait();

        QCOMPARE(int(response.errorCode), int(QNetworkReply::UnknownContentError));
        QCOMPARE(response.errorMessage, QString("The answer is longer than %1 bytes").arg(limit));
        QVERIFY(response.body.size() <= limit);
        const QString counts = QString("sent %1").arg(server.bytesSent());
        QVERIFY2(server.bytesSent() <= sentBound, qPrintable(counts));
    }

    void postSendsBody()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        Net::ThreadedNetworkService network;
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
    // A field's name says the same in any letter case: one entry, under the first spelling.
    void repeatedReplyHeaderIsOneEntry_data()
    {
        QTest::addColumn<QByteArray>("secondName");
        QTest::newRow("the same spelling") << QByteArray("X-Twice");
        QTest::newRow("another spelling") << QByteArray("x-twice");
    }

    void repeatedReplyHeaderIsOneEntry()
    {
        QFETCH(QByteArray, secondName);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::header("X-Twice", "first"));
        service.addSwitch(Switch::header(secondName, "second"));
        Net::ThreadedNetworkService network;

        const Net::Response response = Base::waitResult(network.get(protocolRequest(service.url("/healthCheck"))));

        QCOMPARE(response.headers.getHeader("X-Twice"), QByteArray("first, second"));
        QVERIFY(!response.headers.contains("x-twice"));
    }

    void droppingTheFutureAbortsTheRequest()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::hang());
        Net::ThreadedNetworkService network;
        QSignalSpy finished(&network, &Net::INetworkService::finished);

        const Net::Request request = protocolRequest(service.url("/healthCheck"));
        auto future = network.get(request);
        QTRY_COMPARE(service.requests().size(), 1);
        future.reset();

        QCOMPARE(finished.size(), 1);
        const auto response = finished.at(0).at(0).value<Net::Response>();
        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.requestId, request.id);
    }

    void transferTimeOutEndsAHangingReply()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::hang());
        Net::ThreadedNetworkService network(std::chrono::milliseconds(50));

        const Net::Response response = Base::waitResult(network.get(protocolRequest(service.url("/healthCheck"))));

        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.httpCode, qint16(0));
    }

    // A host that keeps silent past the idle limit, before its answer or within it: the request
    // ends as every time-out of the program does, in the program's words.
    void idleLimitEndsAsATimeOut_data()
    {
        QTest::addColumn<bool>("midBody");
        QTest::newRow("before the answer") << false;
        QTest::newRow("within the body") << true;
    }

    void idleLimitEndsAsATimeOut()
    {
        QFETCH(bool, midBody);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::hang());
        TalkingServer dripping({}, {"["}, "1,", 10, 0, std::chrono::seconds(20));
        QVERIFY(dripping.isListening());
        Net::ThreadedNetworkService network(std::chrono::milliseconds(1000), Net::DEFAULT_MAX_BODY_SIZE,
                                            std::chrono::seconds(60));

        const Net::Response response = Base::waitResult(
            network.get(midBody ? Net::Request(dripping.url()) : protocolRequest(service.url("/healthCheck"))));

        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.errorMessage, QString("No complete answer within 1000 ms"));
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
        Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
                                    std::chrono::seconds(1));

        auto future = network.get(protocolRequest(server.url()));
        const Net::Response response = Base::waitResult(future);

        QCOMPARE(response.errorCode, quint16(QNetworkReply::OperationCanceledError));
        QCOMPARE(response.errorMessage, QString("No complete answer within 1000 ms"));
        QVERIFY(response.body.isEmpty());
        future.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(network.findChildren<QObject *>().isEmpty());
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
        Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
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
        QTest::newRow("as many hops as allowed") << Net::MAX_REDIRECTS << 302;
        QTest::newRow("permanent") << 2 << 308;
    }

    void redirectsWithinOriginAreFollowedWithTheirHeaders()
    {
        QFETCH(int, hops);
        QFETCH(int, status);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const QList<QByteArray> paths = redirectChain(service, hops, "/healthCheck", status);
        Net::ThreadedNetworkService network;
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
        Net::ThreadedNetworkService network;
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
        const int maxRedirects = Net::MAX_REDIRECTS;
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
        Net::ThreadedNetworkService network;
        QSignalSpy finished(&network, &Net::INetworkService::finished);

        const Net::Response response = Base::waitResult(network.get(protocolRequest(url, "secret-auth-id")));

        QCOMPARE(int(response.errorCode), errorCode);
        QVERIFY(!response.errorMessage.isEmpty());
        QVERIFY(response.body.isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(service.requests().size(), requestsToService);
        QCOMPARE(elsewhere.requests().size(), 0);
    }

    // The warm-up keeps nothing of an answer but what the cache takes, and every answer ends,
    // however long it would go on and whatever redirect leads there.
    void cacheWarmingEndsEveryAnswer_data()
    {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("pauseMs");
        const qint64 endless = qint64(128) * 1024 * 1024;
        QTest::newRow("answer without end") << 0 << endless << 0;
        QTest::newRow("answer without end behind a redirect") << 1 << endless << 0;
        // Ten seconds of drip at most, so that a warm-up without a limit still ends.
        QTest::newRow("drip") << 0 << qint64(50) << 200;
        QTest::newRow("drip behind a redirect") << 1 << qint64(50) << 200;
    }

    void cacheWarmingEndsEveryAnswer()
    {
        QFETCH(int, redirects);
        QFETCH(qint64, cap);
        QFETCH(int, pauseMs);
        const qint64 limit = 256 * 1024;
        const QByteArray filler = pauseMs > 0 ? QByteArray("p") : QByteArray(64 * 1024, 'p');
        TalkingServer server("Content-Type: image/png\r\n", {}, filler, cap, redirects,
                             std::chrono::milliseconds(pauseMs));
        QVERIFY(server.isListening());
        QTemporaryDir cacheDir;
        const std::unique_ptr<QNetworkDiskCache> warmed(cacheIn(cacheDir));
        Net::CacheWarmer warmer(warmed.get(), limit, std::chrono::seconds(1));

        warmer.warm(server.url());
        QCOMPARE(warmer.pending(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(warmer.pending(), 0, 30000);
        server.wait();

        const QString counts = QString("sent %1").arg(server.bytesSent());
        // No more than loopback and the two socket buffers take in past the limit: well before
        // the service was done.
        QVERIFY2(server.bytesSent() <= limit + 48 * 1024 * 1024, qPrintable(counts));
        QVERIFY2(server.bytesSent() <= cap / 2, qPrintable(counts));
        const std::unique_ptr<QNetworkDiskCache> cache(cacheIn(cacheDir));
        QVERIFY(!cache->metaData(server.url()).isValid());
    }

    // However many pictures there are, the warm-up holds at most four answers at a time; the others
    // wait their turn and still come.
    void cacheWarmingRunsAFewAtOnce()
    {
        // The number itself, not the constant: a constant raised to hundreds would still pass.
        const int cap = 4;
        const int count = 3 * cap;
        HoldingServices services(count);
        QCOMPARE(services.urls.size(), count);
        Net::CacheWarmer warmer(nullptr, Net::MAX_PICTURE_SIZE);

        for (const QUrl &url : services.urls)
            warmer.warm(url);
        QCOMPARE(warmer.pending(), count);
        for (int answered = 0; answered < count; ++answered) {
            QTRY_COMPARE(services.held(), std::min(cap, count - answered));
            services.answerOldest();
        }
        QTRY_COMPARE(warmer.pending(), 0);

        QCOMPARE(services.mostAtOnce(), cap);
    }

    void cacheWarmingKeepsAnAnswerThatEnds()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        QTemporaryDir cacheDir;
        const std::unique_ptr<QNetworkDiskCache> warmed(cacheIn(cacheDir));
        Net::CacheWarmer warmer(warmed.get(), Net::MAX_PICTURE_SIZE);

        warmer.warm(service.url("/static/images/oil_rig-card.png"));
        warmer.warm(QUrl("file:///etc/hostname"));
        QCOMPARE(warmer.pending(), 1);
        QTRY_COMPARE(warmer.pending(), 0);

        const std::unique_ptr<QNetworkDiskCache> cache(cacheIn(cacheDir));
        QVERIFY(cache->metaData(service.url("/static/images/oil_rig-card.png")).isValid());
        QCOMPARE(service.requests().size(), 1);
    }

    // A web address may carry a user, a password and, in its query, tokens and signatures: a
    // request that fails says which address failed without any of them, in its error and in the log.
    void aFailedRequestKeepsTheAddressSecretsOutOfItsErrorAndTheLog_data()
    {
        QTest::addColumn<FetchThreaded>("fetch");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("REST request answered 404") << FetchThreaded(fetchThroughRest) << false;
        QTest::newRow("picture answered 404") << FetchThreaded(fetchPicture) << false;
        QTest::newRow("REST request redirected away") << FetchThreaded(fetchThroughRest) << true;
        QTest::newRow("picture redirected away") << FetchThreaded(fetchPicture) << true;
    }

    void aFailedRequestKeepsTheAddressSecretsOutOfItsErrorAndTheLog()
    {
        QFETCH(FetchThreaded, fetch);
        QFETCH(bool, redirected);
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const auto withSecrets = [](QUrl url) {
            url.setUserName(QStringLiteral("quser7"));
            url.setPassword(QStringLiteral("s3cr3t-pass"));
            url.setQuery(QStringLiteral("token=t0ken-123&signature=s1gn-456"));
            return url;
        };
        QUrl url = withSecrets(service.url("/nowhere"));
        if (redirected) {
            service.addSwitch(Switch::redirect(withSecrets(QUrl("http://elsewhere.invalid/sdk.zip")).toEncoded()));
            url = service.url("/healthCheck");
        }
        Fakes::LogCapture log;

        const Fetched fetched = fetch(url);

        QVERIFY(fetched.error != QNetworkReply::NoError);
        QVERIFY(!fetched.message.isEmpty());
        QStringList texts{fetched.message};
        for (const Fakes::LogCapture::Message &message : log.messages())
            texts.append(message.text);
        for (const char *secret : {"quser7", "s3cr3t-pass", "t0ken-123", "s1gn-456"})
            QVERIFY2(!texts.join('\n').contains(QLatin1String(secret)), qPrintable(texts.join('\n')));
    }

    // The network thread reads only from web hosts, and only from those whose certificate a known
    // authority signed: a local file is not read, and a host that shows a certificate of its own
    // making is not talked to, whatever URL the caller gives.
    void theNetworkThreadReadsOnlyFromTrustedWebHosts_data()
    {
        QTest::addColumn<FetchThreaded>("fetch");
        QTest::addColumn<bool>("https");
        QTest::addColumn<int>("errorCode");
        const FetchThreaded rest = fetchThroughRest;
        const FetchThreaded picture = fetchPicture;
        const int unknownProtocol = QNetworkReply::ProtocolUnknownError;
        const int handshakeFailed = QNetworkReply::SslHandshakeFailedError;
        QTest::newRow("REST request of a local file") << rest << false << unknownProtocol;
        QTest::newRow("picture from a local file") << picture << false << unknownProtocol;
        QTest::newRow("REST request to a self-signed host") << rest << true << handshakeFailed;
        QTest::newRow("picture from a self-signed host") << picture << true << handshakeFailed;
    }

    void theNetworkThreadReadsOnlyFromTrustedWebHosts()
    {
        QFETCH(FetchThreaded, fetch);
        QFETCH(bool, https);
        QFETCH(int, errorCode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QUrl url = QUrl::fromLocalFile(folder.filePath("secret.txt"));
        QFile secret(url.toLocalFile());
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6);
        secret.close();
        std::unique_ptr<SelfSignedHost> host;
        if (https) {
            if (QStandardPaths::findExecutable("openssl").isEmpty() || !QSslSocket::supportsSsl())
                QSKIP("no openssl program or no TLS in Qt to make a self-signed host with");
            host = std::make_unique<SelfSignedHost>(folder.path());
            QVERIFY(host->isListening());
            url = host->url();
        }

        const Fetched fetched = fetch(url);

        QCOMPARE(fetched.error, errorCode);
        QVERIFY(fetched.body.isEmpty());
    }
    // A request that the network library cannot be given its settings for (here an address longer
    // than it takes) is not sent, and says which it refused, rather than going out without it.
    void aRequestWhoseSettingIsRefusedIsNotSent_data()
    {
        QTest::addColumn<FetchThreaded>("fetch");
        QTest::newRow("REST request") << FetchThreaded(fetchThroughRest);
        QTest::newRow("picture") << FetchThreaded(fetchPicture);
    }

    void aRequestWhoseSettingIsRefusedIsNotSent()
    {
        QFETCH(FetchThreaded, fetch);
        LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        const QUrl url = service.url(QLatin1Char('/') + QString(8 * 1000 * 1000, QLatin1Char('a')));

        const Fetched fetched = fetch(url);

        QCOMPARE(fetched.error, int(Net::NOT_SENT_ERROR));
        QCOMPARE(fetched.message, QStringLiteral("Not sent: the network library refused its setting of the address"));
        QVERIFY(service.requests().isEmpty());
    }

    // A host that sends a header block of many thousand lines, which Qt's own client copies at a
    // cost that grows with the square of their number: the request ends at the limit of a header
    // block, and the caller's event loop keeps running meanwhile.
    void aHeaderFloodHoldsNoCaller_data()
    {
        QTest::addColumn<Fetch>("fetch");
        QTest::addColumn<bool>("distinctNames");
        const Fetch rest = [](const QUrl &url, std::chrono::milliseconds limit) {
            Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE, limit);
            return int(Base::waitResult(network.get(Net::Request(url))).errorCode);
        };
        const Fetch warmUp = [](const QUrl &url, std::chrono::milliseconds limit) {
            Net::CacheWarmer warmer(nullptr, Net::MAX_PICTURE_SIZE, limit);
            warmer.warm(url);
            while (warmer.pending() > 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The warm-up tells no error: that it ended is what counts.
            return int(QNetworkReply::ProtocolFailure);
        };
        const Fetch picture = [](const QUrl &url, std::chrono::milliseconds limit) {
            Net::BoundedAccessManager manager(Net::MAX_PICTURE_SIZE, limit);
            QNetworkReply *reply = manager.get(QNetworkRequest(url));
            while (!reply->isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return int(reply->error());
        };
        QTest::newRow("REST requests, names all different") << rest << true;
        QTest::newRow("REST requests, one name again and again") << rest << false;
        QTest::newRow("warm-up of card pictures") << warmUp << true;
        QTest::newRow("card pictures of the pages") << picture << true;
    }

    void aHeaderFloodHoldsNoCaller()
    {
        QFETCH(Fetch, fetch);
        QFETCH(bool, distinctNames);
        // Enough lines that Qt's copy takes many times the limit on any machine.
        const int lines = distinctNames ? 40000 : 80000;
        const std::chrono::milliseconds limit(1000);
        TalkingServer server(Fakes::headerFlood(lines, distinctNames) + "Content-Length: 0\r\n", {}, {}, 0);
        QVERIFY(server.isListening());
        Fakes::StallProbe probe;

        const int error = fetch(server.url(), limit);

        // The header block's cap, or the time limit where a slow build sends less than the cap
        // within it: either way the request ended at a limit of its own.
        QVERIFY2(error == int(QNetworkReply::ProtocolFailure) || error == int(QNetworkReply::OperationCanceledError),
                 qPrintable(QString::number(error)));
        // Not a measure of speed: the loop was held for no more than the whole limit, where Qt's
        // copy alone takes many times as long.
        QVERIFY2(probe.longestGapMs() < limit.count(),
                 qPrintable(QString("the event loop was held for %1 ms").arg(probe.longestGapMs())));
    }
};

QTEST_GUILESS_MAIN(tst_NetworkService)
#include "tst_networkservice.moc"
