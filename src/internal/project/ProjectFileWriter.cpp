#include "ProjectFileWriter.h"

#include "EditsSince.h"
#include "Logging.h"
#include "ProjectRecord.h"

#include <fs/IFileSystem.h>

namespace Pr {
namespace {

Error leftAsItIs(const QString &filepath, Error why)
{
    qCCritical(log_cat).noquote() << QStringLiteral("Project file not read as it stands, left as it is (%1): error %2")
                                         .arg(filepath)
                                         .arg(int(why));
    return why;
}

} // namespace

ProjectFileWriter::ProjectFileWriter(const Fs::IFileSystem &fs)
    : m_fs(&fs)
{
}

tl::expected<void, Error> ProjectFileWriter::create(const QString &filepath, const Project &project,
                                                    const Private::FileList &files) const
{
    // A link in the file's place becomes a file of the project: what the link names is never
    // written.
    return write(filepath, project, files);
}

tl::expected<Project, Error> ProjectFileWriter::save(const QString &filepath, const Project &found,
                                                     const Project &written, const Private::FileList &files) const
{
    const tl::expected<ProjectRecord, Error> standing = readProjectRecord(filepath, found.id);
    if (!standing && standing.error() != Error::FileNotFound && standing.error() != Error::Empty)
        return tl::make_unexpected(leftAsItIs(filepath, standing.error()));
    const Project project = standing ? withEditsSince(found, written, standing->project) : written;
    return write(filepath, project, files).map([&project] { return project; });
}

tl::expected<Project, Error> ProjectFileWriter::update(const QString &filepath, const Project &found,
                                                       const Project &written) const
{
    const tl::expected<ProjectRecord, Error> standing = readProjectRecord(filepath, found.id);
    if (!standing)
        return tl::make_unexpected(leftAsItIs(filepath, standing.error()));
    if (!standing->files)
        return tl::make_unexpected(leftAsItIs(filepath, standing->files.error()));
    const Project project = withEditsSince(found, written, standing->project);
    return write(filepath, project, *standing->files).map([&project] { return project; });
}

tl::expected<void, Error> ProjectFileWriter::write(const QString &filepath, const Project &project,
                                                   const Private::FileList &files) const
{
    const tl::expected<void, Fs::Error> written = m_fs->writeFile(filepath, Project::toText(project, files));
    if (written)
        return {};
    const bool opened = written.error() != Fs::Error::DestinationOpenFailed;
    qCCritical(log_cat).noquote() << (opened ? QStringLiteral("Project file save error (%1)")
                                             : QStringLiteral("Project file opening failed(%1)"))
                                         .arg(filepath);
    return tl::make_unexpected(Error::WriteFailed);
}

} // namespace Pr
