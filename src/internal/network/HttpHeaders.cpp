/*
 * Thin wrappers over the QHash base: setting, reading and testing compare names byte for byte, the
 * KnownHeader overloads first turn the enum into its name, and only fieldValue matches names in
 * any case.
 */
#include "HttpHeaders.h"

#include "Utils.h"

namespace Net {

void HttpHeaders::setHeader(const QByteArray &name, const QByteArray &value)
{
    // Replaces any value already held under exactly this name.
    insert(name, value);
}

void HttpHeaders::setHeader(KnownHeader header, const QByteArray &value)
{
    setHeader(Private::knownHeaderToByteArray(header), value);
}

QByteArray HttpHeaders::getHeader(const QByteArray &name) const
{
    return value(name);
}

QByteArray HttpHeaders::fieldValue(const QByteArray &name) const
{
    // A linear scan; if a host sent one name in two spellings, whichever comes first in hash order
    // wins. Empty when none matches.
    for (auto it = cbegin(); it != cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

QByteArray HttpHeaders::getHeader(KnownHeader header) const
{
    return getHeader(Private::knownHeaderToByteArray(header));
}

bool HttpHeaders::containsHeader(const QByteArray &name) const
{
    return contains(name);
}

bool HttpHeaders::containsHeader(KnownHeader header) const
{
    return containsHeader(Private::knownHeaderToByteArray(header));
}

} // namespace Net
