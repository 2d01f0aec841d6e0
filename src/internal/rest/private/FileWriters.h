#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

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
    // Calls `then` once no writer writes `path`: at once when none does and nothing waits for it,
    // otherwise on a later turn of the event loop, in the order asked, and only while `context`
    // lives.
    void after(const QString &path, QObject *context, std::function<void()> then);

private:
    struct Waiter
    {
        QString path;
        QPointer<QObject> context;
        std::function<void()> then;
    };

    bool isWritten(const QString &path) const;
    bool isAwaited(const QString &path) const;
    // Calls those that wait for `path`, in turn, until one of them begins to write it again.
    void callWaiting(const QString &path);

    std::map<quint64, QString> m_writers;
    std::vector<Waiter> m_waiters;
    quint64 m_last = 0;
};

} // namespace Rest::Private
