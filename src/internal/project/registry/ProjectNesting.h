#pragma once

#include <tl/optional.hpp>

#include <QString>
#include <QVector>

namespace Pr {

class ProjectManager;

// A listed project as the messages about another one's folder name it.
struct ListedFolder
{
    QString id;
    // Its display name, else its name.
    QString name;
    QString folder;
};

// One project per folder, told by place (device and inode) under any names of the folders: a
// link, "..", a bind mount. A removal of one project's folder must leave another's, which an
// earlier version may have let the user make inside it.

// The listed projects but `except` whose folders exist and are the folder or lie inside it, or may,
// or of which a folder is bound inside it: a removal keeps what it cannot tell apart.
QVector<ListedFolder> listedProjectsInside(const ProjectManager &projects, const QString &folder,
                                           const QString &except = QString());

// The folders of the listed projects but `except` that exist: a removal keeps each it meets, one
// mounted inside included.
QStringList otherListedFolders(const ProjectManager &projects, const QString &except);

// Where a folder stands to the folders of the listed projects.
struct FolderNesting
{
    enum Kind {
        Apart,
        // A listed project's folder is the folder or holds it.
        InsideListed,
        // The folder holds a listed project's folder.
        AroundListed,
        // A folder on the folder's own way could not be looked at: it may be either. A listed
        // project's folder that cannot be looked at is compared by its path.
        Unknown,
    };
    Kind kind = Apart;
    ListedFolder listed;
};

// The one check of one project per folder, for every new project, import and backup; the listed
// project `except` is left out.
FolderNesting folderNesting(const ProjectManager &projects, const QString &folder, const QString &except = QString());

} // namespace Pr
