#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace Fs {

// Writes a file the way QSaveFile does: beside it, moved into place by commit, the old file kept
// after any failure. A path that is a symbolic link is the exception: QSaveFile would write the
// file the link names, wherever that is; here a regular file takes the link's place instead.
class SaveFile
{
public:
    // The most bytes the temporary name adds to the file's own: "<name>.XXXXXX" beside a file,
    // ".<name>.XXXXXX" in place of a link. A name with fewer than these to spare below the file
    // system's 255 bytes can be written once but never saved over.
    static constexpr int TEMPORARY_NAME_EXTRA_BYTES = 8;

    explicit SaveFile(QString path);
    ~SaveFile();

    bool open();
    // The device to write to, once open has succeeded.
    QIODevice &device();
    // False when anything written failed or the file could not be moved into place.
    bool commit();

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_saved;
    std::unique_ptr<QTemporaryFile> m_replacing;
};

} // namespace Fs
