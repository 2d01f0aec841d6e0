/*
 * Turns Qt network requests into bounded GETs. createRequest answers a non-GET or non-web request
 * with a ready refusal, then serves a fresh answer from the cache when there is one. Otherwise it
 * copies the request's raw headers into a Request sent through m_network. With a cache, the answer
 * is kept once its future is ready. Each reply wraps a future together with the current body
 * check.
 */
#include "BoundedAccessManager.h"

#include "AnswerCache.h"
#include "private/ResponseReply.h"

#include <QAbstractNetworkCache>

namespace Net {

BoundedAccessManager::BoundedAccessManager(qint64 maxBodySize, std::chrono::milliseconds requestTimeout,
                                           QObject *parent, CacheFactory makeCache)
    : QNetworkAccessManager(parent)
    , m_answerCache(makeCache ? makeCache() : nullptr)
    , m_maxBodySize(maxBodySize)
    , m_network(DEFAULT_TRANSFER_TIMEOUT, maxBodySize, requestTimeout, nullptr, Traffic::Background)
{
    // Parenting the cache to the manager makes it deleted along with the manager.
    if (m_answerCache)
        m_answerCache->setParent(this);
}

void BoundedAccessManager::setBodyCheck(BodyCheck check)
{
    m_check = std::move(check);
}

QNetworkReply *BoundedAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                   QIODevice *)
{
    const QString scheme = request.url().scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (op != GetOperation || !web) {
        Response refusal;
        refusal.errorCode = QNetworkReply::ProtocolUnknownError;
        refusal.errorMessage = QStringLiteral("Only GET requests over http and https are sent");
        // A refusal has no body, so it gets no body check.
        return new Private::ResponseReply(request, Base::makeReadyFuture(refusal), this);
    }
    if (m_answerCache) {
        // A fresh cached answer skips the network but still goes through the body check.
        if (tl::optional<Response> kept = keptAnswer(*m_answerCache, request.url(), m_maxBodySize))
            return new Private::ResponseReply(request, Base::makeReadyFuture(*kept), this, m_check);
    }
    Request bounded(request.url());
    // Only the URL and raw headers go on; any outgoing data is ignored, since only GET is sent.
    for (const QByteArray &name : request.rawHeaderList())
        bounded.headers.setHeader(name, request.rawHeader(name));
    ResponseFuture future = m_network.get(bounded);
    // The answer as it came, checked or not: the check judges what a reader sees.
    if (m_answerCache) {
        // The connection's context is this manager, so no answer is kept after the manager is
        // gone.
        connect(future.get(), &Base::Private::FutureSignalImpl::ready, this,
                [this, answer = future.get(), url = request.url()] {
                    // keepAnswer itself leaves out errors, non-200 answers and answers marked
                    // no-store or no-cache.
                    keepAnswer(*m_answerCache, url, answer->value());
                });
    }
    return new Private::ResponseReply(request, std::move(future), this, m_check);
}

} // namespace Net
