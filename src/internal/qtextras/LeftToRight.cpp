#include "LeftToRight.h"

namespace QtExtras {

QString leftToRight(const QString &text)
{
    // Left-to-right isolate to pop directional isolate.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace QtExtras
