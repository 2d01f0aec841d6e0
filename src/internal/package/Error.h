#pragma once

#include <QtGlobal>

#include <tl/expected.hpp>

namespace Pk {

// The numbers are compared and mapped by callers outside the package layer: never renumber.
enum class Error : quint8 {
    NotFound = 4,
    AlreadyExists = 5,
    ManifestNotFound = 6,
    InvalidPackage = 7,
    UnknownEditionOrType = 8,
    WrongResource = 9,
    ManifestParseError = 10,
    InvalidTaskRecord = 11,
    WrongOs = 12,
    FetchFailed = 13,
    NotEnoughSpace = 14,
    FolderUnavailable = 15,
    AlreadyQueued = 16,
};

template <typename T>
using Result = tl::expected<T, Error>;

} // namespace Pk
