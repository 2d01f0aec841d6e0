/*
 * Shows task adapters as the rows of a flat tree model. add wraps each adapter in a row object
 * that listens to the adapter's progress, state, error and retry signals and turns each into a
 * dataChanged for only the roles that signal touches. The model also listens to error and state
 * changes, which keep hasError and the active item current. add, remove and clear each end by
 * emitting sizeChanged and hasErrorChanged and recomputing the active item, so QML bindings on
 * these properties follow every change of the row list.
 */
#include "TaskModel.h"

#include "../ITaskAdapter.h"

namespace App::Private {
namespace {

// The row is a QObject so that it can be the context of its connections to the adapter; those
// connections last only as long as the row object does.
class TaskRow : public QObject, public QtExtras::TreeItem
{
public:
    explicit TaskRow(ITaskAdapter *task)
        : task_(task)
    {
        connect(task, &ITaskAdapter::progressChanged, this,
                [this] { refresh({TaskModel::CurrentRole, TaskModel::TotalRole}); });
        connect(task, &ITaskAdapter::stateChanged, this,
                [this] { refresh({TaskModel::ActionsRole}); });
        connect(task, &ITaskAdapter::errorChanged, this,
                [this] { refresh({TaskModel::ErrorRole}); });
        connect(task, &ITaskAdapter::retryAtChanged, this,
                [this] { refresh({TaskModel::RetryAtRole}); });
    }

    ITaskAdapter *task() const { return task_; }

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case TaskModel::ItemRole:
            return QVariant::fromValue(task_);
        case TaskModel::NameRole:
            return task_->name();
        case TaskModel::CategoryRole:
            return static_cast<int>(task_->category());
        case TaskModel::CurrentRole:
            return task_->current();
        case TaskModel::TotalRole:
            return task_->total();
        case TaskModel::ActionsRole:
            return task_->actionBits();
        case TaskModel::ErrorRole:
            return static_cast<int>(task_->error());
        case TaskModel::DiskSpaceUsageRole:
            return task_->diskSpaceUsage();
        case TaskModel::RetryAtRole:
            return task_->retryAt().isValid() ? QVariant(task_->retryAt()) : QVariant();
        default:
            return {};
        }
    }

private:
    // Emits only while the row has a valid index, for that one cell. For example, a progress
    // change reports CurrentRole and TotalRole and leaves the other roles unread.
    void refresh(const QVector<int> &roles)
    {
        const QModelIndex at = index();
        if (at.isValid())
            Q_EMIT model()->dataChanged(at, at, roles);
    }

    ITaskAdapter *const task_;
};

} // namespace

TaskModel::TaskModel(QObject *parent)
    : TreeModel(parent)
{
}

void TaskModel::add(ITaskAdapter *task)
{
    auto *row = new TaskRow(task);
    rootItem()->pushBack(row);
    // These connections also take the row as context. The row's own connections refresh its cells,
    // while these two keep the model-level hasError and activeItem properties current.
    connect(task, &ITaskAdapter::errorChanged, row, [this] { Q_EMIT hasErrorChanged(); });
    connect(task, &ITaskAdapter::stateChanged, row, [this] { followActiveItem(); });
    Q_EMIT sizeChanged();
    Q_EMIT hasErrorChanged();
    followActiveItem();
}

void TaskModel::remove(ITaskAdapter *task)
{
    int row = -1;
    // The scan stops at the first match, so a task held in two rows loses only one row per call.
    for (int i = 0; i < size() && row < 0; ++i) {
        if (taskAt(i) == task)
            row = i;
    }
    // A task without a row erases nothing; the root item reports it.
    rootItem()->erase(row);
    Q_EMIT sizeChanged();
    Q_EMIT hasErrorChanged();
    followActiveItem();
}

void TaskModel::clear()
{
    // Checked before the clear, so clearing an already empty model emits none of the signals
    // below.
    const bool hadRows = !empty();
    TreeModel::clear();
    if (!hadRows)
        return;
    Q_EMIT sizeChanged();
    Q_EMIT hasErrorChanged();
    followActiveItem();
}

bool TaskModel::hasError() const
{
    for (int i = 0; i < size(); ++i) {
        if (taskAt(i)->error() != ITaskAdapter::Error::None)
            return true;
    }
    return false;
}

ITaskAdapter *TaskModel::taskAt(int row) const
{
    return static_cast<TaskRow *>(rootItem()->childAt(row))->task();
}

void TaskModel::followActiveItem()
{
    // Starts from the first row so that, when every task has failed, that row is still the active
    // one; an empty model gives nullptr. Example: states Failed, Running, Queued make row 1
    // active.
    ITaskAdapter *active = empty() ? nullptr : taskAt(0);
    for (int i = 0; i < size(); ++i) {
        if (taskAt(i)->state() != ITaskAdapter::State::Failed) {
            active = taskAt(i);
            break;
        }
    }
    // Emits only on a real change, so state signals that leave the same task in front cause no
    // binding updates.
    if (active == m_activeItem)
        return;
    m_activeItem = active;
    Q_EMIT activeItemChanged();
}

QHash<int, QByteArray> TaskModel::roleNames() const
{
    return {
        {ItemRole, "item"},
        {NameRole, "name"},
        {CategoryRole, "category"},
        {CurrentRole, "current"},
        {TotalRole, "total"},
        {ActionsRole, "actions"},
        {ErrorRole, "error"},
        {DiskSpaceUsageRole, "diskSpaceUsage"},
        {RetryAtRole, "retryAt"},
    };
}

} // namespace App::Private
