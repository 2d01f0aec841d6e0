/*
 * Mirrors one package task onto the page. The constructor copies the task's fixed name, type and
 * category, then follows its progress, state and retry signals through copyProgress and copyState
 * into the base setters. The task is held by QPointer, so each call first checks that it is still
 * alive; once it is gone the adapter keeps its last values and offers no actions. keepFailure pins
 * a failed row so that only Stop, which asks the owner through cancelClicked, remains.
 */
#include "PackageTaskAdapter.h"

#include <base/SoftAssert.h>

namespace App {

PackageTaskAdapter::PackageTaskAdapter(Pk::Task *task, QObject *parent)
    : ITaskAdapter(parent)
    , m_task(task)
    , m_name(task->name())
    , m_type(task->type())
    , m_category(toCategory(task->type()))
{
    setDiskSpaceUsage(task->diskSpaceUsage());
    // Copied before connecting, so the row starts with the task's current figures rather than
    // zeros.
    copyProgress();
    copyState();
    connect(task, &Pk::Task::progressChanged, this, &PackageTaskAdapter::copyProgress);
    connect(task, &Pk::Task::stateChanged, this, &PackageTaskAdapter::copyState);
    connect(task, &Pk::Task::retryAtChanged, this, &PackageTaskAdapter::copyState);
    // The actions depend on the task, which is gone.
    connect(task, &QObject::destroyed, this, &ITaskAdapter::stateChanged);
}

ITaskAdapter::Actions PackageTaskAdapter::actions() const
{
    // A kept failure offers only Stop, whatever the task's state, so the user can close the row.
    if (m_keptFailure)
        return Action::Stop;
    return m_task ? actionsOf(m_type, m_task->state()) : Actions();
}

void PackageTaskAdapter::keepFailure()
{
    // The queue's owner hears of the end before this adapter does.
    copyProgress();
    copyState();
    m_keptFailure = true;
    Q_EMIT stateChanged();
}

void PackageTaskAdapter::pause()
{
    if (m_task)
        m_task->pause();
}

void PackageTaskAdapter::resume()
{
    if (m_task)
        m_task->resume();
}

void PackageTaskAdapter::stop()
{
    Q_EMIT cancelClicked();
}

void PackageTaskAdapter::copyProgress()
{
    if (m_task)
        setProgress(m_task->current(), m_task->total());
}

void PackageTaskAdapter::copyState()
{
    if (!m_task)
        return;
    // The retry time is set before the state, so a row that turns Waiting already carries its time
    // when stateChanged is emitted.
    setRetryAt(m_task->retryAt());
    setState(toState(*m_task));
    // The numbers of the two error enumerations are equal.
    setError(static_cast<Error>(m_task->error()));
}

ITaskAdapter::State PackageTaskAdapter::toState(const Pk::Task &task)
{
    switch (task.state()) {
    case Pk::Task::State::New:
        return State::New;
    case Pk::Task::State::Running:
        return State::Running;
    case Pk::Task::State::WaitingForRetry:
        return task.answeredWithError() ? State::ServiceError : State::Waiting;
    case Pk::Task::State::Paused:
        return State::Paused;
    case Pk::Task::State::Stopped:
        return State::Stopped;
    case Pk::Task::State::Completed:
        return State::Completed;
    case Pk::Task::State::Failed:
        return State::Failed;
    case Pk::Task::State::Suspended:
        return State::Suspended;
    }
    // Reached only for a value outside the enumeration; the assertion's fallback returns New.
    BASE_ASSERT(false, return State::New);
}

ITaskAdapter::Category PackageTaskAdapter::toCategory(Pk::Task::Type type)
{
    switch (type) {
    case Pk::Task::Type::Download:
        return Category::Download;
    case Pk::Task::Type::Unzip:
        return Category::Install;
    case Pk::Task::Type::Uninstall:
        return Category::Uninstall;
    case Pk::Task::Type::Upgrade:
        break;
    }
    // Upgrades are not shown: their service adapter never makes an adapter for them.
    BASE_ASSERT(false, return Category::Install);
}

ITaskAdapter::Actions PackageTaskAdapter::actionsOf(Pk::Task::Type type, Pk::Task::State state)
{
    using S = Pk::Task::State;
    // A download can be resumed from New, a wait, a pause or a suspension, while an unpacking only
    // from a pause or suspension; finished, stopped or failed states offer nothing.
    const Actions pauseStop = Action::Pause | Action::Stop;
    const Actions resumeStop = Action::Resume | Action::Stop;
    switch (type) {
    case Pk::Task::Type::Download:
        switch (state) {
        case S::New:
        case S::WaitingForRetry:
        case S::Paused:
        case S::Suspended:
            return resumeStop;
        case S::Running:
            return pauseStop;
        default:
            return {};
        }
    case Pk::Task::Type::Unzip:
        switch (state) {
        case S::Running:
            return pauseStop;
        case S::Paused:
        case S::Suspended:
            return resumeStop;
        default:
            return {};
        }
    default:
        return {};
    }
}

} // namespace App
