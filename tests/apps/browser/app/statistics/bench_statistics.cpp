// Two costs of the usage statistics, each beside a standard tool on the same files:
// - a flush that takes 10,000 "copy_demo_as_project" entries into the current batch (reading,
//   collecting, merging, serialising and writing, as jobs), beside "python3 -m json.tool" reading
//   and rewriting the batch it wrote;
// - the renumbering of 1,000 batch files when the storage is made, beside "ls -t | wc -l", which
//   only lists them by age.
// The tools run as processes, so their figures include a process start.

#include <browser/app/statistics/StatisticsPresenter.h>

#include <statistics/FileStorage.h>
#include <statistics/collectors/RootCollector.h>
#include <statistics/collectors/projects/CopyDemoAsProjectCollector.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/rest/RestService.h>
#include <fs/FileSystem.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int ENTRIES = 10000;
constexpr int BATCHES = 1000;

// Milliseconds that the program took, or -1 when it could not run.
qint64 runTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

qint64 flush(Fs::IFileSystem &fs, const QString &folder)
{
    auto demos = std::make_unique<Statistics::CopyDemoAsProjectCollector>();
    for (int i = 0; i < ENTRIES; ++i)
        demos->appendDemo(QStringLiteral("demo-%1").arg(i));
    Statistics::Collectors children;
    children.push_back(std::move(demos));
    QtExtras::FakeTimer *flushTimer = nullptr;
    QtExtras::FakeTimer *sendTimer = nullptr;
    App::StatisticsPresenter::Options options;
    options.flushTimer = QtExtras::FakeTimer::factory(flushTimer);
    options.sendTimer = QtExtras::FakeTimer::factory(sendTimer);
    options.waitLimit = std::chrono::minutes(5);
    Fakes::RestService rest;
    auto presenter = std::make_unique<App::StatisticsPresenter>(
        std::make_shared<Statistics::FileStorage>(fs, folder, QStringLiteral("json")), rest,
        std::make_unique<Statistics::RootCollector>(std::move(children)), nullptr, options);
    // Destruction makes the last flush and waits for it.
    QElapsedTimer timer;
    timer.start();
    presenter.reset();
    return timer.elapsed();
}

bool writeBatches(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < BATCHES; ++i) {
        QFile file(folder + (i == 0 ? QStringLiteral("/statistics.json") : QStringLiteral("/statistics_%1.json").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write("{}\n") != 3
            || !file.setFileTime(now.addSecs(-i), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Fakes::ConfigFile config;
    Fs::FileSystem fs(config);

    QTemporaryDir flushDir;
    const qint64 flushMs = flush(fs, flushDir.path());
    const QString batch = flushDir.filePath(QStringLiteral("statistics.json"));
    if (QFile(batch).size() == 0) {
        std::fprintf(stderr, "the flush wrote nothing\n");
        return 1;
    }
    const qint64 jsonToolMs = runTool(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), batch},
                                      flushDir.path());
    std::printf("flush of %d entries: %lld ms; python3 -m json.tool on its %lld-byte batch: %lld ms\n", ENTRIES,
                static_cast<long long>(flushMs), static_cast<long long>(QFile(batch).size()),
                static_cast<long long>(jsonToolMs));

    QTemporaryDir batchDir;
    if (!writeBatches(batchDir.path())) {
        std::fprintf(stderr, "cannot write the batches\n");
        return 1;
    }
    const qint64 listMs = runTool(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("ls -t | wc -l")},
                                  batchDir.path());
    QElapsedTimer timer;
    timer.start();
    const Statistics::FileStorage storage(fs, batchDir.path(), QStringLiteral("json"));
    const qint64 renumberMs = timer.elapsed();
    if (storage.getIds().size() != BATCHES + 1 || !QFile::exists(batchDir.filePath(QStringLiteral("statistics_1000.json")))) {
        std::fprintf(stderr, "the renumbering went wrong\n");
        return 1;
    }
    std::printf("renumbering %d batches: %lld ms; ls -t | wc -l on them: %lld ms\n", BATCHES,
                static_cast<long long>(renumberMs), static_cast<long long>(listMs));
    return 0;
}
