#pragma once

#include "DownloadFile.h"
#include "DownloadReply.h"

#include <rest/Types.h>

#include <network/Request.h>
#include <network/Utils.h>

#include <tl/expected.hpp>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>

#include <atomic>
#include <memory>

namespace Rest::Private {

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
};

// Writes one reply into its file on a thread of its own, with a network access manager of its
// own. Unless cancelled, it emits exactly one of the three end signals. The file never grows past
// `maxBytes` (negative: no bound); a reply that would ends the download with FormatError.
class WorkerDownloader : public QObject
{
    Q_OBJECT

public:
    // The reply may hold at most this much unread data.
    static constexpr qint64 READ_BUFFER_SIZE = Net::READ_BUFFER_SIZE;
    static constexpr int MAX_REDIRECTS = Net::MAX_REDIRECTS;

    WorkerDownloader(Net::Request request, QString dstPath, qint64 offset, qint64 maxBytes,
                     std::shared_ptr<DownloadShared> shared);
    ~WorkerDownloader() override;

public Q_SLOTS:
    void start();
    // Aborts the reply, closes the file and ends the thread's event loop.
    void destroyAndCloseThread();

Q_SIGNALS:
    void progressChanged(qint64 received, qint64 total);
    void restarted();
    void finishedOk(QString dst_path);
    void finishedIOError(Rest::IOError error);
    void finishedNetworkError(Rest::Error error);

private:
    void send(const Net::Request &request);
    // Follows a redirect answer with a request of its own: credentials never leave the origin.
    // False when the reply is not a redirect.
    bool follow_redirect();
    void on_meta_data_changed();
    void on_ready_read();
    void on_finished();
    tl::expected<void, IOError> read_reply_to_file();
    // Whether `more` bytes would take the file past its bound: the download then ends.
    bool endIfPastBound(qint64 more);
    // The end after the file was opened: closes it, reports and schedules the close.
    void endWithIOError(IOError error);
    // `hostFailure`: whether the host is to blame rather than its answer.
    void endWithNetworkError(const Error &error, bool hostFailure);
    void scheduleDestroyAndCloseThread();

    Net::Request current;
    int redirectsLeft = MAX_REDIRECTS;
    const QString dstPath;
    const qint64 offset;
    const qint64 maxBytes;
    const std::shared_ptr<DownloadShared> shared;
    std::unique_ptr<QNetworkAccessManager> manager;
    QNetworkReply *reply = nullptr;
    DownloadFile file;
    bool jsonBody = false;
    BodyVerdict verdict = BodyVerdict::Wait;
    qint64 expectedBytes = -1;
};

} // namespace Rest::Private
