/*
 * Escapes outside names and paths for rich text first, then wraps names with QtExtras::isolated
 * and paths with QtExtras::leftToRight, so the wrapping itself is never escaped.
 */
#include "NamesInMessages.h"

#include <qtextras/LeftToRight.h>

namespace App::Private {

QString isolatedName(const QString &name)
{
    return QtExtras::isolated(name.toHtmlEscaped());
}

QString isolatedPath(const QString &path)
{
    return QtExtras::leftToRight(path.toHtmlEscaped());
}

QString projectWithFolder(const QString &name, const QString &folder)
{
    return QStringLiteral("<b>%1</b><br>%2").arg(isolatedName(name), isolatedPath(folder));
}

} // namespace App::Private
