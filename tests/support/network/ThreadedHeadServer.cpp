/*
 * An acceptor thread starts a talker thread per connection. Each talker reads a request head,
 * records its first line, and then, by m_talk, hangs up, stays silent, floods header lines or
 * drips one line per pause. The destructor sets m_stopping under m_lock, wakes the parked talkers
 * and lets stopServing shut down and join them all.
 */
#include "ThreadedHeadServer.h"

#include "LoopbackSockets.h"

#include <QByteArray>

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

namespace Fakes {

ThreadedHeadServer::ThreadedHeadServer(Talk talk, std::chrono::milliseconds pause)
    : m_talk(talk)
    , m_pause(pause)
{
    m_listener = listenOnLoopback(m_port, 128);
    if (m_listener < 0)
        return;
    // Counted before the thread starts, so a count taken just after construction already includes
    // it.
    ++m_threads;
    m_acceptor = std::thread([this] { accept(); });
}

ThreadedHeadServer::~ThreadedHeadServer()
{
    {
        const std::lock_guard<std::mutex> held(m_lock);
        // Set under the lock so a talker between checking the predicate and waiting cannot miss
        // the notify.
        m_stopping = true;
    }
    m_stopped.notify_all();
    stopServing(m_listener, m_acceptor, m_lock, m_sockets, m_talkers);
}

QUrl ThreadedHeadServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

int ThreadedHeadServer::requestsFor(const QByteArray &path)
{
    const std::lock_guard<std::mutex> held(m_lock);
    // Counts first lines that contain the path anywhere, so "/a" also matches a request for "/ab".
    return static_cast<int>(std::count_if(m_requestLines.begin(), m_requestLines.end(), [&path](const QByteArray &line) {
        return line.contains(path);
    }));
}

void ThreadedHeadServer::accept()
{
    while (!m_stopping) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            break;
        ++m_connections;
        ++m_open;
        ++m_threads;
        const std::lock_guard<std::mutex> held(m_lock);
        m_sockets.push_back(socket);
        m_talkers.emplace_back([this, socket] { talk(socket); });
    }
    --m_threads;
}

void ThreadedHeadServer::talk(int socket)
{
    QByteArray head;
    char buffer[4096];
    while (!m_stopping && !head.contains("\r\n\r\n")) {
        const ssize_t read = ::recv(socket, buffer, sizeof(buffer), 0);
        if (read <= 0)
            break;
        head.append(buffer, static_cast<int>(read));
    }
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_requestLines.push_back(head.left(head.indexOf("\r\n")));
    }
    // A short write counts as failure. A full send buffer blocks here, so the flood goes at the
    // client's pace.
    const auto send = [socket](const QByteArray &bytes) {
        return ::send(socket, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    };
    if (m_talk == Talk::HangUp) {
        // Not a word: the connection closes.
    } else if (head.contains("\r\n\r\n") && m_talk != Talk::Silent && send("HTTP/1.1 200 OK\r\n")) {
        QByteArray lines;
        // 100 lines of 72 or 73 bytes, about 7 KB per send.
        for (int i = 0; i < 100; ++i)
            lines += "X-Part-" + QByteArray::number(i) + ": " + QByteArray(60, 'a') + "\r\n";
        while (!m_stopping) {
            if (m_talk == Talk::Drip)
                std::this_thread::sleep_for(m_pause);
            if (!send(m_talk == Talk::Drip ? QByteArray("X-Drip: a\r\n") : lines))
                break;
        }
    } else {
        // Silent: until the client leaves.
        while (!m_stopping && ::recv(socket, buffer, sizeof(buffer), 0) > 0) {
        }
    }
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_sockets.erase(std::find(m_sockets.begin(), m_sockets.end(), socket));
        ::close(socket);
    }
    --m_open;
    // The thread stays until the server stops, so that the count of its threads is never behind.
    std::unique_lock<std::mutex> parked(m_lock);
    // The predicate keeps a wakeup before m_stopping is set from ending the wait.
    m_stopped.wait(parked, [this] { return m_stopping.load(); });
}

} // namespace Fakes
