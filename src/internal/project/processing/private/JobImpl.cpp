#include "JobImpl.h"

#include "SaveProjectTask.h"

namespace Pr::Private {

JobImpl::JobImpl(std::vector<std::unique_ptr<Task>> tasks, std::shared_ptr<ProcessingState> state,
                 std::function<void()> rollback)
    : state_(std::move(state))
    , tasks_(std::move(tasks))
    , rollback_(std::move(rollback))
{
}

JobImpl::~JobImpl()
{
    for (auto &task : tasks_)
        task.reset();
}

void JobImpl::run(Tbb::JobPtr, Tbb::Thread *)
{
    state_->started = QDateTime::currentDateTime();
    const std::size_t count = tasks_.size();
    uint lastPercent = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Task &task = *tasks_[i];
        task.run();
        if (task.hasFailed()) {
            ++failed_steps_;
            if (qobject_cast<SaveProjectTask *>(&task))
                project_file_failed_ = true;
        }
        if (cancelled_.load())
            break;
        // Single precision on purpose: the percents users have always seen, 52 after 53 of 100.
        const float fraction = float(i + 1) / float(count);
        const float product = fraction * 100.0f;
        const auto percent = static_cast<uint>(product);
        if (percent > lastPercent) {
            lastPercent = percent;
            Q_EMIT progressChanged(percent);
        }
    }
    if (rollback_ && (cancelled_.load() || project_file_failed_.load())) {
        rollback_();
        rolled_back_ = true;
    }
}

void JobImpl::cancel()
{
    cancelled_.store(true);
    Q_EMIT progressChanged(0);
}

bool JobImpl::isCancelled() const
{
    return cancelled_.load();
}

int JobImpl::size() const
{
    return int(tasks_.size());
}

int JobImpl::failedSteps() const
{
    return failed_steps_.load();
}

bool JobImpl::projectFileFailed() const
{
    return project_file_failed_.load();
}

bool JobImpl::rolledBack() const
{
    return rolled_back_.load();
}

} // namespace Pr::Private
