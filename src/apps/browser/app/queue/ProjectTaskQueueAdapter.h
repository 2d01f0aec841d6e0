#pragma once

#include "IQueueAdapter.h"

#include <project/ProjectTaskData.h>

#include <QPointer>
#include <QString>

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
    explicit ProjectTaskQueueAdapter(Pr::IProjectTaskManager &manager, QObject *parent = nullptr);
    ~ProjectTaskQueueAdapter() override;

private:
    void enqueue(const QString &project_id, const Pr::ProjectTaskData &data);
    void dequeue(const QString &project_id, const Pr::ProjectTaskData &data);
    void on_task_progress_changed(const QString &project_id, const Pr::ProjectTaskData &data,
                                  uint current, uint total);

    QPointer<Pr::IProjectTaskManager> manager_;
    std::map<QString, std::unique_ptr<ProjectTaskAdapter>> id2task_;
};

} // namespace App
