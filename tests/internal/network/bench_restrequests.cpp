// bench_restrequests: 200 REST requests to the local service through the program's network
// service, one after another and 8 at once, side by side with curl fetching the same 200
// addresses over one connection it keeps. After a warm-up round of each, the rounds alternate
// which goes first; the figures are the medians. Fails when either way of the program takes more
// than 1.2 times curl's time, or opens more than 8 connections.

#include <base/Future.h>
#include <network/ThreadedNetworkService.h>

#include <fakes/bench/LoadAverage.h>
#include <fakes/bench/Median.h>
#include <fakes/localservice/LocalServiceRunner.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int REQUESTS = 200;
constexpr int AT_ONCE = 8;
// Measured rounds. The loop runs rounds 0 to ROUNDS, which is six rounds, and drops round 0 as the
// warm-up.
constexpr int ROUNDS = 5;
// A limit on the ratio to curl's median: with curl at 100 ms, a way of the program may take up to
// 120 ms.
constexpr double ALLOWED_TIME = 1.2;
constexpr int ALLOWED_CONNECTIONS = 8;

// One timed run: wall time in seconds, distinct client ports seen by the service, and whether
// every answer was 200 (for curl, whether it exited with 0).
struct Run
{
    double seconds = 0;
    int connections = 0;
    bool ok = false;
};

// Copies each header pair onto the request; one header list serves both the program and curl.
Net::Request requestTo(const QUrl &url, const Fakes::HeaderList &headers)
{
    Net::Request request(url);
    for (const auto &[name, value] : headers)
        request.headers.setHeader(name, value);
    return request;
}

// Sends every request, at most `atOnce` at a time, and waits for the last answer.
bool sendAll(Net::INetworkService &network, const QList<QUrl> &urls, const Fakes::HeaderList &headers, int atOnce)
{
    // next is the index of the next URL to send and open is the count of requests in flight. Both
    // are shared by reference with the callbacks.
    int next = 0;
    int open = 0;
    bool ok = true;
    QEventLoop loop;
    // Fills free slots up to atOnce. It is called once directly, and after that through a queued
    // call from each answer, so it never runs nested inside a callback. With atOnce 8, the first
    // call sends 8 requests and each answer lets one more go.
    std::function<void()> sendNext = [&] {
        while (open < atOnce && next < urls.size()) {
            ++open;
            Net::ResponseFuture future = network.get(requestTo(urls.at(next++), headers));
            future->thenFuncImpl(&loop, [&, future](const Net::Response &response) {
                // Once any answer is not 200, ok stays false for the rest of the run.
                ok = ok && response.httpCode == 200;
                --open;
                // The loop ends only when every URL has been sent and none is still open;
                // otherwise another send is queued.
                if (next == urls.size() && open == 0)
                    loop.quit();
                else
                    QMetaObject::invokeMethod(&loop, sendNext, Qt::QueuedConnection);
            });
        }
    };
    sendNext();
    loop.exec();
    return ok;
}

// Counts the distinct remote ports among the requests logged after index `logged`. Each port
// stands for one connection the client opened.
int connectionsSince(const Fakes::LocalServiceRunner &service, int logged)
{
    QSet<quint16> ports;
    const QList<LocalService::LoggedRequest> requests = service.requests();
    for (int i = logged; i < requests.size(); ++i)
        ports.insert(requests.at(i).remotePort);
    return ports.size();
}

template <class Send>
Run measure(const Fakes::LocalServiceRunner &service, Send send)
{
    // The log size is taken before the run, so only this run's requests are counted.
    const int logged = service.requests().size();
    QElapsedTimer clock;
    clock.start();
    Run run;
    run.ok = send();
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.connections = connectionsSince(service, logged);
    return run;
}

// All URLs go to one curl process so that it can reuse a single connection. --fail turns HTTP
// errors into a nonzero exit, and the output is discarded.
bool fetchWithCurl(const QString &curl, const QList<QUrl> &urls, const Fakes::HeaderList &headers)
{
    QStringList arguments{QStringLiteral("--silent"), QStringLiteral("--fail")};
    for (const auto &[name, value] : headers)
        arguments << QStringLiteral("--header") << QString::fromUtf8(name + ": " + value);
    for (const QUrl &url : urls)
        arguments << url.toString();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(curl, arguments);
    // A timeout of -1 waits for as long as curl runs. Success needs a normal exit with code 0.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    Fakes::LocalServiceRunner service;
    // Connections that carry many requests, as the service's own do.
    service.server().stop();
    service.server().setRequestsPerConnection(REQUESTS);
    if (curl.isEmpty() || !service.server().start()) {
        std::fprintf(stderr, "needs curl and the local service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    // One sign-in gives the headers for every request of every way.
    const Fakes::HeaderList headers = Fakes::LocalServiceRunner::protocolHeaders(service.signIn());
    QList<QUrl> urls;
    for (int i = 0; i < REQUESTS; ++i) {
        QUrl url = service.url(QStringLiteral("/healthCheck"));
        // The query n=i makes each of the 200 URLs distinct.
        url.setQuery(QStringLiteral("n=%1").arg(i));
        urls << url;
    }
    Net::ThreadedNetworkService network;

    // Indices 0, 1 and 2 match the names below and are used as `way` throughout.
    const std::function<Run()> ways[] = {
        [&] { return measure(service, [&] { return sendAll(network, urls, headers, 1); }); },
        [&] { return measure(service, [&] { return sendAll(network, urls, headers, AT_ONCE); }); },
        [&] { return measure(service, [&] { return fetchWithCurl(curl, urls, headers); }); },
    };
    const char *names[] = {"program, one after another", "program, 8 at once", "curl, one connection"};
    std::vector<qint64> micros[3];
    int connections[3] = {};
    bool ok = true;
    std::printf("load average before: %s\n", qPrintable(Bench::loadAverage()));
    for (int round = 0; round <= ROUNDS; ++round) {
        for (int i = 0; i < 3; ++i) {
            // Even rounds run ways 0, 1, 2 and odd rounds run 2, 1, 0. In round 1, i=0 gives way
            // 2, so curl goes first.
            const int way = round % 2 ? 2 - i : i;
            const Run run = ways[way]();
            // A failed request fails the whole benchmark even in the warm-up round.
            ok = ok && run.ok;
            if (round == 0)
                continue; // the warm-up
            micros[way].push_back(qint64(run.seconds * 1e6));
            // The largest connection count over the measured rounds is the one reported and
            // checked.
            connections[way] = std::max(connections[way], run.connections);
        }
    }
    std::printf("load average after: %s\n", qPrintable(Bench::loadAverage()));
    double median[3];
    for (int way = 0; way < 3; ++way) {
        median[way] = double(Bench::median(micros[way])) / 1e6;
        std::printf("%-28s %8.1f ms  %3d connections\n", names[way], median[way] * 1000, connections[way]);
    }
    // Unanswered requests fail the run before any timing is compared.
    if (!ok) {
        std::fprintf(stderr, "FAIL: a request was not answered\n");
        return 1;
    }
    bool within = true;
    // Only the program's two ways are checked; way 2 is curl's reference time.
    for (int way = 0; way < 2; ++way) {
        if (median[way] > ALLOWED_TIME * median[2] || connections[way] > ALLOWED_CONNECTIONS) {
            std::fprintf(stderr, "FAIL: %s: %.2f times curl's time, %d connections\n", names[way],
                         median[way] / median[2], connections[way]);
            within = false;
        }
    }
    return within ? 0 : 1;
}
