/*
 * Moves a network stream's body into its destination file and judges from the headers whether the
 * body is written, appended, started over or refused. The stream's signals drive it: the headers
 * set the verdict and the announced length, each readyRead drains what has arrived into the file,
 * and finished drains the rest, checks the length and finishes the file. An error-typed answer is
 * rerouted so that only its end is heard. Each ending goes through reset, which cuts the stream's
 * signals and lets the stream go before the result is reported.
 */
#include "ResourceImpl.h"

#include <rest/Logging.h>

#include <QFileInfo>

namespace Rest::Private {

ResourceImpl::ResourceImpl(std::unique_ptr<Net::Stream> stream, QString dstPath, qint64 offset,
                           QObject *parent)
    : Resource(dstPath, parent)
    , stream(std::move(stream))
    , buffer(BUFFER_SIZE, '\0')
    , offset(offset)
    , file(dstPath)
{
    connect(this->stream.get(), &Net::Stream::downloadProgress, this, &Resource::downloadProgress);
    connect(this->stream.get(), &Net::Stream::headersReady, this, &ResourceImpl::onHeadersReady);
    connect(this->stream.get(), &Net::Stream::readyRead, this, &ResourceImpl::onReadyRead);
    connect(this->stream.get(), &Net::Stream::finished, this, &ResourceImpl::onFinished);
}

qint64 ResourceImpl::size() const
{
    return QFileInfo(dstPath).size();
}

void ResourceImpl::onHeadersReady()
{
    const Net::HttpHeaders &headers = stream->getHeaders();
    // An error answer's other signals are cut, so its body is neither judged nor written;
    // onRestError reads it whole once it has ended.
    if (isErrorBody(headers.fieldValue("Content-Type"))) {
        stream->disconnect(this);
        connect(stream.get(), &Net::Stream::finished, this, &ResourceImpl::onRestError);
        return;
    }
    verdict = judgeBody(offset, stream->getHttpCode(), headers.fieldValue("Content-Range"));
    expectedBytes = announcedLength(stream->getHttpCode(), headers.fieldValue("Content-Length"),
                                    headers.fieldValue("Content-Encoding"),
                                    headers.fieldValue("Content-Range"), headers.fieldValue("Transfer-Encoding"));
    // Restart only tells receivers here; openFile then opens without appending, because append
    // needs the Write verdict.
    if (verdict == BodyVerdict::Refuse) {
        qCWarning(log_cat, "Download of %s refused: HTTP %d", qUtf8Printable(dstPath),
                  int(stream->getHttpCode()));
        failNetwork(Error(Error::NetworkError, {}));
    } else if (verdict == BodyVerdict::Restart) {
        Q_EMIT restarted();
    }
}

void ResourceImpl::onReadyRead()
{
    // Under Wait or Refuse the body is left unread and the file untouched.
    if (verdict != BodyVerdict::Write && verdict != BodyVerdict::Restart)
        return;
    // The file is opened on the first data, so an answer refused by its headers never opens it.
    if (!file.isOpen() && !openFile())
        return;
    writeAvailable();
}

void ResourceImpl::onFinished()
{
    if (stream->getErrorCode() != 0) {
        failNetwork(Error(Error::NetworkError, {}));
        return;
    }
    if (verdict != BodyVerdict::Write && verdict != BodyVerdict::Restart) {
        qCWarning(log_cat, "Download of %s ended without the file: HTTP %d",
                  qUtf8Printable(dstPath), int(stream->getHttpCode()));
        failNetwork(Error(Error::NetworkError, {}));
        return;
    }
    // A bodyless answer may leave the file unopened; then nothing is written or finished.
    if (stream->bytesAvailable() > 0 && !file.isOpen() && !openFile())
        return;
    if (!writeAvailable())
        return;
    // expectedBytes stays -1 when no length was announced; announced 500 with 300 written ends as
    // a network error.
    if (expectedBytes >= 0 && writtenBytes != expectedBytes) {
        qCWarning(log_cat, "Download of %s ended early: %lld of %lld bytes", qUtf8Printable(dstPath),
                  static_cast<long long>(writtenBytes), static_cast<long long>(expectedBytes));
        failNetwork(Error(Error::NetworkError, {}));
        return;
    }
    const DownloadFile::Result finished = file.isOpen() ? file.finish() : DownloadFile::Result();
    // The stream is dropped and the file closed before the result is reported.
    reset();
    if (!finished) {
        setFinishedIOError(finished.error());
        return;
    }
    setFinishedOk(dstPath);
}

void ResourceImpl::onRestError()
{
    const QByteArray body = stream->readAll();
    reset();
    setFinishedNetworkError(errorFromBody(body));
}

bool ResourceImpl::openFile()
{
    // With offset 4096 and Write, the file is opened for appending and must hold exactly 4096
    // bytes; offset 0 or Restart opens it without appending.
    const bool append = offset > 0 && verdict == BodyVerdict::Write;
    const auto opened = file.open(append);
    if (!opened || (append && !file.holdsExactly(offset))) {
        if (append)
            qCCritical(log_cat, "Destionation file isn't exist or corrupted (%s)", qUtf8Printable(dstPath));
        else
            qCCritical(log_cat, "File open error (%s)", qUtf8Printable(dstPath));
        file.close();
        // Opening succeeded but the size did not match, so open has no error to give.
        failIO(opened ? IOError::Unknown : opened.error());
        return false;
    }
    return true;
}

bool ResourceImpl::writeAvailable()
{
    for (;;) {
        // Reads at most BUFFER_SIZE bytes each time; a read of zero or less ends the loop as
        // success.
        const qint64 read = stream->read(buffer.data(), buffer.size());
        if (read <= 0)
            return true;
        // fromRawData wraps the buffer without copying it.
        if (const auto written = file.write(QByteArray::fromRawData(buffer.constData(), int(read)));
            !written) {
            failIO(written.error());
            return false;
        }
        writtenBytes += read;
    }
}

void ResourceImpl::failIO(IOError error)
{
    reset();
    setFinishedIOError(error);
}

void ResourceImpl::failNetwork(const Error &error)
{
    reset();
    setFinishedNetworkError(error);
}

void ResourceImpl::reset()
{
    if (stream) {
        // Disconnected first, so no signal the stream sends later reaches these slots.
        stream->disconnect(this);
        // Deleted later: this may run inside one of the stream's own signals.
        stream.release()->deleteLater();
    }
    file.close();
}

} // namespace Rest::Private
