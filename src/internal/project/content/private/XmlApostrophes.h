#pragma once

#include <QByteArray>

namespace Pr::Private {

// The document with every apostrophe of its text and of its double-quoted attribute values
// written as "&apos;", as the .NET tooling reads C# project files. The rest stays byte for byte:
// the quotes of a single-quoted value, comments, CDATA sections, processing instructions and the
// doctype. An entity already there is left alone, so escaping twice changes nothing.
QByteArray escapeXmlApostrophes(const QByteArray &bytes);

} // namespace Pr::Private
