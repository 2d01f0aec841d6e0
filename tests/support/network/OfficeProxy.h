#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Fakes {

// An office's web proxy on loopback, a thread per connection. For CONNECT it opens a tunnel to a
// loopback port and answers "HTTP/1.1 200 Connection established" with a header of its own, as
// proxies do, before the tunnel carries the origin's bytes; a request for an absolute "http://"
// address it forwards to that host and hands its answer back. With `credentials` ("user:password")
// it answers "407 Proxy Authentication Required" to a request that does not carry them; refusing,
// it answers every request "403 Forbidden"; closing the tunnel, it answers a CONNECT with 200 and
// closes the connection at once; finding no way, it answers every request "502 Bad Gateway", as
// for a host it cannot reach. It reaches loopback hosts only.
class OfficeProxy
{
public:
    enum class Mode { Serve, Refuse, CloseTunnel, NoWay };

    explicit OfficeProxy(Mode mode = Mode::Serve, QByteArray credentials = {});
    ~OfficeProxy();
    OfficeProxy(const OfficeProxy &) = delete;
    OfficeProxy &operator=(const OfficeProxy &) = delete;

    bool isListening() const { return m_port != 0; }
    // The proxy's address as the proxy variables name it, with `userInfo` ("user:password") in it
    // when given.
    QByteArray address(const QByteArray &userInfo = {}) const;
    // The first line of every request it was asked, in order.
    QList<QByteArray> requestLines() const;
    // Tunnels opened and requests forwarded.
    int served() const { return m_served; }

private:
    void accept();
    void serve(int client);
    // The head of a request, up to its empty line, and what came after it; empty when none came.
    QByteArray readHead(int client, QByteArray *rest);
    // The socket to the origin, or -1 once the client was answered why not.
    int admit(int client, const QList<QByteArray> &lines, const QUrl &url, bool tunnel);
    void relay(int client, int upstream);

    const Mode m_mode;
    const QByteArray m_credentials;
    quint16 m_port = 0;
    const int m_listener;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_served{0};
    mutable std::mutex m_lock;
    std::vector<int> m_sockets;
    QList<QByteArray> m_requestLines;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};

} // namespace Fakes
