/*
 * Checks the local service's file serving and its catalogue rewriting over raw HTTP. rawGet writes
 * each request byte for byte on a TCP socket, reads until the peer closes, and splits the answer
 * into status, headers and body. Each test starts a fresh LocalServiceRunner on a temporary data
 * folder that initTestCase fills with a page, a picture, an accounts file and a catalogue. The
 * tests cover which targets under "/static" are served, that a switch can override a static file,
 * and that "{service}" in the catalogue becomes the address the client used.
 */
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>

#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>

using Fakes::LocalServiceRunner;

namespace {

// A status of 0 means no connection could be made within the 10 second limit.
struct RawAnswer
{
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

// A request written byte for byte as given, so that no client library tidies its target first.
RawAnswer rawGet(const QUrl &service, const QByteArray &target, const QByteArray &extraHeaders = {})
{
    QTcpSocket socket;
    socket.connectToHost(service.host(), static_cast<quint16>(service.port()));
    if (!socket.waitForConnected(10000))
        return {};
    QByteArray host = "Host: " + service.authority().toLatin1() + "\r\n";
    // If the caller supplies its own Host header, the default one is dropped so the request
    // carries only one.
    if (extraHeaders.contains("Host:"))
        host.clear();
    // "Connection: close" makes the service close the socket after answering, which is what ends
    // the read loop below.
    socket.write("GET " + target + " HTTP/1.1\r\n" + host + extraHeaders + "Connection: close\r\n\r\n");
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        reply += socket.readAll();
    // This reads whatever arrived between the last wait and the close.
    reply += socket.readAll();
    const int headerEnd = reply.indexOf("\r\n\r\n");
    RawAnswer answer;
    // The status code is the three characters after "HTTP/1.1 ": for "HTTP/1.1 404 Not Found",
    // mid(9, 3) gives "404".
    answer.status = reply.mid(9, 3).toInt();
    answer.headers = reply.left(headerEnd);
    answer.body = reply.mid(headerEnd + 4);
    return answer;
}

// The same bytes are written to disk and expected back, so a 200 answer must match them exactly.
const QByteArray PAGE = "<html><body>What is new</body></html>\n";

} // namespace

class tst_LocalServiceStatic : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private Q_SLOTS:
    void initTestCase()
    {
        // "accounts.json" sits outside "static"; the escape rows check that its "{}" never shows
        // up in an answer body.
        QVERIFY(Fakes::writeFile(m_data.filePath("static/devlog/notes.html"), PAGE));
        QVERIFY(Fakes::writeFile(m_data.filePath("static/images/card.png"), "png bytes"));
        QVERIFY(Fakes::writeFile(m_data.filePath("accounts.json"), "{}"));
        // "{service}" marks where the service puts its own address; the "file:" entry has no
        // marker and is expected back unchanged.
        QVERIFY(Fakes::writeFile(m_data.filePath("sdks_latest.json"),
                                 R"({"devlog_url": "{service}/static/devlog/notes.html",)"
                                 R"( "pictures": ["{service}/a.png", "file:b.png"], "available": true})"));
    }

    void filesOfTheStaticFolderOnly_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("page") << QByteArray("/static/devlog/notes.html") << 200 << PAGE
                              << QByteArray("text/html");
        QTest::newRow("picture") << QByteArray("/static/images/card.png") << 200
                                 << QByteArray("png bytes") << QByteArray("image/png");
        // The query string is ignored when finding the file, and the recorded path below is
        // compared without it.
        QTest::newRow("query ignored") << QByteArray("/static/images/card.png?size=2") << 200
                                       << QByteArray("png bytes") << QByteArray("image/png");
        QTest::newRow("missing") << QByteArray("/static/devlog/none.html") << 404 << QByteArray()
                                 << QByteArray();
        // A folder is not served, even though it exists.
        QTest::newRow("folder") << QByteArray("/static/devlog") << 404 << QByteArray() << QByteArray();
        QTest::newRow("parent") << QByteArray("/static/../accounts.json") << 404 << QByteArray()
                                << QByteArray();
        QTest::newRow("encoded parent") << QByteArray("/static/%2e%2e/accounts.json") << 404
                                        << QByteArray() << QByteArray();
        QTest::newRow("parent deeper") << QByteArray("/static/devlog/../../accounts.json") << 404
                                       << QByteArray() << QByteArray();
        // Every row from here down is refused with 404: parent steps, plain or percent-encoded
        // slashes and backslashes, "." steps and doubled slashes. None of them may reach a file.
        QTest::newRow("absolute") << QByteArray("/static//etc/hostname") << 404 << QByteArray()
                                  << QByteArray();
        QTest::newRow("encoded absolute") << QByteArray("/static/%2fetc/hostname") << 404
                                          << QByteArray() << QByteArray();
        QTest::newRow("current folder") << QByteArray("/static/./devlog/notes.html") << 404
                                        << QByteArray() << QByteArray();
        QTest::newRow("backslash") << QByteArray("/static/devlog%5c..%5c..%5caccounts.json") << 404
                                   << QByteArray() << QByteArray();
    }

    void filesOfTheStaticFolderOnly()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        LocalServiceRunner service(m_data.path());
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));

        // No protocol header at all: pictures and pages are read by QML, which sends none.
        const RawAnswer answer = rawGet(service.url(), target);

        QCOMPARE(answer.status, status);
        if (status == 200) {
            QCOMPARE(answer.body, body);
            QVERIFY2(answer.headers.contains("Content-Type: " + type), answer.headers.constData());
        } else {
            // A refused escape must not leak the "{}" of accounts.json.
            QVERIFY(!answer.body.contains("{}"));
        }
        // Exactly one request is recorded per test, with its raw path before any decoding, so an
        // encoded target is recorded as it was sent.
        QCOMPARE(service.requests().size(), 1);
        QCOMPARE(service.requests().at(0).rawPath, target.split('?').first());
    }

    void switchesReachStaticFiles()
    {
        LocalServiceRunner service(m_data.path());
        QVERIFY(service.isRunning());
        // times(1) limits the switch to one use: the first request gets 503, the next gets the
        // real file.
        service.addSwitch(LocalService::Switch::status(503).onPath("/static/images/card.png").times(1));
        QCOMPARE(rawGet(service.url(), "/static/images/card.png").status, 503);
        QCOMPARE(rawGet(service.url(), "/static/images/card.png").status, 200);
    }

    void cataloguesNameTheServiceAsTheClientReachedIt_data()
    {
        QTest::addColumn<QByteArray>("hostHeader");
        QTest::addColumn<QString>("address"); // "" for the service's own URL
        // An empty address stands for the service URL itself, which is only known once the service
        // is running.
        QTest::newRow("loopback and port") << QByteArray() << QString();
        QTest::newRow("another name") << QByteArray("Host: localhost:1234\r\n")
                                      << "http://localhost:1234";
    }

    void cataloguesNameTheServiceAsTheClientReachedIt()
    {
        QFETCH(QByteArray, hostHeader);
        QFETCH(QString, address);
        LocalServiceRunner service(m_data.path());
        QVERIFY(service.isRunning());
        if (address.isEmpty())
            address = service.url().toString();
        QByteArray headers = hostHeader;
        // The catalogue route needs the protocol headers of a signed-in session; these are added
        // after any Host override.
        for (const auto &[name, value] : LocalServiceRunner::protocolHeaders(service.signIn()))
            headers += name + ": " + value + "\r\n";

        const RawAnswer answer = rawGet(service.url(), "/sdks/latest", headers);

        const QJsonObject data = QJsonDocument::fromJson(answer.body).object().value("data").toObject();
        QCOMPARE(data.value("devlog_url").toString(), address + "/static/devlog/notes.html");
        QCOMPARE(data.value("pictures").toArray().at(0).toString(), address + "/a.png");
        QCOMPARE(data.value("pictures").toArray().at(1).toString(), QString("file:b.png"));
        QCOMPARE(data.value("available").toBool(), true);
    }
};

QTEST_GUILESS_MAIN(tst_LocalServiceStatic)
#include "tst_localservice_static.moc"
