/*
 * Reads a project file from an open folder descriptor and classifies why it fails to read as one
 * project's record. readRecordObject does the work for both public readers. whyNotRead and
 * whyNotOpened turn a failed read or an errno into an Error.
 */
#include "ProjectRecord.h"

#include <fs/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace Pr {
namespace {

// Why the entry did not read as a regular file within the limit.
Error whyNotRead(int folder, const QString &name)
{
    // The entry is looked at again without following links, only to name the cause: a link shows
    // as a link and so yields UnsupportedType.
    struct stat entry {};
    if (::fstatat(folder, QFile::encodeName(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return whyNotOpened(errno);
    // A regular file within the limit fails to open only where it is closed to this user.
    const bool readableKind = S_ISREG(entry.st_mode) && entry.st_size <= Project::FILE_SIZE_LIMIT;
    return readableKind ? Error::NotReadable : Error::UnsupportedType;
}

} // namespace

namespace {

// The record's object with the project it holds.
tl::expected<std::pair<QJsonObject, Project>, Error> readRecordObject(int folder, const QString &name,
                                                                      const QString &id)
{
    const tl::expected<QByteArray, Fs::Error> bytes = Fs::readRegularFileBelow(folder, name, Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return tl::make_unexpected(whyNotRead(folder, name));
    // An empty file gets its own Empty error ahead of the JSON check, and save treats it like a
    // missing file.
    if (bytes->isEmpty())
        return tl::make_unexpected(Error::Empty);
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    tl::expected<Project, Error> project = Project::fromRecord(document.object());
    if (!project)
        return tl::make_unexpected(project.error());
    // The id is compared only after fromRecord accepts the object, so a malformed file reports its
    // format error and not OtherProject.
    if (project->id != id)
        return tl::make_unexpected(Error::OtherProject);
    // The raw object is kept beside the project so that the file list can be extracted later, or
    // not at all.
    return std::make_pair(document.object(), std::move(*project));
}

} // namespace

tl::expected<ProjectRecord, Error> readProjectRecord(int folder, const QString &name, const QString &id)
{
    return readRecordObject(folder, name, id).map([](std::pair<QJsonObject, Project> &&read) {
        // A file list that fails to extract does not fail the record; it travels as an error in
        // `files`.
        return ProjectRecord{std::move(read.second), Project::extractFileList(read.first)};
    });
}

tl::expected<Project, Error> readRecordedProject(int folder, const QString &name, const QString &id)
{
    return readRecordObject(folder, name, id).map([](std::pair<QJsonObject, Project> &&read) {
        return std::move(read.second);
    });
}

tl::expected<Fs::Descriptor, Error> openFolderOf(const QString &filepath)
{
    // O_DIRECTORY makes a path whose folder is not a directory fail with ENOTDIR, which is
    // reported as FileNotFound; O_CLOEXEC keeps the descriptor out of started processes.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(filepath).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return tl::make_unexpected(whyNotOpened(errno));
    return Fs::Descriptor(folder);
}

tl::expected<ProjectRecord, Error> readProjectRecordToChange(const QString &filepath, const QString &id)
{
    const tl::expected<Fs::Descriptor, Error> folder = openFolderOf(filepath);
    if (!folder)
        return tl::make_unexpected(folder.error());
    tl::expected<ProjectRecord, Error> record = readProjectRecord(folder->get(), QFileInfo(filepath).fileName(), id);
    if (record && !record->files)
        return tl::make_unexpected(record->files.error());
    return record;
}

Error whyNotOpened(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return Error::FileNotFound;
    // For example, ELOOP falls to UnsupportedType.
    return error == EACCES || error == EPERM ? Error::NotReadable : Error::UnsupportedType;
}

} // namespace Pr
