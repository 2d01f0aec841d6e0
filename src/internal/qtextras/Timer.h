/*
 * A QObject-based TimerInterface that runs its callback from timerEvent on the owning thread's
 * event loop. start cancels any running timer before asking QObject for a new id, and a timerId_
 * of 0 marks the timer idle. A single-shot timer cancels itself before calling back, so the
 * callback may start it again.
 */
#pragma once

#include <qtextras/TimerInterface.h>

#include <QObject>

namespace QtExtras {

// Fires in the thread of the object through that thread's event loop.
class Timer : public QObject, public TimerInterface
{
    Q_OBJECT

public:
    enum class Repeat {
        Each,
        Once,
    };

    explicit Timer(Callback callback = {}, QObject *parent = nullptr);
    ~Timer() override;

    void setCallback(Callback callback) override;
    void callOnce(std::chrono::milliseconds interval) override;
    void callEach(std::chrono::milliseconds interval) override;
    void callOnce(std::chrono::milliseconds interval, Qt::TimerType type) override;
    void callEach(std::chrono::milliseconds interval, Qt::TimerType type) override;
    bool isActive() const override;
    void cancel() override;

    void start(std::chrono::milliseconds interval, Qt::TimerType type, Repeat repeat);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Callback callback_;
    Qt::TimerType type_ = Qt::CoarseTimer;
    Repeat repeat_ = Repeat::Each;
    int timerId_ = 0;
};

} // namespace QtExtras
