#pragma once

#include <fs/IFileSystem.h>

#include <QString>

namespace Pr::Private {

// Whether the folder holds the finished creation of the project: no creation marker, and the
// project file in the folder names the project. A creation killed after its last step but before
// its end was noted leaves this, and the same request issued again only has to add the project.
bool isFinishedCreation(const QString &folder, const QString &projectFilePath, const QString &projectId,
                        const Fs::IFileSystem &fs);

} // namespace Pr::Private
