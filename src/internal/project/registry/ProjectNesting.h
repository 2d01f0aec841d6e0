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

// The listed projects but `except` whose folders exist and are the folder or lie inside it.
QVector<ListedFolder> listedProjectsInside(const ProjectManager &projects, const QString &folder,
                                           const QString &except = QString());

// The folders of the listed projects but `except` that exist: a removal keeps each it meets, one
// mounted inside included.
QStringList otherListedFolders(const ProjectManager &projects, const QString &except);

// A listed project whose folder is the folder or holds it.
tl::optional<ListedFolder> listedProjectAround(const ProjectManager &projects, const QString &folder);

} // namespace Pr
