/*
 * Formats a byte count by dividing by 1024 at each unit step: 1536 bytes gives 1.5 and "Kb", so
 * "1.5 Kb".
 */
#include "ByteSize.h"

#include <iterator>

namespace Utils {

QString bytesToString(quint64 bytes)
{
    static const char *const units[] = {"b", "Kb", "Mb", "Gb"};
    double size = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (size >= 1024 && unit + 1 < std::size(units)) {
        size /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(size, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

} // namespace Utils
