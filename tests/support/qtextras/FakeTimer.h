#pragma once

#include <qtextras/TimerInterface.h>

#include <memory>
#include <utility>

namespace QtExtras {

// A timer that fires only when a test calls fire(); it remembers how it was last started.
class FakeTimer : public TimerInterface
{
public:
    explicit FakeTimer(Callback callback = {})
        : callback_(std::move(callback))
    {}

    // For owners that take a timer factory: every timer made is a FakeTimer, and `made` points at
    // the latest one.
    static Factory factory(FakeTimer *&made)
    {
        return [&made](Callback callback) {
            auto timer = std::make_unique<FakeTimer>(std::move(callback));
            made = timer.get();
            return timer;
        };
    }

    void setCallback(Callback callback) override { callback_ = std::move(callback); }
    void callOnce(std::chrono::milliseconds interval) override
    {
        callOnce(interval, defaultType(interval));
    }
    void callEach(std::chrono::milliseconds interval) override
    {
        callEach(interval, defaultType(interval));
    }
    void callOnce(std::chrono::milliseconds interval, Qt::TimerType type) override
    {
        start(interval, type, false);
    }
    void callEach(std::chrono::milliseconds interval, Qt::TimerType type) override
    {
        start(interval, type, true);
    }
    bool isActive() const override { return active_; }
    void cancel() override { active_ = false; }

    // Does what the expiry of a running timer does; nothing when the timer is idle.
    void fire()
    {
        if (!active_)
            return;
        if (!repeats_)
            active_ = false;
        const Callback callback = callback_;
        if (callback)
            callback();
    }

    std::chrono::milliseconds interval() const { return interval_; }
    Qt::TimerType type() const { return type_; }
    bool repeats() const { return repeats_; }
    int starts() const { return starts_; }

private:
    void start(std::chrono::milliseconds interval, Qt::TimerType type, bool repeats)
    {
        active_ = true;
        interval_ = interval;
        type_ = type;
        repeats_ = repeats;
        ++starts_;
    }

    Callback callback_;
    bool active_ = false;
    std::chrono::milliseconds interval_{0};
    Qt::TimerType type_ = Qt::CoarseTimer;
    bool repeats_ = false;
    int starts_ = 0;
};

} // namespace QtExtras
