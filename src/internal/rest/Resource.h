#pragma once

#include "Types.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>

namespace Rest {

// The handle of one download into a file: progress, then exactly one end. Releasing the handle
// cancels a download that is still running; the file keeps what was written.
class Resource : public QObject
{
    Q_OBJECT

public:
    Resource(QString dstPath, QObject *parent);

    // Bytes of the download; -1 when the handle cannot tell.
    virtual qint64 size() const;
    // Once finishedNetworkError came: whether the host failed (no answer, a transfer broken off,
    // a 5xx status) rather than answered that this download cannot be had. True when the handle
    // cannot tell.
    virtual bool isHostFailure() const;
    // Once finishedNetworkError came: the HTTP error status the service answered with; 0 when
    // no such answer came or the handle cannot tell.
    virtual int answeredStatus() const;
    // Whether the request went out to a host; a download that no host could take tells nothing
    // about the service.
    virtual bool wasSent() const;
    // For a download that was not sent: when a host of the service is in service again (never,
    // while no host is known). A deadline already passed for any other.
    virtual QDeadlineTimer hostBack() const;
    // Once finishedNetworkError came: whether the file would have grown past the most the package
    // may be (the size its catalogue record declares, or its install's bound), so that the
    // service does not send the file it offers.
    virtual bool isPastDeclaredSize() const;
    // Once finishedNetworkError came: whether what the file holds is no part of the service's file
    // as it is now (the answer brought more than it announced, or the file changed since the
    // download began), so that the next try starts again from the first byte.
    virtual bool isPartFileStale() const;
    // The validator of the service's file whose start the destination holds (its entity tag, or
    // else its modification date), for a later download to go on with: the one this download went
    // on with, until an answer names the file it sends from its first byte. Empty when none is known.
    virtual QByteArray validator() const;
    // The whole length of that file, as the answer that began it announced; -1 when none is known.
    virtual qint64 fileLength() const;

    // Calls `then(true)` once no download writes the file at `path` any more: a released
    // download's thread may go on writing for as long as the system holds its last write. At once
    // when none does, otherwise on a later turn of the event loop, in the order asked; never once
    // `context` is gone. What the file holds by then is what the downloads left. A write held past
    // the wait limit ends the wait with `then(false)`: the file may still change. GUI thread only.
    static void afterWritesTo(const QString &path, QObject *context, std::function<void(bool free)> then);

    const QString dstPath;

Q_SIGNALS:
    void downloadProgress(qint64 bytes_received, qint64 bytes_total);
    // The service sent the whole file where its rest was asked for: the file starts again from
    // its first byte, and what follows counts from there.
    void restarted();
    // An answer named the file the destination starts with (validator(), fileLength()). Whoever
    // keeps them for a later download keeps them before this signal returns: no byte of that
    // answer reaches the file before.
    void fileNamed();
    void finishedOk(QString dst_path);
    void finishedIOError(Rest::IOError error);
    void finishedNetworkError(Rest::Error error);

protected:
    // Each emits its signal unless the resource has already ended.
    void setFinishedOk(const QString &path);
    void setFinishedIOError(IOError error);
    void setFinishedNetworkError(const Error &error);

private:
    bool finished_ = false;
};

} // namespace Rest
