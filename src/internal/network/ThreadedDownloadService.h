#pragma once

#include "IDownloadService.h"
#include "Utils.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <memory>

namespace Net {

class CurlLoop;

// Streams each reply from the process's network thread, under its bounds (size limit of the body,
// time limit across all hops, redirects within the origin); the defaults are those of card
// pictures, its one use in the program, background traffic among them: pictures that hang on the
// service's own host never take a connection that its requests need. No host holds the caller's
// thread, nor a thread or a connection past its stream's end; dropping a stream ends its transfer
// at once. The stream holds what arrived until it is read, never more than the size limit. The
// caller's thread needs an event loop; the streams' signals arrive there.
class ThreadedDownloadService : public IDownloadService
{
    Q_OBJECT

public:
    explicit ThreadedDownloadService(std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                                     qint64 maxBodySize = MAX_PICTURE_SIZE,
                                     std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                     QObject *parent = nullptr, Traffic traffic = Traffic::Background);

    std::unique_ptr<Stream> get(Request request) override;
    std::unique_ptr<Stream> post(Request request) override;

private:
    std::unique_ptr<Stream> start(Request request, QNetworkAccessManager::Operation operation);

    const Private::TransferLimits m_limits;
    // Held for the service's life, so that the connections it keeps serve the requests to come.
    const std::shared_ptr<CurlLoop> m_loop;
};

} // namespace Net
