#pragma once

#include <network/Utils.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace Rest::Private {

// The download files that a thread may still write. A download's thread can go on writing after
// its handle was released, for as long as the system holds a write: whatever writes or measures
// the file next waits for it, so that no two threads append to one file and no resumption starts
// from a size that is still growing. GUI thread only.
class FileWriters : public QObject
{
public:
    static FileWriters &instance();

    // The new writer's number, which ends it.
    quint64 begin(const QString &path);
    // The writer has closed its file for good. Again, or for a number that never began, nothing.
    void end(quint64 writer);
    // Calls `then(true)` once no writer writes `path`: at once when none does and nothing waits
    // for it, otherwise on a later turn of the event loop, in the order asked, and only while
    // `context` lives. A writer that holds the file longer than the wait limit (a disk that never
    // gives its write back) ends the wait with `then(false)`: nothing waits for good.
    void after(const QString &path, QObject *context, std::function<void(bool free)> then);

    // How long a waiter waits for a writer at most.
    static constexpr std::chrono::milliseconds DEFAULT_WAIT_LIMIT = Net::DEFAULT_TRANSFER_TIMEOUT;
    void setWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }

private:
    struct Waiter
    {
        quint64 id;
        QString path;
        QPointer<QObject> context;
        std::function<void(bool free)> then;
    };

    bool isWritten(const QString &path) const;
    bool isAwaited(const QString &path) const;
    // Calls those that wait for `path`, in turn, until one of them begins to write it again.
    void callWaiting(const QString &path);
    // The waiter's limit has passed while the file is still written.
    void giveUp(quint64 waiter);

    std::map<quint64, QString> m_writers;
    std::vector<Waiter> m_waiters;
    quint64 m_last = 0;
    quint64 m_lastWaiter = 0;
    std::chrono::milliseconds m_waitLimit = DEFAULT_WAIT_LIMIT;
};

} // namespace Rest::Private
