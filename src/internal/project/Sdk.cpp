/*
 * Equality and stream printing for Sdk. Equality compares every data field, and printing shows
 * edition and type by their key strings.
 */
#include "Sdk.h"

#include "SdkKeys.h"
#include "private/Print.h"

#include <tuple>

namespace Pr {

using Private::quoted;

bool operator==(const Sdk &lhs, const Sdk &rhs)
{
    return std::tie(lhs.id, lhs.name, lhs.version, lhs.path, lhs.internalVersion, lhs.edition,
                    lhs.type)
        == std::tie(rhs.id, rhs.name, rhs.version, rhs.path, rhs.internalVersion, rhs.edition,
                    rhs.type);
}

bool operator!=(const Sdk &lhs, const Sdk &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Sdk &sdk)
{
    // internalVersion prints bare as a number; every other value is quoted.
    return out << "{id: " << quoted(sdk.id) << ", name: " << quoted(sdk.name)
               << ", version: " << quoted(sdk.version) << ", path: " << quoted(sdk.path)
               << ", internalVersion: " << sdk.internalVersion
               << ", edition: " << quoted(toString(sdk.edition))
               << ", type: " << quoted(toString(sdk.type)) << "}";
}

} // namespace Pr
