#pragma once

#include "DownloadFile.h"
#include "DownloadReply.h"

#include <rest/ArchiveBound.h>
#include <rest/ResumeFrom.h>
#include <rest/Types.h>

#include <network/Request.h>
#include <network/Utils.h>
#include <network/CurlLoop.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QObject>

#include <atomic>
#include <mutex>
#include <chrono>
#include <memory>

class QTimer;

namespace Rest::Private {

// Milliseconds of a clock that never goes back.
inline qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What a download's thread shares with its handle. Shared, so that a worker that outlives its
// handle (a thread slow to stop) still has it.
struct DownloadShared
{
    std::atomic<qint64> bytesWritten{0};
    std::atomic<bool> cancelled{false};
    // Set before finishedNetworkError is emitted.
    std::atomic<bool> hostFailure{true};
    // Set with hostFailure: the HTTP error status that ended the download, 0 for none.
    std::atomic<int> answeredStatus{0};
    // Set before finishedNetworkError: the reply would have taken the file past its bound.
    std::atomic<bool> pastDeclaredSize{false};
    // Set before finishedNetworkError: the file holds no part of the service's file as it is now.
    std::atomic<bool> partFileStale{false};
    // When the download's thread last turned its event loop (steadyMilliseconds). A thread held
    // by its file (a write that does not return) stops beating, and no timer of it fires meanwhile.
    std::atomic<qint64> lastBeat{steadyMilliseconds()};

    qint64 sinceBeat() const { return steadyMilliseconds() - lastBeat; }

    // What names the file whose start the destination holds (its validator and whole length): the
    // one the download went on with, until an answer names the file it sends from its first byte.
    ResumeFrom file() const
    {
        const std::lock_guard<std::mutex> held(fileLock);
        return namedFile;
    }
    void setFile(QByteArray validator, qint64 length)
    {
        const std::lock_guard<std::mutex> held(fileLock);
        namedFile = ResumeFrom(0, std::move(validator), length);
    }

private:
    mutable std::mutex fileLock;
    ResumeFrom namedFile;
};

// Writes one reply into its file on a thread of its own; the transfer runs on the network thread of
// downloads, which ends it at any byte once it is let go, and waits while it holds HAND_OFF_SIZE
// of it that this thread has not taken: it reads on while this thread writes what it took, so that
// at most twice that is unwritten. Unless cancelled, it emits exactly one of the three end signals. The file never grows past
// its bound (negative: no bound); a reply that would ends the download with FormatError, and one
// that leaves it short of a declared size, or of what the answer announced, ends it to go on
// later. A resumed download goes on only with the file its validator names. An answer
// whose headers have not all come within `headerLimit` of the request ends it as the host's failure:
// a header block may never end, and nothing else bounds it.
class WorkerDownloader : public QObject
{
    Q_OBJECT

public:
    // The most the transfer holds that this thread has not taken: what the network thread fills
    // and what this thread writes meanwhile stay in the processor's cache.
    static constexpr qint64 HAND_OFF_SIZE = 256 * 1024;
    // What the network thread reads at once: a quarter of what it may hold.
    static constexpr long READ_SIZE = HAND_OFF_SIZE / 4;
    // The most of an error answer that is read.
    static constexpr qint64 READ_BUFFER_SIZE = Net::READ_BUFFER_SIZE;
    static constexpr int MAX_REDIRECTS = Net::MAX_REDIRECTS;
    // What the system may hold of the answer while the transfer waits for its file: enough for a
    // fast and distant host, far less than it would grow to on its own.
    static constexpr int RECEIVE_WINDOW = 4 * 1024 * 1024;
    // How often the thread beats while its event loop turns.
    static constexpr std::chrono::milliseconds BEAT_INTERVAL{20};

    WorkerDownloader(Net::Request request, QString dstPath, const ResumeFrom &from, const ArchiveBound &bound,
                     std::chrono::milliseconds headerLimit, std::shared_ptr<DownloadShared> shared);
    ~WorkerDownloader() override;

public Q_SLOTS:
    void start();
    // Ends the transfer, closes the file and ends the thread's event loop.
    void destroyAndCloseThread();
    // What fileNamed() told is kept: the answer's body goes on into the file.
    void fileNameKept();

Q_SIGNALS:
    // Once, before any end signal: the file is closed, written no more.
    void fileClosed();
    void progressChanged(qint64 received, qint64 total);
    void restarted();
    // An answer named the file the destination starts with (DownloadShared::file): no byte of the
    // answer reaches the file before fileNameKept() comes, so that what resumes the download later
    // names the file whatever ends the program meanwhile.
    void fileNamed();
    void finishedOk(QString dst_path);
    void finishedIOError(Rest::IOError error);
    void finishedNetworkError(Rest::Error error);

private:
    using HopEvents = Net::HopEvents;

    void send(const Net::Request &request);
    void take(const HopEvents *asking);
    // Hands what was taken of the hop, after its head, to the file and the end.
    void goOn(HopEvents::Taken &taken);
    // Tells the file an answer names, and holds its body until that is kept.
    void nameFile(QByteArray validator, qint64 length);
    // Follows a redirect answer with a request of its own: credentials never leave the origin.
    // False when the answer is not a redirect.
    bool follow_redirect(const HopEvents::Head &head);
    void on_head(const HopEvents::Head &head);
    void on_body(const QByteArray &data);
    void on_end(const HopEvents::End &end);
    void on_headers_overdue();
    tl::expected<void, IOError> write_to_file(const QByteArray &data);
    // What the file holds by now.
    qint64 bytesInFile() const;
    // Whether `more` bytes would take the file past its bound: the download then ends.
    bool endIfPastBound(qint64 more);
    void endPastBound();
    // The file was coming when its transfer stopped (`reason`, the network's): the host answered,
    // so it stays in service, and the download goes on later from where it stopped.
    void endBrokenOff(const QString &reason);
    // As endBrokenOff, with `held` of `whole` bytes; `whole` negative when not known.
    void endBrokenOff(qint64 held, qint64 whole, const QString &reason);
    // What the file holds is no part of the service's file (`reason`): the next try starts again.
    void endStale(const QString &reason);
    // A transfer that brought no file ended with `error` for `reason`: whose failure it is (the
    // proxy's, the host's the service sent the download on to, the service's own) and what the
    // download says of it.
    void endUnanswered(quint16 error, const QString &reason);
    // The end after the file was opened: closes it, reports and schedules the close.
    void endWithIOError(IOError error);
    // `hostFailure`: whether the host is to blame rather than its answer.
    void endWithNetworkError(const Error &error, bool hostFailure);
    void scheduleDestroyAndCloseThread();
    void closeFile();
    // The transfer under way ends at once, its connection closed, and tells nothing more.
    void dropHop();

    const std::shared_ptr<Net::CurlLoop> loop;
    std::shared_ptr<HopEvents> events;
    quint64 hop = 0;
    // The body last written, handed back to be filled again.
    QByteArray spare;
    // The service's own address, where the download was asked for.
    const QUrl origin;
    Net::Request current;
    int redirectsLeft = MAX_REDIRECTS;
    const QString dstPath;
    const qint64 offset;
    // The validator the download went on with; empty when none.
    const QByteArray resumedValidator;
    // The whole length of the file the download went on with; negative when not known.
    const qint64 resumedLength;
    // What came with the head that named the file, held until fileNameKept().
    tl::optional<HopEvents::Taken> heldForName;
    const qint64 maxBytes;
    // `maxBytes` is the size of the whole file.
    const bool sizeDeclared;
    const std::chrono::milliseconds headerLimit;
    const std::shared_ptr<DownloadShared> shared;
    QTimer *heartbeat = nullptr;
    // From each request to its answer's headers.
    QTimer *headerDeadline = nullptr;
    DownloadFile file;
    bool closed = false;
    // The status of the answer whose headers came; 0 before they came.
    int httpCode = 0;
    qint64 received = 0;
    bool jsonBody = false;
    QByteArray errorBody;
    BodyVerdict verdict = BodyVerdict::Wait;
    qint64 expectedBytes = -1;
};

} // namespace Rest::Private
