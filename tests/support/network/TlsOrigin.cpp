/*
 * Serves HTTPS on loopback by relaying every TLS connection to a plain TCP port, all on the
 * origin's own thread. The constructor runs the openssl program to make an EC key and a
 * self-signed certificate in a temporary folder, reads both into memory, then starts the thread
 * and blocks until run() has either listened or recorded why it could not. run() owns a TlsServer
 * whose incoming connections each become a TlsRelay: it performs the server handshake with that
 * certificate and pipes bytes both ways until the client leaves, then deletes itself. The
 * destructor stops the event loop and joins the thread.
 */
#include "TlsOrigin.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

namespace Fakes {

namespace {

// A file that cannot be opened yields an empty array instead of an error.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One client's connection and its own to the plain origin.
class TlsRelay : public QObject
{
public:
    TlsRelay(qintptr descriptor, const QSslCertificate &certificate, const QSslKey &key, quint16 plainPort,
             QObject *parent)
        : QObject(parent)
    {
        // Written before the origin took the connection, the bytes wait in its buffer.
        m_origin.connectToHost(QHostAddress::LocalHost, plainPort);
        connect(&m_client, &QIODevice::readyRead, this, [this] { m_origin.write(m_client.readAll()); });
        connect(&m_origin, &QIODevice::readyRead, this, [this] { m_client.write(m_origin.readAll()); });
        // The origin's remaining bytes are flushed before the client is closed, so an answer that
        // ends with the origin hanging up still reaches the client in full.
        connect(&m_origin, &QAbstractSocket::disconnected, this, [this] {
            m_client.write(m_origin.readAll());
            m_client.disconnectFromHost();
        });
        // An orderly close by the origin is left to the disconnected handler above; any other
        // error, such as a refused connection, closes the client at once.
        connect(&m_origin, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                m_client.disconnectFromHost();
        });
        // deleteLater, not delete, because this runs inside a signal of a member socket.
        connect(&m_client, &QAbstractSocket::disconnected, this, [this] {
            m_origin.disconnectFromHost();
            deleteLater();
        });
        m_client.setLocalCertificate(certificate);
        m_client.setPrivateKey(key);
        // Without a usable descriptor there is no client, so the relay removes itself right away.
        if (m_client.setSocketDescriptor(descriptor))
            m_client.startServerEncryption();
        else
            deleteLater();
    }

private:
    QSslSocket m_client;
    QTcpSocket m_origin;
};

class TlsServer : public QTcpServer
{
public:
    TlsServer(const QByteArray &certificate, const QByteArray &key, quint16 plainPort)
        : m_certificate(certificate)
        , m_key(key, QSsl::Ec)
        , m_plainPort(plainPort)
    {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Parented to the server, so relays still open when run() returns are destroyed with it.
        new TlsRelay(descriptor, m_certificate, m_key, m_plainPort, this);
    }

private:
    const QSslCertificate m_certificate;
    const QSslKey m_key;
    const quint16 m_plainPort;
};

} // namespace

TlsOrigin::TlsOrigin(quint16 plainPort)
    : m_plainPort(plainPort)
{
    // The folder and its files vanish when the constructor returns, so both PEM files are read
    // into members first.
    QTemporaryDir folder;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                   "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                   "-keyout", folder.filePath("key.pem"), "-out", folder.filePath("certificate.pem")});
    // A timeout after 30 seconds, a crash or a nonzero exit all count as failure: the thread is
    // never started and isListening() stays false.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl made no certificate: %1 %2")
                      .arg(openssl.errorString(), QString::fromLocal8Bit(openssl.readAllStandardError()));
        return;
    }
    m_certificate = contentsOf(folder.filePath("certificate.pem"));
    m_key = contentsOf(folder.filePath("key.pem"));
    start();
    // run() releases exactly once after its listen attempt, so on return either m_port or m_error
    // is set.
    m_ready.acquire();
}

TlsOrigin::~TlsOrigin()
{
    quit();
    wait();
}

QUrl TlsOrigin::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void TlsOrigin::run()
{
    // Created inside run() so the server and its sockets belong to this thread's event loop.
    TlsServer server(m_certificate, m_key, m_plainPort);
    if (server.listen(QHostAddress::LocalHost))
        m_port = server.serverPort();
    else
        m_error = server.errorString();
    m_ready.release();
    // Only a listening server enters the event loop; otherwise run() returns and the thread ends.
    if (m_port)
        exec();
}

} // namespace Fakes
