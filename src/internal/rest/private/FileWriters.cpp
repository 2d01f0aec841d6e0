#include "FileWriters.h"

#include <QDir>
#include <QTimer>

#include <algorithm>

namespace Rest::Private {

namespace {

// One file, however its path is spelled.
QString keyOf(const QString &path)
{
    return QDir::cleanPath(path);
}

} // namespace

FileWriters &FileWriters::instance()
{
    static FileWriters writers;
    return writers;
}

quint64 FileWriters::begin(const QString &path)
{
    m_writers.emplace(++m_last, keyOf(path));
    return m_last;
}

void FileWriters::end(quint64 writer)
{
    const auto found = m_writers.find(writer);
    if (found == m_writers.end())
        return;
    const QString path = found->second;
    m_writers.erase(found);
    // Called on a turn of their own: the writer may end inside its owner's release, which no
    // waiter is to run within.
    if (!isWritten(path) && isAwaited(path))
        QMetaObject::invokeMethod(this, [this, path] { callWaiting(path); }, Qt::QueuedConnection);
}

void FileWriters::after(const QString &path, QObject *context, std::function<void(bool free)> then)
{
    const QString key = keyOf(path);
    // Behind those that wait already: a pause takes the file's size before the resume that
    // follows it starts from there.
    if (!isWritten(key) && !isAwaited(key)) {
        then(true);
        return;
    }
    const quint64 id = ++m_lastWaiter;
    m_waiters.push_back({id, key, context, std::move(then)});
    QTimer::singleShot(m_waitLimit, this, [this, id] { giveUp(id); });
}

void FileWriters::giveUp(quint64 waiter)
{
    const auto found = std::find_if(m_waiters.begin(), m_waiters.end(),
                                    [waiter](const Waiter &each) { return each.id == waiter; });
    if (found == m_waiters.end())
        return;
    const Waiter given = std::move(*found);
    m_waiters.erase(found);
    if (given.context)
        given.then(false);
    // Those behind it wait for the writer alone.
    if (!isWritten(given.path) && isAwaited(given.path))
        callWaiting(given.path);
}

void FileWriters::callWaiting(const QString &path)
{
    while (!isWritten(path)) {
        const auto next = std::find_if(m_waiters.begin(), m_waiters.end(),
                                       [&path](const Waiter &waiter) { return waiter.path == path; });
        if (next == m_waiters.end())
            return;
        const Waiter waiter = std::move(*next);
        m_waiters.erase(next);
        if (waiter.context)
            waiter.then(true);
    }
}

bool FileWriters::isWritten(const QString &path) const
{
    return std::any_of(m_writers.cbegin(), m_writers.cend(),
                       [&path](const auto &writer) { return writer.second == path; });
}

bool FileWriters::isAwaited(const QString &path) const
{
    return std::any_of(m_waiters.cbegin(), m_waiters.cend(), [&path](const Waiter &waiter) { return waiter.path == path; });
}

} // namespace Rest::Private
