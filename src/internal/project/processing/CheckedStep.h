#pragma once

#include <project/processing/Task.h>

#include <functional>

namespace Pr::Private {

// A queued step that fails when its action says it did not do its work, as a write that did not
// reach the disk.
class CheckedStep : public Task
{
public:
    explicit CheckedStep(std::function<bool()> action);

    void run() override;
    bool hasFailed() const override;

private:
    std::function<bool()> m_action;
    bool m_failed = false;
};

} // namespace Pr::Private
