#pragma once

#include <QString>
#include <QStringList>

namespace Pr::Private {

// A package's argument text as engine arguments: split at single spaces, a "-" put in front of
// the first item, commas and double quotes trimmed off each item's ends (an item's last
// character always stays).
QStringList parseArgs(const QString &text);

} // namespace Pr::Private
