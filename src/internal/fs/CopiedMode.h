#pragma once

namespace Fs {

// The permission bits a new copy gets.
enum class CopiedMode {
    // The source's, less what the process's umask takes, as any new file.
    Umasked,
    // The source's, all of them, set through the copy's descriptor before it closes.
    Source,
};

} // namespace Fs
