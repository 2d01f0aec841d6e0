#pragma once

#include "DotNetBuild.h"

#include <project/FileList.h>

#include <QString>

// .NET projects: the edits of the user's C# project file and the build after a project is made or
// reconfigured.
namespace Pr::Private::CsProj {

// Writes every apostrophe of the file's text and attribute values as "&apos;" (see
// escapeXmlApostrophes); a missing file, and one with nothing to escape, is left as it is, not
// even written again. False when the file is there but could not be read (a pipe, a device, a
// folder, one the user may not read) or rewritten. The file, relative to the root, is written
// through the door (rewriteProjectFile): one the user changed keeps its content and the escaped
// version goes to its side file.
bool escapeApostrophes(const QString &root, const QString &relative, FileList &list);
// Takes the configurations whose engine assemblies the project lacks out of "<name>.csproj" and
// "<name>.sln" below the root, through the door as above, then builds the others with the
// "dotnet" on the search path. A C# project file that does not load is neither rewritten nor
// built. False when one of the two files is there but could not be read or rewritten (a build
// that fails is logged only). `built` gets the output folders of the configurations built, relative
// to the root, for the platform the build is for (outputFolder).
bool compileProject(const QString &root, const QString &name, FileList &list,
                    int timeLimitMs = DOTNET_TIME_LIMIT_MS, QStringList *built = nullptr);

} // namespace Pr::Private::CsProj
