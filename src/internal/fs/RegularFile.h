#pragma once

#include "Error.h"

#include <tl/expected.hpp>

#include <QByteArray>
#include <QString>

namespace Fs {

// Whether a link in the last component of a path is followed to the file it names.
enum class LinkAtEnd : quint8 { Follow, Refuse };

// The whole content of a regular file, a link in the last component followed unless refused.
// Anything else (a pipe, a device, a socket, a folder, a refused link) is refused without waiting
// on it (SourceOpenFailed), and so is a file larger than maxSize bytes (ReadFailed), which is never
// read in full.
tl::expected<QByteArray, Error> readRegularFile(const QString &path, qint64 maxSize,
                                                LinkAtEnd linkAtEnd = LinkAtEnd::Follow);
// The same for the entry `name` of the open folder, a link there refused: what is read is in that
// folder whatever its path leads to by now. `permissions`, when given, gets its permission bits.
tl::expected<QByteArray, Error> readRegularFileBelow(int folder, const QString &name, qint64 maxSize,
                                                     uint *permissions = nullptr);
// The same for a file the caller opened (without waiting) and looked at, which it keeps open: what
// is read is the file that was looked at.
tl::expected<QByteArray, Error> readOpenedRegularFile(int file, qint64 maxSize, const QString &shownPath);

} // namespace Fs
