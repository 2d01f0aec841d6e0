#include "UnzipJob.h"

#include <package/Logging.h>
#include <package/private/ArchivePaths.h>

#include <base/SoftAssert.h>
#include <fs/ConfinedPath.h>

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <clocale>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pk::Private {

namespace {

constexpr size_t ReadBlockSize = 10240;

// File flags are not restored: an immutable or append-only file could be removed neither by the
// clean-up of a failed unpack nor by an uninstall.
constexpr int BaseWriteOptions = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_ACL
                                 | ARCHIVE_EXTRACT_SECURE_NODOTDOT;
// With names relative to a working folder of its own, libarchive itself refuses absolute names
// and writing through a symbolic link.
constexpr int RelativeWriteOptions = BaseWriteOptions | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                     | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;
// With absolute names the job checks every path below the folder itself: libarchive's check
// would also refuse links above the folder, such as a home folder that is a link.
constexpr int AbsoluteWriteOptions = BaseWriteOptions;

// Bits a downloaded package never needs.
constexpr mode_t DroppedModeBits = S_ISUID | S_ISGID;

// Archive names are UTF-8 whatever the locale; the stored bytes where libarchive cannot tell.
QByteArray utf8OrStored(const char *utf8, const char *stored)
{
    return QByteArray(utf8 ? utf8 : stored);
}

QByteArray entryPath(archive_entry *entry)
{
    return utf8OrStored(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
}

QString entryName(archive_entry *entry)
{
    return entry ? QString::fromUtf8(entryPath(entry)) : QString();
}

void refuseEntry(const QByteArray &name, const QString &reason)
{
    qCCritical(log_cat).noquote().nospace()
        << "Unsafe archive entry refused (" << QString::fromUtf8(name) << "): " << reason;
}

std::atomic<bool> absolutePathsLogged{false};

// libarchive spells names through the locale, and under a C or POSIX locale it loses every name
// beyond ASCII: the extraction thread takes a UTF-8 locale of its own while it lives.
class Utf8Names
{
public:
    Utf8Names()
        : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
    {
        if (m_locale)
            uselocale(m_locale);
    }
    ~Utf8Names()
    {
        if (!m_locale)
            return;
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(m_locale);
    }
    Utf8Names(const Utf8Names &) = delete;
    Utf8Names &operator=(const Utf8Names &) = delete;

private:
    const locale_t m_locale;
};

// Every format libarchive reads, but zip only through its central directory: read as a stream,
// a zip whose directory is damaged would unpack without the entries' permissions.
bool supportFormats(archive *reader)
{
    using Support = int (*)(archive *);
    static constexpr Support optional[] = {
        archive_read_support_format_ar,   archive_read_support_format_cpio,
        archive_read_support_format_empty, archive_read_support_format_lha,
        archive_read_support_format_mtree, archive_read_support_format_tar,
        archive_read_support_format_xar,  archive_read_support_format_warc,
        archive_read_support_format_7zip, archive_read_support_format_cab,
        archive_read_support_format_rar,  archive_read_support_format_rar5,
        archive_read_support_format_iso9660,
    };
    // As libarchive's own "all": a format this build lacks is left out.
    for (const Support support : optional)
        support(reader);
    return archive_read_support_format_zip_seekable(reader) == ARCHIVE_OK;
}

// Names in formats without a flag of their own are taken as UTF-8, whatever the locale.
void readNamesAsUtf8(archive *reader)
{
    for (const char *format : {"zip", "tar", "cpio", "iso9660", "lha", "rar", "7zip", "cab"})
        archive_read_set_format_option(reader, format, "hdrcharset", "UTF-8");
}

// Larger files are written by the reading thread itself rather than held in memory for a worker.
constexpr la_int64_t QUEUED_FILE_SIZE_LIMIT = 1 << 20;

} // namespace

// The regular files that the reading thread hands to the workers, and the count of those taken
// but not yet written. Holds at most a bounded number of bytes: the reader waits for room.
class UnzipJob::FileQueue
{
public:
    explicit FileQueue(const std::atomic<bool> &halt)
        : m_halt(halt)
    {}

    // False when the workers ended early.
    bool push(QueuedFile file)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_bytes < QUEUED_BYTES_LIMIT || m_halt.load(); });
        if (m_halt.load())
            return false;
        m_bytes += file.bytes;
        m_files.push_back(std::move(file));
        m_filed.notify_one();
        return true;
    }

    // The next file; false once the queue is closed and empty, or the workers end early.
    bool take(QueuedFile &file)
    {
        std::unique_lock lock(m_mutex);
        m_filed.wait(lock, [&] { return !m_files.empty() || m_closed || m_halt.load(); });
        if (m_files.empty() || m_halt.load())
            return false;
        file = std::move(m_files.front());
        m_files.pop_front();
        const bool wasFull = m_bytes >= QUEUED_BYTES_LIMIT;
        m_bytes -= file.bytes;
        ++m_writing;
        if (wasFull && m_bytes < QUEUED_BYTES_LIMIT)
            m_room.notify_one();
        return true;
    }

    void written()
    {
        std::lock_guard lock(m_mutex);
        if (--m_writing == 0 && m_files.empty())
            m_room.notify_one();
    }

    // Until every file handed out so far is written, or the workers end early.
    void waitUntilWritten()
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return (m_files.empty() && m_writing == 0) || m_halt.load(); });
    }

    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_filed.notify_all();
    }

    // Wakes every wait after the halt flag was set.
    void wake()
    {
        std::lock_guard lock(m_mutex);
        m_filed.notify_all();
        m_room.notify_all();
    }

private:
    static constexpr qint64 QUEUED_BYTES_LIMIT = 32 << 20;

    const std::atomic<bool> &m_halt;
    std::mutex m_mutex;
    // The workers wait for files, the reader for room or for the files to be written.
    std::condition_variable m_filed;
    std::condition_variable m_room;
    std::deque<QueuedFile> m_files;
    qint64 m_bytes = 0;
    int m_writing = 0;
    bool m_closed = false;
};

int UnzipJob::defaultWorkers()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

UnzipJob::UnzipJob(QString archivePath, QString destinationFolder, quint64 count, int workers)
    : m_archivePath(std::move(archivePath))
    , m_destinationFolder(QFileInfo(destinationFolder).absoluteFilePath())
    , m_workers(std::max(workers, 1))
    , m_count(count)
{}

void UnzipJob::run(Tbb::JobPtr, Tbb::Thread *)
{
    // The working folder is shared by every thread of the process; a thread of our own may take
    // a private one without disturbing the others.
    std::thread extraction([this] { extractInDestination(); });
    extraction.join();
}

void UnzipJob::requestStop()
{
    m_stop.store(true, std::memory_order_seq_cst);
}

qint64 UnzipJob::writeBlock(archive *writer, const void *data, size_t size, qint64 offset)
{
    return archive_write_data_block(writer, data, size, offset);
}

bool UnzipJob::unshareWorkingFolder()
{
    return unshare(CLONE_FS) == 0;
}

void UnzipJob::extractInDestination()
{
    const Utf8Names names;
    ArchivePtr reader = make_read_archive();
    if (!reader)
        return;
    const bool entered = enterDestinationFolder();
    const Fs::Descriptor folder(m_folder);
    if (!entered) {
        setStatus(Failed);
        return;
    }
    ArchivePtr writer = make_write_disk_archive();
    if (m_workers > 1 && m_count == 0) {
        // Only a zip archive is read in parallel: a compressed tar is one stream.
        const int header = readHeader(reader.get(), &m_firstEntry, true);
        if (header == ARCHIVE_OK
            && (archive_format(reader.get()) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP) {
            extractInParallel(reader.get(), writer.get());
        } else if (header == ARCHIVE_OK) {
            reader = make_read_archive();
            if (reader)
                extract(reader.get(), writer.get());
        }
    } else {
        extract(reader.get(), writer.get());
    }
    // Closing sets the modes and times of the folders, deferred until their entries are in.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        qCWarning(log_cat).nospace() << "Extraction finished with a warning: "
                                     << archive_error_string(writer.get());
}

bool UnzipJob::enterDestinationFolder()
{
    m_absolutePaths = !unshareWorkingFolder();
    const int refusal = errno;
    if (m_absolutePaths && !absolutePathsLogged.exchange(true)) {
        qCWarning(log_cat).nospace()
            << "No working folder of its own for extraction (" << std::strerror(refusal)
            << "): entries are written by absolute paths, checked below the folder";
    }
    // Without entries to keep, whatever an interrupted attempt left behind goes.
    if (m_count == 0)
        QDir(m_destinationFolder).removeRecursively();
    if (!QDir().mkpath(m_destinationFolder) || !openDestinationFolder()
        || (!m_absolutePaths && fchdir(m_folder) != 0)) {
        qCCritical(log_cat).noquote().nospace()
            << "Unable to create extraction folder (" << m_destinationFolder << ")";
        return false;
    }
    return true;
}

bool UnzipJob::openDestinationFolder()
{
    m_folder = open(QFile::encodeName(m_destinationFolder).constData(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return m_folder >= 0;
}

UnzipJob::ArchivePtr UnzipJob::make_read_archive()
{
    ArchivePtr reader(archive_read_new(), archive_read_free);
    if (!supportFormats(reader.get())) {
        qCCritical(log_cat).nospace() << "`archive_read_support_format_all` call failed: "
                                      << archive_error_string(reader.get());
        setStatus(Failed);
        return ArchivePtr(nullptr, archive_read_free);
    }
    if (archive_read_support_filter_all(reader.get()) != ARCHIVE_OK) {
        qCCritical(log_cat).nospace() << "`archive_read_support_filter_all` call failed: "
                                      << archive_error_string(reader.get());
        setStatus(Failed);
        return ArchivePtr(nullptr, archive_read_free);
    }
    readNamesAsUtf8(reader.get());
    // Opened from the file, a zip archive is read through its central directory, which alone
    // holds the entries' permissions.
    if (archive_read_open_filename(reader.get(), QFile::encodeName(m_archivePath).constData(),
                                   ReadBlockSize)
        != ARCHIVE_OK) {
        qCCritical(log_cat).noquote().nospace()
            << "Archive opening failed (" << m_archivePath
            << "): " << archive_error_string(reader.get());
        setStatus(Failed);
        return ArchivePtr(nullptr, archive_read_free);
    }
    return reader;
}

UnzipJob::ArchivePtr UnzipJob::make_write_disk_archive()
{
    ArchivePtr writer(archive_write_disk_new(), archive_write_free);
    archive_write_disk_set_standard_lookup(writer.get());
    archive_write_disk_set_options(writer.get(),
                                   m_absolutePaths ? AbsoluteWriteOptions : RelativeWriteOptions);
    return writer;
}

int UnzipJob::readHeader(archive *reader, archive_entry **entry, bool logWarnings)
{
    const int header = archive_read_next_header(reader, entry);
    if (header == ARCHIVE_EOF || header == ARCHIVE_OK)
        return header;
    // A name that the locale cannot spell is still read in UTF-8 below.
    if (header == ARCHIVE_WARN) {
        if (logWarnings) {
            qCWarning(log_cat).noquote().nospace() << "Entry header read with a warning ("
                                                   << entryName(*entry) << "): " << archive_error_string(reader);
        }
        return ARCHIVE_OK;
    }
    qCCritical(log_cat).noquote().nospace()
        << "Next header fetching failed (" << entryName(*entry) << "): " << archive_error_string(reader);
    setStatus(Failed);
    return ARCHIVE_FATAL;
}

void UnzipJob::extract(archive *ra, archive *wa)
{
    BASE_ASSERT(ra && wa, return);
    for (quint64 index = 0;; ++index) {
        archive_entry *entry = nullptr;
        const int header = readHeader(ra, &entry, true);
        if (header != ARCHIVE_OK)
            return;
        if (index < m_count) {
            archive_read_data_skip(ra);
            continue;
        }
        if (!set_entry_dst_path(entry)) {
            setStatus(Failed);
            return;
        }
        if (!extractEntry(ra, entry, wa))
            return;
        ++m_count;
        if (m_stop.load(std::memory_order_seq_cst)) {
            setStatus(Aborted);
            return;
        }
    }
}

void UnzipJob::extractInParallel(archive *reader, archive *writer)
{
    // Each entry that is in place; the workers note theirs apart, merged once they ended.
    std::vector<char> written;
    std::vector<std::vector<quint64>> writtenByWorkers(static_cast<size_t>(m_workers));
    FileQueue queue(m_halt);
    std::vector<std::thread> workers;
    workers.reserve(size_t(m_workers));
    for (std::vector<quint64> &mine : writtenByWorkers)
        workers.emplace_back([this, &queue, &mine] { writeFiles(queue, mine); });
    const auto halt = [&] {
        m_halt.store(true);
        queue.wake();
    };
    std::vector<Deferred> links;
    const bool read = readForWorkers(reader, writer, queue, written, links);
    queue.close();
    if (!read)
        halt();
    for (std::thread &worker : workers)
        worker.join();
    for (const std::vector<quint64> &mine : writtenByWorkers) {
        for (const quint64 index : mine)
            written[index] = 1;
    }
    for (Deferred &link : links) {
        if (m_halt.load())
            break;
        // Its target may have become a link since it was read.
        if (!link.hardlinkTarget.isEmpty() && Fs::passesThroughLink(m_folder, link.hardlinkTarget, true)) {
            refuseEntry(entryPath(link.entry.get()), QStringLiteral("hard link to a symbolic link"));
            setStatus(Failed);
            break;
        }
        if (!extractEntry(nullptr, link.entry.get(), writer))
            break;
        written[link.index] = 1;
    }
    // A resumed run skips what is done in archive order and writes the rest again.
    m_count = quint64(std::find(written.begin(), written.end(), 0) - written.begin());
}

bool UnzipJob::readForWorkers(archive *reader, archive *writer, FileQueue &queue,
                              std::vector<char> &written, std::vector<Deferred> &links)
{
    QSet<QByteArray> paths;
    QSet<QByteArray> linkPaths;
    // Every folder that some entry read so far lies in.
    QSet<QByteArray> folders;
    for (quint64 index = 0;; ++index) {
        archive_entry *entry = nullptr;
        const int header = index == 0 ? ARCHIVE_OK : readHeader(reader, &entry, true);
        if (index == 0)
            entry = m_firstEntry;
        if (header == ARCHIVE_EOF)
            return true;
        if (header != ARCHIVE_OK || m_halt.load())
            return false;
        written.push_back(0);
        const QByteArray name = entryPath(entry);
        if (!set_entry_dst_path(entry)) {
            setStatus(Failed);
            return false;
        }
        const QByteArray path = mapEntryPath(name).value_or(QByteArray());
        const auto type = archive_entry_filetype(entry);
        // Links are made last: no entry may lie below one, wherever it stands in the archive.
        bool belowLink = false;
        for (int slash = path.indexOf('/'); slash > 0; slash = path.indexOf('/', slash + 1)) {
            belowLink = belowLink || linkPaths.contains(path.left(slash));
            folders.insert(path.left(slash));
        }
        const bool hardlink = archive_entry_hardlink(entry) || archive_entry_hardlink_utf8(entry);
        const bool link = hardlink || (type != AE_IFREG && type != AE_IFDIR);
        if (belowLink || (link && folders.contains(path))) {
            refuseEntry(name, QStringLiteral("path passes through a symbolic link"));
            setStatus(Failed);
            return false;
        }
        // A second entry of one name waits for the first to be in place.
        const bool again = paths.contains(path);
        paths.insert(path);
        if (link) {
            linkPaths.insert(path);
            const QByteArray target =
                hardlink ? mapEntryPath(utf8OrStored(archive_entry_hardlink_utf8(entry), archive_entry_hardlink(entry)))
                               .value_or(QByteArray())
                         : QByteArray();
            links.push_back(Deferred{index, EntryPtr(archive_entry_clone(entry), archive_entry_free), target});
            continue;
        }
        if (type == AE_IFDIR || again || archive_entry_size(entry) > QUEUED_FILE_SIZE_LIMIT) {
            if (again)
                queue.waitUntilWritten();
            if (!extractEntry(reader, entry, writer))
                return false;
            written[index] = 1;
        } else {
            QueuedFile file;
            file.index = index;
            file.entry = EntryPtr(archive_entry_clone(entry), archive_entry_free);
            if (!readData(reader, entry, file) || !queue.push(std::move(file)))
                return false;
        }
        if (m_stop.load(std::memory_order_seq_cst)) {
            setStatus(Aborted);
            return false;
        }
    }
}

bool UnzipJob::readData(archive *reader, archive_entry *entry, QueuedFile &file)
{
    for (;;) {
        const void *data = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int read = archive_read_data_block(reader, &data, &size, &offset);
        if (read == ARCHIVE_EOF)
            return true;
        if (read != ARCHIVE_OK) {
            qCCritical(log_cat).noquote().nospace()
                << "Entry data reading failed (" << entryName(entry) << "): " << archive_error_string(reader);
            setStatus(Failed);
            return false;
        }
        file.blocks.emplace_back(offset, QByteArray(static_cast<const char *>(data), int(size)));
        file.bytes += qint64(size);
        reportProgress(reader);
    }
}

void UnzipJob::writeFiles(FileQueue &queue, std::vector<quint64> &written)
{
    const Utf8Names names;
    const auto fail = [&] {
        m_halt.store(true);
        queue.wake();
    };
    if (!m_absolutePaths && !(unshareWorkingFolder() && fchdir(m_folder) == 0)) {
        qCCritical(log_cat).noquote().nospace()
            << "Unable to create extraction folder (" << m_destinationFolder << ")";
        setStatus(Failed);
        fail();
        return;
    }
    ArchivePtr writer = make_write_disk_archive();
    QueuedFile file;
    while (queue.take(file)) {
        archive_entry *entry = file.entry.get();
        bool ok = beginEntry(entry, writer.get());
        for (auto block = file.blocks.begin(); ok && block != file.blocks.end(); ++block)
            ok = writeData(entry, writer.get(), block->second.constData(), size_t(block->second.size()), block->first);
        ok = ok && endEntry(entry, writer.get());
        queue.written();
        if (!ok) {
            fail();
            return;
        }
        written.push_back(file.index);
        if (m_stop.load(std::memory_order_seq_cst)) {
            setStatus(Aborted);
            fail();
            return;
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        qCWarning(log_cat).nospace() << "Extraction finished with a warning: " << archive_error_string(writer.get());
}

bool UnzipJob::set_entry_dst_path(archive_entry *entry)
{
    BASE_ASSERT(entry, return false);
    const QByteArray name = entryPath(entry);
    const auto path = mapEntryPath(name);
    if (!path) {
        refuseEntry(name, path.error());
        return false;
    }
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFCHR || type == AE_IFBLK || type == AE_IFIFO) {
        refuseEntry(name, QStringLiteral("device or pipe"));
        return false;
    }
    if (m_absolutePaths && Fs::passesThroughLink(m_folder, *path, true)) {
        refuseEntry(name, QStringLiteral("path passes through a symbolic link"));
        return false;
    }
    // Names are handed to the writer as bytes: what the disk gets is the archive's UTF-8.
    const QByteArray folder = QFile::encodeName(m_destinationFolder);
    const auto placed = [&](const QByteArray &relative) {
        if (!m_absolutePaths)
            return relative;
        return relative == "." ? folder : folder + '/' + relative;
    };
    const char *hardlink = archive_entry_hardlink(entry);
    if (hardlink || archive_entry_hardlink_utf8(entry)) {
        const auto target = mapEntryPath(utf8OrStored(archive_entry_hardlink_utf8(entry), hardlink));
        if (!target || *target == ".") {
            refuseEntry(name, QStringLiteral("hard link leaves the folder"));
            return false;
        }
        // A second name of a symbolic link would carry the link past the check of its target.
        if (Fs::passesThroughLink(m_folder, *target, true)) {
            refuseEntry(name, QStringLiteral("hard link to a symbolic link"));
            return false;
        }
        archive_entry_copy_hardlink(entry, placed(*target).constData());
    }
    if (type == AE_IFLNK) {
        const QByteArray target =
            utf8OrStored(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry));
        if (!isLinkTargetInside(*path, target)) {
            refuseEntry(name, QStringLiteral("symbolic link leaves the folder"));
            return false;
        }
        archive_entry_copy_symlink(entry, target.constData());
    }
    archive_entry_set_perm(entry, archive_entry_perm(entry) & ~DroppedModeBits);
    archive_entry_copy_pathname(entry, placed(*path).constData());
    return true;
}

// Written step by step rather than through archive_read_extract2, which reports a refused or
// failed entry as a mere warning: here a warning only means metadata the folder's file system
// cannot keep.
bool UnzipJob::extractEntry(archive *reader, archive_entry *entry, archive *writer)
{
    return beginEntry(entry, writer) && (!reader || copyData(reader, entry, writer))
        && endEntry(entry, writer);
}

bool UnzipJob::beginEntry(archive_entry *entry, archive *writer)
{
    const int header = archive_write_header(writer, entry);
    if (header < ARCHIVE_WARN)
        return writeFailed(entry, writer);
    if (header == ARCHIVE_WARN)
        logWarning(entry, writer);
    return true;
}

bool UnzipJob::endEntry(archive_entry *entry, archive *writer)
{
    const int finish = archive_write_finish_entry(writer);
    if (finish < ARCHIVE_WARN)
        return writeFailed(entry, writer);
    if (finish == ARCHIVE_WARN)
        logWarning(entry, writer);
    return true;
}

bool UnzipJob::copyData(archive *reader, archive_entry *entry, archive *writer)
{
    for (;;) {
        const void *data = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int read = archive_read_data_block(reader, &data, &size, &offset);
        if (read == ARCHIVE_EOF)
            return true;
        if (read != ARCHIVE_OK) {
            qCCritical(log_cat).noquote().nospace()
                << "Entry data reading failed (" << entryName(entry)
                << "): " << archive_error_string(reader);
            setStatus(Failed);
            return false;
        }
        if (!writeData(entry, writer, data, size, offset))
            return false;
        reportProgress(reader);
    }
}

bool UnzipJob::writeData(archive_entry *entry, archive *writer, const void *data, size_t size, qint64 offset)
{
    const qint64 written = writeBlock(writer, data, size, offset);
    if (written < ARCHIVE_WARN)
        return writeFailed(entry, writer);
    if (written == ARCHIVE_WARN)
        logWarning(entry, writer);
    return true;
}

void UnzipJob::logWarning(archive_entry *entry, archive *writer) const
{
    qCWarning(log_cat).noquote().nospace()
        << "Entry extracted with a warning (" << entryName(entry)
        << "): " << archive_error_string(writer);
}

bool UnzipJob::writeFailed(archive_entry *entry, archive *writer)
{
    if (archive_errno(writer) == ENOSPC) {
        m_error.store(Task::Error::NoDiskSpace, std::memory_order_seq_cst);
        setStatus(Aborted);
        return false;
    }
    qCCritical(log_cat).noquote().nospace()
        << "Entry extraction failed (" << entryName(entry) << "): " << archive_error_string(writer);
    setStatus(Failed);
    return false;
}

void UnzipJob::reportProgress(archive *reader)
{
    const qint64 read = archive_filter_bytes(reader, -1);
    qint64 furthest = m_bytesRead.load();
    while (read > furthest && !m_bytesRead.compare_exchange_weak(furthest, read)) {
    }
    Q_EMIT progressChanged(std::max(read, furthest));
}

} // namespace Pk::Private
