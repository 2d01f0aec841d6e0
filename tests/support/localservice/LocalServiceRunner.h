#pragma once

#include <localservice/Server.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace Fakes {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The local service running in this process from construction to destruction, on threads of its
// own: a test may wait for it in nested event loops on its own thread.
class LocalServiceRunner
{
public:
    explicit LocalServiceRunner(const QString &dataDir = LocalService::Server::defaultDataDir());

    bool isRunning() const;
    QString errorString() const;
    QUrl url(const QString &path = {}) const;

    LocalService::Server &server();
    QList<LocalService::LoggedRequest> requests() const;
    void addSwitch(const LocalService::Switch &item);

    // A new session of an account of the data folder.
    QByteArray signIn(const QString &login = QStringLiteral("developer"));
    // The headers that the service demands of every request, with "Auth-Id" when given.
    static HeaderList protocolHeaders(const QByteArray &authId = {});

private:
    LocalService::Server m_server;
    bool m_running = false;
};

// A loopback URL on which nothing listens: connections to it are refused.
QUrl refusingUrl();

} // namespace Fakes
