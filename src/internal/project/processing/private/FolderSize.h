#pragma once

#include <QString>

namespace Pr::Private {

// The bytes of all regular files below the folder, subfolders included; hidden files, hidden
// folders with everything in them and symbolic links are left out. A missing folder has size 0.
qint64 getDirSize(const QString &folder);

} // namespace Pr::Private
