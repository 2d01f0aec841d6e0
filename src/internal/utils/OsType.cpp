/*
 * Keeps a two-slot set of the systems Win and Linux, whose enum values serve directly as indices
 * into it. It also turns OsType values into lowercase tags and back.
 */
#include "OsType.h"

namespace Utils {
namespace {

// Only Win (0) and Linux (1) have a slot in m_flags, so this check keeps Cross and Other from
// indexing past its end.
bool hasFlag(OsType os)
{
    return os == OsType::Win || os == OsType::Linux;
}

} // namespace

bool OsSet::contains(OsType os) const
{
    return hasFlag(os) && m_flags[std::size_t(os)] != 0;
}

void OsSet::add(OsType os)
{
    if (hasFlag(os))
        m_flags[std::size_t(os)] = 1;
}

void OsSet::remove(OsType os)
{
    if (hasFlag(os))
        m_flags[std::size_t(os)] = 0;
}

bool OsSet::any() const
{
    // The two slots are the whole set, so the set is non-empty once either system has been added.
    return m_flags[0] != 0 || m_flags[1] != 0;
}

QByteArray osTypeToString(OsType type)
{
    switch (type) {
    case OsType::Win:
        return QByteArrayLiteral("windows");
    case OsType::Linux:
        return QByteArrayLiteral("linux");
    case OsType::Cross:
        return QByteArrayLiteral("cross");
    case OsType::Other:
        // Other, like any value outside the enum, falls through to the numbered form: Other gives
        // "other (3)".
        break;
    }
    return QByteArrayLiteral("other (") + QByteArray::number(static_cast<int>(type)) + ')';
}

OsType osTypeFromString(const QByteArray &key)
{
    // Other is not tried because its text carries a number; "other (3)" still reads back as Other
    // through the fallback.
    for (const OsType type : {OsType::Linux, OsType::Win, OsType::Cross}) {
        if (key.compare(osTypeToString(type), Qt::CaseInsensitive) == 0)
            return type;
    }
    return OsType::Other;
}

std::ostream &operator<<(std::ostream &stream, OsType type)
{
    return stream << osTypeToString(type).constData();
}

} // namespace Utils
