#pragma once

#include <QDateTime>
#include <QFileDevice>
#include <QString>

// The times of files by their path: the backups beside a project, never a project's own files,
// which the door stamps as it places them.
namespace Pr::Private {

// Creates the file, empty, when it is missing (never truncates) and sets one of its times.
void touchFile(const QString &path, const QDateTime &time, QFileDevice::FileTime kind);
// Marks an existing file changed now: one call, with no local time on the way, which would read
// the time zone file again for every file of a big copy.
void markModifiedNow(const QString &path);

} // namespace Pr::Private
