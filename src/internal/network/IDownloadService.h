#pragma once

#include "HttpMethod.h"
#include "Request.h"
#include "Stream.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace Net {

// Hands out replies as streams, for bodies that are read while they arrive. The caller owns the
// stream; dropping it cancels the transfer.
class IDownloadService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::unique_ptr<Stream> get(Request request) = 0;
    virtual std::unique_ptr<Stream> post(Request request) = 0;

Q_SIGNALS:
    void queued(Net::Request req, const Net::Stream *stream, Net::HttpMethod method);
    // A GET request is being redirected to `location`.
    void redirected(qulonglong id, QUrl location);
};

} // namespace Net

Q_DECLARE_METATYPE(const Net::Stream *)
