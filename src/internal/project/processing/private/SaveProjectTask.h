#pragma once

#include <project/FileList.h>
#include <project/Project.h>
#include <project/processing/Task.h>

namespace Pr::Private {

// Writes the project file with the file list as it stands when the task runs, after the subtasks
// queued before it. The old file stays until the new one is complete.
class SaveProjectTask : public Task
{
    Q_OBJECT

public:
    // `asFound`: see IProjectProcessingTask::appendSaveProjectFile.
    SaveProjectTask(Project project, QString path, const FileList &fileList, tl::optional<Project> asFound = {});
    ~SaveProjectTask() override;

    void run() override;
    bool hasFailed() const override;
    const QString &projectId() const { return m_project.id; }

private:
    // False when the file holds something of the user's that is not this project's record.
    bool keep_edits_since();

    Project m_project;
    QString m_path;
    tl::optional<Project> m_asFound;
    const FileList &m_fileList;
    bool m_failed = false;
};

} // namespace Pr::Private
