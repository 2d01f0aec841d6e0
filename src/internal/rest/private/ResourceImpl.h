#pragma once

#include "DownloadFile.h"
#include "DownloadReply.h"

#include <rest/Resource.h>

#include <network/Stream.h>

#include <QByteArray>

#include <memory>

namespace Rest::Private {

// A download that writes a stream into its file on the GUI thread, for pictures.
class ResourceImpl : public Resource
{
    Q_OBJECT

public:
    static constexpr int BUFFER_SIZE = 1048576;

    // With an offset above 0 the file must already hold exactly that many bytes, and the reply
    // continues it.
    ResourceImpl(std::unique_ptr<Net::Stream> stream, QString dstPath, qint64 offset,
                 QObject *parent = nullptr);

    // The size of the file.
    qint64 size() const override;

private Q_SLOTS:
    void onHeadersReady();
    void onReadyRead();
    void onFinished();
    void onRestError();

private:
    bool openFile();
    // Moves what the stream holds into the file; false, after ending the download, on failure.
    bool writeAvailable();
    void failIO(IOError error);
    void failNetwork(const Error &error);
    // Lets go of the stream and closes the file.
    void reset();

    std::unique_ptr<Net::Stream> stream;
    QByteArray buffer;
    qint64 offset;
    DownloadFile file;
    BodyVerdict verdict = BodyVerdict::Wait;
    qint64 expectedBytes = -1;
    qint64 writtenBytes = 0;
};

} // namespace Rest::Private
