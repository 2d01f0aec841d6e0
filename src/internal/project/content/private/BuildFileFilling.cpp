/*
 * Places build files inside the project root and fills their placeholders only once that placement
 * succeeds.
 */
#include "BuildFileFilling.h"

#include <project/processing/DestinationGuard.h>
#include <project/processing/PlacedFiles.h>

#include <fs/Utils.h>

namespace Pr::Private {

tl::optional<QString> placeFileToFill(const QString &root, const QString &relative)
{
    return placeInsideRoot(root, relative, Fs::LastLink::Followed, "Filling a build file");
}

bool fillFile(const QString &root, const QString &relative, FileList &list, const Replacements &pairs)
{
    // When placement is refused, replaceInProjectFile is never called and the result is false.
    return placeFileToFill(root, relative) && replaceInProjectFile(root, relative, list, pairs);
}

QString besideFile(const QString &relative, const QString &name)
{
    // E.g. ("a/b/CMakeLists.txt", "x") gives "a/b/x"; a path without "/" gives the name alone.
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : Fs::join(relative.left(slash), name);
}

} // namespace Pr::Private
