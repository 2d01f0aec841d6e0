#pragma once

#include "ConfinedPath.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace Fs {

// Writes a file the way QSaveFile does: a new file beside it, moved into place by commit, the old
// file kept after any failure, and its permission bits too. Both are made in the folder opened
// once, never through a link: whatever holds the file's name (a link, a pipe) is replaced by a
// regular file, never written through, and nothing reaches the folder a link of the folder's name
// leads to once it was opened.
class SaveFile
{
public:
    // The most bytes the temporary name ".<name>.XXXXXX" adds to the file's own. A name with fewer
    // than these to spare below the file system's 255 bytes can be written once but never saved
    // over.
    static constexpr int TEMPORARY_NAME_EXTRA_BYTES = 8;

    explicit SaveFile(QString path);
    // The file `name` in the open folder, wherever the folder's path leads by now.
    SaveFile(int folder, const QString &name);
    ~SaveFile();
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    bool open();
    // The device to write to, once open has succeeded.
    QIODevice &device();
    // False when anything written failed or the file could not be moved into place.
    bool commit();

private:
    // Empty where the folder was given open.
    QString m_path;
    QByteArray m_name;
    Descriptor m_folder;
    QByteArray m_temporary;
    QFile m_file;
};

} // namespace Fs
