#include "UnzipJob.h"

#include <package/Logging.h>
#include <package/private/ArchivePaths.h>

#include <base/SoftAssert.h>

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <thread>

#include <sched.h>
#include <unistd.h>

namespace Pk::Private {

namespace {

constexpr size_t ReadBlockSize = 10240;

// The safe-path options make libarchive refuse absolute names, ".." and writing through a
// symbolic link; they only hold for names relative to the working folder, which is therefore the
// extraction folder.
constexpr int WriteOptions = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_ACL
                             | ARCHIVE_EXTRACT_FFLAGS | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                             | ARCHIVE_EXTRACT_SECURE_NODOTDOT
                             | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

QString entryName(archive_entry *entry)
{
    const char *name = entry ? archive_entry_pathname(entry) : nullptr;
    return name ? QString::fromLocal8Bit(name) : QString();
}

void refuseEntry(const QByteArray &name, const QString &reason)
{
    qCCritical(log_cat).noquote().nospace()
        << "Unsafe archive entry refused (" << QString::fromLocal8Bit(name) << "): " << reason;
}

} // namespace

UnzipJob::UnzipJob(QString archivePath, QString destinationFolder, quint64 count)
    : m_archivePath(std::move(archivePath))
    , m_destinationFolder(QFileInfo(destinationFolder).absoluteFilePath())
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

void UnzipJob::extractInDestination()
{
    ArchivePtr reader = make_read_archive();
    if (!reader)
        return;
    if (!enterDestinationFolder()) {
        setStatus(Failed);
        return;
    }
    ArchivePtr writer = make_write_disk_archive();
    extract(reader.get(), writer.get());
    // Closing sets the modes and times of the folders, deferred until their entries are in.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        qCWarning(log_cat).nospace() << "Extraction finished with a warning: "
                                     << archive_error_string(writer.get());
}

bool UnzipJob::enterDestinationFolder()
{
    if (unshare(CLONE_FS) != 0) {
        qCCritical(log_cat).nospace() << "Unable to get a working folder for extraction: "
                                      << std::strerror(errno);
        return false;
    }
    // Without entries to keep, whatever an interrupted attempt left behind goes.
    if (m_count == 0)
        QDir(m_destinationFolder).removeRecursively();
    if (!QDir().mkpath(m_destinationFolder)
        || chdir(QFile::encodeName(m_destinationFolder).constData()) != 0) {
        qCCritical(log_cat).noquote().nospace()
            << "Unable to create extraction folder (" << m_destinationFolder << ")";
        return false;
    }
    return true;
}

UnzipJob::ArchivePtr UnzipJob::make_read_archive()
{
    ArchivePtr reader(archive_read_new(), archive_read_free);
    if (archive_read_support_format_all(reader.get()) != ARCHIVE_OK) {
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
    archive_write_disk_set_options(writer.get(), WriteOptions);
    return writer;
}

void UnzipJob::extract(archive *ra, archive *wa)
{
    BASE_ASSERT(ra && wa, return);
    for (quint64 index = 0;; ++index) {
        archive_entry *entry = nullptr;
        const int header = archive_read_next_header(ra, &entry);
        if (header == ARCHIVE_EOF)
            return;
        if (header != ARCHIVE_OK) {
            qCCritical(log_cat).noquote().nospace()
                << "Next header fetching failed (" << entryName(entry)
                << "): " << archive_error_string(ra);
            setStatus(Failed);
            return;
        }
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

bool UnzipJob::set_entry_dst_path(archive_entry *entry)
{
    BASE_ASSERT(entry, return false);
    const QByteArray name = archive_entry_pathname(entry);
    const auto path = mapEntryPath(name);
    if (!path) {
        refuseEntry(name, path.error());
        return false;
    }
    if (const char *hardlink = archive_entry_hardlink(entry)) {
        const auto target = mapEntryPath(hardlink);
        if (!target || *target == ".") {
            refuseEntry(name, QStringLiteral("hard link leaves the folder"));
            return false;
        }
        archive_entry_copy_hardlink(entry, target->constData());
    }
    if (archive_entry_filetype(entry) == AE_IFLNK
        && !isLinkTargetInside(*path, archive_entry_symlink(entry))) {
        refuseEntry(name, QStringLiteral("symbolic link leaves the folder"));
        return false;
    }
    archive_entry_copy_pathname(entry, path->constData());
    return true;
}

// Written step by step rather than through archive_read_extract2, which reports a refused or
// failed entry as a mere warning: here a warning only means metadata the folder's file system
// cannot keep.
bool UnzipJob::extractEntry(archive *reader, archive_entry *entry, archive *writer)
{
    const int header = archive_write_header(writer, entry);
    if (header < ARCHIVE_WARN)
        return writeFailed(entry, writer);
    if (header == ARCHIVE_WARN)
        logWarning(entry, writer);
    if (!copyData(reader, entry, writer))
        return false;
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
        const qint64 written = writeBlock(writer, data, size, offset);
        if (written < ARCHIVE_WARN)
            return writeFailed(entry, writer);
        if (written == ARCHIVE_WARN)
            logWarning(entry, writer);
        reportProgress(reader);
    }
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
    Q_EMIT progressChanged(archive_filter_bytes(reader, -1));
}

} // namespace Pk::Private
