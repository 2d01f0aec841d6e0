#pragma once

#include <QtGlobal>

namespace Pk {

// Catalogue sizes come from outside: both helpers saturate at the largest count instead of
// wrapping round to a small number that would pass every free-space check.

// The archive and the unpacked files lie on disk together while a package is installed.
quint64 addPackageSizes(quint64 size, quint64 uncompressedSize);

// The free space asked for a package: ten per cent over its size.
quint64 roundUpPackageSize(quint64 bytes);

} // namespace Pk
