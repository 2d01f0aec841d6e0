#pragma once

#include <project/processing/ProjectProcessingTask.h>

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

    // `build` makes the task from copies alone; `undo` takes back what the checks made.
    TaskBuild(Build build, std::function<void()> undo, QThread *receiver);

    // On a worker: builds the task, unless dropped before or meanwhile, and hands it to the
    // receiver's thread.
    void run();
    // The built task, once; null when the build was dropped.
    std::unique_ptr<ProjectProcessingTask> take();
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
    QThread *const m_receiver;
    std::mutex m_mutex;
    State m_state = State::Waiting;
    std::unique_ptr<ProjectProcessingTask> m_task;
};

} // namespace Pr::Private
