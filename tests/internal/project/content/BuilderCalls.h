#pragma once

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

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

    Fakes::RecordingBuilder recorder() { return Fakes::RecordingBuilder(folder.path(), fs); }
};

QStringList lines(const Fakes::RecordingBuilder &builder, const QString &sdkPath,
                  const QString &demoPath = {});
// The lines of copies of the files from one folder into the project's "bin", tagged "binaries".
QStringList binCopies(const QString &operation, const QString &from, const QStringList &files);

} // namespace BuilderCalls
