#pragma once

#include "../CopiedMode.h"
#include "../Error.h"

#include <tl/expected.hpp>

#include <QDateTime>
#include <QString>

#include <fcntl.h>
#include <sys/types.h>

// The file operations that need POSIX calls.
namespace Fs::Private {

// Copies up to length bytes from the input's offset to the output's and advances both, as
// copy_file_range does; the bytes copied, 0 or -1 when it copied nothing.
using RangeCopy = ssize_t (*)(int in, int out, size_t length);
ssize_t copyRange(int in, int out, size_t length);
// Makes the output share the input's whole content where the file system can (FICLONE); false
// when it cannot, the output then unchanged. The devices the two files lie on let a refusal that
// holds for every file between them be remembered, so that it is not asked again for each file.
using Clone = bool (*)(int in, int out, dev_t inDevice, dev_t outDevice);
bool cloneContent(int in, int out, dev_t inDevice, dev_t outDevice);

// Clones the content where the file system allows, else copies it through rangeCopy, and through
// a buffer from where that stops; the holes of a sparse source stay holes in a regular
// destination. A new destination gets the source's permission bits; the destination must not be
// the source itself, under any name. Only a regular source is copied (SourceOpenFailed for a
// pipe, a device, a link, which is not followed), and neither end is waited on as it opens.
// The source's size is taken once: a source that ends before it, or whose size or modification
// time moved while it was copied, fails the copy (ReadFailed).
tl::expected<void, Error> copyFile(const QString &source, const QString &destination,
                                   RangeCopy rangeCopy = copyRange, Clone clone = cloneContent);
// How copyFile opens its source, and what a failure to open it is.
constexpr int SOURCE_OPENING = O_RDONLY | O_NONBLOCK | O_NOFOLLOW;
Error sourceOpeningError(int error);
// What the copy may find at its destination.
enum class Destination {
    CreatedOrReplaced,
    // Only created: anything there, a link too, fails the copy (DestinationOpenFailed).
    Created,
};
// copyFile from a source already opened (without waiting, as SOURCE_OPENING does), which it
// reads from its start. A relative destination is taken in the open destination folder. With
// `digest` and a destination only created, the digest of what was copied is given: a small file
// with no holes is read and written by the process, which takes it on the way; any other is copied
// by the system and the copy read back once for it while its pages are still in memory. A
// destination that may be replaced gives none.
tl::expected<void, Error> copyOpenedFile(int source, const QString &destination,
                                         RangeCopy rangeCopy = copyRange, Clone clone = cloneContent,
                                         Destination destinationKind = Destination::CreatedOrReplaced,
                                         int destinationFolder = AT_FDCWD, QByteArray *digest = nullptr,
                                         CopiedMode mode = CopiedMode::Umasked);
// Sets the file's modification time to what it is, which only its owner may do.
bool isFileAttributeWritable(const QString &path);
bool setFileModificationTime(const QString &path, const QDateTime &value);

} // namespace Fs::Private
