/*
 * Adapts a ResponseFuture to a QNetworkReply. Once the future is ready, complete copies the status
 * and headers onto the reply, passes the body through the check if there is one, stores it in
 * m_body and ends the reply. readData then serves m_body in order from m_read. m_future also
 * serves as the not-yet-ended flag: complete and abort both reset it, so whichever runs first ends
 * the reply and the other returns early.
 */
#include "ResponseReply.h"

#include <algorithm>
#include <cstring>

namespace Net::Private {

ResponseReply::ResponseReply(const QNetworkRequest &request, ResponseFuture future, QObject *parent,
                             BodyCheck check)
    : QNetworkReply(parent)
    , m_future(std::move(future))
    , m_check(std::move(check))
{
    setRequest(request);
    setUrl(request.url());
    // The operation is always reported as GET, whatever the service sent.
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Always on a later turn, so that the reader has connected to the reply before it ends. The
    // connection does not hold the future: letting go of it cancels the transfer.
    connect(m_future.get(), &Base::Private::FutureSignalImpl::ready, this, &ResponseReply::complete,
            Qt::QueuedConnection);
    // The connection above catches only a later ready, so a future that is already ready gets a
    // queued complete of its own. If both arrive, the second call finds m_future empty.
    if (m_future->isReady())
        QMetaObject::invokeMethod(this, &ResponseReply::complete, Qt::QueuedConnection);
}

void ResponseReply::complete()
{
    if (!m_future)
        return;
    Response response = m_future->value();
    m_future.reset();
    if (response.httpCode > 0)
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, int(response.httpCode));
    for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it)
        setRawHeader(it.key(), it.value());
    // The check runs only on an answer without an error. If it fails, the body is emptied and the
    // reply ends with UnknownContentError and the check's message. Either way, Content-Length is
    // rewritten to the size of the body the reader will get.
    if (m_check && response.errorCode == NoError) {
        tl::expected<QByteArray, QString> checked = m_check(response.body);
        response.body = checked ? std::move(*checked) : QByteArray();
        if (!checked) {
            response.errorCode = UnknownContentError;
            response.errorMessage = checked.error();
        }
        setHeader(QNetworkRequest::ContentLengthHeader, response.body.size());
    }
    m_body = response.body;
    Q_EMIT metaDataChanged();
    // An empty body gets neither progress nor readyRead, only metaDataChanged and finished.
    if (!m_body.isEmpty()) {
        Q_EMIT downloadProgress(m_body.size(), m_body.size());
        Q_EMIT readyRead();
    }
    end(NetworkError(response.errorCode), response.errorMessage);
}

void ResponseReply::end(NetworkError error, const QString &message)
{
    if (error != NoError) {
        setError(error, message);
        Q_EMIT errorOccurred(error);
    }
    setFinished(true);
    Q_EMIT finished();
}

void ResponseReply::abort()
{
    if (!m_future)
        return;
    m_future.reset();
    end(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void ResponseReply::close()
{
    abort();
    QNetworkReply::close();
}

qint64 ResponseReply::bytesAvailable() const
{
    return m_body.size() - m_read + QNetworkReply::bytesAvailable();
}

qint64 ResponseReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_body.size() - m_read);
    // With nothing left, -1 marks the end once the reply has finished, and 0 means more may still
    // come.
    if (count <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, m_body.constData() + m_read, static_cast<size_t>(count));
    m_read += count;
    return count;
}

} // namespace Net::Private
