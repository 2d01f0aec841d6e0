// The cost of starting the samples pack page, on the GUI thread at every sign-in:
// - init over 10 installed SDKs that describe 20 packs each (listing each samples folder, reading
//   and checking 200 manifests with their categories and samples), beside "xmllint --noout" over
//   the same 200 files. The tool runs as one process, so its figure includes a process start. The
//   goal is under 100 ms.
// - init over one SDK whose one manifest of a few KB repeats one category id, with as many samples
//   of it; read category by category it made the square of that many sample rows.

#include "PackPresenterFixture.h"

#include <fakes/bench/Median.h>
#include <package/Providers.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <vector>

namespace {

constexpr int SDKS = 10;
constexpr int PACKS = 20;
constexpr int RUNS = 9;

QVector<Fakes::PackSpec> packs()
{
    QVector<Fakes::PackSpec> specs;
    for (int i = 0; i < PACKS; ++i) {
        Fakes::PackSpec spec;
        spec.key = "pack" + QByteArray::number(i);
        spec.name = QStringLiteral("pack%1").arg(i);
        specs.append(spec);
    }
    return specs;
}

qint64 runXmllint(const QStringList &files)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout")} + files);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

// The median time of init in microseconds, each run after a deinit; -1 as soon as a run gives
// another number of rows.
qint64 medianInit(Fakes::PackPresenterFixture &f, int rows)
{
    std::vector<qint64> times;
    for (int run = 0; run < RUNS; ++run) {
        f.presenter->deinit();
        QElapsedTimer timer;
        timer.start();
        f.presenter->init(std::make_unique<Pk::SamplesPackProvider>(f.rest));
        times.push_back(timer.nsecsElapsed() / 1000);
        if (f.presenter->getModel()->rowCount() != rows) {
            std::fprintf(stderr, "%d rows of %d\n", f.presenter->getModel()->rowCount(), rows);
            return -1;
        }
    }
    return Bench::median(times);
}

// Prints init's time over one SDK with a manifest of repeated categories; 1 on failure.
int repeatedCategories()
{
    constexpr int COPIES = 150;
    Fakes::PackPresenterFixture f;
    const QByteArray manifest = Fakes::repeatedCategoriesManifest(Fakes::PackSpec(), COPIES);
    QFile file(f.path(QString::fromLatin1("sdks/" + f.installSdk("sdk", "2.19.1", "tessel", "bin_pro", {}))
                      + QStringLiteral("/data/samples/basic.sample")));
    if (!file.open(QIODevice::WriteOnly) || file.write(manifest) != manifest.size())
        return 1;
    file.close();
    const qint64 us = medianInit(f, 1);
    if (us < 0)
        return 1;
    std::printf("init over one SDK with a %lld-byte manifest of %d categories sharing one id: %.1f ms "
                "(median of %d)\n",
                static_cast<long long>(manifest.size()), COPIES, us / 1000.0, RUNS);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Fakes::PackPresenterFixture f;
    QStringList manifests;
    for (int i = 0; i < SDKS; ++i) {
        const QByteArray id = f.installSdk("sdk" + QByteArray::number(i), "2.19.1", "tessel", "bin_pro", packs());
        if (id.isEmpty()) {
            std::fprintf(stderr, "cannot install the SDKs\n");
            return 1;
        }
        const QDir samples(f.path(QStringLiteral("sdks/") + QString::fromLatin1(id) + QStringLiteral("/data/samples")));
        for (const QString &name : samples.entryList({QStringLiteral("*.sample")}))
            manifests << samples.filePath(name);
    }
    const qint64 us = medianInit(f, SDKS * PACKS);
    if (us < 0)
        return 1;
    std::printf("init over %d SDKs of %d packs: %.1f ms (median of %d); xmllint --noout on the %lld "
                "manifests: %lld ms\n",
                SDKS, PACKS, us / 1000.0, RUNS, static_cast<long long>(manifests.size()),
                static_cast<long long>(runXmllint(manifests)));
    return repeatedCategories();
}
