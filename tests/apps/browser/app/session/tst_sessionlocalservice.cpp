// The presenter over the real REST client against the local service in this process.
#include <browser/app/session/MirrorConfig.h>
#include <browser/app/session/SessionPresenter.h>

#include <base/Version.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/session/TokenStore.h>
#include <fakes/utils/NotifyService.h>
#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <rest/RestService.h>

#include <QSignalSpy>
#include <QTest>

using App::SessionPresenter;
using State = App::SessionPresenter::State;

// Each test slot builds its own Client over a fresh fake configuration and talks to the local
// service run by m_service, so the slots share only that running service.
class tst_SessionLocalService : public QObject
{
    Q_OBJECT

    struct Client
    {
        // Wires a real network stack and REST client to a presenter whose session keeps tokens in
        // a fake store preset to storedToken; an empty storedToken means nothing is remembered.
        explicit Client(const QUrl &url, Fakes::ConfigFile &config, QString storedToken = {})
            : hosts(Rest::IHostProvider::create())
            , rest(network, downloads, *hosts, "MACHINE", Base::Version::text)
        {
            auto store = std::make_unique<Fakes::TokenStore>();
            store->token = std::move(storedToken);
            // The raw pointer is taken before the store is moved into the session, so tests can
            // still read the token after the session owns the store.
            tokens = store.get();
            // A single mirror pointing at the service URL, so the presenter has only the local
            // service to choose from.
            const QVector<Rest::Mirror> mirrors{{"local", "Local service", {url}}};
            presenter = std::make_unique<SessionPresenter>(
                std::make_unique<Cr::Session>(rest, config, std::move(store)), mirrors, notify, rest, *hosts);
        }

        // Member order matters: C++ constructs members in declaration order, and network,
        // downloads and hosts must all exist before rest takes them in the initializer list.
        Net::ThreadedNetworkService network;
        Net::ThreadedDownloadService downloads;
        std::unique_ptr<Rest::IHostProvider> hosts;
        Rest::RestService rest;
        Fakes::NotifyService notify;
        Fakes::TokenStore *tokens = nullptr;
        // Declared last, so it is destroyed first, before the REST client, notify service and host
        // provider that were passed to it.
        std::unique_ptr<SessionPresenter> presenter;
    };

private Q_SLOTS:
    // Fails the whole run at once if the local service could not start, and shows its error text.
    void initTestCase() { QVERIFY2(m_service.isRunning(), qPrintable(m_service.errorString())); }

    // Each row gives credentials and the expected error prefix; an empty error means the sign-in
    // should succeed.
    void signIn_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        QTest::newRow("demo") << "demo"
                              << "demo" << QString();
        QTest::newRow("wrong password") << "demo"
                                        << "nope" << "<b>INVALID CREDENTIALS</b>";
        QTest::newRow("unknown login") << "nobody"
                                       << "demo" << "Login could not be found.";
    }

    void signIn()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, error);
        Fakes::ConfigFile config;
        Client client(m_service.url(), config);
        client.presenter->init();
        QSignalSpy errors(client.presenter.get(), &SessionPresenter::errorOccured);

        // Passing true asks the session to remember the login, which is why the success branch
        // checks the token store and the session/username setting.
        client.presenter->login(login, password, true);
        // Sign-in is asynchronous; polling isBlocked waits until the presenter has handled the
        // reply.
        QTRY_VERIFY(!client.presenter->isBlocked());

        if (error.isEmpty()) {
            QCOMPARE(client.presenter->getState(), State::AuthorizedOnline);
            QCOMPARE(client.presenter->user().value<Cr::User>().login, QString("demo"));
            // Options names the download server that serves: the local service, as sign-in calls it.
            Base::waitResult(client.presenter->initCDNs());
            // Holding the returned model in a unique_ptr frees it at the end of the branch.
            const std::unique_ptr<QAbstractItemModel> cdns(client.presenter->createCDNsModel());
            QCOMPARE(cdns->rowCount(), 1);
            QCOMPARE(cdns->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(), client.presenter->getCDN());
            const auto mirrors = App::readMirrors(QStringLiteral(LOCALSERVICE_MIRRORS));
            QVERIFY(mirrors && !mirrors->isEmpty());
            // The CDN's display value must match the first mirror name read from
            // LOCALSERVICE_MIRRORS.
            QCOMPARE(cdns->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(), mirrors->first().name);
            QVERIFY(!client.tokens->token.isEmpty());
            QCOMPARE(config.getValue("session/username"), QVariant("demo"));
        } else {
            QCOMPARE(client.presenter->getState(), State::Unauthorized);
            QCOMPARE(errors.count(), 1);
            // startsWith lets the server add detail after the expected prefix.
            QVERIFY2(errors.first().first().toString().startsWith(error),
                     qPrintable(errors.first().first().toString()));
        }
    }

    void signUpAndConfirm()
    {
        Fakes::ConfigFile config;
        Client client(m_service.url(), config);
        client.presenter->init();
        QSignalSpy codes(client.presenter.get(), &SessionPresenter::verificationCodeIdReceived);
        QSignalSpy errors(client.presenter.get(), &SessionPresenter::errorOccured);
        QSignalSpy confirmed(client.presenter.get(), &SessionPresenter::verificationCodeConfirmed);

        // The test first confirms a wrong code, then refreshes and confirms with the new id,
        // counting signals at each step.
        client.presenter->signUp("New", "User", "new.user@example.org", "secret1", "DE", false, true);
        QTRY_COMPARE(codes.count(), 1);
        const QString first = codes.last().first().toString();

        client.presenter->confirmEmail(first, "000000");
        QTRY_COMPARE(errors.count(), 1);
        QVERIFY(errors.first().first().toString().startsWith("<b>CODE IS INCORRECT</b>"));

        // Refreshing must issue a code id different from the first.
        client.presenter->refreshVerificationCode(first);
        QTRY_COMPARE(codes.count(), 2);
        const QString second = codes.last().first().toString();
        QVERIFY(second != first);

        client.presenter->confirmEmail(second, "123456");
        QTRY_COMPARE(confirmed.count(), 1);
        QTRY_VERIFY(!client.presenter->isBlocked());
        QVERIFY(!client.tokens->token.isEmpty());
        // Confirming stores a token but leaves the state Unauthorized; the test sets
        // AuthorizedOnline itself before reading user() to check the signed-up email.
        QCOMPARE(client.presenter->getState(), State::Unauthorized);
        client.presenter->setState(State::AuthorizedOnline);
        QCOMPARE(client.presenter->user().value<Cr::User>().email, QString("new.user@example.org"));
    }

    void initWithRememberedToken_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << true;
        QTest::newRow("unknown") << false;
    }

    void initWithRememberedToken()
    {
        QFETCH(bool, valid);
        Fakes::ConfigFile config;
        // For the valid row the service issues a real token for demo; the unknown row stores a
        // token the service never issued.
        const QString token = valid ? QString::fromLatin1(m_service.signIn("demo")) : QString("unknown-token");
        Client client(m_service.url(), config, token);
        QSignalSpy errors(client.presenter.get(), &SessionPresenter::errorOccured);

        const auto done = client.presenter->init();
        // init returns a handle; waiting for isReady makes sure the remembered token has been
        // checked before the state is read.
        QTRY_VERIFY(done->isReady());

        QCOMPARE(client.presenter->getState(), valid ? State::AuthorizedOnline : State::Unauthorized);
        // An unknown token must leave the presenter Unauthorized without an error signal or
        // notification, and the stored token must stay unchanged.
        QCOMPARE(errors.count(), 0);
        QVERIFY(client.notify.messages.isEmpty());
        QCOMPARE(client.tokens->token, token);
    }

private:
    // Created with the test object and shared by every slot.
    Fakes::LocalServiceRunner m_service;
};

// Uses QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(tst_SessionLocalService)
#include "tst_sessionlocalservice.moc"
