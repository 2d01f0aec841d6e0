#pragma once

#include "IDownloadService.h"
#include "Utils.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace Net {

// Streams replies through the program's one network access manager, which it neither owns nor
// deletes. Each stream follows redirects within its request's origin, under one time limit across
// all hops and one size limit of its body; the defaults are those of card pictures, its one use in
// the program. Everything runs on the manager's (the GUI) thread.
class DownloadService : public IDownloadService
{
    Q_OBJECT

public:
    explicit DownloadService(QNetworkAccessManager &manager,
                             std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                             qint64 maxBodySize = MAX_PICTURE_SIZE,
                             std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT);

    std::unique_ptr<Stream> get(Request request) override;
    std::unique_ptr<Stream> post(Request request) override;

private:
    QNetworkAccessManager &m_manager;
    const std::chrono::milliseconds m_transferTimeout;
    const qint64 m_maxBodySize;
    const std::chrono::milliseconds m_requestTimeout;
};

} // namespace Net
