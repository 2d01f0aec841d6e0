#include "WorkerDownloader.h"

#include <rest/Logging.h>

#include <network/Utils.h>

#include <QThread>
#include <QTimer>

namespace Rest::Private {

WorkerDownloader::WorkerDownloader(Net::Request request, QString dstPath, qint64 offset, qint64 maxBytes,
                                   std::chrono::milliseconds headerLimit, std::shared_ptr<DownloadShared> shared)
    : current(std::move(request))
    , dstPath(dstPath)
    , offset(offset)
    , maxBytes(maxBytes)
    , headerLimit(headerLimit)
    , shared(std::move(shared))
    , file(dstPath)
{}

WorkerDownloader::~WorkerDownloader() = default;

void WorkerDownloader::start()
{
    heartbeat = new QTimer(this);
    connect(heartbeat, &QTimer::timeout, this, [shared = shared] { shared->lastBeat = steadyMilliseconds(); });
    heartbeat->start(BEAT_INTERVAL);
    headerDeadline = new QTimer(this);
    headerDeadline->setSingleShot(true);
    connect(headerDeadline, &QTimer::timeout, this, &WorkerDownloader::on_headers_overdue);
    if (shared->cancelled) {
        Q_EMIT finishedNetworkError(Error(Error::NetworkError, {}));
        scheduleDestroyAndCloseThread();
        return;
    }
    const bool append = offset > 0;
    const auto opened = file.open(append);
    if (!opened || (append && !file.holdsExactly(offset))) {
        if (append)
            qCCritical(log_cat, "Destination file isn't exist or corrupted (%s)", qUtf8Printable(dstPath));
        else
            qCCritical(log_cat, "File open error (%s)", qUtf8Printable(dstPath));
        file.close();
        Q_EMIT finishedIOError(opened ? IOError::Unknown : opened.error());
        scheduleDestroyAndCloseThread();
        return;
    }

    // Opening may have waited long (a slow or special file): the handle may be gone by now.
    if (shared->cancelled) {
        endWithNetworkError(Error(Error::NetworkError, {}), true);
        return;
    }

    manager = std::make_unique<QNetworkAccessManager>();
    send(current);
}

void WorkerDownloader::send(const Net::Request &current)
{
    QNetworkRequest converted = Net::Private::convertRequest(current);
    // Redirects are followed here, not by Qt, which would carry the credentials to any host.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::ManualRedirectPolicy);
    // Offsets count bytes of the file: a compressed transfer would count other bytes.
    converted.setRawHeader("Accept-Encoding", "identity");
    reply = manager->get(converted);
    headerDeadline->start(headerLimit);
    reply->setReadBufferSize(READ_BUFFER_SIZE);
    connect(reply, &QNetworkReply::readyRead, this, &WorkerDownloader::on_ready_read);
    connect(reply, &QNetworkReply::metaDataChanged, this, &WorkerDownloader::on_meta_data_changed);
    connect(reply, &QNetworkReply::downloadProgress, this, &WorkerDownloader::progressChanged);
    connect(reply, &QNetworkReply::finished, this, &WorkerDownloader::on_finished);
}

bool WorkerDownloader::follow_redirect()
{
    if (!Net::Private::isRedirectStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        return false;
    const QUrl location = QUrl::fromEncoded(reply->rawHeader("Location"));
    tl::optional<Net::Request> next;
    if (redirectsLeft > 0 && location.isValid() && !location.isEmpty())
        next = Net::Private::redirectedRequest(current, location);
    if (!next) {
        qCWarning(log_cat, "Download of %s refused a redirect to %s", qUtf8Printable(dstPath),
                  reply->rawHeader("Location").constData());
        endWithNetworkError(Error(Error::NetworkError, {}), false);
        return true;
    }
    --redirectsLeft;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    current = std::move(*next);
    send(current);
    return true;
}

void WorkerDownloader::on_meta_data_changed()
{
    headerDeadline->stop();
    reply->setReadBufferSize(READ_BUFFER_SIZE);
    // Released while Qt held the thread: the file is no longer this download's.
    if (shared->cancelled)
        return;
    if (jsonBody || verdict != BodyVerdict::Wait)
        return;
    if (follow_redirect())
        return;
    if (isErrorBody(reply->rawHeader("Content-Type"))) {
        disconnect(reply, &QNetworkReply::readyRead, this, &WorkerDownloader::on_ready_read);
        jsonBody = true;
        return;
    }
    const int httpCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    verdict = judgeBody(offset, httpCode, reply->rawHeader("Content-Range"));
    expectedBytes = announcedLength(reply->rawHeader("Content-Length"), reply->rawHeader("Content-Encoding"));
    if ((verdict == BodyVerdict::Write || verdict == BodyVerdict::Restart) && expectedBytes > 0
        && endIfPastBound(expectedBytes))
        return;
    switch (verdict) {
    case BodyVerdict::Wait:
    case BodyVerdict::Write:
        break;
    case BodyVerdict::Restart:
        qCWarning(log_cat, "The service sent all of %s instead of its rest; starting again",
                  qUtf8Printable(dstPath));
        if (const auto emptied = file.restart(); !emptied)
            endWithIOError(emptied.error());
        else
            Q_EMIT restarted();
        break;
    case BodyVerdict::Refuse:
        qCWarning(log_cat, "Download of %s refused: HTTP %d", qUtf8Printable(dstPath), httpCode);
        shared->answeredStatus = httpCode >= 400 ? httpCode : 0;
        endWithNetworkError(Error(Error::NetworkError, {}), false);
        break;
    }
}

void WorkerDownloader::on_ready_read()
{
    if (shared->cancelled || !reply)
        return;
    if (verdict != BodyVerdict::Write && verdict != BodyVerdict::Restart)
        return;
    if (const auto written = read_reply_to_file(); !written)
        endWithIOError(written.error());
}

void WorkerDownloader::on_finished()
{
    // Released while Qt held the thread: nothing is left to report.
    if (shared->cancelled)
        return;
    if (!reply || reply->error() != QNetworkReply::NoError) {
        // A 4xx status is an answer about this download; anything else is the host's failure.
        const int httpCode = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        shared->answeredStatus = httpCode >= 400 ? httpCode : 0;
        endWithNetworkError(Error(Error::NetworkError, {}), httpCode < 400 || httpCode >= 500);
        return;
    }
    if (jsonBody) {
        const QByteArray body = reply->readAll();
        endWithNetworkError(errorFromBody(body), false);
        return;
    }
    if (verdict != BodyVerdict::Write && verdict != BodyVerdict::Restart) {
        qCWarning(log_cat, "Download of %s ended without the file", qUtf8Printable(dstPath));
        endWithNetworkError(Error(Error::NetworkError, {}), false);
        return;
    }
    if (const auto written = read_reply_to_file(); !written) {
        endWithIOError(written.error());
        return;
    }
    // A part file resumed past its bound is past it still when the answer adds nothing.
    if (shared->pastDeclaredSize || endIfPastBound(0))
        return;
    if (expectedBytes >= 0 && shared->bytesWritten != expectedBytes) {
        qCWarning(log_cat, "Download of %s ended early: %lld of %lld bytes", qUtf8Printable(dstPath),
                  static_cast<long long>(shared->bytesWritten), static_cast<long long>(expectedBytes));
        endWithNetworkError(Error(Error::NetworkError, {}), true);
        return;
    }
    if (const auto closed = file.finish(); !closed) {
        qCCritical(log_cat, "File write error (%s)", qUtf8Printable(dstPath));
        Q_EMIT finishedIOError(closed.error());
        scheduleDestroyAndCloseThread();
        return;
    }
    Q_EMIT finishedOk(dstPath);
    destroyAndCloseThread();
}

void WorkerDownloader::on_headers_overdue()
{
    if (shared->cancelled)
        return;
    qCWarning(log_cat, "Download of %s ended: no answer within %lld ms", qUtf8Printable(dstPath),
              static_cast<long long>(headerLimit.count()));
    endWithNetworkError(Error(Error::NetworkError, {}), true);
}

tl::expected<void, IOError> WorkerDownloader::read_reply_to_file()
{
    const QByteArray data = reply->readAll();
    if (data.isEmpty() || endIfPastBound(data.size()))
        return {};
    if (const auto written = file.write(data); !written) {
        qCCritical(log_cat, "File write error (%s)", qUtf8Printable(dstPath));
        return written;
    }
    shared->bytesWritten.fetch_add(data.size());
    return {};
}

bool WorkerDownloader::endIfPastBound(qint64 more)
{
    // A restarted file begins again at its first byte.
    const qint64 inFile = (verdict == BodyVerdict::Restart ? 0 : offset) + shared->bytesWritten;
    if (maxBytes < 0 || inFile + more <= maxBytes)
        return false;
    shared->pastDeclaredSize = true;
    qCWarning(log_cat, "Download of %s refused: larger than its bound of %lld bytes", qUtf8Printable(dstPath),
              static_cast<long long>(maxBytes));
    endWithNetworkError(Error(Error::FormatError, {}), false);
    return true;
}

void WorkerDownloader::endWithIOError(IOError error)
{
    file.close();
    Q_EMIT finishedIOError(error);
    scheduleDestroyAndCloseThread();
}

void WorkerDownloader::endWithNetworkError(const Error &error, bool hostFailure)
{
    file.close();
    shared->hostFailure = hostFailure;
    Q_EMIT finishedNetworkError(error);
    scheduleDestroyAndCloseThread();
}

void WorkerDownloader::scheduleDestroyAndCloseThread()
{
    if (reply)
        reply->disconnect(this);
    if (headerDeadline)
        headerDeadline->stop();
    QMetaObject::invokeMethod(this, &WorkerDownloader::destroyAndCloseThread, Qt::QueuedConnection);
}

void WorkerDownloader::destroyAndCloseThread()
{
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    manager.reset();
    file.close();
    if (heartbeat)
        heartbeat->stop();
    if (headerDeadline)
        headerDeadline->stop();
    thread()->quit();
}

} // namespace Rest::Private
