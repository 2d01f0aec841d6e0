#pragma once

#include <utils/OsType.h>

#include <tl/optional.hpp>

#include <cstddef>

namespace Pr::Private {

// The index of the system's slot in the per-system arrays of projects and settings; nothing for
// a system that has no slot.
inline tl::optional<std::size_t> osSlot(Utils::OsType os)
{
    switch (os) {
    case Utils::OsType::Win:
        return 0;
    case Utils::OsType::Linux:
        return 1;
    case Utils::OsType::Cross:
    case Utils::OsType::Other:
        break;
    }
    return tl::nullopt;
}

} // namespace Pr::Private
