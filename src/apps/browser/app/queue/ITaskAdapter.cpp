/*
 * Coalesces progress notifications: setProgress stores every value at once but emits
 * progressChanged at most once per PROGRESS_INTERVAL, arming a single-shot timer for the rest of
 * the interval. setState and setError first flush a held announcement, so QML sees the newest
 * figures before the state or error moves.
 */
#include "ITaskAdapter.h"

namespace App {

ITaskAdapter::ITaskAdapter(QObject *parent)
    : QObject(parent)
{
    m_heldProgress.setSingleShot(true);
    connect(&m_heldProgress, &QTimer::timeout, this, &ITaskAdapter::announceProgress);
}

ITaskAdapter::~ITaskAdapter() = default;

void ITaskAdapter::setState(State state)
{
    flushProgress();
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void ITaskAdapter::setError(Error error)
{
    flushProgress();
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void ITaskAdapter::setRetryAt(const QDateTime &at)
{
    if (m_retryAt == at)
        return;
    m_retryAt = at;
    Q_EMIT retryAtChanged();
}

void ITaskAdapter::setProgress(qint64 current, qint64 total)
{
    if (m_current == current && m_total == total)
        return;
    m_current = current;
    m_total = total;
    if (m_heldProgress.isActive())
        return;
    const auto interval = PROGRESS_INTERVAL.count();
    // The first change has no start time and counts as a full interval, so it is announced at
    // once; 30 ms after an announcement, the timer waits 70 ms.
    const qint64 elapsed = m_sinceProgress.isValid() ? m_sinceProgress.elapsed() : interval;
    if (elapsed >= interval)
        announceProgress();
    else
        m_heldProgress.start(static_cast<int>(interval - elapsed));
}

void ITaskAdapter::flushProgress()
{
    if (m_heldProgress.isActive())
        announceProgress();
}

void ITaskAdapter::announceProgress()
{
    m_heldProgress.stop();
    m_sinceProgress.start();
    Q_EMIT progressChanged();
}

} // namespace App
