// bench_download LOCALSERVICE [MIB]: downloads a file of MIB mebibytes (1024 unless given) from
// the local service (run as a program of its own) through a package download handle and with curl,
// and prints throughput, CPU time per GiB and memory side by side, each round and the medians.
// After a warm-up round of each, the rounds alternate which of the two goes first, so that neither
// always pays for the caches. It fails when the handle misses a goal (throughput at least curl's,
// CPU time at most 1.5 times curl's), and when its memory grows by more than a few reply buffers
// while the file streams through. A small file serves a profile under callgrind.

#include <rest/private/WorkerResourceImpl.h>

#include <fakes/bench/LoadAverage.h>
#include <fakes/bench/Median.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// This size in MiB is used when no second argument is given.
constexpr qint64 DEFAULT_MIB = 1024;
// These are measured rounds, taken after one warm-up of each tool. Rounds 0, 2 and 4 run the
// handle first; rounds 1 and 3 run curl first.
constexpr int ROUNDS = 5;
// This is the least acceptable value of curl's median seconds divided by the handle's median
// seconds.
constexpr double LEAST_THROUGHPUT = 1.0;
// This is the most acceptable value of the handle's median CPU time divided by curl's.
constexpr double MOST_CPU = 1.5;
// 64 << 20 is 64 MiB, the most the handle's sampled resident memory may rise above its level
// before the download.
constexpr qint64 allowedGrowth = 64 << 20;
// This id is written as a session key into accounts.json and sent as Auth-Id, so the service
// accepts both clients.
const QByteArray authId = QByteArrayLiteral("bench-session");
// The handle and curl send the same headers, so the service answers both the same way.
const QList<QPair<QByteArray, QByteArray>> protocolHeaders{
    {"X-RequestCode", "bench-machine"},
    {"X-BrowserVersion", "2.1.5"},
    {"X-Mirror", "local"},
    {"User-Agent", "Quillory v2.1.5"},
    {"Auth-Id", authId},
};

struct Figures
{
    double seconds = 0;
    double cpuSeconds = 0;
    qint64 peakMemory = 0; // bytes
    // Only the handle samples resident memory during the download, so curl's figures keep -1 and
    // print skips the growth.
    qint64 growth = -1;    // bytes above the start; -1 when not measured
    // This stays -1 when the download failed.
    qint64 bytes = 0;
};

// The result adds user and system time. For example, 1 s plus 500000 µs gives 1.5 s.
double cpuSeconds(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
qint64 statusBytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Lays out the folder passed to the service with --data: accounts.json holds the bench session,
// and downloads/sdk holds bench.zip. Returns false if the accounts file or the archive cannot be
// written.
bool prepareData(const QString &dir, qint64 fileSize)
{
    QDir().mkpath(dir + QStringLiteral("/downloads/sdk"));
    QFile accounts(dir + QStringLiteral("/accounts.json"));
    if (!accounts.open(QIODevice::WriteOnly)
        || accounts.write(R"({"accounts": [], "sessions": {")" + authId + R"(": "bench"}})") < 0)
        return false;
    QFile archive(dir + QStringLiteral("/downloads/sdk/bench.zip"));
    // Sparse: a gigabyte of zeros that costs no disk.
    return archive.open(QIODevice::WriteOnly) && archive.resize(fileSize);
}

Figures downloadWithHandle(const QUrl &url, const QString &destination)
{
    Net::Request request(url);
    for (const auto &[name, value] : protocolHeaders)
        request.headers.setHeader(name, value);

    Figures figures;
    // The baseline is taken before the handle exists, so growth includes everything the handle
    // allocates.
    const qint64 baseline = statusBytes("VmRSS");
    qint64 highest = baseline;
    rusage before{};
    // RUSAGE_SELF covers the whole process, so the sampler's timer work counts toward the handle's
    // CPU time.
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    {
        Rest::Private::WorkerResourceImpl resource(request, destination, 0, -1);
        QEventLoop loop;
        QTimer sampler;
        // Sampling every 20 ms records the highest resident size seen; a peak between samples can
        // be missed.
        QObject::connect(&sampler, &QTimer::timeout, [&highest] { highest = std::max(highest, statusBytes("VmRSS")); });
        sampler.start(20);
        bool ok = false;
        // Only finishedOk sets ok; both error signals just end the loop, which leaves bytes at -1.
        QObject::connect(&resource, &Rest::Resource::finishedOk, &loop, [&] { ok = true; loop.quit(); });
        QObject::connect(&resource, &Rest::Resource::finishedIOError, &loop, &QEventLoop::quit);
        QObject::connect(&resource, &Rest::Resource::finishedNetworkError, &loop, &QEventLoop::quit);
        loop.exec();
        // The size is read while the resource still exists.
        figures.bytes = ok ? resource.size() : -1;
    }
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    figures.cpuSeconds = cpuSeconds(after) - cpuSeconds(before);
    figures.peakMemory = highest;
    figures.growth = highest - baseline;
    return figures;
}

Figures downloadWithCurl(const QString &curl, const QUrl &url, const QString &destination)
{
    // --fail turns an HTTP error into a nonzero exit code, so such a round counts as incomplete.
    QStringList arguments{QStringLiteral("--silent"), QStringLiteral("--fail"), QStringLiteral("--output"),
                          destination};
    for (const auto &[name, value] : protocolHeaders)
        arguments << QStringLiteral("--header") << QString::fromUtf8(name + ": " + value);
    arguments << url.toString();

    Figures figures;
    rusage before{};
    // RUSAGE_CHILDREN counts only children that have ended and been waited for, so the difference
    // is this curl process.
    getrusage(RUSAGE_CHILDREN, &before);
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(curl, arguments);
    const bool finished = process.waitForFinished(-1);
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    figures.cpuSeconds = cpuSeconds(after) - cpuSeconds(before);
    // For children, ru_maxrss is the largest of any child waited for so far, in kB, so this is not
    // limited to this round.
    figures.peakMemory = qint64(after.ru_maxrss) * 1024;
    figures.bytes = finished && process.exitCode() == 0 ? QFileInfo(destination).size() : -1;
    return figures;
}

// The medians of time and CPU time, the highest memory, and the fewest bytes of the rounds.
Figures summary(const QVector<Figures> &runs, qint64 fileSize)
{
    Figures result;
    std::vector<qint64> micros;
    std::vector<qint64> cpuMicros;
    result.bytes = fileSize;
    for (const Figures &run : runs) {
        micros.push_back(qint64(run.seconds * 1e6));
        cpuMicros.push_back(qint64(run.cpuSeconds * 1e6));
        result.peakMemory = std::max(result.peakMemory, run.peakMemory);
        result.growth = std::max(result.growth, run.growth);
        result.bytes = std::min(result.bytes, run.bytes);
    }
    result.seconds = double(Bench::median(micros)) / 1e6;
    result.cpuSeconds = double(Bench::median(cpuMicros)) / 1e6;
    return result;
}

void print(const char *name, const Figures &figures, qint64 fileSize)
{
    // For a 1024 MiB file, gib is 1.0, so CPU/GiB equals the CPU seconds, and MiB/s is 1024
    // divided by the seconds.
    const double gib = double(fileSize) / (1 << 30);
    std::printf("%-16s %8.2f s %9.1f MiB/s %8.2f s CPU/GiB %9.1f MiB peak", name, figures.seconds,
                double(fileSize) / (1 << 20) / figures.seconds, figures.cpuSeconds / gib,
                double(figures.peakMemory) / (1 << 20));
    if (figures.growth >= 0)
        std::printf(" (+%.1f MiB while downloading)", double(figures.growth) / (1 << 20));
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number parses to 0 and gets the usage message. argv[2] is read only when
    // it exists.
    const qint64 mebibytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : DEFAULT_MIB;
    if (argc < 2 || argc > 3 || mebibytes <= 0) {
        std::fprintf(stderr, "usage: bench_download LOCALSERVICE [MIB]\n");
        return 2;
    }
    // The default of 1024 MiB gives 1073741824 bytes.
    const qint64 fileSize = mebibytes << 20;
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    QTemporaryDir work;
    const QString data = work.filePath(QStringLiteral("data"));
    if (curl.isEmpty() || !work.isValid() || !prepareData(data, fileSize)) {
        std::fprintf(stderr, "cannot prepare the benchmark (curl: %s)\n", qPrintable(curl));
        return 1;
    }

    QProcess service;
    // The service runs as a child process on the prepared folder; the first line it prints is
    // taken as its base URL.
    service.start(QString::fromLocal8Bit(argv[1]), {QStringLiteral("--data"), data});
    if (!service.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the local service did not start\n");
        return 1;
    }
    // The path and query are set here over the printed URL, so both clients ask for the same
    // package.
    QUrl url(QString::fromUtf8(service.readLine().trimmed()));
    url.setPath(QStringLiteral("/downloadSdk"));
    url.setQuery(QStringLiteral("id=bench"));

    const QString destination = work.filePath(QStringLiteral("download.part"));
    // Each round deletes its output, so the next one starts with no destination file.
    const auto handleRound = [&] {
        const Figures figures = downloadWithHandle(url, destination);
        QFile::remove(destination);
        print("  handle", figures, fileSize);
        return figures;
    };
    const auto curlRound = [&] {
        const Figures figures = downloadWithCurl(curl, url, destination);
        QFile::remove(destination);
        print("  curl", figures, fileSize);
        return figures;
    };
    std::printf("load average before: %s\n", qPrintable(Bench::loadAverage()));
    // The warm-up results are printed but left out of the medians.
    handleRound();
    curlRound();
    QVector<Figures> handleRuns;
    QVector<Figures> curlRuns;
    for (int round = 0; round < ROUNDS; ++round) {
        if (round % 2 == 0) {
            handleRuns.append(handleRound());
            curlRuns.append(curlRound());
        } else {
            curlRuns.append(curlRound());
            handleRuns.append(handleRound());
        }
    }
    // The service is stopped before the summaries and the checks, so no exit path leaves it
    // running.
    service.terminate();
    service.waitForFinished();
    const Figures handle = summary(handleRuns, fileSize);
    const Figures reference = summary(curlRuns, fileSize);

    std::printf("load average after: %s\n", qPrintable(Bench::loadAverage()));
    std::printf("%lld MiB from the local service, median of %d rounds after a warm-up of each\n",
                static_cast<long long>(mebibytes), ROUNDS);
    print("download handle", handle, fileSize);
    print("curl", reference, fileSize);
    // A value above 1 means the handle is faster: curl at 2.0 s and the handle at 1.6 s gives
    // 1.25.
    const double throughput = reference.seconds / handle.seconds;
    // Handle at 0.9 s and curl at 0.6 s gives exactly 1.5, which still meets the goal because the
    // check is strictly greater.
    const double cpu = handle.cpuSeconds / reference.cpuSeconds;
    std::printf("throughput, handle / curl: %.2f (goal: at least %.1f)\n", throughput, LEAST_THROUGHPUT);
    std::printf("CPU time, handle / curl: %.2f (goal: at most %.1f)\n", cpu, MOST_CPU);

    // Completeness is checked before the goals, because a failed round's figures do not describe a
    // full transfer.
    if (handle.bytes != fileSize || reference.bytes != fileSize) {
        std::fprintf(stderr, "incomplete download: %lld and %lld bytes\n", static_cast<long long>(handle.bytes),
                     static_cast<long long>(reference.bytes));
        return 1;
    }
    // growth is the largest across the handle's rounds.
    if (handle.growth > allowedGrowth) {
        std::fprintf(stderr, "FAIL: memory grew with the file\n");
        return 1;
    }
    if (throughput < LEAST_THROUGHPUT || cpu > MOST_CPU) {
        std::fprintf(stderr, "FAIL: the handle's throughput or CPU time misses its goal\n");
        return 1;
    }
    return 0;
}
