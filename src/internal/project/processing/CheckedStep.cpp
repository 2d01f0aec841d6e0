#include "CheckedStep.h"

namespace Pr::Private {

CheckedStep::CheckedStep(std::function<bool()> action)
    : m_action(std::move(action))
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

} // namespace Pr::Private
