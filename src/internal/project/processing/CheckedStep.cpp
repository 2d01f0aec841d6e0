#include "CheckedStep.h"

namespace Pr::Private {

CheckedStep::CheckedStep(std::function<bool()> action, Programs programs)
    : m_action(std::move(action))
    , m_programs(programs)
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

} // namespace Pr::Private
