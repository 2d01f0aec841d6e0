#pragma once

#include <network/Stream.h>

#include <QNetworkReply>

namespace Net::Private {

// A stream over one reply, which it owns. Destroying the stream aborts the transfer.
class StreamImpl : public Stream
{
    Q_OBJECT

public:
    // At most this much of the body waits in memory unread.
    static constexpr qint64 READ_BUFFER_SIZE = 1048576;

    StreamImpl(QNetworkReply *reply, quint64 id, QObject *parent);
    ~StreamImpl() override;

    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private Q_SLOTS:
    void onMetaDataChanged();
    void onFinished();

private:
    QNetworkReply *m_reply;
};

} // namespace Net::Private
