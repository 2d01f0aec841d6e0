#pragma once

#include <package/Error.h>

#include <QString>
#include <QtGlobal>

namespace Pk {

// The user text of a failed install; `bytes` is the free space the package needs. Empty for
// errors that an install does not report.
QString mapInstallPackageError(Error error, quint64 bytes);

// The user text of a failed import of a package folder; `kind` names the package kind in the
// text ("template", ...). Empty for errors that an import does not report.
QString mapImportPackageError(Error error, const QString &kind);

} // namespace Pk
