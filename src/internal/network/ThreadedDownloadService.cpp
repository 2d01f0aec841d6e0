#include "ThreadedDownloadService.h"

#include "private/RelayedStream.h"
#include "private/StreamThread.h"

namespace Net {

ThreadedDownloadService::ThreadedDownloadService(ManagerFactory makeManager,
                                                 std::chrono::milliseconds transferTimeout, qint64 maxBodySize,
                                                 std::chrono::milliseconds requestTimeout, QObject *parent)
    : IDownloadService(parent)
    , m_makeManager(std::move(makeManager))
    , m_transferTimeout(transferTimeout)
    , m_maxBodySize(maxBodySize)
    , m_requestTimeout(requestTimeout)
{
    qRegisterMetaType<Request>();
    qRegisterMetaType<HttpMethod>();
    qRegisterMetaType<HttpHeaders>();
    qRegisterMetaType<const Stream *>();
}

ThreadedDownloadService::~ThreadedDownloadService()
{
    for (Private::StreamThread *thread : findChildren<Private::StreamThread *>(QString(), Qt::FindDirectChildrenOnly)) {
        thread->cancel();
        // A thread held inside Qt is not waited for: it ends on its own, and goes then.
        thread->setParent(nullptr);
    }
}

std::unique_ptr<Stream> ThreadedDownloadService::get(Request request)
{
    return start(std::move(request), QNetworkAccessManager::GetOperation);
}

std::unique_ptr<Stream> ThreadedDownloadService::post(Request request)
{
    return start(std::move(request), QNetworkAccessManager::PostOperation);
}

std::unique_ptr<Stream> ThreadedDownloadService::start(Request request, QNetworkAccessManager::Operation operation)
{
    auto *thread = new Private::StreamThread(m_makeManager, {m_transferTimeout, m_maxBodySize, m_requestTimeout},
                                             request, operation);
    thread->setParent(this);
    auto stream = std::make_unique<Private::RelayedStream>(request.id, thread, m_requestTimeout);
    connect(thread, &Private::StreamThread::redirected, this,
            [this, id = request.id](const QUrl &location) { Q_EMIT redirected(id, location); });
    Q_EMIT queued(request, stream.get(),
                  operation == QNetworkAccessManager::PostOperation ? HttpMethod::POST : HttpMethod::GET);
    thread->start();
    return stream;
}

} // namespace Net
