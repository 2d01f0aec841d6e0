#pragma once

#include <network/Request.h>
#include <network/Stream.h>
#include <network/Utils.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace Net::Private {

// A stream over one request, which it sends itself and follows across its redirects, hop by hop,
// each reply read under the same bound (Qt's own following drops it). Within its time limit and
// size limit, or it ends with an error: the time limit covers all hops, as Qt's transfer time-out
// starts again with every byte; past the size limit the owner reads nothing more. Destroying the
// stream aborts the transfer.
class StreamImpl : public Stream
{
    Q_OBJECT

public:
    using Limits = TransferLimits;

    StreamImpl(QNetworkAccessManager &manager, Request request,
               QNetworkAccessManager::Operation operation, const Limits &limits,
               QObject *parent = nullptr);
    ~StreamImpl() override;

    qint64 bytesAvailable() const override;

Q_SIGNALS:
    // The request goes on to `location`.
    void redirected(QUrl location);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void send();
    void onMetaDataChanged();
    void onFinished();
    // Sends the next hop, or ends the stream with the refusal; false for an answer that is no
    // redirect.
    bool followRedirect();
    // The answer is longer than the limit: the reply is aborted once the owner's read is over.
    void cutOff();
    void finish(QNetworkReply::NetworkError error, const QString &message);
    // Lets go of the reply under way, aborting it.
    void dropReply();

    QNetworkAccessManager &m_manager;
    Request m_request;
    QNetworkAccessManager::Operation m_operation;
    const Limits m_limits;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    int m_redirectsLeft;
    qint64 m_bodyRead = 0;
    bool m_tooLong = false;
    bool m_timedOut = false;
};

} // namespace Net::Private
