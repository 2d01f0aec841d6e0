/*
 * Concatenates two list sections; a side that is not a list adds nothing.
 */
#include "Merge.h"

namespace Statistics::Merge {

QVariant doAppend(const QVariant &first, const QVariant &second)
{
    QVariantList result = first.toList();
    result.append(second.toList());
    return result;
}

} // namespace Statistics::Merge
