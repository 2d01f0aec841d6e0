#include "UnzipTask.h"

#include <package/Logging.h>
#include <package/private/InstalledPackage.h>
#include <package/private/UnzipJob.h>

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <fs/RegularFile.h>
#include <fs/TreeBelow.h>
#include <fs/TreeRemoval.h>
#include <tbb/Queue.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>
#include <stdio.h>
#include <sys/stat.h>

namespace Pk::Private {

namespace {

qint64 archiveSizeIn(const tl::optional<UnpackingFolders> &folders)
{
    struct stat status {};
    if (!folders
        || ::fstatat(folders->downloads.get(), QFile::encodeName(folders->archive).constData(), &status,
                     AT_SYMLINK_NOFOLLOW)
               != 0
        || !S_ISREG(status.st_mode))
        return 0;
    return status.st_size;
}

// Renames the entry without replacing one of that name at the destination, even an empty folder.
bool renameWithoutReplacing(int from, const QByteArray &name, int to)
{
    if (::renameat2(from, name.constData(), to, name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the flag: the name is looked up first, at the risk of a race that
    // replaces an empty folder at most.
    struct stat status {};
    return errno == EINVAL && ::fstatat(to, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        && errno == ENOENT && ::renameat(from, name.constData(), to, name.constData()) == 0;
}

// The manifest of the package folder `name` of the open folder, read through the folder's
// descriptor: a folder of this user, no link, holding a regular file of this user; no value
// otherwise.
tl::optional<QByteArray> ownManifestIn(int folder, const QByteArray &name)
{
    const Fs::Descriptor package(
        ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat packageStatus {}, manifestStatus {};
    if (package.get() < 0 || ::fstat(package.get(), &packageStatus) != 0 || packageStatus.st_uid != ::geteuid())
        return tl::nullopt;
    const Fs::Descriptor manifest(
        ::openat(package.get(), MANIFEST_FILENAME, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (manifest.get() < 0 || ::fstat(manifest.get(), &manifestStatus) != 0 || !S_ISREG(manifestStatus.st_mode)
        || manifestStatus.st_uid != ::geteuid())
        return tl::nullopt;
    const tl::expected<QByteArray, Fs::Error> bytes =
        Fs::readOpenedRegularFile(manifest.get(), MANIFEST_SIZE_LIMIT, QLatin1String(MANIFEST_FILENAME));
    return bytes ? tl::optional<QByteArray>(*bytes) : tl::nullopt;
}

} // namespace

UnzipTask::UnzipTask(QByteArray id, QString name, QString archivePath, QString destination,
                     quint64 extractedEntries, tl::optional<UnpackingFolders> folders, const Fs::IFileSystem &fs,
                     QObject *parent)
    : Task(std::move(id), std::move(name), parent)
    , zip_fpath_(std::move(archivePath))
    , m_destination(std::move(destination))
    , m_folders(std::move(folders))
    , m_fs(fs)
    , m_archiveSize(archiveSizeIn(m_folders))
    , m_extractedEntries(extractedEntries)
{}

void UnzipTask::run()
{
    BASE_ASSERT(!m_job, return);
    if (!m_folders) {
        qCCritical(log_cat).noquote().nospace()
            << "Unpacking refused: its folders cannot be opened (" << zip_fpath_ << ", " << m_destination << ")";
        setState(State::Failed);
        return;
    }
    startJob();
    setState(State::Running);
}

void UnzipTask::startJob()
{
    // The entries counted as written went with their folder.
    if (!hasExtractionFolder())
        m_extractedEntries = 0;
    m_job = createJob(m_fs, m_folders->downloads.get(), m_folders->archive, m_folders->package,
                      m_extractedEntries);
    connect(m_job.get(), &UnzipJob::progressChanged, this, &UnzipTask::onProgressChanged);
    connect(m_job.get(), &UnzipJob::done, this, &UnzipTask::onDone);
    Tbb::Queue::instance()->enqueue(m_job);
}

void UnzipTask::stop()
{
    // The job's end does what the stop asks: the window never waits for a job that has to finish
    // an entry, or that waits for a worker thread. A job that has ended but whose end was not taken
    // yet is stopped all the same, here: what the user cancelled before it showed as installed is
    // never installed, whichever side of the job's last entry the stop came.
    if (m_job) {
        m_job->requestStop();
        m_stopping = true;
        endWithoutWaiting();
        return;
    }
    BASE_ASSERT(state() == State::Paused || state() == State::Suspended, return);
    removeFiles();
    setState(State::Stopped);
}

void UnzipTask::removeFiles()
{
    BASE_ASSERT(!m_job && m_folders, return);
    removeExtractionFolder();
    removeArchive();
}

void UnzipTask::pause()
{
    BASE_ASSERT(state() == State::Running, return);
    m_resumeAtEnd = false;
    setState(State::Paused);
    if (!m_job)
        return;
    m_job->requestStop();
    endWithoutWaiting();
}

void UnzipTask::resume()
{
    BASE_ASSERT(state() == State::Paused || state() == State::Suspended, return);
    setError(Error::None);
    if (!m_job) {
        run();
        return;
    }
    m_resumeAtEnd = true;
    setState(State::Running);
}

void UnzipTask::waitForStop()
{
    if (!m_job)
        return;
    m_job->requestStop();
    if (endWithoutWaiting())
        return;
    // The job is still running: its end, posted from now on, wakes this loop and arrives as a
    // queued call of onDone, which drops the job.
    while (m_job)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
}

bool UnzipTask::endWithoutWaiting()
{
    // A job taken off the queue never runs and never tells its end.
    if (!Tbb::Queue::instance()->dequeue(m_job))
        return takeEnd();
    const std::shared_ptr<UnzipJob> unstarted = std::exchange(m_job, nullptr);
    end(*unstarted, Tbb::JobInterface::Aborted);
    return true;
}

bool UnzipTask::takeEnd()
{
    // The job's queued call of onDone is still to come, and then finds the job already dropped.
    if (!m_job || !m_job->hasEnded())
        return false;
    const std::shared_ptr<UnzipJob> ended = std::exchange(m_job, nullptr);
    end(*ended, ended->getStatus());
    return true;
}

std::shared_ptr<UnzipJob> UnzipTask::createJob(const Fs::IFileSystem &fs, int downloads, const QString &archive,
                                               const QString &extractionFolder, quint64 extractedEntries) const
{
    return std::make_shared<UnzipJob>(fs, downloads, archive, extractionFolder, extractedEntries);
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
    end(*ended, ended->getStatus());
}

void UnzipTask::end(const UnzipJob &ended, Tbb::JobInterface::JobStatus status)
{
    // A stop asked for while the job ran wins over a pause, a full disk or a last entry written
    // meanwhile: what the user cancelled is never installed.
    const bool stopping = std::exchange(m_stopping, false);
    const bool resuming = std::exchange(m_resumeAtEnd, false);
    if (!stopping && state() == State::Paused) {
        m_extractedEntries = ended.count();
        Q_EMIT settled();
        return;
    }
    if (!stopping && resuming && status == Tbb::JobInterface::Aborted && ended.error() == Error::None) {
        m_extractedEntries = ended.count();
        startJob();
        return;
    }
    if (!stopping && ended.error() == Error::NoDiskSpace) {
        m_extractedEntries = ended.count();
        setError(Error::NoDiskSpace);
        setState(State::Suspended);
        return;
    }
    removeArchive();
    if (!stopping && status == Tbb::JobInterface::Succeeded) {
        // Workers count the bytes read within their own entries only; the headers before them, and
        // what a small archive's read-ahead took in with those, count nowhere. The whole archive
        // has been read once it is unpacked.
        setProgress(m_archiveSize, m_archiveSize);
        moveIntoPlace();
        return;
    }
    removeExtractionFolder();
    setState(status == Tbb::JobInterface::Failed ? State::Failed : State::Stopped);
}

void UnzipTask::moveIntoPlace()
{
    // The kind's folder is made in the root that was opened, and entered only as a folder there.
    const Fs::Descriptor kindFolder = m_fs.mkDirBelow(m_folders->root.get(), m_folders->kind)
        ? Fs::Descriptor(::openat(m_folders->root.get(), QFile::encodeName(m_folders->kind).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
        : Fs::Descriptor();
    const QByteArray name = QFile::encodeName(m_folders->package);
    if (kindFolder.get() >= 0 && renameWithoutReplacing(m_folders->downloads.get(), name, kindFolder.get())) {
        setState(State::Completed);
        return;
    }
    // An install of the package that ended as a cancel met it, or one its record lost, stands in
    // the place: it is this package when it lists what was unpacked, and is taken as it stands.
    // Anything else there stays, and the unpacking fails.
    const tl::optional<QByteArray> unpacked = ownManifestIn(m_folders->downloads.get(), name);
    const bool taken = kindFolder.get() >= 0 && unpacked && ownManifestIn(kindFolder.get(), name) == unpacked;
    if (taken) {
        qCInfo(log_cat).noquote() << "The package's folder was already in place, kept as installed:"
                                  << m_destination;
    } else {
        qCCritical(log_cat).noquote() << "Failed to move extracted package from"
                                      << Fs::shownPathBelow(m_folders->downloads.get(), m_folders->package)
                                      << "to" << m_destination;
    }
    removeExtractionFolder();
    setState(taken ? State::Completed : State::Failed);
}

void UnzipTask::removeArchive()
{
    m_fs.removeFileBelow(m_folders->downloads.get(), m_folders->archive);
}

void UnzipTask::removeExtractionFolder()
{
    if (hasExtractionFolder())
        Fs::Private::removeTreeBelow(m_fs, m_folders->downloads.get(), m_folders->package);
}

bool UnzipTask::hasExtractionFolder() const
{
    struct stat status {};
    return ::fstatat(m_folders->downloads.get(), QFile::encodeName(m_folders->package).constData(), &status,
                     AT_SYMLINK_NOFOLLOW)
        == 0;
}

} // namespace Pk::Private
