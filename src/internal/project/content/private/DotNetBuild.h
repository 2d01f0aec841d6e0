#pragma once

#include <QString>
#include <QStringList>
#include <QVersionNumber>

// Building a .NET project with the "dotnet" driver of the .NET SDK. Each call blocks its thread
// until the program ends or its time is up; a program still running then is killed.
namespace Pr::Private::CsProj {

constexpr int DOTNET_TIME_LIMIT_MS = 30000;

// The full path of "dotnet" on the executable search path; empty when there is none.
QString findDotNet();
// The version that "dotnet --version" prints; empty when it printed none or did not end in time.
QVersionNumber getDotNetSdkVersion(const QString &dotnet, int timeLimitMs = DOTNET_TIME_LIMIT_MS);
// From 7.0 on, builds are told not to leave build servers running after them.
bool hasDisableBuildServersOption(const QVersionNumber &version);
// Asks for the version once, then builds each configuration in turn.
void buildCSharpProject(const QString &dotnet, const QString &root, const QString &csproj,
                        const QStringList &configurations, int timeLimitMs = DOTNET_TIME_LIMIT_MS);
// Runs "dotnet build <root>/<csproj> -c <configuration>" in the root. Its output goes to the log
// line by line; a build that fails, crashes or runs out of time is a warning.
void buildCSharpProject(const QString &dotnet, const QString &root, const QString &csproj,
                        const QString &configuration, bool disableBuildServers,
                        int timeLimitMs = DOTNET_TIME_LIMIT_MS);

} // namespace Pr::Private::CsProj
