/*
 * Turns archive entry names into paths below the extraction folder and checks symbolic link
 * targets, both by splitting on '/' and ignoring empty and "." components.
 */
#include "ArchivePaths.h"

#include <QList>

namespace Pk::Private {

namespace {

// Path components without empty and "." ones.
QList<QByteArray> components(const QByteArray &path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArrayLiteral("."));
    return parts;
}

} // namespace

tl::expected<QByteArray, QString> mapEntryPath(const QByteArray &name)
{
    if (name.isEmpty())
        return tl::make_unexpected(QStringLiteral("empty name"));
    if (name.startsWith('/'))
        return tl::make_unexpected(QStringLiteral("absolute path"));
    // The ".." test covers the first component too, although the mapping then drops it.
    if (components(name).contains(QByteArrayLiteral("..")))
        return tl::make_unexpected(QStringLiteral("path leaves the folder"));
    const int separator = name.indexOf('/');
    // Example: "pkg/bin//./tool" gives "bin/tool", while "pkg" and "pkg/" both give ".".
    const QList<QByteArray> relative = components(separator < 0 ? QByteArray() : name.mid(separator + 1));
    return relative.isEmpty() ? QByteArrayLiteral(".") : relative.join('/');
}

bool isLinkTargetInside(const QByteArray &linkPath, const QByteArray &target)
{
    const QList<QByteArray> link = components(linkPath);
    if (link.isEmpty() || target.startsWith('/'))
        return false;
    // Example: a link at "a/b/l" sits two folders deep, so "../../x" passes and "../../../x"
    // fails; "x/../y" fails because a ".." follows a named part.
    const int linkFolderDepth = link.size() - 1;
    int climbed = 0;
    bool descended = false;
    for (const QByteArray &part : components(target)) {
        if (part != "..") {
            descended = true;
            continue;
        }
        if (descended || ++climbed > linkFolderDepth)
            return false;
    }
    return true;
}

} // namespace Pk::Private
