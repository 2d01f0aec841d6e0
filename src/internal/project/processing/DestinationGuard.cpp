/*
 * Checks paths for project tasks by their text: each path is cleaned and must start with the
 * cleaned root followed by a slash, or equal the root where that is allowed. A refusal logs one
 * warning. placeInsideRoot instead resolves links on the disk through Fs::resolveInsideRoot.
 */
#include "DestinationGuard.h"

#include <project/Logging.h>

#include <fs/Utils.h>

#include <QDir>

namespace Pr::Private {

namespace {

enum class RootItself { Accepted, Refused };

bool liesInRoot(const QString &root, const QString &path, RootItself rootItself)
{
    const QString base = QDir::cleanPath(root);
    // An empty root refuses every path.
    if (base.isEmpty())
        return false;
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned == base)
        return rootItself == RootItself::Accepted;
    // Cleaning happens before the prefix test. With root "/p", "/p/../q" becomes "/q" and is
    // refused. "/pq" is refused because the prefix is "/p/", not "/p". A root of "/" already ends
    // with the slash.
    return cleaned.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

// Returns the verdict unchanged so callers can return it directly; only a refusal logs.
bool accepts(bool inside, const QString &root, const QString &path, const char *operation)
{
    if (!inside)
        qCWarning(log_cat).noquote()
            << QStringLiteral("%1 refused: \"%2\" is not inside the project folder \"%3\"")
                   .arg(QLatin1String(operation), path, root);
    return inside;
}

bool relativeLiesInRoot(const QString &root, const QString &relative, RootItself rootItself)
{
    // An absolute relative path is refused before joining, whatever Fs::join would make of it.
    return !QDir::isAbsolutePath(relative) && liesInRoot(root, Fs::join(root, relative), rootItself);
}

} // namespace

bool acceptsDestination(const QString &root, const QString &destination, const char *operation)
{
    return accepts(relativeLiesInRoot(root, destination, RootItself::Accepted), root, destination,
                   operation);
}

bool acceptsPathBelowRoot(const QString &root, const QString &relative, const char *operation)
{
    return accepts(relativeLiesInRoot(root, relative, RootItself::Refused), root, relative, operation);
}

bool acceptsAbsolutePathBelowRoot(const QString &root, const QString &path, const char *operation)
{
    return accepts(QDir::isAbsolutePath(path) && liesInRoot(root, path, RootItself::Refused), root,
                   path, operation);
}

tl::optional<QString> placeInsideRoot(const QString &root, const QString &relative,
                                      Fs::LastLink last, const char *operation)
{
    tl::optional<QString> placed = Fs::resolveInsideRoot(root, relative, last);
    if (!placed)
        qCWarning(log_cat).noquote()
            << QStringLiteral("%1 refused: \"%2\" leads out of the project folder \"%3\" through a link")
                   .arg(QLatin1String(operation), relative, root);
    return placed;
}

} // namespace Pr::Private
