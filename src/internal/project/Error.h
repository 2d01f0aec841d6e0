#pragma once

// Error codes of the project layer's results. Only the numbers are stored or exchanged.

#include <QString>
#include <QtGlobal>

namespace Pr {

enum class Error : quint8 {
    Unspecified = 0,
    UnsupportedType = 1,
    InvalidFormat = 2,
    UnsupportedVersion = 3,
    NotFound = 4,
    FileNotFound = 5,
    SdkNotInstalled = 6,
    AddonNotInstalled = 7,
    DemoNotInstalled = 8,
    AssetNotInstalled = 9,
    TemplateVersionNotInstalled = 10,
    AlreadyExists = 11,
    // 12 is retired: it is never raised.
    WorldNotFound = 13,
    WriteFailed = 14,
    Empty = 15,
    ReservedName = 16,
    Invalid = 17,
    LocationUnavailable = 18,
    NoSdkForOs = 19,
    // A project file that holds the record of another project than the one it was read for.
    OtherProject = 20,
    // A file that this user may not read, or whose folder this user may not enter.
    NotReadable = 21,
};

// The user text of a failed project creation; empty for the codes whose texts the project pages
// give themselves, and for all others.
QString mapCreateNewProjectError(Error error);

} // namespace Pr
