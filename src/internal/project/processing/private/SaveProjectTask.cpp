#include "SaveProjectTask.h"

namespace Pr::Private {

SaveProjectTask::SaveProjectTask(Project project, QString path, const FileList &fileList, const Fs::IFileSystem &fs,
                                 tl::optional<Project> asFound)
    : m_project(std::move(project))
    , m_path(std::move(path))
    , m_asFound(std::move(asFound))
    , m_fileList(fileList)
    , m_writer(fs)
{
}

SaveProjectTask::~SaveProjectTask() = default;

void SaveProjectTask::run()
{
    // The request was made, and waited, with the file as it stood then; the user may have edited
    // the file since, or put something else in its place.
    if (!m_asFound) {
        m_failed = !m_writer.create(m_path, m_project, m_fileList);
        return;
    }
    m_failed = !m_writer.save(m_path, *m_asFound, m_project, m_fileList);
}

bool SaveProjectTask::hasFailed() const
{
    return m_failed;
}

} // namespace Pr::Private
