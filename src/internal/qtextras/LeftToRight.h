#pragma once

#include <QString>

namespace QtExtras {

// The text set apart as left to right (a path, a command): inside a right-to-left sentence it
// reads whole, instead of its slashes moving to the other end of the line.
QString leftToRight(const QString &text);

} // namespace QtExtras
