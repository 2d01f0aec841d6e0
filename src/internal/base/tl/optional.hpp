#pragma once

// tl-optional is not packaged on our platform; the code base only needs what std::optional has.
#include <optional>

namespace tl {

template <class T>
using optional = std::optional<T>;

using nullopt_t = std::nullopt_t;
inline constexpr nullopt_t nullopt = std::nullopt;

template <class T>
constexpr optional<std::decay_t<T>> make_optional(T &&value)
{
    return std::make_optional(std::forward<T>(value));
}

} // namespace tl
