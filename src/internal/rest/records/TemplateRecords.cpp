/*
 * Reads project templates and their versions from service JSON, compares them and writes their
 * debug forms. The readers convert through the JsonValues helpers, so a missing or mistyped member
 * becomes an empty text, an empty list or zero instead of an error. Equality and the debug forms
 * go through a chosen subset of members; comparedMembers keeps that subset for equality in one
 * place.
 */
#include "TemplateRecords.h"

#include "private/DebugText.h"
#include "private/JsonValues.h"

#include <base/StdLibTransform.h>

#include <QJsonArray>

#include <tuple>

namespace Rest {

using Private::Local8Bit;
using Private::member;
using Private::text;

namespace {

// Joins without spaces, so ["a","b"] is written as a,b and an empty list writes nothing.
Local8Bit joined(const QStringList &parts)
{
    return {parts.join(QLatin1Char(','))};
}

// dependency, features, customApp and startingWorld are left out, so two versions differing only
// there compare equal; std::tie holds references, so comparing costs no copies.
auto comparedMembers(const TemplateVersion &version)
{
    return std::tie(version.id, version.version, version.os, version.api, version.precision,
                    version.binariesType, version.plugins, version.uncompressedSize,
                    version.size, version.isAvailable);
}

// versions compares element by element through the TemplateVersion equality, while isEmptyTemplate
// is left out.
auto comparedMembers(const Template &templ)
{
    return std::tie(templ.name, templ.category, templ.title, templ.description, templ.cardImage,
                    templ.images, templ.products, templ.versions, templ.versionsCount);
}

} // namespace

TemplateVersion TemplateVersion::fromJson(const QJsonValue &value)
{
    // A value that is not an object gives an empty object, so every member below falls back to its
    // default.
    const QJsonObject object = value.toObject();
    TemplateVersion version;
    version.id = Private::toLatin1(member(object, "internal_id"));
    version.version = text(object, "version");
    version.os = text(object, "os");
    // Empty parts are dropped, so "a,,b," gives ["a","b"].
    version.dependency = Private::toSplitList(member(object, "dependency"));
    version.features = text(object, "features");
    version.customApp = text(object, "custom_app");
    version.startingWorld = text(object, "starting_world");
    version.api = Private::toSplitList(member(object, "api"));
    version.precision = text(object, "precision");
    version.binariesType = Private::toSplitList(member(object, "bin_type"));
    version.plugins = Private::toSplitList(member(object, "plugins"));
    // Takes an integral number or a text of digits only, so 1024 and "1024" both give 1024, while
    // -5, 1.5 and "1 024" give 0.
    version.uncompressedSize = Private::toUInt64(member(object, "uncompressed_size"));
    version.size = Private::toUInt64(member(object, "size"));
    // Anything but a JSON boolean, a string "true" included, reads as false.
    version.isAvailable = member(object, "is_available").toBool();
    return version;
}

Template Template::fromJson(const QJsonObject &object)
{
    Template templ;
    templ.name = text(object, "name");
    templ.category = text(object, "topic");
    templ.title = text(object, "title");
    templ.description = text(object, "description");
    templ.cardImage = text(object, "card_image");
    templ.images = Private::toTextList(member(object, "images"));
    // Each product passes through toLatin1, so an element that is not a string becomes empty
    // bytes.
    StdLib::transform(member(object, "products").toArray(), templ.products, &Private::toLatin1);
    // Each element becomes a version, even one that is not an object, which turns into a version
    // of defaults.
    StdLib::transform(member(object, "versions").toArray(), templ.versions,
                      &TemplateVersion::fromJson);
    // Only a JSON number counts here; a string such as "3" gives 0.
    templ.versionsCount = Private::toInt(member(object, "versions_count"));
    templ.isEmptyTemplate = member(object, "is_empty_template").toBool();
    return templ;
}

bool operator==(const TemplateVersion &lhs, const TemplateVersion &rhs)
{
    return comparedMembers(lhs) == comparedMembers(rhs);
}

bool operator!=(const TemplateVersion &lhs, const TemplateVersion &rhs)
{
    return !(lhs == rhs);
}

bool operator==(const Template &lhs, const Template &rhs)
{
    return comparedMembers(lhs) == comparedMembers(rhs);
}

bool operator!=(const Template &lhs, const Template &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &stream, const TemplateVersion &version)
{
    // The id is turned back from Latin-1 bytes into text for writing, and isAvailable is written
    // as 1 or 0.
    return stream << "{id:" << Local8Bit{QString::fromLatin1(version.id)}
                  << ", version:" << Local8Bit{version.version} << ", os:" << Local8Bit{version.os}
                  << ", api:" << joined(version.api)
                  << ", precision:" << Local8Bit{version.precision}
                  << ", binariesType:" << joined(version.binariesType)
                  << ", plugins:" << joined(version.plugins)
                  << ", uncompressedSize:" << version.uncompressedSize << ", size:" << version.size
                  << ", isAvailable:" << (version.isAvailable ? 1 : 0) << '}';
}

std::ostream &operator<<(std::ostream &stream, const Template &templ)
{
    stream << "{name:" << Local8Bit{templ.name} << ", category:" << Local8Bit{templ.category}
           << ", title:" << Local8Bit{templ.title}
           << ", description:" << Local8Bit{templ.description}
           << ", cardImage:" << Local8Bit{templ.cardImage} << ", images:" << joined(templ.images)
           << ", products:[";
    Private::writeSeparated(stream, templ.products, ",", [](const QByteArray &product) {
        return Local8Bit{QString::fromLatin1(product)};
    });
    stream << "], versions:[";
    // Without a form, each version goes through the TemplateVersion output operator above.
    Private::writeSeparated(stream, templ.versions, ",");
    return stream << "], versionsCount: " << templ.versionsCount << '}';
}

} // namespace Rest
