#include "SaveProjectTask.h"

#include <project/Logging.h>

#include <fs/SaveFile.h>


namespace Pr::Private {

SaveProjectTask::SaveProjectTask(Project project, QString path, const FileList &fileList)
    : m_project(std::move(project))
    , m_path(std::move(path))
    , m_fileList(fileList)
{
}

SaveProjectTask::~SaveProjectTask() = default;

void SaveProjectTask::run()
{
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
