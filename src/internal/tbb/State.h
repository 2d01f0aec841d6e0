#pragma once

#include "QueueInterface.h"
#include "SchedulerInterface.h"

#include <QMetaType>

namespace Tbb {

enum class StateID {
    Construction = 0,
    Working = 1,
    ShuttingDown = 2,
    Destructed = 3,
};

// One phase of the scheduler's life; the scheduler hands every operation to its current state.
class State : public QueueInterface, public SchedulerInterface
{
public:
    // The scheduler has just switched to this state.
    virtual void activated();
    virtual StateID ID() const = 0;
};

} // namespace Tbb

Q_DECLARE_METATYPE(Tbb::State *)
