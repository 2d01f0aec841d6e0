#pragma once

#include <QString>

#include <utility>

namespace Utils {

namespace Private {

// "name_12" splits into "name" and 12; a name without a numeric suffix into itself and 2. A counter
// too large for an int starts at 0.
std::pair<QString, int> splitCounter(const QString &base);

} // namespace Private

// The first of base's stem, "stem_N", "stem_N+1", ... that `exists` does not report; N is the
// counter that base ends with, or 2. Nothing is reserved.
template <typename Exists>
QString makeUniqueString(const QString &base, Exists exists)
{
    auto [stem, counter] = Private::splitCounter(base);
    QString candidate = stem;
    while (exists(candidate))
        candidate = QStringLiteral("%1_%2").arg(stem).arg(counter++);
    return candidate;
}

} // namespace Utils
