#pragma once

#include "IQueueAdapter.h"

#include <project/ProjectTaskData.h>

#include <tl/optional.hpp>

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

namespace Pr {
class IProjectTaskManager;
}

namespace App {

class ProjectTaskAdapter;

// The running project tasks on the page, one per project id. Backups are not shown.
class ProjectTaskQueueAdapter : public IQueueAdapter
{
    Q_OBJECT

public:
    struct Progress
    {
        qint64 current = 0;
        qint64 total = 0;
    };
    // The whole figure of the request that a task serves, for the tasks that one serves.
    using RequestProgress = std::function<tl::optional<Progress>(const QString &project_id)>;

    explicit ProjectTaskQueueAdapter(Pr::IProjectTaskManager &manager, QObject *parent = nullptr);
    ~ProjectTaskQueueAdapter() override;

    // The row of a task that serves a request shows the request's figure, as the request's card
    // does, instead of the task's own. The source is asked on the manager's signals: it must have
    // taken in the same signal before this adapter was made.
    void followRequests(RequestProgress source);

private:
    void enqueue(const QString &project_id, const Pr::ProjectTaskData &data);
    void dequeue(const QString &project_id, const Pr::ProjectTaskData &data);
    void on_task_progress_changed(const QString &project_id, const Pr::ProjectTaskData &data,
                                  uint current, uint total);
    void show_progress(ProjectTaskAdapter &adapter, const QString &project_id, qint64 current, qint64 total);

    QPointer<Pr::IProjectTaskManager> manager_;
    std::map<QString, std::unique_ptr<ProjectTaskAdapter>> id2task_;
    RequestProgress request_progress_;
};

} // namespace App
