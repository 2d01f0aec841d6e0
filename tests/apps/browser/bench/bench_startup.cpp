// Start-up of the program under an X server: process start to the first frame and to Ready against
// the local service, median of five runs, beside the first frame of a minimal Qt Quick window of
// the same Qt. Run on an X server of its own (own-x-server, see CMakeLists.txt).
#include <fakes/localservice/LocalServiceRunner.h>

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

constexpr int RUNS = 5;
constexpr int TIMEOUT_MS = 60000;
// The first frame at most this many times the minimal window's, Ready within this.
constexpr double FIRST_FRAME_GOAL = 1.5;
constexpr int READY_GOAL_MS = 1000;

struct Times
{
    std::vector<qint64> firstFrame;
    std::vector<qint64> ready;
};

qint64 median(std::vector<qint64> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The milliseconds that the program logged after `what`, or -1.
qint64 loggedTime(const QString &output, const QString &what)
{
    const QRegularExpression pattern(QRegularExpression::escape(what) + QStringLiteral(" after (\\d+) ms"));
    const auto match = pattern.match(output);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Runs the program until it has logged every text of `until`, then ends it; its output.
QString run(const QString &program, const QStringList &arguments, const QStringList &until)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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

    Times program;
    Times minimal;
    for (int i = 0; i < RUNS; ++i) {
        writeSession(service.signIn(QStringLiteral("demo")));
        const QString out = run(QStringLiteral(QUILLORY_PROGRAM), {QStringLiteral("--config"), mirrors},
                                {QStringLiteral("First frame after"), QStringLiteral("Ready after")});
        program.firstFrame.push_back(loggedTime(out, QStringLiteral("First frame")));
        program.ready.push_back(loggedTime(out, QStringLiteral("Ready")));
        const QString small = run(QStringLiteral(MINIMAL_WINDOW), {}, {QStringLiteral("First frame after")});
        minimal.firstFrame.push_back(loggedTime(small, QStringLiteral("First frame")));
    }

    std::printf("Start-up under X (median of %d runs, ms since process start)\n", RUNS);
    std::printf("  Quillory, first frame:              %lld\n", static_cast<long long>(median(program.firstFrame)));
    std::printf("  Quillory, Ready (signed in, local):  %lld\n", static_cast<long long>(median(program.ready)));
    std::printf("  minimal Qt Quick window, first frame: %lld\n", static_cast<long long>(median(minimal.firstFrame)));
    const qint64 minimalFrame = median(minimal.firstFrame);
    std::printf("  first frame / minimal window:         %.2f (goal <= %.1f)\n",
                minimalFrame > 0 ? double(median(program.firstFrame)) / double(minimalFrame) : 0.0,
                FIRST_FRAME_GOAL);
    std::printf("  Ready goal:                           < %d ms\n", READY_GOAL_MS);
    const bool complete = median(program.firstFrame) >= 0 && median(program.ready) >= 0
                          && median(minimal.firstFrame) >= 0;
    return complete ? 0 : 1;
}
