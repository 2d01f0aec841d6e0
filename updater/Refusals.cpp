/*
 * Decides, before the installation changes, whether the update may be installed at all, by
 * checking each collected path against the update and the installed tree. refusal runs the link,
 * place and type checks for every file and then every folder. Only then does it ask the seam and
 * Files whether each installed entry, folders first, can be replaced. The first reason found ends
 * the check.
 */
#include "Refusals.h"

#include "Files.h"
#include "Seam.h"

#include <QFileInfo>
#include <QStringList>

namespace Updater {

namespace {

QString reason(const char *text, const QString &path)
{
    return QLatin1String(text) + QLatin1Char(' ') + path;
}

// Follows the link's text level by level from its folder, as the installed copy will.
QString linkRefusal(const Args &args, const QString &path)
{
    const QString &updateRoot = args.updatePath;
    const QString full = updateRoot + QLatin1Char('/') + path;
    const QString target = Files::linkTarget(full);
    if (target.startsWith(QLatin1Char('/')))
        return reason("absolute link", full);
    // Resolution starts from the link's own folder: for "a/b/l" the levels begin as a, b.
    QStringList levels = path.split(QLatin1Char('/'));
    levels.removeLast();
    // Empty steps are dropped, so "c//d" reads as "c/d", and an empty target is accepted.
    const QStringList steps = target.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        if (step == QLatin1String("."))
            continue;
        if (step == QLatin1String("..")) {
            // A top-level link with target "../x" refuses at once, since its "..' finds no level
            // left.
            if (levels.isEmpty())
                return reason("link leaves the update", full);
            levels.removeLast();
            continue;
        }
        levels.append(step);
        // The last step may itself be a link; only the levels passed through are checked, so
        // "../c/d" from "a/b/l" checks just a/c.
        if (i == steps.size() - 1)
            break;
        // A link on the way, in the update or left installed, could lead anywhere.
        const QString level = QLatin1Char('/') + levels.join(QLatin1Char('/'));
        if (Files::typeOf(updateRoot + level) == Files::Type::Link
            || Files::typeOf(args.browserPath + level) == Files::Type::Link)
            return reason("link through a link", full);
    }
    return QString();
}

QString placeRefusal(const Args &args, const QString &path)
{
    const QString target = args.browserPath + QLatin1Char('/') + path;
    if (isSameOrInside(target, args.updatePath))
        return reason("target inside the update", target);
    const QStringList levels = path.split(QLatin1Char('/'));
    QString parent = args.browserPath;
    // Only the installed parents are checked, never the target itself: for "a/b/f" these are
    // <root>/a and <root>/a/b.
    for (int i = 0; i < levels.size() - 1; ++i) {
        parent += QLatin1Char('/') + levels.at(i);
        if (Files::typeOf(parent) == Files::Type::Link)
            return reason("installed parent is a link", parent);
    }
    return QString();
}

// Checked before anything changes, since a replacement refused half-way leaves a mixed
// installation to roll back.
QString replacementRefusal(const Args &args, const QString &path, Seam &seam)
{
    // A missing entry is created in the first folder on its way that exists.
    QString entry = args.browserPath + QLatin1Char('/') + path;
    // For "x/y/f" with only the root existing, entry climbs to <root>/x/y, then <root>/x, and
    // stops at the root, so the check falls on the topmost missing level.
    for (QString parent = QFileInfo(entry).path();
         parent.length() > args.browserPath.length() && Files::typeOf(parent) == Files::Type::None;
         parent = QFileInfo(parent).path())
        entry = parent;
    if (seam.isImmutable(entry))
        return reason("installed file is immutable", entry);
    if (!Files::mayReplace(entry))
        return reason("installed entry cannot be replaced", entry);
    return QString();
}

} // namespace

QString refusal(const Args &args, const PathList &files, const PathList &folders, Seam &seam)
{
    for (const QString &path : files) {
        const QString source = args.updatePath + QLatin1Char('/') + path;
        if (Files::typeOf(source) == Files::Type::Link) {
            if (const QString refused = linkRefusal(args, path); !refused.isEmpty())
                return refused;
        }
        if (const QString refused = placeRefusal(args, path); !refused.isEmpty())
            return refused;
        const QString target = args.browserPath + QLatin1Char('/') + path;
        const Files::Type installed = Files::typeOf(target);
        // An installed file or link is accepted here.
        if (installed == Files::Type::Folder)
            return reason("file meets an installed folder", target);
        if (installed == Files::Type::Other)
            return reason("installed entry is no file", target);
    }
    for (const QString &path : folders) {
        if (const QString refused = placeRefusal(args, path); !refused.isEmpty())
            return refused;
        const QString target = args.browserPath + QLatin1Char('/') + path;
        const Files::Type installed = Files::typeOf(target);
        // A folder may meet only an existing folder or nothing; an installed link there is refused
        // as well.
        if (installed != Files::Type::None && installed != Files::Type::Folder)
            return reason("folder meets an installed file", target);
    }
    // Folders are checked before files, each list in its walk order, parents first.
    for (const PathList *list : {&folders, &files}) {
        for (const QString &path : *list) {
            if (const QString refused = replacementRefusal(args, path, seam); !refused.isEmpty())
                return refused;
        }
    }
    return QString();
}

} // namespace Updater
