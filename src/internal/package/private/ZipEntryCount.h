#pragma once

#include <QString>

#include <tl/optional.hpp>

namespace Pk::Private {

// The number of entries a zip archive's central directory announces, read from the record at its
// end; none when the file is no zip archive, or one with more entries than that record holds.
// Only a hint: the entries themselves are read and checked by the unpacker.
tl::optional<quint64> zipEntryCount(const QString &archivePath);

} // namespace Pk::Private
