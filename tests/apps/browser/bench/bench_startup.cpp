// Start-up of the program under an X server: process start to the first frame and to Ready against
// the local service, median of the rounds, beside the first frame of a minimal Qt Quick window of
// the same Qt. Run on an X server of its own (own-x-server, see CMakeLists.txt).
//   bench_startup [--rounds <n>] [program ...]
// Given programs (builds of Quillory to compare, the one built beside this by default) take their
// turns in every round, each with a cache folder of its own, followed by the minimal window.
#include <fakes/bench/LoadAverage.h>
#include <fakes/bench/Median.h>
#include <fakes/localservice/LocalServiceRunner.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int DEFAULT_ROUNDS = 5;
constexpr int TIMEOUT_MS = 60000;
// The first frame at most this many times the minimal window's, Ready within this.
constexpr double FIRST_FRAME_GOAL = 1.5;
constexpr int READY_GOAL_MS = 1000;

struct Times
{
    std::vector<qint64> firstFrame;
    std::vector<qint64> ready;
};

// The values in the order of the rounds, after a label.
void printRounds(const char *label, const std::vector<qint64> &values)
{
    std::printf("    %-36s", label);
    for (qint64 value : values)
        std::printf(" %lld", static_cast<long long>(value));
    std::printf("\n");
}

// The milliseconds that the program logged after `what`, or -1.
qint64 loggedTime(const QString &output, const QString &what)
{
    const QRegularExpression pattern(QRegularExpression::escape(what) + QStringLiteral(" after (\\d+) ms"));
    const auto match = pattern.match(output);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Runs the program until it has logged every text of `until`, then ends it; its output.
QString run(const QString &program, const QStringList &arguments, const QStringList &until,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    QByteArray output;
    QObject::connect(&process, &QProcess::readyRead, [&] { output += process.readAll(); });
    process.start(program, arguments);
    // Whether the texts came or the program ended, the output so far is the answer.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QString text = QString::fromUtf8(output);
            return std::all_of(until.begin(), until.end(), [&](const QString &t) { return text.contains(t); })
                || process.state() == QProcess::NotRunning;
        },
        TIMEOUT_MS));
    process.kill();
    process.waitForFinished();
    return QString::fromUtf8(output);
}

void writeSession(const QByteArray &authId)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QStringLiteral("brakmor/browser.json"));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{"session", QJsonObject{{"authid", QString::fromLatin1(authId)},
                                                                 {"username", "demo"}}},
                                         {"browser-settings", QJsonObject{{"show-welcome-screen", false}}}})
                   .toJson());
}

// Compiled QML of one build is no good to another: each keeps its own cache.
QProcessEnvironment environmentWithCache(const QString &cacheFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    return environment;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds to run"),
                                          QStringLiteral("n"), QString::number(DEFAULT_ROUNDS));
    parser.addOption(roundsOption);
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("Builds of Quillory to compare"));
    parser.process(app);
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    QStringList programs = parser.positionalArguments();
    if (programs.isEmpty())
        programs << QStringLiteral(QUILLORY_PROGRAM);

    Fakes::LocalServiceRunner service;
    if (!service.isRunning()) {
        std::fprintf(stderr, "local service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir dir;
    const QString mirrors = dir.filePath(QStringLiteral("browser.xml"));
    QFile file(mirrors);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("<browser><api><mirror id=\"local\" name=\"Local\"><host>%1</host></mirror></api>"
                              "</browser>")
                   .arg(service.url().toString())
                   .toUtf8());
    file.close();

    const QString loadBefore = Bench::loadAverage();
    std::vector<Times> program(size_t(programs.size()));
    Times minimal;
    for (int i = 0; i < rounds; ++i) {
        for (int p = 0; p < programs.size(); ++p) {
            writeSession(service.signIn(QStringLiteral("demo")));
            const QString out = run(programs[p], {QStringLiteral("--config"), mirrors},
                                    {QStringLiteral("First frame after"), QStringLiteral("Ready after")},
                                    environmentWithCache(dir.filePath(QStringLiteral("cache%1").arg(p))));
            program[size_t(p)].firstFrame.push_back(loggedTime(out, QStringLiteral("First frame")));
            program[size_t(p)].ready.push_back(loggedTime(out, QStringLiteral("Ready")));
        }
        const QString small = run(QStringLiteral(MINIMAL_WINDOW), {}, {QStringLiteral("First frame after")});
        minimal.firstFrame.push_back(loggedTime(small, QStringLiteral("First frame")));
    }

    const qint64 minimalFrame = Bench::median(minimal.firstFrame);
    std::printf("Start-up under X (median of %d rounds, ms since process start; load average %s before, %s after)\n",
                rounds, qPrintable(loadBefore), qPrintable(Bench::loadAverage()));
    std::printf("  minimal Qt Quick window, first frame: %lld\n", static_cast<long long>(minimalFrame));
    printRounds("rounds:", minimal.firstFrame);
    bool complete = minimalFrame >= 0;
    for (int p = 0; p < programs.size(); ++p) {
        const Times &times = program[size_t(p)];
        const qint64 frame = Bench::median(times.firstFrame);
        std::printf("  %s\n", qPrintable(programs[p]));
        std::printf("    first frame:                        %lld\n", static_cast<long long>(frame));
        printRounds("rounds:", times.firstFrame);
        std::printf("    Ready (signed in, local):           %lld\n", static_cast<long long>(Bench::median(times.ready)));
        printRounds("rounds:", times.ready);
        std::printf("    first frame / minimal window:       %.2f (goal <= %.1f)\n",
                    minimalFrame > 0 ? double(frame) / double(minimalFrame) : 0.0, FIRST_FRAME_GOAL);
        complete = complete && frame >= 0 && Bench::median(times.ready) >= 0;
    }
    std::printf("  Ready goal:                           < %d ms\n", READY_GOAL_MS);
    return complete ? 0 : 1;
}
