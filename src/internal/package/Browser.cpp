/*
 * Compares and prints Browser update records field by field, with snake_case labels and printable
 * applied to every text, byte and date field.
 */
#include "Browser.h"

#include <package/private/Print.h>

namespace Pk {

using Private::printable;

bool operator==(const Browser &lhs, const Browser &rhs)
{
    // osType and notes count as well, so the same build with changed notes is a different record.
    return lhs.name == rhs.name && lhs.browserVersion == rhs.browserVersion
        && lhs.build == rhs.build && lhs.osType == rhs.osType && lhs.package == rhs.package
        && lhs.version == rhs.version && lhs.resource == rhs.resource
        && lhs.releaseDate == rhs.releaseDate && lhs.uncompressedSize == rhs.uncompressedSize
        && lhs.size == rhs.size && lhs.notes == rhs.notes;
}

bool operator!=(const Browser &lhs, const Browser &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Browser &browser)
{
    // id is not printed, so the text opens with "{, " before name.
    return out << "{, name: " << printable(browser.name)
               << ", browser_version: " << printable(browser.browserVersion)
               << ", build: " << printable(browser.build) << ", os_type: " << browser.osType
               << ", package: " << printable(browser.package)
               << ", version: " << printable(browser.version)
               << ", resource: " << printable(browser.resource)
               << ", release_date: " << printable(browser.releaseDate)
               << ", uncompressed_size: " << browser.uncompressedSize
               << ", size: " << browser.size << ", notes: " << printable(browser.notes) << "}";
}

} // namespace Pk
