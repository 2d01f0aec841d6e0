/*
 * Presents one CurlTransfer as a read-only Stream. The transfer's headers, body pieces and end
 * arrive through its signals and become the stream's status, progress and finished state. Body
 * pieces accumulate in m_unread until readData drains them. The transfer is started in the
 * constructor, after every connection has been made.
 */
#include "CurlStream.h"

#include <algorithm>
#include <cstring>

namespace Net::Private {

CurlStream::CurlStream(const Request &request, QNetworkAccessManager::Operation operation,
                       const TransferLimits &limits)
    : Stream(request.id, nullptr)
    , m_transfer(request, operation, limits, HopEvents::Turns::AsItComes)
{
    // Unbuffered: what arrived is held once, here.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(&m_transfer, &CurlTransfer::headersArrived, this, &CurlStream::onHeaders);
    connect(&m_transfer, &CurlTransfer::bodyArrived, this, &CurlStream::onBody);
    connect(&m_transfer, &CurlTransfer::redirected, this, &CurlStream::redirected);
    connect(&m_transfer, &CurlTransfer::ended, this,
            [this](quint16 error, const QString &message) { onEnded(error, message); });
    m_transfer.start();
}

qint64 CurlStream::bytesAvailable() const
{
    return m_unread.size() + Stream::bytesAvailable();
}

qint64 CurlStream::readData(char *data, qint64 maxSize)
{
    // A read copies from the front of m_unread and then drops those bytes. With nothing buffered
    // it returns 0, not the end of data.
    const int read = static_cast<int>(std::min<qint64>(maxSize, m_unread.size()));
    std::memcpy(data, m_unread.constData(), static_cast<size_t>(read));
    m_unread.remove(0, read);
    return read;
}

qint64 CurlStream::writeData(const char *, qint64)
{
    return -1;
}

void CurlStream::onHeaders(int httpCode, const HttpHeaders &received)
{
    setHttpCode(static_cast<unsigned short>(httpCode));
    headers = received;
    bool known = false;
    // A Content-Length that is missing or not a number leaves the total at -1. downloadProgress
    // then reports that total as unknown for every piece.
    m_total = received.fieldValue("Content-Length").toLongLong(&known);
    if (!known)
        m_total = -1;
    Q_EMIT headersReady();
}

void CurlStream::onBody(const QByteArray &piece)
{
    m_unread += piece;
    m_received += piece.size();
    Q_EMIT downloadProgress(m_received, m_total);
    Q_EMIT readyRead();
}

void CurlStream::onEnded(quint16 error, const QString &message)
{
    setError(error, message);
    setFinished();
}

} // namespace Net::Private
