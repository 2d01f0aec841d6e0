#pragma once

#include "../Error.h"

#include <tl/expected.hpp>

#include <QDateTime>
#include <QString>

// The file operations that need POSIX calls.
namespace Fs::Private {

// Copies the content in chunks of 8192 bytes. A new destination gets the source's permission
// bits; the destination must not be the source itself, under any name.
tl::expected<void, Error> copyFile(const QString &source, const QString &destination);
// Sets the file's modification time to what it is, which only its owner may do.
bool isFileAttributeWritable(const QString &path);
bool setFileModificationTime(const QString &path, const QDateTime &value);

} // namespace Fs::Private
