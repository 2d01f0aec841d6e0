/*
 * Checks HostProvider, which keeps hosts in ascending priority order and pauses a failed host for
 * a fixed span. A paused host returns once its span is over, or at once when it is added again or
 * answers. Most tests inject a clock the test moves by hand, so the pause length can be checked to
 * the nanosecond. Signal spies check when hostFailed and hostInService are emitted. A last group
 * checks which URLs are accepted: https on any host, http only on loopback.
 */
#include <rest/private/HostProvider.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Rest::Private::HostProvider;
using Clock = std::chrono::steady_clock;

namespace {

const QUrl hostA("https://a.example");
const QUrl hostB("https://b.example");
const QUrl hostC("https://c.example");

} // namespace

class tst_HostProvider : public QObject
{
    Q_OBJECT

    // The provider's clock: a test moves it by hand.
    Clock::time_point m_now;

    // The lambda captures this, so the provider reads m_now each time it asks and sees every move
    // a test makes. The pause is 30000ms, and priorities 0, 1 and 2 give the order A, B, C.
    std::unique_ptr<HostProvider> makeProvider()
    {
        m_now = Clock::time_point(24h);
        auto provider = std::make_unique<HostProvider>(30000ms, [this] { return m_now; });
        provider->addHost(hostA, 0);
        provider->addHost(hostB, 1);
        provider->addHost(hostC, 2);
        return provider;
    }

private Q_SLOTS:
    // The lower number comes first: 1, 3, 5 gives y, z, x whatever the order of adding. This
    // provider uses its default clock.
    void hostsComeInPriorityOrder()
    {
        HostProvider provider;
        provider.addHost(QUrl("https://x.example"), 5);
        provider.addHost(QUrl("https://y.example"), 1);
        provider.addHost(QUrl("https://z.example"), 3);
        QCOMPARE(provider.getAliveHosts(),
                 (QVector<QUrl>{QUrl("https://y.example"), QUrl("https://z.example"), QUrl("https://x.example")}));
    }

    // At exactly 30000ms B is still out; one nanosecond later it is back in its place between A
    // and C.
    void failedHostIsOutForThePauseOnly()
    {
        auto provider = makeProvider();
        QSignalSpy failed(provider.get(), &Rest::IHostProvider::hostFailed);
        provider->onHostFailed(hostB);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toUrl(), hostB);
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostA, hostC}));
        m_now += 30000ms;
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostA, hostC}));
        m_now += 1ns;
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostA, hostB, hostC}));
    }

    // The second failure at 20000ms starts a new pause. At 40000ms, 20000ms after the restart, B
    // is still out; at 50001ms, 30001ms after it, B is back.
    void secondFailureRestartsThePause()
    {
        auto provider = makeProvider();
        provider->onHostFailed(hostB);
        m_now += 20000ms;
        provider->onHostFailed(hostB);
        m_now += 20000ms;
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostA, hostC}));
        m_now += 10001ms;
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostA, hostB, hostC}));
    }

    // Adding C again with the same priority while it is in service emits nothing. Adding B, which
    // is paused, ends its pause at once, puts it first with -1 and emits hostInService once.
    void reAddingBringsAHostBackAtOnceWithItsNewPriority()
    {
        auto provider = makeProvider();
        QSignalSpy inService(provider.get(), &Rest::IHostProvider::hostInService);
        provider->addHost(hostC, 2);
        QCOMPARE(inService.size(), 0);
        provider->onHostFailed(hostB);
        provider->addHost(hostB, -1);
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostB, hostA, hostC}));
        QCOMPARE(inService.size(), 1);
        QCOMPARE(inService.at(0).at(0).toUrl(), hostB);
    }

    // A and B fail before the spies are made, so only what onHostAnswered does is counted. C is
    // never paused, and A stays out in every row.
    void answeringHostIsBackAtOnceAtItsPriority_data()
    {
        QTest::addColumn<QUrl>("answering");
        QTest::addColumn<QVector<QUrl>>("alive");
        QTest::addColumn<int>("cameIn");
        QTest::newRow("paused host") << hostB << QVector<QUrl>{hostB, hostC} << 1;
        QTest::newRow("host in service") << hostC << QVector<QUrl>{hostC} << 0;
        // An unknown host is not added: getHosts below still lists just the three.
        QTest::newRow("unknown host") << QUrl("https://d.example") << QVector<QUrl>{hostC} << 0;
    }

    void answeringHostIsBackAtOnceAtItsPriority()
    {
        QFETCH(QUrl, answering);
        QFETCH(QVector<QUrl>, alive);
        QFETCH(int, cameIn);
        auto provider = makeProvider();
        provider->onHostFailed(hostA);
        provider->onHostFailed(hostB);
        QSignalSpy failed(provider.get(), &Rest::IHostProvider::hostFailed);
        QSignalSpy inService(provider.get(), &Rest::IHostProvider::hostInService);

        provider->onHostAnswered(answering);

        QCOMPARE(inService.size(), cameIn);
        QCOMPARE(provider->getAliveHosts(), alive);
        QCOMPARE(provider->getHosts(), (QVector<QUrl>{hostA, hostB, hostC}));
        QCOMPARE(failed.size(), 0);
        // Whatever the answer did, a new failure takes the host out again.
        provider->onHostFailed(answering);
        QVERIFY(!provider->getAliveHosts().contains(answering));
    }

    void allHostsAreListedInPriorityOrderWhetherInServiceOrNot()
    {
        auto provider = makeProvider();
        // C is moved to -1 before all three fail, so the full list shows C, A, B.
        provider->addHost(hostC, -1);
        for (const QUrl &host : {hostA, hostB, hostC})
            provider->onHostFailed(host);
        QCOMPARE(provider->getHosts(), (QVector<QUrl>{hostC, hostA, hostB}));
        provider->clearHosts();
        QVERIFY(provider->getHosts().isEmpty());
    }

    void noHostAliveWhenAllFailed()
    {
        auto provider = makeProvider();
        for (const QUrl &host : {hostA, hostB, hostC})
            provider->onHostFailed(host);
        QVERIFY(provider->getAliveHosts().isEmpty());
    }

    // What a download that no host took tells of when to try again.
    void backInServiceWithTheFirstHostWhosePauseEnds()
    {
        // With A and C still in service, the deadline has already passed: a host can be tried now.
        auto provider = makeProvider();
        provider->onHostFailed(hostB);
        QVERIFY(provider->backInService().hasExpired());
        m_now += 5000ms;
        provider->onHostFailed(hostA);
        provider->onHostFailed(hostC);
        // All three are paused. B's pause ends first, 30000ms after it failed, which is 25000ms
        // from now.
        const QDeadlineTimer back = provider->backInService();
        QVERIFY(!back.isForever());
        QVERIFY2(back.remainingTime() > 24000 && back.remainingTime() <= 25001,
                 qPrintable(QString::number(back.remainingTime())));
        provider->clearHosts();
        // With no hosts at all, no pause will ever end.
        QVERIFY(provider->backInService().isForever());
    }

    void failureOfAnUnknownHostIsAnnouncedOnly()
    {
        auto provider = makeProvider();
        QSignalSpy failed(provider.get(), &Rest::IHostProvider::hostFailed);
        // An empty URL matches no host, yet hostFailed is still emitted and every host stays in
        // service.
        provider->onHostFailed(QUrl());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(provider->getAliveHosts(), (QVector<QUrl>{hostA, hostB, hostC}));
    }

    void clearingForgetsHostsAndTheirPauses()
    {
        auto provider = makeProvider();
        provider->onHostFailed(hostA);
        provider->clearHosts();
        QVERIFY(provider->getAliveHosts().isEmpty());
        // The old pause on A was dropped with the hosts, so A is in service as soon as it is added
        // again.
        provider->addHost(hostA, 0);
        QCOMPARE(provider->getAliveHosts(), QVector<QUrl>{hostA});
    }

    // http is accepted only on 127.x.x.x, on ::1 and on localhost in any case. Names that merely
    // contain those words, private addresses, other schemes and URLs with no host are refused.
    void onlyHostsFitForCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("https with a path") << "https://api.example.com/v2" << true;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http on 127.x") << "http://127.8.9.10" << true;
        QTest::newRow("http on ::1") << "http://[::1]:8080" << true;
        QTest::newRow("http on localhost") << "http://LOCALHOST:1" << true;
        QTest::newRow("http elsewhere") << "http://api.example.com" << false;
        QTest::newRow("http on a private address") << "http://10.0.0.1" << false;
        QTest::newRow("http on a name that begins like loopback") << "http://127.0.0.1.example.com" << false;
        QTest::newRow("http on a name that ends like localhost") << "http://evil-localhost" << false;
        QTest::newRow("other scheme") << "ftp://127.0.0.1" << false;
        QTest::newRow("no host") << "https:///path" << false;
    }

    void onlyHostsFitForCredentials()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        HostProvider provider;
        // The expected warning must be declared before addHost prints it. If the warning then
        // never comes, the row fails.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refusing host"));
        provider.addHost(QUrl(url), 0);
        QCOMPARE(provider.getAliveHosts(), accepted ? QVector<QUrl>{QUrl(url)} : QVector<QUrl>{});
    }

    // The factory's provider uses its own clock, so the check comes right after the failure, well
    // inside any pause.
    void factoryProviderKeepsAFailedHostOut()
    {
        const auto provider = Rest::IHostProvider::create();
        provider->addHost(hostA, 0);
        provider->addHost(hostB, 1);
        provider->onHostFailed(hostA);
        QCOMPARE(provider->getAliveHosts(), QVector<QUrl>{hostB});
    }
};

QTEST_GUILESS_MAIN(tst_HostProvider)
#include "tst_hostprovider.moc"
