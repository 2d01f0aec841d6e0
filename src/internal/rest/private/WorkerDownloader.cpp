#include "WorkerDownloader.h"

#include <rest/Logging.h>

#include <network/Utils.h>

#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <limits>
#include <utility>

namespace Rest::Private {

WorkerDownloader::WorkerDownloader(Net::Request request, QString dstPath, const ResumeFrom &from,
                                   const ArchiveBound &bound, std::chrono::milliseconds headerLimit,
                                   std::shared_ptr<DownloadShared> shared)
    : loop(Net::CurlLoop::forDownloads())
    , origin(request.url)
    , current(std::move(request))
    , dstPath(dstPath)
    , offset(from.offset)
    , resumedValidator(from.offset > 0 ? from.validator : QByteArray())
    , resumedLength(from.offset > 0 ? from.length : -1)
    , maxBytes(bound.bytes)
    , sizeDeclared(bound.declared && bound.bytes >= 0)
    , headerLimit(headerLimit)
    , shared(std::move(shared))
    , file(dstPath)
{
    this->shared->setFile(resumedValidator, resumedLength);
}

WorkerDownloader::~WorkerDownloader()
{
    dropHop();
}

void WorkerDownloader::start()
{
    heartbeat = new QTimer(this);
    connect(heartbeat, &QTimer::timeout, this, [shared = shared] { shared->lastBeat = steadyMilliseconds(); });
    heartbeat->start(BEAT_INTERVAL);
    headerDeadline = new QTimer(this);
    headerDeadline->setSingleShot(true);
    connect(headerDeadline, &QTimer::timeout, this, &WorkerDownloader::on_headers_overdue);
    if (shared->cancelled) {
        closeFile();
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
        closeFile();
        Q_EMIT finishedIOError(opened ? IOError::Unknown : opened.error());
        scheduleDestroyAndCloseThread();
        return;
    }

    // Opening may have waited long (a slow or special file): the handle may be gone by now.
    if (shared->cancelled) {
        endWithNetworkError(Error(Error::NetworkError, {}), true);
        return;
    }

    send(current);
}

void WorkerDownloader::send(const Net::Request &request)
{
    dropHop();
    httpCode = 0;
    received = 0;
    events = std::make_shared<HopEvents>(this, [this](const HopEvents *asking) { take(asking); }, HAND_OFF_SIZE);
    // Redirects are followed here, hop by hop, so that credentials never leave the origin. The
    // library asks for the answer as it is: offsets count bytes of the file, which a compressed
    // transfer would not. A download has no time limit as a whole; its headers and its pauses do.
    // Its bound goes with it: the network thread reads many pieces before it hears of an end
    // decided here, tens of mebibytes from a fast host, and cuts the answer at the bound itself.
    const qint64 mostBody = maxBytes < 0 ? std::numeric_limits<qint64>::max() : maxBytes;
    const Net::Hop next{request, false, mostBody, Net::DEFAULT_TRANSFER_TIMEOUT,
                        std::chrono::milliseconds(0), READ_SIZE, RECEIVE_WINDOW};
    headerDeadline->start(headerLimit);
    const Net::CurlLoop::Sent sent = loop->send(next, events);
    hop = sent.id;
    if (!hop) {
        qCWarning(log_cat, "Download of %s ended: %s", qUtf8Printable(dstPath), qUtf8Printable(sent.refusal));
        endWithNetworkError(Error(Error::NetworkError, {}), false);
    }
}

void WorkerDownloader::take(const HopEvents *asking)
{
    // A turn asked for by a transfer that was let go since, or one that waits for its file's
    // name to be kept: what comes meanwhile waits in the events, up to their limit.
    if (!events || events.get() != asking || shared->cancelled || heldForName)
        return;
    // Held, so that a transfer sent meanwhile (a redirect) cannot take its place at its address.
    const std::shared_ptr<HopEvents> taking = events;
    // What came while the disk took the last piece is taken at once, without waiting for a turn of
    // the event loop, for as long as more waits.
    for (;;) {
        HopEvents::Taken taken = taking->take(std::move(spare));
        if (!taken.head && taken.body.isEmpty() && !taken.end) {
            spare = std::move(taken.body);
            return;
        }
        // The network reads the next piece while the disk takes this one.
        if (taken.resume)
            loop->resume(hop);
        if (taken.head) {
            on_head(*taken.head);
            if (events != taking)
                return;
            if (heldForName) {
                heldForName = std::move(taken);
                return;
            }
        }
        goOn(taken);
        if (events != taking || shared->cancelled)
            return;
        // A write came back: the thread is not held by its file, though its event loop waits a turn.
        shared->lastBeat = steadyMilliseconds();
    }
}

void WorkerDownloader::fileNameKept()
{
    if (!heldForName)
        return;
    HopEvents::Taken taken = std::move(*heldForName);
    heldForName.reset();
    if (!events || shared->cancelled)
        return;
    const std::shared_ptr<HopEvents> taking = events;
    goOn(taken);
    // What came while the name was being kept asked for no turn.
    if (taking && events == taking)
        take(taking.get());
}

void WorkerDownloader::nameFile(QByteArray validator, qint64 length)
{
    shared->setFile(std::move(validator), length);
    heldForName.emplace();
    Q_EMIT fileNamed();
}

void WorkerDownloader::goOn(HopEvents::Taken &taken)
{
    const std::shared_ptr<HopEvents> taking = events;
    if (!taken.body.isEmpty()) {
        on_body(taken.body);
        if (events != taking)
            return;
    }
    spare = std::move(taken.body);
    if (taken.end) {
        // Ended on the network thread, which holds nothing of it any more.
        hop = 0;
        on_end(*taken.end);
    }
}

bool WorkerDownloader::follow_redirect(const HopEvents::Head &head)
{
    if (!Net::Private::isRedirectStatus(head.httpCode))
        return false;
    const QUrl location = QUrl::fromEncoded(head.headers.fieldValue("Location"));
    tl::optional<Net::Request> next;
    if (redirectsLeft > 0 && location.isValid() && !location.isEmpty())
        next = Net::Private::redirectedRequest(current, location);
    if (!next) {
        qCWarning(log_cat, "Download of %s refused a redirect to %s", qUtf8Printable(dstPath),
                  qUtf8Printable(Net::loggedUrl(location)));
        endWithNetworkError(Error(Error::NetworkError, {}), false);
        return true;
    }
    --redirectsLeft;
    current = std::move(*next);
    send(current);
    return true;
}

void WorkerDownloader::on_head(const HopEvents::Head &head)
{
    headerDeadline->stop();
    httpCode = head.httpCode;
    if (jsonBody || verdict != BodyVerdict::Wait)
        return;
    // Only a proxy asks for its own credentials, and only before the service is reached through
    // it: once the tunnel to the service stands, every answer is the service's.
    if (httpCode == 407 && !Net::blamedProxy(current.url, events && events->hostReached()).isEmpty()) {
        endUnanswered(QNetworkReply::ProxyAuthenticationRequiredError,
                      Net::Private::proxyRefusedMessage(current.url, httpCode, false));
        return;
    }
    if (follow_redirect(head))
        return;
    // The part file holds the whole of the service's file, short of the size the package
    // declares: asked for again, the service would send that same file. The part file waits.
    if (sizeDeclared && offset > 0 && offset < maxBytes
        && wholeLengthOfRefusedRange(httpCode, head.headers.fieldValue("Content-Range")) == offset) {
        endBrokenOff(offset, maxBytes, QStringLiteral("the service's file ends there"));
        return;
    }
    if (isErrorBody(head.headers.fieldValue("Content-Type"))) {
        jsonBody = true;
        return;
    }
    const QByteArray contentRange = head.headers.fieldValue("Content-Range");
    verdict = judgeBody(offset, httpCode, contentRange);
    expectedBytes = announcedLength(httpCode, head.headers.fieldValue("Content-Length"),
                                    head.headers.fieldValue("Content-Encoding"), contentRange,
                                    head.headers.fieldValue("Transfer-Encoding"));
    if ((verdict == BodyVerdict::Write || verdict == BodyVerdict::Restart) && expectedBytes > 0
        && endIfPastBound(expectedBytes))
        return;
    const QByteArray entityTag = head.headers.fieldValue("ETag");
    const QByteArray lastModified = head.headers.fieldValue("Last-Modified");
    const QByteArray date = head.headers.fieldValue("Date");
    switch (verdict) {
    case BodyVerdict::Wait:
        break;
    case BodyVerdict::Write: {
        if (offset <= 0) {
            nameFile(validatorOf(entityTag, lastModified, date), expectedBytes);
            break;
        }
        // A service that does not heed "If-Range" sends the rest of whatever file it has now: the
        // rest is of the same file only when the answer names it as it was named, by its
        // validator and its length.
        const qint64 wholeLength = wholeLengthOfRange(httpCode, contentRange);
        if (namesAnotherFile(resumedValidator, entityTag, lastModified)
            || (resumedLength >= 0 && wholeLength != resumedLength)) {
            endStale(QStringLiteral("The service's file changed since the download began"));
            return;
        }
        // A file that was not named before is named now for the next resumption.
        const QByteArray validator = resumedValidator.isEmpty() ? validatorOf(entityTag, lastModified, date) : resumedValidator;
        const qint64 length = resumedLength >= 0 ? resumedLength : wholeLength;
        if (validator != resumedValidator || length != resumedLength)
            nameFile(validator, length);
        break;
    }
    case BodyVerdict::Restart:
        qCWarning(log_cat, "The service sent all of %s instead of its rest; starting again",
                  qUtf8Printable(dstPath));
        if (const auto emptied = file.restart(); !emptied) {
            endWithIOError(emptied.error());
            return;
        }
        Q_EMIT restarted();
        nameFile(validatorOf(entityTag, lastModified, date), expectedBytes);
        break;
    case BodyVerdict::Refuse:
        qCWarning(log_cat, "Download of %s refused: HTTP %d", qUtf8Printable(dstPath), httpCode);
        shared->answeredStatus = httpCode >= 400 ? httpCode : 0;
        endWithNetworkError(Error(Error::NetworkError, {}), false);
        break;
    }
}

void WorkerDownloader::on_body(const QByteArray &data)
{
    received += data.size();
    if (jsonBody) {
        // An error answer is small: one past the buffer is no error answer of the service.
        if (errorBody.size() + data.size() > READ_BUFFER_SIZE)
            endWithNetworkError(Error(Error::NetworkError, {}), false);
        else
            errorBody.append(data);
        return;
    }
    if (verdict != BodyVerdict::Write && verdict != BodyVerdict::Restart)
        return;
    if (const auto written = write_to_file(data); !written) {
        endWithIOError(written.error());
        return;
    }
    if (!shared->pastDeclaredSize)
        Q_EMIT progressChanged(received, expectedBytes);
}

void WorkerDownloader::on_end(const HopEvents::End &end)
{
    dropHop();
    // Cut by the network thread at the bound it was given.
    if (end.cutOff && end.error == QNetworkReply::UnknownContentError && maxBytes >= 0 && !jsonBody) {
        endPastBound();
        return;
    }
    if (end.error != QNetworkReply::NoError) {
        // Never sent: it says nothing of the host.
        if (end.error == Net::NOT_SENT_ERROR) {
            qCWarning(log_cat, "Download of %s ended: %s", qUtf8Printable(dstPath), qUtf8Printable(end.message));
            endWithNetworkError(Error(Error::NetworkError, {}), false);
            return;
        }
        if (verdict == BodyVerdict::Write || verdict == BodyVerdict::Restart) {
            endBrokenOff(end.message);
            return;
        }
        endUnanswered(end.error, end.message);
        return;
    }
    if (jsonBody) {
        endWithNetworkError(errorFromBody(errorBody), false);
        return;
    }
    if (verdict != BodyVerdict::Write && verdict != BodyVerdict::Restart) {
        qCWarning(log_cat, "Download of %s ended without the file", qUtf8Printable(dstPath));
        endWithNetworkError(Error(Error::NetworkError, {}), false);
        return;
    }
    // A part file resumed past its bound is past it still when the answer adds nothing.
    if (shared->pastDeclaredSize || endIfPastBound(0))
        return;
    if (expectedBytes >= 0 && shared->bytesWritten < expectedBytes) {
        endBrokenOff(QStringLiteral("the answer ended early"));
        return;
    }
    if (expectedBytes >= 0 && shared->bytesWritten > expectedBytes) {
        endStale(QStringLiteral("The answer brought %1 bytes where it announced %2").arg(shared->bytesWritten).arg(expectedBytes));
        return;
    }
    // The package is whole only at the size its record declares.
    if (sizeDeclared && bytesInFile() < maxBytes) {
        endBrokenOff(bytesInFile(), maxBytes, QStringLiteral("the file is shorter than the package's declared size"));
        return;
    }
    const auto finished = file.finish();
    closeFile();
    if (!finished) {
        qCCritical(log_cat, "File write error (%s)", qUtf8Printable(dstPath));
        Q_EMIT finishedIOError(finished.error());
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
    const QString waited = QStringLiteral("no answer within %1 ms").arg(static_cast<long long>(headerLimit.count()));
    // Through a proxy, the silence may be the proxy's, unless the host itself was reached through
    // it: the service's host is not to blame.
    if (const QString proxy = Net::blamedProxy(current.url, events && events->hostReached()); !proxy.isEmpty())
        endUnanswered(QNetworkReply::ProxyTimeoutError, Net::Private::proxyFailedMessage(proxy, current.url, waited));
    else
        endUnanswered(QNetworkReply::TimeoutError, waited);
}

void WorkerDownloader::endStale(const QString &reason)
{
    shared->partFileStale = true;
    qCWarning(log_cat, "Download of %s: %s; it starts again", qUtf8Printable(dstPath), qUtf8Printable(reason));
    endWithNetworkError(Error(Error::NetworkError, reason), false);
}

void WorkerDownloader::endUnanswered(quint16 error, const QString &reason)
{
    // The proxy on the way failed, or the host the service sent the download on to (a mirror): the
    // service's own host stays in service, and the download says which address failed.
    const bool proxy = Net::isProxyFailure(error);
    // A 4xx status is an answer about this download, from the host asked; a proxy's is none.
    shared->answeredStatus = httpCode >= 400 && !proxy ? httpCode : 0;
    const bool answered = httpCode >= 400 && httpCode < 500;
    const bool elsewhere = proxy || !Net::Private::isSameOrigin(current.url, origin);
    const QString said = !elsewhere ? QString()
                         : proxy    ? reason
                                    : QStringLiteral("The download failed at %1: %2").arg(Net::loggedUrl(current.url), reason);
    qCWarning(log_cat, "Download of %s ended: %s", qUtf8Printable(dstPath), qUtf8Printable(elsewhere ? said : reason));
    endWithNetworkError(Error(Error::NetworkError, said), !elsewhere && !answered);
}

tl::expected<void, IOError> WorkerDownloader::write_to_file(const QByteArray &data)
{
    if (endIfPastBound(data.size()))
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
    if (maxBytes < 0 || bytesInFile() + more <= maxBytes)
        return false;
    endPastBound();
    return true;
}

qint64 WorkerDownloader::bytesInFile() const
{
    // A restarted file begins again at its first byte.
    return (verdict == BodyVerdict::Restart ? 0 : offset) + shared->bytesWritten;
}

void WorkerDownloader::endPastBound()
{
    shared->pastDeclaredSize = true;
    qCWarning(log_cat, "Download of %s refused: larger than its bound of %lld bytes", qUtf8Printable(dstPath),
              static_cast<long long>(maxBytes));
    endWithNetworkError(Error(Error::FormatError, {}), false);
}

void WorkerDownloader::endBrokenOff(const QString &reason)
{
    endBrokenOff(received, expectedBytes, reason);
}

void WorkerDownloader::endBrokenOff(qint64 held, qint64 whole, const QString &reason)
{
    const QString stopped = whole >= 0 ? QStringLiteral("The download stopped after %1 of %2 bytes").arg(held).arg(whole)
                                       : QStringLiteral("The download stopped after %1 bytes").arg(held);
    qCWarning(log_cat, "Download of %s: %s: %s", qUtf8Printable(dstPath), qUtf8Printable(stopped),
              qUtf8Printable(reason));
    endWithNetworkError(Error(Error::NetworkError, stopped), false);
}

void WorkerDownloader::endWithIOError(IOError error)
{
    closeFile();
    Q_EMIT finishedIOError(error);
    scheduleDestroyAndCloseThread();
}

void WorkerDownloader::endWithNetworkError(const Error &error, bool hostFailure)
{
    closeFile();
    shared->hostFailure = hostFailure;
    Q_EMIT finishedNetworkError(error);
    scheduleDestroyAndCloseThread();
}

void WorkerDownloader::scheduleDestroyAndCloseThread()
{
    dropHop();
    if (headerDeadline)
        headerDeadline->stop();
    QMetaObject::invokeMethod(this, &WorkerDownloader::destroyAndCloseThread, Qt::QueuedConnection);
}

void WorkerDownloader::destroyAndCloseThread()
{
    dropHop();
    closeFile();
    if (heartbeat)
        heartbeat->stop();
    if (headerDeadline)
        headerDeadline->stop();
    thread()->quit();
}

void WorkerDownloader::closeFile()
{
    file.close();
    if (!std::exchange(closed, true))
        Q_EMIT fileClosed();
}

void WorkerDownloader::dropHop()
{
    if (events) {
        events->detach();
        events.reset();
    }
    if (hop) {
        loop->cancel(hop);
        hop = 0;
    }
}

} // namespace Rest::Private
