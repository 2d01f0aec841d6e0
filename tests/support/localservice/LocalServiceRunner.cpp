/*
 * Wraps a `LocalService::Server`, starting it once at construction and keeping the outcome. The
 * remaining methods forward to the server's URL, request log, switches and session data.
 */
#include "LocalServiceRunner.h"

#include <QHostAddress>
#include <QTcpServer>

namespace Fakes {

LocalServiceRunner::LocalServiceRunner(const QString &dataDir)
    : m_server(dataDir)
{
    // The outcome is kept so that `isRunning` can report it. `errorString` comes from the server
    // itself.
    m_running = m_server.start();
}

bool LocalServiceRunner::isRunning() const
{
    return m_running;
}

QString LocalServiceRunner::errorString() const
{
    return m_server.errorString();
}

QUrl LocalServiceRunner::url(const QString &path) const
{
    QUrl url = m_server.url();
    // `setPath` replaces whatever path the server's URL had; the empty default leaves just scheme,
    // host and port.
    url.setPath(path);
    return url;
}

LocalService::Server &LocalServiceRunner::server()
{
    return m_server;
}

QList<LocalService::LoggedRequest> LocalServiceRunner::requests() const
{
    return m_server.log().entries();
}

void LocalServiceRunner::addSwitch(const LocalService::Switch &item)
{
    m_server.switches().add(item);
}

QByteArray LocalServiceRunner::signIn(const QString &login)
{
    return m_server.data().openSession(login);
}

HeaderList LocalServiceRunner::protocolHeaders(const QByteArray &authId)
{
    HeaderList headers{
        {"X-RequestCode", "test-machine"},
        {"X-BrowserVersion", "2.1.5"},
        {"X-Mirror", "local"},
        {"User-Agent", "Quillory v2.1.5"},
    };
    // A request without a session gets no "Auth-Id" header at all, not an empty one.
    if (!authId.isEmpty())
        headers.append({"Auth-Id", authId});
    return headers;
}

QUrl refusingUrl()
{
    QTcpServer probe;
    // Port 0 is chosen by the system. Once the probe is closed, nothing listens on that port.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

} // namespace Fakes
