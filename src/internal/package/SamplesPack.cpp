/*
 * Gives SamplesPack its value behaviour: field-by-field equality and a one-line debug printout.
 * The version bytes are decoded as UTF-8 for the QML version property.
 */
#include "SamplesPack.h"

#include <package/private/Print.h>

namespace Pk {

using Private::joined;
using Private::printable;

QString SamplesPack::versionText() const
{
    // The version is held as raw bytes. The property decodes it as UTF-8, so a non-ASCII version
    // reads the same as the manifest's text.
    return QString::fromUtf8(version);
}

bool operator==(const SamplesPack &lhs, const SamplesPack &rhs)
{
    // customApp is the only field not compared, so two packs that differ only there count as
    // equal. The sizes and osType do take part.
    return lhs.id == rhs.id && lhs.title == rhs.title && lhs.name == rhs.name
        && lhs.version == rhs.version && lhs.dependencies == rhs.dependencies
        && lhs.api == rhs.api && lhs.binType == rhs.binType && lhs.precision == rhs.precision
        && lhs.appTemplates == rhs.appTemplates && lhs.plugins == rhs.plugins
        && lhs.description == rhs.description && lhs.cardImage == rhs.cardImage
        && lhs.uncompressedSize == rhs.uncompressedSize && lhs.size == rhs.size
        && lhs.osType == rhs.osType;
}

bool operator!=(const SamplesPack &lhs, const SamplesPack &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const SamplesPack &pack)
{
    // Texts go through printable, and the two string lists go through joined with a comma
    // separator. The sizes and osType are streamed as they are. customApp is not printed.
    return out << "{id: " << printable(pack.id) << ", title: " << printable(pack.title)
               << ", name: " << printable(pack.name) << ", version: " << printable(pack.version)
               << ", dependencies: " << joined(pack.dependencies, ", ")
               << ", description: " << printable(pack.description)
               << ", api: " << printable(pack.api) << ", bin_type: " << printable(pack.binType)
               << ", precision: " << printable(pack.precision)
               << ", app_templates: " << printable(pack.appTemplates)
               << ", plugins: " << joined(pack.plugins, ", ")
               << ", card_image: " << printable(pack.cardImage)
               << ", uncompressed_size " << pack.uncompressedSize << ", size " << pack.size
               << ", os_type: " << pack.osType << "}";
}

} // namespace Pk
