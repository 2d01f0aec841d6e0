/*
 * Wraps a boolean action as a queued task: a false return marks the step failed, and the Programs
 * choice with an optional path filter decides which files its programs may rewrite.
 */
#include "CheckedStep.h"

namespace Pr::Private {

CheckedStep::CheckedStep(std::function<bool()> action, Programs programs, Rewritten rewritten)
    : m_action(std::move(action))
    , m_programs(programs)
    , m_rewritten(std::move(rewritten))
{
}

void CheckedStep::run()
{
    m_failed = !m_action();
}

bool CheckedStep::hasFailed() const
{
    return m_failed;
}

bool CheckedStep::letsProgramsWrite() const
{
    return m_programs == Programs::MayWrite;
}

bool CheckedStep::programsMayRewrite(const QString &relative) const
{
    // An empty filter lets the programs rewrite any path; None refuses every path.
    return letsProgramsWrite() && (!m_rewritten || m_rewritten(relative));
}

} // namespace Pr::Private
