#include "FolderTasks.h"

#include "private/FolderBackup.h"
#include "private/FolderSize.h"
#include "private/RunJournal.h"
#include "private/UntaggedRemoval.h"

#include <project/Logging.h>
#include <project/processing/ProjectFolders.h>

#include <base/SoftAssert.h>
#include <fs/ConfinedPath.h>
#include <fs/TreeRemoval.h>
#include <fs/Utils.h>
#include <tbb/Queue.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace Pr::Private {

const char BACKUP_MARK[] = ".quillory-backup";

namespace {

class ActionJob : public Tbb::QJob
{
    Q_OBJECT

public:
    explicit ActionJob(std::function<bool()> action)
        : action_(std::move(action))
    {
    }

    void run(Tbb::JobPtr, Tbb::Thread *) override
    {
        BASE_ASSERT(action_, return);
        if (!action_())
            setStatus(Failed);
    }

private:
    std::function<bool()> action_;
};

void warnRefused(const QString &folder)
{
    qCWarning(log_cat).noquote() << QStringLiteral("Folder removal refused (%1)").arg(folder);
}

// Whether nothing is at the path: a folder that could not be looked at (a loop of links on the
// way, a folder that may not be entered) is there still.
bool isGone(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(QDir::cleanPath(path)).constData(), &status) != 0 && errno == ENOENT;
}

} // namespace

void removeBackupMark(const QString &backupFolder, const QString &source)
{
    // From the folder opened without following a link, and only the finished mark of this
    // source's backup: a folder on the way swapped for a link since may lead elsewhere, where
    // nothing else goes.
    const Fs::Descriptor folder(::open(QFile::encodeName(QDir::cleanPath(backupFolder)).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const Fs::Descriptor mark = folder.get() < 0 ? Fs::Descriptor() : finishedBackupMark(folder.get(), source);
    struct stat opened {}, named {};
    // Only while its name still leads to the mark that was looked at.
    if (mark.get() >= 0 && ::fstat(mark.get(), &opened) == 0
        && ::fstatat(folder.get(), BACKUP_MARK, &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino)
        ::unlinkat(folder.get(), BACKUP_MARK, 0);
}

CopyDirAsyncTask::CopyDirAsyncTask(QString source, QString destination, const Fs::IFileSystem &fs)
    : m_source(std::move(source))
    , m_destination(std::move(destination))
    , m_fs(fs)
{
}

CopyDirAsyncTask::~CopyDirAsyncTask() = default;

void CopyDirAsyncTask::run()
{
    // The job holds nothing of the task, which may go before the job runs.
    auto job = std::make_shared<ActionJob>([&fs = m_fs, source = m_source, destination = m_destination] {
        return backupFolder(source, destination, fs);
    });
    connect(job.get(), &Tbb::QJob::done, this, &CopyDirAsyncTask::onDone);
    Tbb::Queue::instance()->enqueue(job);
}

qint64 CopyDirAsyncTask::diskSpaceUsage() const
{
    if (m_diskSpaceUsage < 0)
        m_diskSpaceUsage = getDirSize(m_source);
    return m_diskSpaceUsage;
}

bool CopyDirAsyncTask::hasFailed() const
{
    return m_failed;
}

void CopyDirAsyncTask::onDone(const Tbb::JobPtr &job)
{
    m_failed = !job->isSuccess();
    emit finished();
}

RmDirJob::RmDirJob(QString folder, const Fs::IFileSystem &fs, QStringList kept)
    : m_folder(std::move(folder))
    , m_fs(fs)
    , m_kept(std::move(kept))
{
}

void RmDirJob::run(Tbb::JobPtr, Tbb::Thread *)
{
    if (!m_kept.isEmpty()) {
        int failure = 0;
        const auto opened = Fs::openForRemoval(m_folder, &failure);
        // Only a folder that is not there is removed already.
        if (!opened) {
            if (failure != ENOENT) {
                qCWarning(log_cat).noquote()
                    << QStringLiteral("Folder removal failed, %1 (%2)")
                           .arg(QString::fromLocal8Bit(::strerror(failure)), m_folder);
                setStatus(Failed);
            }
            return;
        }
        // A link at the folder's place goes as the link, and holds no folder of another project.
        const bool removed = (opened->folder.get() < 0
                                     ? m_fs.removeFileBelow(opened->holder.get(), opened->name)
                                     : Fs::Private::removeTreeKeeping(m_fs, opened->holder.get(), opened->name, m_folder,
                                                                    m_kept));
        if (!removed)
            setStatus(Failed);
        return;
    }
    // Only a folder that is not there is removed already.
    if (!m_fs.removeDirRecursively(m_folder) && !isGone(m_folder))
        setStatus(Failed);
}

RmDirAsyncTask::RmDirAsyncTask(QString folder, const Fs::IFileSystem &fs, QStringList kept)
    : m_folder(std::move(folder))
    , m_fs(fs)
    , m_kept(std::move(kept))
    , m_guard(fs)
{
}

RmDirAsyncTask::~RmDirAsyncTask() = default;

void RmDirAsyncTask::run()
{
    if (!m_guard.allows(m_folder)) {
        warnRefused(m_folder);
        m_failed = true;
        // As after a job: the caller gets finished once run has returned.
        QMetaObject::invokeMethod(this, &AsyncTask::finished, Qt::QueuedConnection);
        return;
    }
    auto job = std::make_shared<RmDirJob>(std::move(m_folder), m_fs, std::move(m_kept));
    connect(job.get(), &Tbb::QJob::done, this, &RmDirAsyncTask::onDone);
    Tbb::Queue::instance()->enqueue(job);
}

bool RmDirAsyncTask::hasFailed() const
{
    return m_failed;
}

void RmDirAsyncTask::onDone(const Tbb::JobPtr &job)
{
    m_failed = !job->isSuccess();
    emit finished();
}

RmUntaggedJob::RmUntaggedJob(QString root, FileList fileList, const Fs::IFileSystem &fs, QString projectId)
    : m_root(std::move(root))
    , m_fileList(std::move(fileList))
    , m_fs(fs)
    , m_projectId(std::move(projectId))
{
}

void RmUntaggedJob::run(Tbb::JobPtr, Tbb::Thread *)
{
    tl::optional<RunJournal> journal;
    // A file a killed run replaced no longer matches its stamp: without that run's journal it
    // would stay as the user's change. The removal goes on without a journal of its own too, as
    // it writes nothing.
    if (!m_projectId.isEmpty() && !journal.emplace(m_root, m_projectId).takeOver(m_fileList))
        journal.reset();
    m_undeleted = removeUntagged(m_root, m_fileList, m_fs, [this](int done, int total) {
        emit progressChanged(uint(100 * done / total));
    });
    // What the journal named is gone or stays as the user's: it tells nothing any more.
    if (journal)
        journal->close();
}

const QStringList &RmUntaggedJob::undeletedPaths() const
{
    return m_undeleted;
}

RmUntaggedAsyncTask::RmUntaggedAsyncTask(QString root, FileList fileList, const Fs::IFileSystem &fs,
                                         QString projectId)
    : m_root(std::move(root))
    , m_fileList(std::move(fileList))
    , m_fs(fs)
    , m_projectId(std::move(projectId))
{
}

RmUntaggedAsyncTask::~RmUntaggedAsyncTask() = default;

void RmUntaggedAsyncTask::run()
{
    auto job = std::make_shared<RmUntaggedJob>(std::move(m_root), std::move(m_fileList), m_fs, std::move(m_projectId));
    connect(job.get(), &Tbb::QJob::done, this, &RmUntaggedAsyncTask::onDone);
    connect(job.get(), &RmUntaggedJob::progressChanged, this, &RmUntaggedAsyncTask::onProgress);
    Tbb::Queue::instance()->enqueue(job);
}

bool RmUntaggedAsyncTask::hasFailed() const
{
    return !m_undeleted.isEmpty();
}

QStringList RmUntaggedAsyncTask::undeletedPaths() const
{
    return m_undeleted;
}

void RmUntaggedAsyncTask::onDone(const Tbb::JobPtr &job)
{
    m_undeleted = std::static_pointer_cast<RmUntaggedJob>(job)->undeletedPaths();
    emit finished();
}

quint32 RmUntaggedAsyncTask::progress() const
{
    return m_progress;
}

quint32 RmUntaggedAsyncTask::total() const
{
    return 100;
}

void RmUntaggedAsyncTask::onProgress(uint value)
{
    m_progress = quint8(value);
    emit progressChanged();
}

RmDirTask::RmDirTask(QString root, QString relative, const Fs::IFileSystem &fs)
    : m_root(std::move(root))
    , m_relative(std::move(relative))
    , m_fs(fs)
    , m_guard(fs)
{
}

RmDirTask::~RmDirTask() = default;

void RmDirTask::run()
{
    const QString named = m_relative.isEmpty() ? m_root : Fs::join(m_root, m_relative);
    if (!m_guard.allows(named)) {
        warnRefused(named);
        m_failed = true;
        return;
    }
    m_failed = !removeProjectTree(m_root, m_relative, m_fs, "removeDir");
}

bool RmDirTask::hasFailed() const
{
    return m_failed;
}

} // namespace Pr::Private

#include "FolderTasks.moc"
