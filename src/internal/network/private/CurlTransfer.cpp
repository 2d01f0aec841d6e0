#include "CurlTransfer.h"

#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace Net::Private {

CurlTransfer::CurlTransfer(Request request, QNetworkAccessManager::Operation operation, const TransferLimits &limits,
                           HopEvents::Turns turns, QObject *parent)
    : QObject(parent)
    , m_loop(CurlLoop::shared())
    , m_request(std::move(request))
    , m_operation(operation)
    , m_limits(limits)
    , m_turns(turns)
{
    qRegisterMetaType<HttpHeaders>();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        end({QNetworkReply::OperationCanceledError, timedOutMessage(m_limits.requestTimeout), true});
    });
}

CurlTransfer::~CurlTransfer()
{
    dropHop();
}

void CurlTransfer::start()
{
    m_clock.start();
    m_deadline.start(m_limits.requestTimeout);
    sendHop();
}

void CurlTransfer::cancel()
{
    m_ended = true;
    m_deadline.stop();
    dropHop();
}

void CurlTransfer::sendHop()
{
    dropHop();
    m_redirect = tl::nullopt;
    m_events = std::make_shared<HopEvents>(this, [this](const HopEvents *events) { take(events); }, 0, m_turns);
    // The limit is kept here; the hop's own, a little later, only frees the network thread of a
    // hop whose waiter is gone.
    const qint64 left = std::max<qint64>(0, m_limits.requestTimeout.count() - m_clock.elapsed());
    Hop hop{m_request, m_operation == QNetworkAccessManager::PostOperation, m_limits.maxBodySize,
            m_limits.transferTimeout, std::chrono::milliseconds(left + 1000)};
    hop.background = m_limits.traffic == Traffic::Background;
    const CurlLoop::Sent sent = m_loop->send(hop, m_events);
    m_hop = sent.id;
    if (!sent.id) {
        QMetaObject::invokeMethod(
            this, [this, refusal = sent.refusal] { end({NOT_SENT_ERROR, refusal, true}); },
            Qt::QueuedConnection);
    }
}

void CurlTransfer::take(const HopEvents *events)
{
    // A turn asked for by a hop that was let go since.
    if (!m_events || m_events.get() != events || m_ended)
        return;
    const QPointer<CurlTransfer> self(this);
    HopEvents::Taken taken = m_events->take();
    if (taken.head) {
        onHead(*taken.head);
        if (!self || m_ended)
            return;
    }
    if (!taken.body.isEmpty() && !m_redirect) {
        Q_EMIT bodyArrived(taken.body);
        if (!self || m_ended)
            return;
    }
    if (taken.end) {
        // Ended on the network thread, which holds nothing of it any more: a cancel would only
        // wake that thread, once for every request.
        m_hop = 0;
        onEnd(*taken.end);
    }
}

void CurlTransfer::onHead(const HopEvents::Head &head)
{
    const tl::optional<Redirect> redirect =
        redirectOf(head.httpCode, head.headers.fieldValue("Location"), m_request, m_operation, m_redirectsLeft);
    if (redirect && redirect->next) {
        // Followed once this answer has ended, so that its connection serves the next hop.
        m_redirect = redirect;
        return;
    }
    const QPointer<CurlTransfer> self(this);
    Q_EMIT headersArrived(head.httpCode, head.headers);
    if (self && redirect)
        end({static_cast<quint16>(redirect->refusal), redirect->message, false});
}

void CurlTransfer::onEnd(const HopEvents::End &hopEnd)
{
    if (!m_redirect || hopEnd.error != QNetworkReply::NoError) {
        end(hopEnd);
        return;
    }
    --m_redirectsLeft;
    m_request = *m_redirect->next;
    m_operation = m_redirect->operation;
    const QPointer<CurlTransfer> self(this);
    Q_EMIT redirected(m_request.url);
    if (self && !m_ended)
        sendHop();
}

void CurlTransfer::end(const HopEvents::End &hopEnd)
{
    if (m_ended)
        return;
    m_ended = true;
    m_deadline.stop();
    dropHop();
    Q_EMIT ended(hopEnd.error, hopEnd.message, hopEnd.cutOff);
}

void CurlTransfer::dropHop()
{
    if (m_events) {
        m_events->detach();
        m_events.reset();
    }
    if (m_hop) {
        m_loop->cancel(m_hop);
        m_hop = 0;
    }
}

} // namespace Net::Private
