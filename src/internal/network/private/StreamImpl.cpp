/*
 * Drives one request through a chain of QNetworkReply hops made by sendHop. It sends itself again
 * on each redirect that redirectOf allows and shows only the last hop's headers and body. One
 * deadline timer covers the whole chain. A byte budget, shared by readData, bytesAvailable and the
 * progress handler, enforces the size limit. onFinished turns a timeout, an overflow or the
 * reply's own error into the stream's end. Each reply is a child of the stream, and when dropped
 * it is aborted and deleted later.
 */
#include "StreamImpl.h"

#include <network/Utils.h>

#include <QNetworkRequest>

#include <algorithm>

namespace Net::Private {

StreamImpl::StreamImpl(QNetworkAccessManager &manager, Request request,
                       QNetworkAccessManager::Operation operation, const Limits &limits,
                       QObject *parent)
    : Stream(request.id, parent)
    , m_manager(manager)
    , m_request(std::move(request))
    , m_operation(operation)
    , m_limits(limits)
    , m_redirectsLeft(MAX_REDIRECTS)
{
    // Unbuffered: the reply's own buffer is the only one, so its limit bounds the memory.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // The flag set here is read in onFinished, so the abort is reported as a timeout rather
        // than as the reply's own cancel error.
        if (!m_reply)
            return;
        m_timedOut = true;
        m_reply->abort();
    });
    m_deadline.start(m_limits.requestTimeout);
    send();
}

StreamImpl::~StreamImpl()
{
    dropReply();
}

void StreamImpl::send()
{
    m_reply = sendHop(m_manager, m_request, m_operation, m_limits.transferTimeout);
    // Parenting keeps the reply alive after finish disconnects it, so the owner can still read
    // what it holds.
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::readyRead, this, &StreamImpl::readyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StreamImpl::onMetaDataChanged);
    // Example: with a limit of 1000 and a reported total of 2000, cutOff trips on the first
    // progress report, before any body is read. Without a length the total is -1, and only the
    // received count decides.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Whether read or not, an answer that arrives past the limit is too long.
        if (received > m_limits.maxBodySize || total > m_limits.maxBodySize)
            cutOff();
        Q_EMIT downloadProgress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &StreamImpl::onFinished);
}

void StreamImpl::dropReply()
{
    if (!m_reply)
        return;
    // Disconnecting first keeps the abort from reaching onFinished and ending a stream that is
    // about to send the next hop or be destroyed.
    m_reply->disconnect(this);
    m_reply->setParent(nullptr);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

qint64 StreamImpl::bytesAvailable() const
{
    // Past the limit nothing more is read.
    const qint64 unread = m_reply && !m_tooLong
                              ? std::min(m_reply->bytesAvailable(), m_limits.maxBodySize - m_bodyRead)
                              : 0;
    // Example: with a limit of 100, 80 bytes already read and 50 waiting in the reply, 20 are
    // reported. After cutOff the reply's bytes count as 0, and the max keeps a negative room from
    // showing.
    return std::max<qint64>(unread, 0) + Stream::bytesAvailable();
}

qint64 StreamImpl::readData(char *data, qint64 maxSize)
{
    if (!m_reply || m_tooLong)
        return 0;
    const qint64 room = m_limits.maxBodySize - m_bodyRead;
    // Once the budget is spent, any byte still waiting means the answer is too long. The read
    // returns 0 rather than more data.
    if (room <= 0) {
        if (m_reply->bytesAvailable() > 0)
            cutOff();
        return 0;
    }
    const qint64 read = m_reply->read(data, std::min(maxSize, room));
    if (read > 0)
        m_bodyRead += read;
    return read;
}

qint64 StreamImpl::writeData(const char *, qint64)
{
    return -1;
}

void StreamImpl::onMetaDataChanged()
{
    // A redirect hop never reaches the owner: its headers are not copied and headersReady is not
    // emitted.
    if (followRedirect())
        return;
    setHttpCode(static_cast<unsigned short>(
        m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
    headers.clear();
    for (const auto &[name, value] : m_reply->rawHeaderPairs())
        headers.setHeader(name, value);
    Q_EMIT headersReady();
}

bool StreamImpl::followRedirect()
{
    const tl::optional<Redirect> redirect = redirectOf(*m_reply, m_request, m_operation, m_redirectsLeft);
    if (!redirect)
        return false;
    // A redirect that may not be followed ends the stream with its status and the refusal, but
    // without its headers.
    if (!redirect->next) {
        setHttpCode(static_cast<unsigned short>(
            m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
        finish(redirect->refusal, redirect->message);
        return true;
    }
    --m_redirectsLeft;
    // The old reply is dropped before m_request changes, so its abort cannot end the stream.
    dropReply();
    m_request = *redirect->next;
    m_operation = redirect->operation;
    Q_EMIT redirected(m_request.url);
    send();
    return true;
}

void StreamImpl::cutOff()
{
    if (m_tooLong)
        return;
    m_tooLong = true;
    // Not at once: the owner may be reading, and the abort would end the stream under its feet.
    QMetaObject::invokeMethod(this, [this] {
        if (m_reply && !m_reply->isFinished())
            m_reply->abort();
    }, Qt::QueuedConnection);
}

void StreamImpl::onFinished()
{
    // What is left unread is all there is: it too must fit.
    if (m_bodyRead + m_reply->bytesAvailable() > m_limits.maxBodySize)
        m_tooLong = true;
    // An overflow outranks a timeout, and a timeout outranks the reply's own error. Otherwise the
    // aborts made by cutOff or the deadline would read as a plain cancellation.
    if (m_tooLong)
        finish(QNetworkReply::UnknownContentError, answerTooLongMessage(m_limits.maxBodySize));
    else if (m_timedOut)
        finish(QNetworkReply::OperationCanceledError, timedOutMessage(m_limits.requestTimeout));
    else
        finish(m_reply->error(), m_reply->errorString());
}

void StreamImpl::finish(QNetworkReply::NetworkError error, const QString &message)
{
    m_deadline.stop();
    setError(static_cast<unsigned short>(error), message);
    // The reply stays, with the data it still holds for the owner, but tells nothing more.
    m_reply->disconnect(this);
    // A successful end leaves the reply as it is, so its buffered body stays readable. Only an
    // error aborts a reply that is still running.
    if (error != QNetworkReply::NoError && !m_reply->isFinished())
        m_reply->abort();
    setFinished();
}

} // namespace Net::Private
