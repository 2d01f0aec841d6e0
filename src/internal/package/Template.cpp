/*
 * Gives the two template structs value equality and a one-line text form. Equality compares the
 * fields one by one, and a template reaches each of its versions through the version operator, so
 * whatever a version comparison leaves out is left out of the template's as well. The printers
 * write a brace-enclosed list of fields, using printable for single values and joined for lists,
 * and a template prints its versions with the version printer.
 */
#include "Template.h"

#include <package/private/Print.h>

namespace Pk {

using Private::joined;
using Private::printable;

bool operator==(const TemplateVersion &lhs, const TemplateVersion &rhs)
{
    return lhs.id == rhs.id && lhs.name == rhs.name && lhs.version == rhs.version
        && lhs.os == rhs.os && lhs.dependencies == rhs.dependencies
        && lhs.features == rhs.features && lhs.api == rhs.api && lhs.precision == rhs.precision
        && lhs.binariesType == rhs.binariesType && lhs.plugins == rhs.plugins
        && lhs.args == rhs.args && lhs.uncompressedSize == rhs.uncompressedSize
        && lhs.size == rhs.size && lhs.isAvailable == rhs.isAvailable;
}

bool operator!=(const TemplateVersion &lhs, const TemplateVersion &rhs)
{
    // Defined through == so that the two operators can never disagree.
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const TemplateVersion &version)
{
    // Only plugins are wrapped in brackets; dependencies, api and binariesType are joined bare.
    // isAvailable goes out as the stream formats a bool, which is 0 or 1 unless boolalpha is set
    // on it.
    return out << "{id: " << printable(version.id) << ", name: " << printable(version.name)
               << ", version: " << printable(version.version)
               << ", dependencies: " << joined(version.dependencies, ",")
               << ", features: " << printable(version.features) << ", os: " << version.os
               << ", api: " << joined(version.api, ",")
               << ", precision: " << printable(version.precision)
               << ", binariesType: " << joined(version.binariesType, ",")
               << ", plugins: [" << joined(version.plugins, ",") << "]"
               << ", args: " << printable(version.args)
               << ", uncompressedSize: " << version.uncompressedSize
               << ", size: " << version.size << ", isAvailable: " << version.isAvailable << "}";
}

bool operator==(const Template &lhs, const Template &rhs)
{
    // The versions vectors are equal only when they have the same length, the same order and
    // pairwise equal elements.
    return lhs.name == rhs.name && lhs.categoryName == rhs.categoryName
        && lhs.title == rhs.title && lhs.description == rhs.description
        && lhs.cardImage == rhs.cardImage && lhs.images == rhs.images
        && lhs.products == rhs.products && lhs.versions == rhs.versions
        && lhs.versionsCount == rhs.versionsCount;
}

bool operator!=(const Template &lhs, const Template &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Template &templ)
{
    // Products are bracketed like plugins, and the versions list is opened here and closed by the
    // last statement.
    out << "{name: " << printable(templ.name)
        << ", categoryName: " << printable(templ.categoryName)
        << ", title: " << printable(templ.title)
        << ", description: " << printable(templ.description)
        << ", cardImage: " << printable(templ.cardImage)
        << ", images: " << joined(templ.images, ",")
        << ", products: [" << joined(templ.products, ",") << "]" << ", versions: [";
    // The first version is written after an empty separator and each later one after a comma, so
    // two versions print as "[{...},{...}]" with no leading or trailing comma.
    const char *separator = "";
    for (const TemplateVersion &version : templ.versions) {
        out << separator << version;
        separator = ",";
    }
    return out << "], versionsCount: " << templ.versionsCount << "}";
}

} // namespace Pk
