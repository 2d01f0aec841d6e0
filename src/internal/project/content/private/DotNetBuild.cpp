/*
 * Finds "dotnet" on the search path and builds a C# project with it. Each "dotnet build" runs in
 * its own SubtaskProcess through runToEnd with a time limit. The SDK version is asked for once per
 * list of configurations, and it decides whether "--disable-build-servers" is passed. Build output
 * goes to the log line by line, and a failed run is logged as a warning naming its cause.
 */
#include "DotNetBuild.h"

#include <project/processing/ChildProcess.h>
#include <project/processing/ProcessOutputReader.h>

#include <project/Logging.h>

#include <fs/Utils.h>

#include <QProcess>
#include <QStandardPaths>

namespace Pr::Private::CsProj {

namespace {

// Build output is the tool's own: it goes to the log as it stands, outside the project category.
void logProcessLine(const QString &line, ProcessOutputReader::Channel channel)
{
    // Standard-error lines become warnings; every other line is info.
    if (channel == ProcessOutputReader::Channel::StandardError)
        qWarning().noquote() << line;
    else
        qInfo().noquote() << line;
}

QString describeFailure(const ProcessEnd &end, const QProcess &process, int timeLimitMs)
{
    // The checks run in order, so a run that never started, was killed on time-out or was stopped
    // is named as such before the generic crash or exit-code cases.
    if (!end.started)
        return QStringLiteral("it could not be started: %1").arg(process.errorString());
    if (end.timedOut)
        return QStringLiteral("it did not end within %1 ms and was killed").arg(timeLimitMs);
    if (end.stopped)
        return QStringLiteral("it was stopped");
    if (end.status != QProcess::NormalExit)
        return QStringLiteral("it crashed");
    return QStringLiteral("exit code %1").arg(end.exitCode);
}

} // namespace

QString findDotNet()
{
    return QStandardPaths::findExecutable(QStringLiteral("dotnet"));
}

QVersionNumber getDotNetSdkVersion(const QString &dotnet, int timeLimitMs)
{
    const QStringList arguments = {QStringLiteral("--version")};
    qCDebug(log_cat).noquote()
        << QStringLiteral("Command: %1, Args: %2").arg(dotnet, arguments.join(' '));
    SubtaskProcess process;
    // Merging the channels lets readAll collect both streams as one text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    const ProcessEnd end = runToEnd(process, dotnet, arguments, timeLimitMs);
    // A run that ended with a nonzero code still gets its output parsed.
    if (!end.started || end.timedOut || end.stopped) {
        qCDebug(log_cat).noquote()
            << QStringLiteral("Command finished with errors: %1").arg(process.errorString());
        return {};
    }
    const QString text = QString::fromLocal8Bit(process.readAll().simplified());
    qCInfo(log_cat).noquote() << QStringLiteral("Detected .NET SDK version: %1").arg(text);
    // Text with no leading number gives a null version, which turns the build-server option off.
    return QVersionNumber::fromString(text);
}

bool hasDisableBuildServersOption(const QVersionNumber &version)
{
    // 6.0.400 gives false, 7.0.100 gives true, and a null version gives false.
    return !version.isNull() && QVersionNumber::compare(version, QVersionNumber(7, 0)) >= 0;
}

void buildCSharpProject(const QString &dotnet, const QString &root, const QString &csproj,
                        const QStringList &configurations, int timeLimitMs)
{
    // The version query runs even for an empty configuration list.
    const bool disableBuildServers = hasDisableBuildServersOption(getDotNetSdkVersion(dotnet, timeLimitMs));
    for (const QString &configuration : configurations)
        buildCSharpProject(dotnet, root, csproj, configuration, disableBuildServers, timeLimitMs);
}

void buildCSharpProject(const QString &dotnet, const QString &root, const QString &csproj,
                        const QString &configuration, bool disableBuildServers, int timeLimitMs)
{
    // The project path is joined with the root, so it resolves the same way whatever the working
    // directory is.
    QStringList arguments = {QStringLiteral("build"), Fs::join(root, csproj), QStringLiteral("-c"),
                             configuration};
    if (disableBuildServers)
        arguments << QStringLiteral("--disable-build-servers");
    SubtaskProcess process;
    process.setWorkingDirectory(root);
    ProcessOutputReader reader(process);
    // With the reader as context, the connection ends when the reader is destroyed.
    QObject::connect(&reader, &ProcessOutputReader::lineRead, &reader, &logProcessLine);
    qCDebug(log_cat).noquote() << QStringLiteral("Command: %1, Args: %2, Cwd: %3")
                                      .arg(dotnet, arguments.join(' '), root);
    const ProcessEnd end = runToEnd(process, dotnet, arguments, timeLimitMs);
    reader.flush();
    if (end.failed()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The %1 configuration of %2 was not built: %3")
                   .arg(configuration, csproj, describeFailure(end, process, timeLimitMs));
    }
}

} // namespace Pr::Private::CsProj
