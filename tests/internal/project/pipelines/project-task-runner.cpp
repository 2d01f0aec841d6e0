// Runs one project task to its end in a process of its own, so that a test can kill it half-way:
//
//   project-task-runner create|cancel|configure|upgrade|keepdata <project folder> <project id> <SDK folder> <SDK id>
//                       <SDK name> <SDK version> <internal version> <edition> <copy workers>
//                       [<SDK folder> <SDK id> <SDK name> <SDK version> <internal version> <edition>]
//
// "configure" reads the project and its file list from "<project folder>/demo.project" and
// configures it with the same SDK; "upgrade" does so with the migrations of an upgrade (sources
// and content), onto the second SDK where one is given; "cancel" issues a creation and cancels it
// before it runs, ending once what it takes back is gone; "keepdata" removes the project's generated files, keeping its data and sources. The process leads a process group of its own, so that a kill
// of the group also takes the programs the task started. Exit codes: 0 task finished, 1 task
// incomplete or cancelled, 2 request refused, 3 bad arguments.

#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/processing/CopyWorkers.h>

#include <tbb/Queue.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

int main(int argc, char **argv)
{
    ::setpgid(0, 0);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 10 && args.size() != 16)
        return 3;
    Pr::Private::setCopyWorkers(args.at(9).toInt());
    const QString folder = args.at(1);
    const QString file = folder + QStringLiteral("/demo.project");
    // The SDK whose description starts at the argument.
    const auto sdkAt = [&args](int first) {
        Pr::Sdk sdk;
        sdk.path = args.at(first);
        sdk.id = args.at(first + 1);
        sdk.name = args.at(first + 2);
        sdk.version = args.at(first + 3);
        sdk.internalVersion = quint16(args.at(first + 4).toUInt());
        sdk.edition = Pr::Edition(args.at(first + 5).toInt());
        return sdk;
    };
    Pr::Sdk sdk = sdkAt(3);
    Fakes::InstalledPackages packages;
    if (!Fakes::installSdkFolder(packages, sdk))
        return 3;
    const QString mode = args.at(0);
    if (args.size() == 16) {
        Pr::Sdk next = sdkAt(10);
        if (!Fakes::installSdkFolder(packages, next))
            return 3;
        if (mode == QLatin1String("upgrade"))
            sdk = next;
    }
    Pr::ProjectTaskManager manager(packages.fs, packages.provider);
    Fakes::ManagerSignals seen(manager);
    const Pr::Config request = Fakes::projectRequest(folder, args.at(2), sdk.id);

    tl::expected<void, Pr::Error> started;
    if (mode == QLatin1String("create") || mode == QLatin1String("cancel")) {
        started = manager.createNewProjectTask(request, file, tl::nullopt);
        if (started && mode == QLatin1String("cancel")) {
            manager.cancelTask(request.id);
            // The take-back runs on a worker of its own, which may end after the task's signals.
            const QDeadlineTimer deadline(600000);
            while (!Tbb::Queue::instance()->isIdle() && !deadline.hasExpired()) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
        }
    } else {
        QFile saved(file);
        if (!saved.open(QIODevice::ReadOnly))
            return 3;
        const QJsonObject json = QJsonDocument::fromJson(saved.readAll()).object();
        const auto project = Pr::Project::fromJson(json);
        const auto fileList = Pr::Project::extractFileList(json);
        if (!project || !fileList)
            return 3;
        const auto upgrade = Pr::MigrationFlags(int(Pr::MigrationFlags::Source) | int(Pr::MigrationFlags::Content));
        if (mode == QLatin1String("keepdata"))
            started = manager.createRemoveProjectExceptDataTask(request.id, folder, *project, *fileList);
        else
            started = manager.createConfigureProjectTask(request, file, *project, *fileList,
                                                         mode == QLatin1String("upgrade") ? upgrade
                                                                                          : Pr::MigrationFlags::None,
                                                         false);
    }
    if (!started) {
        QTextStream(stdout) << "refused " << int(started.error()) << Qt::endl;
        return 2;
    }
    if (!seen.waitForEnds(600000))
        return 1;
    return seen.count(QStringLiteral("taskFinished")) == 1 && seen.count(QStringLiteral("taskIncomplete")) == 0
               ? 0
               : 1;
}
