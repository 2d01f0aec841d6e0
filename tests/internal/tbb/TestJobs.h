#pragma once

#include <tbb/Job.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace TbbTest {

// Stays shut until opened; lets a test hold a job inside its run.
class Gate
{
public:
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// A job that runs a function, with a chosen priority.
class FunctionJob : public Tbb::Job
{
public:
    explicit FunctionJob(std::function<void(Tbb::Job &, Tbb::Thread *)> work, int priority = 0)
        : m_work(std::move(work))
        , m_priority(priority)
    {}

    int priority() const override { return m_priority; }
    void run(Tbb::JobPtr, Tbb::Thread *thread) override { m_work(*this, thread); }

private:
    std::function<void(Tbb::Job &, Tbb::Thread *)> m_work;
    int m_priority;
};

inline Tbb::JobPtr makeJob(std::function<void()> work, int priority = 0)
{
    return std::make_shared<FunctionJob>([work = std::move(work)](Tbb::Job &, Tbb::Thread *) { work(); },
                                         priority);
}

// A thread-safe list of names, for the order in which things happened on any thread.
class Record
{
public:
    void add(const QString &entry)
    {
        std::lock_guard lock(m_mutex);
        m_entries << entry;
    }

    QStringList entries() const
    {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_entries;
};

// Collects the debug lines written while it exists, from any thread; `onLine` runs for each one,
// in the writing thread.
class DebugLines
{
public:
    explicit DebugLines(std::function<void(const QString &)> onLine = {})
        : m_onLine(std::move(onLine))
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&DebugLines::handle);
    }

    ~DebugLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QStringList lines() const { return m_record.entries(); }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        DebugLines *current = s_current;
        if (!current)
            return;
        current->m_record.add(message);
        if (current->m_onLine)
            current->m_onLine(message);
    }

    static inline std::atomic<DebugLines *> s_current{nullptr};
    Record m_record;
    std::function<void(const QString &)> m_onLine;
    QtMessageHandler m_previous = nullptr;
};

} // namespace TbbTest
