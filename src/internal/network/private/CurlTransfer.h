#pragma once

#include <network/CurlLoop.h>

#include <network/HttpHeaders.h>
#include <network/Request.h>
#include <network/Utils.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace Net::Private {

// One request on the network thread, seen from the thread that made it (which needs an event
// loop): it sends the request and follows its redirects, hop by hop, within the request's origin
// only and at most MAX_REDIRECTS of them, each hop under the size limit; one time limit covers
// all hops. It tells the answer that is not followed, as it comes or all at its end as `turns`
// says, then ends exactly once, unless cancelled or destroyed first, which ends the hop under way
// at once.
class CurlTransfer : public QObject
{
    Q_OBJECT

public:
    CurlTransfer(Request request, QNetworkAccessManager::Operation operation, const TransferLimits &limits,
                 HopEvents::Turns turns, QObject *parent = nullptr);
    ~CurlTransfer() override;

    // Sends the first hop; the signals come on later turns.
    void start();
    // Nothing more is told.
    void cancel();

Q_SIGNALS:
    void headersArrived(int httpCode, Net::HttpHeaders headers);
    void bodyArrived(QByteArray piece);
    void redirected(QUrl location);
    // `cutOff`: ended by a bound of the program's, so that what arrived is no answer.
    void ended(quint16 error, QString message, bool cutOff);

private:
    void sendHop();
    void take(const HopEvents *events);
    void onHead(const HopEvents::Head &head);
    void onEnd(const HopEvents::End &end);
    void end(const HopEvents::End &end);
    void dropHop();

    const std::shared_ptr<CurlLoop> m_loop;
    Request m_request;
    QNetworkAccessManager::Operation m_operation;
    const TransferLimits m_limits;
    const HopEvents::Turns m_turns;
    int m_redirectsLeft = MAX_REDIRECTS;
    QTimer m_deadline;
    QElapsedTimer m_clock;
    std::shared_ptr<HopEvents> m_events;
    quint64 m_hop = 0;
    tl::optional<Redirect> m_redirect;
    bool m_ended = false;
};

} // namespace Net::Private
