/*
 * Drives RestService against the fake NetworkService, whose canned replies are set per request
 * path, per host or as a default. The HostProvider's clock is the member m_now, so tests move time
 * by hand. A request goes to a host from the provider and its reply becomes a result. The error
 * signal fires for service errors, and requestFinished fires once with a flag, in the order
 * checked by effectsComeInOrder. The tests cover envelope parsing, a request with no host, pausing
 * a failed host and the health check that brings it back, aborting, retrying on another host, and
 * lenient parsing of ok data.
 */
#include <rest/RestService.h>
#include <rest/private/HostProvider.h>

#include <base/Version.h>
#include <network/ThreadedDownloadService.h>

#include <fakes/base/LogCapture.h>
#include <fakes/network/NetworkService.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


#include <functional>

using Rest::Error;
using Rest::RestService;

namespace {

using Check = std::function<void(RestService &)>;

// Two loopback hosts told apart only by port, which retryOnAnotherHostCarriesIdsInForce reads back
// from the sent requests.
const QUrl firstHost(QStringLiteral("http://127.0.0.1:1"));
const QUrl secondHost(QStringLiteral("http://127.0.0.1:2"));

// Wraps data in the envelope of a successful reply; the fields other than status are not needed
// for success, as the bare {"status":"OK"} row shows.
QByteArray okEnvelope(const QByteArray &data)
{
    return R"({"status":"ok","httpResponseCode":200,"timestamp":"5","data":)" + data + "}";
}


} // namespace

Q_DECLARE_METATYPE(Check)

class tst_RestResponses : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fakes::NetworkService> m_network;
    Net::ThreadedDownloadService m_downloads;
    // The host provider's clock, which tests advance to let a host's pause run out.
    std::chrono::steady_clock::time_point m_now;
    std::unique_ptr<Rest::Private::HostProvider> m_hosts;
    std::unique_ptr<RestService> m_rest;

    void replyWith(const QByteArray &body) { m_network->setDefaultReply(Fakes::NetworkService::reply(body)); }

private Q_SLOTS:
    void init()
    {
        // A fresh fake for each test, so its sent() list and canned replies start empty.
        m_network = std::make_unique<Fakes::NetworkService>();
        m_now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
        // The clock lambda captures this and returns m_now whenever the provider asks, so the
        // provider must not outlive the fixture.
        m_hosts = std::make_unique<Rest::Private::HostProvider>(Rest::DEFAULT_HOST_PAUSE, [this] { return m_now; });
        m_hosts->addHost(firstHost, 0);
        m_rest = std::make_unique<RestService>(*m_network, m_downloads, *m_hosts, "MACHINE",
                                               Base::Version::text);
    }

    void cleanup()
    {
        // Reverse of init: the client goes first, since it was built from the fake network and the
        // host provider.
        m_rest.reset();
        m_hosts.reset();
        m_network.reset();
    }

    void replyBecomesResult_data()
    {
        QTest::addColumn<Net::Response>("reply");
        QTest::addColumn<int>("code"); // -1: success
        QTest::addColumn<QString>("message");
        // errorSignals counts emissions of the error signal; softAsserts counts the soft asserts
        // that LogCapture records.
        QTest::addColumn<int>("errorSignals");
        QTest::addColumn<int>("softAsserts");
        using Fakes::NetworkService;
        const QByteArray errorEnvelope = R"({"status":"error","data":{"code":1009,"message":"Wrong password"}})";

        // Status is matched ignoring case: OK succeeds here, and Error fails below just like its
        // lower-case form.
        QTest::newRow("ok") << NetworkService::reply(okEnvelope("{}")) << -1 << "" << 0 << 0;
        QTest::newRow("ok in capitals") << NetworkService::reply(R"({"status":"OK"})") << -1 << "" << 0 << 0;
        // A failed reply gives NetworkError, and the code and message of the error envelope in its
        // body are not taken.
        QTest::newRow("network error, envelope ignored")
            << NetworkService::failedReply(203, 404, errorEnvelope) << int(Error::NetworkError) << "" << 0 << 0;
        // A body that is not a JSON object gives FormatError and logs one soft assert; JSON with
        // an unknown or non-string status also gives FormatError, but without a soft assert, and
        // neither case fires the error signal.
        QTest::newRow("empty body") << NetworkService::reply("") << int(Error::FormatError) << "" << 0 << 1;
        QTest::newRow("not JSON") << NetworkService::reply("<html>down</html>") << int(Error::FormatError) << ""
                                  << 0 << 1;
        QTest::newRow("JSON array") << NetworkService::reply(R"([{"status":"ok"}])") << int(Error::FormatError)
                                    << "" << 0 << 1;
        QTest::newRow("unknown status") << NetworkService::reply(R"({"status":"fine","data":{}})")
                                        << int(Error::FormatError) << "" << 0 << 0;
        QTest::newRow("status not a string") << NetworkService::reply(R"({"status":true})")
                                             << int(Error::FormatError) << "" << 0 << 0;
        // Only a service error fires the error signal, carrying the code and message from data;
        // when data is missing or not an object the code is 0, and a code the client has no name
        // for, 4242, is passed through unchanged.
        QTest::newRow("error with data") << NetworkService::reply(errorEnvelope) << 1009 << "Wrong password" << 1
                                         << 0;
        QTest::newRow("error without data") << NetworkService::reply(R"({"status":"Error"})") << 0 << "" << 1 << 0;
        QTest::newRow("error data not an object")
            << NetworkService::reply(R"({"status":"error","data":[1009]})") << 0 << "" << 1 << 0;
        QTest::newRow("code unknown to the client")
            << NetworkService::reply(R"({"status":"error","data":{"code":4242}})") << 4242 << "" << 1 << 0;
    }

    void replyBecomesResult()
    {
        QFETCH(Net::Response, reply);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, errorSignals);
        QFETCH(int, softAsserts);
        m_network->setDefaultReply(reply);
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        QSignalSpy finished(m_rest.get(), &RestService::requestFinished);
        Fakes::LogCapture log;

        const Rest::Result<Rest::SdkDict> result = Base::waitResult(m_rest->fetchSdks());

        // code < 0 marks the success rows.
        QCOMPARE(result.has_value(), code < 0);
        if (!result) {
            QCOMPARE(result.error(), Error(code, message));
        }
        QCOMPARE(errors.count(), errorSignals);
        if (errorSignals)
            QCOMPARE(errors.first().first().value<Error>(), Error(code, message));
        // requestFinished fires once per request with true in every row, including the failed
        // reply.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(log.softAsserts().count(), softAsserts);
    }

    void withoutHostFailsAtOnce()
    {
        // With no hosts nothing is sent: the future is ready on return with NetworkError,
        // requestFinished reports false and no error signal fires.
        m_hosts->clearHosts();
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        QSignalSpy finished(m_rest.get(), &RestService::requestFinished);

        const auto future = m_rest->login("demo", "demo");

        QVERIFY(future->isReady());
        QCOMPARE(future->value().error(), Error(Error::NetworkError, QString()));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(errors.count(), 0);
        QVERIFY(m_network->sent().isEmpty());
    }

    void healthCheckFindsOutWhetherAPausedHostIsBack_data()
    {
        QTest::addColumn<Net::Response>("answer");
        QTest::addColumn<bool>("healthy");
        QTest::addColumn<bool>("back");
        using Fakes::NetworkService;
        QTest::newRow("service back") << NetworkService::reply(okEnvelope("{}")) << true << true;
        QTest::newRow("service back with a page it does not know") << NetworkService::failedReply(203, 404)
                                                                   << false << true;
        QTest::newRow("service still down") << NetworkService::failedReply(1, 0) << false << false;
    }

    void healthCheckFindsOutWhetherAPausedHostIsBack()
    {
        QFETCH(Net::Response, answer);
        QFETCH(bool, healthy);
        QFETCH(bool, back);
        // A failed reply to a fetch takes the only host out of service, as the empty alive list
        // shows.
        m_network->setHostReply(firstHost, Fakes::NetworkService::failedReply(1, 0));
        QVERIFY(!Base::waitResult(m_rest->fetchSdks()));
        QVERIFY(m_hosts->getAliveHosts().isEmpty());
        m_network->setHostReply(firstHost, answer);
        QSignalSpy finished(m_rest.get(), &RestService::requestFinished);
        QVector<QVector<QUrl>> aliveWhenFinished;
        QObject context;
        // Records the alive hosts from inside a requestFinished handler, to capture the state its
        // listeners find.
        connect(m_rest.get(), &RestService::requestFinished, &context,
                [&] { aliveWhenFinished.append(m_hosts->getAliveHosts()); });

        // The health check is sent even though the host is paused, making two requests in all; the
        // failed reply in the "service back" row still counts as the host being back, though the
        // check itself fails.
        QCOMPARE(Base::waitResult(m_rest->healthCheck()).has_value(), healthy);

        QCOMPARE(m_network->sent().size(), 2);
        QCOMPARE(m_network->sent().last().request.url.path(), QString("/healthCheck"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), back);
        // Whoever reacts to the signal finds the host in service already.
        QCOMPARE(aliveWhenFinished.first(), back ? QVector<QUrl>{firstHost} : QVector<QUrl>{});
        // Any other request asks only the hosts in service.
        Base::waitResult(m_rest->fetchSdks());
        // The fetch is sent only when the host is back, making three requests; otherwise it fails
        // without sending and requestFinished reports false again.
        QCOMPARE(m_network->sent().size(), back ? 3 : 2);
        QCOMPARE(finished.last().first().toBool(), back);
    }

    // The program checks health every 30 s and a failed host is out of service for 30 s; other
    // requests and a waiting download's tries come in between. A failing health check leaves the
    // service within their reach for half of the time, whether it fails alone or the service is
    // down: a download that no host took is not sent.
    void aFailingHealthCheckLeavesTheServiceInReach_data()
    {
        QTest::addColumn<bool>("serviceDown");
        QTest::newRow("only the health check fails") << false;
        QTest::newRow("the service is down") << true;
    }

    void aFailingHealthCheckLeavesTheServiceInReach()
    {
        QFETCH(bool, serviceDown);
        using Fakes::NetworkService;
        QTemporaryDir dir;
        if (serviceDown) {
            m_network->setHostReply(firstHost, NetworkService::failedReply(1, 0));
        } else {
            m_network->setReply(QStringLiteral("/healthCheck"), NetworkService::failedReply(403, 503));
            m_network->setReply(QStringLiteral("/sdks"), NetworkService::reply(okEnvelope("[]")));
        }
        int reached = 0;
        int tries = 0;
        // 600 simulated seconds give a health check at each multiple of 30, 20 in all, and a try
        // at seconds 5, 15 and 25 of each 30, 60 in all, of which 30 must reach the service.
        for (int second = 0; second < 600; ++second) {
            if (second % 30 == 0)
                QVERIFY(!Base::waitResult(m_rest->healthCheck()));
            if (second % 10 == 5) {
                ++tries;
                // When the service is down every reply fails, so a download counts only by having
                // been sent; otherwise /sdks answers ok, and a successful fetch is a request that
                // reached the service.
                if (serviceDown)
                    reached += m_rest->downloadTemplate("t", dir.filePath("t.zip"), 0, -1)->wasSent() ? 1 : 0;
                else
                    reached += Base::waitResult(m_rest->fetchSdks()).has_value() ? 1 : 0;
            }
            // Time moves only here, one second per pass, through the provider's clock.
            m_now += std::chrono::seconds(1);
        }
        QCOMPARE(reached, tries / 2);
    }

    void effectsComeInOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("effects");
        // Only a service error adds an error signal, which comes before the continuation;
        // requestFinished comes last in every row, including the format error.
        QTest::newRow("service error") << QByteArray(R"({"status":"error","data":{"code":2001}})")
                                       << QStringList{"error", "completed", "finished"};
        QTest::newRow("value") << okEnvelope("{}") << QStringList{"completed", "finished"};
        QTest::newRow("format error") << QByteArray("nonsense") << QStringList{"completed", "finished"};
    }

    void effectsComeInOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, effects);
        replyWith(body);
        QStringList seen;
        connect(m_rest.get(), &Rest::IRestService::error, this, [&seen] { seen << "error"; });
        connect(m_rest.get(), &RestService::requestFinished, this, [&seen] { seen << "finished"; });

        const auto future = m_rest->fetchDemos();
        // The continuation is attached after the call returns, and QTRY_COMPARE keeps the event
        // loop running until every effect has been seen.
        future->thenFuncImpl(this, [&seen](const Rest::Result<Rest::DemoDict> &) { seen << "completed"; });
        QTRY_COMPARE(seen.size(), effects.size());

        QCOMPARE(seen, effects);
    }

    void droppedFutureStillSignals()
    {
        replyWith(R"({"status":"error","data":{"code":1003,"message":"Auth-Id not found"}})");
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        QSignalSpy finished(m_rest.get(), &RestService::requestFinished);

        // The returned future is dropped at once, yet the request still runs and fires both the
        // error signal and requestFinished.
        m_rest->fetchTools().reset();
        QVERIFY(finished.wait());

        QCOMPARE(errors.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    void abortedRequestNeverCompletes()
    {
        replyWith(okEnvelope("{}"));
        QSignalSpy finished(m_rest.get(), &RestService::requestFinished);
        const auto aborted = m_rest->fetchSdks();

        // After the abort the future is never completed and no requestFinished comes for it; the
        // one counted belongs to the health check.
        m_rest->abortPendingRequests();
        // The fake answers in order: once a later request is done, the aborted one had its turn.
        Base::waitResult(m_rest->healthCheck());

        QVERIFY(!aborted->isReady());
        QCOMPARE(finished.count(), 1);
    }

    void retryOnAnotherHostCarriesIdsInForce()
    {
        // The second host is used once the first fails, as the ports of the two sent requests
        // show.
        m_hosts->addHost(secondHost, 1);
        m_network->setHostReply(firstHost, Fakes::NetworkService::failedReply(1, 0));
        replyWith(okEnvelope("{}"));
        m_rest->setMirrorId("old-mirror");
        m_rest->setAuthId("old-auth");

        // The ids change after the call but before the retry: the first send carries the old ids
        // and the retry carries the new ones, so the headers are taken at each send.
        const auto future = m_rest->fetchAddons();
        m_rest->setMirrorId("new-mirror");
        m_rest->setAuthId("new-auth");
        QVERIFY(Base::waitResult(future).has_value());

        const auto sent = m_network->sent();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).request.url.port(), 1);
        QCOMPARE(sent.at(0).request.headers.getHeader("X-Mirror"), QByteArray("old-mirror"));
        QCOMPARE(sent.at(0).request.headers.getHeader("Auth-Id"), QByteArray("old-auth"));
        QCOMPARE(sent.at(1).request.url.port(), 2);
        QCOMPARE(sent.at(1).request.headers.getHeader("X-Mirror"), QByteArray("new-mirror"));
        QCOMPARE(sent.at(1).request.headers.getHeader("Auth-Id"), QByteArray("new-auth"));
    }

    void hostPathIsReplaced()
    {
        // The host's own path /api is dropped, and the request's path replaces it rather than
        // being appended.
        m_hosts->clearHosts();
        m_hosts->addHost(QUrl("http://127.0.0.1:1/api"), 0);
        replyWith(okEnvelope("{}"));

        Base::waitResult(m_rest->fetchSdks());

        QCOMPARE(m_network->sent().first().request.url, QUrl("http://127.0.0.1:1/sdks"));
    }

    void templateIdThatNoSegmentCarriesIsRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("two dots") << "..";
    }

    void templateIdThatNoSegmentCarriesIsRefused()
    {
        QFETCH(QString, id);
        QSignalSpy finished(m_rest.get(), &RestService::requestFinished);

        // An empty, "." or ".." id is refused before sending: the future is ready on return with
        // FormatError, nothing is sent and, unlike a request with no host, requestFinished does
        // not fire.
        const auto future = m_rest->fetchTemplateVersions(id, 0, 5);

        QVERIFY(future->isReady());
        QCOMPARE(future->value().error(), Error(Error::FormatError, QString()));
        QVERIFY(m_network->sent().isEmpty());
        QCOMPARE(finished.count(), 0);
    }

    void okDataBecomesValue_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Check>("check");

        // Each member of a catalogue object becomes an entry under its key, 4 here; a member that
        // is not an object becomes a default entry, and strings are kept untrimmed.
        QTest::newRow("catalogue keeps every member")
            << okEnvelope(R"({"a":{"name":"A","size":" 12 "},"b":null,"c":5,"a2":{"name":"A"}})")
            << Check([](RestService &rest) {
                   const Rest::SdkDict sdks = Base::waitResult(rest.fetchSdks()).value();
                   QCOMPARE(sdks.size(), 4);
                   QCOMPARE(sdks.value("a").name, QString("A"));
                   QCOMPARE(sdks.value("a").size, QString(" 12 "));
                   QCOMPARE(sdks.value("b"), Rest::Sdk());
                   QCOMPARE(sdks.value("c"), Rest::Sdk());
               });
        // Missing data gives an empty catalogue rather than an error, and so does an array where
        // an object is expected.
        QTest::newRow("catalogue without data") << QByteArray(R"({"status":"ok"})") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.fetchSamplesPacks()).value().isEmpty());
        });
        QTest::newRow("catalogue given an array") << okEnvelope(R"([{"name":"A"}])") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.fetchAssets()).value().isEmpty());
        });
        // Array answers keep one element per item, with a non-object item becoming a default
        // value; the rows for template versions and CDNs below show the same.
        QTest::newRow("templates keep every element")
            << okEnvelope(R"([{"name":"t"},3])") << Check([](RestService &rest) {
                   const QVector<Rest::Template> templates = Base::waitResult(rest.fetchTemplates()).value();
                   QCOMPARE(templates.size(), 2);
                   QCOMPARE(templates.at(0).name, QString("t"));
                   QCOMPARE(templates.at(1), Rest::Template());
               });
        QTest::newRow("templates without data") << QByteArray(R"({"status":"ok"})") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.fetchTemplates()).value().isEmpty());
        });
        QTest::newRow("template versions")
            << okEnvelope(R"({"versions":[{"version":"1.0"},"x"]})") << Check([](RestService &rest) {
                   const auto versions = Base::waitResult(rest.fetchTemplateVersions("t1", 10, 5)).value();
                   QCOMPARE(versions.size(), 2);
                   QCOMPARE(versions.at(0).version, QString("1.0"));
                   QCOMPARE(versions.at(1), Rest::TemplateVersion());
               });
        QTest::newRow("template versions without versions") << okEnvelope("{}") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.fetchTemplateVersions("t1", 0, 5)).value().isEmpty());
        });
        // Revoke reasons are kept as sent, and a reason that is not a string becomes an empty one.
        QTest::newRow("revoked reasons as received")
            << okEnvelope(R"({"a":" broken ","b":5})") << Check([](RestService &rest) {
                   const Rest::RevokedSdks revoked = Base::waitResult(rest.fetchRevokedSdks()).value();
                   QCOMPARE(revoked, (Rest::RevokedSdks{{"a", " broken "}, {"b", ""}}));
               });
        QTest::newRow("CDNs without data") << QByteArray(R"({"status":"ok"})") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.fetchCDNs()).value().cdns.isEmpty());
        });
        QTest::newRow("CDNs") << okEnvelope(R"([{"slug":"eu","value":"Europe"},7])") << Check([](RestService &rest) {
            const Rest::CDNList list = Base::waitResult(rest.fetchCDNs()).value();
            QCOMPARE(list.cdns.size(), 2);
            QCOMPARE(list.cdns.at(0).slug, QString("eu"));
        });
        // An ok reply without data to a sign-in gives an empty LoginInfo, not an error.
        QTest::newRow("sign-in without data") << QByteArray(R"({"status":"ok"})") << Check([](RestService &rest) {
            const Rest::LoginInfo login = Base::waitResult(rest.login("a", "b")).value();
            QVERIFY(login.authId.isEmpty());
            QVERIFY(login.user.login.isEmpty());
        });
        QTest::newRow("user") << okEnvelope(R"({"user":{"login":"demo","isGetStatisticOnline":true}})")
                              << Check([](RestService &rest) {
                                     const Rest::UserInfo user = Base::waitResult(rest.getUserInfo()).value();
                                     QCOMPARE(user.login, QString("demo"));
                                     QVERIFY(user.isGetStatisticOnline);
                                 });
        // Without data the latest SDK reports available, whereas the offline service reports it
        // unavailable.
        QTest::newRow("latest SDK without data") << QByteArray(R"({"status":"ok"})") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.fetchLatestSdk()).value().available);
        });
        // The health check succeeds on any ok data, here an array.
        QTest::newRow("health check with any data") << okEnvelope("[1,2]") << Check([](RestService &rest) {
            QVERIFY(Base::waitResult(rest.healthCheck()).has_value());
        });
    }

    void okDataBecomesValue()
    {
        QFETCH(QByteArray, body);
        QFETCH(Check, check);
        // The reply becomes the default for every request, so each check may make whichever call
        // it needs.
        replyWith(body);

        check(*m_rest);
    }
};

QTEST_GUILESS_MAIN(tst_RestResponses)
#include "tst_restresponses.moc"
