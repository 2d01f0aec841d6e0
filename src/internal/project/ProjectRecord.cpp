#include "ProjectRecord.h"

#include <fs/RegularFile.h>

#include <QFileInfo>
#include <QJsonDocument>

namespace Pr {

tl::expected<ProjectRecord, Error> readProjectRecord(const QString &filepath, const QString &id)
{
    const tl::expected<QByteArray, Fs::Error> bytes =
        Fs::readRegularFile(filepath, Project::FILE_SIZE_LIMIT, Fs::LinkAtEnd::Refuse);
    if (!bytes) {
        const QFileInfo entry(filepath);
        return tl::make_unexpected(entry.exists() || entry.isSymLink() ? Error::UnsupportedType : Error::FileNotFound);
    }
    if (bytes->isEmpty())
        return tl::make_unexpected(Error::Empty);
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    tl::expected<Project, Error> project = Project::fromRecord(document.object());
    if (!project)
        return tl::make_unexpected(project.error());
    if (project->id != id)
        return tl::make_unexpected(Error::OtherProject);
    return ProjectRecord{std::move(*project), Project::extractFileList(document.object())};
}

tl::expected<ProjectRecord, Error> readProjectRecordToChange(const QString &filepath, const QString &id)
{
    tl::expected<ProjectRecord, Error> record = readProjectRecord(filepath, id);
    if (record && !record->files)
        return tl::make_unexpected(record->files.error());
    return record;
}

} // namespace Pr
