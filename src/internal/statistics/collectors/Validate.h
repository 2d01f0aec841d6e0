#pragma once

#include <QVariant>

#include <functional>

namespace Statistics {

// Seconds since 1970-01-01 00:00 UTC.
using Clock = std::function<qint64()>;
qint64 systemClock();

namespace Validate {

// The map of `data` (empty when it is none) with "expires_at" set to `timestamp`.
QVariant addTimestamp(const QVariant &data, long long timestamp);
// Rewrites `data` as its map without "expires_at"; true while that moment lies in the future.
// Without a usable moment the entry counts as expired.
bool validateByTimestamp(QVariant &data, const Clock &now = systemClock);

} // namespace Validate
} // namespace Statistics
