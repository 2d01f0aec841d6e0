#include "Task.h"

#include <mutex>

namespace Pk {

namespace {

bool isFinal(Task::State state)
{
    return state == Task::State::Stopped || state == Task::State::Completed
           || state == Task::State::Failed;
}

// Queue signals carry tasks across threads and QML hands them to models by this type name.
void registerTaskMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] { qRegisterMetaType<const Pk::Task *>("const Pk::Task *"); });
}

} // namespace

Task::Task(QByteArray id, QString name, QObject *parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_name(std::move(name))
{
    registerTaskMetaType();
}

void Task::setDiskSpaceUsage(qint64 bytes)
{
    m_diskSpaceUsage = bytes;
}

void Task::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state != State::WaitingForRetry)
        m_retryAt = QDateTime();
    Q_EMIT stateChanged();
    // A handler of stateChanged may have moved the task on; a final state it set has already
    // been announced by its own call.
    if (m_state == state && isFinal(state))
        Q_EMIT finished();
}

void Task::setRetryAt(const QDateTime &at)
{
    if (at == m_retryAt)
        return;
    m_retryAt = at;
    Q_EMIT retryAtChanged();
}

void Task::setProgress(qint64 current, qint64 total)
{
    if (current == m_current && total == m_total)
        return;
    m_current = current;
    m_total = total;
    Q_EMIT progressChanged();
}

void Task::run() {}

void Task::stop() {}

void Task::pause() {}

void Task::resume() {}

void Task::retry() {}

} // namespace Pk
