#pragma once

#include <QByteArray>
#include <QString>

namespace Pk {

// Names, versions and ids from the catalogue or a manifest become folder names and configuration
// keys. True when the text can stand as exactly one path component or key segment: not empty,
// not "." or "..", and without "/", "\\" or control characters (NUL included).
bool isSafePathComponent(const QString &text);
bool isSafePathComponent(const QByteArray &text);

} // namespace Pk
