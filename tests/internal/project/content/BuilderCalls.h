#pragma once

#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <QString>
#include <QStringList>

// The builders' recorded calls as one line each, for exact comparisons of what they queued:
// "operation source -> destination [tag]" (without the parts a call has not), with "SDK" for the
// SDK folder, "DEMO" for the demo's and "PROJECT" for the project root; " with" the program, " content" behind a
// content-only folder copy, " cache=" the cache file of a packing.
namespace BuilderCalls {

QStringList lines(const Fakes::RecordingBuilder &builder, const QString &sdkPath,
                  const QString &demoPath = {});

} // namespace BuilderCalls
