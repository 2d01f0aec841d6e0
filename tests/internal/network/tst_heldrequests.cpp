#include <base/Future.h>
#include <base/Version.h>
#include <network/BoundedAccessManager.h>
#include <network/CacheWarmer.h>
#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>
#include <network/CurlLoop.h>
#include <rest/IHostProvider.h>
#include <rest/RestService.h>
#include <rest/private/WorkerResourceImpl.h>

#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/network/OneAnswerServer.h>
#include <fakes/network/StallProbe.h>
#include <fakes/network/ThreadCount.h>
#include <fakes/network/ThreadedHeadServer.h>

#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <thread>
#include <memory>
#include <unistd.h>
#include <vector>

using Fakes::ThreadedHeadServer;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ThreadedHeadServer::Talk)

namespace {

// What the program's clients hold beside the host, which runs in this process too.
struct Held
{
    int threads = 0;
    int sockets = 0;
};

// The host's own are counted before and after the process's: under load the reading of the
// process's takes long enough for connections and threads to end or begin meanwhile.
Held heldBeside(const ThreadedHeadServer &host)
{
    const int hostThreads = host.threads();
    const int hostSockets = host.openConnections() + 1;
    const int threads = Fakes::processThreads();
    const int sockets = Fakes::openSockets();
    return {threads - std::max(hostThreads, host.threads()), sockets - std::max(hostSockets, host.openConnections() + 1)};
}

// The most held beside the host while it lives, looked at from a thread of its own (counted in),
// so that the window's thread does nothing but its work.
class HeldSampler
{
public:
    explicit HeldSampler(const ThreadedHeadServer &host)
        : m_thread([this, &host] {
            while (!m_stop) {
                const Held now = heldBeside(host);
                m_threads = std::max(m_threads.load(), now.threads);
                m_sockets = std::max(m_sockets.load(), now.sockets);
                std::this_thread::sleep_for(10ms);
            }
        })
    {}
    ~HeldSampler()
    {
        m_stop = true;
        m_thread.join();
    }
    Held most() const { return {m_threads, m_sockets}; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_threads{0};
    std::atomic<int> m_sockets{0};
    std::thread m_thread;
};

bool endedAtALimit(int error)
{
    return error == QNetworkReply::OperationCanceledError || error == QNetworkReply::ProtocolFailure;
}

// The window's loop is only checked for being held by a transfer, which holds it for a limit of
// a second or more; how long a loaded machine delays it otherwise is printed, never asserted.
constexpr int HELD_LOOP_MS = 1000;

bool loopWasFree(const Fakes::StallProbe &probe)
{
    qInfo("the window's loop was held for at most %lld ms", probe.longestGapMs());
    return probe.longestGapMs() < HELD_LOOP_MS;
}

QString stallText(const Fakes::StallProbe &probe)
{
    return QString("the window's loop was held for %1 ms").arg(probe.longestGapMs());
}

// The program's REST client of the service, on its one host.
struct ServiceClient
{
    explicit ServiceClient(Fakes::LocalServiceRunner &service)
        : hosts(Rest::IHostProvider::create())
        , rest(network, downloads, *hosts, "MACHINE", Base::Version::text)
    {
        hosts->addHost(service.url(), 0);
        rest.setMirrorId("local");
    }

    Net::ThreadedNetworkService network;
    Net::ThreadedDownloadService downloads;
    const std::unique_ptr<Rest::IHostProvider> hosts;
    Rest::RestService rest;
};

// The same, signed in.
struct SignedInClient : ServiceClient
{
    explicit SignedInClient(Fakes::LocalServiceRunner &service)
        : ServiceClient(service)
    {
        rest.setAuthId(service.signIn());
    }
};

} // namespace

// A program of its own: the threads and connections counted belong to the whole process.
class tst_HeldRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A host that never ends its header block, with a thread per connection that keeps each
    // connection full, or with a line now and then: the requests that every client of the program
    // sends it again and again each end at a limit of theirs, none is refused, and the threads
    // and connections of the program stay a few all along.
    void aHostThatNeverAnswersHoldsFewThreadsAndConnections_data()
    {
        QTest::addColumn<ThreadedHeadServer::Talk>("talk");
        QTest::newRow("header lines as fast as they go") << ThreadedHeadServer::Talk::Flood;
        QTest::newRow("a header line now and then") << ThreadedHeadServer::Talk::Drip;
    }

    void aHostThatNeverAnswersHoldsFewThreadsAndConnections()
    {
        QFETCH(ThreadedHeadServer::Talk, talk);
        const std::chrono::milliseconds limit(1000);
        ThreadedHeadServer host(talk);
        QVERIFY(host.isListening());
        Net::ThreadedNetworkService rest(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE, limit);
        Net::ThreadedDownloadService pictures(Net::DEFAULT_TRANSFER_TIMEOUT, Net::MAX_PICTURE_SIZE, limit);
        Net::BoundedAccessManager pages(Net::MAX_PICTURE_SIZE, limit);
        Net::CacheWarmer warmUp(nullptr, Net::MAX_PICTURE_SIZE, limit);
        std::vector<Net::ResponseFuture> answers;
        std::vector<std::unique_ptr<Net::Stream>> streams;
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        const auto sendRound = [&](int round) {
            answers.push_back(rest.get(Net::Request(host.url(QStringLiteral("/sdks")))));
            streams.push_back(pictures.get(Net::Request(host.url())));
            replies.emplace_back(pages.get(QNetworkRequest(host.url())));
            warmUp.warm(host.url(QStringLiteral("/warm%1.png").arg(round)));
        };
        const auto allEnded = [&] {
            return warmUp.pending() == 0
                   && std::all_of(answers.begin(), answers.end(), [](const auto &a) { return a->isReady(); })
                   && std::all_of(streams.begin(), streams.end(), [](const auto &s) { return s->isFinished(); })
                   && std::all_of(replies.begin(), replies.end(), [](const auto &r) { return r->isFinished(); });
        };
        // A first round, which sets up what Qt and the library set up once, whatever the host.
        sendRound(0);
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 60000);
        HeldSampler sampler(host);
        const Held before = heldBeside(host);
        Fakes::StallProbe probe;
        for (int round = 1; round <= 30; ++round) {
            sendRound(round);
            QTest::qWait(100);
        }
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 60000);

        const Held most = sampler.most();
        for (const Net::ResponseFuture &answer : answers)
            QVERIFY2(endedAtALimit(answer->value().errorCode), qPrintable(answer->value().errorMessage));
        for (const auto &stream : streams)
            QVERIFY2(endedAtALimit(stream->getErrorCode()), qPrintable(stream->getErrorMessage()));
        for (const auto &reply : replies)
            QVERIFY2(endedAtALimit(reply->error()), qPrintable(reply->errorString()));
        const QString counts = QString("threads %1 then at most %2, sockets %3 then at most %4")
                                   .arg(before.threads).arg(most.threads).arg(before.sockets).arg(most.sockets);
        qInfo("%s; the host saw %d connections", qPrintable(counts), host.connections());
        // The network thread; its wake-up pair and six connections to the host, and one that the
        // host has just taken but not counted yet.
        QVERIFY2(most.threads <= before.threads + 1, qPrintable(counts));
        QVERIFY2(most.sockets <= before.sockets + 9, qPrintable(counts));
        QVERIFY2(loopWasFree(probe), qPrintable(stallText(probe)));
    }

    // A package download is tried again and again against a host that never ends its header
    // block: each attempt ends at a limit of its own as the host's failure, and the attempts
    // that went before hold neither a thread nor a connection.
    void aPackageDownloadRetriedHoldsFewThreadsAndConnections_data()
    {
        aHostThatNeverAnswersHoldsFewThreadsAndConnections_data();
    }

    void aPackageDownloadRetriedHoldsFewThreadsAndConnections()
    {
        QFETCH(ThreadedHeadServer::Talk, talk);
        ThreadedHeadServer host(talk);
        QVERIFY(host.isListening());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The network threads, kept as long as the program's services live.
        const auto network = Net::CurlLoop::shared();
        const auto downloadNetwork = Net::CurlLoop::forDownloads();
        const auto attempt = [&] {
            Rest::Private::WorkerResourceImpl download(Net::Request(host.url(QStringLiteral("/sdk.zip"))),
                                                       folder.filePath(QStringLiteral("sdk.zip.part")), 0, -1,
                                                       nullptr, Rest::Private::WorkerResourceImpl::DEFAULT_RELEASE_WAIT,
                                                       1s);
            QSignalSpy ended(&download, &Rest::Resource::finishedNetworkError);
            QSignalSpy wrong(&download, &Rest::Resource::finishedOk);
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 60000);
            QCOMPARE(wrong.size(), 0);
            QVERIFY(download.isHostFailure());
        };
        // A first attempt, which sets up what the library sets up once, whatever the host.
        attempt();
        if (QTest::currentTestFailed())
            return;
        HeldSampler sampler(host);
        const Held before = heldBeside(host);
        for (int round = 1; round <= 8 && !QTest::currentTestFailed(); ++round) {
            attempt();
            // The attempt's thread goes: the system may still be unwinding it as the attempt
            // returns, and the next one is not to be counted beside it.
            QTRY_VERIFY_WITH_TIMEOUT(heldBeside(host).threads <= before.threads, 10000);
        }
        if (QTest::currentTestFailed())
            return;

        const Held most = sampler.most();
        const QString counts = QString("threads %1 then at most %2, sockets %3 then at most %4")
                                   .arg(before.threads).arg(most.threads).arg(before.sockets).arg(most.sockets);
        qInfo("%s; the host saw %d connections", qPrintable(counts), host.connections());
        // The download's own thread, and its connection and one the host has not counted yet.
        QVERIFY2(most.threads <= before.threads + 1, qPrintable(counts));
        QVERIFY2(most.sockets <= before.sockets + 2, qPrintable(counts));
    }

    // Many hosts keep silent at once, a page of cards from each: the program holds no more
    // connections than its one cap for all hosts, the requests beyond wait for a place, and every
    // request still ends at its own limit.
    void manySilentHostsHoldNoMoreConnectionsThanTheCap()
    {
        std::vector<std::unique_ptr<ThreadedHeadServer>> hosts;
        for (int i = 0; i < 5; ++i) {
            hosts.push_back(std::make_unique<ThreadedHeadServer>(ThreadedHeadServer::Talk::Silent));
            QVERIFY(hosts.back()->isListening());
        }
        Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE, 3s);
        std::vector<Net::ResponseFuture> answers;
        const auto allEnded = [&] {
            return std::all_of(answers.begin(), answers.end(), [](const auto &a) { return a->isReady(); });
        };
        // A first request, which sets up what the library sets up once, whatever the host.
        answers.push_back(network.get(Net::Request(hosts.front()->url(QStringLiteral("/first.png")))));
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 60000);
        // The hosts' own sockets are counted before and after the process's: under load the
        // reading of the process's takes long enough for many connections to end or begin meanwhile.
        const auto hostsSockets = [&] {
            int open = 0;
            for (const auto &host : hosts)
                open += host->openConnections() + 1;
            return open;
        };
        const auto openBeside = [&] {
            const int hostsBefore = hostsSockets();
            const int open = Fakes::openSockets();
            return open - std::max(hostsBefore, hostsSockets());
        };
        const int before = openBeside();
        std::atomic<int> most{before};
        std::atomic<bool> sampling{true};
        std::thread sampler([&] {
            while (sampling) {
                most = std::max(most.load(), openBeside());
                std::this_thread::sleep_for(10ms);
            }
        });
        for (const auto &host : hosts) {
            for (int i = 0; i < int(Net::CurlLoop::MAX_CONNECTIONS_PER_HOST); ++i)
                answers.push_back(network.get(Net::Request(host->url(QStringLiteral("/card%1.png").arg(i)))));
        }
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 60000);
        sampling = false;
        sampler.join();

        for (const Net::ResponseFuture &answer : answers)
            QVERIFY2(endedAtALimit(answer->value().errorCode), qPrintable(answer->value().errorMessage));
        const QString counts = QString("sockets %1 then at most %2").arg(before).arg(most.load());
        qInfo("%s", qPrintable(counts));
        // The cap, and one the hosts have just taken but not counted yet.
        QVERIFY2(most <= before + int(Net::CurlLoop::MAX_CONNECTIONS) + 1, qPrintable(counts));
    }

    // A page of cards goes away while its pictures' host keeps silent: the requests let go end at
    // once, their connections closed, and the sign-in to the service that follows is answered.
    void aRequestLetGoHoldsNoPlace()
    {
        ThreadedHeadServer silent(ThreadedHeadServer::Talk::Silent);
        QVERIFY(silent.isListening());
        Fakes::LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        ServiceClient client(service);
        QSignalSpy failed(client.hosts.get(), &Rest::IHostProvider::hostFailed);
        // Made before the probe: Qt's manager takes its time to set itself up.
        Net::BoundedAccessManager pages(Net::MAX_PICTURE_SIZE);
        Fakes::StallProbe probe;
        std::vector<std::unique_ptr<QNetworkReply>> cards;
        for (int i = 0; i < 16; ++i)
            cards.emplace_back(pages.get(QNetworkRequest(silent.url(QStringLiteral("/card%1.png").arg(i)))));
        QTRY_VERIFY(silent.openConnections() > 0);
        cards.clear();

        const Rest::Result<Rest::LoginInfo> signedIn = Base::waitResult(client.rest.login("demo", "demo"));

        QVERIFY2(signedIn, qPrintable(signedIn ? QString() : signedIn.error().message));
        QCOMPARE(failed.size(), 0);
        QTRY_COMPARE(silent.openConnections(), 0);
        QVERIFY2(loopWasFree(probe), qPrintable(stallText(probe)));
    }

    // Pictures from the service's own host hang, more of them than the host gives connections, up
    // to as many as may be under way to it, those of a page, those of the thumbnails' warm-up and
    // the card pictures fetched into installed packages alike: the sign-in is sent and answered
    // while they still hang, each until its own limit.
    void hangingPicturesHoldNoRequestToTheService_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("warmed");
        QTest::addColumn<int>("fetched");
        QTest::newRow("cards of a page") << 8 << 0 << 0;
        QTest::newRow("cards and the warm-up") << 4 << 4 << 0;
        QTest::newRow("as many cards as may be under way to a host") << Net::CurlLoop::MAX_UNDER_WAY_PER_HOST << 0 << 0;
        QTest::newRow("card pictures of installed packages") << 0 << 0 << 8;
    }

    void hangingPicturesHoldNoRequestToTheService()
    {
        QFETCH(int, shown);
        QFETCH(int, warmed);
        QFETCH(int, fetched);
        Fakes::LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        const auto card = [](int i) { return QStringLiteral("/static/card%1.png").arg(i); };
        for (int i = 0; i < shown + warmed + fetched; ++i)
            service.addSwitch(LocalService::Switch::hang().onPath(card(i).toUtf8()));
        ServiceClient client(service);
        // Far longer than the sign-in takes.
        const std::chrono::milliseconds limit = 20s;
        Net::BoundedAccessManager pages(Net::MAX_PICTURE_SIZE, limit);
        Net::CacheWarmer warmUp(nullptr, Net::MAX_PICTURE_SIZE, limit);
        std::vector<std::unique_ptr<QNetworkReply>> cards;
        for (int i = 0; i < shown; ++i)
            cards.emplace_back(pages.get(QNetworkRequest(service.url(card(i)))));
        for (int i = shown; i < shown + warmed; ++i)
            warmUp.warm(service.url(card(i)));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::vector<std::shared_ptr<Rest::Resource>> pictures;
        std::vector<std::unique_ptr<QSignalSpy>> pictureEnds;
        for (int i = shown + warmed; i < shown + warmed + fetched; ++i) {
            pictures.push_back(client.rest.downloadImage(service.url(card(i)), folder.filePath(card(i).section('/', -1))));
            pictureEnds.push_back(std::make_unique<QSignalSpy>(pictures.back().get(), &Rest::Resource::finishedNetworkError));
        }
        QTRY_COMPARE(service.requests().size(), Net::CurlLoop::MAX_BACKGROUND_CONNECTIONS_PER_HOST);

        const Rest::Result<Rest::LoginInfo> signedIn = Base::waitResult(client.rest.login("demo", "demo"));

        QVERIFY2(signedIn, qPrintable(signedIn ? QString() : signedIn.error().message));
        QCOMPARE(std::count_if(cards.begin(), cards.end(), [](const auto &reply) { return reply->isFinished(); }), 0);
        QCOMPARE(warmUp.pending(), warmed);
        for (const auto &ended : pictureEnds)
            QCOMPARE(ended->size(), 0);
    }

    // Pictures hang on several hosts of their own, more of them than all connections together:
    // the sign-in to the service is answered while every one of them still waits.
    void picturesHangingOnManyHostsHoldNoRequestToTheService()
    {
        std::vector<std::unique_ptr<ThreadedHeadServer>> pictureHosts;
        for (int i = 0; i < 5; ++i) {
            pictureHosts.push_back(std::make_unique<ThreadedHeadServer>(ThreadedHeadServer::Talk::Silent));
            QVERIFY(pictureHosts.back()->isListening());
        }
        Fakes::LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        ServiceClient client(service);
        // Far longer than the sign-in takes.
        Net::BoundedAccessManager pages(Net::MAX_PICTURE_SIZE, 20s);
        std::vector<std::unique_ptr<QNetworkReply>> cards;
        for (const auto &host : pictureHosts) {
            for (int i = 0; i < int(Net::CurlLoop::MAX_CONNECTIONS_PER_HOST); ++i)
                cards.emplace_back(pages.get(QNetworkRequest(host->url(QStringLiteral("/card%1.png").arg(i)))));
        }
        const auto connected = [&] {
            int count = 0;
            for (const auto &host : pictureHosts)
                count += host->connections();
            return count;
        };
        // Connected to the picture hosts, as many as a place on them lets.
        QTRY_VERIFY(connected() >= 8);

        const Rest::Result<Rest::LoginInfo> signedIn = Base::waitResult(client.rest.login("demo", "demo"));

        QVERIFY2(signedIn, qPrintable(signedIn ? QString() : signedIn.error().message));
        QCOMPARE(std::count_if(cards.begin(), cards.end(), [](const auto &reply) { return reply->isFinished(); }), 0);
    }

    // The first of the service's hosts answers with one header line longer than the client takes:
    // that is a failure of the host like any other, so the sign-in goes on to the next host and
    // the first is paused.
    void aHostWhoseAnswerTheClientRejectsIsFailedOver()
    {
        Fakes::OneAnswerServer overlong("HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(200 * 1024, 'a')
                                        + "\r\nContent-Length: 0\r\n\r\n");
        QVERIFY(overlong.isListening());
        Fakes::LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        Net::ThreadedNetworkService network;
        Net::ThreadedDownloadService downloads;
        const std::unique_ptr<Rest::IHostProvider> hosts = Rest::IHostProvider::create();
        const QUrl first = overlong.url().adjusted(QUrl::RemovePath);
        hosts->addHost(first, 0);
        hosts->addHost(service.url(), 1);
        Rest::RestService rest(network, downloads, *hosts, "MACHINE", Base::Version::text);
        rest.setMirrorId("local");
        QSignalSpy failed(hosts.get(), &Rest::IHostProvider::hostFailed);

        const Rest::Result<Rest::LoginInfo> signedIn = Base::waitResult(rest.login("demo", "demo"));

        QVERIFY2(signedIn, qPrintable(signedIn ? QString() : signedIn.error().message));
        QCOMPARE(hosts->getAliveHosts(), QVector<QUrl>{service.url()});
        QCOMPARE(failed.size(), 1);
    }


    // A request to a host whose name server never answers is let go while the name is looked
    // up: the next request, to another host, is answered without waiting for the lookup. The name
    // server is the test's own, seen only in a namespace of the test's own, so the case runs as
    // root in a child of its own.
    void aLookupThatNeverEndsHoldsNoOtherRequest()
    {
        if (qEnvironmentVariableIsSet("QUILLORY_SILENT_RESOLVER")) {
            QUdpSocket silentNameServer;
            QVERIFY(silentNameServer.bind(QHostAddress::LocalHost, 53));
            Fakes::LocalServiceRunner service;
            QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
            Net::ThreadedNetworkService network;
            Net::ResponseFuture lookingUp = network.get(Net::Request(QUrl("http://unanswered.test/sdks")));
            QTRY_VERIFY(silentNameServer.hasPendingDatagrams());
            lookingUp.reset();
            const Net::ResponseFuture healthy = network.get(Net::Request(service.url("/healthCheck")));
            // Far less than the lookup, which takes minutes.
            QTRY_VERIFY_WITH_TIMEOUT(healthy->isReady(), 60000);
            QCOMPARE(healthy->value().httpCode, qint16(200));
            return;
        }
        if (geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty()
            || QStandardPaths::findExecutable("ip").isEmpty())
            QSKIP("needs root, unshare and ip for a name server of the test's own");
        QTemporaryDir folder;
        QFile resolver(folder.filePath("resolv.conf"));
        QVERIFY(resolver.open(QIODevice::WriteOnly));
        resolver.write("nameserver 127.0.0.1\noptions timeout:30 attempts:5\n");
        resolver.close();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUILLORY_SILENT_RESOLVER", "1");
        child.setProcessEnvironment(environment);
        child.start("unshare", {"--mount", "--net", "sh", "-c",
                                "ip link set lo up && mount --bind \"$0\" /etc/resolv.conf && exec \"$@\"",
                                resolver.fileName(), QCoreApplication::applicationFilePath(),
                                "aLookupThatNeverEndsHoldsNoOtherRequest"});
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitCode(), 0);
    }

    // Packages download slowly from the service's own host, more of them at once than the host
    // gives connections: the service's requests are answered meanwhile, and a download that waits
    // for a connection is not taken for the host's failure.
    void packageDownloadsUnderWayHoldNoRequestToTheService()
    {
        Fakes::LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        service.addSwitch(LocalService::Switch::throttle(100, 1s));
        SignedInClient client(service);
        Rest::RestService &rest = client.rest;
        QSignalSpy failed(client.hosts.get(), &Rest::IHostProvider::hostFailed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::vector<std::shared_ptr<Rest::Resource>> packages;
        std::vector<std::unique_ptr<QSignalSpy>> ends;
        for (int i = 0; i <= int(Net::CurlLoop::MAX_CONNECTIONS_PER_HOST); ++i) {
            packages.push_back(rest.downloadAddon("terrain_tools2.15.0cross",
                                                  folder.filePath(QStringLiteral("addon%1.zip.part").arg(i)), 0, -1));
            ends.push_back(std::make_unique<QSignalSpy>(packages.back().get(), &Rest::Resource::finishedNetworkError));
        }
        QTRY_VERIFY(service.requests().size() >= int(Net::CurlLoop::MAX_CONNECTIONS_PER_HOST));

        const Rest::Result<Rest::UserInfo> user = Base::waitResult(rest.getUserInfo());

        QVERIFY2(user, qPrintable(user ? QString() : user.error().message));
        QCOMPARE(failed.size(), 0);
        for (const auto &ended : ends)
            QCOMPARE(ended->size(), 0);
    }

    // The service's host has as many requests under way as one host may: the next is not sent,
    // and says why, but the host stays in service, and takes requests again once those end.
    void aRefusalByTheBoundPausesNoHost()
    {
        ThreadedHeadServer silent(ThreadedHeadServer::Talk::Silent);
        QVERIFY(silent.isListening());
        Net::ThreadedNetworkService network(Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE, 5s);
        Net::ThreadedDownloadService downloads;
        const std::unique_ptr<Rest::IHostProvider> hosts = Rest::IHostProvider::create();
        hosts->addHost(silent.url(QString()), 0);
        Rest::RestService rest(network, downloads, *hosts, "MACHINE", Base::Version::text);
        QSignalSpy failed(hosts.get(), &Rest::IHostProvider::hostFailed);
        Fakes::StallProbe probe;
        std::vector<Net::ResponseFuture> underWay;
        for (int i = 0; i < 128; ++i)
            underWay.push_back(network.get(Net::Request(silent.url(QStringLiteral("/card%1.png").arg(i)))));

        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Not sent: 128 requests to http://127.0.0.1:%1 are "
                                                              "still under way").arg(silent.url().port())));

        const Rest::Result<Rest::SdkDict> refused = Base::waitResult(rest.fetchSdks());

        QVERIFY(!refused);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(hosts->getAliveHosts(), QVector<QUrl>{silent.url(QString())});
        QCOMPARE(silent.requestsFor("/sdks"), 0);
        underWay.clear();
        const auto again = rest.fetchSdks();
        QTRY_COMPARE(silent.requestsFor("/sdks"), 1);
        QVERIFY2(loopWasFree(probe), qPrintable(stallText(probe)));
    }
};

QTEST_GUILESS_MAIN(tst_HeldRequests)
#include "tst_heldrequests.moc"
