#include <network/NetworkService.h>

#include <fakes/localservice/LocalServiceRunner.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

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

} // namespace

Q_DECLARE_METATYPE(std::function<QUrl(LocalServiceRunner &)>)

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

    void redirectWithinOriginIsFollowedWithItsHeaders()
    {
        LocalServiceRunner service;
        QVERIFY(service.isRunning());
        service.addSwitch(Switch::redirect("/healthCheck").onPath("/old"));
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);

        const Net::Response response =
            Base::waitResult(network.get(protocolRequest(service.url("/old"), service.signIn())));

        QCOMPARE(response.httpCode, qint16(200));
        QCOMPARE(envelopeStatus(response.body), QString("ok"));
        const auto logged = service.requests();
        QCOMPARE(logged.size(), 2);
        QCOMPARE(logged.at(1).path, QByteArray("/healthCheck"));
        QVERIFY(logged.at(1).hasHeader("Auth-Id"));
    }

    void redirectToAnotherOriginIsRefused()
    {
        LocalServiceRunner service;
        LocalServiceRunner elsewhere;
        QVERIFY(service.isRunning() && elsewhere.isRunning());
        service.addSwitch(Switch::redirect(elsewhere.url("/healthCheck").toEncoded()));
        QNetworkAccessManager manager;
        Net::NetworkService network(manager);

        const Net::Response response =
            Base::waitResult(network.get(protocolRequest(service.url("/healthCheck"), "secret-auth-id")));

        QCOMPARE(response.errorCode, quint16(QNetworkReply::InsecureRedirectError));
        QCOMPARE(service.requests().size(), 1);
        QCOMPARE(elsewhere.requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_NetworkService)
#include "tst_networkservice.moc"
