/*
 * Equality, printing and the virtual-package test for Sdk records. Equality and the printout cover
 * the same fields, with edition and type printed through their Pr::toString names.
 */
#include "Sdk.h"

#include <package/private/Print.h>
#include <project/SdkKeys.h>

namespace Pk {

using Private::printable;

bool operator==(const Sdk &lhs, const Sdk &rhs)
{
    // All twelve fields that the printout shows must match, including both sizes, internalVersion
    // and osType.
    return lhs.id == rhs.id && lhs.internalId == rhs.internalId
        && lhs.productId == rhs.productId && lhs.name == rhs.name && lhs.edition == rhs.edition
        && lhs.type == rhs.type && lhs.version == rhs.version && lhs.editionId == rhs.editionId
        && lhs.uncompressed_size == rhs.uncompressed_size && lhs.size == rhs.size
        && lhs.internalVersion == rhs.internalVersion && lhs.osType == rhs.osType;
}

bool operator!=(const Sdk &lhs, const Sdk &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Sdk &sdk)
{
    return out << "{id: " << printable(sdk.id) << ", internal_id: " << printable(sdk.internalId)
               << ", product_id: " << printable(sdk.productId)
               << ", name: " << printable(sdk.name)
               << ", edition: " << printable(Pr::toString(sdk.edition))
               << ", type: " << printable(Pr::toString(sdk.type))
               << ", version: " << printable(sdk.version)
               << ", edition_id: " << printable(sdk.editionId)
               << ", uncompressed_size: " << sdk.uncompressed_size << ", size: " << sdk.size
               << ", internal_version: " << sdk.internalVersion << ", os_type " << sdk.osType
               << "}";
}

bool isVirtualPackage(const Sdk &sdk)
{
    // Decided by the type alone. An editor-only build is recognised by BinEditor, whatever its
    // other fields hold.
    return sdk.type == Pr::SdkType::BinEditor;
}

} // namespace Pk
