/*
 * A test double for the queue page's task adapter: its name and category are fixed at
 * construction, and its actions change only through setActions. Its pause, resume and stop calls
 * are just counted, so a test can check what reached the task.
 */
#pragma once

#include <browser/app/queue/ITaskAdapter.h>

// A task adapter whose values the test sets through the adapter's own setters.
class StubTask : public App::ITaskAdapter
{
    Q_OBJECT

public:
    StubTask(Category category, QString name, Actions actions = {}, qint64 diskSpaceUsage = 0)
        : m_category(category)
        , m_name(std::move(name))
        , m_actions(actions)
    {
        setDiskSpaceUsage(diskSpaceUsage);
    }

    QString name() const override { return m_name; }
    Category category() const override { return m_category; }
    Actions actions() const override { return m_actions; }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void stop() override { ++stops; }

    void setActions(Actions actions)
    {
        m_actions = actions;
        // Emits stateChanged so that anything watching the adapter rereads its actions, as it does
        // after a real state change.
        Q_EMIT stateChanged();
    }

    int pauses = 0;
    int resumes = 0;
    int stops = 0;

private:
    const Category m_category;
    const QString m_name;
    Actions m_actions;
};
