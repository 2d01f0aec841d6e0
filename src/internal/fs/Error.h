#pragma once

#include <QtGlobal>

namespace Fs {

// Why a file operation failed; mapCopyError (Utils.h) gives the text shown to the user.
enum class Error : quint8 {
    SourceNotFound = 0,
    DirectoryNotFound = 1,
    SourceOpenFailed = 2,
    DestinationOpenFailed = 3,
    ReadFailed = 4,
    WriteFailed = 5,
    NotEnoughSpace = 6,
    PermissionsFailed = 7,
};

} // namespace Fs
