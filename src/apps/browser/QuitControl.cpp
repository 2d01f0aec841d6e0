/*
 * Gates quitting on a block count and the queue-idle callback. A wanted quit is tried at once,
 * then again on each timer poll and on each unblock. It emits quitRequested as soon as both
 * conditions allow, and stops the timer at that point.
 */
#include "QuitControl.h"

#include <base/SoftAssert.h>

namespace App {

QuitControl::QuitControl(std::function<bool()> queueIdle, std::chrono::milliseconds pollInterval,
                         QObject *parent)
    : QObject(parent)
    , m_queueIdle(std::move(queueIdle))
{
    m_timer.setInterval(pollInterval);
    connect(&m_timer, &QTimer::timeout, this, &QuitControl::quitIfNeeded);
}

bool QuitControl::canQuit() const
{
    return m_blocks == 0 && m_queueIdle();
}

void QuitControl::blockQuit()
{
    ++m_blocks;
}

void QuitControl::unblockQuit()
{
    // A count below zero would forbid quitting for the rest of the run.
    BASE_ASSERT(m_blocks > 0, return);
    --m_blocks;
    // This release may be the one a pending quit was waiting for; quitIfNeeded does nothing unless
    // a quit is wanted.
    quitIfNeeded();
}

void QuitControl::setWantQuit(bool wantQuit)
{
    m_wantQuit = wantQuit;
    if (wantQuit)
        scheduleQuit();
    else
        m_timer.stop();
}

void QuitControl::requestClose()
{
    if (canQuit())
        Q_EMIT quitRequested();
    else
        Q_EMIT closeBlocked();
}

void QuitControl::quitIfNeeded()
{
    if (!m_wantQuit || !canQuit())
        return;
    m_timer.stop();
    Q_EMIT quitRequested();
}

void QuitControl::scheduleQuit()
{
    // Stops first so that a repeated call starts polling afresh; the timer runs only if the
    // immediate try fails, for example polling every 100 ms by default while one block is held.
    m_timer.stop();
    quitIfNeeded();
    if (m_wantQuit && !canQuit())
        m_timer.start();
}

} // namespace App
