#include "NetworkService.h"

#include <base/SoftAssert.h>

#include <memory>

namespace Net {

namespace {

HttpMethod methodOf(QNetworkAccessManager::Operation operation)
{
    switch (operation) {
    case QNetworkAccessManager::GetOperation:
        return HttpMethod::GET;
    case QNetworkAccessManager::PutOperation:
        return HttpMethod::PUT;
    case QNetworkAccessManager::PostOperation:
        return HttpMethod::POST;
    case QNetworkAccessManager::DeleteOperation:
        return HttpMethod::DELETE;
    default:
        break;
    }
    BASE_ASSERT(false, );
    return HttpMethod::GET;
}

// What Qt may hold of an answer before the service has read it.
constexpr qint64 READ_BUFFER_SIZE = 1024 * 1024;

// An answer is asked for as it is, so that Qt never unpacks one on its own past the limit.
QNetworkRequest uncompressed(QNetworkRequest request)
{
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

} // namespace

// The body read so far, counted as it arrives.
struct NetworkService::Body
{
    QByteArray bytes;
    bool tooLong = false;
};

NetworkService::NetworkService(QNetworkAccessManager &manager,
                               std::chrono::milliseconds transferTimeout, qint64 maxBodySize)
    : m_manager(manager)
    , m_transferTimeout(transferTimeout)
    , m_maxBodySize(maxBodySize)
{
    // Listeners in other threads and in QML receive these by value.
    qRegisterMetaType<Request>();
    qRegisterMetaType<Response>();
    qRegisterMetaType<HttpMethod>();
}

ResponseFuture NetworkService::get(Request request)
{
    QNetworkReply *qreply = m_manager.get(uncompressed(Private::convertRequest(request, m_transferTimeout)));
    return createResponse(request, qreply);
}

ResponseFuture NetworkService::post(Request request)
{
    QNetworkReply *qreply = m_manager.post(uncompressed(Private::convertRequest(request, m_transferTimeout)),
                                           request.body);
    return createResponse(request, qreply);
}

ResponseFuture NetworkService::createResponse(const Request &request, QNetworkReply *qreply)
{
    BASE_ASSERT(qreply, return {});
    auto [future, promise] = Base::makeFuture<Response>();

    // The reply lives as long as its future: releasing the future cancels the transfer.
    connect(future.get(), &QObject::destroyed, qreply, [qreply] {
        if (!qreply->isFinished())
            qreply->abort();
        qreply->deleteLater();
    });

    Q_EMIT started(request, methodOf(qreply->operation()));

    // The body is taken off Qt's bounded buffer as it arrives and counted, so that no more than
    // the limit is ever held; an answer cut off for its length ends as an error of its own, not
    // as a cancelled one.
    qreply->setReadBufferSize(READ_BUFFER_SIZE);
    auto body = std::make_shared<Body>();
    connect(qreply, &QNetworkReply::downloadProgress, this, [this, qreply, body](qint64, qint64 announced) {
        if (announced > m_maxBodySize)
            cutOff(qreply, *body);
    });
    connect(qreply, &QNetworkReply::readyRead, this, [this, qreply, body] { readBody(qreply, *body); });
    connect(qreply, &QNetworkReply::finished, this, [this, qreply, request, promise = promise, body] {
        readBody(qreply, *body);
        onQReplyFinished(qreply, request, promise, *body);
    });
    return future;
}

void NetworkService::readBody(QNetworkReply *qreply, Body &body) const
{
    if (body.tooLong || !qreply->isOpen()) // an aborted reply is closed and has nothing left to read
        return;
    body.bytes += qreply->read(m_maxBodySize - body.bytes.size() + 1);
    if (body.bytes.size() > m_maxBodySize)
        cutOff(qreply, body);
}

void NetworkService::cutOff(QNetworkReply *qreply, Body &body)
{
    if (body.tooLong)
        return;
    body.tooLong = true;
    body.bytes.clear();
    qreply->abort();
}

void NetworkService::onQReplyFinished(QNetworkReply *qreply, const Request &request,
                                      const Base::Promise<Response> &promise, const Body &body)
{
    const bool tooLong = body.tooLong;
    Response response;
    response.requestId = request.id;
    response.errorMessage = tooLong ? QStringLiteral("The answer is longer than %1 bytes").arg(m_maxBodySize)
                                    : qreply->errorString();
    response.errorCode = static_cast<quint16>(tooLong ? QNetworkReply::UnknownContentError : qreply->error());
    response.body = body.bytes;
    response.httpCode = static_cast<qint16>(
        qreply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    for (const auto &[name, value] : qreply->rawHeaderPairs())
        response.headers.setHeader(name, value);

    promise.setValue(response);
    Q_EMIT finished(response);
}

} // namespace Net
