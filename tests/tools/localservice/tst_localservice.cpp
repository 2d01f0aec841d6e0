/*
 * Tests the local service that LocalServiceRunner starts by sending real HTTP requests through one
 * shared QNetworkAccessManager. It checks the JSON envelope of every answer, the request log, the
 * switches that change answers, the control endpoints under /_local, kept statistics, port clashes
 * and the data folder. send blocks in a nested event loop until the reply finishes and returns its
 * status, error, body and the reply itself. without and with edit header lists by name, so a row
 * can drop or replace a single protocol header. Each test starts its own runner.
 */
#include <fakes/localservice/LocalServiceRunner.h>

#include <QJsonArray>
#include <QJsonValue>
#include <QSignalSpy>
#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>

using LocalService::Switch;
using Fakes::HeaderList;
using Fakes::LocalServiceRunner;

namespace {

struct Answer
{
    int httpStatus = 0;
    int networkError = 0;
    QByteArray body;
    QNetworkReply *reply = nullptr; // valid until the manager is destroyed

    QJsonObject envelope() const { return QJsonDocument::fromJson(body).object(); }
    // Reads data.code from the envelope; it is 0 when the body is not JSON or has no code.
    int errorCode() const { return envelope().value("data").toObject().value("code").toInt(); }
};

// Sends any method with the given raw headers and waits until the reply finishes, so the test can
// read the reply synchronously. The reply is not deleted.
Answer send(QNetworkAccessManager &manager, const QByteArray &method, const QUrl &url,
            const HeaderList &headers, const QByteArray &body = {})
{
    QNetworkRequest request(url);
    // With manual redirects a 307 is the answer itself, so the test can read its status and
    // Location instead of following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // httpStatus reads 0 when the reply carries no status attribute, and networkError keeps the
    // reason.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), int(reply->error()),
            reply->readAll(), reply};
}

// Drops every header with exactly that name; the comparison is on bytes, so letter case matters.
HeaderList without(HeaderList headers, const QByteArray &name)
{
    headers.erase(std::remove_if(headers.begin(), headers.end(), [&name](const auto &pair) { return pair.first == name; }),
                  headers.end());
    return headers;
}

// Replaces any header of that name with a single one at the end, e.g. with(all, "User-Agent",
// "curl/8") leaves exactly one User-Agent.
HeaderList with(HeaderList headers, const QByteArray &name, const QByteArray &value)
{
    headers = without(headers, name);
    headers.append({name, value});
    return headers;
}

} // namespace

// m_manager is shared by every case; the replies it makes stay alive until the test object is
// destroyed.
class tst_LocalService : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_manager;

private Q_SLOTS:
    // Each row drops or spoils one protocol header, and the service still answers 200 but with an
    // error envelope and a code of its own. An unknown path answers 404 with code 1000.
    void everyAnswerIsAnEnvelope_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("errorCode");
        // The auth id is a placeholder here because signing in needs a running service; the test
        // swaps in the real id.
        const HeaderList all = LocalServiceRunner::protocolHeaders("signed-in");
        QTest::newRow("health check") << "/healthCheck" << all << 200 << "ok" << 0;
        QTest::newRow("no request code") << "/healthCheck" << without(all, "X-RequestCode") << 200 << "error" << 1004;
        QTest::newRow("no version") << "/healthCheck" << without(all, "X-BrowserVersion") << 200 << "error" << 1001;
        QTest::newRow("foreign user agent") << "/healthCheck" << with(all, "User-Agent", "curl/8") << 200 << "error"
                                            << 1005;
        QTest::newRow("no auth id") << "/healthCheck" << without(all, "Auth-Id") << 200 << "error" << 1002;
        QTest::newRow("unknown auth id") << "/healthCheck" << with(all, "Auth-Id", "made-up") << 200 << "error"
                                         << 1003;
        QTest::newRow("unknown path") << "/nowhere" << all << 404 << "error" << 1000;
    }

    void everyAnswerIsAnEnvelope()
    {
        QFETCH(QString, path);
        QFETCH(HeaderList, headers);
        QFETCH(int, httpStatus);
        QFETCH(QString, status);
        QFETCH(int, errorCode);
        LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        const QByteArray authId = service.signIn();
        // Only a header that still holds the placeholder gets the fresh id, so the "unknown auth
        // id" row keeps made-up and the "no auth id" row has nothing to replace.
        for (auto &pair : headers) {
            if (pair.second == "signed-in")
                pair.second = authId;
        }

        const Answer answer = send(m_manager, "GET", service.url(path), headers);

        QCOMPARE(answer.httpStatus, httpStatus);
        const QJsonObject envelope = answer.envelope();
        QCOMPARE(envelope.value("status").toString(), status);
        // Whatever the status, the envelope must carry a numeric httpResponseCode, a timestamp
        // made only of digits, and a data member.
        QCOMPARE(envelope.value("httpResponseCode").type(), QJsonValue::Double);
        QVERIFY(QRegularExpression("^\\d+$").match(envelope.value("timestamp").toString()).hasMatch());
        QVERIFY(envelope.contains("data"));
        QCOMPARE(answer.errorCode(), errorCode);
        // An error answer must also explain itself with a non-empty data.message.
        if (errorCode)
            QVERIFY(!envelope.value("data").toObject().value("message").toString().isEmpty());
    }

    // The session id is sent without calling signIn, so the runner's default data folder must
    // already know it.
    void presetSessionOfTheDataFolderIsSignedIn()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const Answer answer = send(m_manager, "GET", service.url("/healthCheck"),
                                   LocalServiceRunner::protocolHeaders("local-developer-session"));
        QCOMPARE(answer.envelope().value("status").toString(), QString("ok"));
    }

    // Control requests under /_local are not logged. After one POST and one GET of
    // /_local/requests, only the POST is kept, with its query, headers and body as sent.
    void logKeepsEveryRequestToTheProtocol()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        QUrl url = service.url("/templates/t1");
        url.setQuery("limit=5&skip=10");
        send(m_manager, "POST", url, {{"Content-Type", "application/x-www-form-urlencoded"}}, "a=1&b=%26");
        send(m_manager, "GET", service.url("/_local/requests"), {});

        const auto logged = service.requests();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).method, QByteArray("POST"));
        QCOMPARE(logged.at(0).path, QByteArray("/templates/t1"));
        QCOMPARE(logged.at(0).query, QByteArray("limit=5&skip=10"));
        QCOMPARE(logged.at(0).queryItems().queryItemValue("skip"), QString("10"));
        // The lookup finds Content-Type by its lower-case name, and no server-side entries such as
        // REMOTE_ADDR are mixed into the headers.
        QCOMPARE(logged.at(0).header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!logged.at(0).hasHeader("REMOTE_ADDR"));
        QCOMPARE(logged.at(0).body, QByteArray("a=1&b=%26"));
    }

    void switchesChangeTheAnswer()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const HeaderList headers = LocalServiceRunner::protocolHeaders(service.signIn());
        const QUrl health = service.url("/healthCheck");

        // times(1) makes the switch apply only once: the first request gets 503, repeated inside
        // the envelope, and the next one gets 200 again.
        service.addSwitch(Switch::status(503).times(1));
        Answer answer = send(m_manager, "GET", health, headers);
        QCOMPARE(answer.httpStatus, 503);
        QCOMPARE(answer.envelope().value("httpResponseCode").toInt(), 503);
        QCOMPARE(send(m_manager, "GET", health, headers).httpStatus, 200);

        // Switches are cleared on the server itself between steps, so each step sees only its own.
        service.server().switches().clear();
        service.addSwitch(Switch::nonJson());
        answer = send(m_manager, "GET", health, headers);
        QCOMPARE(answer.httpStatus, 200);
        // nonJson keeps the 200 status, but the body no longer parses as JSON.
        QVERIFY(QJsonDocument::fromJson(answer.body).isNull());

        service.server().switches().clear();
        // onPath limits a switch to one path: the redirect applies to /healthCheck, while the
        // header switch for /other stays out of this answer.
        service.addSwitch(Switch::redirect("/elsewhere", 307).onPath("/healthCheck"));
        service.addSwitch(Switch::header("X-Extra", "1").onPath("/other"));
        answer = send(m_manager, "GET", health, headers);
        QCOMPARE(answer.httpStatus, 307);
        QCOMPARE(answer.reply->rawHeader("Location"), QByteArray("/elsewhere"));
        QVERIFY(!answer.reply->hasRawHeader("X-Extra"));

        service.server().switches().clear();
        // Switches combine: a delay plus an extra header still leaves the normal ok envelope, now
        // with the header added.
        service.addSwitch(Switch::delay(std::chrono::milliseconds(20)));
        service.addSwitch(Switch::header("X-Extra", "1"));
        answer = send(m_manager, "GET", health, headers);
        QCOMPARE(answer.envelope().value("status").toString(), QString("ok"));
        QCOMPARE(answer.reply->rawHeader("X-Extra"), QByteArray("1"));
    }

    // closeMidBody announces a Content-Length and then closes after sending less, which Qt reports
    // as RemoteHostClosedError.
    void closeMidBodySendsHalfTheBody()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::closeMidBody());
        const Answer answer = send(m_manager, "GET", service.url("/healthCheck"), LocalServiceRunner::protocolHeaders());
        QCOMPARE(answer.networkError, int(QNetworkReply::RemoteHostClosedError));
        const int announced = answer.reply->header(QNetworkRequest::ContentLengthHeader).toInt();
        QVERIFY(announced > 0);
        QVERIFY(answer.body.size() < announced);
    }

    // hang holds the request without answering. Waiting until the log shows the request makes sure
    // the server has it before stop, which must then end the reply with an error rather than leave
    // it open.
    void stoppingReleasesHangingRequests()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::hang());
        QNetworkReply *reply = m_manager.get(QNetworkRequest(service.url("/healthCheck")));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QTRY_COMPARE(service.requests().size(), 1);

        service.server().stop();

        QVERIFY(finished.wait());
        QVERIFY(reply->error() != QNetworkReply::NoError);
        // Deleted here because m_manager outlives this test function.
        delete reply;
    }

    // A switch posted as JSON to /_local/switches acts like addSwitch, and an unknown kind is
    // refused with 400. DELETE on /_local/requests and on /_local/switches empties the log and the
    // switch list.
    void controlEndpointsDriveTheServiceFromOutside()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const QJsonObject item = Switch::status(500).onPath("/healthCheck").times(1).toJson();
        QCOMPARE(send(m_manager, "POST", service.url("/_local/switches"), {},
                      QJsonDocument(item).toJson()).httpStatus,
                 200);
        QCOMPARE(send(m_manager, "POST", service.url("/_local/switches"), {}, R"({"kind":"explode"})").httpStatus,
                 400);

        QCOMPARE(send(m_manager, "GET", service.url("/healthCheck"), {{"X-Probe", "yes"}}).httpStatus, 500);
        // Only the /healthCheck request is in the log, since control requests are not logged, and
        // it is read back through LoggedRequest::fromJson.
        const Answer log = send(m_manager, "GET", service.url("/_local/requests"), {});
        const QJsonArray requests = QJsonDocument::fromJson(log.body).object().value("requests").toArray();
        QCOMPARE(requests.size(), 1);
        const auto logged = LocalService::LoggedRequest::fromJson(requests.at(0).toObject());
        QCOMPARE(logged.path, QByteArray("/healthCheck"));
        QCOMPARE(logged.header("X-Probe"), QByteArray("yes"));

        send(m_manager, "DELETE", service.url("/_local/requests"), {});
        QCOMPARE(service.requests().size(), 0);
        service.addSwitch(Switch::hang());
        // The DELETE removes the hang switch added just before, so the next request answers at
        // once. It answers 200 even without protocol headers, just as every protocol error does.
        send(m_manager, "DELETE", service.url("/_local/switches"), {});
        QCOMPARE(send(m_manager, "GET", service.url("/healthCheck"), {}).httpStatus, 200);
    }

    // Statistics posted under a signed-in login are kept with that login and a receive time. A
    // body that is not valid JSON gets a non-zero error code and is not kept.
    void acceptedStatisticsAreKeptWithTheirLogin()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const HeaderList headers = with(LocalServiceRunner::protocolHeaders(service.signIn("demo")), "Content-Type",
                                        "application/json");
        const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
        QCOMPARE(send(m_manager, "POST", service.url("/statistics"), headers, R"({"version":1})").errorCode(), 0);
        QVERIFY(send(m_manager, "POST", service.url("/statistics"), headers, "{").errorCode() != 0);

        const auto kept = service.server().statistics();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).login, "demo");
        QVERIFY(kept.at(0).received >= before && kept.at(0).received <= QDateTime::currentDateTimeUtc());
        QCOMPARE(kept.at(0).document, QJsonValue(QJsonObject{{"version", 1}}));

        const QJsonArray batches = QJsonDocument::fromJson(send(m_manager, "GET", service.url("/_local/statistics"), {}).body)
                                       .object()
                                       .value("batches")
                                       .toArray();
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches.at(0).toObject().value("login"), "demo");
        QCOMPARE(batches.at(0).toObject().value("document"), QJsonValue(QJsonObject{{"version", 1}}));
        // The control endpoint gives the time as ISO text with milliseconds, which must convert
        // back to exactly the kept time.
        QCOMPARE(QDateTime::fromString(batches.at(0).toObject().value("received").toString(), Qt::ISODateWithMs),
                 kept.at(0).received);

        send(m_manager, "DELETE", service.url("/_local/statistics"), {});
        QVERIFY(service.server().statistics().isEmpty());
    }

    // A second server on the port already in use fails with a message naming 127.0.0.1. After stop
    // it can still start on port 0, which lets the system pick a free port.
    void portInUseIsRefused()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        LocalService::Server second;
        QVERIFY(!second.start(service.url().port()));
        QVERIFY(second.errorString().startsWith("Cannot listen on 127.0.0.1:"));
        second.stop();
        QVERIFY(second.start(0));
    }

    // One row writes a truncated accounts.json into an existing folder; the other points at a
    // folder that is never created.
    void unusableDataFolderKeepsTheServiceDown_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("broken JSON") << "accounts.json" << QByteArray("{ \"accounts\": [") << "Cannot parse";
        QTest::newRow("no folder") << "" << QByteArray() << "No data folder";
    }

    void unusableDataFolderKeepsTheServiceDown()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Without a file to write, the data folder is a path inside the temporary folder that does
        // not exist.
        QString dataDir = dir.filePath("missing");
        if (!file.isEmpty()) {
            dataDir = dir.path();
            // out is closed when this block ends, before the runner reads the folder.
            QFile out(dir.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        LocalServiceRunner service(dataDir);
        QVERIFY(!service.isRunning());
        QVERIFY2(service.errorString().startsWith(reason), qPrintable(service.errorString()));
    }

    // filePath resolves names under the data folder and returns an empty string for any name that
    // climbs out with .. or is absolute. document returns null for an unknown name.
    void dataFilesStayInsideTheDataFolder()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        const LocalService::DataStore &data = service.server().data();
        QCOMPARE(data.filePath("packages/sdk.zip"), data.dir() + "/packages/sdk.zip");
        QCOMPARE(data.filePath("../outside"), QString());
        QCOMPARE(data.filePath("packages/../../outside"), QString());
        QCOMPARE(data.filePath("/etc/passwd"), QString());
        QVERIFY(data.document("accounts").isObject());
        QVERIFY(data.document("nothing").isNull());
    }
};

// No GUI is needed, but a core application still supplies the event loop that send and QSignalSpy
// rely on.
QTEST_GUILESS_MAIN(tst_LocalService)
#include "tst_localservice.moc"
