#pragma once

#include "ManagerThread.h"

#include <network/Response.h>

namespace Net::Private {

// The thread of one request: it makes the manager and a NetworkService over it, sends the request,
// announces the answer and ends.
class RequestThread : public ManagerThread
{
    Q_OBJECT

public:
    RequestThread(ManagerFactory makeManager, const Limits &limits, Request request,
                  QNetworkAccessManager::Operation operation);

Q_SIGNALS:
    // Emitted on this thread; receivers elsewhere take it queued.
    void answered(Net::Response response);

protected:
    void run() override;
};

} // namespace Net::Private
