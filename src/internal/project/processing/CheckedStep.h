#pragma once

#include <project/processing/Task.h>

#include <QString>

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

    // Which paths of the project the programs may rewrite, relative to it.
    using Rewritten = std::function<bool(const QString &relative)>;

    explicit CheckedStep(std::function<bool()> action, Programs programs = Programs::None,
                         Rewritten rewritten = {});

    void run() override;
    bool hasFailed() const override;
    bool letsProgramsWrite() const override;
    bool programsMayRewrite(const QString &relative) const override;

private:
    std::function<bool()> m_action;
    Programs m_programs;
    Rewritten m_rewritten;
    bool m_failed = false;
};

} // namespace Pr::Private
