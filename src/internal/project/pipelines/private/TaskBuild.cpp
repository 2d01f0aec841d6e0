/*
 * Passes one build between a worker calling run and the requesting thread calling take or drop.
 * They meet through a state guarded by one mutex, which moves only forward to Taken, and undo runs
 * after the lock is released.
 */
#include "TaskBuild.h"

#include <QThread>

namespace Pr::Private {

TaskBuild::TaskBuild(Build build, std::function<void()> undo, QThread *receiver, Check check)
    : m_build(std::move(build))
    , m_undo(std::move(undo))
    , m_check(std::move(check))
    , m_receiver(receiver)
{
}

void TaskBuild::run()
{
    // A drop before the worker began ends here, with no check run.
    if (!advance(State::Building))
        return undoDropped(nullptr);
    // Without a check the default expected holds a value, and the build goes ahead.
    if (const tl::expected<void, Error> checked = m_check ? m_check() : tl::expected<void, Error>(); !checked) {
        // Nothing is left to take or drop: what the checks made is taken back here, once.
        std::unique_lock lock(m_mutex);
        // A build that was dropped meanwhile reports no refusal.
        if (m_state != State::Dropped)
            m_refusal = checked.error();
        m_state = State::Taken;
        lock.unlock();
        return undoDropped(nullptr);
    }
    // Built outside the lock, so drop can mark it Dropped meanwhile.
    std::unique_ptr<ProjectProcessingTask> task = m_build();
    std::unique_lock lock(m_mutex);
    if (m_state == State::Dropped) {
        m_state = State::Taken;
        lock.unlock();
        return undoDropped(std::move(task));
    }
    // Built here, the task belongs to the thread that will run and end it.
    task->moveToThread(m_receiver);
    m_task = std::move(task);
    m_state = State::Built;
}

bool TaskBuild::advance(State next)
{
    std::lock_guard lock(m_mutex);
    if (m_state == State::Dropped) {
        m_state = State::Taken;
        return false;
    }
    m_state = next;
    return true;
}

std::unique_ptr<ProjectProcessingTask> TaskBuild::take()
{
    std::lock_guard lock(m_mutex);
    m_state = State::Taken;
    // Null when nothing was built, and on any later call.
    return std::move(m_task);
}

tl::optional<Error> TaskBuild::refusal() const
{
    std::lock_guard lock(m_mutex);
    return m_refusal;
}

void TaskBuild::drop()
{
    std::unique_lock lock(m_mutex);
    if (m_state == State::Waiting || m_state == State::Building) {
        // The worker takes back at its next look.
        m_state = State::Dropped;
        return;
    }
    if (m_state != State::Built)
        return;
    m_state = State::Taken;
    std::unique_ptr<ProjectProcessingTask> task = std::move(m_task);
    // Released before undo so that the callback never runs under the mutex.
    lock.unlock();
    undoDropped(std::move(task));
}

void TaskBuild::undoDropped(std::unique_ptr<ProjectProcessingTask> task)
{
    // The task is destroyed before undo runs.
    task.reset();
    if (m_undo)
        m_undo();
}

} // namespace Pr::Private
