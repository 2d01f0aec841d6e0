#pragma once

#include <package/ArchiveBound.h>
#include <package/Task.h>

#include <fs/ConfinedPath.h>

#include <rest/ResumeFrom.h>
#include <rest/Types.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QString>

#include <functional>
#include <memory>

namespace Fs {
class IFileSystem;
}

namespace Rest {
class IRestService;
class Resource;
} // namespace Rest

namespace Pk::Private {

// Downloads a package archive into "<archive>.part" and gives it the archive's name once
// complete. A paused, retried or suspended download keeps its part file and goes on from the
// bytes in it; a network error waits for the service's next retry. A transfer let go may still be
// writing the part file for a while (a write the system holds): its size is taken, and the next
// transfer started, once it has closed the file; so is the size a restored download was given
// taken again. A full disk suspends a download of a declared size; one without fails and takes its
// part file along, as waiting for room would only have it fill the room made. The archive's folder is opened once, never through a link in its
// place, and what the download removes or renames there goes through it.
class DownloadTask : public Task
{
    Q_OBJECT
public:
    // When the retry of waiting downloads comes that finds a host back in service at `hostBack`;
    // invalid when no retry will come.
    using RetrySchedule = std::function<QDateTime(const QDeadlineTimer &hostBack)>;

    Type type() const override { return Type::Download; }
    // Makes room for the archive, then starts the transfer.
    void run() override;
    void stop() override;
    void pause() override;
    void resume() override;
    void retry() override;

    const QString &archivePath() const { return m_archivePath; }
    // The bytes of the archive held so far: the resume point to save.
    qint64 processedBytes() const;
    // The validator of the service's file that the part file holds the start of, to save with the
    // resume point; empty when the service named none.
    QByteArray validator() const;
    // A restored download's: the rest it asks for comes only of the file this names, and only when
    // its whole length is the task's total, when that is known.
    void setValidator(QByteArray validator) { m_validator = std::move(validator); }
    const ArchiveBound &bound() const { return m_bound; }
    // The retries of whoever queued the task: a try that no host could take shows when they
    // try again (retryAt).
    void setRetrySchedule(RetrySchedule schedule) { m_retrySchedule = std::move(schedule); }

Q_SIGNALS:
    // An answer named the file that the part file starts with: its validator and its length, the
    // task's total. What resumes the download later is to be kept before this returns: no byte of
    // the answer reaches the part file before.
    void fileNamed();

protected:
    // A negative `current` starts from the first byte; `current` and `total` are shown as given.
    // The part file never grows past `bound`, and a download that would fails. The file system
    // service is not needed: the download works in its folder directly.
    DownloadTask(QByteArray id, QString name, QString archivePath, Rest::IRestService &rest,
                 const Fs::IFileSystem &fs, qint64 current, qint64 total, ArchiveBound bound,
                 QObject *parent);

    // Starts the transfer of the package into the part file, from the resume point on.
    virtual std::shared_ptr<Rest::Resource> startDownload(const Rest::ResumeFrom &from) = 0;

    Rest::IRestService &rest() const { return m_rest; }
    const QString &partPath() const { return part_fpath_; }

private Q_SLOTS:
    void onProgress(qint64 bytes_received, qint64 bytes_total);
    void onRestarted();
    void onFileNamed();
    void onFinishedOk();
    void onFinishedIOError(Rest::IOError error);
    void onFinishedNetworkError(Rest::Error error);

private:
    // Starts the transfer from the resume point; fails the task when it cannot be started.
    void startTransfer();
    // Ends the transfer, or lets go of its start while that waits for the part file; none of its
    // signals reaches the task afterwards.
    void dropResource();
    // Runs `then` once no transfer let go writes the part file any more: at once when none does.
    void afterPartFileWrites(std::function<void(bool free)> then);
    // Opens the archive's folder unless it is open, making it first when `make`; false when it
    // cannot be opened or a link stands in its place.
    bool openFolder(bool make);
    void removePartFile();
    qint64 partFileSize() const;
    // Takes the resume point from the part file and shows it as the progress.
    void showWhatArrived();

    const QString m_archivePath;
    const QString part_fpath_;
    const QByteArray m_archiveName;
    const QByteArray m_partName;
    Fs::Descriptor m_folder;
    Rest::IRestService &m_rest;
    std::shared_ptr<Rest::Resource> m_resource;
    // The start that waits for the part file, by number; 0 for none.
    quint64 m_waitingStart = 0;
    quint64 m_lastStart = 0;
    qint64 m_offset;
    // Of the file the part file began; see validator().
    QByteArray m_validator;
    const ArchiveBound m_bound;
    qint64 m_totalBeforeRun = -1;
    RetrySchedule m_retrySchedule;
};

} // namespace Pk::Private
