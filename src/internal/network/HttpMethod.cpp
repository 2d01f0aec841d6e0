/*
 * Turns each HttpMethod into its wire name; every enumerator has a case, so the last return is
 * reached only by a value cast from outside them.
 */
#include "HttpMethod.h"

namespace Net {

QString methodName(HttpMethod method)
{
    switch (method) {
    case HttpMethod::GET:
        return QStringLiteral("GET");
    case HttpMethod::POST:
        return QStringLiteral("POST");
    case HttpMethod::PUT:
        return QStringLiteral("PUT");
    case HttpMethod::DELETE:
        return QStringLiteral("DELETE");
    }
    return {};
}

} // namespace Net
