#pragma once

// Names from outside (a project's, a file's, a folder's) as a message's rich text shows them:
// escaped, and set apart, so that neither their own direction controls nor a right-to-left
// sentence around them turn the words around.

#include <QString>

namespace App::Private {

// A name in its own direction, whatever the sentence's.
QString isolatedName(const QString &name);

// A path: it reads left to right, whole, inside a right-to-left sentence too.
QString isolatedPath(const QString &path);

// A project in bold, its folder on a line of its own. Side by side in a right-to-left sentence,
// the name, the brackets and the folder would trade places.
QString projectWithFolder(const QString &name, const QString &folder);

} // namespace App::Private
