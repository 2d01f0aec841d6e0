#include "Place.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace Fs {

QString resolvedPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Whole, the system resolves ".." after a link as the link's target has it.
    const QString whole = QFileInfo(path).canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    while (head != QLatin1String("/")) {
        const QFileInfo info(head);
        tail = tail.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + tail;
        head = info.path();
        const QString canonical = QFileInfo(head).canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir::cleanPath(canonical + QLatin1Char('/') + tail);
    }
    return QDir::cleanPath(QLatin1Char('/') + tail);
}

namespace {

QString placeKeyOfStatus(const struct stat &status)
{
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

// Looked at from `folder` (AT_FDCWD for a path): the entry `name`, or with AT_EMPTY_PATH the
// descriptor itself.
QString identityKeyAt(int folder, const char *name, int flags)
{
    struct statx status {};
    if (::statx(folder, name, flags, STATX_INO | STATX_BTIME, &status) != 0
        || (status.stx_mask & (STATX_INO | STATX_BTIME)) != (STATX_INO | STATX_BTIME))
        return {};
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(status.stx_dev_major)
        .arg(status.stx_dev_minor)
        .arg(quint64(status.stx_ino))
        .arg(qint64(status.stx_btime.tv_sec))
        .arg(status.stx_btime.tv_nsec, 9, 10, QLatin1Char('0'));
}

} // namespace

QString placeKey(const QString &path)
{
    struct stat status {};
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0)
        return placeKeyOfStatus(status);
    return resolvedPath(path);
}

QString identityKey(const QString &path)
{
    if (path.isEmpty())
        return {};
    return identityKeyAt(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW);
}

QString placeKeyOf(int descriptor)
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return {};
    return placeKeyOfStatus(status);
}

QString identityKeyOf(int descriptor)
{
    if (descriptor < 0)
        return {};
    return identityKeyAt(descriptor, "", AT_EMPTY_PATH);
}

bool isSamePlace(const QString &first, const QString &second)
{
    return placeKey(first) == placeKey(second);
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString folderKey = placeKey(folder);
    const QString folderPath = resolvedPath(folder);
    for (QString above = resolvedPath(path);; above = QFileInfo(above).path()) {
        if (above == folderPath || placeKey(above) == folderKey)
            return true;
        if (above == QLatin1String("/"))
            return false;
    }
}

} // namespace Fs
