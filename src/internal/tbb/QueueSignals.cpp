/*
 * Registers State pointers so that stateChanged can be delivered queued across threads.
 */
#include "QueueSignals.h"

namespace Tbb {

QueueSignals::QueueSignals(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<Tbb::State *>("Tbb::State*");
}

} // namespace Tbb
