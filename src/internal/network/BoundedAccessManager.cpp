#include "BoundedAccessManager.h"

#include "private/ResponseReply.h"

#include <QAbstractNetworkCache>

namespace Net {

namespace {

ManagerFactory managersWithCache(const CacheFactory &makeCache)
{
    return [makeCache] {
        auto manager = std::make_unique<QNetworkAccessManager>();
        if (makeCache)
            manager->setCache(makeCache());
        return manager;
    };
}

} // namespace

BoundedAccessManager::BoundedAccessManager(qint64 maxBodySize, std::chrono::milliseconds requestTimeout,
                                           QObject *parent, CacheFactory makeCache)
    : QNetworkAccessManager(parent)
    , m_transport(managersWithCache(makeCache))
    , m_answerCache(makeCache ? makeCache() : nullptr)
    , m_network(m_transport, DEFAULT_TRANSFER_TIMEOUT, maxBodySize, requestTimeout)
{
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
        return new Private::ResponseReply(request, Base::makeReadyFuture(refusal), this);
    }
    Request bounded(request.url());
    for (const QByteArray &name : request.rawHeaderList())
        bounded.headers.setHeader(name, request.rawHeader(name));
    return new Private::ResponseReply(request, m_network.get(bounded), this, m_check);
}

} // namespace Net
