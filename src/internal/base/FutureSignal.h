#pragma once

#include <QObject>

namespace Base::Private {

// The QObject half of every future: it carries the one `ready()` signal and the thread affinity
// of the thread that created the future.
class FutureSignalImpl : public QObject
{
    Q_OBJECT
public:
    FutureSignalImpl() = default;

Q_SIGNALS:
    void ready();
};

} // namespace Base::Private
