/*
 * Compares newest-SDK announcements on version, availability and devlog URL, and prints them with
 * printable for the byte and URL fields.
 */
#include "LatestSdk.h"

#include <package/private/Print.h>

namespace Pk {

using Private::printable;

bool operator==(const LatestSdk &lhs, const LatestSdk &rhs)
{
    return lhs.version == rhs.version && lhs.available == rhs.available
        && lhs.devlogUrl == rhs.devlogUrl;
}

bool operator!=(const LatestSdk &lhs, const LatestSdk &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const LatestSdk &sdk)
{
    return out << "{version: " << printable(sdk.version) << ", available: " << sdk.available
               << ", devlog_url: " << printable(sdk.devlogUrl) << "}";
}

} // namespace Pk
