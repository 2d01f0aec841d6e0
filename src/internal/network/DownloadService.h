#pragma once

#include "IDownloadService.h"
#include "Utils.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace Net {

// Streams replies through the program's one network access manager, which it neither owns nor
// deletes. Everything runs on the manager's (the GUI) thread.
class DownloadService : public IDownloadService
{
    Q_OBJECT

public:
    explicit DownloadService(QNetworkAccessManager &manager,
                             std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT);

    std::unique_ptr<Stream> get(Request request) override;
    std::unique_ptr<Stream> post(Request request) override;

private:
    QNetworkAccessManager &m_manager;
    const std::chrono::milliseconds m_transferTimeout;
};

} // namespace Net
