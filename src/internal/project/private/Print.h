#pragma once

#include <QString>
#include <QStringList>

#include <string>

// Helpers of the values' debug printers.
namespace Pr::Private {

// The text as UTF-8 between double quotes.
std::string quoted(const QString &text);
// The texts quoted and joined by ", " between brackets.
std::string quoted(const QStringList &texts);

} // namespace Pr::Private
