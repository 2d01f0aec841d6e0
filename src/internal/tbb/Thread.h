#pragma once

#include "JobInterface.h"

#include <QThread>

#include <mutex>

namespace Tbb {

class SchedulerInterface;

// A worker thread: asks its scheduler for work and runs the jobs it gets until told to end. Owned
// by the scheduler, which deletes it after it has ended.
class Thread : public QThread
{
    Q_OBJECT
public:
    explicit Thread(SchedulerInterface *scheduler);

    // 1 for the first worker thread of the process, then counting up across all schedulers.
    unsigned id() const;
    // The job this thread is running, if any.
    JobPtr currentJob() const;

protected:
    void run() override;

private:
    SchedulerInterface *const m_scheduler;
    const unsigned m_id;
    mutable std::mutex m_mutex;
    JobPtr m_currentJob;
};

} // namespace Tbb
