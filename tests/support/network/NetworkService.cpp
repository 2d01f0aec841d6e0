/*
 * A fake network service. Replies are registered per host, per URL path or as a default. Each get
 * or post goes through answer, which picks the reply, records the request, emits started and
 * returns a future that the event loop resolves later. finished is emitted only when setting the
 * promise's value succeeds.
 */
#include "NetworkService.h"

#include <QTimer>

namespace Fakes {

Net::Response NetworkService::reply(const QByteArray &body)
{
    Net::Response response;
    response.httpCode = 200;
    response.body = body;
    return response;
}

Net::Response NetworkService::failedReply(quint16 networkError, qint16 httpCode, const QByteArray &body)
{
    Net::Response response = reply(body);
    response.errorCode = networkError;
    response.httpCode = httpCode;
    return response;
}

void NetworkService::setReply(const QString &path, const Net::Response &response)
{
    m_replies.insert(path, response);
}

void NetworkService::setHostReply(const QUrl &host, const Net::Response &response)
{
    // Only scheme, host and port are kept, and answer strips request URLs the same way, so any
    // path or query on that host matches.
    m_hostReplies.insert(host.adjusted(QUrl::RemovePath | QUrl::RemoveQuery), response);
}

void NetworkService::setDefaultReply(const Net::Response &response)
{
    m_defaultReply = response;
}

Net::ResponseFuture NetworkService::get(Net::Request request)
{
    return answer(Net::HttpMethod::GET, std::move(request));
}

Net::ResponseFuture NetworkService::post(Net::Request request)
{
    return answer(Net::HttpMethod::POST, std::move(request));
}

QVector<NetworkService::Sent> NetworkService::sent() const
{
    return m_sent;
}

Net::ResponseFuture NetworkService::answer(Net::HttpMethod method, Net::Request request)
{
    const QUrl host = request.url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery);
    // A host reply wins over a path reply; only the path is looked up, so a query string never
    // changes the choice.
    Net::Response response = m_hostReplies.contains(host) ? m_hostReplies.value(host)
                                                          : m_replies.value(request.url.path(), m_defaultReply);
    response.requestId = request.id;
    m_sent.append({method, request});
    Q_EMIT started(request, method);
    auto [future, promise] = Base::makeFuture<Net::Response>();
    // The promise is fulfilled on the next turn of the event loop, never before get or post
    // returns; the captured copy of the response carries the request id set above.
    QTimer::singleShot(0, this, [this, promise = promise, response] {
        if (promise.setValue(response))
            Q_EMIT finished(response);
    });
    return future;
}

} // namespace Fakes
