#include "ProjectRecord.h"

#include <fs/RegularFile.h>

#include <QJsonDocument>

namespace Pr {

tl::expected<ProjectRecord, Error> readsAsProjectRecord(const QString &path, const QString &id)
{
    const tl::expected<QByteArray, Fs::Error> bytes = Fs::readRegularFile(path, Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return tl::make_unexpected(Error::FileNotFound);
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    tl::expected<Project, Error> project = Project::fromRecord(document.object());
    if (!project)
        return tl::make_unexpected(project.error());
    if (project->id != id)
        return tl::make_unexpected(Error::NotFound);
    tl::expected<Private::FileList, Error> files = Project::extractFileList(document.object());
    if (!files)
        return tl::make_unexpected(files.error());
    return ProjectRecord{std::move(*project), std::move(*files)};
}

} // namespace Pr
