/*
 * Builds the engine's command line from RunOpts, chooses between the binary itself and the dotnet
 * driver, and starts the program detached in binPath. The program gets the start environment with
 * the rpath folders added. When the start fails, diagnoseRunFailure checks for a missing binary or
 * driver before the system's error text is passed on as LaunchFailed.
 */
#include "Run.h"

#include "CommandLine.h"

#include <project/Logging.h>

#include <base/LocalTimeZone.h>
#include <fs/Utils.h>
#include <utils/Host.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace Pr {
namespace {

const QString DOTNET = QStringLiteral("dotnet");

bool is_dotnet_driver_needed(const RunOpts &opts, const QString &programPath)
{
    // CsFramework and native builds start as they are. A C# build needs the driver only when its
    // path ends in .dll or .csproj, so a C# sample built as .exe also starts directly.
    if (opts.binKind != RunOpts::CsAssembly && opts.binKind != RunOpts::CsProject)
        return false;
    return programPath.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)
           || programPath.endsWith(QLatin1String(".csproj"), Qt::CaseInsensitive);
}

tl::expected<void, QString> execCommand(const QString &program, const QStringList &arguments,
                                        const QString &workingFolder,
                                        const QProcessEnvironment &environment)
{
    qCInfo(log_cat).noquote() << QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                                     .arg(program, arguments.join(QLatin1Char(' ')), workingFolder);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment);
    if (process.startDetached())
        return {};
    return tl::make_unexpected(process.errorString());
}

} // namespace

RunResult run(const RunOpts &opts, const Fs::IFileSystem &fs)
{
    QStringList arguments = createArgs(opts);
    const QString programPath = Fs::join(opts.binPath, opts.binName);

    QProcessEnvironment environment = Base::startEnvironment();
    Utils::Host::appendEnvRPath(environment, opts.rpath);

    QString program = programPath;
    if (is_dotnet_driver_needed(opts, programPath)) {
        // Example: for a project file the driver gets "run <path> <engine args>", and for an
        // assembly "<path> <engine args>".
        if (opts.binKind == RunOpts::CsProject)
            arguments = QStringList{QStringLiteral("run"), programPath} + arguments;
        else
            arguments.prepend(programPath);
        program = DOTNET;
    }

    // Without a name the path is the folder itself, which is no program to start.
    if (opts.binName.isEmpty())
        return makeRunError<ApplicationNotFoundPayload>(programPath);
    // The working folder is binPath; the engine config path that RunOptions stores with a leading
    // ".." relies on this.
    const auto started = execCommand(program, arguments, opts.binPath, environment);
    if (started)
        return {};
    // The file system and the driver are checked only after a failed start, so a binary that
    // exists but cannot start ends as LaunchFailed with the system's text.
    if (auto diagnosis = diagnoseRunFailure(opts, fs); !diagnosis)
        return diagnosis;
    return makeRunError<LaunchFailedPayload>(programPath, started.error());
}

void run(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    start(program, arguments, workingFolder);
}

tl::expected<void, QString> start(const QString &program, const QStringList &arguments,
                                  const QString &workingFolder)
{
    return execCommand(program, arguments, workingFolder, Base::startEnvironment());
}

RunResult diagnoseRunFailure(const RunOpts &opts, const Fs::IFileSystem &fs)
{
    const QString path = Fs::join(opts.binPath, opts.binName);
    if (opts.binName.isEmpty() || !fs.isFile(path))
        return makeRunError<ApplicationNotFoundPayload>(path);
    if (is_dotnet_driver_needed(opts, path) && QStandardPaths::findExecutable(DOTNET).isEmpty())
        return makeRunError<DotnetNotFoundPayload>();
    return {};
}

} // namespace Pr
