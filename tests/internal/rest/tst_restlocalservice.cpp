/*
 * Runs the real REST client against a LocalServiceRunner started fresh before each test, so every
 * test sees the demo data and none of the state another test left. init starts the service, points
 * a host provider at its URL and builds the RestService on top of it. Each test then calls client
 * methods and blocks on the returned future with Base::waitResult. The tests check the answers and
 * error codes the local service gives for sign-in, auth-id checks, catalogues, paged template
 * versions, sign-up with e-mail confirmation, the download-server choice and statistics.
 */
#include <rest/RestService.h>

#include <base/Version.h>
#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>

#include <fakes/localservice/LocalServiceRunner.h>

#include <QSignalSpy>
#include <QTest>


using Rest::Error;
using Rest::RestService;
using Fakes::LocalServiceRunner;

namespace {


// Turns a result into one number that data rows can compare: 0 for a value, otherwise the error's
// code, so success and every failure fit in a single int column.
template <class T>
quint16 errorCode(const Rest::Result<T> &result)
{
    return result ? 0 : result.error().code;
}

} // namespace

// The REST client against the local service and its demo data: the answers that the pages of the
// application get when it runs against the local service.
class tst_RestLocalService : public QObject
{
    Q_OBJECT

    Net::ThreadedNetworkService m_network;
    Net::ThreadedDownloadService m_downloads;
    // Recreated in init and destroyed in cleanup, so each test function gets a fresh service with
    // untouched demo data.
    std::unique_ptr<LocalServiceRunner> m_service;
    std::unique_ptr<Rest::IHostProvider> m_hosts;
    std::unique_ptr<RestService> m_rest;

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<LocalServiceRunner>();
        // Stops the test with the service's own error text if it failed to start, since every
        // later call depends on it.
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
        m_hosts = Rest::IHostProvider::create();
        m_hosts->addHost(m_service->url(), 0);
        // The client is built from the network, the download service and the dereferenced host
        // provider, which is why cleanup destroys the client before the provider.
        m_rest = std::make_unique<RestService>(m_network, m_downloads, *m_hosts, "MACHINE",
                                               Base::Version::text);
        // "local" is also the one download-server slug the service accepts in cdnChoiceIsKept.
        m_rest->setMirrorId("local");
    }

    void cleanup()
    {
        // Reverse of the order in init: the client goes first, then the hosts it was built from,
        // then the service they point at.
        m_rest.reset();
        m_hosts.reset();
        m_service.reset();
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        // Only the demo account exists at first; the password compare is case-sensitive, as the
        // "Demo" row shows.
        QTest::newRow("demo") << "demo"
                              << "demo" << 0;
        QTest::newRow("wrong password") << "demo"
                                        << "Demo" << int(Error::ApiUserWrongPassword);
        QTest::newRow("unknown login") << "nobody"
                                       << "demo" << int(Error::ApiUserWrongLogin);
    }

    void signIn()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, code);

        const Rest::Result<Rest::LoginInfo> result = Base::waitResult(m_rest->login(login, password));

        // errorCode gives 0 on success, which matches the 0 in the demo row.
        QCOMPARE(int(errorCode(result)), code);
        // The user fields are demo data of the local service and are checked only when the sign-in
        // succeeded.
        if (result) {
            QVERIFY(!result->authId.isEmpty());
            QCOMPARE(result->user.login, QString("demo"));
            QCOMPARE(result->user.email, QString("demo@localhost"));
            QVERIFY(result->user.isGetStatisticOnline);
        }
    }

    void authIdIsChecked_data()
    {
        QTest::addColumn<QByteArray>("authId");
        QTest::addColumn<int>("code");
        // A null and an empty auth id are both treated as not set, while any unknown value gives a
        // different code.
        QTest::newRow("none") << QByteArray() << int(Error::AuthIdWasntSet);
        QTest::newRow("empty") << QByteArray("") << int(Error::AuthIdWasntSet);
        QTest::newRow("unknown") << QByteArray("made-up") << int(Error::AuthIdNotFound);
    }

    void authIdIsChecked()
    {
        QFETCH(QByteArray, authId);
        QFETCH(int, code);
        m_rest->setAuthId(authId);
        // Each refused call must emit error once, hence the count of three below.
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);

        QCOMPARE(int(errorCode(Base::waitResult(m_rest->fetchSdks()))), code);
        QCOMPARE(int(errorCode(Base::waitResult(m_rest->getUserInfo()))), code);
        QCOMPARE(int(errorCode(Base::waitResult(m_rest->healthCheck()))), code);
        QCOMPARE(errors.count(), 3);
        // Countries are served without an auth id, so even a bad one does not make this call fail.
        QVERIFY(Base::waitResult(m_rest->fetchCountries()).has_value());
    }

    void everyCatalogueHasEntries()
    {
        // signIn on the runner hands out an auth id directly, without going through the REST
        // login.
        m_rest->setAuthId(m_service->signIn("demo"));

        // The demo data holds at least two entries in each list, exactly one download server and a
        // latest browser for linux.
        QVERIFY(Base::waitResult(m_rest->fetchSdks())->size() >= 2);
        QVERIFY(!Base::waitResult(m_rest->fetchRevokedSdks())->isEmpty());
        QVERIFY(!Base::waitResult(m_rest->fetchLatestSdk())->version.isEmpty());
        QVERIFY(Base::waitResult(m_rest->fetchDemos())->size() >= 2);
        QVERIFY(Base::waitResult(m_rest->fetchAddons())->size() >= 2);
        QVERIFY(Base::waitResult(m_rest->fetchDocs())->size() >= 2);
        QVERIFY(Base::waitResult(m_rest->fetchTools())->size() >= 2);
        QVERIFY(Base::waitResult(m_rest->fetchAssets())->size() >= 2);
        QVERIFY(Base::waitResult(m_rest->fetchSamplesPacks())->size() >= 2);
        QVERIFY(Base::waitResult(m_rest->fetchTemplates())->size() >= 2);
        QCOMPARE(Base::waitResult(m_rest->fetchCDNs())->cdns.size(), 1);
        QVERIFY(Base::waitResult(m_rest->fetchCountries())->items.size() >= 2);
        QCOMPARE(Base::waitResult(m_rest->getLatestBrowser())->os, QString("linux"));
    }

    void templateVersionsComeInPages()
    {
        m_rest->setAuthId(m_service->signIn("demo"));

        const QVector<Rest::Template> templates = Base::waitResult(m_rest->fetchTemplates()).value();
        const auto firstPerson = std::find_if(templates.begin(), templates.end(),
                                              [](const Rest::Template &t) { return t.name == "first-person"; });
        QVERIFY(firstPerson != templates.end());
        // The template list carries only the first 5 of the template's 12 versions; the rest are
        // fetched by offset and count.
        QCOMPARE(firstPerson->versions.size(), 5);
        QCOMPARE(firstPerson->versionsCount, 12);

        // Offset 5 with count 5 gives versions 6 to 10; offset 10 leaves 12 - 10 = 2, fewer than
        // the 5 asked for.
        const auto second = Base::waitResult(m_rest->fetchTemplateVersions("first-person", 5, 5)).value();
        QCOMPARE(second.size(), 5);
        QCOMPARE(second.first().id, QByteArray("template_first-person1.4.0_5linux"));
        const auto last = Base::waitResult(m_rest->fetchTemplateVersions("first-person", 10, 5)).value();
        QCOMPARE(last.size(), 2);
        QCOMPARE(last.last().id, QByteArray("template_first-person1.0.0_1windows"));
        // This id gets past the client's own check but is refused by the service with
        // ApiUnexpected.
        QCOMPARE(errorCode(Base::waitResult(m_rest->fetchTemplateVersions("first-person/..", 0, 5))),
                 quint16(Error::ApiUnexpected));
    }

    void signUpIsConfirmedByCode()
    {
        const QString codeId = Base::waitResult(m_rest->signUp("Ann", "Lee", "ann@localhost", "pw", "GB", false, true))
                                   ->emailConfirmationCodeId;
        QVERIFY(!codeId.isEmpty());
        // A wrong code leaves the sign-up unconfirmed and returns ApiInvalidVerificationCode.
        QCOMPARE(errorCode(Base::waitResult(m_rest->confirmEmail(codeId, "000000"))), quint16(Error::ApiInvalidVerificationCode));

        // Refreshing issues a new code id and retires the old one, so the right code under the old
        // id is then not found.
        const QString newCodeId = Base::waitResult(m_rest->refreshVerificationCode(codeId))->emailConfirmationCodeId;
        QVERIFY(!newCodeId.isEmpty());
        QCOMPARE(errorCode(Base::waitResult(m_rest->confirmEmail(codeId, "123456"))),
                 quint16(Error::ApiVerificationCodeIdNotFound));
        // The local service accepts 123456 as the code, and confirming signs the new user in.
        const Rest::Result<Rest::LoginInfo> signedIn = Base::waitResult(m_rest->confirmEmail(newCodeId, "123456"));
        QVERIFY(signedIn);
        QCOMPARE(signedIn->user.firstName, QString("Ann"));

        // setAuthId takes bytes, so the QString auth id is converted with toLatin1.
        m_rest->setAuthId(signedIn->authId.toLatin1());
        QCOMPARE(Base::waitResult(m_rest->getUserInfo())->email, QString("ann@localhost"));
        // After confirmation the e-mail serves as the login, together with the password given at
        // sign-up.
        QCOMPARE(errorCode(Base::waitResult(m_rest->login("ann@localhost", "pw"))), quint16(0));
    }

    void signUpIsRefused_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<int>("code");
        // The e-mail check ignores case: DEMO@localhost collides with the demo account's
        // demo@localhost.
        QTest::newRow("e-mail in use") << "DEMO@localhost" << true << int(Error::ApiEmailAlreadyInUse);
        QTest::newRow("licence not accepted") << "new@localhost" << false << int(Error::ApiValidationFailed);
        QTest::newRow("no e-mail") << "" << true << int(Error::ApiRequiredParameter);
    }

    void signUpIsRefused()
    {
        QFETCH(QString, email);
        QFETCH(bool, agreed);
        QFETCH(int, code);

        // Only the e-mail and the last argument, the licence agreement, vary between rows.
        QCOMPARE(int(errorCode(Base::waitResult(m_rest->signUp("A", "B", email, "pw", "GB", true, agreed)))), code);
    }

    // A new account has no download server until it chooses the one the service has.
    void cdnChoiceIsKept()
    {
        const QString codeId = Base::waitResult(m_rest->signUp("Ann", "Lee", "ann@localhost", "pw", "GB", false, true))
                                   ->emailConfirmationCodeId;
        m_rest->setAuthId(Base::waitResult(m_rest->confirmEmail(codeId, "123456"))->authId.toLatin1());
        QCOMPARE(Base::waitResult(m_rest->getUserInfo())->cdn, QString());

        // An unknown slug such as mars is refused; "local" is accepted and then shows up in the
        // user info.
        QCOMPARE(errorCode(Base::waitResult(m_rest->updateCDN("mars"))), quint16(Error::ApiCDNUpdateFailed));
        const Rest::Result<Rest::UpdateCDNResponse> chosen = Base::waitResult(m_rest->updateCDN("local"));
        QVERIFY(chosen);
        QVERIFY(!chosen->isGuest);
        QCOMPARE(Base::waitResult(m_rest->getUserInfo())->cdn, QString("local"));
    }

    void statisticsMustBeJson()
    {
        m_rest->setAuthId(m_service->signIn("demo"));

        // The body must parse as JSON; plain text is refused with ApiRequiredParameter.
        QVERIFY(Base::waitResult(m_rest->sendStatistics(R"({"events":[]})")).has_value());
        QCOMPARE(errorCode(Base::waitResult(m_rest->sendStatistics("events"))), quint16(Error::ApiRequiredParameter));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a core application only, and the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_RestLocalService)
#include "tst_restlocalservice.moc"
