/*
 * Gives Addon and Asset their comparison and stream printing through two shared helpers over
 * AddonFields, so both types compare and print the same fields in the same order. It also supplies
 * the readers behind AddonFields' converted properties. Equality covers every field, osType
 * included. Printing writes a braced list with snake_case labels, passing texts through printable
 * and lists through joined.
 */
#include "Addon.h"

#include <package/private/ImageList.h>
#include <package/private/Print.h>

namespace Pk {

using Private::joined;
using Private::printable;

namespace {

// A field added to AddonFields must be added here too, or records that differ only in it compare
// equal.
bool equalFields(const AddonFields &lhs, const AddonFields &rhs)
{
    return lhs.id == rhs.id && lhs.title == rhs.title && lhs.name == rhs.name
        && lhs.version == rhs.version && lhs.dependencies == rhs.dependencies
        && lhs.description == rhs.description && lhs.features == rhs.features
        && lhs.requirements == rhs.requirements && lhs.externPlugin == rhs.externPlugin
        && lhs.cardImage == rhs.cardImage && lhs.thumbImage == rhs.thumbImage
        && lhs.images == rhs.images && lhs.uncompressedSize == rhs.uncompressedSize
        && lhs.size == rhs.size && lhs.osType == rhs.osType;
}

// Dependencies are joined with ", " and no brackets, while images are joined with "," inside
// brackets.
std::ostream &printFields(std::ostream &out, const AddonFields &record)
{
    return out << "{id: " << printable(record.id) << ", title: " << printable(record.title)
               << ", name: " << printable(record.name)
               << ", version: " << printable(record.version)
               << ", dependencies: " << joined(record.dependencies, ", ")
               << ", description: " << printable(record.description)
               << ", features: " << printable(record.features)
               << ", requirements: " << printable(record.requirements)
               << ", extern_plugin: " << printable(record.externPlugin)
               << ", card_image: " << printable(record.cardImage)
               << ", thumb_image: " << printable(record.thumbImage)
               << ", images: [" << joined(record.images, ",") << "]"
               << ", uncompressed_size " << record.uncompressedSize << ", size " << record.size
               << ", os_type: " << record.osType << "}";
}

} // namespace

QVariantList AddonFields::imageVarList() const
{
    return Private::toVariantList(images);
}

// version and externPlugin are stored as bytes; their properties read them decoded as UTF-8.
QString AddonFields::versionText() const
{
    return QString::fromUtf8(version);
}

QString AddonFields::externPluginText() const
{
    return QString::fromUtf8(externPlugin);
}

// Addon and Asset each get their own operators and none takes one of each, so an Addon cannot be
// compared with an Asset although they share every field.
bool operator==(const Addon &lhs, const Addon &rhs)
{
    return equalFields(lhs, rhs);
}

bool operator!=(const Addon &lhs, const Addon &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Addon &addon)
{
    return printFields(out, addon);
}

bool operator==(const Asset &lhs, const Asset &rhs)
{
    return equalFields(lhs, rhs);
}

bool operator!=(const Asset &lhs, const Asset &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Asset &asset)
{
    return printFields(out, asset);
}

} // namespace Pk
