#pragma once

#include <QByteArray>
#include <QString>

struct archive;

namespace Fakes {

// Writes test archives entry by entry with libarchive, names and links exactly as given, hostile
// ones included.
class ArchiveWriter
{
public:
    enum class Format { Zip, Tar, TarGz };

    ArchiveWriter(const QString &path, Format format);
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter &) = delete;
    ArchiveWriter &operator=(const ArchiveWriter &) = delete;

    void addFolder(const QByteArray &name, int mode = 0755);
    void addFile(const QByteArray &name, const QByteArray &data, int mode = 0644);
    void addSymlink(const QByteArray &name, const QByteArray &target);
    void addHardlink(const QByteArray &name, const QByteArray &target);
    // A device or a pipe: `type` is AE_IFCHR, AE_IFBLK or AE_IFIFO.
    void addSpecial(const QByteArray &name, unsigned type);
    // A file with file flags, such as "schg" (immutable) or "sappnd" (append only).
    void addFlaggedFile(const QByteArray &name, const QByteArray &data, const char *flags);
    // True when every entry was written and the archive is complete.
    bool close();

private:
    void add(const QByteArray &name, unsigned type, int mode, const QByteArray &data,
             const QByteArray &symlink, const QByteArray &hardlink, const char *flags = nullptr);

    archive *m_archive;
    bool m_ok = true;
};

} // namespace Fakes
