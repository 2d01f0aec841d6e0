#pragma once

#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>

namespace Fakes {

// A service whose answers never leave their header block: on every connection, once the head of
// the request is in, "HTTP/1.1 200 OK" and then header lines without end, as fast as the client
// takes them or, with a pause, one line per pause. Counts the connections that the client has not
// closed yet. It stops by itself after a while even when the client never lets go.
class EndlessHeadServer : public QThread
{
public:
    explicit EndlessHeadServer(std::chrono::milliseconds pause = {});
    ~EndlessHeadServer() override;

    bool isListening() const { return m_port != 0; }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/package.zip").arg(m_port)); }
    int connections() const { return m_connections; }
    int openConnections() const { return m_open; }

private:
    static constexpr std::chrono::seconds patience{60};

    void run() override;

    const std::chrono::milliseconds m_pause;
    QSemaphore m_ready;
    quint16 m_port = 0;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_open{0};
};

} // namespace Fakes
