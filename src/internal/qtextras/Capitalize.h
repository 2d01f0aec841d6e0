#pragma once

#include <QByteArray>

namespace QtExtras {

// The first byte in upper case by Latin-1 rules, the rest unchanged.
QByteArray capitalize(const QByteArray &text);

} // namespace QtExtras
