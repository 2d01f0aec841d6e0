#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace App {

// Decides whether the program may quit: only while no quit block is held and the job queue is
// idle. A refused quit can be kept pending, and is then retried on every poll until it succeeds or
// is given up.
class QuitControl : public QObject
{
    Q_OBJECT
public:
    // `queueIdle` tells whether the job queue has no job waiting and none running.
    explicit QuitControl(std::function<bool()> queueIdle,
                         std::chrono::milliseconds pollInterval = std::chrono::milliseconds(100),
                         QObject *parent = nullptr);

    bool canQuit() const;
    int blocks() const { return m_blocks; }
    bool wantQuit() const { return m_wantQuit; }
    bool isPolling() const { return m_timer.isActive(); }

    void blockQuit();
    // Releasing the last block ends a pending quit at once.
    void unblockQuit();
    // Keeps a quit pending, or gives it up.
    void setWantQuit(bool wantQuit);
    // The user asked to close: quits when allowed, otherwise reports closeBlocked.
    void requestClose();

Q_SIGNALS:
    void quitRequested();
    void closeBlocked();

private:
    void quitIfNeeded();
    void scheduleQuit();

    std::function<bool()> m_queueIdle;
    QTimer m_timer;
    int m_blocks = 0;
    bool m_wantQuit = false;
};

} // namespace App
