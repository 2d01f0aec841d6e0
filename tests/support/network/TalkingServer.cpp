/*
 * The constructor blocks until run, on the server's own thread, has tried to listen. run answers
 * m_redirects connections with a 302 to /sdks/1, /sdks/2 and so on, then on one more connection
 * writes the 200 head and body, keeping in m_sent the bytes that have left its write buffer.
 */
#include "TalkingServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace Fakes {

TalkingServer::TalkingServer(QByteArray headers, QList<QByteArray> pieces, QByteArray filler, qint64 cap,
                             int redirects, std::chrono::milliseconds pause)
    : m_headers(std::move(headers))
    , m_pieces(std::move(pieces))
    , m_filler(std::move(filler))
    , m_cap(cap)
    , m_redirects(redirects)
    , m_pause(pause)
{
    start();
    m_ready.acquire();
}

TalkingServer::~TalkingServer()
{
    wait();
}

void TalkingServer::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost))
        m_port = server.serverPort();
    m_ready.release();
    if (!m_port)
        return;
    for (int hop = 0; hop < m_redirects; ++hop) {
        std::unique_ptr<QTcpSocket> socket = nextRequest(server);
        if (!socket)
            return;
        socket->write(QString("HTTP/1.1 302 Found\r\nLocation: /sdks/%1\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n")
                          .arg(hop + 1)
                          .toLatin1());
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(patience);
    }
    std::unique_ptr<QTcpSocket> socket = nextRequest(server);
    if (!socket)
        return;
    const QByteArray contentType =
        m_headers.contains("Content-Type:") ? QByteArray() : QByteArray("Content-Type: application/json\r\n");
    const bool chunked = !m_headers.contains("Content-Length:");
    socket->write("HTTP/1.1 200 OK\r\n" + contentType + (chunked ? "Transfer-Encoding: chunked\r\n" : "")
                  + m_headers + "\r\n");
    qint64 written = 0;
    // Pieces go first, then the filler repeats; with an empty filler the loop ends after the
    // pieces. Unchunked bodies are cut at the cap: with a cap of 10 and 8-byte pieces, the second
    // goes out as 2 bytes. A chunked body may pass the cap by one piece.
    for (int i = 0; written < m_cap && (i < m_pieces.size() || !m_filler.isEmpty()); ++i) {
        const QByteArray &next = i < m_pieces.size() ? m_pieces.at(i) : m_filler;
        const QByteArray piece = chunked ? next : next.left(m_cap - written);
        socket->write(chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece);
        written += piece.size();
        // Waits while more than 4 MiB is queued, so m_sent follows what the client actually reads.
        while (socket->bytesToWrite() > 4 * 1024 * 1024)
            if (!socket->waitForBytesWritten(patience))
                break;
        m_sent = written - socket->bytesToWrite();
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        // In drip mode the piece is flushed and the pause doubles as a wait for a hangup; a
        // disconnect within it ends the answer.
        if (m_pause.count() > 0 && socket->waitForBytesWritten(patience)
            && socket->waitForDisconnected(int(m_pause.count())))
            return;
    }
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(patience))
        m_sent = written - socket->bytesToWrite();
}

std::unique_ptr<QTcpSocket> TalkingServer::nextRequest(QTcpServer &server)
{
    if (!server.waitForNewConnection(patience))
        return nullptr;
    std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
    QByteArray head;
    while (!head.contains("\r\n\r\n") && socket->waitForReadyRead(patience))
        head += socket->readAll();
    return socket;
}

} // namespace Fakes
