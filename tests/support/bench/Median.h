#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

namespace Bench {

// The middle one of the measured times once sorted (the upper middle of an even count), so that a
// run disturbed by the rest of the machine moves the result little. There must be at least one.
qint64 median(std::vector<qint64> times);
// The median wall time of that many runs, in microseconds; -1 as soon as a run fails.
qint64 medianMicroseconds(int runs, const std::function<bool()> &run);

} // namespace Bench
