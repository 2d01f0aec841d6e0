#pragma once

#include <project/processing/Task.h>

#include <functional>

namespace Pr::Private {

// A queued step that fails when its action says it did not do its work, as a write that did not
// reach the disk.
class CheckedStep : public Task
{
public:
    // Whether the action runs programs that may rewrite files of the project (see
    // Task::letsProgramsWrite).
    enum class Programs { None, MayWrite };

    explicit CheckedStep(std::function<bool()> action, Programs programs = Programs::None);

    void run() override;
    bool hasFailed() const override;
    bool letsProgramsWrite() const override;

private:
    std::function<bool()> m_action;
    Programs m_programs;
    bool m_failed = false;
};

} // namespace Pr::Private
