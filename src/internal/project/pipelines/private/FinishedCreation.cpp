/*
 * Tells whether a creation of the project ended in the folder: no marker, and a project file
 * inside it, not a link, recording that project's id.
 */
#include "FinishedCreation.h"

#include "CreationFolder.h"

#include <project/Project.h>

#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace Pr::Private {

namespace {

bool isInside(const QString &path, const QString &folder)
{
    // Cleaned and given a slash, /a/bc/p.json is not inside /a/b.
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

} // namespace

bool isFinishedCreation(const QString &folder, const QString &projectFilePath, const QString &projectId,
                        const Fs::IFileSystem &fs)
{
    const QFileInfo marker(Fs::join(folder, QLatin1String(CREATION_MARKER)));
    const QFileInfo file(projectFilePath);
    // An empty id never matches; a marker that is a broken link still counts as present.
    if (projectId.isEmpty() || marker.exists() || marker.isSymLink() || !isInside(projectFilePath, folder)
        || file.isSymLink())
        return false;
    const tl::expected<QByteArray, Fs::Error> bytes = fs.readFile(projectFilePath, Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return false;
    const tl::expected<Project, Error> project = Project::fromJson(QJsonDocument::fromJson(*bytes).object());
    return project && project->id == projectId;
}

} // namespace Pr::Private
