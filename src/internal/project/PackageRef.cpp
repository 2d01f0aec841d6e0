/*
 * Gives add-ons and assets value equality and a readable stream form built from the fields they
 * share. All comparisons go through one tie of those fields, and both stream operators go through
 * one printer. A field added to PackageRef therefore takes part in neither until it is added to
 * both helpers.
 */
#include "PackageRef.h"

#include "BuildKeys.h"
#include "private/Print.h"

#include <tuple>

namespace Pr {
namespace {

using Private::quoted;

// Ties references to the nine shared fields, so comparing two ties compares every field in turn;
// it takes the base type, so both add-ons and assets use it.
auto fields(const PackageRef &ref)
{
    return std::tie(ref.id, ref.version, ref.name, ref.title, ref.description, ref.extern_plugin,
                    ref.thumb_url, ref.os, ref.precision);
}

std::ostream &print(std::ostream &out, const PackageRef &ref)
{
    // Strings are quoted, the URL is printed as its text and the precision by its name.
    return out << "{id: " << quoted(ref.id) << ", version: " << quoted(ref.version)
               << ", name: " << quoted(ref.name) << ", title: " << quoted(ref.title)
               << ", description: " << quoted(ref.description)
               << ", extern_plugin: " << quoted(ref.extern_plugin)
               << ", thumb_url: " << quoted(ref.thumb_url.toString()) << ", os: " << ref.os
               << ", precision: " << quoted(toString(ref.precision)) << "}";
}

} // namespace

bool operator==(const Addon &lhs, const Addon &rhs)
{
    return fields(lhs) == fields(rhs);
}

bool operator!=(const Addon &lhs, const Addon &rhs)
{
    return !(lhs == rhs);
}

bool operator==(const Asset &lhs, const Asset &rhs)
{
    return fields(lhs) == fields(rhs);
}

bool operator!=(const Asset &lhs, const Asset &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Addon &addon)
{
    return print(out, addon);
}

std::ostream &operator<<(std::ostream &out, const Asset &asset)
{
    return print(out, asset);
}

} // namespace Pr
