#pragma once

#include <QStringList>

namespace Fs {
class IFileSystem;
}

namespace App::Private {

// The files that the project file's list records as needed to run the project (the engine's and
// the application's binaries) and that are not in its folder, relative to it: what Keep Data takes
// and Configure copies again. Files alone: not the folders that hold them, nor the program's
// version that a run wrote beside a file the user had changed. None when the file or its list
// cannot be read. Any thread.
QStringList missingRunFiles(const QString &projectFile, const Fs::IFileSystem &fs);

} // namespace App::Private
