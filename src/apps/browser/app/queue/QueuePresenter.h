#pragma once

#include <QAbstractItemModel>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace App {

class IQueueAdapter;
class ITaskAdapter;

namespace Private {
class TaskModel;
}

// The task queue page ("TaskQueue"): one list model per task category, fed by the queue adapters
// of the session (the package services and the project task manager). GUI thread only.
class QueuePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *downloadTaskModel READ downloadTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *installTaskModel READ installTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *uninstallTaskModel READ uninstallTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *createProjectTaskModel READ createProjectTaskModel CONSTANT)
    Q_PROPERTY(
        QAbstractItemModel *configureProjectTaskModel READ configureProjectTaskModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *removeProjectTaskModel READ removeProjectTaskModel CONSTANT)

public:
    explicit QueuePresenter(QObject *parent = nullptr);
    ~QueuePresenter() override;

    // Keeps the adapter and shows its tasks.
    void add(std::unique_ptr<IQueueAdapter> adapter);
    // Empties every model and destroys the queue adapters with their task adapters; the sources
    // of the tasks are not told.
    void clear();

    QAbstractItemModel *downloadTaskModel() const;
    QAbstractItemModel *installTaskModel() const;
    QAbstractItemModel *uninstallTaskModel() const;
    QAbstractItemModel *createProjectTaskModel() const;
    QAbstractItemModel *configureProjectTaskModel() const;
    QAbstractItemModel *removeProjectTaskModel() const;

public Q_SLOTS:
    void onEnqueued(App::ITaskAdapter *task);
    void onDequeued(App::ITaskAdapter *task);

private:
    Private::TaskModel &modelOf(const ITaskAdapter &task) const;

    std::array<std::unique_ptr<Private::TaskModel>, 6> m_models;
    std::vector<std::unique_ptr<IQueueAdapter>> m_adapters;
};

} // namespace App
