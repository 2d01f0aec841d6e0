#pragma once

#include <fakes/rest/RestService.h>
#include <rest/Resource.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace Fakes {

// One transfer of the scripted client: it writes into its file the way the real client does
// (from the offset on, appending) and ends when its script or the test says so.
class ScriptedResource : public Rest::Resource
{
    Q_OBJECT

public:
    ScriptedResource(QString dstPath, QByteArray data, QByteArray validator = {});

    qint64 size() const override { return m_written + unflushed; }
    QByteArray validator() const override { return m_validator; }

    // Appends up to `count` bytes of what is left and reports the progress of this transfer.
    void write(qint64 count);
    void writeAll() { write(m_data.size()); }
    void finishOk() { setFinishedOk(dstPath); }
    void failNetwork() { setFinishedNetworkError(Rest::Error(Rest::Error::NetworkError, {})); }
    void failIO(Rest::IOError error) { setFinishedIOError(error); }

    // Bytes the transfer counts as received but has not written to the file yet.
    qint64 unflushed = 0;

private:
    const QByteArray m_data;
    const QByteArray m_validator;
    qint64 m_written = 0;
};

// A REST client that serves package archives from memory. Each package download is checked like
// the real client checks it (a resume needs a part file of exactly the offset's size) and then
// plays its script on the next turns of the event loop: by default the whole archive and a
// successful end.
class ScriptedDownloads : public RestService
{
    Q_OBJECT

public:
    enum class Script {
        Complete,
        // Writes `partBytes` and stays running until the test ends it or the handle is dropped.
        Hold,
        // Writes `partBytes` and fails with a network error; the next transfer completes.
        NetworkErrorOnce,
    };

    // The archive of a package; a package without one gets an empty file.
    QHash<QByteArray, QByteArray> archives;
    // The validator that the transfers of a package name its archive by; none when not given.
    QHash<QByteArray, QByteArray> validators;
    Script script = Script::Complete;
    qint64 partBytes = 0;
    // What a held transfer has received beyond the bytes in its file.
    qint64 unflushedBytes = 0;
    // What a picture download writes.
    QByteArray image;
    Script imageScript = Script::Complete;

    // The transfers handed out, in order; empty once their handle was dropped.
    std::vector<std::weak_ptr<ScriptedResource>> transfers;
    std::shared_ptr<ScriptedResource> lastTransfer() const;

// Each package operation of the client starts a scripted transfer under its own name.
#define SCRIPTED_DOWNLOAD(operation)                                                               \
    std::shared_ptr<Rest::Resource> operation(QByteArray id, const QString &destination,          \
                                              const Rest::ResumeFrom &from,                       \
                                              const Rest::ArchiveBound &bound) override            \
    {                                                                                              \
        return start(#operation, id, destination, from, bound.bytes);                             \
    }
    SCRIPTED_DOWNLOAD(downloadSdk)
    SCRIPTED_DOWNLOAD(downloadDemo)
    SCRIPTED_DOWNLOAD(downloadAddon)
    SCRIPTED_DOWNLOAD(downloadDoc)
    SCRIPTED_DOWNLOAD(downloadBrowser)
    SCRIPTED_DOWNLOAD(downloadAsset)
    SCRIPTED_DOWNLOAD(downloadSamplesPack)
    SCRIPTED_DOWNLOAD(downloadTemplate)
    SCRIPTED_DOWNLOAD(downloadTool)
#undef SCRIPTED_DOWNLOAD
    std::shared_ptr<Rest::Resource> downloadImage(QUrl url, const QString &destination) override;

private:
    std::shared_ptr<Rest::Resource> start(const char *operation, const QByteArray &id,
                                          const QString &destination, const Rest::ResumeFrom &from, qint64 size);
    std::shared_ptr<ScriptedResource> play(const QString &destination, QByteArray data,
                                           Script script, QByteArray validator = {});

    QHash<QByteArray, int> m_networkErrors;
};

} // namespace Fakes
