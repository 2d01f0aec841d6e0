#pragma once

#include <QByteArray>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QUrl>

namespace Fakes {

// An https origin on loopback in front of a plain one, on a thread of its own: it takes TLS
// connections with a certificate for 127.0.0.1 and localhost, made by the "openssl" program when
// the origin starts, and relays what they carry to the plain origin's port and its answers back,
// each side's end to the other. Nobody trusts the certificate but a client that is handed it.
class TlsOrigin : public QThread
{
public:
    explicit TlsOrigin(quint16 plainPort);
    ~TlsOrigin() override;

    bool isListening() const { return m_port != 0; }
    // Why it does not listen.
    QString errorString() const { return m_error; }
    // "https://127.0.0.1:<port>" with `path`.
    QUrl url(const QString &path = {}) const;
    // The certificate, PEM.
    const QByteArray &certificate() const { return m_certificate; }

private:
    void run() override;

    const quint16 m_plainPort;
    QByteArray m_certificate;
    QByteArray m_key;
    QString m_error;
    QSemaphore m_ready;
    quint16 m_port = 0;
};

} // namespace Fakes
