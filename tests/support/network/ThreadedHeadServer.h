#pragma once

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace Fakes {

// A host with a thread per connection, as a busy server has: once the head of a request is in,
// each thread sends "HTTP/1.1 200 OK" and then header lines without end, as fast as the client
// takes them (the connection stays full) or one line per `pause`; with `silent`, it sends
// nothing at all; with `hang up`, it closes the connection without a word. Counts its connections
// and its own threads, which run in the test's process.
class ThreadedHeadServer
{
public:
    enum class Talk { Flood, Drip, Silent, HangUp };

    explicit ThreadedHeadServer(Talk talk, std::chrono::milliseconds pause = std::chrono::milliseconds(50));
    ~ThreadedHeadServer();

    bool isListening() const { return m_port != 0; }
    QUrl url(const QString &path = QStringLiteral("/card.png")) const;
    int connections() const { return m_connections; }
    // The requests whose first line holds `path`.
    int requestsFor(const QByteArray &path);
    int openConnections() const { return m_open; }
    // The server's threads, its listener's included; each stays until the server stops.
    int threads() const { return m_threads; }

private:
    void accept();
    void talk(int socket);

    const Talk m_talk;
    const std::chrono::milliseconds m_pause;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_open{0};
    std::atomic<int> m_threads{0};
    std::mutex m_lock;
    std::condition_variable m_stopped;
    std::vector<int> m_sockets;
    std::vector<QByteArray> m_requestLines;
    std::vector<std::thread> m_talkers;
    std::thread m_acceptor;
};

} // namespace Fakes
