/*
 * Checks the HTTP request that each RestService operation sends, as a local service started for
 * the test records it: method, raw path, query, body and headers. initTestCase builds one
 * RestService over a threaded network service, a download service and a host list pointing at the
 * local service, then signs it in. Every row runs one operation, waits for its answer and inspects
 * the single request logged. The service's log is cleared before each operation, so each test sees
 * only its own request.
 */
#include <rest/RestService.h>

#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>
#include <utils/MachineId.h>

#include <fakes/localservice/LocalServiceRunner.h>

#include <QTest>
#include <QUrlQuery>


#include <functional>

using Rest::RestService;
using Fakes::LocalServiceRunner;

namespace {

// Calls one operation and waits for its answer, whatever it is.
using Operation = std::function<void(RestService &)>;

// Wraps an operation that returns a pending result into an Operation that blocks on
// Base::waitResult, so the service has logged the request before the test reads it; the result
// itself is dropped.
template <class F>
Operation call(F operation)
{
    return [operation](RestService &rest) { Base::waitResult(operation(rest)); };
}

// Content-Type expected for form bodies; several GET rows that send no body also expect it.
const QByteArray form = "application/x-www-form-urlencoded";

} // namespace

// Lets an Operation be stored in a QTest data column.
Q_DECLARE_METATYPE(Operation)

// What goes on the wire for every endpoint, as the local service received it.
class tst_RestWire : public QObject
{
    Q_OBJECT

    Net::ThreadedNetworkService m_network;
    Net::ThreadedDownloadService m_downloads;
    LocalServiceRunner m_service;
    std::unique_ptr<Rest::IHostProvider> m_hosts = Rest::IHostProvider::create();
    // Built from references to the network, download and host members, so it is declared after
    // them and is destroyed before them; cleanupTestCase also resets it explicitly.
    std::unique_ptr<RestService> m_rest;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_service.isRunning(), qPrintable(m_service.errorString()));
        // Points the REST service at the local service's address.
        m_hosts->addHost(m_service.url(), 0);
        m_rest = RestService::create(m_network, m_downloads, *m_hosts);
        // The mirror id and the Auth-Id set here are what request() later expects in the X-Mirror
        // and Auth-Id headers; signIn gets the Auth-Id from the local service for the user demo.
        m_rest->setMirrorId("local");
        m_rest->setAuthId(m_service.signIn("demo"));
    }

    void cleanupTestCase() { m_rest.reset(); }

    void request_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType"); // empty: no such header
        QTest::addColumn<bool>("withAuthId");
        using R = RestService;

        QTest::newRow("login") << call([](R &r) { return r.login("demo", "demo"); }) << QByteArray("POST")
                               << QByteArray("/login") << QByteArray() << QByteArray("username=demo&password=demo")
                               << form << false;
        // Form values are percent-encoded so the password stays one field: & becomes %26, =
        // becomes %3D and + becomes %2B.
        QTest::newRow("login, password with & and =")
            << call([](R &r) { return r.login("demo", "p&ss=w+rd"); }) << QByteArray("POST") << QByteArray("/login")
            << QByteArray() << QByteArray("username=demo&password=p%26ss%3Dw%2Brd") << form << false;
        QTest::newRow("confirmEmail") << call([](R &r) { return r.confirmEmail("id-1", "123456"); })
                                      << QByteArray("POST") << QByteArray("/confirmEmail") << QByteArray()
                                      << QByteArray("emailConfirmationCodeId=id-1&code=123456") << form << false;
        // The two flags are sent as the words true and false, and the @ of the email becomes %40.
        QTest::newRow("signUp")
            << call([](R &r) { return r.signUp("Ann", "Lee", "ann@localhost", "pw", "GB", true, false); })
            << QByteArray("POST") << QByteArray("/requestTessel") << QByteArray()
            << QByteArray("firstname=Ann&lastname=Lee&email=ann%40localhost&password=pw&countryCode=GB"
                          "&isSubscribed=true&isAgreedWithEula=false")
            << form << false;
        QTest::newRow("refreshVerificationCode")
            << call([](R &r) { return r.refreshVerificationCode("id-1"); }) << QByteArray("POST")
            << QByteArray("/confirmationCode/refresh") << QByteArray() << QByteArray("emailConfirmationCodeId=id-1")
            << form << false;
        QTest::newRow("updateCDN") << call([](R &r) { return r.updateCDN("us-east"); }) << QByteArray("POST")
                                   << QByteArray("/users/current") << QByteArray() << QByteArray("cdn=us-east") << form
                                   << true;
        // Some GET rows send the form Content-Type without a body while the catalogue rows send
        // none; fetchCountries is the only GET row sent without Auth-Id.
        QTest::newRow("fetchCDNs") << call([](R &r) { return r.fetchCDNs(); }) << QByteArray("GET")
                                   << QByteArray("/cdns") << QByteArray() << QByteArray() << form << true;
        QTest::newRow("fetchCountries") << call([](R &r) { return r.fetchCountries(); }) << QByteArray("GET")
                                        << QByteArray("/countries") << QByteArray() << QByteArray() << form << false;
        QTest::newRow("getUserInfo") << call([](R &r) { return r.getUserInfo(); }) << QByteArray("GET")
                                     << QByteArray("/getUserInfo") << QByteArray() << QByteArray() << form << true;
        const std::pair<const char *, Operation> catalogues[] = {
            {"/sdks", call([](R &r) { return r.fetchSdks(); })},
            {"/sdks/revoked", call([](R &r) { return r.fetchRevokedSdks(); })},
            {"/sdks/latest", call([](R &r) { return r.fetchLatestSdk(); })},
            {"/demos", call([](R &r) { return r.fetchDemos(); })},
            {"/addOns", call([](R &r) { return r.fetchAddons(); })},
            {"/docs", call([](R &r) { return r.fetchDocs(); })},
            {"/tools", call([](R &r) { return r.fetchTools(); })},
            {"/assets", call([](R &r) { return r.fetchAssets(); })},
            {"/samples", call([](R &r) { return r.fetchSamplesPacks(); })},
            {"/templates", call([](R &r) { return r.fetchTemplates(); })},
        };
        // Each catalogue is a bodiless GET with Auth-Id and no Content-Type, and its path also
        // serves as the row's name.
        for (const auto &[path, operation] : catalogues) {
            QTest::newRow(path) << operation << QByteArray("GET") << QByteArray(path) << QByteArray() << QByteArray()
                                << QByteArray() << true;
        }
        // Arguments come as skip then limit, yet the query puts limit first: ("t1", 10, 5) gives
        // limit=5&skip=10.
        QTest::newRow("fetchTemplateVersions")
            << call([](R &r) { return r.fetchTemplateVersions("t1", 10, 5); }) << QByteArray("GET")
            << QByteArray("/templates/t1") << QByteArray("limit=5&skip=10") << QByteArray() << QByteArray() << true;
        // The id is encoded as a single path segment: / becomes %2F, ? %3F and a blank %20, while
        // the dots are kept, so the id cannot add segments or start a query.
        QTest::newRow("fetchTemplateVersions, id with / ? and blank")
            << call([](R &r) { return r.fetchTemplateVersions("../a/b?c d", 0, 5); }) << QByteArray("GET")
            << QByteArray("/templates/..%2Fa%2Fb%3Fc%20d") << QByteArray("limit=5&skip=0") << QByteArray()
            << QByteArray() << true;
        QTest::newRow("getLatestBrowser") << call([](R &r) { return r.getLatestBrowser(); }) << QByteArray("GET")
                                          << QByteArray("/latestBrowser") << QByteArray("os=linux") << QByteArray()
                                          << QByteArray() << true;
        QTest::newRow("healthCheck") << call([](R &r) { return r.healthCheck(); }) << QByteArray("GET")
                                     << QByteArray("/healthCheck") << QByteArray() << QByteArray() << form << true;
        // The statistics text is sent unchanged, its UTF-8 bytes included, with the JSON content
        // type.
        QTest::newRow("sendStatistics") << call([](R &r) { return r.sendStatistics(R"({"events":[1, "é"]})"); })
                                        << QByteArray("POST") << QByteArray("/statistics") << QByteArray()
                                        << QByteArray(R"({"events":[1, "é"]})") << QByteArray("application/json")
                                        << true;
    }

    void request()
    {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, rawPath);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, withAuthId);
        // Clears what the service logged so far, so that requests() returns only this row's
        // request.
        m_service.server().log().clear();

        operation(*m_rest);

        const auto requests = m_service.requests();
        // Exactly one request is expected; a retry or a second call would fail here.
        QCOMPARE(requests.size(), 1);
        const LocalService::LoggedRequest &sent = requests.first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.rawPath, rawPath);
        QCOMPARE(sent.query, query);
        QCOMPARE(sent.body, body);
        // An empty contentType means the header must be absent, not merely sent empty.
        QCOMPARE(sent.hasHeader("Content-Type"), !contentType.isEmpty());
        QCOMPARE(sent.header("Content-Type"), contentType);
        QCOMPARE(sent.hasHeader("Auth-Id"), withAuthId);
        // The Auth-Id sent must be the one the service holds, as set in initTestCase.
        if (withAuthId)
            QCOMPARE(sent.header("Auth-Id"), m_rest->getAuthId());
        // Each request, with or without Auth-Id, carries the machine id, the fixed browser
        // version, the user agent built from it and the mirror id set in initTestCase.
        QCOMPARE(sent.header("X-RequestCode"), Utils::Host::getMachineId());
        QCOMPARE(sent.header("X-BrowserVersion"), QByteArray("2.1.5"));
        QCOMPARE(sent.header("User-Agent"), QByteArray("Quillory v2.1.5"));
        QCOMPARE(sent.header("X-Mirror"), QByteArray("local"));
    }

    // The form body reads back as the fields given, whatever they hold.
    void formFieldsArriveWhole()
    {
        m_service.server().log().clear();
        // The password mixes every form delimiter with a literal %25 and a non-ASCII letter:
        // unless % itself is encoded, %25 would decode to a lone %.
        const QString password = QStringLiteral("a&b=c+d %25 é");

        Base::waitResult(m_rest->login("demo", password));

        // QUrlQuery decodes the body as a receiver would; FullyDecoded must give back the exact
        // strings, username first and password second.
        const QUrlQuery received(QString::fromUtf8(m_service.requests().first().body));
        const QList<QPair<QString, QString>> fields{{"username", "demo"}, {"password", password}};
        QCOMPARE(received.queryItems(QUrl::FullyDecoded), fields);
    }
};

// Runs without a GUI application; the .moc include compiles the Q_OBJECT class declared in this
// file.
QTEST_GUILESS_MAIN(tst_RestWire)
#include "tst_restwire.moc"
