/*
 * Sets file times by path: one chosen time, creating a missing file without truncating it, or the
 * modification time as now.
 */
#include "FileTimes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace Pr::Private {

void touchFile(const QString &path, const QDateTime &time, QFileDevice::FileTime kind)
{
    QFile file(path);
    file.open(QIODevice::Append);
    file.setFileTime(time, kind);
}

void markModifiedNow(const QString &path)
{
    // UTIME_OMIT leaves the access time as it was.
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

} // namespace Pr::Private
