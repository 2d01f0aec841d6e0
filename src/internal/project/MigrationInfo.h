#pragma once

// Which migration steps a move to a newer SDK needs.

#include <project/Sdk.h>
#include <project/Settings.h>

#include <QString>

namespace Pr {

struct MigrationInfo
{
    // Source paths must be migrated.
    bool source = false;
    // VS Code files must be migrated.
    bool vscode = false;
    // The C# project file must be migrated.
    bool csproj = false;
};

// What the target SDK's upgrade scripts of every engine version after the project's one ask for;
// a version folder that does not say asks for everything.
MigrationInfo getMigrationInfo(const Sdk &targetSdk, const QString &version);
// Only what the project has: sources of a C++ project, VS Code files, the file of a C# project.
MigrationInfo getMigrationInfo(const Sdk &targetSdk, const QString &version,
                               const QString &projectFolder, const Settings &settings);

} // namespace Pr
