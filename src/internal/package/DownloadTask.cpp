#include "DownloadTask.h"

#include <package/Logging.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <rest/Resource.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pk::Private {

namespace {

namespace StdLib {

template <class Container, class Value>
bool contains(const Container &container, const Value &value)
{
    return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

} // namespace StdLib

// The answer of a service that holds no such rest of the file as was asked for.
constexpr int HTTP_RANGE_NOT_SATISFIABLE = 416;

// The service answered that this package cannot be had (unknown, revoked, forbidden): asking
// again would get the same answer. The client's own codes are failures on the way, and the
// session codes clear once the session is renewed: those downloads wait for the retry.
bool isRefusal(const Rest::Error &error)
{
    switch (error.code) {
    case Rest::Error::Unfinished:
    case Rest::Error::NetworkError:
    case Rest::Error::FormatError:
    case Rest::Error::IOError:
    case Rest::Error::ApiConnection:
    case Rest::Error::AuthIdWasntSet:
    case Rest::Error::AuthIdNotFound:
    case Rest::Error::ApiInvalidAuthId:
    case Rest::Error::ApiExpiredAuthId:
        return false;
    default:
        return true;
    }
}

QString tooLargeReason(const ArchiveBound &bound)
{
    return bound.declared
               ? QStringLiteral("the file is larger than the package's declared size of %1 bytes").arg(bound.bytes)
               : QStringLiteral("the file is larger than the %1 bytes that a package without a declared "
                                "size may take here").arg(bound.bytes);
}

} // namespace

DownloadTask::DownloadTask(QByteArray id, QString name, QString archivePath,
                           Rest::IRestService &rest, const Fs::IFileSystem &, qint64 current,
                           qint64 total, ArchiveBound bound, QObject *parent)
    : Task(std::move(id), std::move(name), parent)
    , m_archivePath(std::move(archivePath))
    , part_fpath_(Fs::appendExtension(m_archivePath, u"part"))
    , m_archiveName(QFile::encodeName(Fs::getFilename(m_archivePath)))
    , m_partName(QFile::encodeName(Fs::getFilename(part_fpath_)))
    , m_rest(rest)
    , m_offset(std::max<qint64>(current, 0))
    , m_bound(bound)
{
    setProgress(current, total);
    // Restored while a transfer let go by the session before may still write the part file: the
    // size it was restored with is taken again once that has closed the file, before any start.
    if (m_offset > 0) {
        const auto waited = std::make_shared<bool>(false);
        afterPartFileWrites([this, waited](bool) {
            if (*waited && openFolder(false))
                m_offset = partFileSize();
        });
        *waited = true;
    }
}

qint64 DownloadTask::processedBytes() const
{
    return m_resource ? m_offset + std::max<qint64>(m_resource->size(), 0) : m_offset;
}

QByteArray DownloadTask::validator() const
{
    const QByteArray named = m_resource ? m_resource->validator() : QByteArray();
    return named.isEmpty() ? m_validator : named;
}

void DownloadTask::run()
{
    BASE_ASSERT(state() == State::New, return);
    if (!openFolder(true)) {
        qCCritical(log_cat).noquote()
            << QStringLiteral("Error: unable to create destination dir (%1)").arg(Fs::getPath(m_archivePath));
        setState(State::Failed);
        return;
    }
    struct stat status {};
    if (::fstatat(m_folder.get(), m_archiveName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && ::unlinkat(m_folder.get(), m_archiveName.constData(), 0) != 0) {
        qCCritical(log_cat).noquote()
            << QStringLiteral("Error: destination filepath is invalid (%1)").arg(m_archivePath);
        setState(State::Failed);
        return;
    }
    resume();
}

void DownloadTask::resume()
{
    static constexpr std::array VALID_STATES{State::New, State::WaitingForRetry, State::Paused,
                                             State::Suspended};
    BASE_ASSERT(StdLib::contains(VALID_STATES, state()), return);
    setError(Error::None);
    dropResource();
    m_totalBeforeRun = total();
    const quint64 start = m_waitingStart = ++m_lastStart;
    afterPartFileWrites([this, start](bool free) {
        if (m_waitingStart != start)
            return;
        m_waitingStart = 0;
        if (free) {
            startTransfer();
            return;
        }
        // Whatever the held write still adds would land amid what a new transfer writes.
        qCCritical(log_cat).noquote()
            << QStringLiteral("Download stopped: an earlier transfer still writes its file (%1)").arg(m_archivePath);
        removePartFile();
        setState(State::Failed);
    });
    // Going on, though it waits for the transfer let go before.
    if (m_waitingStart)
        setState(State::Running);
}

void DownloadTask::startTransfer()
{
    // A download from the first byte begins a file whose validator its answer names.
    if (m_offset <= 0)
        m_validator.clear();
    // A restored download resumes without a run: its folder is made and checked here.
    if (openFolder(true))
        m_resource = startDownload({m_offset, m_validator, total()});
    if (!m_resource) {
        qCCritical(log_cat).noquote()
            << QStringLiteral("Download could not be started (%1)").arg(m_archivePath);
        setState(State::Failed);
        return;
    }
    connect(m_resource.get(), &Rest::Resource::downloadProgress, this, &DownloadTask::onProgress);
    connect(m_resource.get(), &Rest::Resource::restarted, this, &DownloadTask::onRestarted);
    connect(m_resource.get(), &Rest::Resource::fileNamed, this, &DownloadTask::onFileNamed);
    connect(m_resource.get(), &Rest::Resource::finishedOk, this, &DownloadTask::onFinishedOk);
    connect(m_resource.get(), &Rest::Resource::finishedIOError, this,
            &DownloadTask::onFinishedIOError);
    connect(m_resource.get(), &Rest::Resource::finishedNetworkError, this,
            &DownloadTask::onFinishedNetworkError);
    setState(State::Running);
}

void DownloadTask::stop()
{
    static constexpr std::array VALID_STATES{State::New, State::Running, State::WaitingForRetry,
                                             State::Paused, State::Suspended};
    BASE_ASSERT(StdLib::contains(VALID_STATES, state()), return);
    dropResource();
    removePartFile();
    setState(State::Stopped);
}

void DownloadTask::pause()
{
    BASE_ASSERT(state() == State::Running, return);
    dropResource();
    afterPartFileWrites([this](bool) { m_offset = partFileSize(); });
    setState(State::Paused);
}

void DownloadTask::retry()
{
    BASE_ASSERT(state() == State::Running, return);
    dropResource();
    afterPartFileWrites([this](bool) { showWhatArrived(); });
    setState(State::WaitingForRetry);
}

void DownloadTask::showWhatArrived()
{
    const qint64 before = m_offset;
    m_offset = partFileSize();
    // The transfer also counts the bytes of an error page, which never reach the file: the figure
    // is what the file holds, and a run that wrote nothing knows no better total than before.
    setProgress(m_offset, m_offset > before ? total() : m_totalBeforeRun);
}

void DownloadTask::onProgress(qint64 bytes_received, qint64 bytes_total)
{
    if (bytes_total == 0)
        return;
    // The transfer counts the bytes of this run only; an unknown total stays unknown.
    setProgress(bytes_received + m_offset, bytes_total > 0 ? bytes_total + m_offset : -1);
}

void DownloadTask::onRestarted()
{
    m_offset = 0;
    m_validator.clear();
    setProgress(0, total());
}

void DownloadTask::onFileNamed()
{
    m_validator = m_resource->validator();
    setProgress(processedBytes(), m_resource->fileLength());
    Q_EMIT fileNamed();
}

void DownloadTask::onFinishedOk()
{
    const bool renamed = openFolder(false)
                         && ::renameat(m_folder.get(), m_partName.constData(), m_folder.get(),
                                       m_archiveName.constData())
                                == 0;
    dropResource();
    if (renamed) {
        setState(State::Completed);
        return;
    }
    qCCritical(log_cat).noquote() << QStringLiteral("File creating failed (%1)").arg(m_archivePath);
    removePartFile();
    setState(State::Failed);
}

void DownloadTask::onFinishedIOError(Rest::IOError error)
{
    dropResource();
    if (error != Rest::IOError::NoDiskSpaceLeft) {
        setState(State::Failed);
        return;
    }
    setError(Error::NoDiskSpace);
    // Without a declared size nothing says how much room the download waits for: resumed, it
    // would fill whatever room the user made.
    if (!m_bound.declared) {
        qCCritical(log_cat).noquote()
            << QStringLiteral("Download failed, the disk is full and the package declares no size (%1)")
                   .arg(m_archivePath);
        removePartFile();
        showWhatArrived();
        setState(State::Failed);
        return;
    }
    m_offset = partFileSize();
    setState(State::Suspended);
}

void DownloadTask::onFinishedNetworkError(Rest::Error error)
{
    BASE_ASSERT(error.code != Rest::Error::IOError, dropResource(); return);
    // A file larger than the package may be is not the package offered: asking again would bring
    // the same file.
    const bool tooLarge = m_resource && m_resource->isPastDeclaredSize();
    if (isRefusal(error) || tooLarge) {
        dropResource();
        if (tooLarge) {
            qCCritical(log_cat).noquote() << QStringLiteral("Download refused (%1): %2")
                                                 .arg(m_archivePath, tooLargeReason(m_bound));
            setError(Error::TooLarge);
        } else {
            qCCritical(log_cat).noquote()
                << QStringLiteral("Download refused by the service (%1): %2").arg(m_archivePath, error.message);
            setErrorMessage(error.message);
        }
        removePartFile();
        showWhatArrived();
        setState(State::Failed);
        return;
    }
    // A try that no host could take says nothing new: after an error answer the host is out of
    // service for a while, and the service's error stays what the task shows meanwhile, with
    // the time of the retry that finds a host again.
    if (m_resource && m_resource->wasSent())
        setAnsweredWithError(m_resource->answeredStatus() > 0);
    else if (m_resource && m_retrySchedule)
        setRetryAt(m_retrySchedule(m_resource->hostBack()));
    // The service cannot continue the part file: it holds the whole file, or more than the
    // service's file has now. Asked for the same rest, it would answer the same for good: the
    // next try starts from the first byte. So does one after a part file that holds no part of
    // the service's file as it is now.
    if (m_resource && m_resource->answeredStatus() == HTTP_RANGE_NOT_SATISFIABLE && m_offset > 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("The service cannot continue %1 from byte %2; starting again")
                                            .arg(m_archivePath)
                                            .arg(m_offset);
        removePartFile();
    } else if (m_resource && m_resource->isPartFileStale()) {
        removePartFile();
    }
    retry();
    dropResource();
}

void DownloadTask::dropResource()
{
    m_waitingStart = 0;
    const std::shared_ptr<Rest::Resource> resource = std::exchange(m_resource, nullptr);
    if (!resource)
        return;
    if (const QByteArray named = resource->validator(); !named.isEmpty())
        m_validator = named;
    resource->disconnect(this);
    // A handle that is delivering one of its own signals is released once that is over; its
    // transfer has ended anyway.
    if (sender() == resource.get())
        QTimer::singleShot(0, this, [resource] {});
}

void DownloadTask::afterPartFileWrites(std::function<void(bool free)> then)
{
    // Asked in turn, so that a pause takes the part file's size before the resume that follows it
    // starts from there.
    Rest::Resource::afterWritesTo(part_fpath_, this, std::move(then));
}

bool DownloadTask::openFolder(bool make)
{
    if (m_folder.get() >= 0)
        return true;
    // The folder above is the storage root, reached as its path leads; the archive's folder in it
    // is the program's own.
    const QString folder = Fs::getPath(m_archivePath);
    const QString root = Fs::getPath(folder);
    if (make && !QDir().mkpath(root))
        return false;
    const Fs::Descriptor above(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray name = QFile::encodeName(Fs::getFilename(folder));
    if (above.get() < 0 || (make && ::mkdirat(above.get(), name.constData(), 0777) != 0 && errno != EEXIST))
        return false;
    m_folder.reset(::openat(above.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return m_folder.get() >= 0;
}

void DownloadTask::removePartFile()
{
    if (openFolder(false))
        ::unlinkat(m_folder.get(), m_partName.constData(), 0);
}

qint64 DownloadTask::partFileSize() const
{
    // What a link in the part file's place leads to is no part of the download.
    struct stat status {};
    if (m_folder.get() < 0
        || ::fstatat(m_folder.get(), m_partName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(status.st_mode))
        return 0;
    return status.st_size;
}

} // namespace Pk::Private
