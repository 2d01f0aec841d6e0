#pragma once

#include "INetworkService.h"
#include "Utils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>

namespace Net {

// Sends requests through the program's one network access manager, which it neither owns nor
// deletes. Everything runs on the manager's (the GUI) thread.
class NetworkService : public INetworkService
{
    Q_OBJECT

public:
    explicit NetworkService(QNetworkAccessManager &manager,
                            std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT);

    ResponseFuture get(Request request) override;
    ResponseFuture post(Request request) override;

private:
    ResponseFuture createResponse(const Request &request, QNetworkReply *qreply);
    void onQReplyFinished(QNetworkReply *qreply, const Request &request,
                          const Base::Promise<Response> &promise);

    QNetworkAccessManager &m_manager;
    const std::chrono::milliseconds m_transferTimeout;
};

} // namespace Net
