/*
 * Tests Session against a RestService that sends through a fake network, with a fake config file
 * and a fake token store. init builds a fresh stack for each test, and cleanup tears it down.
 * Through that stack the tests check how service error codes map to Cr::Error and when
 * authIdInvalidated fires. They also check how sign-in replies set the REST auth id, and which
 * config keys the store and load calls use. They check where the auth id is kept, depending on
 * whether the secret store answers. One test drives a local service over the threaded network, and
 * the last checks how Cr::User compares and round-trips through JSON.
 */
#include <session/Session.h>

#include <base/Version.h>
#include <rest/RestService.h>
#include <rest/RestServiceOffline.h>
#include <rest/private/HostProvider.h>

#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/network/NetworkService.h>
#include <fakes/session/TokenStore.h>

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>


using Cr::Session;
using Fakes::NetworkService;

namespace {


// Builds a service error reply with the given code in it. For example, 1007 yields a body with
// "code":1007, which restErrorIsMapped expects to become UserBlocked and to invalidate the auth
// id.
QByteArray errorEnvelope(int code)
{
    return QStringLiteral(R"({"status":"error","data":{"code":%1,"message":"Service says no"}})").arg(code).toUtf8();
}

// A successful sign-in reply carrying authId "auth-1". signInSetsTheAuthId checks each user field
// parsed from it, and droppedSignInStillSetsTheAuthId uses it as the reply to confirmEmail.
const QByteArray demoSignIn = R"({"status":"ok","data":{"authId":"auth-1","user":{
    "email":"demo@localhost","login":"demo","firstname":"Demo","lastname":"User","cdn":"eu-central",
    "avatar":"http://127.0.0.1/a.png","isGetStatisticOnline":true}}})";

// Chooses which auth id call authIdGoesWhereASecretStoreAnswers makes. Load makes none, because
// the check that follows loads anyway.
enum class Operation {
    Store,
    Load,
    Reset,
};

} // namespace

// QTest columns and QFETCH need these types registered, or the data rows for Cr::Error and
// Operation will not compile.
Q_DECLARE_METATYPE(Cr::Error)
Q_DECLARE_METATYPE(Operation)

class tst_Session : public QObject
{
    Q_OBJECT

    std::unique_ptr<NetworkService> m_network;
    // A plain member, so unlike the rest it is not rebuilt in init and lives across all tests.
    Net::ThreadedDownloadService m_downloads;
    std::unique_ptr<Rest::Private::HostProvider> m_hosts;
    std::unique_ptr<Rest::RestService> m_rest;
    std::unique_ptr<Fakes::ConfigFile> m_config;
    // Points into the store that m_session owns, so it is valid only between init and the session
    // reset in cleanup.
    Fakes::TokenStore *m_secretStore = nullptr; // owned by the session
    std::unique_ptr<Session> m_session;

private Q_SLOTS:
    // The raw store pointer is taken before ownership moves into the session, so tests can still
    // set token and answers afterwards.
    void init()
    {
        m_network = std::make_unique<NetworkService>();
        m_hosts = std::make_unique<Rest::Private::HostProvider>();
        m_hosts->addHost(QUrl("http://127.0.0.1:1"), 0);
        m_rest = std::make_unique<Rest::RestService>(*m_network, m_downloads, *m_hosts, "MACHINE",
                                                     Base::Version::text);
        m_config = std::make_unique<Fakes::ConfigFile>();
        auto secretStore = std::make_unique<Fakes::TokenStore>();
        m_secretStore = secretStore.get();
        m_session = std::make_unique<Session>(*m_rest, *m_config, std::move(secretStore));
    }

    // The session was built on *m_rest, so it is destroyed first and never outlives the service it
    // refers to.
    void cleanup()
    {
        m_session.reset();
        m_rest.reset();
    }

    void restErrorIsMapped_data()
    {
        QTest::addColumn<Net::Response>("reply");
        QTest::addColumn<Cr::Error>("error");
        QTest::addColumn<bool>("invalidatesAuthId");
        using Cr::Error;
        // Each row holds a service code, the error every Session call should give, and whether
        // authIdInvalidated should fire. For example, 1002 stays UnknownRestError but still
        // invalidates, and 4242, which the table does not name, falls to UnknownRestError.
        const std::tuple<int, Error, bool> codes[] = {
            {0, Error::UnknownRestError, false},
            {1, Error::NetworkError, false},
            {2, Error::UnknownRestError, false},
            {3, Error::UnknownRestError, false},
            {5, Error::UnknownRestError, false},
            {1000, Error::UnknownRestError, false},
            {1002, Error::UnknownRestError, true},
            {1003, Error::UnknownRestError, true},
            {1006, Error::UnknownRestError, false},
            {1007, Error::UserBlocked, true},
            {1008, Error::WrongLogin, false},
            {1009, Error::WrongPassword, false},
            {1010, Error::UserDisabled, true},
            {2000, Error::UnknownRestError, true},
            {2001, Error::UnknownRestError, true},
            {5000, Error::UnexpectedOnDeveloper, false},
            {5001, Error::UnknownRestError, false},
            {5100, Error::LoginAlreadyInUse, false},
            {5102, Error::EmailAlreadyInUse, false},
            {5110, Error::VerificationCodeIdNotFound, false},
            {5111, Error::InvalidVerificationCode, false},
            {5120, Error::TesselUnavailable, false},
            {5130, Error::FailedTesselCreation, false},
            {5135, Error::IncorrectNumberOfUsers, false},
            {5140, Error::UnknownRestError, false},
            {4242, Error::UnknownRestError, false},
        };
        for (const auto &[code, error, invalidates] : codes) {
            QTest::addRow("service code %d", code)
                << NetworkService::reply(errorEnvelope(code)) << error << invalidates;
        }
        // A network failure gives NetworkError whatever its arguments, while a body that is not
        // JSON gives UnknownRestError.
        QTest::newRow("no host answered") << NetworkService::failedReply(1, 0) << Error::NetworkError << false;
        QTest::newRow("reply not found") << NetworkService::failedReply(203, 404) << Error::NetworkError << false;
        QTest::newRow("reply not JSON") << NetworkService::reply("<html/>") << Error::UnknownRestError << false;
    }

    // The same mapping in every completion, and the same invalidation whichever request failed.
    void restErrorIsMapped()
    {
        QFETCH(Net::Response, reply);
        QFETCH(Cr::Error, error);
        QFETCH(bool, invalidatesAuthId);
        // Every request gets this same reply, so all seven calls below fail the same way.
        m_network->setDefaultReply(reply);
        m_rest->setAuthId("auth-0");
        QSignalSpy invalidated(m_session.get(), &Session::authIdInvalidated);

        QCOMPARE(Base::waitResult(m_session->login("demo", "demo")).error(), error);
        QCOMPARE(Base::waitResult(m_session->confirmEmail("id", "123456")).error(), error);
        QCOMPARE(Base::waitResult(m_session->signUp("A", "B", "a@b", "pw", "GB", true, true)).error(), error);
        QCOMPARE(Base::waitResult(m_session->refreshVerificationCode("id")).error(), error);
        QCOMPARE(Base::waitResult(m_session->getUserInfo()).error(), error);
        QCOMPARE(Base::waitResult(m_session->fetchCDNs()).error(), error);
        // Called on RestService directly, not through Session, yet it is still expected to count.
        // Six Session calls plus this one make the 7 checked below.
        Base::waitResult(m_rest->fetchSdks());

        QCOMPARE(invalidated.count(), invalidatesAuthId ? 7 : 0);
        QCOMPARE(m_rest->getAuthId(), QByteArray("auth-0"));
    }

    // With code 1007 the invalidation signal must reach its handler before the future's
    // continuation does. The seen list records which came first.
    void invalidationComesBeforeTheResult()
    {
        m_network->setDefaultReply(NetworkService::reply(errorEnvelope(1007)));
        QStringList seen;
        connect(m_session.get(), &Session::authIdInvalidated, this, [&seen] { seen << "invalidated"; });

        const auto future = m_session->login("demo", "demo");
        future->thenFuncImpl(this, [&seen](const Cr::Result<Cr::SessionInfo> &result) {
            seen << (result.error() == Cr::Error::UserBlocked ? "blocked" : "other");
        });
        // Spins the event loop until both the signal and the continuation have run.
        QTRY_COMPARE(seen.size(), 2);

        QCOMPARE(seen, (QStringList{"invalidated", "blocked"}));
    }

    void signInSetsTheAuthId()
    {
        m_network->setDefaultReply(NetworkService::reply(demoSignIn));

        const Cr::Result<Cr::SessionInfo> result = Base::waitResult(m_session->login("demo", "demo"));

        QVERIFY(result);
        QCOMPARE(result->authId, QByteArray("auth-1"));
        QCOMPARE(result->user.login, QString("demo"));
        QCOMPARE(result->user.firstName, QString("Demo"));
        QCOMPARE(result->user.cdn, QString("eu-central"));
        QCOMPARE(result->user.avatarUrl, QUrl("http://127.0.0.1/a.png"));
        QVERIFY(result->user.isGetStatisticOnline);
        QCOMPARE(m_rest->getAuthId(), QByteArray("auth-1"));
    }

    // The future from confirmEmail is dropped at once. Waiting on requestFinished then shows that
    // the sign-in reply still sets the auth id with nobody listening.
    void droppedSignInStillSetsTheAuthId()
    {
        m_network->setDefaultReply(NetworkService::reply(demoSignIn));
        QSignalSpy finished(m_rest.get(), &Rest::RestService::requestFinished);

        m_session->confirmEmail("id", "123456").reset();
        QVERIFY(finished.wait());

        QCOMPARE(m_rest->getAuthId(), QByteArray("auth-1"));
    }

    void registrationGivesTheCodeId()
    {
        // Both calls get the same reply, so refreshVerificationCode also returns "c-7" even though
        // it was asked with "c-6".
        m_network->setDefaultReply(NetworkService::reply(R"({"status":"ok","data":{"emailConfirmationCodeId":"c-7"}})"));

        QCOMPARE(Base::waitResult(m_session->signUp("A", "B", "a@b", "pw", "GB", false, true))->codeId, QString("c-7"));
        QCOMPARE(Base::waitResult(m_session->refreshVerificationCode("c-6"))->codeId, QString("c-7"));
        // The first request sent is the signUp call. With a flag passed as false, its form body
        // must carry isSubscribed=false.
        const auto sent = m_network->sent();
        QCOMPARE(QUrlQuery(QString::fromUtf8(sent.first().request.body)).queryItemValue("isSubscribed"),
                 QString("false"));
    }

    // The offline service answers synchronously. The future is ready as soon as login returns, its
    // authId is empty, and the offline auth id stays null rather than empty.
    void answeredAtOnceCompletesAtOnce()
    {
        Rest::RestServiceOffline offline;
        Fakes::ConfigFile config;
        Session session(offline, config, std::make_unique<Fakes::TokenStore>());

        const auto future = session.login("demo", "demo");

        QVERIFY(future->isReady());
        QVERIFY(future->value()->authId.isEmpty());
        QVERIFY(offline.getAuthId().isNull());
    }

    // logout sets the REST auth id to an empty but non-null value and sends nothing. The stored
    // auth id and username survive it.
    void logoutKeepsTheRememberedState()
    {
        m_rest->setAuthId("auth-1");
        m_session->storeAuthId("auth-1");
        m_session->storeCredentials({"demo"});

        m_session->logout();

        QCOMPARE(m_rest->getAuthId(), QByteArray(""));
        QVERIFY(!m_rest->getAuthId().isNull());
        QCOMPARE(m_session->loadAuthId(), Cr::Result<QString>("auth-1"));
        QCOMPARE(m_session->loadCredentials()->username, QString("demo"));
        QVERIFY(m_network->sent().isEmpty());
    }

    // The reply is an error, yet the body of the request that was sent can still be checked. The
    // result is never awaited.
    void cdnChoiceIsSentAndForgotten()
    {
        m_network->setDefaultReply(NetworkService::reply(errorEnvelope(5140)));
        QSignalSpy finished(m_rest.get(), &Rest::RestService::requestFinished);

        m_session->updateCDN("us-east");
        QVERIFY(finished.wait());

        QCOMPARE(m_network->sent().first().request.body, QByteArray("cdn=us-east"));
    }

    // Each key gets three rows: missing, empty and stored. Only a non-empty value loads, and both
    // missing and empty give that key's not-found error.
    void storedValueIsLoaded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<Cr::Error>("error"); // when nothing is loaded
        QTest::addColumn<bool>("loaded");
        const std::pair<const char *, Cr::Error> keys[] = {
            {"session/username", Cr::Error::UserNameNotFound},
            {"session/authid", Cr::Error::AuthIdNotFound},
            {"session/mirror", Cr::Error::MirrorNotFound},
        };
        for (const auto &[key, error] : keys) {
            QTest::addRow("%s missing", key) << key << QVariant() << error << false;
            QTest::addRow("%s empty", key) << key << QVariant("") << error << false;
            QTest::addRow("%s stored", key) << key << QVariant("value-1") << error << true;
        }
    }

    void storedValueIsLoaded()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(Cr::Error, error);
        QFETCH(bool, loaded);
        if (stored.isValid())
            m_config->setValue(key, stored);

        // Picks the loader for the key. Credentials are reduced to the username so that all three
        // compare as Result<QString>.
        const Cr::Result<QString> result = key == "session/username"
                                               ? m_session->loadCredentials().map([](const Cr::Credentials &c) {
                                                     return c.username;
                                                 })
                                           : key == "session/authid" ? m_session->loadAuthId()
                                                                     : m_session->loadMirrorId();

        if (loaded)
            QCOMPARE(result, Cr::Result<QString>(stored.toString()));
        else
            QCOMPARE(result, Cr::Result<QString>(tl::make_unexpected(error)));
    }

    void storesWriteTheirKeys()
    {
        m_session->storeCredentials({"demo"});
        m_session->storeMirrorId("local");
        QCOMPARE(m_config->getValue("session/username"), QVariant("demo"));
        QCOMPARE(m_config->getValue("session/mirror"), QVariant("local"));

        m_session->resetCredentials();
        QVERIFY(!m_config->contains("session/username"));
        QCOMPARE(m_session->loadMirrorId(), Cr::Result<QString>("local"));
    }

    // An empty secretBefore means no token in the store, and an empty fileBefore means no key. For
    // example, in "load moves file's into store" the store holds "older" and the file "newer".
    // Loading returns "newer", writes it into the store and removes the file key. In "store, no
    // answer" the value lands in the file with one warning.
    void authIdGoesWhereASecretStoreAnswers_data()
    {
        QTest::addColumn<bool>("secretStoreAnswers");
        QTest::addColumn<QString>("secretBefore");
        QTest::addColumn<QString>("fileBefore"); // empty: no key
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("secretAfter");
        QTest::addColumn<QString>("fileAfter");
        QTest::addColumn<int>("warnings");
        QTest::newRow("store, store answers") << true << "" << "" << Operation::Store << "new" << "new" << "" << 0;
        QTest::newRow("store, store answers, file copy goes")
            << true << "old" << "old" << Operation::Store << "new" << "new" << "" << 0;
        QTest::newRow("store, no answer") << false << "" << "" << Operation::Store << "new" << "" << "new" << 1;
        QTest::newRow("load from store") << true << "kept" << "" << Operation::Load << "kept" << "kept" << "" << 0;
        QTest::newRow("load moves file's into store")
            << true << "older" << "newer" << Operation::Load << "newer" << "newer" << "" << 0;
        QTest::newRow("load, no answer") << false << "" << "kept" << Operation::Load << "kept" << "" << "kept" << 0;
        QTest::newRow("reset") << true << "kept" << "kept" << Operation::Reset << "" << "" << "" << 0;
        QTest::newRow("reset, no answer") << false << "" << "kept" << Operation::Reset << "" << "" << "" << 0;
    }

    void authIdGoesWhereASecretStoreAnswers()
    {
        QFETCH(bool, secretStoreAnswers);
        QFETCH(QString, secretBefore);
        QFETCH(QString, fileBefore);
        QFETCH(Operation, operation);
        QFETCH(QString, loaded);
        QFETCH(QString, secretAfter);
        QFETCH(QString, fileAfter);
        QFETCH(int, warnings);
        m_secretStore->token = secretBefore;
        if (!fileBefore.isEmpty())
            m_config->setValue("session/authid", fileBefore);
        m_secretStore->answers = secretStoreAnswers;
        // Capture starts after setup, so only warnings from the operation and the load below are
        // counted.
        Fakes::LogCapture log;

        switch (operation) {
        case Operation::Store:
            m_session->storeAuthId("new");
            break;
        case Operation::Load:
            break;
        case Operation::Reset:
            m_session->resetAuthId();
            break;
        }

        // The load runs for every row, so the Store and Reset rows also check what is read back
        // afterwards. value_or turns any error into an empty string.
        QCOMPARE(m_session->loadAuthId().value_or(QString()), loaded);
        QCOMPARE(m_secretStore->token, secretAfter);
        // Checked apart from the value, so an empty fileAfter means the key must be absent, not
        // merely empty.
        QCOMPARE(m_config->contains("session/authid"), !fileAfter.isEmpty());
        QCOMPARE(m_config->getValue("session/authid").toString(), fileAfter);
        QCOMPARE(log.texts(QtWarningMsg, "Browser").size(), warnings);
    }

    // Two stores with no secret store answering give a single warning. The warning must not
    // contain the token "first", and the file keeps the latest value.
    void fileIsWarnedAboutOnce()
    {
        m_secretStore->answers = false;
        Fakes::LogCapture log;

        m_session->storeAuthId("first");
        m_session->storeAuthId("second");

        const QStringList warnings = log.texts(QtWarningMsg, "Browser");
        QCOMPARE(warnings.size(), 1);
        QVERIFY(!warnings.first().contains("first"));
        QCOMPARE(m_config->getValue("session/authid"), QVariant("second"));
    }

    // Runs against a local service over the threaded network. An expired id is invalidated before
    // its error is delivered, and the REST auth id keeps the rejected value. A later restore with
    // a fresh id from signIn succeeds and adds no invalidation.
    void restoreWithRejectedAuthId()
    {
        Net::ThreadedNetworkService network;
        Net::ThreadedDownloadService downloads;
        Fakes::LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        // Built through the factory with the service's own URL, not from the test's m_hosts.
        auto hosts = Rest::IHostProvider::create();
        hosts->addHost(service.url(), 0);
        Rest::RestService rest(network, downloads, *hosts, "MACHINE", Base::Version::text);
        Fakes::ConfigFile config;
        Session session(rest, config, std::make_unique<Fakes::TokenStore>());
        QStringList seen;
        connect(&session, &Session::authIdInvalidated, this, [&seen] { seen << "invalidated"; });

        const auto rejected = session.restore("expired-auth-id");
        rejected->thenFuncImpl(this, [&seen](const Cr::Result<Cr::User> &result) {
            seen << (result ? "user" : "error");
        });
        QTRY_COMPARE(seen.size(), 2);

        QCOMPARE(seen, (QStringList{"invalidated", "error"}));
        QCOMPARE(rejected->value().error(), Cr::Error::UnknownRestError);
        QCOMPARE(rest.getAuthId(), QByteArray("expired-auth-id"));

        const Cr::Result<Cr::User> restored = Base::waitResult(session.restore(service.signIn("demo")));
        QVERIFY(restored);
        QCOMPARE(restored->email, QString("demo@localhost"));
        QCOMPARE(seen.size(), 2);
    }

    // After a JSON round trip isGetStatisticOnline comes back false, yet the user still compares
    // equal to the original, while a different cdn does not. toJson writes the space in the avatar
    // URL as %20.
    void userComparesWithoutStatisticsFlag()
    {
        Cr::User user;
        user.email = "demo@localhost";
        user.login = "demo";
        user.firstName = "Demo";
        user.lastName = "User";
        user.cdn = "eu-central";
        user.avatarUrl = QUrl("http://127.0.0.1/a b.png");
        user.isGetStatisticOnline = true;

        const Cr::User readBack = Cr::User::fromJson(Cr::User::toJson(user));

        QCOMPARE(readBack, user);
        QVERIFY(!readBack.isGetStatisticOnline);
        QCOMPARE(Cr::User::toJson(user).value("avatar").toString(), QString("http://127.0.0.1/a%20b.png"));
        Cr::User other = user;
        other.cdn = "us-east";
        QVERIFY(other != user);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"
