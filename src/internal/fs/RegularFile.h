#pragma once

#include "Error.h"

#include <tl/expected.hpp>

#include <QByteArray>
#include <QString>

namespace Fs {

// The whole content of a regular file, links followed. Anything else (a pipe, a device, a socket,
// a folder) is refused without waiting on it (SourceOpenFailed), and so is a file larger than
// maxSize bytes (ReadFailed), which is never read in full.
tl::expected<QByteArray, Error> readRegularFile(const QString &path, qint64 maxSize);

} // namespace Fs
