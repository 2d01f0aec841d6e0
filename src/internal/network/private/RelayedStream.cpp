/*
 * Turns a StreamThread's signals into Stream state. Headers set the status, body pieces collect in
 * m_unread for readData, and the first end finishes the stream, whether it comes from the thread
 * or from the deadline timer. After that, every later signal from the thread is ignored.
 */
#include "RelayedStream.h"

#include <QNetworkReply>

#include <algorithm>
#include <cstring>

namespace Net::Private {

RelayedStream::RelayedStream(quint64 id, StreamThread *thread, std::chrono::milliseconds requestTimeout)
    : Stream(id, nullptr)
    , m_thread(thread)
    , m_requestTimeout(requestTimeout)
{
    // Unbuffered: what the thread announced is held once, here.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(thread, &StreamThread::headersArrived, this, &RelayedStream::onHeadersArrived);
    connect(thread, &StreamThread::bodyArrived, this, &RelayedStream::onBodyArrived);
    connect(thread, &StreamThread::progressed, this, &Stream::downloadProgress);
    connect(thread, &StreamThread::ended, this, &RelayedStream::onEnded);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        onEnded(QNetworkReply::OperationCanceledError, timedOutMessage(m_requestTimeout));
    });
    m_deadline.start(m_requestTimeout);
}

RelayedStream::~RelayedStream()
{
    // m_thread is a QPointer, so a thread object that has already been deleted is not touched.
    if (m_thread)
        m_thread->cancel();
}

qint64 RelayedStream::bytesAvailable() const
{
    return m_unread.size() + Stream::bytesAvailable();
}

qint64 RelayedStream::readData(char *data, qint64 maxSize)
{
    const int read = static_cast<int>(std::min<qint64>(maxSize, m_unread.size()));
    std::memcpy(data, m_unread.constData(), static_cast<size_t>(read));
    m_unread.remove(0, read);
    return read;
}

qint64 RelayedStream::writeData(const char *, qint64)
{
    return -1;
}

void RelayedStream::onHeadersArrived(int httpCode, const HttpHeaders &received)
{
    if (isFinished())
        return;
    setHttpCode(static_cast<unsigned short>(httpCode));
    headers = received;
    Q_EMIT headersReady();
}

void RelayedStream::onBodyArrived(const QByteArray &piece)
{
    if (isFinished())
        return;
    m_unread += piece;
    Q_EMIT readyRead();
}

void RelayedStream::onEnded(int errorCode, const QString &errorMessage)
{
    if (isFinished())
        return;
    m_deadline.stop();
    setError(static_cast<unsigned short>(errorCode), errorMessage);
    // On an error, including the deadline, the thread is told to cancel so that it announces
    // nothing more. A normal end leaves the thread to finish by itself.
    if (errorCode != QNetworkReply::NoError && m_thread)
        m_thread->cancel();
    setFinished();
}

} // namespace Net::Private
