#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace Utils::Host::Private {

// Stores the non-empty folders as LD_LIBRARY_PATH, or removes the variable when there are none:
// an empty entry would make the loader search the working folder.
void setLibraryPath(QProcessEnvironment &env, const QStringList &dirs);

QStringList libraryPath(const QProcessEnvironment &env);

} // namespace Utils::Host::Private
