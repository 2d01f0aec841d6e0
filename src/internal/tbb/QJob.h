#pragma once

#include "Job.h"

#include <QObject>

namespace Tbb {

// A job that reports its start and end through signals. The object lives in the thread that
// created it while the signals are emitted on the worker thread, so receivers elsewhere get them
// queued.
class QJob : public QObject, public Job
{
    Q_OBJECT
public:
    explicit QJob(QObject *parent = nullptr);

    void begin(JobPtr self, Thread *thread) override;
    void end(JobPtr self, Thread *thread) override;

Q_SIGNALS:
    void started(Tbb::JobPtr self);
    // Last, whatever the outcome.
    void done(Tbb::JobPtr self);
    void succeed(Tbb::JobPtr self);
    void failed(Tbb::JobPtr self);
};

} // namespace Tbb
