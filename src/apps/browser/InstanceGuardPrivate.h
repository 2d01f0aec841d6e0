#pragma once

#include "InstanceGuard.h"
#include "InstanceWire.h"

#include <QHash>
#include <QObject>
#include <QSharedMemory>

class QLocalServer;
class QLocalSocket;

namespace App::Private {

class InstanceGuardPrivate : public QObject
{
    Q_OBJECT
public:
    InstanceGuardPrivate(InstanceGuard *q, InstanceGuard::Modes options);
    ~InstanceGuardPrivate() override;

    // Decides the role; ends the process where the guard's constructor says so.
    void start(bool allowSecondary, int timeoutMs);
    bool connectToPrimary(int timeoutMs, ConnectionType type);
    // Connects the socket to this session's primary, without a word yet.
    bool reachPrimary(int timeoutMs);
    bool greetPrimary(int timeoutMs, ConnectionType type);
    qint64 primaryPid();
    QByteArray primaryUser();

    static QString userName();
    QString serverName() const;

    InstanceGuard *const q;
    const InstanceGuard::Modes options;
    const QString blockName;
    QSharedMemory memory;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceNumber = quint32(-1);
    // Whether the block names this process as the primary; a primary of a session whose key
    // another session's block holds does not.
    bool ownsBlock = false;

private:
    QString computeBlockName() const;
    InstanceBlock *block();
    void lockOrAbort(const char *what);
    void unlockOrLog(const char *what);
    [[noreturn]] void abortSafely();
    void startPrimary();
    void startUnlistedPrimary();
    void listen();
    void startSecondary();
    void acceptConnections();
    void readConnection(QLocalSocket *connection);
    void endConnection(QLocalSocket *connection);
    void dropConnection(QLocalSocket *connection);
    bool isOwnUser(QLocalSocket *connection) const;

    QHash<QLocalSocket *, ConnectionReader> m_connections;
};

// Sleeps 8 to 17 ms, so that starts at the same moment take turns.
void randomSleep();

} // namespace App::Private
