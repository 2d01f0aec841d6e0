// The cost of starting the samples pack page: init over 10 installed SDKs that describe 20 packs
// each (listing each samples folder, reading and checking 200 manifests with their categories and
// samples, on the GUI thread), beside "xmllint --noout" over the same 200 files. The tool runs as
// one process, so its figure includes a process start. The goal is under 100 ms.

#include "PackPresenterFixture.h"

#include <fakes/bench/Median.h>
#include <package/Providers.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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
    std::vector<qint64> times;
    for (int run = 0; run < RUNS; ++run) {
        f.presenter->deinit();
        QElapsedTimer timer;
        timer.start();
        f.presenter->init(std::make_unique<Pk::SamplesPackProvider>(f.rest));
        times.push_back(timer.elapsed());
        if (f.presenter->getModel()->rowCount() != SDKS * PACKS) {
            std::fprintf(stderr, "%d rows of %d\n", f.presenter->getModel()->rowCount(), SDKS * PACKS);
            return 1;
        }
    }
    std::printf("init over %d SDKs of %d packs: %lld ms (median of %d); xmllint --noout on the %lld "
                "manifests: %lld ms\n",
                SDKS, PACKS, static_cast<long long>(Bench::median(times)), RUNS,
                static_cast<long long>(manifests.size()), static_cast<long long>(runXmllint(manifests)));
    return 0;
}
