#pragma once

#include <QString>
#include <QStringView>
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

// A strict weak order for sorting, with suffixes: texts that are no version are equivalent to each
// other and below every version, so that a sort does not hang on the order of its input.
bool versionLess(const QString &lhs, const QString &rhs);

// Whether a package of version `package` belongs to the engine version `engine`: `engine` is
// `package` or goes on after it with "_" (case-sensitive), so "2.16" belongs to 2.16 and
// 2.16_beta but not to 2.16.1; an empty `package` belongs only to versions that begin with "_".
bool belongsToVersion(const QString &package, const QString &engine);

// True when the fourth number is 1 or more.
bool isHotfixVersion(const QString &version);

// The number that a run of plain decimal digits writes (a build number, a version part); empty for
// an empty text, one holding anything else (a sign, a blank) and one beyond 64 bits.
tl::optional<qulonglong> parseDecimal(QStringView text);

} // namespace Utils
