#pragma once

#include <package/Task.h>

#include <tbb/QJob.h>

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

struct archive;
struct archive_entry;

namespace Pk::Private {

// Extracts a package archive into its extraction folder on a worker thread. The entries of the
// archive's top-level folder become the folder's contents; nothing is ever written outside it.
// Entries before the given count were written by an earlier run and are skipped. The job ends
// Succeeded, Failed, or Aborted when asked to stop or when the disk is full (then error() is 1).
//
// A fresh unpack of a zip archive is written by several workers: one thread makes the folders,
// the workers then write the regular files, each with an archive handle of its own and a run of
// consecutive files, and the one thread makes the links last. Every entry is checked before anything is
// written, so the order changes none of the checks. Other archives, resumed unpacks and archives
// that name a path twice are written in archive order by one thread.
class UnzipJob : public Tbb::QJob
{
    Q_OBJECT
public:
    // The workers of a zip archive when none are given: one per core, at most four.
    static int defaultWorkers();

    UnzipJob(QString archivePath, QString destinationFolder, quint64 count,
             int workers = defaultWorkers());

    void run(Tbb::JobPtr self, Tbb::Thread *thread) override;

    // Ends the job after the entry being written; any thread.
    void requestStop();
    // NoDiskSpace when the disk ran full; final once the job has ended.
    Task::Error error() const { return m_error.load(); }
    // Entries written so far, those of earlier runs included. After a parallel run that ended
    // early, the entries before the first one not written: a resumed run writes the rest again.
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
    using EntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry *)>;
    // A regular file read for a worker: its entry and its data blocks with their offsets.
    struct QueuedFile
    {
        quint64 index = 0;
        EntryPtr entry{nullptr, nullptr};
        std::vector<std::pair<qint64, QByteArray>> blocks;
        qint64 bytes = 0;
    };
    class FileQueue;
    // A link, kept from its reading until the files are in place, with its name rewritten.
    struct Deferred
    {
        quint64 index;
        EntryPtr entry;
        // A hard link's target relative to the folder; empty for a symbolic link.
        QByteArray hardlinkTarget;
    };

    void extractInDestination();
    bool enterDestinationFolder();
    bool openDestinationFolder();
    ArchivePtr make_read_archive();
    ArchivePtr make_write_disk_archive();
    // The next header: ARCHIVE_OK (a warning logged when asked), ARCHIVE_EOF, or ARCHIVE_FATAL
    // with the job failed.
    int readHeader(archive *reader, archive_entry **entry, bool logWarnings);
    void extract(archive *ra, archive *wa);
    // The parallel way, from the first entry on, already read into m_firstEntry.
    void extractInParallel(archive *reader, archive *writer);
    // Reads every entry once: folders and large files are written at once, small files handed to
    // the workers, links kept for the end. False when the job ended early.
    bool readForWorkers(archive *reader, archive *writer, FileQueue &queue, std::vector<char> &written,
                        std::vector<Deferred> &links);
    bool readData(archive *reader, archive_entry *entry, QueuedFile &file);
    // A worker: writes the files it takes from the queue until the queue is done; notes the
    // index of each.
    void writeFiles(FileQueue &queue, std::vector<quint64> &written);
    bool set_entry_dst_path(archive_entry *entry);
    // Without a reader the entry has no data: a folder or a link.
    bool extractEntry(archive *reader, archive_entry *entry, archive *writer);
    bool beginEntry(archive_entry *entry, archive *writer);
    bool endEntry(archive_entry *entry, archive *writer);
    bool copyData(archive *reader, archive_entry *entry, archive *writer);
    bool writeData(archive_entry *entry, archive *writer, const void *data, size_t size, qint64 offset);
    void logWarning(archive_entry *entry, archive *writer) const;
    bool writeFailed(archive_entry *entry, archive *writer);
    void reportProgress(archive *reader);

    const QString m_archivePath;
    const QString m_destinationFolder;
    const int m_workers;
    // Used by the extraction thread alone: the folder, opened to check paths below it, and
    // whether entries are written by absolute paths, when the working folder cannot be its own.
    int m_folder = -1;
    bool m_absolutePaths = false;
    // The first entry, read to tell the archive's format; owned by the reader.
    archive_entry *m_firstEntry = nullptr;
    std::atomic<bool> m_stop{false};
    // Set when a worker or the reading thread ended early, so that the others end too.
    std::atomic<bool> m_halt{false};
    // The furthest any reader has come in the archive file.
    std::atomic<qint64> m_bytesRead{0};
    std::atomic<Task::Error> m_error{Task::Error::None};
    std::atomic<quint64> m_count;
};

} // namespace Pk::Private
