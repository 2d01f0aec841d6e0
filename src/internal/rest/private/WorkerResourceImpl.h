#pragma once

#include "WorkerDownloader.h"

#include <rest/Resource.h>

#include <network/Request.h>
#include <network/Utils.h>

#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

namespace Rest::Private {

// A package download on a thread of its own ("WorkerDownloader"), so that writing gigabytes never
// blocks the GUI thread. With an offset above 0 the file must already hold exactly that many
// bytes and the download continues it, with the rest of the file its validator names. The file
// never grows past its bound (negative: no bound): a download that would ends with FormatError,
// past its bound; one that ends short of a declared size ends with NetworkError. The thread starts once no earlier
// download writes the file any more (Resource::afterWritesTo).
class WorkerResourceImpl : public Resource
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DEFAULT_RELEASE_WAIT{5000};
    // A download whose thread is held this long (by its file) ends as a network failure: no timer
    // fires on a held thread. So does one whose answer's headers take this long.
    static constexpr std::chrono::milliseconds DEFAULT_HOLD_LIMIT = Net::DEFAULT_TRANSFER_TIMEOUT;
    // A thread that has not turned its event loop for this long is held, and not waited for.
    static constexpr std::chrono::milliseconds HELD_AFTER{4 * WorkerDownloader::BEAT_INTERVAL};

    WorkerResourceImpl(Net::Request request, QString dstPath, const ResumeFrom &from, const ArchiveBound &bound,
                       QObject *parent = nullptr,
                       std::chrono::milliseconds releaseWait = DEFAULT_RELEASE_WAIT,
                       std::chrono::milliseconds holdLimit = DEFAULT_HOLD_LIMIT);
    // Cancels a running download and waits up to `releaseWait` for its thread, while that thread
    // still turns its event loop. A thread that takes longer, or that is held, is left to finish;
    // it then disposes of itself and its worker, and the file counts as written until it closes it.
    ~WorkerResourceImpl() override;

    // Bytes written by this download, without the offset it started from.
    qint64 size() const override;
    bool isHostFailure() const override;
    int answeredStatus() const override;
    bool isPastDeclaredSize() const override;
    bool isPartFileStale() const override;
    QByteArray validator() const override;
    qint64 fileLength() const override;

private Q_SLOTS:
    void on_finished_ok(QString path);
    void on_finished_io_error(Rest::IOError error);
    void on_finished_network_error(Rest::Error error);

private:
    void start();
    // Ends the download when its thread has been held past the limit.
    void checkHeld();
    // Whether the thread ended within the release wait.
    bool waitForThread();

    // Deletes the worker and the thread once both the handle is released and the thread has
    // finished, whichever comes last.
    struct Disposal
    {
        std::atomic<int> parties{0};
        bool lastOut() { return parties.fetch_add(1) == 1; }
    };

    std::unique_ptr<QThread> thread;
    std::unique_ptr<WorkerDownloader> downloader;
    const std::shared_ptr<DownloadShared> shared;
    const std::shared_ptr<Disposal> disposal;
    const std::chrono::milliseconds releaseWait;
    const std::chrono::milliseconds holdLimit;
    QTimer watchdog;
    // The number of the thread's writing of the file; 0 before the thread started.
    quint64 writer = 0;
};

} // namespace Rest::Private
