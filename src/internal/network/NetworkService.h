#pragma once

#include "INetworkService.h"
#include "Utils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>
#include <memory>

namespace Net {

// Sends requests through the program's one network access manager, which it neither owns nor
// deletes. An answer longer than the most it holds is cut off and ends as an error, so that a
// service that never stops talking cannot fill the memory; answers are asked for uncompressed, so
// that none grows on the way. Redirects are followed here, hop by hop, each answer read under the
// same bound: Qt's own following drops it. Only redirects within the request's origin are
// followed, at most MAX_REDIRECTS of them. A request has a time limit across all its hops: Qt's
// transfer time-out starts again with every byte, so a service that drips its answer would
// otherwise hold a request, and whoever waits for it, for ever. It ends with the error of Qt's
// own time-out. Everything runs on the manager's (the GUI) thread.
class NetworkService : public INetworkService
{
    Q_OBJECT

public:
    static constexpr int MAX_REDIRECTS = Net::MAX_REDIRECTS;

    explicit NetworkService(QNetworkAccessManager &manager,
                            std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                            qint64 maxBodySize = DEFAULT_MAX_BODY_SIZE,
                            std::chrono::milliseconds requestTimeout = Net::DEFAULT_REQUEST_TIMEOUT);

    ResponseFuture get(Request request) override;
    ResponseFuture post(Request request) override;

private:
    struct Body;
    struct Transfer;
    using TransferPtr = std::shared_ptr<Transfer>;

    ResponseFuture start(Request request, QNetworkAccessManager::Operation operation);
    void startDeadline(const TransferPtr &transfer);
    static void end(Transfer &transfer);
    void send(const TransferPtr &transfer, const Base::Promise<Response> &promise);
    void readBody(QNetworkReply *qreply, Body &body) const;
    static void cutOff(QNetworkReply *qreply, Body &body);
    bool followRedirect(const TransferPtr &transfer, const Base::Promise<Response> &promise);
    void onQReplyFinished(Transfer &transfer, const Base::Promise<Response> &promise);
    void respond(Transfer &transfer, const Base::Promise<Response> &promise,
                 QNetworkReply::NetworkError error, const QString &errorMessage, const QByteArray &body);

    QNetworkAccessManager &m_manager;
    const std::chrono::milliseconds m_transferTimeout;
    const qint64 m_maxBodySize;
    const std::chrono::milliseconds m_requestTimeout;
};

} // namespace Net
