#include "InstanceGuard.h"

#include "InstanceGuardPrivate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace App {

namespace Private {

namespace {

// Seeds the hash of the block name, so that no other program's block can share it.
constexpr char BLOCK_NAME_SEED[] = "QuilloryInstanceGuard";
constexpr int INCONSISTENT_BLOCK_LIMIT_MS = 5000;
// sun_path of a local socket address holds 108 bytes with the terminating zero.
constexpr int MAX_SOCKET_PATH_BYTES = 108;

// A block left by a primary that was killed outlives it when its key file is gone, and another
// name's key can meet it again.
bool isRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

void randomSleep()
{
    const quint64 r = QRandomGenerator::global()->generate();
    QThread::msleep(8 + (r * 10) / (quint64(1) << 32));
}

InstanceGuardPrivate::InstanceGuardPrivate(InstanceGuard *q, InstanceGuard::Modes options)
    : q(q)
    , options(options)
    , blockName(computeBlockName())
{
    memory.setKey(blockName);
}

InstanceGuardPrivate::~InstanceGuardPrivate()
{
    delete socket;
    socket = nullptr;
    if (server && !ownsBlock) {
        server->close();
        delete server;
        server = nullptr;
    }
    if (!memory.isAttached())
        return;
    if (!memory.lock())
        return;
    if (server) {
        server->close();
        delete server;
        server = nullptr;
        InstanceBlock *b = block();
        b->primary = false;
        b->primaryPid = -1;
        setPrimaryUser(*b, {});
        updateChecksum(*b);
    }
    memory.unlock();
    memory.detach();
}

QString InstanceGuardPrivate::userName()
{
    QString name;
    if (const passwd *entry = ::getpwuid(::geteuid()))
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = QString::fromLocal8Bit(qgetenv("USER"));
    return name;
}

QString InstanceGuardPrivate::computeBlockName() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(BLOCK_NAME_SEED, int(sizeof BLOCK_NAME_SEED) - 1);
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    if (!options.testFlag(InstanceGuard::OmitVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!options.testFlag(InstanceGuard::OmitFilePath))
        hash.addData(QCoreApplication::applicationFilePath().toUtf8());
    if (options.testFlag(InstanceGuard::PerUser))
        hash.addData(userName().toUtf8());
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The socket lies in the user's runtime folder, which no one else can enter; without one (or where
// its path would not fit a socket address), Qt's own place with user-only access.
QString InstanceGuardPrivate::serverName() const
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
        return blockName;
    const QString path = QDir(runtime).filePath(blockName);
    return QFile::encodeName(path).size() < MAX_SOCKET_PATH_BYTES ? path : blockName;
}

InstanceBlock *InstanceGuardPrivate::block()
{
    return static_cast<InstanceBlock *>(memory.data());
}

void InstanceGuardPrivate::lockOrAbort(const char *what)
{
    if (memory.lock())
        return;
    qCritical("InstanceGuard: %s", what);
    abortSafely();
}

void InstanceGuardPrivate::unlockOrLog(const char *what)
{
    if (memory.unlock())
        return;
    qDebug("InstanceGuard: %s", what);
    qDebug() << memory.errorString();
}

void InstanceGuardPrivate::abortSafely()
{
    qCritical().noquote() << QStringLiteral("InstanceGuard: ") << memory.error()
                          << memory.errorString();
    q->d = nullptr;
    delete this;
    std::exit(1);
}

void InstanceGuardPrivate::start(bool allowSecondary, int timeoutMs)
{
    randomSleep();

    // Releasing the last attachment removes the block, so what a crashed instance left is gone.
    if (memory.attach())
        memory.detach();

    if (memory.create(sizeof(InstanceBlock))) {
        lockOrAbort("Unable to lock memory block after create.");
        initialiseBlock(*block());
    } else if (memory.error() == QSharedMemory::AlreadyExists) {
        if (!memory.attach()) {
            qCritical("InstanceGuard: Unable to attach to shared memory block.");
            abortSafely();
        }
        lockOrAbort("Unable to lock memory block after attach.");
    } else {
        qCritical("InstanceGuard: Unable to create block.");
        abortSafely();
    }

    QElapsedTimer timer;
    timer.start();
    for (;;) {
        InstanceBlock *b = block();
        if (isConsistent(*b) && b->primary && !isRunning(b->primaryPid)) {
            qWarning("InstanceGuard: The primary instance (pid %lld) is gone; taking its place.",
                     static_cast<long long>(b->primaryPid));
            initialiseBlock(*b);
        }
        if (isConsistent(*b)) {
            if (!b->primary) {
                startPrimary();
                unlockOrLog("Unable to unlock memory after primary start.");
                return;
            }
            // A running primary that no socket of this session reaches is another session's: its
            // block can share our key. Taken for ours, it would end this start without a word.
            if (!reachPrimary(timeoutMs)) {
                qWarning("InstanceGuard: The primary instance (pid %lld) cannot be reached; starting "
                         "as the primary of this session.",
                         static_cast<long long>(b->primaryPid));
                startUnlistedPrimary();
                unlockOrLog("Unable to unlock memory after primary start.");
                return;
            }
            if (allowSecondary) {
                startSecondary();
                if (options.testFlag(InstanceGuard::NotifySecondary))
                    greetPrimary(timeoutMs, ConnectionType::SecondaryInstance);
                else
                    socket->abort();
                unlockOrLog("Unable to unlock memory after secondary start.");
                return;
            }
            unlockOrLog("Unable to unlock memory at end of execution.");
            greetPrimary(timeoutMs, ConnectionType::NewInstance);
            q->d = nullptr;
            delete this;
            std::exit(0);
        }
        if (timer.elapsed() > INCONSISTENT_BLOCK_LIMIT_MS) {
            qWarning("InstanceGuard: Shared memory block has been in an inconsistent state from "
                     "more than 5s. Assuming primary instance failure.");
            initialiseBlock(*b);
        }
        unlockOrLog("Unable to unlock memory for random wait.");
        randomSleep();
        lockOrAbort("Unable to lock memory after random wait.");
    }
}

void InstanceGuardPrivate::startPrimary()
{
    InstanceBlock *b = block();
    b->primary = true;
    b->primaryPid = QCoreApplication::applicationPid();
    setPrimaryUser(*b, userName().toUtf8());
    updateChecksum(*b);
    ownsBlock = true;
    instanceNumber = 0;
    listen();
}

// The block stays the other primary's; this one is known by its socket alone.
void InstanceGuardPrivate::startUnlistedPrimary()
{
    instanceNumber = 0;
    listen();
}

void InstanceGuardPrivate::listen()
{
    // The block is locked, and no primary answered or one is marked gone, so a socket file of
    // that name is what a crashed primary left.
    const QString name = serverName();
    QLocalServer::removeServer(name);
    server = new QLocalServer();
    server->setSocketOptions(options.testFlag(InstanceGuard::PerUser)
                                 ? QLocalServer::UserAccessOption
                                 : QLocalServer::WorldAccessOption);
    connect(server, &QLocalServer::newConnection, this, &InstanceGuardPrivate::acceptConnections);
    if (!server->listen(name))
        qWarning().noquote() << "InstanceGuard: Unable to listen on" << name << ":"
                             << server->errorString();
}

void InstanceGuardPrivate::startSecondary()
{
    InstanceBlock *b = block();
    b->secondary += 1;
    updateChecksum(*b);
    instanceNumber = b->secondary;
}

bool InstanceGuardPrivate::connectToPrimary(int timeoutMs, ConnectionType type)
{
    if (socket && socket->state() == QLocalSocket::ConnectedState)
        return true;
    QElapsedTimer timer;
    timer.start();
    return reachPrimary(timeoutMs)
           && greetPrimary(int(qMax<qint64>(0, timeoutMs - timer.elapsed())), type);
}

bool InstanceGuardPrivate::reachPrimary(int timeoutMs)
{
    if (!socket)
        socket = new QLocalSocket();
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (socket->state() == QLocalSocket::ConnectedState)
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        randomSleep();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(serverName(), QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState)
            socket->waitForConnected(int(qMax<qint64>(0, timeoutMs - timer.elapsed())));
    }
}

bool InstanceGuardPrivate::greetPrimary(int timeoutMs, ConnectionType type)
{
    socket->write(initMessage(blockName.toLatin1(), type, instanceNumber));
    socket->flush();
    return socket->waitForBytesWritten(timeoutMs);
}

qint64 InstanceGuardPrivate::primaryPid()
{
    if (server && !ownsBlock)
        return QCoreApplication::applicationPid();
    memory.lock();
    const qint64 pid = block()->primaryPid;
    memory.unlock();
    return pid;
}

QByteArray InstanceGuardPrivate::primaryUser()
{
    if (server && !ownsBlock)
        return userName().toUtf8();
    memory.lock();
    const QByteArray user = Private::primaryUser(*block());
    memory.unlock();
    return user;
}

bool InstanceGuardPrivate::isOwnUser(QLocalSocket *connection) const
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(connection->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &length)
        != 0)
        return false;
    return credentials.uid == ::geteuid();
}

void InstanceGuardPrivate::acceptConnections()
{
    while (QLocalSocket *connection = server->nextPendingConnection()) {
        if (!isOwnUser(connection)) {
            qWarning("InstanceGuard: Closed a connection of another user.");
            connection->abort();
            connection->deleteLater();
            continue;
        }
        m_connections.insert(connection, ConnectionReader(blockName.toLatin1()));
        connect(connection, &QLocalSocket::readyRead, this,
                [this, connection] { readConnection(connection); });
        connect(connection, &QLocalSocket::disconnected, this,
                [this, connection] { endConnection(connection); });
        if (connection->bytesAvailable() > 0)
            readConnection(connection);
    }
}

void InstanceGuardPrivate::readConnection(QLocalSocket *connection)
{
    auto it = m_connections.find(connection);
    if (it == m_connections.end())
        return;
    const ConnectionReader::Step step = it->feed(connection->readAll());
    if (step.close) {
        dropConnection(connection);
        return;
    }
    if (!step.handshake)
        return;
    const ConnectionType type = *step.handshake;
    if (type == ConnectionType::NewInstance
        || (type == ConnectionType::SecondaryInstance
            && options.testFlag(InstanceGuard::NotifySecondary)))
        Q_EMIT q->instanceStarted();
}

void InstanceGuardPrivate::endConnection(QLocalSocket *connection)
{
    if (!m_connections.contains(connection))
        return;
    readConnection(connection);
    const auto it = m_connections.constFind(connection);
    if (it == m_connections.cend())
        return;
    const quint32 id = it->instanceId();
    const std::optional<QByteArray> message = it->finish();
    m_connections.erase(it);
    connection->disconnect(this);
    connection->deleteLater();
    if (message)
        Q_EMIT q->receivedMessage(id, *message);
}

void InstanceGuardPrivate::dropConnection(QLocalSocket *connection)
{
    m_connections.remove(connection);
    connection->disconnect(this);
    connection->abort();
    connection->deleteLater();
}

} // namespace Private

InstanceGuard::InstanceGuard(int &argc, char **argv, bool allowSecondary, Modes options,
                             int timeoutMs)
    : QApplication(argc, argv)
    , d(new Private::InstanceGuardPrivate(this, options))
{
    d->start(allowSecondary, timeoutMs);
}

InstanceGuard::~InstanceGuard()
{
    delete d;
}

bool InstanceGuard::isPrimary() const
{
    return d->server != nullptr;
}

bool InstanceGuard::isSecondary() const
{
    return d->server == nullptr;
}

quint32 InstanceGuard::instanceId() const
{
    return d->instanceNumber;
}

qint64 InstanceGuard::primaryPid() const
{
    return d->primaryPid();
}

QString InstanceGuard::primaryUser() const
{
    return QString::fromUtf8(d->primaryUser());
}

QString InstanceGuard::currentUser() const
{
    return Private::InstanceGuardPrivate::userName();
}

QString InstanceGuard::blockName() const
{
    return d->blockName;
}

bool InstanceGuard::sendMessage(const QByteArray &message, int timeoutMs)
{
    if (isPrimary())
        return false;
    if (!d->connectToPrimary(timeoutMs, Private::ConnectionType::Reconnect))
        return false;
    d->socket->write(message);
    const bool written = d->socket->waitForBytesWritten(timeoutMs);
    d->socket->flush();
    return written;
}

} // namespace App
