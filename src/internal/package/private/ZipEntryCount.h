#pragma once

#include <tl/optional.hpp>

namespace Pk::Private {

// The number of entries the central directory of the open zip archive announces, read from the
// record at its end without moving the descriptor's offset; none when the file is no zip archive,
// or one with more entries than that record holds. Only a hint: the entries themselves are read
// and checked by the unpacker.
tl::optional<quint64> zipEntryCount(int archive);

} // namespace Pk::Private
