/*
 * Compares Doc records on all five fields and prints them with snake_case labels, passing the
 * release date through printable.
 */
#include "Doc.h"

#include <package/private/Print.h>

namespace Pk {

using Private::printable;

bool operator==(const Doc &lhs, const Doc &rhs)
{
    // The version is compared as bytes, so "1.0" and "1.00" differ.
    return lhs.id == rhs.id && lhs.releaseDate == rhs.releaseDate && lhs.version == rhs.version
        && lhs.uncompressedSize == rhs.uncompressedSize && lhs.size == rhs.size;
}

bool operator!=(const Doc &lhs, const Doc &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Doc &doc)
{
    return out << "{id: " << printable(doc.id) << ", release_date: " << printable(doc.releaseDate)
               << ", version: " << printable(doc.version)
               << ", uncompressed_size: " << doc.uncompressedSize << ", size: " << doc.size << "}";
}

} // namespace Pk
