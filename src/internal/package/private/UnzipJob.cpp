#include "UnzipJob.h"

#include "ZipEntryCount.h"

#include <package/Logging.h>
#include <package/private/ArchivePaths.h>

#include <base/SoftAssert.h>
#include <fs/ConfinedPath.h>
#include <fs/IFileSystem.h>
#include <fs/TreeBelow.h>
#include <fs/TreeRemoval.h>
#include <utils/Host.h>

#include <archive.h>
#include <archive_entry.h>

#include <QFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <clocale>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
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

// Each file weighs its size and this much more, for making, closing and stamping it.
constexpr qint64 FILE_WEIGHT = 16 << 10;

// One reader's place in the archive: the readers of a job share the archive's descriptor, which
// the system gives one offset for all, and each reads at its own.
struct ArchiveSource
{
    int file;
    qint64 offset = 0;
    std::vector<char> block = std::vector<char>(ReadBlockSize);
};

la_ssize_t readSource(archive *reader, void *data, const void **buffer)
{
    auto *source = static_cast<ArchiveSource *>(data);
    ssize_t got = -1;
    do {
        got = ::pread(source->file, source->block.data(), source->block.size(), source->offset);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        archive_set_error(reader, errno, "Read error");
        return -1;
    }
    source->offset += got;
    *buffer = source->block.data();
    return got;
}

la_int64_t seekSource(archive *, void *data, la_int64_t offset, int whence)
{
    auto *source = static_cast<ArchiveSource *>(data);
    struct stat status {};
    if (whence == SEEK_END && ::fstat(source->file, &status) != 0)
        return ARCHIVE_FATAL;
    const qint64 from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->offset : qint64(status.st_size);
    if (from + offset < 0)
        return ARCHIVE_FATAL;
    source->offset = from + offset;
    return source->offset;
}

int closeSource(archive *, void *data)
{
    delete static_cast<ArchiveSource *>(data);
    return ARCHIVE_OK;
}

// A readable regular file: a pipe or a device in its place would hold the reader or never end.
Fs::Descriptor openRegularFile(int folder, const QString &name)
{
    Fs::Descriptor opened(::openat(folder, QFile::encodeName(name).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (opened.get() >= 0 && (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        opened.reset(-1);
        errno = EINVAL;
    }
    return opened;
}

} // namespace

// The runs of the workers, handed over once the pass over the entries is done: none when it
// failed, or when one thread writes the archive after all.
class UnzipJob::RunBoard
{
public:
    void publish(std::vector<Run> runs, std::vector<char> regular)
    {
        std::lock_guard lock(m_mutex);
        m_runs = std::move(runs);
        m_regular = std::move(regular);
        m_published = true;
        m_changed.notify_all();
    }

    // The worker's run once published; null when it has none.
    const Run *wait(size_t worker)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_published; });
        return worker < m_runs.size() ? &m_runs[worker] : nullptr;
    }

    // Which entries are regular files; complete once published.
    const std::vector<char> &regular() const { return m_regular; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_published = false;
    std::vector<Run> m_runs;
    std::vector<char> m_regular;
};

int UnzipJob::defaultWorkers()
{
    return std::clamp(Utils::Host::availableCores(), 1, MAXIMUM_WORKERS);
}

int UnzipJob::workersFor(int archive)
{
    const tl::optional<quint64> entries = zipEntryCount(archive);
    if (!entries || *entries == 0)
        return 1;
    return int(std::min<quint64>(quint64(defaultWorkers()), *entries));
}

UnzipJob::UnzipJob(const Fs::IFileSystem &fs, int downloads, QString archive, QString extractionFolder,
                   quint64 count, int workers)
    : m_fs(fs)
    , m_downloads(::fcntl(downloads, F_DUPFD_CLOEXEC, 0))
    , m_archiveName(std::move(archive))
    , m_folderName(std::move(extractionFolder))
    , m_archivePath(Fs::shownPathBelow(downloads, m_archiveName))
    , m_destinationFolder(Fs::shownPathBelow(downloads, m_folderName))
    , m_workers(std::max(workers, CHOOSE_WORKERS))
    , m_count(count)
{}

void UnzipJob::run(Tbb::JobPtr, Tbb::Thread *)
{
    // The working folder is shared by every thread of the process; a thread of our own may take
    // a private one without disturbing the others.
    std::thread extraction([this] { extractInDestination(); });
    extraction.join();
}

void UnzipJob::end(Tbb::JobPtr self, Tbb::Thread *thread)
{
    m_ended.store(true, std::memory_order_seq_cst);
    QJob::end(std::move(self), thread);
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
    if (!openArchive()) {
        setStatus(Failed);
        return;
    }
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
    if (m_workers == CHOOSE_WORKERS)
        m_workers = workersFor(m_archive.get());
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

bool UnzipJob::openArchive()
{
    m_archive = openRegularFile(m_downloads.get(), m_archiveName);
    if (m_archive.get() >= 0)
        return true;
    qCCritical(log_cat).noquote().nospace()
        << "Archive opening failed (" << m_archivePath << "): " << std::strerror(errno);
    return false;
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
        Fs::Private::removeTreeBelow(m_fs, m_downloads.get(), m_folderName);
    if (!m_fs.mkDirBelow(m_downloads.get(), m_folderName) || !openDestinationFolder()
        || (!m_absolutePaths && fchdir(m_folder) != 0)) {
        qCCritical(log_cat).noquote().nospace()
            << "Unable to create extraction folder (" << m_destinationFolder << ")";
        return false;
    }
    return true;
}

bool UnzipJob::openDestinationFolder()
{
    m_folder = ::openat(m_downloads.get(), QFile::encodeName(m_folderName).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The system takes this path to the open folder itself, whatever has become of its name.
    m_placedFolder = "/proc/self/fd/" + QByteArray::number(m_folder);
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
    // Read with seeks, a zip archive is read through its central directory, which alone holds the
    // entries' permissions. The source goes with the reader, whether it opens or not.
    archive_read_set_read_callback(reader.get(), readSource);
    archive_read_set_seek_callback(reader.get(), seekSource);
    archive_read_set_close_callback(reader.get(), closeSource);
    archive_read_set_callback_data(reader.get(), new ArchiveSource{m_archive.get()});
    if (archive_read_open1(reader.get()) != ARCHIVE_OK) {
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
    qint64 position = 0;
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
        if (!extractEntry(ra, entry, wa, position))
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
    // The workers open their handles, which reads the archive's directory, during the pass over
    // the entries, and wait there for their runs.
    RunBoard board;
    std::vector<std::vector<quint64>> writtenByWorkers(static_cast<size_t>(m_workers));
    std::vector<std::thread> workers;
    workers.reserve(size_t(m_workers));
    for (size_t i = 0; i < writtenByWorkers.size(); ++i)
        workers.emplace_back([this, i, &board, &mine = writtenByWorkers[i]] { writeRun(i, board, mine); });
    const auto endWorkers = [&](std::vector<Run> runs, std::vector<char> regular) {
        board.publish(std::move(runs), std::move(regular));
        for (std::thread &worker : workers)
            worker.join();
    };
    Plan plan;
    if (!planEntries(reader, plan) || plan.namedTwice) {
        endWorkers({}, {});
        if (plan.namedTwice && !m_halt.load()) {
            ArchivePtr again = make_read_archive();
            if (again)
                extract(again.get(), writer);
        }
        return;
    }
    // Each entry that is in place; the workers note theirs apart, merged once they ended.
    std::vector<char> written(plan.entries, 0);
    for (const Kept &folder : plan.folders) {
        if (!makeEntry(folder.entry.get(), writer)) {
            endWorkers({}, {});
            return;
        }
        written[folder.index] = 1;
    }
    std::vector<char> regular(plan.entries, 0);
    for (const auto &file : plan.files)
        regular[file.first] = 1;
    endWorkers(splitFiles(plan), std::move(regular));
    for (const std::vector<quint64> &mine : writtenByWorkers) {
        for (const quint64 index : mine)
            written[index] = 1;
    }
    for (Kept &link : plan.links) {
        if (m_halt.load())
            break;
        // Its target may have become a link since it was read.
        if (!link.hardlinkTarget.isEmpty() && Fs::passesThroughLink(m_folder, link.hardlinkTarget, true)) {
            refuseEntry(entryPath(link.entry.get()), QStringLiteral("hard link to a symbolic link"));
            setStatus(Failed);
            break;
        }
        if (!makeEntry(link.entry.get(), writer))
            break;
        written[link.index] = 1;
    }
    // A resumed run skips what is done in archive order and writes the rest again.
    m_count = quint64(std::find(written.begin(), written.end(), 0) - written.begin());
}

bool UnzipJob::planEntries(archive *reader, Plan &plan)
{
    QSet<QByteArray> paths;
    QSet<QByteArray> linkPaths;
    // Every folder that some entry read so far lies in.
    QSet<QByteArray> folders;
    for (quint64 index = 0;; ++index) {
        archive_entry *entry = m_firstEntry;
        if (index > 0) {
            const int header = readHeader(reader, &entry, true);
            if (header == ARCHIVE_EOF) {
                plan.entries = index;
                return true;
            }
            if (header != ARCHIVE_OK || m_halt.load())
                return false;
        }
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
        if (paths.contains(path)) {
            plan.namedTwice = true;
            return true;
        }
        paths.insert(path);
        EntryPtr kept(nullptr, archive_entry_free);
        if (link || type == AE_IFDIR)
            kept.reset(archive_entry_clone(entry));
        if (link) {
            linkPaths.insert(path);
            const QByteArray target =
                hardlink ? mapEntryPath(utf8OrStored(archive_entry_hardlink_utf8(entry), archive_entry_hardlink(entry)))
                               .value_or(QByteArray())
                         : QByteArray();
            plan.links.push_back(Kept{index, std::move(kept), target});
        } else if (type == AE_IFDIR) {
            plan.folders.push_back(Kept{index, std::move(kept), {}});
        } else {
            plan.files.emplace_back(index, std::max<qint64>(archive_entry_size(entry), 0));
        }
        if (m_stop.load(std::memory_order_seq_cst)) {
            setStatus(Aborted);
            return false;
        }
    }
}

std::vector<UnzipJob::Run> UnzipJob::splitFiles(const Plan &plan) const
{
    qint64 total = 0;
    for (const auto &file : plan.files)
        total += file.second + FILE_WEIGHT;
    std::vector<Run> runs;
    int share = -1;
    qint64 before = 0;
    for (const auto &file : plan.files) {
        const qint64 weight = file.second + FILE_WEIGHT;
        // A file goes to the worker whose equal share of the total holds the file's middle, so
        // that files of the same weight are dealt out evenly.
        const int mine = int(std::min<qint64>((before + weight / 2) * m_workers / total, m_workers - 1));
        if (mine != share) {
            runs.push_back(Run{file.first, file.first});
            share = mine;
        }
        runs.back().last = file.first;
        before += weight;
    }
    return runs;
}

void UnzipJob::writeRun(size_t worker, RunBoard &board, std::vector<quint64> &written)
{
    const Utf8Names names;
    if (!m_absolutePaths && !(unshareWorkingFolder() && fchdir(m_folder) == 0)) {
        qCCritical(log_cat).noquote().nospace()
            << "Unable to create extraction folder (" << m_destinationFolder << ")";
        setStatus(Failed);
        halt();
        return;
    }
    ArchivePtr reader = make_read_archive();
    if (!reader) {
        halt();
        return;
    }
    archive_entry *entry = nullptr;
    int header = readHeader(reader.get(), &entry, false);
    const Run *run = board.wait(worker);
    if (!run)
        return;
    const std::vector<char> &regular = board.regular();
    ArchivePtr writer = make_write_disk_archive();
    qint64 position = -1;
    for (quint64 index = 0; index <= run->last; ++index) {
        if (index > 0)
            header = readHeader(reader.get(), &entry, false);
        if (m_halt.load())
            return;
        if (header == ARCHIVE_EOF) {
            qCCritical(log_cat).noquote().nospace() << "Archive changed while unpacking (" << m_archivePath << ")";
            setStatus(Failed);
        }
        if (header != ARCHIVE_OK) {
            halt();
            return;
        }
        if (index < run->first || !regular[index])
            continue;
        // The pass over the entries saw a regular file here: anything else is a changed archive.
        const bool hardlink = archive_entry_hardlink(entry) || archive_entry_hardlink_utf8(entry);
        if (archive_entry_filetype(entry) != AE_IFREG || hardlink) {
            refuseEntry(entryPath(entry), QStringLiteral("archive changed while unpacking"));
            setStatus(Failed);
            halt();
            return;
        }
        if (position < 0)
            position = archive_filter_bytes(reader.get(), -1);
        if (!set_entry_dst_path(entry)) {
            setStatus(Failed);
            halt();
            return;
        }
        if (!extractEntry(reader.get(), entry, writer.get(), position)) {
            halt();
            return;
        }
        written.push_back(index);
        if (m_stop.load(std::memory_order_seq_cst)) {
            setStatus(Aborted);
            halt();
            return;
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        qCWarning(log_cat).nospace() << "Extraction finished with a warning: " << archive_error_string(writer.get());
}

void UnzipJob::halt()
{
    m_halt.store(true);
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
    const auto placed = [&](const QByteArray &relative) {
        if (!m_absolutePaths)
            return relative;
        return relative == "." ? m_placedFolder : m_placedFolder + '/' + relative;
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
bool UnzipJob::extractEntry(archive *reader, archive_entry *entry, archive *writer, qint64 &position)
{
    return beginEntry(entry, writer) && copyData(reader, entry, writer, position) && endEntry(entry, writer);
}

bool UnzipJob::makeEntry(archive_entry *entry, archive *writer)
{
    return beginEntry(entry, writer) && endEntry(entry, writer);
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

bool UnzipJob::copyData(archive *reader, archive_entry *entry, archive *writer, qint64 &position)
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
        reportProgress(reader, position);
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
    if (Utils::Host::isNoDiskSpace(archive_errno(writer))) {
        m_error.store(Task::Error::NoDiskSpace, std::memory_order_seq_cst);
        setStatus(Aborted);
        return false;
    }
    qCCritical(log_cat).noquote().nospace()
        << "Entry extraction failed (" << entryName(entry) << "): " << archive_error_string(writer);
    setStatus(Failed);
    return false;
}

void UnzipJob::reportProgress(archive *reader, qint64 &position)
{
    const qint64 now = archive_filter_bytes(reader, -1);
    const qint64 past = now - std::exchange(position, now);
    Q_EMIT progressChanged(m_bytesRead.fetch_add(past) + past);
}

} // namespace Pk::Private
