#pragma once

#include "../ITaskAdapter.h"

#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QObject>

namespace App {

namespace Private {

// The tasks of one category as a flat list ("TaskModel"). Rows point at their adapters without
// owning them; a row follows its adapter's changes with the one role each change touches.
class TaskModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
    Q_PROPERTY(App::ITaskAdapter *activeItem READ activeItem NOTIFY activeItemChanged)

public:
    enum Roles {
        ItemRole = Qt::UserRole + 8,
        NameRole,
        CategoryRole,
        CurrentRole,
        TotalRole,
        ActionsRole,
        ErrorRole,
        DiskSpaceUsageRole,
        // When a task that waits for the service tries again; no value while it does not wait.
        RetryAtRole,
    };
    Q_ENUM(Roles)

    explicit TaskModel(QObject *parent = nullptr);

    void add(ITaskAdapter *task);
    // Erases the first row of the task.
    void remove(ITaskAdapter *task);
    // Erases every row.
    void clear();

    int size() const { return rowCount(); }
    bool empty() const { return size() == 0; }
    bool hasError() const;
    // The task that the category's line follows: the first that has not failed, or the first
    // row's when all have. A failed task keeps its row until closed, and never reads as the one
    // that runs.
    ITaskAdapter *activeItem() const { return m_activeItem; }

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sizeChanged();
    void activeItemChanged();
    void hasErrorChanged();

private:
    ITaskAdapter *taskAt(int row) const;
    void followActiveItem();

    ITaskAdapter *m_activeItem = nullptr;
};

} // namespace Private
} // namespace App
