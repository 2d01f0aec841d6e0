#pragma once

#include "INetworkService.h"
#include "Utils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>

namespace Net {

// Sends requests through the program's one network access manager, which it neither owns nor
// deletes. An answer longer than the most it holds is cut off and ends as an error, so that a
// service that never stops talking cannot fill the memory; answers are asked for uncompressed, so
// that none grows on the way. Everything runs on the manager's (the GUI) thread.
class NetworkService : public INetworkService
{
    Q_OBJECT

public:
    explicit NetworkService(QNetworkAccessManager &manager,
                            std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                            qint64 maxBodySize = DEFAULT_MAX_BODY_SIZE);

    ResponseFuture get(Request request) override;
    ResponseFuture post(Request request) override;

private:
    struct Body;

    ResponseFuture createResponse(const Request &request, QNetworkReply *qreply);
    void readBody(QNetworkReply *qreply, Body &body) const;
    static void cutOff(QNetworkReply *qreply, Body &body);
    void onQReplyFinished(QNetworkReply *qreply, const Request &request,
                          const Base::Promise<Response> &promise, const Body &body);

    QNetworkAccessManager &m_manager;
    const std::chrono::milliseconds m_transferTimeout;
    const qint64 m_maxBodySize;
};

} // namespace Net
