#pragma once

// The project task manager, the task factory and the pipelines that run the content builders on
// a processing task. Observers see the running tasks through this interface.

#include <project/ProjectTaskData.h>

#include <QObject>
#include <QString>

namespace Pr {

// The running project tasks as their observers see them: one task per project id at a time, its
// start, progress and end. Every signal is emitted in the GUI thread and its arguments are
// delivered directly only (they are not registered as meta-types).
class IProjectTaskManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IProjectTaskManager() override = default;

    // Cancels the running task of the project when the task supports it; otherwise, and for an id
    // without a task, nothing happens.
    virtual void cancelTask(QString project_id) = 0;

Q_SIGNALS:
    void taskStarted(QString project_id, Pr::ProjectTaskData data);
    void taskFinished(QString project_id, Pr::ProjectTaskData data);
    void taskCancelled(QString project_id, Pr::ProjectTaskData data);
    // `total` is 100 for the tasks that write project files.
    void taskProgressChanged(QString project_id, Pr::ProjectTaskData data, uint current,
                             uint total);
};

} // namespace Pr
