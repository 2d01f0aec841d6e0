/*
 * started is emitted before the base begin. After the base end frees the policies, succeed or
 * failed is emitted according to the final status, then done.
 */
#include "QJob.h"

#include <mutex>

namespace Tbb {

namespace {

void registerJobPtrMetaType()
{
    static std::once_flag once;
    // Registered once per process under both spellings, so queued signals can carry a JobPtr.
    std::call_once(once, [] {
        qRegisterMetaType<Tbb::JobPtr>("Tbb::JobPtr");
        qRegisterMetaType<Tbb::JobPtr>("tbb::JobPtr");
    });
}

} // namespace

QJob::QJob(QObject *parent)
    : QObject(parent)
{
    registerJobPtrMetaType();
}

void QJob::begin(JobPtr self, Thread *thread)
{
    Q_EMIT started(self);
    Job::begin(self, thread);
}

void QJob::end(JobPtr self, Thread *thread)
{
    Job::end(self, thread);
    if (isSuccess())
        Q_EMIT succeed(self);
    else
        Q_EMIT failed(self);
    Q_EMIT done(self);
}

} // namespace Tbb
