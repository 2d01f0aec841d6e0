/*
 * Checks that RestServiceOffline answers every call at once with an empty or default value. The
 * future is ready when the call returns, the fake network records no request, no error signal
 * fires, and the auth id reads back as null even after being set. Each data row is a Check
 * callable that makes one call and reads its answer through answerNow, which fails the row when
 * the future is not ready yet. The last two tests cover a continuation attached to an
 * already-ready future and the separate future each call returns.
 */
#include <rest/RestServiceOffline.h>
#include <rest/private/HostProvider.h>

#include <fakes/network/NetworkService.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Rest::RestServiceOffline;

namespace {

// Calls one operation and checks that its answer is there at once.
using Check = std::function<void(RestServiceOffline &)>;

// Fails the row if the future is missing or not ready; otherwise returns the value inside the
// result, or a default T when not ready, so the row can go on after the failure is recorded.
template <class T>
T answerNow(const std::shared_ptr<Base::Future<Rest::Result<T>>> &future)
{
    // QVERIFY returns from the function it is in when it fails, which cannot compile in a function
    // that returns T, so it runs inside an immediately called lambda.
    [&] { QVERIFY(future && future->isReady()); }();
    // if constexpr leaves the return out for void results, where only readiness is checked.
    if constexpr (!std::is_void_v<T>)
        return future && future->isReady() ? future->value().value() : T();
}

template <class T>
bool isEmptyAnswer(const std::shared_ptr<Base::Future<Rest::Result<T>>> &future)
{
    return answerNow(future).isEmpty();
}

} // namespace

// Registers the callable type so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(Check)

class tst_RestOffline : public QObject
{
    Q_OBJECT

    Fakes::NetworkService m_network;
    Rest::Private::HostProvider m_hosts;
    // Members are initialised in declaration order, so m_network and m_hosts exist before the
    // offline service is created from them.
    std::unique_ptr<RestServiceOffline> m_rest = RestServiceOffline::create(m_network, m_hosts, "MACHINE");

private Q_SLOTS:
    // A host is configured, so the empty sent() list in answersAtOnce holds even though a host is
    // available.
    void initTestCase() { m_hosts.addHost(QUrl("http://127.0.0.1:1"), 0); }

    void answersAtOnce_data()
    {
        QTest::addColumn<Check>("check");
        using R = RestServiceOffline;
        QTest::newRow("login") << Check([](R &r) {
            const Rest::LoginInfo login = answerNow(r.login("demo", "demo"));
            QVERIFY(login.authId.isEmpty());
            QVERIFY(login.user.email.isEmpty());
            QVERIFY(!login.user.isGetStatisticOnline);
        });
        QTest::newRow("confirmEmail") << Check([](R &r) { QVERIFY(answerNow(r.confirmEmail("id", "1")).authId.isEmpty()); });
        QTest::newRow("updateCDN, a guest") << Check([](R &r) {
            const Rest::UpdateCDNResponse answer = answerNow(r.updateCDN("us-east"));
            QVERIFY(answer.isGuest);
            QVERIFY(answer.id.isEmpty());
            QVERIFY(answer.globalRoles.isEmpty());
        });
        QTest::newRow("fetchCDNs") << Check([](R &r) { QVERIFY(answerNow(r.fetchCDNs()).cdns.isEmpty()); });
        QTest::newRow("fetchCountries") << Check([](R &r) {
            const Rest::CountriesInfo countries = answerNow(r.fetchCountries());
            QVERIFY(countries.items.isEmpty());
            QVERIFY(countries.countryByIp.code.isEmpty());
        });
        QTest::newRow("signUp") << Check([](R &r) {
            QVERIFY(answerNow(r.signUp("a", "b", "c", "d", "e", true, true)).emailConfirmationCodeId.isEmpty());
        });
        QTest::newRow("refreshVerificationCode") << Check([](R &r) {
            QVERIFY(answerNow(r.refreshVerificationCode("id")).emailConfirmationCodeId.isEmpty());
        });
        QTest::newRow("getUserInfo") << Check([](R &r) { QVERIFY(answerNow(r.getUserInfo()).login.isEmpty()); });
        QTest::newRow("fetchSdks") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchSdks())); });
        QTest::newRow("fetchRevokedSdks") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchRevokedSdks())); });
        QTest::newRow("fetchLatestSdk, unavailable") << Check([](R &r) {
            const Rest::LatestSdk latest = answerNow(r.fetchLatestSdk());
            QVERIFY(!latest.available);
            QVERIFY(latest.version.isEmpty());
        });
        QTest::newRow("fetchDemos") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchDemos())); });
        QTest::newRow("fetchAddons") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchAddons())); });
        QTest::newRow("fetchDocs") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchDocs())); });
        QTest::newRow("fetchTools") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchTools())); });
        QTest::newRow("fetchAssets") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchAssets())); });
        QTest::newRow("fetchSamplesPacks") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchSamplesPacks())); });
        QTest::newRow("fetchTemplates") << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchTemplates())); });
        // Even an id that RestService refuses before sending, combined with a negative offset,
        // gives an empty list here.
        QTest::newRow("fetchTemplateVersions")
            << Check([](R &r) { QVERIFY(isEmptyAnswer(r.fetchTemplateVersions("..", -1, 5))); });
        QTest::newRow("getLatestBrowser") << Check([](R &r) {
            const Rest::Browser browser = answerNow(r.getLatestBrowser());
            QVERIFY(browser.version.isEmpty());
            QCOMPARE(browser.timestamp, qint64(0));
        });
        // These two answers carry nothing to inspect; answerNow only checks that they are ready.
        QTest::newRow("healthCheck") << Check([](R &r) { answerNow(r.healthCheck()); });
        QTest::newRow("sendStatistics") << Check([](R &r) { answerNow(r.sendStatistics("{}")); });
    }

    void answersAtOnce()
    {
        QFETCH(Check, check);
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        // The ids are set before the check, so the last assertion shows that the auth id does not
        // stick.
        m_rest->setAuthId("signed-in");
        m_rest->setMirrorId("local");

        check(*m_rest);

        QVERIFY(m_network.sent().isEmpty());
        QCOMPARE(errors.count(), 0);
        QVERIFY(m_rest->getAuthId().isNull());
    }

    void continuationAttachedLaterRunsAtOnce()
    {
        bool ran = false;
        // The future is already ready when thenFuncImpl is called, so the continuation runs inside
        // that call and ran is set before the next line.
        m_rest->fetchSdks()->thenFuncImpl(this, [&ran](const Rest::Result<Rest::SdkDict> &sdks) {
            ran = sdks.has_value() && sdks->isEmpty();
        });
        QVERIFY(ran);
    }

    void everyCallHasItsOwnFuture()
    {
        const auto first = m_rest->fetchTemplates();
        const auto second = m_rest->fetchTemplates();
        // Two calls give two distinct future objects, and aborting afterwards leaves both ready
        // because they were answered at once.
        QVERIFY(first != second);
        m_rest->abortPendingRequests();
        QVERIFY(first->isReady() && second->isReady());
    }
};

QTEST_GUILESS_MAIN(tst_RestOffline)
#include "tst_restoffline.moc"
