#include "ProviderBase.h"

#include <utility>

namespace Pk::Private {

ProviderBase::ProviderBase(Rest::IRestService &rest, QObject *parent)
    : QObject(parent)
    , m_rest(&rest)
{}

ProviderBase::~ProviderBase()
{
    failWaiting();
}

void ProviderBase::failWaiting()
{
    // Taken out first: a caller's continuation may run inside a failure and must not see the map
    // while it is being walked. A request it starts meanwhile waits for the next pass, so that a
    // caller asking again on every failure cannot keep the walk going.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &entry : waiting)
        entry.second();
}

} // namespace Pk::Private
