#pragma once

#include "HttpMethod.h"
#include "Request.h"
#include "Response.h"

#include <base/Future.h>

#include <QObject>

#include <memory>

namespace Net {

using ResponseFuture = std::shared_ptr<Base::Future<Response>>;

// Sends one request and delivers the whole reply through a future. Holding the future keeps the
// transfer; releasing the last reference aborts it.
class INetworkService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual ResponseFuture get(Request request) = 0;
    virtual ResponseFuture post(Request request) = 0;

Q_SIGNALS:
    void started(Net::Request request, Net::HttpMethod method);
    void finished(Net::Response response);
};

} // namespace Net
