/*
 * Writes a project file for creation, saving and updating, each working in the file's folder
 * opened once by openFolderOf, so the read and the write land in the same folder. save and update
 * first read the file as it stands through ProjectRecord's readers and refuse on any error they do
 * not accept. They then merge hand edits with withEditsSince and go through write. Failures are
 * logged here and come back as the Error the caller sees.
 */
#include "ProjectFileWriter.h"

#include "EditsSince.h"
#include "Logging.h"
#include "ProjectRecord.h"

#include <fs/ConfinedPath.h>
#include <fs/IFileSystem.h>

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>

namespace Pr {
namespace {

// Logs a refusal to touch the file and passes the reading error through unchanged, so callers get
// the cause and not a generic write failure.
Error leftAsItIs(const QString &filepath, Error why)
{
    qCCritical(log_cat).noquote() << QStringLiteral("Project file not read as it stands, left as it is (%1): error %2")
                                         .arg(filepath)
                                         .arg(int(why));
    return why;
}

// Every write failure becomes WriteFailed; `opened` only picks the log line, telling a save that
// failed apart from a file that never opened.
Error notWritten(const QString &filepath, bool opened)
{
    qCCritical(log_cat).noquote() << (opened ? QStringLiteral("Project file save error (%1)")
                                             : QStringLiteral("Project file opening failed(%1)"))
                                         .arg(filepath);
    return Error::WriteFailed;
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
    const tl::expected<Fs::Descriptor, Error> folder = openFolderOf(filepath);
    // A folder that cannot be opened is reported as an open failure with WriteFailed, not with the
    // reason openFolderOf gave.
    if (!folder)
        return tl::make_unexpected(notWritten(filepath, false));
    return write(folder->get(), filepath, project, files);
}

tl::expected<Project, Error> ProjectFileWriter::save(const QString &filepath, const Project &found,
                                                     const Project &written, const Private::FileList &files) const
{
    const tl::expected<Fs::Descriptor, Error> folder = openFolderOf(filepath);
    if (!folder)
        return tl::make_unexpected(leftAsItIs(filepath, folder.error()));
    // The list the file holds is the run's to write: only the project's settings are read.
    const tl::expected<Project, Error> standing =
        readRecordedProject(folder->get(), QFileInfo(filepath).fileName(), found.id);
    // Only a missing or empty file is written over with `written` as it is; any other reading
    // error keeps the file untouched.
    if (!standing && standing.error() != Error::FileNotFound && standing.error() != Error::Empty)
        return tl::make_unexpected(leftAsItIs(filepath, standing.error()));
    const Project project = standing ? withEditsSince(found, written, *standing) : written;
    return write(folder->get(), filepath, project, files).map([&project] { return project; });
}

tl::expected<Project, Error> ProjectFileWriter::update(const QString &filepath, const Project &found,
                                                       const Project &written) const
{
    const tl::expected<Fs::Descriptor, Error> folder = openFolderOf(filepath);
    if (!folder)
        return tl::make_unexpected(leftAsItIs(filepath, folder.error()));
    const tl::expected<ProjectRecord, Error> standing =
        readProjectRecord(folder->get(), QFileInfo(filepath).fileName(), found.id);
    if (!standing)
        return tl::make_unexpected(leftAsItIs(filepath, standing.error()));
    if (!standing->files)
        return tl::make_unexpected(leftAsItIs(filepath, standing->files.error()));
    const Project project = withEditsSince(found, written, standing->project);
    return write(folder->get(), filepath, project, *standing->files).map([&project] { return project; });
}

tl::expected<void, Error> ProjectFileWriter::write(int folder, const QString &filepath, const Project &project,
                                                   const Private::FileList &files) const
{
    // Only the file name is passed and is resolved below the open folder descriptor, so the
    // directory part of filepath is not looked up again.
    const tl::expected<void, Fs::Error> written =
        m_fs->writeFileBelow(folder, QFileInfo(filepath).fileName(), Project::toText(project, files));
    if (written)
        return {};
    // Any error other than DestinationOpenFailed means the file was opened, so the save-error
    // message is logged.
    return tl::make_unexpected(notWritten(filepath, written.error() != Fs::Error::DestinationOpenFailed));
}

} // namespace Pr
