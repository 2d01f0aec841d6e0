#pragma once

#include <network/INetworkService.h>

#include <QHash>
#include <QUrl>
#include <QVector>

namespace Fakes {

// Answers every request, on the next turn of the event loop, with the reply set for its host, else
// the one set for its URL path, else the default reply (an empty HTTP 200), and keeps every
// request that it was given.
class NetworkService final : public Net::INetworkService
{
    Q_OBJECT

public:
    struct Sent
    {
        Net::HttpMethod method;
        Net::Request request;
    };

    // An HTTP 200 reply with this body.
    static Net::Response reply(const QByteArray &body);
    // A reply that failed in transfer with Qt's network error code and the HTTP status.
    static Net::Response failedReply(quint16 networkError, qint16 httpCode, const QByteArray &body = {});

    void setReply(const QString &path, const Net::Response &response);
    // For every request to the scheme, host and port of `host`.
    void setHostReply(const QUrl &host, const Net::Response &response);
    void setDefaultReply(const Net::Response &response);

    Net::ResponseFuture get(Net::Request request) override;
    Net::ResponseFuture post(Net::Request request) override;

    QVector<Sent> sent() const;

private:
    Net::ResponseFuture answer(Net::HttpMethod method, Net::Request request);

    QHash<QString, Net::Response> m_replies;
    QHash<QUrl, Net::Response> m_hostReplies;
    Net::Response m_defaultReply = reply({});
    QVector<Sent> m_sent;
};

} // namespace Fakes
