#include "ProjectNesting.h"

#include "ProjectManager.h"

#include <fs/Place.h>

#include <QFileInfo>

namespace Pr {

namespace {

// Each listed project with its folder, for which the test holds.
template <class Test>
QVector<ListedFolder> listedWhere(const ProjectManager &projects, Test test)
{
    QVector<ListedFolder> found;
    const auto listed = projects.projects();
    if (!listed)
        return found;
    for (const IdProjectPair &pair : *listed) {
        const QString folder = projects.findPath(pair.id).value_or(QString());
        if (folder.isEmpty() || !test(pair.id, folder))
            continue;
        found.append(ListedFolder{pair.id, pair.project.settings.shownName(), folder});
    }
    return found;
}

} // namespace

QVector<ListedFolder> listedProjectsInside(const ProjectManager &projects, const QString &folder, const QString &except)
{
    Fs::PlaceCheck places;
    // A listed project whose folder is gone holds nothing there.
    return listedWhere(projects, [&](const QString &id, const QString &listed) {
        return id != except && QFileInfo::exists(listed)
               && (places.nesting(listed, folder) != Fs::Nesting::Elsewhere || places.isPartShownBelow(listed, folder));
    });
}

QStringList otherListedFolders(const ProjectManager &projects, const QString &except)
{
    QStringList folders;
    for (const ListedFolder &listed :
         listedWhere(projects, [&](const QString &id, const QString &folder) { return id != except && QFileInfo::exists(folder); }))
        folders << listed.folder;
    return folders;
}

FolderNesting folderNesting(const ProjectManager &projects, const QString &folder, const QString &except)
{
    Fs::PlaceCheck places;
    bool unknown = false;
    // A listed folder that cannot be looked at is known by its path, as one that is gone is: what
    // is left unknown is then the location's own doing.
    const auto found = [&](const QString &path, const QString &outer, const QString &listed) {
        Fs::Nesting nesting = places.nesting(path, outer);
        if (nesting == Fs::Nesting::Unknown && !places.canBeLookedAt(listed)) {
            nesting = Fs::nestingByPath(path, outer);
            if (nesting == Fs::Nesting::Elsewhere && !places.canBeLookedAt(folder))
                nesting = Fs::Nesting::Unknown;
        }
        unknown = unknown || nesting == Fs::Nesting::Unknown;
        return nesting == Fs::Nesting::Inside;
    };
    const QVector<ListedFolder> around = listedWhere(projects, [&](const QString &id, const QString &listed) {
        return id != except && found(folder, listed, listed);
    });
    if (!around.isEmpty())
        return {FolderNesting::InsideListed, around.first()};
    // Compared by where it was, for a listed project whose folder is gone: it may come back.
    const QVector<ListedFolder> inside = listedWhere(projects, [&](const QString &id, const QString &listed) {
        return id != except && found(listed, folder, listed);
    });
    if (!inside.isEmpty())
        return {FolderNesting::AroundListed, inside.first()};
    return {unknown ? FolderNesting::Unknown : FolderNesting::Apart, {}};
}

} // namespace Pr
