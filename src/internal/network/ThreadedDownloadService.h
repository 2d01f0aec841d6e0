#pragma once

#include "IDownloadService.h"
#include "ThreadedNetworkService.h"
#include "Utils.h"

#include <chrono>

namespace Net {

// Streams each reply from a thread of its own, through a manager made there, under the bounds of
// a DownloadService (size limit of the body, time limit across all hops, redirects within the
// origin); the defaults are those of card pictures, its one use in the program. Qt handles the
// answer on the manager's thread, and some of that work grows with the square of what the host
// sends (its header lines): none of it can hold the caller's thread. The stream the caller gets
// holds what arrived until it is read, never more than the size limit, and keeps the time limit
// itself, so that it ends within it even while its thread is still held inside Qt; such a thread
// is left to finish and then goes by itself. The caller's thread needs an event loop; the
// streams' signals arrive there.
class ThreadedDownloadService : public IDownloadService
{
    Q_OBJECT

public:
    // Without a factory each request gets a plain manager.
    explicit ThreadedDownloadService(ManagerFactory makeManager = {},
                                     std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                                     qint64 maxBodySize = MAX_PICTURE_SIZE,
                                     std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                     QObject *parent = nullptr);
    // Cancels the requests under way.
    ~ThreadedDownloadService() override;

    std::unique_ptr<Stream> get(Request request) override;
    std::unique_ptr<Stream> post(Request request) override;

private:
    std::unique_ptr<Stream> start(Request request, QNetworkAccessManager::Operation operation);

    const ManagerFactory m_makeManager;
    const std::chrono::milliseconds m_transferTimeout;
    const qint64 m_maxBodySize;
    const std::chrono::milliseconds m_requestTimeout;
};

} // namespace Net
