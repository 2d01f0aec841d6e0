#pragma once

#include "StreamThread.h"

#include <network/Stream.h>

#include <QByteArray>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace Net::Private {

// The caller's side of a stream whose request runs on a StreamThread: it holds what that thread
// announced until the owner reads it, never more than the stream's size limit. The time limit is
// kept here too, as the thread's own timer cannot fire while Qt holds it: at the limit the stream
// ends with OperationCanceledError, whatever the thread still does. Destroying the stream cancels
// the thread, which is not waited for.
class RelayedStream : public Stream
{
    Q_OBJECT

public:
    RelayedStream(quint64 id, StreamThread *thread, std::chrono::milliseconds requestTimeout);
    ~RelayedStream() override;

    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void onHeadersArrived(int httpCode, const HttpHeaders &received);
    void onBodyArrived(const QByteArray &piece);
    void onEnded(int errorCode, const QString &errorMessage);

    const QPointer<StreamThread> m_thread;
    const std::chrono::milliseconds m_requestTimeout;
    QByteArray m_unread;
    QTimer m_deadline;
};

} // namespace Net::Private
