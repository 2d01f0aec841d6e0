#pragma once

namespace Base::QmlModules {

// A module that QML imports, as `import <uri> <versionMajor>.<versionMinor>`.
struct Module
{
    const char *uri;
    int versionMajor;
    int versionMinor;
};

// Every module the application registers types in, named once so that a registration and the
// pages' imports cannot drift apart.
inline constexpr Module browser{"com.brakmor.browser", 1, 0};
inline constexpr Module project{"com.brakmor.project", 1, 0};
inline constexpr Module session{"com.brakmor.session", 1, 0};
inline constexpr Module dev{"com.brakmor.dev", 1, 0};
inline constexpr Module qtextras{"com.brakmor.qtextras", 1, 0};
inline constexpr Module net{"com.brakmor.net", 1, 0};
inline constexpr Module rest{"com.brakmor.rest", 1, 0};

} // namespace Base::QmlModules
