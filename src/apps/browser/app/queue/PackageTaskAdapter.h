#pragma once

#include "ITaskAdapter.h"

#include <package/Task.h>

#include <QPointer>

namespace App {

// A queued package task on the page. The package service owns the task; the adapter lets go of it
// when it is destroyed, so an adapter that outlives its task (a late clear, a quit during the
// session start) shows the last values and offers no action.
class PackageTaskAdapter : public ITaskAdapter
{
    Q_OBJECT

public:
    PackageTaskAdapter(Pk::Task *task, QObject *parent = nullptr);

    QString name() const override { return m_name; }
    Category category() const override { return m_category; }
    Actions actions() const override;
    void pause() override;
    void resume() override;
    // Leaves the task alone: whoever queued it decides what a stop means (cancelClicked).
    void stop() override;

    // Null once the task is destroyed.
    const Pk::Task *task() const { return m_task.data(); }
    // The task left its queue failed for a reason: the row keeps showing it, and Stop closes it.
    void keepFailure();
    bool isKeptFailure() const { return m_keptFailure; }

    // The task's state as the queue names it: a download that waits after an error answer of
    // the service is ServiceError, not Waiting.
    static State toState(const Pk::Task &task);
    static Category toCategory(Pk::Task::Type type);
    static Actions actionsOf(Pk::Task::Type type, Pk::Task::State state);

Q_SIGNALS:
    void cancelClicked();

private:
    void copyProgress();
    void copyState();

    QPointer<Pk::Task> m_task;
    const QString m_name;
    const Pk::Task::Type m_type;
    const Category m_category;
    bool m_keptFailure = false;
};

} // namespace App
