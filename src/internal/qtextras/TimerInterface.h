#pragma once

#include <Qt>

#include <chrono>
#include <functional>
#include <memory>

namespace QtExtras {

// A timer that calls one stored function, once or repeatedly. Owners hold it through this
// interface so that tests can fire it by hand.
class TimerInterface
{
public:
    using Callback = std::function<void()>;
    // Makes a timer that calls the callback; owners that take one let tests hand out fakes.
    using Factory = std::function<std::unique_ptr<TimerInterface>(Callback)>;

    virtual ~TimerInterface() = default;

    virtual void setCallback(Callback callback) = 0;
    virtual void callOnce(std::chrono::milliseconds interval) = 0;
    virtual void callEach(std::chrono::milliseconds interval) = 0;
    virtual void callOnce(std::chrono::milliseconds interval, Qt::TimerType type) = 0;
    virtual void callEach(std::chrono::milliseconds interval, Qt::TimerType type) = 0;
    virtual bool isActive() const = 0;
    virtual void cancel() = 0;

    // Precise up to a second; above that a few percent of drift costs nothing and saves wake-ups.
    static Qt::TimerType defaultType(std::chrono::milliseconds interval)
    {
        return interval > std::chrono::milliseconds(1000) ? Qt::CoarseTimer : Qt::PreciseTimer;
    }
};

} // namespace QtExtras
