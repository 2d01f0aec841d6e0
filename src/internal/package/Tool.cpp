/*
 * Equality and debug printing for the tool package record. Both walk every field of the struct, so
 * a field added to it must be added to each of them.
 */
#include "Tool.h"

#include <package/private/Print.h>

namespace Pk {

using Private::printable;

bool operator==(const Tool &lhs, const Tool &rhs)
{
    // Every field takes part, timestamp and sizes included, so two records with the same id and
    // version but another timestamp compare unequal.
    return lhs.id == rhs.id && lhs.title == rhs.title && lhs.name == rhs.name
        && lhs.version == rhs.version && lhs.description == rhs.description
        && lhs.documentationUrl == rhs.documentationUrl && lhs.cardImage == rhs.cardImage
        && lhs.timestamp == rhs.timestamp && lhs.uncompressedSize == rhs.uncompressedSize
        && lhs.size == rhs.size && lhs.osType == rhs.osType;
}

bool operator!=(const Tool &lhs, const Tool &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Tool &tool)
{
    // Texts, byte arrays and URLs go through printable as 8-bit text; the numbers and the OS tag
    // are streamed directly.
    return out << "{id: " << printable(tool.id) << ", title: " << printable(tool.title)
               << ", name: " << printable(tool.name) << ", version: " << printable(tool.version)
               << ", description: " << printable(tool.description)
               << ", documentation_url: " << printable(tool.documentationUrl)
               << ", card_image: " << printable(tool.cardImage)
               << ", timestamp: " << tool.timestamp
               << ", uncompressed_size: " << tool.uncompressedSize << ", size: " << tool.size
               << ", os_type: " << tool.osType << "}";
}

} // namespace Pk
