#include "InstanceMemory.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <unistd.h>

namespace App::Private {

namespace {

constexpr char KEY_SEED[] = "QuilloryInstanceKey";
// Closing waits this long for the lock before it leaves the block to whoever holds it.
constexpr int CLOSE_LOCK_MS = 1000;

// Only the owner may use it, and the owner made it: another user who made an object under our
// key and handed it to us could still change or remove it.
bool isOwn(const ipc_perm &permissions)
{
    const uid_t user = ::geteuid();
    return permissions.uid == user && permissions.cuid == user && (permissions.mode & 0077) == 0;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// semctl's fourth argument, which the program declares itself.
union SemaphoreArgument
{
    int value;
    semid_ds *status;
};

enum class Acquired {
    Locked,
    TimedOut,
    Gone,
    Failed,
};

// The semaphore is 0 while the block is free: a new one needs no first value, and a process that
// dies holding it gives it back through the undo of its operations.
Acquired acquire(int semaphore, int timeoutMs)
{
    sembuf operations[2] = {{0, 0, 0}, {0, 1, SEM_UNDO}};
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const qint64 left = qMax<qint64>(0, timeoutMs - timer.elapsed());
        timespec limit{time_t(left / 1000), long(left % 1000) * 1000000L};
        if (::semtimedop(semaphore, operations, 2, &limit) == 0)
            return Acquired::Locked;
        switch (errno) {
        case EINTR:
            continue;
        case EAGAIN:
            return Acquired::TimedOut;
        case EIDRM:
        case EINVAL:
            return Acquired::Gone;
        default:
            return Acquired::Failed;
        }
    }
}

} // namespace

key_t blockKey(const QString &blockName)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(KEY_SEED, int(sizeof KEY_SEED) - 1);
    hash.addData(blockName.toUtf8());
    const key_t key = key_t(qFromBigEndian<quint32>(hash.result().constData()));
    return key == IPC_PRIVATE ? key_t(1) : key;
}

InstanceMemory::~InstanceMemory()
{
    close();
}

bool InstanceMemory::open(key_t key, int timeoutMs)
{
    close();
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        bool made = true;
        m_semaphore = ::semget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
        if (m_semaphore < 0 && errno == EEXIST) {
            made = false;
            m_semaphore = ::semget(key, 0, 0);
        }
        if (m_semaphore < 0)
            return fail(systemError("the lock cannot be opened"));
        semid_ds status{};
        SemaphoreArgument argument{};
        argument.status = &status;
        if (::semctl(m_semaphore, 0, IPC_STAT, argument) != 0)
            return fail(systemError("the lock cannot be read"));
        if (!isOwn(status.sem_perm) || status.sem_nsems != 1)
            return fail(QStringLiteral("the lock under the key is not this user's"));

        switch (acquire(m_semaphore, int(qMax<qint64>(0, timeoutMs - timer.elapsed())))) {
        case Acquired::Locked:
            break;
        case Acquired::Gone:
            // The last process to leave removed it; make it anew while there is time.
            if (timer.elapsed() < timeoutMs)
                continue;
            return fail(QStringLiteral("the lock went away"));
        case Acquired::TimedOut:
            return fail(QStringLiteral("the lock is held longer than %1 ms").arg(timeoutMs));
        case Acquired::Failed:
            return fail(systemError("the lock cannot be taken"));
        }
        if (openLocked(key))
            return true;
        const QString reason = m_error;
        if (made)
            ::semctl(m_semaphore, 0, IPC_RMID);
        else
            unlock();
        return fail(reason);
    }
}

bool InstanceMemory::openLocked(key_t key)
{
    bool made = true;
    m_memory = ::shmget(key, sizeof(InstanceBlock), IPC_CREAT | IPC_EXCL | 0600);
    if (m_memory < 0 && errno == EEXIST) {
        made = false;
        m_memory = ::shmget(key, 0, 0);
    }
    if (m_memory < 0) {
        m_error = systemError("the block cannot be opened");
        return false;
    }
    shmid_ds status{};
    if (::shmctl(m_memory, IPC_STAT, &status) != 0) {
        m_error = systemError("the block cannot be read");
        return false;
    }
    if (!isOwn(status.shm_perm) || status.shm_segsz != sizeof(InstanceBlock)) {
        m_error = QStringLiteral("the block under the key is not this user's");
        return false;
    }
    void *address = ::shmat(m_memory, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1)) {
        m_error = systemError("the block cannot be attached");
        return false;
    }
    m_block = static_cast<InstanceBlock *>(address);
    // Made and set up under the lock, a block is inconsistent only when a writer died; with no
    // process attached, it is what a killed instance left.
    if (made || status.shm_nattch == 0 || !isConsistent(*m_block))
        initialiseBlock(*m_block);
    return true;
}

bool InstanceMemory::lock(int timeoutMs)
{
    return m_block && acquire(m_semaphore, timeoutMs) == Acquired::Locked;
}

void InstanceMemory::unlock()
{
    sembuf operation{0, -1, SEM_UNDO | IPC_NOWAIT};
    ::semop(m_semaphore, &operation, 1);
}

void InstanceMemory::close()
{
    if (m_block) {
        const bool locked = acquire(m_semaphore, CLOSE_LOCK_MS) == Acquired::Locked;
        ::shmdt(m_block);
        m_block = nullptr;
        shmid_ds status{};
        if (locked && ::shmctl(m_memory, IPC_STAT, &status) == 0 && status.shm_nattch == 0) {
            ::shmctl(m_memory, IPC_RMID, nullptr);
            // Removing the semaphore lets go of it too.
            ::semctl(m_semaphore, 0, IPC_RMID);
        } else if (locked) {
            unlock();
        }
    }
    m_memory = -1;
    m_semaphore = -1;
}

bool InstanceMemory::fail(const QString &reason)
{
    m_error = reason;
    m_block = nullptr;
    m_memory = -1;
    m_semaphore = -1;
    return false;
}

} // namespace App::Private
