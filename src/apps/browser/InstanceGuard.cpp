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
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App {

namespace Private {

namespace {

// Seeds the hash of the block name, so that no other program's block can share it.
constexpr char BLOCK_NAME_SEED[] = "QuilloryInstanceGuard";
constexpr char LOCK_NAME[] = "instance.lock";

// A folder of the user's data, resolved; empty when it cannot be made.
QString makeFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QFileInfo(folder).canonicalFilePath();
}

QString lockPathIn(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(QLatin1String(LOCK_NAME));
}

// What a folder is, whatever path leads to it (a link, a bind mount); empty when it cannot be told.
QByteArray folderIdentity(const QString &folder)
{
    struct stat status {};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return {};
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
}

// A folder of this user on which none of the given permission bits is set.
bool isOwnFolder(const struct stat &status, mode_t closedBits)
{
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & closedBits) == 0;
}

// Only a folder of this user that no one else may enter keeps others from its socket.
bool isPrivateFolder(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && isOwnFolder(status, 0077);
}

// Others can neither put a file at a name in the resolved folder nor put another folder in its place:
// it is this user's and no one else may write to it, and each folder above it is this user's or the
// system's and either closed to others' writing or one where only an entry's owner may move it.
bool isClosedToOthers(const QString &folder)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !isOwnFolder(status, 0022))
        return false;
    for (QString above = QFileInfo(folder).path();; above = QFileInfo(above).path()) {
        if (::lstat(QFile::encodeName(above).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
            || (status.st_uid != ::geteuid() && status.st_uid != 0)
            || ((status.st_mode & 0022) != 0 && (status.st_mode & S_ISVTX) == 0))
            return false;
        if (above == QLatin1String("/"))
            return true;
    }
}

} // namespace

void randomSleep()
{
    const quint64 r = QRandomGenerator::global()->generate();
    QThread::msleep(8 + (r * 10) / (quint64(1) << 32));
}

bool isOwnUser(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

InstanceGuardPrivate::InstanceGuardPrivate(InstanceGuard *q, InstanceGuard::Modes options, int timeoutMs)
    : q(q)
    , options(options)
    , timeoutMs(timeoutMs)
    , configFolder(makeFolder(QStandardPaths::AppConfigLocation))
    , dataFolder(makeFolder(QStandardPaths::AppLocalDataLocation))
    , configIdentity(folderIdentity(configFolder))
    , blockName(computeBlockName())
{
    if (!configFolder.isEmpty())
        configLock = std::make_unique<InstanceLock>(QDir(configFolder).filePath(QLatin1String(LOCK_NAME)));
    // Where both are one folder, its one lock guards them both.
    if (!dataFolder.isEmpty() && folderIdentity(dataFolder) != folderIdentity(configFolder))
        dataLock = std::make_unique<InstanceLock>(QDir(dataFolder).filePath(QLatin1String(LOCK_NAME)));
}

InstanceGuardPrivate::~InstanceGuardPrivate()
{
    delete socket;
    socket = nullptr;
    if (server) {
        server->close();
        delete server;
        server = nullptr;
    }
    if (role == Role::Primary && m_memory.isOpen() && m_memory.lock(timeoutMs)) {
        InstanceBlock *b = m_memory.block();
        b->primary = false;
        b->primaryPid = -1;
        setPrimaryUser(*b, {});
        updateChecksum(*b);
        m_memory.unlock();
    }
    m_memory.close();
    // The locks go last, so that a start that takes them finds no socket of this instance.
    dataLock.reset();
    configLock.reset();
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
    // Starts on other data (another home or configuration folder) never meet, and every path to
    // the same folder gives the same name.
    hash.addData(configIdentity);
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The socket lies in the user's runtime folder, which no one else can enter. Without one, it lies
// beside the lock in the configuration folder, while that is still the folder the name was made
// for and closed to others: in the shared temporary folder, where Qt would put it, another user
// could take the name first and keep later starts from this one. Where neither folder will do,
// Qt's own place with user-only access. However deep a folder lies, the socket stays in it.
InstanceSocketAddress InstanceGuardPrivate::serverAddress() const
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) {
        if (InstanceSocketAddress address(runtime, blockName); address.isValid())
            return address;
    }
    if (!configFolder.isEmpty() && folderIdentity(configFolder) == configIdentity
        && isClosedToOthers(configFolder)) {
        if (InstanceSocketAddress address(configFolder, blockName); address.isValid())
            return address;
    }
    return InstanceSocketAddress(QDir::tempPath(), blockName);
}

void InstanceGuardPrivate::start(bool allowSecondary)
{
    if (!configLock) {
        refusingLockPath = lockPathIn(QStandardPaths::AppConfigLocation);
        qWarning().noquote() << "InstanceGuard: Cannot make the configuration folder"
                             << QFileInfo(refusingLockPath).path();
        refuse(InstanceGuard::Refusal::ConfigurationNotLockable);
        return;
    }
    if (dataFolder.isEmpty()) {
        refusingLockPath = lockPathIn(QStandardPaths::AppLocalDataLocation);
        qWarning().noquote() << "InstanceGuard: Cannot make the data folder" << QFileInfo(refusingLockPath).path();
        refuse(InstanceGuard::Refusal::DataNotLockable);
        return;
    }

    // The primary may be ending, or starting, as this start looks: the lock and the socket are
    // tried in turn until the time is up. Only a retry waits its turn; the first try is at once.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        switch (takeLocks()) {
        case InstanceLock::State::Taken:
            startPrimary();
            return;
        case InstanceLock::State::NotLockable:
            qWarning().noquote() << "InstanceGuard: Cannot lock" << refusingLockPath;
            refuse(refusingLockPath == configLock->path() ? InstanceGuard::Refusal::ConfigurationNotLockable
                                                          : InstanceGuard::Refusal::DataNotLockable);
            return;
        case InstanceLock::State::LeftOver:
            refuse(InstanceGuard::Refusal::LockLeftOver);
            return;
        case InstanceLock::State::NotAFile:
            qWarning().noquote() << "InstanceGuard: The lock is not a file:" << refusingLockPath;
            refuse(InstanceGuard::Refusal::LockNotAFile);
            return;
        case InstanceLock::State::AnotherAccounts:
            refuse(InstanceGuard::Refusal::LockOfAnotherAccount);
            return;
        case InstanceLock::State::Held:
            break;
        }
        if (reachPrimaryOnce(int(qMax<qint64>(0, timeoutMs - timer.elapsed()))))
            break;
        if (timer.elapsed() >= timeoutMs) {
            qWarning().noquote() << "InstanceGuard: Another instance holds" << refusingLockPath
                                 << "and cannot be reached on" << serverAddress().path();
            refuse(InstanceGuard::Refusal::PrimaryOutOfReach);
            return;
        }
        randomSleep();
    }

    if (allowSecondary) {
        startSecondary();
        if (options.testFlag(InstanceGuard::NotifySecondary))
            greetPrimary(timeoutMs, ConnectionType::SecondaryInstance);
        else
            socket->abort();
        if (m_memory.isOpen())
            m_memory.unlock();
        return;
    }
    greetPrimary(timeoutMs, ConnectionType::NewInstance);
    q->d = nullptr;
    delete this;
    std::exit(0);
}

InstanceLock::State InstanceGuardPrivate::takeLocks()
{
    for (InstanceLock *lock : {configLock.get(), dataLock.get()}) {
        if (!lock)
            continue;
        const InstanceLock::State state = lock->tryLock();
        if (state == InstanceLock::State::Taken)
            continue;
        configLock->unlock();
        if (dataLock)
            dataLock->unlock();
        refusingLockPath = lock->path();
        return state;
    }
    refusingLockPath.clear();
    return InstanceLock::State::Taken;
}

// Returns with the block locked.
bool InstanceGuardPrivate::openBlock()
{
    if (m_memory.open(blockKey(blockName), timeoutMs))
        return true;
    qWarning().noquote() << "InstanceGuard: Going on without the shared block:" << m_memory.errorString();
    return false;
}

void InstanceGuardPrivate::startPrimary()
{
    role = Role::Primary;
    instanceNumber = 0;
    if (openBlock()) {
        InstanceBlock *b = m_memory.block();
        b->primary = true;
        b->primaryPid = QCoreApplication::applicationPid();
        setPrimaryUser(*b, userName().toUtf8());
        updateChecksum(*b);
        m_memory.unlock();
    }
    listen();
}

// Leaves the block locked, if there is one.
void InstanceGuardPrivate::startSecondary()
{
    role = Role::Secondary;
    if (!openBlock()) {
        instanceNumber = quint32(QCoreApplication::applicationPid());
        return;
    }
    InstanceBlock *b = m_memory.block();
    b->secondary += 1;
    updateChecksum(*b);
    instanceNumber = b->secondary;
}

void InstanceGuardPrivate::refuse(InstanceGuard::Refusal reason)
{
    role = Role::Refused;
    refusal = reason;
    delete socket;
    socket = nullptr;
}

void InstanceGuardPrivate::listen()
{
    // A socket file that no one answers on is what a killed primary left. One that answers is
    // another process's, which keeps it: later starts will not reach this instance.
    InstanceSocketAddress address = serverAddress();
    if (answers(address.address())) {
        qWarning().noquote() << "InstanceGuard: Another process listens on" << address.path()
                             << "; later starts cannot reach this instance.";
        return;
    }
    QLocalServer::removeServer(address.address());
    server = new QLocalServer();
    server->setSocketOptions(options.testFlag(InstanceGuard::PerUser) ? QLocalServer::UserAccessOption
                                                                       : QLocalServer::WorldAccessOption);
    connect(server, &QLocalServer::newConnection, this, &InstanceGuardPrivate::acceptConnections);
    if (!server->listen(address.address()))
        qWarning().noquote() << "InstanceGuard: Unable to listen on" << address.path() << ":" << server->errorString();
    // The server removes its socket through the address as it closes.
    m_serverAddress = std::make_unique<InstanceSocketAddress>(std::move(address));
}

bool InstanceGuardPrivate::answers(const QString &address) const
{
    QLocalSocket probe;
    probe.connectToServer(address);
    const bool answered = probe.state() == QLocalSocket::ConnectedState || probe.waitForConnected(timeoutMs);
    probe.abort();
    return answered;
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
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (reachPrimaryOnce(int(qMax<qint64>(0, timeoutMs - timer.elapsed()))))
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        randomSleep();
    }
}

// A process of another user may listen at the name where no folder of this user's keeps others
// out: it hears nothing from this one.
bool InstanceGuardPrivate::reachPrimaryOnce(int timeoutMs)
{
    if (!socket)
        socket = new QLocalSocket();
    if (socket->state() == QLocalSocket::ConnectedState)
        return true;
    socket->abort();
    const InstanceSocketAddress address = serverAddress();
    socket->connectToServer(address.address(), QIODevice::ReadWrite);
    if (socket->state() == QLocalSocket::ConnectingState)
        socket->waitForConnected(timeoutMs);
    if (socket->state() != QLocalSocket::ConnectedState) {
        socket->abort();
        return false;
    }
    if (isOwnUser(socket->socketDescriptor()))
        return true;
    if (!m_toldOfAStranger) {
        qWarning().noquote() << "InstanceGuard: The process that listens on" << address.path()
                             << "is another user's; it is not greeted.";
        m_toldOfAStranger = true;
    }
    socket->abort();
    return false;
}

bool InstanceGuardPrivate::greetPrimary(int timeoutMs, ConnectionType type)
{
    socket->write(initMessage(blockName.toLatin1(), type, instanceNumber));
    socket->flush();
    return socket->waitForBytesWritten(timeoutMs);
}

qint64 InstanceGuardPrivate::primaryPid()
{
    if (role == Role::Primary)
        return QCoreApplication::applicationPid();
    if (m_memory.lock(timeoutMs)) {
        const qint64 pid = m_memory.block()->primaryPid;
        m_memory.unlock();
        return pid;
    }
    return configLock ? configLock->ownerPid() : -1;
}

QByteArray InstanceGuardPrivate::primaryUser()
{
    if (role != Role::Primary && m_memory.lock(timeoutMs)) {
        const QByteArray user = Private::primaryUser(*m_memory.block());
        m_memory.unlock();
        return user;
    }
    // The primary holds a lock in this user's folder and, once reached, is known to run as this user.
    return userName().toUtf8();
}

void InstanceGuardPrivate::acceptConnections()
{
    while (QLocalSocket *connection = server->nextPendingConnection()) {
        if (!isOwnUser(connection->socketDescriptor())) {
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
    , d(new Private::InstanceGuardPrivate(this, options, timeoutMs))
{
    d->start(allowSecondary);
}

InstanceGuard::~InstanceGuard()
{
    delete d;
}

bool InstanceGuard::isPrimary() const
{
    return d->role == Private::InstanceGuardPrivate::Role::Primary;
}

bool InstanceGuard::isSecondary() const
{
    return !isPrimary();
}

InstanceGuard::Refusal InstanceGuard::refusal() const
{
    return d->refusal;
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

QString InstanceGuard::refusingLockPath() const
{
    return d->refusingLockPath;
}

bool InstanceGuard::sendMessage(const QByteArray &message, int timeoutMs)
{
    if (d->role != Private::InstanceGuardPrivate::Role::Secondary)
        return false;
    if (!d->connectToPrimary(timeoutMs, Private::ConnectionType::Reconnect))
        return false;
    d->socket->write(message);
    const bool written = d->socket->waitForBytesWritten(timeoutMs);
    d->socket->flush();
    return written;
}

} // namespace App
