#pragma once

#include <package/Task.h>

#include <fs/ConfinedPath.h>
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

namespace Fs {
class IFileSystem;
}

namespace Pk::Private {

// Extracts a package archive into its extraction folder on a worker thread. The entries of the
// archive's top-level folder become the folder's contents; nothing is ever written outside it.
// Both lie in the download folder given open, and are reached through it alone: the archive
// opened once from it and read through that descriptor, the extraction folder emptied, made and
// opened from it, no link followed.
// Entries before the given count were written by an earlier run and are skipped. The job ends
// Succeeded, Failed, or Aborted when asked to stop or when the disk is full (then error() is 1).
//
// A fresh unpack of a zip archive is written by several workers: one pass over the entries checks
// every name before anything is written, one thread makes the folders, the workers then write the
// regular files, each with an archive handle of its own and a run of consecutive entries, and the
// one thread makes the links last. Since every entry is checked before anything is written, the
// order changes none of the checks. Other archives, resumed unpacks and archives that name a path
// twice are written in archive order by one thread. Reading a zip entry converts its time to local
// time: the workers of many small entries gain only where the local time zone is pinned
// (Base::pinLocalTimeZone), since the C library otherwise serialises every conversion.
class UnzipJob : public Tbb::QJob
{
    Q_OBJECT
public:
    // Workers asked for as CHOOSE_WORKERS are chosen for the archive, by workersFor().
    static constexpr int CHOOSE_WORKERS = 0;
    // One per core the process may run on, at most MAXIMUM_WORKERS.
    static int defaultWorkers();
    static constexpr int MAXIMUM_WORKERS = 4;
    // The workers for the open archive: defaultWorkers() for a zip archive, but no more than it
    // has entries; one for any other archive.
    static int workersFor(int archive);

    // `archive` and `extractionFolder` are entries of the open folder `downloads`, which the job
    // keeps open for itself; `fs` removes what an earlier attempt left in the extraction folder.
    UnzipJob(const Fs::IFileSystem &fs, int downloads, QString archive, QString extractionFolder, quint64 count,
             int workers = CHOOSE_WORKERS);

    void run(Tbb::JobPtr self, Tbb::Thread *thread) override;
    void end(Tbb::JobPtr self, Tbb::Thread *thread) override;

    // Ends the job after the entry being written; any thread.
    void requestStop();
    // NoDiskSpace when the disk ran full; final once the job has ended.
    Task::Error error() const { return m_error.load(); }
    // Entries written so far, those of earlier runs included. After a parallel run that ended
    // early, the entries before the first one not written: a resumed run writes the rest again.
    quint64 count() const { return m_count.load(); }
    // Set before the done signal goes out, when what the job leaves is final: its end can be taken
    // without waiting for the signal's queued call.
    bool hasEnded() const { return m_ended.load(); }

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
    // A folder or a link, kept from the pass over the entries until its turn, with its name
    // rewritten.
    struct Kept
    {
        quint64 index;
        EntryPtr entry;
        // A hard link's target relative to the folder; empty otherwise.
        QByteArray hardlinkTarget;
    };
    // What the pass over a zip archive found, each entry with its index in the archive.
    struct Plan
    {
        quint64 entries = 0;
        std::vector<Kept> folders;
        // The regular files with their sizes.
        std::vector<std::pair<quint64, qint64>> files;
        std::vector<Kept> links;
        // Set when a path comes twice: then order matters and one thread writes it all.
        bool namedTwice = false;
    };
    // The entries from first to last, both included, of which a worker writes the regular files.
    struct Run
    {
        quint64 first;
        quint64 last;
    };

    void extractInDestination();
    bool openArchive();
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
    // Reads every header once and checks every entry; writes nothing. False when the job ended.
    bool planEntries(archive *reader, Plan &plan);
    // Consecutive runs of regular files of about the same weight, one per worker at most.
    std::vector<Run> splitFiles(const Plan &plan) const;
    class RunBoard;
    // A worker: opens an archive handle of its own, waits for its run, writes the regular files
    // of it and notes the index of each.
    void writeRun(size_t worker, RunBoard &board, std::vector<quint64> &written);
    void halt();
    bool set_entry_dst_path(archive_entry *entry);
    // Progress counts the bytes each reader went past since `position`, which it moves on.
    bool extractEntry(archive *reader, archive_entry *entry, archive *writer, qint64 &position);
    // An entry without data: a folder or a link.
    bool makeEntry(archive_entry *entry, archive *writer);
    bool beginEntry(archive_entry *entry, archive *writer);
    bool endEntry(archive_entry *entry, archive *writer);
    bool copyData(archive *reader, archive_entry *entry, archive *writer, qint64 &position);
    bool writeData(archive_entry *entry, archive *writer, const void *data, size_t size, qint64 offset);
    void logWarning(archive_entry *entry, archive *writer) const;
    bool writeFailed(archive_entry *entry, archive *writer);
    void reportProgress(archive *reader, qint64 &position);

    const Fs::IFileSystem &m_fs;
    const Fs::Descriptor m_downloads;
    const QString m_archiveName;
    const QString m_folderName;
    // Where the archive and the extraction folder were when the job was made, for the logs.
    const QString m_archivePath;
    const QString m_destinationFolder;
    // Set on the extraction thread before any worker starts: the archive, opened once, that every
    // reader reads at its own offset, and the workers when chosen for the archive.
    Fs::Descriptor m_archive;
    int m_workers;
    // Set on the extraction thread before any worker starts: the folder, opened to check paths
    // below it, whether entries are written by absolute paths, when the working folder cannot be
    // its own, and then the path that leads to the folder through its descriptor.
    int m_folder = -1;
    bool m_absolutePaths = false;
    QByteArray m_placedFolder;
    // The first entry, read to tell the archive's format; owned by the reader.
    archive_entry *m_firstEntry = nullptr;
    std::atomic<bool> m_stop{false};
    // Set when a worker or the folder thread ended early, so that the others end too.
    std::atomic<bool> m_halt{false};
    // The bytes of the archive file that the readers went past, summed.
    std::atomic<qint64> m_bytesRead{0};
    std::atomic<Task::Error> m_error{Task::Error::None};
    std::atomic<quint64> m_count;
    std::atomic<bool> m_ended{false};
};

} // namespace Pk::Private
