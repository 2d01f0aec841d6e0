/*
 * A blocking-socket HTTP proxy. The constructor starts an acceptor thread, which starts a serve
 * thread per client. serve reads the request head, admit decides by mode and credentials whether
 * to open an origin socket, and relay copies bytes both ways until both sides end. Every open
 * descriptor is listed in m_sockets under m_lock, so the destructor, through stopServing, can shut
 * them down and wake any thread blocked on them.
 */
#include "OfficeProxy.h"

#include "LoopbackSockets.h"

#include <QUrl>

#include <algorithm>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Fakes {

namespace {

// readHead stops at 64 KiB without a blank line and then treats the request as absent.
constexpr int MAX_HEAD = 64 * 1024;

// Loops because send may take only part of the buffer; MSG_NOSIGNAL makes writing to a closed peer
// fail instead of raising SIGPIPE.
bool sendAll(int socket, const QByteArray &bytes)
{
    qint64 sent = 0;
    while (sent < bytes.size()) {
        const ssize_t now = ::send(socket, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent),
                                   MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += now;
    }
    return true;
}

bool isLoopbackName(const QString &host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
}

// The value of a field of a request head, whatever the letter case of its name.
QByteArray fieldOf(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QByteArray answer(const QByteArray &status, const QByteArray &fields = {})
{
    // Each refusal has an empty body and closes, so the client waits for nothing after the head.
    return "HTTP/1.1 " + status + "\r\n" + fields + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

} // namespace

OfficeProxy::OfficeProxy(Mode mode, QByteArray credentials)
    : m_mode(mode)
    , m_credentials(std::move(credentials))
    , m_listener(listenOnLoopback(m_port, 64))
{
    // With no listener there is no acceptor; stopServing skips a -1 listener and a thread that is
    // not joinable.
    if (m_listener >= 0)
        m_acceptor = std::thread([this] { accept(); });
}

OfficeProxy::~OfficeProxy()
{
    m_stopping = true;
    stopServing(m_listener, m_acceptor, m_lock, m_sockets, m_workers);
}

QByteArray OfficeProxy::address(const QByteArray &userInfo) const
{
    return "http://" + (userInfo.isEmpty() ? QByteArray() : userInfo + '@') + "127.0.0.1:"
           + QByteArray::number(m_port);
}

QList<QByteArray> OfficeProxy::requestLines() const
{
    const std::lock_guard<std::mutex> held(m_lock);
    return m_requestLines;
}

void OfficeProxy::accept()
{
    while (!m_stopping) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            break;
        const std::lock_guard<std::mutex> held(m_lock);
        m_sockets.push_back(client);
        m_workers.emplace_back([this, client] { serve(client); });
    }
}

QByteArray OfficeProxy::readHead(int client, QByteArray *rest)
{
    QByteArray received;
    char buffer[4096];
    int end = -1;
    // A 5000-byte head takes two reads of up to 4096 bytes. Bytes after the blank line, such as
    // early tunnel data, go to `rest` so serve forwards them.
    while (!m_stopping && (end = received.indexOf("\r\n\r\n")) < 0 && received.size() < MAX_HEAD) {
        const ssize_t read = ::recv(client, buffer, sizeof(buffer), 0);
        if (read <= 0)
            return {};
        received.append(buffer, static_cast<int>(read));
    }
    if (end < 0)
        return {};
    *rest = received.mid(end + 4);
    return received.left(end);
}

void OfficeProxy::serve(int client)
{
    QByteArray rest;
    const QByteArray head = readHead(client, &rest);
    // Split on LF and trimmed, so CRLF and bare-LF heads parse alike.
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines)
        line = line.trimmed();
    const QList<QByteArray> requestLine = lines.value(0).split(' ');
    const QByteArray method = requestLine.value(0);
    const bool tunnel = method == "CONNECT";
    // A CONNECT target is host:port with no scheme; the "//" prefix makes QUrl read it as an
    // authority, so host() and port() work for both forms.
    const QUrl url = QUrl::fromEncoded(tunnel ? "//" + requestLine.value(1) : requestLine.value(1));
    // An empty head means nothing usable arrived, and the client gets no answer.
    const int upstream = head.isEmpty() ? -1 : admit(client, lines, url, tunnel);
    if (upstream >= 0) {
        QByteArray toOrigin;
        if (tunnel) {
            sendAll(client, "HTTP/1.1 200 Connection established\r\nProxy-Agent: OfficeProxy/1.0\r\n\r\n");
        } else {
            // The origin's own form of the request, without what was the proxy's.
            toOrigin = method + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n";
            // Proxy fields and Connection are dropped and one Connection: close is added, so the
            // origin closes after answering and relay sees the end.
            for (const QByteArray &line : lines.mid(1)) {
                const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
                if (name != "proxy-authorization" && name != "proxy-connection" && name != "connection")
                    toOrigin += line + "\r\n";
            }
            toOrigin += "Connection: close\r\n\r\n";
        }
        // Counted before forwarding, so it counts even if the origin then fails to take the bytes.
        ++m_served;
        if (sendAll(upstream, toOrigin + rest))
            relay(client, upstream);
    }
    // Each socket is closed only while still listed, under the lock; a failed upstream of -1 is
    // never listed.
    const std::lock_guard<std::mutex> held(m_lock);
    for (const int socket : {client, upstream}) {
        const auto found = std::find(m_sockets.begin(), m_sockets.end(), socket);
        if (found != m_sockets.end()) {
            m_sockets.erase(found);
            ::close(socket);
        }
    }
}

int OfficeProxy::admit(int client, const QList<QByteArray> &lines, const QUrl &url, bool tunnel)
{
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_requestLines.append(lines.value(0));
    }
    if (m_mode == Mode::Refuse || m_mode == Mode::NoWay) {
        sendAll(client, answer(m_mode == Mode::Refuse ? "403 Forbidden" : "502 Bad Gateway"));
        return -1;
    }
    if (m_mode == Mode::CloseTunnel) {
        sendAll(client, "HTTP/1.1 200 Connection established\r\n\r\n");
        return -1;
    }
    // The header must match exactly, e.g. credentials "u:p" need "Basic dTpw".
    if (!m_credentials.isEmpty() && fieldOf(lines, "Proxy-Authorization") != "Basic " + m_credentials.toBase64()) {
        sendAll(client, answer("407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"office\"\r\n"));
        return -1;
    }
    // Only loopback names are reached, and outside CONNECT only plain http; with no port in the
    // URL, 80 is used.
    const int upstream = isLoopbackName(url.host()) && (tunnel || url.scheme() == QLatin1String("http"))
                             ? connectToLoopback(static_cast<quint16>(url.port(80)))
                             : -1;
    if (upstream < 0) {
        sendAll(client, answer("502 Bad Gateway"));
        return -1;
    }
    const std::lock_guard<std::mutex> held(m_lock);
    m_sockets.push_back(upstream);
    return upstream;
}

void OfficeProxy::relay(int client, int upstream)
{
    const int sockets[2] = {client, upstream};
    pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    bool open[2] = {true, true};
    char buffer[65536];
    while (!m_stopping && (open[0] || open[1])) {
        // The 200 ms timeout makes the loop recheck m_stopping even when neither side talks.
        if (::poll(ends, 2, 200) < 0)
            return;
        for (int side = 0; side < 2; ++side) {
            // POLLHUP and POLLERR lead to a recv too, so a hung-up side reads zero bytes and an
            // errored one fails.
            if (!open[side] || !(ends[side].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const int other = sockets[1 - side];
            const ssize_t read = ::recv(sockets[side], buffer, sizeof(buffer), 0);
            if (read < 0)
                return;
            if (read == 0) {
                // What one side ends, the other hears ended.
                open[side] = false;
                // A negative fd makes poll skip the entry; the other direction keeps flowing until
                // it ends too.
                ends[side].fd = -1;
                ::shutdown(other, SHUT_WR);
                continue;
            }
            if (!sendAll(other, QByteArray::fromRawData(buffer, static_cast<int>(read))))
                return;
        }
    }
}

} // namespace Fakes
