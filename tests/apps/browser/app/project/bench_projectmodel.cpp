// Four costs of the projects page, two of them beside a standard tool on the same folders:
// - filling the project list with 1,000 projects, then 100 progress reports a second for 10 s on
//   its bottom row, the last one every lookup reaches;
// - one refresh of the world pictures of 1,000 project rows whose pictures are on disk, beside
//   "find <root> -path '*/.thumbnails/*' -name '*.png' | wc -l" over the same folders;
// - refreshes of 200 project rows whose pictures, in both folders, are an SVG, an icon around a
//   16,000 by 16,000 PNG or such a PNG, all named world.png: each once took seconds on the GUI thread;
// - AppApiFilterModel::setSdk after setDemo over a demo of 50,000 files, beside
//   "find demo -name '*.csproj' -print -quit", which finds none and so walks it all.
// The tools run as processes, so their figures include a process start.

#include "ProjectRecords.h"

#include <browser/app/project/private/AppApiFilterModel.h>
#include <browser/app/project/private/OptionModels.h>
#include <browser/app/project/private/ProjectModel.h>

#include <fakes/fs/FileTree.h>
#include <fakes/fs/HostilePictures.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/sdktree/SdkTree.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int PROJECTS = 1000;
constexpr int REPORTS = 1000;
constexpr int DEMO_FILES = 50000;
constexpr int HOSTILE_PROJECTS = 200;
constexpr int HOSTILE_REFRESHES = 20;

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds that the shell command took, or -1 when it failed.
double runShell(const QString &command, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    return msSince(timer);
}

// Appends projects "p0", "p1", ... in folders of those names below the root; milliseconds taken.
double fill(App::Private::ProjectModel &model, const QString &root, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("p%1").arg(i);
        model.appendProject(id, ProjectRecords::project(id), QStringLiteral("%1/%2").arg(root, id), true);
    }
    return msSince(timer);
}

int projectList(const QString &root)
{
    const QByteArray picture = Fakes::HostilePictures::png(QSize(8, 8));
    for (int i = 0; i < PROJECTS; ++i) {
        if (!Fakes::writeFile(QStringLiteral("%1/p%2/.thumbnails/world_preview/world.png").arg(root).arg(i), picture))
            return 1;
    }
    QtExtras::FakeTimer *timer = nullptr;
    App::Private::ProjectModel model(QtExtras::FakeTimer::factory(timer));
    std::printf("fill %d projects: %.1f ms\n", PROJECTS, fill(model, root, PROJECTS));

    const QString bottom = QStringLiteral("p0");
    model.replaceProjectWithTask(bottom, true, Pr::TaskType::Configure);
    double total = 0;
    double worst = 0;
    for (int i = 0; i < REPORTS; ++i) {
        QElapsedTimer report;
        report.start();
        model.taskProgressChanged(bottom, i % 100, 100);
        const double ms = msSince(report);
        total += ms;
        worst = std::max(worst, ms);
        QThread::msleep(10);
    }
    std::printf("progress report on row %d: %.3f ms mean, %.3f ms worst (goal: under 1 ms)\n",
                PROJECTS - 1, total / REPORTS, worst);
    model.replaceTaskWithProject(bottom, ProjectRecords::project(bottom), QStringLiteral("%1/p0").arg(root));

    QElapsedTimer refresh;
    refresh.start();
    model.refresh();
    const double refreshMs = msSince(refresh);
    const double findMs =
        runShell(QStringLiteral("find . -path '*/.thumbnails/*' -name '*.png' | wc -l"), root);
    std::printf("refresh of %d pictures: %.1f ms; find: %.1f ms; ratio %.2f (goal: at most 2, under 20 ms)\n",
                PROJECTS, refreshMs, findMs, findMs > 0 ? refreshMs / findMs : -1.0);
    return 0;
}

int hostilePictures(const QString &root)
{
    const QByteArray pictures[] = {
        Fakes::HostilePictures::svg(16000, 2000),
        Fakes::HostilePictures::iconAround(Fakes::HostilePictures::png(QSize(16000, 16000))),
        Fakes::HostilePictures::png(QSize(16000, 16000)),
    };
    for (int i = 0; i < HOSTILE_PROJECTS; ++i) {
        for (const char *folder : {".thumbnails/world_preview", "data/.thumbnails"}) {
            if (!Fakes::writeFile(QStringLiteral("%1/p%2/%3/world.png").arg(root).arg(i).arg(QLatin1String(folder)),
                                  pictures[i % 3]))
                return 1;
        }
    }
    QtExtras::FakeTimer *timer = nullptr;
    App::Private::ProjectModel model(QtExtras::FakeTimer::factory(timer));
    const double fillMs = fill(model, root, HOSTILE_PROJECTS);
    double total = 0;
    double worst = 0;
    for (int i = 0; i < HOSTILE_REFRESHES; ++i) {
        QElapsedTimer refresh;
        refresh.start();
        timer->fire();
        const double ms = msSince(refresh);
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("%d projects with hostile pictures: listed in %.1f ms, refresh %.2f ms mean, %.2f ms worst "
                "(goal: each under 50 ms)\n",
                HOSTILE_PROJECTS, fillMs, total / HOSTILE_REFRESHES, worst);
    return 0;
}

int demoApis(const QString &root)
{
    const QString demo = root + QStringLiteral("/demo");
    for (int i = 0; i < DEMO_FILES; ++i) {
        if (!Fakes::writeFile(QStringLiteral("%1/d%2/s%3/f%4.cpp").arg(demo).arg(i / 1000).arg(i / 50 % 20).arg(i), {}))
            return 1;
    }
    Fakes::SdkTree sdk;
    if (!sdk.isValid())
        return 1;
    Pr::Demo value;
    value.name = QStringLiteral("bench");
    value.customApp = QStringLiteral("app");
    value.path = demo;
    App::Private::AppApiModel apis;
    App::Private::AppApiFilterModel filter;
    filter.setSourceModel(&apis);

    QElapsedTimer scan;
    scan.start();
    filter.setDemo(QVariant::fromValue(value));
    const double demoMs = msSince(scan);
    QElapsedTimer cached;
    cached.start();
    filter.setSdk(QVariant::fromValue(sdk.sdk()));
    const double sdkMs = msSince(cached);
    const double findMs = runShell(QStringLiteral("find demo -name '*.csproj' -print -quit"), root);
    std::printf("setDemo over %d files: %.1f ms; setSdk after it: %.2f ms (goal: under 5 ms); find: %.1f ms\n",
                DEMO_FILES, demoMs, sdkMs, findMs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir projects;
    QTemporaryDir hostile;
    QTemporaryDir demos;
    if (!projects.isValid() || !hostile.isValid() || !demos.isValid())
        return 1;
    if (const int failed = projectList(projects.path()))
        return failed;
    if (const int failed = hostilePictures(hostile.path()))
        return failed;
    return demoApis(demos.path());
}
