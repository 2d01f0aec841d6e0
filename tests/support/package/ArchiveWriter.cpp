/*
 * Builds test archives through a libarchive write handle. The constructor chooses zip or
 * restricted pax, adds a gzip filter for TarGz and opens the target file; every add method funnels
 * into add(), which fills one entry with type, permissions, links and data. m_ok keeps the first
 * failure, and each later step is joined with && so it is skipped once anything failed. close()
 * finishes the archive and reports the combined result, and the destructor frees the handle.
 */
#include "ArchiveWriter.h"

#include <archive.h>
#include <archive_entry.h>

#include <QFile>

#include <sys/sysmacros.h>

namespace Fakes {

ArchiveWriter::ArchiveWriter(const QString &path, Format format)
    : m_archive(archive_write_new())
{
    if (format == Format::Zip) {
        m_ok = archive_write_set_format_zip(m_archive) == ARCHIVE_OK;
    } else {
        m_ok = archive_write_set_format_pax_restricted(m_archive) == ARCHIVE_OK;
        if (format == Format::TarGz)
            m_ok = m_ok && archive_write_add_filter_gzip(m_archive) == ARCHIVE_OK;
    }
    // The file is opened only when format and filter were accepted.
    m_ok = m_ok
           && archive_write_open_filename(m_archive, QFile::encodeName(path).constData())
                  == ARCHIVE_OK;
}

ArchiveWriter::~ArchiveWriter()
{
    archive_write_free(m_archive);
}

void ArchiveWriter::addFolder(const QByteArray &name, int mode)
{
    add(name, AE_IFDIR, mode, {}, {}, {});
}

void ArchiveWriter::addFile(const QByteArray &name, const QByteArray &data, int mode)
{
    add(name, AE_IFREG, mode, data, {}, {});
}

void ArchiveWriter::addSymlink(const QByteArray &name, const QByteArray &target)
{
    add(name, AE_IFLNK, 0777, {}, target, {});
}

void ArchiveWriter::addHardlink(const QByteArray &name, const QByteArray &target)
{
    // A hard link is a regular-file entry with no data whose hardlink field names the target.
    add(name, AE_IFREG, 0644, {}, {}, target);
}

void ArchiveWriter::addSpecial(const QByteArray &name, unsigned type)
{
    add(name, type, 0644, {}, {}, {});
}

void ArchiveWriter::addFlaggedFile(const QByteArray &name, const QByteArray &data, const char *flags)
{
    add(name, AE_IFREG, 0644, data, {}, {}, flags);
}

bool ArchiveWriter::close()
{
    // archive_write_close is evaluated first, so the archive is closed even when an earlier step
    // already failed.
    return archive_write_close(m_archive) == ARCHIVE_OK && m_ok;
}

void ArchiveWriter::add(const QByteArray &name, unsigned type, int mode, const QByteArray &data,
                        const QByteArray &symlink, const QByteArray &hardlink, const char *flags)
{
    archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.constData());
    archive_entry_set_filetype(entry, type);
    archive_entry_set_perm(entry, mode);
    // A fixed modification time, so each entry carries the same timestamp on every run.
    archive_entry_set_mtime(entry, 1600000000, 0);
    // Folders, links and special files pass an empty array, so their size is 0.
    archive_entry_set_size(entry, data.size());
    // Null, not empty, means absent: a target of QByteArray("") is non-null and still sets an
    // empty link name.
    if (!symlink.isNull())
        archive_entry_set_symlink(entry, symlink.constData());
    if (!hardlink.isNull())
        archive_entry_set_hardlink(entry, hardlink.constData());
    // Only character and block devices get a device number; pipes get none.
    if (type == AE_IFCHR || type == AE_IFBLK)
        archive_entry_set_rdev(entry, makedev(1, 3));
    // The call returns nullptr only when every flag name was recognised; any unknown name marks
    // the writer failed.
    if (flags)
        m_ok = m_ok && archive_entry_copy_fflags_text(entry, flags) == nullptr;
    m_ok = m_ok && archive_write_header(m_archive, entry) == ARCHIVE_OK;
    // Empty data writes no body; otherwise the returned count must equal the whole size.
    if (!data.isEmpty())
        m_ok = m_ok && archive_write_data(m_archive, data.constData(), data.size()) == data.size();
    archive_entry_free(entry);
}

} // namespace Fakes
