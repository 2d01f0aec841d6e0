#include "PathComponent.h"

#include <algorithm>

namespace Pk {

bool isSafePathComponent(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c.category() == QChar::Other_Control;
    });
}

bool isSafePathComponent(const QByteArray &text)
{
    // Decoded with its explicit length: the QByteArray overload of fromUtf8 stops at the first NUL,
    // which would hide it and everything after it from the check.
    return isSafePathComponent(QString::fromUtf8(text.constData(), text.size()));
}

} // namespace Pk
