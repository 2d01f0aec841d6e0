#include "WorkerResourceImpl.h"

#include "FileWriters.h"

#include <rest/Logging.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

#include <algorithm>

namespace Rest::Private {

WorkerResourceImpl::WorkerResourceImpl(Net::Request request, QString dstPath, const ResumeFrom &from,
                                       const ArchiveBound &bound, QObject *parent,
                                       std::chrono::milliseconds releaseWait,
                                       std::chrono::milliseconds holdLimit)
    : Resource(dstPath, parent)
    , thread(std::make_unique<QThread>())
    , shared(std::make_shared<DownloadShared>())
    , disposal(std::make_shared<Disposal>())
    , releaseWait(releaseWait)
    , holdLimit(holdLimit)
{
    qRegisterMetaType<IOError>("Rest::IOError");
    qRegisterMetaType<Error>("Rest::Error");

    thread->setObjectName(QStringLiteral("WorkerDownloader"));
    downloader = std::make_unique<WorkerDownloader>(std::move(request), dstPath, from, bound, holdLimit, shared);
    downloader->moveToThread(thread.get());

    connect(thread.get(), &QThread::started, downloader.get(), &WorkerDownloader::start);
    connect(downloader.get(), &WorkerDownloader::progressChanged, this, &Resource::downloadProgress,
            Qt::QueuedConnection);
    connect(downloader.get(), &WorkerDownloader::restarted, this, &Resource::restarted,
            Qt::QueuedConnection);
    // The worker holds the answer's body until the name is kept.
    connect(downloader.get(), &WorkerDownloader::fileNamed, this,
            [this] {
                const QPointer<WorkerResourceImpl> self(this);
                Q_EMIT fileNamed();
                // Released meanwhile, it has cancelled the download.
                if (self)
                    QMetaObject::invokeMethod(downloader.get(), &WorkerDownloader::fileNameKept, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    connect(downloader.get(), &WorkerDownloader::finishedOk, this, &WorkerResourceImpl::on_finished_ok,
            Qt::QueuedConnection);
    connect(downloader.get(), &WorkerDownloader::finishedIOError, this,
            &WorkerResourceImpl::on_finished_io_error, Qt::QueuedConnection);
    connect(downloader.get(), &WorkerDownloader::finishedNetworkError, this,
            &WorkerResourceImpl::on_finished_network_error, Qt::QueuedConnection);
    // Runs on the download's thread as it ends; it disposes of both only after a release that
    // could not wait for it.
    connect(thread.get(), &QThread::finished, thread.get(),
            [worker = downloader.get(), ownThread = thread.get(), disposal = disposal] {
                if (!disposal->lastOut())
                    return;
                delete worker;
                ownThread->deleteLater();
            },
            Qt::DirectConnection);

    connect(&watchdog, &QTimer::timeout, this, &WorkerResourceImpl::checkHeld);
    // Two threads appending to one file would interleave their bytes.
    Resource::afterWritesTo(dstPath, this, [this](bool free) {
        if (free) {
            start();
            return;
        }
        qCWarning(log_cat, "Download of %s not started: an earlier download still writes the file",
                  qUtf8Printable(this->dstPath));
        setFinishedNetworkError(Error(Error::NetworkError, QStringLiteral("An earlier download still writes the file")));
    });
}

void WorkerResourceImpl::start()
{
    FileWriters &writers = FileWriters::instance();
    writer = writers.begin(dstPath);
    // Posted before the end that follows it, so that whoever the end reaches finds the file free.
    connect(downloader.get(), &WorkerDownloader::fileClosed, &writers,
            [ended = writer] { FileWriters::instance().end(ended); }, Qt::QueuedConnection);
    shared->lastBeat = steadyMilliseconds();
    watchdog.start(std::max(holdLimit / 4, WorkerDownloader::BEAT_INTERVAL));
    thread->start(QThread::InheritPriority);
}

WorkerResourceImpl::~WorkerResourceImpl()
{
    // Released while it waited for the file: nothing ran, and the members delete what there is.
    if (!writer)
        return;
    shared->cancelled = true;
    QMetaObject::invokeMethod(downloader.get(), &WorkerDownloader::destroyAndCloseThread,
                              Qt::QueuedConnection);
    if (!waitForThread())
        qCWarning(log_cat, "Download of %s let go while its thread still runs: the file is written until it ends",
                  qUtf8Printable(dstPath));
    QCoreApplication::removePostedEvents(this);
    if (disposal->lastOut()) {
        // The thread closed the file before it ended: whoever comes next need not wait a turn.
        FileWriters::instance().end(writer);
        return; // the members delete the worker and the thread
    }
    // The thread still runs: from now on it owns the worker and itself.
    downloader.release();
    thread.release();
}

bool WorkerResourceImpl::waitForThread()
{
    const QDeadlineTimer until(releaseWait);
    while (!thread->wait(static_cast<unsigned long>(WorkerDownloader::BEAT_INTERVAL.count()))) {
        if (until.hasExpired() || shared->sinceBeat() > HELD_AFTER.count())
            return false;
    }
    return true;
}

void WorkerResourceImpl::checkHeld()
{
    const qint64 held = shared->sinceBeat();
    if (held <= holdLimit.count())
        return;
    watchdog.stop();
    shared->cancelled = true;
    QMetaObject::invokeMethod(downloader.get(), &WorkerDownloader::destroyAndCloseThread, Qt::QueuedConnection);
    // Whatever the worker reports once Qt lets its thread go comes too late.
    disconnect(downloader.get(), nullptr, this, nullptr);
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    qCWarning(log_cat, "Download of %s ended: its thread was held for %lld ms", qUtf8Printable(dstPath),
              static_cast<long long>(held));
    setFinishedNetworkError(Error(Error::NetworkError, {}));
}

qint64 WorkerResourceImpl::size() const
{
    return shared->bytesWritten;
}

bool WorkerResourceImpl::isHostFailure() const
{
    return shared->hostFailure;
}

int WorkerResourceImpl::answeredStatus() const
{
    return shared->answeredStatus;
}

bool WorkerResourceImpl::isPastDeclaredSize() const
{
    return shared->pastDeclaredSize;
}

bool WorkerResourceImpl::isPartFileStale() const
{
    return shared->partFileStale;
}

QByteArray WorkerResourceImpl::validator() const
{
    return shared->file().validator;
}

qint64 WorkerResourceImpl::fileLength() const
{
    return shared->file().length;
}

void WorkerResourceImpl::on_finished_ok(QString path)
{
    watchdog.stop();
    setFinishedOk(path);
}

void WorkerResourceImpl::on_finished_io_error(Rest::IOError error)
{
    watchdog.stop();
    setFinishedIOError(error);
}

void WorkerResourceImpl::on_finished_network_error(Rest::Error error)
{
    watchdog.stop();
    setFinishedNetworkError(error);
}

} // namespace Rest::Private
