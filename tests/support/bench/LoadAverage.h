#pragma once

#include <QString>

namespace Bench {

// The system's load averages over 1, 5 and 15 minutes as /proc/loadavg gives them, for judging how
// quiet the machine was while a benchmark ran; empty when unreadable.
QString loadAverage();

} // namespace Bench
