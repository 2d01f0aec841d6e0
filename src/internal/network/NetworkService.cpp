#include "NetworkService.h"

#include <base/SoftAssert.h>

#include <QPointer>
#include <QTimer>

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

} // namespace

// The body read so far, counted as it arrives.
struct NetworkService::Body
{
    QByteArray bytes;
    bool tooLong = false;
};

// One request across its redirects: the hop under way, what is left of the bound and the time
// limit of them all.
struct NetworkService::Transfer
{
    Request request;
    QNetworkAccessManager::Operation operation;
    QPointer<QNetworkReply> reply;
    Body body;
    int redirectsLeft = MAX_REDIRECTS;
    QPointer<QTimer> deadline{};
    bool timedOut = false;
};

NetworkService::NetworkService(QNetworkAccessManager &manager,
                               std::chrono::milliseconds transferTimeout, qint64 maxBodySize,
                               std::chrono::milliseconds requestTimeout)
    : m_manager(manager)
    , m_transferTimeout(transferTimeout)
    , m_maxBodySize(maxBodySize)
    , m_requestTimeout(requestTimeout)
{
    // Listeners in other threads and in QML receive these by value.
    qRegisterMetaType<Request>();
    qRegisterMetaType<Response>();
    qRegisterMetaType<HttpMethod>();
}

ResponseFuture NetworkService::get(Request request)
{
    return start(std::move(request), QNetworkAccessManager::GetOperation);
}

ResponseFuture NetworkService::post(Request request)
{
    return start(std::move(request), QNetworkAccessManager::PostOperation);
}

ResponseFuture NetworkService::start(Request request, QNetworkAccessManager::Operation operation)
{
    auto [future, promise] = Base::makeFuture<Response>();
    auto transfer = std::make_shared<Transfer>(Transfer{std::move(request), operation, {}, {}});

    // The transfer lives as long as its future: releasing the future cancels whichever hop is
    // under way.
    connect(future.get(), &QObject::destroyed, &m_manager, [transfer] {
        end(*transfer);
        if (!transfer->reply)
            return;
        if (!transfer->reply->isFinished())
            transfer->reply->abort();
        transfer->reply->deleteLater();
    });

    Q_EMIT started(transfer->request, methodOf(operation));
    startDeadline(transfer);
    send(transfer, promise);
    return future;
}

// The timer is the service's child, not the transfer's, so that it holds the transfer without a
// cycle; it goes when the transfer ends.
void NetworkService::startDeadline(const TransferPtr &transfer)
{
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [transfer] {
        if (!transfer->reply || transfer->reply->isFinished())
            return;
        transfer->timedOut = true;
        transfer->reply->abort();
    });
    deadline->start(m_requestTimeout);
    transfer->deadline = deadline;
}

void NetworkService::end(Transfer &transfer)
{
    if (!transfer.deadline)
        return;
    transfer.deadline->stop();
    // Later: the transfer may end within the timer's own signal.
    transfer.deadline->deleteLater();
    transfer.deadline = nullptr;
}

void NetworkService::send(const TransferPtr &transfer, const Base::Promise<Response> &promise)
{
    QNetworkReply *qreply =
        Private::sendHop(m_manager, transfer->request, transfer->operation, m_transferTimeout);
    BASE_ASSERT(qreply, return);
    transfer->reply = qreply;
    transfer->body = {};

    // The body is taken off Qt's bounded buffer as it arrives and counted, so that no more than
    // the limit is ever held; an answer cut off for its length ends as an error of its own, not
    // as a cancelled one.
    connect(qreply, &QNetworkReply::downloadProgress, this,
            [this, qreply, transfer](qint64, qint64 announced) {
                if (announced > m_maxBodySize)
                    cutOff(qreply, transfer->body);
            });
    connect(qreply, &QNetworkReply::readyRead, this,
            [this, qreply, transfer] { readBody(qreply, transfer->body); });
    connect(qreply, &QNetworkReply::finished, this, [this, qreply, transfer, promise] {
        readBody(qreply, transfer->body);
        if (!followRedirect(transfer, promise))
            onQReplyFinished(*transfer, promise);
    });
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

// Sends the next hop of a redirect that the finished reply asked for, or ends the request with its
// refusal. False for an answer that is not a redirect.
bool NetworkService::followRedirect(const TransferPtr &transfer, const Base::Promise<Response> &promise)
{
    QNetworkReply *qreply = transfer->reply;
    if (qreply->error() != QNetworkReply::NoError || transfer->body.tooLong)
        return false;
    const tl::optional<Private::Redirect> redirect =
        Private::redirectOf(*qreply, transfer->request, transfer->operation, transfer->redirectsLeft);
    if (!redirect)
        return false;
    if (!redirect->next) {
        respond(*transfer, promise, redirect->refusal, redirect->message, {});
        return true;
    }
    --transfer->redirectsLeft;
    qreply->disconnect(this);
    qreply->deleteLater();
    transfer->request = *redirect->next;
    transfer->operation = redirect->operation;
    send(transfer, promise);
    return true;
}

void NetworkService::onQReplyFinished(Transfer &transfer, const Base::Promise<Response> &promise)
{
    if (transfer.body.tooLong) {
        respond(transfer, promise, QNetworkReply::UnknownContentError,
                Private::answerTooLongMessage(m_maxBodySize), {});
        return;
    }
    // The same error as Qt's own transfer time-out, so that the layers above take it alike.
    if (transfer.timedOut) {
        respond(transfer, promise, QNetworkReply::OperationCanceledError,
                Private::timedOutMessage(m_requestTimeout), {});
        return;
    }
    respond(transfer, promise, transfer.reply->error(), transfer.reply->errorString(), transfer.body.bytes);
}

void NetworkService::respond(Transfer &transfer, const Base::Promise<Response> &promise,
                             QNetworkReply::NetworkError error, const QString &errorMessage,
                             const QByteArray &body)
{
    end(transfer);
    QNetworkReply *qreply = transfer.reply;
    Response response;
    response.requestId = transfer.request.id;
    response.errorMessage = errorMessage;
    response.errorCode = static_cast<quint16>(error);
    response.body = body;
    response.httpCode = static_cast<qint16>(
        qreply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    for (const auto &[name, value] : qreply->rawHeaderPairs())
        response.headers.setHeader(name, value);

    promise.setValue(response);
    Q_EMIT finished(response);
}

} // namespace Net
