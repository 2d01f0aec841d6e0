#pragma once

#include <QtGlobal>

#include <vector>

namespace Bench {

// The middle one of the measured times once sorted (the upper middle of an even count), so that a
// run disturbed by the rest of the machine moves the result little. There must be at least one.
qint64 median(std::vector<qint64> times);

} // namespace Bench
