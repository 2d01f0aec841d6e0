/*
 * Field-by-field equality for ImportInfo summaries.
 */
#include "ImportInfo.h"

#include <tuple>

namespace Pr {

bool operator==(const ImportInfo &lhs, const ImportInfo &rhs)
{
    // Tuples of references compare every field in order; a field added to the struct must be
    // listed on both sides.
    return std::tie(lhs.name, lhs.sdkName, lhs.sdkVersion, lhs.sdkType, lhs.sdkEdition,
                    lhs.precision)
        == std::tie(rhs.name, rhs.sdkName, rhs.sdkVersion, rhs.sdkType, rhs.sdkEdition,
                    rhs.precision);
}

bool operator!=(const ImportInfo &lhs, const ImportInfo &rhs)
{
    return !(lhs == rhs);
}

} // namespace Pr
