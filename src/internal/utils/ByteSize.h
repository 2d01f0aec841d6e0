#pragma once

#include <QString>
#include <QtGlobal>

namespace Utils {

// The size with one decimal and the largest unit up to "Gb" that keeps it below 1024, as "1.5 Kb".
QString bytesToString(quint64 bytes);

} // namespace Utils
