/*
 * Reads a symbolic link's stored text without following it, and judges a link below a folder by
 * two checks: its text must be non-empty and relative, and resolving its path with the last link
 * followed must stay inside the folder.
 */
#include "Links.h"

#include <fs/ConfinedPath.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

tl::optional<QString> readLink(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return tl::nullopt;
    // One byte past the reported size, or PATH_MAX when the size reads zero. A readlink that fills
    // the whole buffer means the text grew since lstat, and the check below rejects it.
    QByteArray target(int(status.st_size > 0 ? status.st_size : PATH_MAX) + 1, Qt::Uninitialized);
    const ssize_t size = ::readlink(name.constData(), target.data(), size_t(target.size()));
    if (size < 0 || size >= target.size())
        return tl::nullopt;
    target.truncate(int(size));
    return QFile::decodeName(target);
}

bool linkStaysInside(const QString &folder, const QString &relative)
{
    const tl::optional<QString> target = readLink(QDir(folder).filePath(relative));
    return target && !target->isEmpty() && !QDir::isAbsolutePath(*target)
           && Fs::resolveInsideRoot(folder, relative, Fs::LastLink::Followed).has_value();
}

} // namespace Pr::Private
