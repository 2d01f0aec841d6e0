#pragma once

#include <QString>
#include <QtGlobal>

#include <tl/optional.hpp>

class QRegularExpression;

namespace Utils {

enum class VersionCompareMode {
    NumbersOnly = 0,
    WithSuffix = 1,
};

// One to four dot-separated numbers, an optional "_tag" or "-tag" suffix and an optional tail.
// Compiled once, on first use; safe to share between threads.
const QRegularExpression &VER_REGEXP();

// -1, 0 or +1 as lhs is lower than, equal to or higher than rhs; empty when either is no version.
tl::optional<qint8> versionCompare(const QString &lhs, const QString &rhs, VersionCompareMode mode);

bool isValidVersion(const QString &version);

// True when the fourth number is 1 or more.
bool isHotfixVersion(const QString &version);

} // namespace Utils
