#include "OsType.h"

namespace Utils {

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
        break;
    }
    return QByteArrayLiteral("other (") + QByteArray::number(static_cast<int>(type)) + ')';
}

OsType osTypeFromString(const QByteArray &key)
{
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
