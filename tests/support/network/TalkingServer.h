#pragma once

#include <QByteArray>
#include <QList>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace Fakes {

// A service that talks as fast as loopback goes and does not end its answer by itself: HTTP 200,
// chunked, JSON unless `headers` name another "Content-Type", with the given pieces and then the
// filler again and again, whatever the request asked for. It stops at a cap so that a client that
// holds everything still ends, and counts what the client took off the line. When `headers` name a
// "Content-Length", the body goes unchunked and ends at the cap. Before that it may send the client
// on to itself a few times, each redirect on a connection of its own. With a pause it drips
// instead: a piece, then the pause, for as long as the client stays.
class TalkingServer : public QThread
{
public:
    TalkingServer(QByteArray headers, QList<QByteArray> pieces, QByteArray filler, qint64 cap,
                  int redirects = 0, std::chrono::milliseconds pause = {});
    ~TalkingServer() override;

    bool isListening() const { return m_port != 0; }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/sdks").arg(m_port)); }
    qint64 bytesSent() const { return m_sent; }

private:
    static constexpr int patience = 30000;

    void run() override;
    // A new connection with the head of its request read.
    static std::unique_ptr<QTcpSocket> nextRequest(QTcpServer &server);

    const QByteArray m_headers;
    const QList<QByteArray> m_pieces;
    const QByteArray m_filler;
    const qint64 m_cap;
    const int m_redirects;
    const std::chrono::milliseconds m_pause;
    QSemaphore m_ready;
    quint16 m_port = 0;
    std::atomic<qint64> m_sent{0};
};

} // namespace Fakes
