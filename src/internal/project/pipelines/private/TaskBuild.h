#pragma once

#include <project/Error.h>
#include <project/processing/ProjectProcessingTask.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace Pr::Private {

// A task whose queue is built on the job queue and handed to the thread that asked for it. The
// build may be dropped (a cancel, or the receiver's end) at any time before the task is taken:
// whichever side sees the drop last takes back what the request's checks made, once, and the
// task never runs. Shared by the two threads; every operation is safe on either.
class TaskBuild
{
public:
    using Build = std::function<std::unique_ptr<ProjectProcessingTask>()>;
    using Check = std::function<tl::expected<void, Error>()>;

    // `build` makes the task from copies alone; `undo` takes back what the checks made; `check`,
    // when given, may refuse the task just before it is built.
    TaskBuild(Build build, std::function<void()> undo, QThread *receiver, Check check = {});

    // On a worker: checks and builds the task, unless dropped before or meanwhile, and hands it
    // to the receiver's thread. A refusal builds nothing and takes back what the checks made.
    void run();
    // The built task, once; null when the build was dropped or refused.
    std::unique_ptr<ProjectProcessingTask> take();
    // Why the check refused the task; nothing when it did not. Once the task was taken.
    tl::optional<Error> refusal() const;
    // Does nothing once the task was taken.
    void drop();

private:
    enum class State { Waiting, Building, Built, Dropped, Taken };

    // Moves on to the state unless the build was dropped, which it then settles.
    bool advance(State next);
    // Takes back what the checks made, without the lock.
    void undoDropped(std::unique_ptr<ProjectProcessingTask> task);

    Build m_build;
    std::function<void()> m_undo;
    Check m_check;
    QThread *const m_receiver;
    mutable std::mutex m_mutex;
    State m_state = State::Waiting;
    std::unique_ptr<ProjectProcessingTask> m_task;
    tl::optional<Error> m_refusal;
};

} // namespace Pr::Private
