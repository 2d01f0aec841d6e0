/*
 * Turns a recording builder's queued calls into text lines for comparison, replays those calls
 * with the real file operations, and runs a processing task under a time bound. Lines name paths
 * under the SDK, demo or project root by a label through shortened. Replay rebuilds each copy
 * source with sourceOf and records what it creates into the given file list. runWithin drives the
 * task from a local event loop, then releases pipes under the tree so that the task can end.
 */
#include "BuilderCalls.h"

#include <project/processing/FileOperations.h>
#include <project/processing/PlacedFiles.h>

#include <fs/Utils.h>

#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QEventLoop>
#include <QTimer>

namespace BuilderCalls {
namespace {

// shortened checks these folders in this order and the first match wins, so a path inside an SDK
// placed under the root reads "SDK".
struct Folders
{
    QString sdk;
    QString demo;
    QString root;
};

QString shortened(const QString &path, const Folders &folders)
{
    const QPair<QString, const char *> names[] = {
        {folders.sdk, "SDK"}, {folders.demo, "DEMO"}, {folders.root, "PROJECT"}};
    for (const auto &[folder, name] : names) {
        // An empty folder, such as the default demo path, never matches. The '/' check keeps
        // "/x/sdk" from matching "/x/sdk2/a", while "/x/sdk/bin/a" becomes "SDK/bin/a".
        if (!folder.isEmpty() && (path == folder || path.startsWith(folder + '/')))
            return QLatin1String(name) + path.mid(folder.size());
    }
    return path;
}

// Only a guard against a hanging run.
constexpr int END_WAIT_MS = 20000;

// Without a source folder, the source is the plain path; otherwise it is the folder plus the
// source taken relative to it.
Pr::Private::CopySource sourceOf(const Fakes::RecordingBuilder::Call &call)
{
    if (call.sourceFolder.isEmpty())
        return Pr::Private::CopySource(call.source);
    return Pr::Private::CopySource(call.sourceFolder, Fs::relativeTo(call.source, call.sourceFolder));
}

} // namespace

Fakes::RecordingBuilder Project::recorderListing(const QStringList &recorded)
{
    // Each path enters the list tagged "project_sources" before the builder gets the list.
    for (const QString &path : recorded)
        list.add(path, QStringLiteral("project_sources"));
    return Fakes::RecordingBuilder(folder.path(), fs, &list);
}

Pr::Config configFor(Pr::AppApi api)
{
    Pr::Config config;
    config.name = QStringLiteral("Demo1");
    config.appApi = api;
    // Only the Cs_Dnc API takes the EmptyDnc template; every other API takes Empty.
    config.appTemplates = {api == Pr::AppApi::Cs_Dnc ? Pr::AppTemplate::EmptyDnc : Pr::AppTemplate::Empty};
    config.precision = Pr::Precision::Float;
    return config;
}

Pr::Sdk sdkAtVersion(Pr::Sdk sdk, quint16 internalVersion)
{
    sdk.internalVersion = internalVersion;
    return sdk;
}

QStringList lines(const Fakes::RecordingBuilder &builder, const QString &sdkPath,
                  const QString &demoPath)
{
    const Folders folders{sdkPath, demoPath, builder.rootPath()};
    QStringList lines;
    for (const Fakes::RecordingBuilder::Call &call : builder.calls()) {
        QString line = call.operation;
        // The destination is printed alone only when the call has no source.
        if (!call.source.isEmpty())
            line += ' ' + shortened(call.source, folders) + QStringLiteral(" -> ") + call.destination;
        else if (!call.destination.isEmpty())
            line += ' ' + call.destination;
        if (!call.tag.isEmpty())
            line += QStringLiteral(" [") + call.tag + ']';
        if (!call.program.isEmpty())
            line += QStringLiteral(" with ") + shortened(call.program, folders);
        if (call.contentOnly)
            line += QStringLiteral(" content");
        if (!call.cachePath.isEmpty())
            line += QStringLiteral(" cache=") + shortened(call.cachePath, folders);
        lines << line;
    }
    return lines;
}

QStringList replay(const Fakes::RecordingBuilder &builder, Pr::Private::FileList &list)
{
    const QString root = builder.rootPath();
    const Fs::IFileSystem &fs = builder.fs();
    // Replay always uses the Linux rules, whatever the host.
    const Utils::OsType os = Utils::OsType::Linux;
    QStringList failed;
    for (const Fakes::RecordingBuilder::Call &call : builder.calls()) {
        bool done = true;
        if (call.operation == QLatin1String("appendCopyDir")) {
            done = Pr::Private::copyDirectory(sourceOf(call), root, call.destination, list, call.tag,
                                              fs, call.filter, call.contentOnly, os, 1);
        } else if (call.operation == QLatin1String("appendCopyFile")) {
            done = bool(Pr::Private::copyFile(sourceOf(call), root, call.destination, list, fs));
            // The copy enters the list only when copyFile succeeded.
            if (done)
                Pr::Private::recordCopy(list, call.destination, call.tag, os);
        } else if (call.operation == QLatin1String("appendCreateDir")) {
            done = QDir().mkpath(Fs::join(root, call.destination));
            // The folder is recorded even when mkpath failed.
            list.addRecursively(call.destination, call.tag);
        } else if (call.operation == QLatin1String("appendReplaceInFile")) {
            done = Pr::Private::replaceInProjectFile(root, call.destination, list, call.replacements);
        } else {
            done = call.run();
        }
        // A failure reads, for example, "appendCopyFile bin/a".
        if (!done)
            failed << call.operation + ' ' + call.destination;
    }
    return failed;
}

int runWithin(Pr::Private::ProjectProcessingTask &task, const QString &tree)
{
    bool ended = false;
    QEventLoop loop;
    QObject::connect(&task, &Pr::AsyncTask::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(END_WAIT_MS, &loop, &QEventLoop::quit);
    task.run();
    // run may finish synchronously and set ended before the loop starts; without this check, exec
    // would wait the full bound.
    if (!ended)
        loop.exec();
    // The result is fixed before the pipes are released, so a late end still returns -1.
    const bool inTime = ended;
    // A run that waits on a pipe goes on once released, and must end before the task goes.
    Fakes::releasePipes(tree);
    if (!ended) {
        // After the release, the task gets up to another END_WAIT_MS to end.
        QTimer::singleShot(END_WAIT_MS, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return inTime ? task.failedSteps() : -1;
}

QStringList binCopies(const QString &operation, const QString &from, const QStringList &files)
{
    QStringList lines;
    for (const QString &file : files)
        lines << QStringLiteral("%1 %2/%3 -> bin/%3 [binaries]").arg(operation, from, file);
    return lines;
}

} // namespace BuilderCalls
