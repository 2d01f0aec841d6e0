/*
 * Routes task adapters from every added queue adapter into six list models, one per category,
 * indexed by the category's number. The presenter owns the queue adapters and the models; enqueued
 * adds a task to its category's model and dequeued removes it. clear empties the models before it
 * destroys the queue adapters and the task adapters they own, so no model is left holding a
 * destroyed task.
 */
#include "QueuePresenter.h"

#include "IQueueAdapter.h"
#include "ITaskAdapter.h"
#include "private/TaskModel.h"

#include <base/SoftAssert.h>

#include <QQmlEngine>

namespace App {

// The model array and the six getters below index by category number, so a new category needs both
// changed.
static_assert(ITaskAdapter::CATEGORY_COUNT == 6, "one model per category");

QueuePresenter::QueuePresenter(QObject *parent)
    : QObject(parent)
{
    for (auto &model : m_models)
        model = std::make_unique<Private::TaskModel>();
}

QueuePresenter::~QueuePresenter()
{
    clear();
}

void QueuePresenter::add(std::unique_ptr<IQueueAdapter> adapter)
{
    BASE_ASSERT(adapter, return);
    connect(adapter.get(), &IQueueAdapter::enqueued, this, &QueuePresenter::onEnqueued);
    connect(adapter.get(), &IQueueAdapter::dequeued, this, &QueuePresenter::onDequeued);
    m_adapters.push_back(std::move(adapter));
}

void QueuePresenter::clear()
{
    for (auto &model : m_models)
        model->clear();
    m_adapters.clear();
}

void QueuePresenter::onEnqueued(ITaskAdapter *task)
{
    BASE_ASSERT(task, return);
    // QML must never delete an adapter that it was handed.
    QQmlEngine::setObjectOwnership(task, QQmlEngine::CppOwnership);
    modelOf(*task).add(task);
}

void QueuePresenter::onDequeued(ITaskAdapter *task)
{
    BASE_ASSERT(task, return);
    modelOf(*task).remove(task);
}

Private::TaskModel &QueuePresenter::modelOf(const ITaskAdapter &task) const
{
    const int category = static_cast<int>(task.category());
    // A category outside the range goes to the first model after the assertion, rather than
    // indexing past the array.
    BASE_ASSERT(0 <= category && category < ITaskAdapter::CATEGORY_COUNT,
                return *m_models.front());
    return *m_models[static_cast<size_t>(category)];
}

QAbstractItemModel *QueuePresenter::downloadTaskModel() const
{
    return m_models[0].get();
}

QAbstractItemModel *QueuePresenter::installTaskModel() const
{
    return m_models[1].get();
}

QAbstractItemModel *QueuePresenter::uninstallTaskModel() const
{
    return m_models[2].get();
}

QAbstractItemModel *QueuePresenter::createProjectTaskModel() const
{
    return m_models[3].get();
}

QAbstractItemModel *QueuePresenter::configureProjectTaskModel() const
{
    return m_models[4].get();
}

QAbstractItemModel *QueuePresenter::removeProjectTaskModel() const
{
    return m_models[5].get();
}

} // namespace App
