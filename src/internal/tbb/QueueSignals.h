#pragma once

#include "QueueInterface.h"
#include "State.h"

#include <QObject>

namespace Tbb {

// A queue that is a QObject and tells about itself.
class QueueSignals : public QObject, public QueueInterface
{
    Q_OBJECT
public:
    explicit QueueSignals(QObject *parent = nullptr);

Q_SIGNALS:
    // The last running job ended while no job was queued.
    void finished();
    void stateChanged(Tbb::State *state);
};

} // namespace Tbb
