#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QObject>

namespace App {

class ITaskAdapter;

namespace Private {

// The tasks of one category as a flat list ("TaskModel"). Rows point at their adapters without
// owning them; a row follows its adapter's changes with the one role each change touches.
class TaskModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)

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

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sizeChanged();
    // The task of the first row changed.
    void activeItemChanged();
    void hasErrorChanged();
};

} // namespace Private
} // namespace App
