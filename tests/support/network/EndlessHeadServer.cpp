/*
 * Runs a loopback HTTP server on its own thread that answers each request head with "200 OK" and
 * header lines without end. With a pause, it sends one short line per timer tick. Without one, it
 * sends batches of 100 lines whenever written bytes drain. The constructor blocks until the port
 * is known.
 */
#include "EndlessHeadServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace Fakes {

namespace {

// `talk` sends nothing while more than 256 KiB is still unsent, so memory stays bounded against a
// slow reader.
constexpr qint64 unsentBound = 256 * 1024;

// One batch of header lines, each named apart from those sent before.
QByteArray headerLines(qint64 &next)
{
    QByteArray lines;
    // `next` is shared by all connections, so header names never repeat: each line is about 80
    // bytes, giving roughly 8 KB per batch.
    for (int i = 0; i < 100; ++i)
        lines += "X-Part-" + QByteArray::number(next++) + ": " + QByteArray(60, 'a') + "\r\n";
    return lines;
}

} // namespace

EndlessHeadServer::EndlessHeadServer(std::chrono::milliseconds pause)
    : m_pause(pause)
{
    start();
    // This waits for `run` to release the semaphore, so `m_port` is set, or 0 on failure, once
    // construction ends.
    m_ready.acquire();
}

EndlessHeadServer::~EndlessHeadServer()
{
    // The event loop is stopped and the thread joined before its members go away.
    quit();
    wait();
}

void EndlessHeadServer::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost))
        m_port = server.serverPort();
    m_ready.release();
    // When `listen` fails, `run` returns without a loop, and the port stays 0.
    if (!m_port)
        return;
    qint64 next = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++m_connections;
            ++m_open;
            auto talk = [this, socket, &next] {
                if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > unsentBound)
                    return;
                if (!socket->property("answering").toBool()) {
                    // The answer starts only after a blank line within the first 64 KiB; a longer
                    // head is never answered.
                    if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
                        return;
                    socket->readAll();
                    // The property makes the status line go out once per connection; later calls
                    // only add headers.
                    socket->setProperty("answering", true);
                    socket->write("HTTP/1.1 200 OK\r\n");
                }
                if (m_pause.count() > 0)
                    socket->write("X-Drip: a\r\n");
                else
                    socket->write(headerLines(next));
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, talk);
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [talk, this] {
                // In pause mode, the timer alone drives writing, so drained bytes do not speed it
                // up.
                if (m_pause.count() == 0)
                    talk();
            });
            if (m_pause.count() > 0) {
                auto *drip = new QTimer(socket);
                QObject::connect(drip, &QTimer::timeout, socket, talk);
                drip->start(m_pause);
            }
            // The socket is deleted later, taking its timer with it, since the timer is its child.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                --m_open;
                socket->deleteLater();
            });
        }
    });
    // The loop ends after `patience`, even with clients still connected.
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(patience), &server, [this] { quit(); });
    exec();
}

} // namespace Fakes
