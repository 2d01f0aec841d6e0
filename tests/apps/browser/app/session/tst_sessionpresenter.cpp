/*
 * Drives the session presenter through login, logout, session restore, error texts, countries and
 * CDNs against the fakes of a SessionFixture. A request sent through the fake REST client stays
 * pending until the test calls reply on the matching queue. That lets each test check the
 * presenter's state between a request and its answer. A soft assertion registered with
 * Fakes::expectSoftAssertion marks each call the presenter refuses in the wrong state. Signal
 * spies and lambdas connected to signals check both how often and in what order signals arrive.
 */
#include "SessionFixture.h"

#include <browser/app/session/SessionErrorText.h>
#include <fakes/base/SoftAssertion.h>

#include <QSignalSpy>
#include <QTest>

using App::SessionPresenter;
using Fakes::SessionFixture;
using State = App::SessionPresenter::State;

// Registers State with the meta-type system so State values can be held in a QVariant.
Q_DECLARE_METATYPE(State)

class tst_SessionPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loginRemembersOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("not remembered") << false;
        QTest::newRow("remembered") << true;
    }

    void loginRemembersOnlyWhenAsked()
    {
        QFETCH(bool, remember);
        SessionFixture f;
        // Starts as "unset", so an empty string afterwards shows that the lambda ran and read the
        // token store at the state change.
        QString tokenAtStateChange = "unset";
        QObject::connect(f.presenter.get(), &SessionPresenter::stateChanged, [&] {
            tokenAtStateChange = f.tokens->token;
        });
        QSignalSpy blocked(f.presenter.get(), &SessionPresenter::blockedChanged);

        f.presenter->login("demo@localhost", "secret", remember);
        // login keeps the presenter blocked until the fake REST answer arrives.
        QVERIFY(f.presenter->isBlocked());
        f.rest.logins.reply(SessionFixture::loginInfo("demo", "token-1"));

        QCOMPARE(f.presenter->getState(), State::AuthorizedOnline);
        QVERIFY(!f.presenter->isBlocked());
        // blockedChanged fires twice: once on becoming blocked at login and once on unblocking at
        // the reply.
        QCOMPARE(blocked.count(), 2);
        // Even when remembering, the token store is still empty at the state change, so the token
        // is stored after stateChanged is emitted.
        QCOMPARE(tokenAtStateChange, QString());
        QCOMPARE(f.tokens->token, remember ? QString("token-1") : QString());
        QCOMPARE(f.config.getValue("session/username"), remember ? QVariant("demo") : QVariant());
        QCOMPARE(f.presenter->user().value<Cr::User>().login, QString("demo"));
        // The REST client takes the new token as its auth id whether or not the login is
        // remembered.
        QCOMPARE(f.rest.authId, QByteArray("token-1"));
        // The password must never reach the stored configuration.
        QVERIFY(!f.config.toJson().contains("secret"));
    }

    void failedLoginShowsTheTextAndStaysSignedOut()
    {
        SessionFixture f;
        QSignalSpy errors(f.presenter.get(), &SessionPresenter::errorOccured);
        QSignalSpy states(f.presenter.get(), &SessionPresenter::stateChanged);

        f.presenter->login("demo", "wrong", true);
        // errorOccured carries display text for the error code, not the REST message "wrong
        // login".
        f.rest.logins.reply(tl::make_unexpected(Rest::Error(1008, "wrong login")));

        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QString("Login could not be found."));
        // A failed login leaves the state untouched and stores neither a token nor a username,
        // even with remember set.
        QCOMPARE(states.count(), 0);
        QVERIFY(!f.presenter->isBlocked());
        QCOMPARE(f.tokens->token, QString());
        QVERIFY(!f.config.contains("session/username"));
    }

    void requestsOutsideTheirStateAreRefused()
    {
        SessionFixture f;
        f.signIn();
        const int loginsBefore = f.rest.logins.calls();

        // Each expectation covers only the next call. While signed in, every unauthorized-only
        // request is refused and nothing is sent.
        Fakes::expectSoftAssertion("state_ == State::Unauthorized");
        f.presenter->login("demo", "demo", true);
        Fakes::expectSoftAssertion("state_ == State::Unauthorized");
        f.presenter->signUp("A", "B", "a@b.cd", "secret", "US", false, true);
        Fakes::expectSoftAssertion("state_ == State::Unauthorized");
        f.presenter->confirmEmail("id", "123456");
        Fakes::expectSoftAssertion("state_ == State::Unauthorized");
        f.presenter->refreshVerificationCode("id");

        QCOMPARE(f.rest.logins.calls(), loginsBefore);
        QCOMPARE(f.rest.signUps.calls() + f.rest.emailConfirmations.calls() + f.rest.verificationCodes.calls(), 0);
        QVERIFY(!f.presenter->isBlocked());

        // logout(true) signs out unconditionally, so the online-only requests below are refused in
        // the Unauthorized state.
        f.presenter->logout(true);
        Fakes::expectSoftAssertion("state_ == State::AuthorizedOnline");
        f.presenter->updateUserInfo();
        Fakes::expectSoftAssertion("state_ == State::AuthorizedOnline");
        f.presenter->setCDN("x");
        // getCDN asserts the online state too, and returns an empty string when signed out.
        Fakes::expectSoftAssertion("state_ == State::AuthorizedOnline");
        QCOMPARE(f.presenter->getCDN(), QString());
        QCOMPARE(f.rest.userInfos.calls() + f.rest.cdnUpdates.calls(), 0);
    }

    void logoutWaitsForItsBlocks()
    {
        SessionFixture f;
        f.tokens->token = "kept";
        f.signIn();
        f.config.setValue("session/username", "demo");
        // One block is taken before logout, so a plain logout must be refused with an info
        // notification and no change to state or token.
        f.presenter->blockLogout();

        f.presenter->logout();
        QCOMPARE(f.notify.messages.size(), 1);
        QCOMPARE(f.notify.messages[0].level, QString("info"));
        QCOMPARE(f.notify.messages[0].title, QString("Logout"));
        QCOMPARE(f.notify.messages[0].text, QString("Cannot logout while the current operation is in progress."));
        QCOMPARE(f.presenter->getState(), State::AuthorizedOnline);
        QCOMPARE(f.tokens->token, QString("kept"));

        // logout(true) ignores the block and clears the token and the REST auth id. It keeps the
        // stored username and the in-memory user.
        f.presenter->logout(true);
        QCOMPARE(f.presenter->getState(), State::Unauthorized);
        QCOMPARE(f.tokens->token, QString());
        QCOMPARE(f.rest.authId, QByteArray());
        QCOMPARE(f.config.getValue("session/username"), QVariant("demo"));
        QCOMPARE(f.presenter->user().value<Cr::User>().login, QString("demo"));

        // Only deinit clears the user.
        f.presenter->deinit();
        QVERIFY(!f.presenter->user().isValid());
    }

    void unblockingWithoutABlockKeepsLogoutPossible()
    {
        SessionFixture f;
        f.signIn();
        // Unblocking without a block raises a soft assertion but does not leave logout blocked:
        // one block followed by one unblock still allows a plain logout.
        Fakes::expectSoftAssertion("logout_blocks_ > 0");
        f.presenter->unblockLogout();
        f.presenter->blockLogout();
        f.presenter->unblockLogout();

        f.presenter->logout();

        QCOMPARE(f.presenter->getState(), State::Unauthorized);
        QVERIFY(f.notify.messages.isEmpty());
    }

    void invalidatedAuthId_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << true << false;
        QTest::newRow("offline") << false << true;
        QTest::newRow("signed out") << false << false;
    }

    void invalidatedAuthId()
    {
        QFETCH(bool, online);
        QFETCH(bool, offline);
        SessionFixture f;
        f.tokens->token = "remembered";
        if (online)
            f.signIn();
        if (offline)
            f.presenter->goOffline();
        const State before = f.presenter->getState();

        // The presenter reacts to the REST client's error signal with this code only while online:
        // the session ends with a notification and the remembered token is cleared. Offline or
        // signed out, state, token and notifications stay as they were.
        Q_EMIT f.rest.error(Rest::Error(2001, "expired"));

        if (online) {
            QCOMPARE(f.notify.messages.size(), 1);
            QCOMPARE(f.notify.messages[0].level, QString("success"));
            QCOMPARE(f.notify.messages[0].title, QString("Session expired"));
            QCOMPARE(f.notify.messages[0].text,
                     QString("Session has expired or your account has been used to login from another computer."));
            QCOMPARE(f.presenter->getState(), State::Unauthorized);
            QCOMPARE(f.tokens->token, QString());
        } else {
            QVERIFY(f.notify.messages.isEmpty());
            QCOMPARE(f.presenter->getState(), before);
            QCOMPARE(f.tokens->token, QString("remembered"));
        }
    }

    void firstAnswerClearsBlocked()
    {
        SessionFixture f;
        f.presenter->login("a", "b", false);
        // Two logins are in flight at once; the fake queue answers them in order.
        f.presenter->login("a", "b", false);
        QCOMPARE(f.rest.logins.waiting(), 2);

        // The first answer clears blocked, even though it is a failure and the second request is
        // still pending.
        f.rest.logins.reply(tl::make_unexpected(Rest::Error(1009, "password")));
        QVERIFY(!f.presenter->isBlocked());
        // The later success still signs in.
        f.rest.logins.reply(SessionFixture::loginInfo());
        QCOMPARE(f.presenter->getState(), State::AuthorizedOnline);
    }

    void initRestoresTheRememberedSession_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("rejected") << false;
    }

    void initRestoresTheRememberedSession()
    {
        QFETCH(bool, accepted);
        SessionFixture f;
        f.tokens->token = "stored";
        QSignalSpy errors(f.presenter.get(), &SessionPresenter::errorOccured);

        // init returns a result object that stays pending while the remembered token is checked
        // with a user info request.
        const auto done = f.presenter->init();
        QVERIFY(!done->isReady());
        // The remembered token is set as the auth id before any answer arrives.
        QCOMPARE(f.rest.authId, QByteArray("stored"));
        if (accepted)
            f.rest.userInfos.reply(SessionFixture::loginInfo().user);
        else
            f.rest.userInfos.reply(tl::make_unexpected(Rest::Error(1003, "unknown")));

        QVERIFY(done->isReady());
        QCOMPARE(f.presenter->getState(), accepted ? State::AuthorizedOnline : State::Unauthorized);
        // A rejected remembered session ends Unauthorized without errorOccured, and in both rows
        // the token stays stored.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(f.tokens->token, QString("stored"));
    }

    void initWithoutRememberedSessionIsReadyAtOnce()
    {
        SessionFixture f;
        // With no remembered token, init is ready at once and sends no user info request.
        QVERIFY(f.presenter->init()->isReady());
        QCOMPARE(f.rest.userInfos.calls(), 0);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Codes without a message of their own use the internal or unknown format with the number
        // in %1, e.g. 7 gives "An internal error occured (7).". Codes 8 and 9 share the
        // email-in-use text.
        const QString internal = "An internal error occured (%1).";
        const QString unknown = "Unknown REST error occured (%1).";
        const QString emailInUse = "<b>EMAIL IS ALREADY IN USE</b><br/>Try using another email address.";
        QTest::newRow("0") << 0 << internal.arg(0);
        QTest::newRow("1") << 1 << internal.arg(1);
        QTest::newRow("2") << 2 << internal.arg(2);
        QTest::newRow("3") << 3 << "Login could not be found.";
        QTest::newRow("4") << 4
                           << "<b>INVALID CREDENTIALS</b><br/>Make sure login/password is valid and <a "
                              "href=\"https://developer.brakmor.example/docs/troubleshooting/sign-in/\">email is "
                              "verified</a>.";
        QTest::newRow("5") << 5 << "The account is blocked.";
        QTest::newRow("6") << 6 << "The account is disabled.";
        QTest::newRow("7") << 7 << internal.arg(7);
        QTest::newRow("8") << 8 << emailInUse;
        QTest::newRow("9") << 9 << emailInUse;
        QTest::newRow("10") << 10 << internal.arg(10);
        QTest::newRow("11") << 11
                            << "<b>CODE IS INCORRECT</b><br/> Copy the code from the email you've received and "
                               "try again.";
        QTest::newRow("12") << 12 << "Login already in use.";
        QTest::newRow("13") << 13 << unknown.arg(13);
        QTest::newRow("14") << 14 << internal.arg(14);
        QTest::newRow("15") << 15 << "The network is unavailable.";
        QTest::newRow("16") << 16 << unknown.arg(16);
    }

    void errorTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        // The int is cast to Cr::Error, so each row checks the text for one underlying value.
        QCOMPARE(App::toDisplayString(static_cast<Cr::Error>(value)), text);
    }

    void countries()
    {
        SessionFixture f;
        QSignalSpy states(f.presenter.get(), &SessionPresenter::countriesStateChanged);
        QStringList order;
        QObject::connect(f.presenter.get(), &SessionPresenter::countriesStateChanged, [&] { order << "state"; });
        QObject::connect(f.presenter.get(), &SessionPresenter::countryByIpChanged, [&] { order << "country"; });

        // The first getCountriesModel call sends a request and returns a model that already has
        // one row before any answer.
        QAbstractItemModel *model = f.presenter->getCountriesModel();
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(!f.presenter->isCountriesReady());
        // An empty CountriesInfo answer still makes the countries ready, with US as the country by
        // IP and as the model's only key.
        f.rest.countries.reply(Rest::CountriesInfo{});
        QVERIFY(f.presenter->isCountriesReady());
        QCOMPARE(f.presenter->getCountryByIp(), QString("US"));
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(), QString("US"));

        order.clear();
        // The second call returns the same model and sends another request; after the filled
        // answer below, a further call sends none.
        QCOMPARE(f.presenter->getCountriesModel(), model);
        QCOMPARE(f.rest.countries.calls(), 2);
        Rest::CountriesInfo info;
        info.countryByIp = {"DE", "Germany"};
        info.items = {{"FR", "France"}, {"DE", "Germany"}};
        f.rest.countries.reply(info);

        // Counted from the second getCountriesModel call onward, two countriesStateChanged signals
        // come before countryByIpChanged.
        QCOMPARE(order, (QStringList{"state", "state", "country"}));
        QCOMPARE(f.presenter->getCountryByIp(), QString("DE"));
        // The answer's two items replace the single default row, in the order given.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(), QString("Germany"));
        f.presenter->getCountriesModel();
        QCOMPARE(f.rest.countries.calls(), 2);
    }

    void cdns()
    {
        SessionFixture f;
        // A CDN model made before any fetch is empty. Each createCDNsModel call gives the caller a
        // new model to own.
        std::unique_ptr<QAbstractItemModel> before(f.presenter->createCDNsModel());
        QCOMPARE(before->rowCount(), 0);
        const auto fetched = f.presenter->initCDNs();
        Rest::CDNList list;
        list.cdns = {{"eu-central", "Europe (Frankfurt)"}, {"us-east", "US East"}};
        f.rest.cdns.reply(list);
        QVERIFY(fetched->isReady());
        std::unique_ptr<QAbstractItemModel> after(f.presenter->createCDNsModel());
        QCOMPARE(after->rowCount(), 2);
        QCOMPARE(after->index(1, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(), QString("us-east"));

        // A failed refetch still completes its result object and keeps the previously fetched
        // list.
        const auto failed = f.presenter->initCDNs();
        f.rest.cdns.reply(tl::make_unexpected(Rest::Error(1, "down")));
        QVERIFY(failed->isReady());
        QCOMPARE(std::unique_ptr<QAbstractItemModel>(f.presenter->createCDNsModel())->rowCount(), 2);

        f.signIn();
        // After sign-in the CDN comes from the user info the fixture supplies.
        QCOMPARE(f.presenter->getCDN(), QString("eu-central"));
        // setCDN changes the value before any answer and sends one update request.
        f.presenter->setCDN("x");
        QCOMPARE(f.presenter->getCDN(), QString("x"));
        QCOMPARE(f.rest.cdnUpdates.calls(), 1);
    }

    void updateUserInfo()
    {
        SessionFixture f;
        f.signIn();
        QSignalSpy finished(f.presenter.get(), &SessionPresenter::updateUserInfoFinished);
        f.presenter->updateUserInfo();
        // Each updateUserInfo answer is reported through updateUserInfoFinished in request order:
        // false for the failure, true for the success.
        f.rest.userInfos.reply(tl::make_unexpected(Rest::Error(1, "down")));
        Rest::UserInfo changed = SessionFixture::loginInfo().user;
        changed.cdn = "us-east";
        f.presenter->updateUserInfo();
        f.rest.userInfos.reply(changed);

        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished[0].first().toBool(), false);
        QCOMPARE(finished[1].first().toBool(), true);
        // The successful answer's CDN replaces the previous one.
        QCOMPARE(f.presenter->getCDN(), QString("us-east"));
    }
};

QTEST_GUILESS_MAIN(tst_SessionPresenter)
#include "tst_sessionpresenter.moc"
