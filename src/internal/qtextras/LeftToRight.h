#pragma once

#include <QString>

namespace QtExtras {

// The text set apart as left to right (a path, a command): inside a right-to-left sentence it
// reads whole, instead of its slashes moving to the other end of the line.
QString leftToRight(const QString &text);

// A name set apart in its own direction, whatever the sentence's: neither it nor the words around
// it change places.
QString isolated(const QString &text);

// A text from outside with its direction controls (embeddings, overrides, isolates, marks) made
// visible, as "[U+202E]": inside the isolate that holds it, one of its own would end the isolate
// early or turn the words after it around. The script module's Str.withVisibleBidiControls writes
// the same.
QString withVisibleBidiControls(const QString &text);

} // namespace QtExtras
