#include "ThreadedNetworkService.h"

#include "private/RequestThread.h"

#include <QPointer>
#include <QTimer>

namespace Net {

ThreadedNetworkService::ThreadedNetworkService(ManagerFactory makeManager,
                                               std::chrono::milliseconds transferTimeout, qint64 maxBodySize,
                                               std::chrono::milliseconds requestTimeout, QObject *parent)
    : INetworkService(parent)
    , m_makeManager(std::move(makeManager))
    , m_transferTimeout(transferTimeout)
    , m_maxBodySize(maxBodySize)
    , m_requestTimeout(requestTimeout)
{
    qRegisterMetaType<Request>();
    qRegisterMetaType<Response>();
    qRegisterMetaType<HttpMethod>();
}

ThreadedNetworkService::~ThreadedNetworkService()
{
    for (Private::RequestThread *thread : findChildren<Private::RequestThread *>(QString(), Qt::FindDirectChildrenOnly)) {
        thread->cancel();
        // A thread held inside Qt is not waited for: it ends on its own, and goes then.
        thread->setParent(nullptr);
    }
}

ResponseFuture ThreadedNetworkService::get(Request request)
{
    return start(std::move(request), QNetworkAccessManager::GetOperation);
}

ResponseFuture ThreadedNetworkService::post(Request request)
{
    return start(std::move(request), QNetworkAccessManager::PostOperation);
}

ResponseFuture ThreadedNetworkService::start(Request request, QNetworkAccessManager::Operation operation)
{
    auto [future, promise] = Base::makeFuture<Response>();
    Q_EMIT started(request, operation == QNetworkAccessManager::PostOperation ? HttpMethod::POST : HttpMethod::GET);

    QPointer<Private::RequestThread> thread = new Private::RequestThread(
        m_makeManager, {m_transferTimeout, m_maxBodySize, m_requestTimeout}, request, operation);
    thread->setParent(this);
    connect(thread, &Private::RequestThread::answered, this,
            [this, promise = promise](const Response &response) { deliver(promise, response); });

    // The limit, kept here too: the request's own timer cannot fire while Qt holds its thread.
    auto *deadline = new QTimer(thread);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, promise = promise, thread, id = request.id] {
        Response timedOut;
        timedOut.requestId = id;
        timedOut.errorCode = QNetworkReply::OperationCanceledError;
        timedOut.errorMessage = Private::timedOutMessage(m_requestTimeout);
        deliver(promise, timedOut);
        if (thread)
            thread->cancel();
    });
    deadline->start(m_requestTimeout);

    // Releasing the future cancels the request.
    connect(future.get(), &QObject::destroyed, thread, [thread] { thread->cancel(); });
    thread->start();
    return future;
}

void ThreadedNetworkService::deliver(const Base::Promise<Response> &promise, const Response &response)
{
    if (promise.setValue(response))
        Q_EMIT finished(response);
}

} // namespace Net
