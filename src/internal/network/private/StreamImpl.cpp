#include "StreamImpl.h"

#include <QNetworkRequest>

namespace Net::Private {

StreamImpl::StreamImpl(QNetworkReply *reply, quint64 id, QObject *parent)
    : Stream(id, parent)
    , m_reply(reply)
{
    m_reply->setParent(this);
    m_reply->setReadBufferSize(READ_BUFFER_SIZE);
    // Unbuffered: the reply's own buffer is the only one, so its limit bounds the memory.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(m_reply, &QNetworkReply::readyRead, this, &StreamImpl::readyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StreamImpl::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &StreamImpl::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &StreamImpl::onFinished);
}

StreamImpl::~StreamImpl()
{
    m_reply->disconnect(this);
    m_reply->setParent(nullptr);
    m_reply->abort();
    m_reply->deleteLater();
}

qint64 StreamImpl::bytesAvailable() const
{
    return m_reply->bytesAvailable() + Stream::bytesAvailable();
}

qint64 StreamImpl::readData(char *data, qint64 maxSize)
{
    return m_reply->read(data, maxSize);
}

qint64 StreamImpl::writeData(const char *, qint64)
{
    return -1;
}

void StreamImpl::onMetaDataChanged()
{
    setHttpCode(static_cast<unsigned short>(
        m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
    headers.clear();
    for (const auto &[name, value] : m_reply->rawHeaderPairs())
        headers.setHeader(name, value);
    Q_EMIT headersReady();
}

void StreamImpl::onFinished()
{
    setError(static_cast<unsigned short>(m_reply->error()), m_reply->errorString());
    m_reply->disconnect(this);
    setFinished();
}

} // namespace Net::Private
