#pragma once

#include <QObject>

namespace App {

class ITaskAdapter;

// A source of queued tasks for the page. The queue adapter owns its task adapters; one that
// leaves (dequeued) is deleted on a later turn of the event loop, so it can still be read while
// the signal is handled.
class IQueueAdapter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IQueueAdapter() override = default;

Q_SIGNALS:
    void enqueued(App::ITaskAdapter *task);
    void dequeued(App::ITaskAdapter *task);
};

} // namespace App
