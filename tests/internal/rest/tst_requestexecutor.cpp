/*
 * Tests how a RequestExecutor moves one request across the hosts of a HostProvider. Each test
 * registers hosts in priority order and starts a request whose task records every host it is sent
 * to. It then checks the reply, the hosts tried, and which hosts the provider still lists as
 * alive. The provider reads time through the clock lambda given in init, so tests advance m_now to
 * expire pauses instead of sleeping. Local fake services with switches decide how each host
 * answers. Failover, probes of paused hosts, abortAll and starting requests from continuations are
 * all exercised.
 */
#include <rest/RequestExecutor.h>
#include <rest/private/HostProvider.h>

#include <network/ThreadedNetworkService.h>

#include <fakes/base/LogCapture.h>
#include <fakes/localservice/LocalServiceRunner.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <QNetworkReply>

using namespace std::chrono_literals;
using LocalService::Switch;
using Rest::Error;
using Fakes::LocalServiceRunner;

namespace {

using Reply = tl::expected<Net::Response, Error>;

// One request through an executor, with the hosts it was sent to.
struct Run
{
    // Taken before the task is handed over, because the executor receives the task by move and the
    // test still needs its result.
    Rest::ReplyFuture future;
    // Shared with the task's lambda, so the list of hosts tried outlives the task even after the
    // executor drops it.
    std::shared_ptr<QVector<QUrl>> sentTo;
    // Guarded pointer that becomes null once the task object is destroyed; tests use it to see
    // that the executor released the task.
    QPointer<Rest::RequestTask> task;
};

} // namespace

// Registers Switch with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Switch)

class tst_RequestExecutor : public QObject
{
    Q_OBJECT

    Net::ThreadedNetworkService m_network;
    // Time that the provider's clock returns; tests add to it by hand so pauses expire without
    // real waiting.
    std::chrono::steady_clock::time_point m_now;
    std::unique_ptr<Rest::Private::HostProvider> m_provider;
    // Built on a reference to the provider, so cleanup resets it before the provider.
    std::unique_ptr<Rest::RequestExecutor> m_executor;

    // A request through the executor; a probe also asks the hosts that are out of service.
    Run run(const QString &path, Rest::RequestExecutor *executor = nullptr, bool probe = false)
    {
        auto sentTo = std::make_shared<QVector<QUrl>>();
        // The task calls this lambda once for each host it tries. The host is recorded before the
        // request is built, so a host counts as tried even when its request fails at once.
        auto task = Rest::RequestTask::create([this, path, sentTo](const QUrl &host) {
            sentTo->append(host);
            QUrl url = host;
            url.setPath(path);
            Net::Request request(url);
            // Adds the headers that LocalServiceRunner lists as its protocol headers, so the fake
            // service accepts the request.
            for (const auto &[name, value] : LocalServiceRunner::protocolHeaders())
                request.headers.setHeader(name, value);
            return m_network.get(request);
        });
        // The future and the raw pointer must be taken here, because after the move below the
        // local task is empty.
        Run started{task->getFuture(), sentTo, task.get()};
        // Defaults to the fixture's executor; passing another shows that host state is shared
        // through the provider.
        Rest::RequestExecutor *target = executor ? executor : m_executor.get();
        if (probe)
            target->probe(std::move(task));
        else
            target->execute(std::move(task));
        return started;
    }

    void useHosts(const QVector<QUrl> &hosts)
    {
        // The index doubles as the priority: earlier hosts are tried first, as the expected sentTo
        // orders in the tests show.
        for (int i = 0; i < hosts.size(); ++i)
            m_provider->addHost(hosts.at(i), i);
    }

private Q_SLOTS:
    void init()
    {
        // Fresh clock for each test; only the amounts added to it later matter.
        m_now = std::chrono::steady_clock::time_point(1h);
        // A failed host is paused for 30000ms on the m_now clock; the refused-connection test
        // checks that the host returns at 30001ms.
        m_provider = std::make_unique<Rest::Private::HostProvider>(30000ms, [this] { return m_now; });
        m_executor = std::make_unique<Rest::RequestExecutor>(*m_provider);
    }

    void cleanup()
    {
        // The executor goes first because it refers to the provider.
        m_executor.reset();
        m_provider.reset();
    }

    // Host a refuses connections. The request moves on to b and the provider pauses a. A second
    // executor on the same provider then goes straight to b, and a comes back once the pause has
    // passed.
    void refusedConnectionMovesOnAndPausesTheHostForEverybody()
    {
        LocalServiceRunner b;
        QVERIFY(b.isRunning());
        const QUrl a = Fakes::refusingUrl();
        useHosts({a, b.url()});

        const Run first = run("/healthCheck");
        const Reply reply = Base::waitResult(first.future);

        QVERIFY(reply);
        QCOMPARE(reply->httpCode, qint16(200));
        QCOMPARE(*first.sentTo, (QVector<QUrl>{a, b.url()}));
        QCOMPARE(m_provider->getAliveHosts(), QVector<QUrl>{b.url()});

        // A separate executor sees the pause too, because the pause is kept in the shared
        // provider, not in the executor.
        Rest::RequestExecutor otherExecutor(*m_provider);
        const Run second = run("/healthCheck", &otherExecutor);
        QVERIFY(Base::waitResult(second.future));
        QCOMPARE(*second.sentTo, QVector<QUrl>{b.url()});

        // One millisecond past the 30000ms pause, so a is listed again, ahead of b.
        m_now += 30001ms;
        QCOMPARE(m_provider->getAliveHosts(), (QVector<QUrl>{a, b.url()}));
    }

    // Each row pairs the first host's behaviour with the number of hosts tried. A final answer
    // stops at a, tries 1 host and leaves both hosts alive. A 5xx or a body cut off midway moves
    // on to b, tries 2 hosts and pauses a.
    void replyDecidesWhetherToMoveOn_data()
    {
        QTest::addColumn<Switch>("onFirstHost");
        QTest::addColumn<int>("hostsTried");
        QTest::addColumn<int>("httpCode");
        QTest::newRow("404 is final") << Switch::status(404) << 1 << 404;
        QTest::newRow("a body that is not JSON is final") << Switch::nonJson() << 1 << 200;
        QTest::newRow("500 moves on") << Switch::status(500) << 2 << 200;
        QTest::newRow("502 moves on") << Switch::status(502) << 2 << 200;
        QTest::newRow("connection closed in mid-body moves on") << Switch::closeMidBody() << 2 << 200;
    }

    void replyDecidesWhetherToMoveOn()
    {
        QFETCH(Switch, onFirstHost);
        QFETCH(int, hostsTried);
        QFETCH(int, httpCode);
        LocalServiceRunner a;
        LocalServiceRunner b;
        QVERIFY(a.isRunning() && b.isRunning());
        a.addSwitch(onFirstHost);
        useHosts({a.url(), b.url()});
        QSignalSpy failed(m_provider.get(), &Rest::IHostProvider::hostFailed);

        const Run request = run("/healthCheck");
        const Reply reply = Base::waitResult(request.future);

        QVERIFY(reply);
        QCOMPARE(int(reply->httpCode), httpCode);
        QCOMPARE(request.sentTo->size(), hostsTried);
        // Each move-on emits one hostFailed and sends one request to b. So with hostsTried 2 only
        // b stays alive, and with 1 both stay alive.
        QCOMPARE(failed.size(), hostsTried - 1);
        QCOMPARE(b.requests().size(), hostsTried - 1);
        QCOMPARE(m_provider->getAliveHosts().size(), hostsTried == 1 ? 2 : 1);
    }

    // Only a proxy asks for its own credentials: a host that answers 407 itself, with no proxy on
    // the way, fails as a host that answers 5xx does, and the request moves on to the next.
    void aHostsOwnProxyAnswerIsItsFailure()
    {
        LocalServiceRunner a;
        LocalServiceRunner b;
        QVERIFY(a.isRunning() && b.isRunning());
        a.addSwitch(Switch::status(407));
        useHosts({a.url(), b.url()});
        QSignalSpy failed(m_provider.get(), &Rest::IHostProvider::hostFailed);

        const Run request = run("/healthCheck");
        const Reply reply = Base::waitResult(request.future);

        QVERIFY(reply);
        QCOMPARE(reply->httpCode, qint16(200));
        QCOMPARE(*request.sentTo, (QVector<QUrl>{a.url(), b.url()}));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(m_provider->getAliveHosts(), QVector<QUrl>{b.url()});
    }

    // Both hosts answer with server errors, so nothing is left to move on to.
    void allHostsFailingIsANetworkError()
    {
        LocalServiceRunner a;
        LocalServiceRunner b;
        QVERIFY(a.isRunning() && b.isRunning());
        a.addSwitch(Switch::status(500));
        b.addSwitch(Switch::status(503));
        useHosts({a.url(), b.url()});

        const Reply reply = Base::waitResult(run("/healthCheck").future);

        QVERIFY(!reply);
        // The error is a NetworkError with an empty message, and both hosts end up paused.
        QCOMPARE(reply.error(), Error(Error::NetworkError, QString()));
        QVERIFY(m_provider->getAliveHosts().isEmpty());
    }

    // First with no hosts, then with the only host paused by onHostFailed. Each time the future is
    // ready when run returns, no host was asked, and the executor keeps no task.
    void withoutAnAliveHostFailsAtOnceWithoutSending()
    {
        const Run withoutHosts = run("/healthCheck");
        QVERIFY(withoutHosts.future->isReady());
        QCOMPARE(withoutHosts.future->value().error(), Error(Error::NetworkError, QString()));

        useHosts({QUrl("https://a.example")});
        m_provider->onHostFailed(QUrl("https://a.example"));
        const Run allPaused = run("/healthCheck");
        QVERIFY(allPaused.future->isReady());
        QVERIFY(!allPaused.future->value());
        QVERIFY(withoutHosts.sentTo->isEmpty() && allPaused.sentTo->isEmpty());
        // Both QPointers are null, so the tasks were destroyed rather than left waiting.
        QVERIFY(!withoutHosts.task && !allPaused.task);
    }

    // aBack and bBack make a host answer 503 only once, so after the first request it is healthy
    // again. probed lists the indexes of the hosts asked, in order; the rows show the probe
    // stopping at the first host that answers.
    void probeAsksPausedHostsAndBringsBackTheOneThatAnswers_data()
    {
        QTest::addColumn<bool>("aBack");
        QTest::addColumn<bool>("bBack");
        QTest::addColumn<QVector<int>>("probed"); // indexes of the hosts asked, in order
        QTest::addColumn<QVector<int>>("alive");
        QTest::newRow("both back") << true << true << QVector<int>{0} << QVector<int>{0};
        QTest::newRow("second back") << false << true << QVector<int>{0, 1} << QVector<int>{1};
        QTest::newRow("still down") << false << false << QVector<int>{0, 1} << QVector<int>{};
    }

    void probeAsksPausedHostsAndBringsBackTheOneThatAnswers()
    {
        QFETCH(bool, aBack);
        QFETCH(bool, bBack);
        QFETCH(QVector<int>, probed);
        QFETCH(QVector<int>, alive);
        LocalServiceRunner a;
        LocalServiceRunner b;
        QVERIFY(a.isRunning() && b.isRunning());
        // A host that is back failed only the request that took it out of service.
        a.addSwitch(aBack ? Switch::status(503).times(1) : Switch::status(503));
        b.addSwitch(bBack ? Switch::status(503).times(1) : Switch::status(503));
        const QVector<QUrl> hosts{a.url(), b.url()};
        useHosts(hosts);
        const auto urls = [&hosts](const QVector<int> &indexes) {
            QVector<QUrl> result;
            for (const int index : indexes)
                result.append(hosts.at(index));
            return result;
        };
        // The first request fails on both hosts, so both are paused and none is alive.
        QVERIFY(!Base::waitResult(run("/healthCheck").future));
        QVERIFY(m_provider->getAliveHosts().isEmpty());

        // 20000ms falls inside the 30000ms pause, so both hosts are still out of service when the
        // probe runs.
        m_now += 20000ms;
        const Run probe = run("/healthCheck", nullptr, true);
        const Reply reply = Base::waitResult(probe.future);

        QCOMPARE(reply.has_value(), !alive.isEmpty());
        QCOMPARE(*probe.sentTo, urls(probed));
        QCOMPARE(m_provider->getAliveHosts(), urls(alive));
        // A plain request afterwards goes only to the first host the probe brought back. If none
        // came back, it fails without sending.
        const Run next = run("/healthCheck");
        QCOMPARE(Base::waitResult(next.future).has_value(), !alive.isEmpty());
        QCOMPARE(*next.sentTo, urls(alive).mid(0, 1));

        // A host that failed the probe while out of service keeps the pause it had: probes come as
        // often as pauses last, and renewing it would keep the host out of every request for good.
        m_now += 10001ms;
        // 20000 + 10001 = 30001ms after the first failures, past the original pause. Both hosts
        // are listed again, including one that failed the probe at 20000ms.
        QCOMPARE(m_provider->getAliveHosts(), hosts);
    }

    // Host a hangs on /slow and answers 500 on /broken. When /broken fails on a, the slow request
    // still waiting there is also moved to b instead of sitting out the hang.
    void failureOnAHostMovesEveryRequestRunningThereAtOnce()
    {
        LocalServiceRunner a;
        LocalServiceRunner b;
        QVERIFY(a.isRunning() && b.isRunning());
        a.addSwitch(Switch::hang().onPath("/slow"));
        a.addSwitch(Switch::status(500).onPath("/broken"));
        useHosts({a.url(), b.url()});

        const Run slow = run("/slow");
        // Waits until a holds the slow request, so the failure on /broken happens while the slow
        // request is in flight.
        QTRY_COMPARE(a.requests().size(), 1);
        const Run broken = run("/broken");

        const Reply slowReply = Base::waitResult(slow.future);
        QVERIFY(Base::waitResult(broken.future));
        QVERIFY(slowReply);
        QCOMPARE(slowReply->httpCode, qint16(404)); // B knows no "/slow"
        QCOMPARE(*slow.sentTo, (QVector<QUrl>{a.url(), b.url()}));
        QCOMPARE(*broken.sentTo, (QVector<QUrl>{a.url(), b.url()}));
    }

    // b is marked failed while the request still waits on a. When a then fails, the request skips
    // b and goes to c.
    void hostThatFailedElsewhereIsSkippedWhenItsTurnComes()
    {
        LocalServiceRunner a;
        LocalServiceRunner b;
        LocalServiceRunner c;
        QVERIFY(a.isRunning() && b.isRunning() && c.isRunning());
        a.addSwitch(Switch::hang());
        useHosts({a.url(), b.url(), c.url()});

        const Run request = run("/healthCheck");
        QTRY_COMPARE(a.requests().size(), 1);
        m_provider->onHostFailed(b.url()); // say, a download from B failed
        // Failing b leaves the request where it is, because it is waiting on a.
        QCOMPARE(*request.sentTo, QVector<QUrl>{a.url()});
        m_provider->onHostFailed(a.url());

        QVERIFY(Base::waitResult(request.future));
        QCOMPARE(*request.sentTo, (QVector<QUrl>{a.url(), c.url()}));
        QCOMPARE(b.requests().size(), 0);
    }

    void abortAllLeavesFuturesUnresolvedForGood()
    {
        LocalServiceRunner a;
        QVERIFY(a.isRunning());
        a.addSwitch(Switch::hang());
        useHosts({a.url()});
        QSignalSpy finished(&m_network, &Net::INetworkService::finished);

        const Run first = run("/healthCheck");
        const Run second = run("/healthCheck");
        // Both requests must have reached a, so abortAll has live replies to cancel.
        QTRY_COMPARE(a.requests().size(), 2);
        m_executor->abortAll();

        // Both replies were aborted, and the tasks that alone could complete the futures are gone.
        QCOMPARE(finished.size(), 2);
        for (const auto &arguments : finished)
            QCOMPARE(arguments.at(0).value<Net::Response>().errorCode, quint16(QNetworkReply::OperationCanceledError));
        QVERIFY(!first.task && !second.task);
        // The tasks are destroyed and their futures never become ready.
        QVERIFY(!first.future->isReady() && !second.future->isReady());
    }

    // Asking a task for its future twice logs one soft assert and returns the same future. Running
    // the task with a ready reply then makes that future ready.
    void secondFutureOfATaskIsTheFirst()
    {
        Fakes::LogCapture log;
        auto task = Rest::RequestTask::create(
            [](const QUrl &) { return Base::makeReadyFuture(Net::Response()); });

        const Rest::ReplyFuture first = task->getFuture();
        const Rest::ReplyFuture second = task->getFuture();
        task->execute(QUrl(QStringLiteral("http://127.0.0.1:1")));

        QCOMPARE(log.softAsserts().size(), 1);
        QCOMPARE(second, first);
        QVERIFY(first->isReady());
    }

    // The fast request's continuation calls abortAll, which also drops the /slow task still
    // hanging on a. It then starts a new request on the same executor, and that request must still
    // complete.
    void callersMayAbortAndStartRequestsFromTheirContinuations()
    {
        LocalServiceRunner a;
        QVERIFY(a.isRunning());
        a.addSwitch(Switch::hang().onPath("/slow"));
        useHosts({a.url()});

        const Run slow = run("/slow");
        const Run fast = run("/healthCheck");
        Rest::ReplyFuture restarted;
        QObject context;
        fast.future->thenFuncImpl(&context, [this, &restarted](const Reply &) {
            m_executor->abortAll();
            restarted = run("/healthCheck").future;
        });

        // Spins the event loop until the continuation has run and set restarted.
        QTRY_VERIFY(restarted);
        QVERIFY(Base::waitResult(restarted));
        QVERIFY(!slow.task);
        QVERIFY(!slow.future->isReady());
    }
};

QTEST_GUILESS_MAIN(tst_RequestExecutor)
#include "tst_requestexecutor.moc"
