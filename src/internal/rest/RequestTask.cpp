#include "RequestTask.h"

#include "Logging.h"

#include <base/SoftAssert.h>
#include <network/Utils.h>

#include <QNetworkReply>
#include <QPointer>

namespace Rest {

std::unique_ptr<RequestTask> RequestTask::create(Send send)
{
    return std::make_unique<RequestTask>(std::move(send));
}

RequestTask::RequestTask(Send send)
    : m_send(std::move(send))
{}

ReplyFuture RequestTask::getFuture()
{
    BASE_ASSERT(!m_futureTaken, if (ReplyFuture held = m_future.lock()) return held);
    m_futureTaken = true;
    auto [future, promise] = Base::makeFuture<tl::expected<Net::Response, Error>>();
    m_promise = promise;
    m_future = future;
    return future;
}

void RequestTask::execute(QUrl host)
{
    cancel();
    m_current = m_send(host);
    if (!m_current) {
        Q_EMIT retry();
        return;
    }
    // No continuation that would keep the reply alive: dropping `m_current` must cancel it.
    connect(m_current.get(), &Base::Private::FutureSignalImpl::ready, this, &RequestTask::onResponse);
    onResponse();
}

void RequestTask::cancel()
{
    if (!m_current)
        return;
    disconnect(m_current.get(), nullptr, this, nullptr);
    m_current.reset();
}

void RequestTask::retryFailed()
{
    m_promise.setValue(tl::make_unexpected(Error(Error::NetworkError, QString())));
}

bool RequestTask::shouldRetry(const Net::Response &response)
{
    return response.errorCode != QNetworkReply::NoError && response.httpCode != 404
           && response.errorCode != Net::NOT_SENT_ERROR;
}

void RequestTask::onResponse()
{
    if (m_current && m_current->isReady())
        processResponse();
}

void RequestTask::processResponse()
{
    const Net::Response response = m_current->value();
    if (shouldRetry(response)) {
        cancel();
        if (!Net::isProxyFailure(response.errorCode)) {
            Q_EMIT retry();
            return;
        }
        // The next host may be let through; this one stays in service for every other request.
        qCWarning(log_cat).noquote() << response.errorMessage;
        Q_EMIT passOn();
        return;
    }
    cancel();
    // A request that was not sent says nothing of its host, which stays as it was.
    if (response.errorCode == Net::NOT_SENT_ERROR)
        qCWarning(log_cat).noquote() << response.errorMessage;
    else
        Q_EMIT answered();
    // The caller's continuations run inside setValue and may abort every request, this one too.
    const QPointer<RequestTask> self(this);
    m_promise.setValue(response);
    if (self)
        Q_EMIT done();
}

} // namespace Rest
