#include "SaveProjectTask.h"

#include <project/EditsSince.h>
#include <project/Logging.h>

#include <fs/RegularFile.h>
#include <fs/SaveFile.h>

#include <QFileInfo>
#include <QJsonDocument>

namespace Pr::Private {

SaveProjectTask::SaveProjectTask(Project project, QString path, const FileList &fileList, tl::optional<Project> asFound)
    : m_project(std::move(project))
    , m_path(std::move(path))
    , m_asFound(std::move(asFound))
    , m_fileList(fileList)
{
}

SaveProjectTask::~SaveProjectTask() = default;

bool SaveProjectTask::keep_edits_since()
{
    if (!m_asFound)
        return true;
    const tl::expected<QByteArray, Fs::Error> bytes = Fs::readRegularFile(m_path, Project::FILE_SIZE_LIMIT);
    // Only a record the program would load lends anything, and only of the same project.
    const tl::expected<Project, Error> standing =
        bytes ? Project::fromRecord(QJsonDocument::fromJson(*bytes).object()) : tl::make_unexpected(Error::FileNotFound);
    if (standing && standing->id == m_project.id) {
        m_project = withEditsSince(*m_asFound, m_project, *standing);
        return true;
    }
    // A file removed or emptied meanwhile is written anew; anything else there is the user's text
    // as it stands (an edit half made, another project, a newer program's file), never written over.
    const QFileInfo entry(m_path);
    if ((!entry.exists() && !entry.isSymLink()) || (entry.isFile() && !entry.isSymLink() && entry.size() == 0))
        return true;
    qCCritical(log_cat).noquote()
        << QStringLiteral("Project file not read as it stands, left as it is (%1)").arg(m_path);
    return false;
}

void SaveProjectTask::run()
{
    // The request was made, and waited, with the file as it stood then; the user may have edited
    // the file since.
    if (!keep_edits_since()) {
        m_failed = true;
        return;
    }
    // A project file that is a link becomes a file of the project: what the link names is never
    // written.
    Fs::SaveFile file(m_path);
    if (!file.open()) {
        qCCritical(log_cat).noquote() << QStringLiteral("Project file opening failed(%1)").arg(m_path);
        m_failed = true;
        return;
    }
    const QByteArray json = Project::toText(m_project, m_fileList);
    if (file.device().write(json) != json.size()) {
        qCCritical(log_cat).noquote() << QStringLiteral("Project file writing error (%1)").arg(m_path);
        m_failed = true;
    }
    // Also after a failed write: a save file that saw an error discards itself here.
    if (!file.commit()) {
        qCCritical(log_cat).noquote() << QStringLiteral("Project file save error (%1)").arg(m_path);
        m_failed = true;
    }
}

bool SaveProjectTask::hasFailed() const
{
    return m_failed;
}

} // namespace Pr::Private
