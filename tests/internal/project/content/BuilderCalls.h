#pragma once

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>
#include <project/Config.h>
#include <project/FileList.h>
#include <project/Sdk.h>
#include <project/processing/ProjectProcessingTask.h>

#include <QTemporaryDir>

#include <QString>
#include <QStringList>

// The builders' recorded calls as one line each, for exact comparisons of what they queued:
// "operation source -> destination [tag]" (without the parts a call has not), with "SDK" for the
// SDK folder, "DEMO" for the demo's and "PROJECT" for the project root; " with" the program, " content" behind a
// content-only folder copy, " cache=" the cache file of a packing.
namespace BuilderCalls {

// An empty project folder on the real file system, for the builders to queue into.
struct Project
{
    Fakes::ConfigFile configFile;
    Fakes::FileSystem fs{configFile};
    QTemporaryDir folder;

    Pr::Private::FileList list;

    Fakes::RecordingBuilder recorder() { return Fakes::RecordingBuilder(folder.path(), fs); }
    // Queues with the project's file list, in which the paths are recorded as sources first.
    Fakes::RecordingBuilder recorderListing(const QStringList &recorded);
};

// A request for the project "Demo1" with the API and its usual application template.
Pr::Config configFor(Pr::AppApi api);
// The SDK at the same path as another internal version describes it.
Pr::Sdk sdkAtVersion(Pr::Sdk sdk, quint16 internalVersion);

QStringList lines(const Fakes::RecordingBuilder &builder, const QString &sdkPath,
                  const QString &demoPath = {});
// Runs the recorded copies, folder creations, replacements and actions in order with the real file
// operations, recording into the list; the names of the calls that failed.
QStringList replay(const Fakes::RecordingBuilder &builder, Pr::Private::FileList &list);
// Runs the task to its end, within a bound: the failed steps, or -1 when it did not end in time.
// Whatever waits on a pipe below the tree is then released, so that the run ends before the task
// goes.
int runWithin(Pr::Private::ProjectProcessingTask &task, const QString &tree);
// The lines of copies of the files from one folder into the project's "bin", tagged "binaries".
QStringList binCopies(const QString &operation, const QString &from, const QStringList &files);

} // namespace BuilderCalls
