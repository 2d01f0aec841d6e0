#pragma once

#include "InstanceGuard.h"
#include "InstanceLock.h"
#include "InstanceMemory.h"
#include "InstanceSocketAddress.h"
#include "InstanceWire.h"

#include <QHash>
#include <QObject>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace App::Private {

class InstanceGuardPrivate : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        Undecided,
        Primary,
        Secondary,
        Refused,
    };

    InstanceGuardPrivate(InstanceGuard *q, InstanceGuard::Modes options, int timeoutMs);
    ~InstanceGuardPrivate() override;

    // Decides the role; ends the process where the guard's constructor says so.
    void start(bool allowSecondary);
    bool connectToPrimary(int timeoutMs, ConnectionType type);
    bool greetPrimary(int timeoutMs, ConnectionType type);
    qint64 primaryPid();
    QByteArray primaryUser();

    static QString userName();
    InstanceSocketAddress serverAddress() const;

    InstanceGuard *const q;
    const InstanceGuard::Modes options;
    const int timeoutMs;
    // The user's configuration and data folders, resolved; empty when they cannot be made.
    const QString configFolder;
    const QString dataFolder;
    // What the configuration folder is (device and inode); the name is made for it.
    const QByteArray configIdentity;
    const QString blockName;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceNumber = quint32(-1);
    Role role = Role::Undecided;
    InstanceGuard::Refusal refusal = InstanceGuard::Refusal::None;
    // Both held by the primary, so that starts with either folder in common meet; no data lock
    // where the two folders are one.
    std::unique_ptr<InstanceLock> configLock;
    std::unique_ptr<InstanceLock> dataLock;
    QString refusingLockPath;

private:
    QString computeBlockName() const;
    bool openBlock();
    void startPrimary();
    void startSecondary();
    // Taken when both locks are; held by another when either is, and then this start holds none.
    InstanceLock::State takeLocks();
    void refuse(InstanceGuard::Refusal reason);
    void listen();
    bool answers(const QString &address) const;
    // Connects the socket to this session's primary, without a word yet: repeated attempts, or one.
    bool reachPrimary(int timeoutMs);
    bool reachPrimaryOnce(int timeoutMs);
    void acceptConnections();
    void readConnection(QLocalSocket *connection);
    void endConnection(QLocalSocket *connection);
    void dropConnection(QLocalSocket *connection);

    InstanceMemory m_memory;
    // Where the server listens, held while it does.
    std::unique_ptr<InstanceSocketAddress> m_serverAddress;
    bool m_toldOfAStranger = false;
    QHash<QLocalSocket *, ConnectionReader> m_connections;
};

// Sleeps 8 to 17 ms, so that starts at the same moment take turns.
void randomSleep();

// Whether the process at the other end of a local socket runs as this user.
bool isOwnUser(qintptr socketDescriptor);

} // namespace App::Private
