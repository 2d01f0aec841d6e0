#pragma once

// Which project names and locations are acceptable, and where a project's files lie.

#include <project/Config.h>
#include <project/Error.h>
#include <project/Samples.h>
#include <project/Sdk.h>

#include <tl/expected.hpp>

#include <QString>
#include <QStringView>
#include <vector>

namespace Pr {

// The most bytes of a project name that the user gives (created or copied projects): every file
// a creation names after the project, and the temporary name of a save over it, must fit a file
// name. Projects with longer names made before still load, import and run.
extern const int MAX_PROJECT_NAME_BYTES;

// Empty, ReservedName or Invalid. The name becomes file names, build files, launch scripts and
// arguments, so the only white space let through is the plain blank, never at either end, and
// it must not read as an option or outgrow a file name once an extension is added.
tl::expected<void, Error> isValidFileName(const QString &name);
// Whether a stored or requested project name may become the project's file names: not empty, and
// only the characters isValidFileName lets through. Its digit, reserved-name and shape checks are
// left out, since projects stored before them must still be written.
bool isWritableProjectName(const QString &name);
// The identifier rule of plugin names and vendors: an ASCII letter or underscore, then at most
// 254 ASCII letters, digits and underscores. Such a name may become a folder, a file name and a
// C++ class name.
bool isIdentifier(const QString &name);
// Empty or Invalid: an absolute path whose only white space is the plain blank.
tl::expected<void, Error> isValidFilePath(const QString &path);
QString makeNewProjectFilepath(const Config &config);
// The build file of an SDK sample: FileNotFound, or UnsupportedType for a script sample.
tl::expected<QString, Error> getProjectFilepath(const Sample &sample, const Sdk &sdk);
bool hasVscodeFiles(const QString &projectFolder);
// Letter case aside.
bool contains(const std::vector<QStringView> &views, QStringView text);

} // namespace Pr
