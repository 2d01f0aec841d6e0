#pragma once

#include <project/FileList.h>
#include <project/Project.h>
#include <project/ProjectFileWriter.h>
#include <project/processing/Task.h>

namespace Pr::Private {

// Writes the project file with the file list as it stands when the task runs, after the subtasks
// queued before it. The old file stays until the new one is complete.
class SaveProjectTask : public Task
{
    Q_OBJECT

public:
    // `asFound`: see IProjectProcessingTask::appendSaveProjectFile.
    SaveProjectTask(Project project, QString path, const FileList &fileList, const Fs::IFileSystem &fs,
                    tl::optional<Project> asFound = {});
    ~SaveProjectTask() override;

    void run() override;
    bool hasFailed() const override;
    const QString &projectId() const { return m_project.id; }

private:
    Project m_project;
    QString m_path;
    tl::optional<Project> m_asFound;
    const FileList &m_fileList;
    ProjectFileWriter m_writer;
    bool m_failed = false;
};

} // namespace Pr::Private
