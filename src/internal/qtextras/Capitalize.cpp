/*
 * Returns empty input as it is; otherwise upper-cases only the first byte.
 */
#include "Capitalize.h"

namespace QtExtras {

QByteArray capitalize(const QByteArray &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace QtExtras
