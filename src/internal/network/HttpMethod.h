#pragma once

#include <QObject>
#include <QString>

namespace Net {

Q_NAMESPACE

enum class HttpMethod {
    GET = 0,
    POST = 1,
    PUT = 2,
    DELETE = 3,
};
Q_ENUM_NS(HttpMethod)

// The method's name as it goes on the wire; empty for a value outside the enumeration.
QString methodName(HttpMethod method);

} // namespace Net
