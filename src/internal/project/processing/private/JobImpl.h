#pragma once

#include <project/FileList.h>
#include <project/MigrationReport.h>
#include <project/processing/Task.h>

#include <tbb/QJob.h>

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Pr::Private {

class SaveProjectTask;

// What a processing task and its job share. The subtasks record into the file list and write the
// report through references, so both live as long as the longer-lived of the two.
struct ProcessingState
{
    FileList fileList;
    MigrationReport report;
    // Where the run keeps its journal (RunJournal): the project folder; empty for a run that
    // keeps none, such as a late rollback.
    QString journalRoot;
    // The project whose creation the run completes, its file saved by the run a kill ended: the
    // journal that run left is taken over and ended with this one.
    QString completedProjectId;
    // The folders the steps copy from (RunJournal).
    QStringList sourceFolders;
};

// Runs the subtasks of one processing task in queue order on one worker thread, with whole
// percents after each one and the cancel flag read between them. Consecutive copies of files and
// folders whose sources and destinations are apart (SharedCopy), up to one folder's tree, are made
// ready in queue order, copied by the workers at once and then recorded in queue order: a cancel
// lets the copies under way end, and the steps that began or made ready what stays, and starts no
// other, as between subtasks.
class JobImpl : public Tbb::QJob
{
    Q_OBJECT

public:
    // The rollback, when given, runs after the last subtask that ran when the job was cancelled or
    // its project file could not be written.
    JobImpl(std::vector<std::unique_ptr<Task>> tasks, std::shared_ptr<ProcessingState> state,
            std::function<void()> rollback = {}, int workers = 1);
    // Deletes the subtasks in queue order.
    ~JobImpl() override;

    void run(Tbb::JobPtr self, Tbb::Thread *thread) override;

    // Lets the running subtask complete and starts no other; emits progressChanged(0) on the
    // calling thread.
    void cancel();
    bool isCancelled() const;

    int size() const;
    // The subtasks whose run failed; complete once the job is done.
    int failedSteps() const;
    // What those of them that place a file or folder were to place, in queue order; complete once
    // the job is done.
    QStringList failedPaths() const;
    // Whether a project file could not be saved; complete once the job is done.
    bool projectFileFailed() const;
    // Whether the rollback ran; complete once the job is done.
    bool rolledBack() const;

Q_SIGNALS:
    // Only when the percent grows; 0 only from cancel.
    void progressChanged(uint progress);

private:
    // The step that saves the project file, when the run has one.
    const SaveProjectTask *projectSave() const;
    bool savesProjectFile() const;
    // The id of the project whose file the run saves: its journal is made for that project.
    QString savedProjectId() const;
    // Runs the subtask at the index, or the copies from it that go together; how many ran.
    std::size_t runFrom(std::size_t first);

    // Declared first so that it outlives the subtasks that refer to it.
    std::shared_ptr<ProcessingState> state_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::atomic_bool cancelled_{false};
    std::atomic_int failed_steps_{0};
    // Written on the worker thread only, read once the job is done.
    QStringList failed_paths_;
    std::atomic_bool project_file_failed_{false};
    std::function<void()> rollback_;
    std::atomic_bool rolled_back_{false};
    int workers_;
};

} // namespace Pr::Private
