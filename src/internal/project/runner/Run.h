#pragma once

// Starts engine programs and others as independent processes: never through a shell, never
// waited for. A failed start of an engine program is explained as a run error.

#include <project/RunError.h>
#include <project/sdkmeta/RunOpts.h>

#include <fs/IFileSystem.h>

#include <QString>
#include <QStringList>

namespace Pr {

// In binPath, with the rpath folders in front of the library search path; C# builds through the
// "dotnet" driver. A program that starts and ends at once counts as started.
RunResult run(const RunOpts &opts, const Fs::IFileSystem &fs);

// Any other program, with the system environment; a failed start is only logged.
void run(const QString &program, const QStringList &arguments, const QString &workingFolder);
// The same, telling a failed start with the system's text.
tl::expected<void, QString> start(const QString &program, const QStringList &arguments,
                                  const QString &workingFolder);

// Why the program of the options cannot start: its binary is missing, or the "dotnet" driver it
// needs is. Success when neither.
RunResult diagnoseRunFailure(const RunOpts &opts, const Fs::IFileSystem &fs);

} // namespace Pr
