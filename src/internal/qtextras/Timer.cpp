#include "Timer.h"

#include <QTimerEvent>

#include <utility>

namespace QtExtras {

Timer::Timer(Callback callback, QObject *parent)
    : QObject(parent)
    , callback_(std::move(callback))
{}

Timer::~Timer()
{
    cancel();
}

void Timer::setCallback(Callback callback)
{
    callback_ = std::move(callback);
}

void Timer::callOnce(std::chrono::milliseconds interval)
{
    callOnce(interval, defaultType(interval));
}

void Timer::callEach(std::chrono::milliseconds interval)
{
    callEach(interval, defaultType(interval));
}

void Timer::callOnce(std::chrono::milliseconds interval, Qt::TimerType type)
{
    start(interval, type, Repeat::Once);
}

void Timer::callEach(std::chrono::milliseconds interval, Qt::TimerType type)
{
    start(interval, type, Repeat::Each);
}

bool Timer::isActive() const
{
    return timerId_ != 0;
}

void Timer::cancel()
{
    if (!isActive())
        return;
    killTimer(timerId_);
    timerId_ = 0;
}

void Timer::start(std::chrono::milliseconds interval, Qt::TimerType type, Repeat repeat)
{
    cancel();
    type_ = type;
    repeat_ = repeat;
    timerId_ = startTimer(interval, type);
}

void Timer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId_) {
        QObject::timerEvent(event);
        return;
    }
    // Cancelled before the call, so that a single-shot function may start the timer again.
    if (repeat_ == Repeat::Once)
        cancel();
    // A copy runs: the function may replace itself through setCallback, or delete this timer.
    const Callback callback = callback_;
    if (callback)
        callback();
}

} // namespace QtExtras
