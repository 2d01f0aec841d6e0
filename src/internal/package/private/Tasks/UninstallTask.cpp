/*
 * Removes the package folder that was opened for removal by handing it to a job on the shared
 * worker queue, forwarding the job's progress to the task and turning the job's end into Completed
 * or Failed. The job holds its own reference to the opened folder, so the folder stays open for as
 * long as the job needs it. A task runs only once, from New.
 */
#include "UninstallTask.h"

#include <package/Logging.h>

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <tbb/QJob.h>
#include <tbb/Queue.h>

#include <memory>

namespace Pk::Private {

namespace {

class RmJob : public Tbb::QJob
{
    Q_OBJECT
public:
    RmJob(std::shared_ptr<const tl::optional<Fs::OpenedFolder>> folder, const Fs::IFileSystem &fs)
        : m_folder(std::move(folder))
        , m_fs(fs)
    {}

    void run(Tbb::JobPtr, Tbb::Thread *) override
    {
        // An empty optional means the folder could not be opened. In that case the job fails
        // without touching the disk. Otherwise the callback emits on the worker thread.
        const bool removed = *m_folder
            && Fs::removeOpenedWithProgress(m_fs, **m_folder,
                                            [this](int c, int total) { Q_EMIT progressChanged(c, total); });
        if (!removed)
            setStatus(Failed);
    }

Q_SIGNALS:
    void progressChanged(int c, int total);

private:
    const std::shared_ptr<const tl::optional<Fs::OpenedFolder>> m_folder;
    const Fs::IFileSystem &m_fs;
};

} // namespace

UninstallTask::UninstallTask(QByteArray id, QString name, QString packageFolder,
                             const Fs::IFileSystem &fs, QObject *parent)
    : UninstallTask(std::move(id), std::move(name), packageFolder, Fs::openForRemoval(packageFolder), fs,
                    parent)
{}

UninstallTask::UninstallTask(QByteArray id, QString name, QString packageFolder,
                             tl::optional<Fs::OpenedFolder> opened, const Fs::IFileSystem &fs,
                             QObject *parent)
    : Task(std::move(id), std::move(name), parent)
    , m_packageFolder(std::move(packageFolder))
    , m_opened(std::make_shared<const tl::optional<Fs::OpenedFolder>>(std::move(opened)))
    , m_fs(fs)
{}

void UninstallTask::run()
{
    // A second run, or a run after any other state, is refused.
    BASE_ASSERT(state() == State::New, return);
    auto job = std::make_shared<RmJob>(m_opened, m_fs);
    // Both connections are made before the job is queued, so that even a job that ends at once
    // reports its end.
    connect(job.get(), &Tbb::QJob::done, this, &UninstallTask::onDone);
    connect(job.get(), &RmJob::progressChanged, this, &UninstallTask::onProgress);
    Tbb::Queue::instance()->enqueue(job);
    setState(State::Running);
}

void UninstallTask::onProgress(int c, int total)
{
    setProgress(c, total);
}

void UninstallTask::onDone(Tbb::JobPtr job)
{
    if (job->isSuccess()) {
        setState(State::Completed);
        return;
    }
    // The task ends Failed whether nothing or only part of the folder was removed.
    qCCritical(log_cat).noquote() << "Package folder removal failed:" << m_packageFolder;
    setState(State::Failed);
}

} // namespace Pk::Private

#include "UninstallTask.moc"
