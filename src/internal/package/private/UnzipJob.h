#pragma once

#include <package/Task.h>

#include <tbb/QJob.h>

#include <QString>

#include <atomic>
#include <cstddef>
#include <memory>

struct archive;
struct archive_entry;

namespace Pk::Private {

// Extracts a package archive into its extraction folder on a worker thread. The entries of the
// archive's top-level folder become the folder's contents; nothing is ever written outside it.
// Entries before the given count were written by an earlier run and are skipped. The job ends
// Succeeded, Failed, or Aborted when asked to stop or when the disk is full (then error() is 1).
class UnzipJob : public Tbb::QJob
{
    Q_OBJECT
public:
    UnzipJob(QString archivePath, QString destinationFolder, quint64 count);

    void run(Tbb::JobPtr self, Tbb::Thread *thread) override;

    // Ends the job after the entry being written; any thread.
    void requestStop();
    // NoDiskSpace when the disk ran full; final once the job has ended.
    Task::Error error() const { return m_error.load(); }
    // Entries written so far, those of earlier runs included.
    quint64 count() const { return m_count.load(); }

Q_SIGNALS:
    // Bytes of the archive file read so far.
    void progressChanged(qlonglong cur);

protected:
    // Writes a block of the current entry's data; archive_write_data_block's result. Tests
    // override it to fail a write.
    virtual qint64 writeBlock(archive *writer, const void *data, size_t size, qint64 offset);
    // Gives the calling thread a working folder of its own; false, with errno set, where the
    // system refuses (some sandboxes do). Tests override it to take the other way.
    virtual bool unshareWorkingFolder();

private:
    using ArchivePtr = std::unique_ptr<archive, int (*)(archive *)>;

    void extractInDestination();
    bool enterDestinationFolder();
    bool openDestinationFolder();
    ArchivePtr make_read_archive();
    ArchivePtr make_write_disk_archive();
    void extract(archive *ra, archive *wa);
    bool set_entry_dst_path(archive_entry *entry);
    bool extractEntry(archive *reader, archive_entry *entry, archive *writer);
    bool copyData(archive *reader, archive_entry *entry, archive *writer);
    void logWarning(archive_entry *entry, archive *writer) const;
    bool writeFailed(archive_entry *entry, archive *writer);
    void reportProgress(archive *reader);

    const QString m_archivePath;
    const QString m_destinationFolder;
    // Used by the extraction thread alone: the folder, opened to check paths below it, and
    // whether entries are written by absolute paths, when the working folder cannot be its own.
    int m_folder = -1;
    bool m_absolutePaths = false;
    std::atomic<bool> m_stop{false};
    std::atomic<Task::Error> m_error{Task::Error::None};
    std::atomic<quint64> m_count;
};

} // namespace Pk::Private
