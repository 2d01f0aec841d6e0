#include "PackageSize.h"

#include <limits>

namespace Pk {

namespace {
constexpr quint64 LARGEST_SIZE = std::numeric_limits<quint64>::max();
// 2^64 exactly: every double at or above it does not fit in 64 bits.
constexpr double FIRST_TOO_LARGE = 18446744073709551616.0;
} // namespace

quint64 addPackageSizes(quint64 size, quint64 uncompressedSize)
{
    if (size > LARGEST_SIZE - uncompressedSize)
        return LARGEST_SIZE;
    return size + uncompressedSize;
}

quint64 roundUpPackageSize(quint64 bytes)
{
    const double needed = static_cast<double>(bytes) * 1.1;
    if (needed >= FIRST_TOO_LARGE)
        return LARGEST_SIZE;
    return static_cast<quint64>(needed);
}

} // namespace Pk
