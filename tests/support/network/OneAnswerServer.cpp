/*
 * The whole exchange runs on the server's own thread with Qt's blocking socket calls. The
 * constructor waits on the semaphore until run has tried to listen, so m_port is already set, or
 * left 0, when url is called.
 */
#include "OneAnswerServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace Fakes {

OneAnswerServer::OneAnswerServer(QByteArray answer)
    : m_answer(std::move(answer))
{
    start();
    m_ready.acquire();
}

OneAnswerServer::~OneAnswerServer()
{
    wait();
}

void OneAnswerServer::run()
{
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost))
        m_port = server.serverPort();
    m_ready.release();
    if (!m_port || !server.waitForNewConnection(patience))
        return;
    std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
    QByteArray head;
    // The request is read up to its blank line only so that the answer comes after it; its content
    // is not looked at.
    while (!head.contains("\r\n\r\n") && socket->waitForReadyRead(patience))
        head += socket->readAll();
    socket->write(m_answer);
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(patience)) {}
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->waitForDisconnected(patience);
}

} // namespace Fakes
