#include "UnzipTask.h"

#include <package/Logging.h>
#include <package/private/UnzipJob.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <tbb/Queue.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace Pk::Private {

namespace {

QString extractionFolderOf(const QString &destination)
{
    return Fs::join(QVector<QString>{Fs::getPath(Fs::getPath(destination)), QStringLiteral(".tmp"),
                                     Fs::getFilename(destination)});
}

} // namespace

UnzipTask::UnzipTask(QByteArray id, QString name, QString archivePath, QString destination,
                     quint64 extractedEntries, QObject *parent)
    : Task(std::move(id), std::move(name), parent)
    , zip_fpath_(std::move(archivePath))
    , m_destination(std::move(destination))
    , m_extractionFolder(extractionFolderOf(m_destination))
    , m_archiveSize(QFileInfo(zip_fpath_).size())
    , m_extractedEntries(extractedEntries)
{}

void UnzipTask::run()
{
    BASE_ASSERT(!m_job, return);
    // Without a destination the extraction folder would be a relative path of the working folder.
    if (m_destination.isEmpty()) {
        qCCritical(log_cat).noquote().nospace()
            << "Unpacking refused: no destination folder for " << zip_fpath_;
        removeArchive();
        setState(State::Failed);
        return;
    }
    // The entries counted as written went with their folder.
    if (!QFileInfo::exists(m_extractionFolder))
        m_extractedEntries = 0;
    m_job = createJob(zip_fpath_, m_extractionFolder, m_extractedEntries);
    connect(m_job.get(), &UnzipJob::progressChanged, this, &UnzipTask::onProgressChanged);
    connect(m_job.get(), &UnzipJob::done, this, &UnzipTask::onDone);
    Tbb::Queue::instance()->enqueue(m_job);
    setState(State::Running);
}

void UnzipTask::stop()
{
    if (state() == State::Running) {
        waitForStop();
        return;
    }
    BASE_ASSERT(state() == State::Paused || state() == State::Suspended, return);
    removeExtractionFolder();
    removeArchive();
    setState(State::Stopped);
}

void UnzipTask::pause()
{
    BASE_ASSERT(state() == State::Running, return);
    setState(State::Paused);
    waitForStop();
}

void UnzipTask::resume()
{
    BASE_ASSERT(state() == State::Paused || state() == State::Suspended, return);
    setError(Error::None);
    run();
}

void UnzipTask::waitForStop()
{
    if (!m_job)
        return;
    m_job->requestStop();
    // The job's end arrives as a queued call of onDone, whether the job ended before this wait
    // began or during it; onDone drops the job.
    while (m_job)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
}

std::shared_ptr<UnzipJob> UnzipTask::createJob(const QString &archivePath,
                                               const QString &extractionFolder,
                                               quint64 extractedEntries) const
{
    return std::make_shared<UnzipJob>(archivePath, extractionFolder, extractedEntries);
}

void UnzipTask::onProgressChanged(qlonglong cur)
{
    setProgress(cur, m_archiveSize);
}

void UnzipTask::onDone(Tbb::JobPtr job)
{
    if (job != m_job)
        return;
    const std::shared_ptr<UnzipJob> ended = std::exchange(m_job, nullptr);
    if (state() == State::Paused) {
        m_extractedEntries = ended->count();
        return;
    }
    if (ended->error() == Error::NoDiskSpace) {
        m_extractedEntries = ended->count();
        setError(Error::NoDiskSpace);
        setState(State::Suspended);
        return;
    }
    removeArchive();
    switch (ended->getStatus()) {
    case Tbb::JobInterface::Succeeded:
        // Workers count the bytes read within their own entries only; the headers before them, and
        // what a small archive's read-ahead took in with those, count nowhere. The whole archive
        // has been read once it is unpacked.
        setProgress(m_archiveSize, m_archiveSize);
        moveIntoPlace();
        break;
    case Tbb::JobInterface::Aborted:
        removeExtractionFolder();
        setState(State::Stopped);
        break;
    default:
        removeExtractionFolder();
        setState(State::Failed);
        break;
    }
}

void UnzipTask::moveIntoPlace()
{
    if (QDir().mkpath(Fs::getPath(m_destination))
        && QDir().rename(m_extractionFolder, m_destination)) {
        setState(State::Completed);
        return;
    }
    qCCritical(log_cat).noquote() << "Failed to move extracted package from" << m_extractionFolder
                                  << "to" << m_destination;
    removeExtractionFolder();
    setState(State::Failed);
}

void UnzipTask::removeArchive()
{
    BASE_ASSERT(QFile::remove(zip_fpath_), );
}

void UnzipTask::removeExtractionFolder()
{
    QDir extract_dir(m_extractionFolder);
    BASE_ASSERT(extract_dir.removeRecursively(), );
}

} // namespace Pk::Private
