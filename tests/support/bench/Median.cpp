#include "Median.h"

#include <algorithm>

namespace Bench {

qint64 median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace Bench
