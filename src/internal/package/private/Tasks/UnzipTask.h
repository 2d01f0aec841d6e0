#pragma once

#include <package/Task.h>
#include <package/private/UnpackingFolders.h>

#include <tbb/JobInterface.h>

#include <tl/optional.hpp>

#include <QString>

#include <memory>

namespace Fs {
class IFileSystem;
}

namespace Pk::Private {

class UnzipJob;

// Unpacks a downloaded archive into a temporary extraction folder beside it (".tmp" of the storage
// root, named after the package folder) and then moves that folder into the package's place. The
// extraction runs as a job on the worker threads; a pause or a full disk keeps the entries written
// so far, and a resume goes on with the next one. Whatever else the outcome, the archive is
// deleted when the job ends. A folder of this package that already stands in the package's place
// (its manifest reads as the unpacked one) is kept as the install, and the unpacked copy goes;
// anything else there fails the unpacking and stays. The archive, the extraction folder and the
// package folder are reached through the folders opened for the unpacking alone: the paths only
// name them in records and logs.
class UnzipTask : public Task
{
    Q_OBJECT
public:
    // `extractedEntries` is 0 for a fresh unpack, the saved count for a restored one. Without
    // `folders` the unpacking fails as it runs and touches nothing.
    UnzipTask(QByteArray id, QString name, QString archivePath, QString destination,
              quint64 extractedEntries, tl::optional<UnpackingFolders> folders, const Fs::IFileSystem &fs,
              QObject *parent = nullptr);

    Type type() const override { return Type::Unzip; }
    void run() override;
    // Returns at once: the task reaches its next state when its job ends, or here where the job
    // never started or has already ended. A job still queued or running ends stopped, whatever it
    // writes meanwhile, and so does one that ended before its end was taken.
    void stop() override;
    // Returns at once, paused: a job that is writing an entry ends after it, and its end then
    // keeps the entries written (settled). A resume meanwhile goes on once that job has ended, so
    // that no two jobs write one folder.
    void pause() override;
    void resume() override;
    bool isStopping() const override { return m_stopping; }
    // Whether a job still writes, the task paused or stopping meanwhile.
    bool isSettling() const { return m_job && state() != State::Running; }

    const QString &archivePath() const { return zip_fpath_; }
    const QString &destination() const { return m_destination; }
    quint64 extractedEntries() const { return m_extractedEntries; }

    // Asks the running job to stop after its current entry and handles its end before returning;
    // returns at once when no job runs. Only for the program's quit, which waits for the job.
    void waitForStop();
    // Handles the end of a job that has already ended, as its queued call would; false while the
    // job runs, or when none does.
    bool takeEnd();
    // Removes the archive and the extraction folder of an unpacking that will not run, such as one
    // cancelled in an earlier session.
    void removeFiles();

protected:
    // The job of one run, on the archive and the extraction folder of the open download folder;
    // tests give one that fails on purpose.
    virtual std::shared_ptr<UnzipJob> createJob(const Fs::IFileSystem &fs, int downloads, const QString &archive,
                                                const QString &extractionFolder, quint64 extractedEntries) const;

Q_SIGNALS:
    // The job of a paused task has ended: extractedEntries() counts what it wrote.
    void settled();

private Q_SLOTS:
    void onProgressChanged(qlonglong cur);
    void onDone(Tbb::JobPtr job);

private:
    // What the end of the job leaves, by the job's status; Aborted for a job that never started.
    void end(const UnzipJob &ended, Tbb::JobInterface::JobStatus status);
    // Handles the job's end here when no worker has taken it yet or when it has already ended;
    // false while it runs.
    bool endWithoutWaiting();
    // Queues a job that goes on from the entries written.
    void startJob();
    void moveIntoPlace();
    void removeArchive();
    void removeExtractionFolder();
    bool hasExtractionFolder() const;

    const QString zip_fpath_;
    const QString m_destination;
    const tl::optional<UnpackingFolders> m_folders;
    const Fs::IFileSystem &m_fs;
    const qint64 m_archiveSize;
    quint64 m_extractedEntries;
    std::shared_ptr<UnzipJob> m_job;
    // A stop asked for while the job runs, done when it ends.
    bool m_stopping = false;
    // A resume asked for while the paused job still ran: a new job goes on from where it ended.
    bool m_resumeAtEnd = false;
};

} // namespace Pk::Private
