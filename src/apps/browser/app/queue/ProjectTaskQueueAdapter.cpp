/*
 * Keeps one ProjectTaskAdapter per project id for the shown project tasks. Each is created on
 * taskStarted and removed on taskFinished or taskCancelled, and progress is forwarded from
 * taskProgressChanged. When a request-progress source is set, each row shows the figure of the
 * request that its task serves instead of the task's own. A Stop click cancels the task through
 * the manager while the manager still exists.
 */
#include "ProjectTaskQueueAdapter.h"

#include "ProjectTaskAdapter.h"

#include <base/SoftAssert.h>
#include <project/pipelines/IProjectTaskManager.h>

namespace App {
namespace {

// Lists every value of the enumeration, so a value outside it fails the assertion in enqueue.
bool isKnown(Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::New:
    case Pr::TaskType::Configure:
    case Pr::TaskType::Remove:
    case Pr::TaskType::Backup:
    case Pr::TaskType::CrossOsUpgrade:
        return true;
    }
    return false;
}

bool isShown(Pr::TaskType type)
{
    return ProjectTaskAdapter::taskTypeToCategory(type).has_value();
}

} // namespace

ProjectTaskQueueAdapter::ProjectTaskQueueAdapter(Pr::IProjectTaskManager &manager, QObject *parent)
    : IQueueAdapter(parent)
    , manager_(&manager)
{
    // The manager's arguments are no meta-types: they arrive only through direct calls.
    using M = Pr::IProjectTaskManager;
    connect(&manager, &M::taskStarted, this, &ProjectTaskQueueAdapter::enqueue,
            Qt::DirectConnection);
    connect(&manager, &M::taskFinished, this, &ProjectTaskQueueAdapter::dequeue,
            Qt::DirectConnection);
    connect(&manager, &M::taskCancelled, this, &ProjectTaskQueueAdapter::dequeue,
            Qt::DirectConnection);
    connect(&manager, &M::taskProgressChanged, this,
            &ProjectTaskQueueAdapter::on_task_progress_changed, Qt::DirectConnection);
}

ProjectTaskQueueAdapter::~ProjectTaskQueueAdapter() = default;

void ProjectTaskQueueAdapter::followRequests(RequestProgress source)
{
    request_progress_ = std::move(source);
}

void ProjectTaskQueueAdapter::enqueue(const QString &project_id, const Pr::ProjectTaskData &data)
{
    BASE_ASSERT(isKnown(data.type), return);
    // A second start for a project id already shown is ignored, so there is one row per id.
    if (!isShown(data.type) || id2task_.count(project_id) != 0)
        return;
    auto adapter = std::make_unique<ProjectTaskAdapter>(data.name, data.type);
    // The manager is held by QPointer, so a click after the manager is gone does nothing.
    connect(adapter.get(), &ProjectTaskAdapter::cancelClicked, this, [this, project_id] {
        if (manager_)
            manager_->cancelTask(project_id);
    });
    ProjectTaskAdapter *const shown = adapter.get();
    id2task_.emplace(project_id, std::move(adapter));
    // A request's figure is where its prerequisites left it; a task of its own starts at none.
    show_progress(*shown, project_id, 0, 0);
    Q_EMIT enqueued(shown);
}

void ProjectTaskQueueAdapter::dequeue(const QString &project_id, const Pr::ProjectTaskData &data)
{
    if (!isShown(data.type))
        return;
    const auto it = id2task_.find(project_id);
    if (it == id2task_.end())
        return;
    // Released before erase so the map does not destroy it; deleteLater runs after the dequeued
    // handlers, which may still read it.
    ProjectTaskAdapter *const adapter = it->second.release();
    id2task_.erase(it);
    adapter->flushProgress();
    Q_EMIT dequeued(adapter);
    adapter->deleteLater();
}

void ProjectTaskQueueAdapter::on_task_progress_changed(const QString &project_id,
                                                       const Pr::ProjectTaskData &data,
                                                       uint current, uint total)
{
    if (!isShown(data.type))
        return;
    const auto it = id2task_.find(project_id);
    BASE_ASSERT(it != id2task_.end(), return);
    show_progress(*it->second, project_id, current, total);
}

void ProjectTaskQueueAdapter::show_progress(ProjectTaskAdapter &adapter, const QString &project_id,
                                            qint64 current, qint64 total)
{
    // With a source that returns 3 of 10 for this project, a task report of 50 of 100 still shows
    // 3 of 10; without a source or its value, the row shows 50 of 100.
    const tl::optional<Progress> request = request_progress_ ? request_progress_(project_id) : tl::nullopt;
    adapter.setProgress(request ? request->current : current, request ? request->total : total);
}

} // namespace App

