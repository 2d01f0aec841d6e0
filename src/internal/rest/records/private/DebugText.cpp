/*
 * Writes the local 8-bit bytes unformatted, so stream width and fill are ignored.
 */
#include "DebugText.h"

namespace Rest::Private {

std::ostream &operator<<(std::ostream &stream, const Local8Bit &text)
{
    const QByteArray bytes = text.text.toLocal8Bit();
    return stream.write(bytes.constData(), bytes.size());
}

} // namespace Rest::Private
