#pragma once

#include "Files.h"

#include <chrono>

namespace Updater {

// The file operations whose failure the test build can force, each counted on its own.
enum class Operation {
    BackupCopy,  // an installed file copied into the backup
    Replacement, // a new file renamed over its target
    Restore,     // a backed-up file copied back
    Removal,     // a file that the update added, removed again
};

// Where the test build of the program injects failures and kills, shortens the retry pause and
// records the calls that flush changes to the disk.
// The shipped program runs with this base class, which changes nothing.
class Seam
{
public:
    virtual ~Seam() = default;

    // Called once before every change on disk.
    virtual void beforeChange() {}
    // Asked once per operation, before its first attempt; true makes every attempt fail.
    virtual bool fails(Operation) { return false; }
    // The pause after each failed attempt, which gives the exiting application time to let go of
    // its files.
    virtual std::chrono::milliseconds retryPause() const { return std::chrono::milliseconds(100); }
    // True when the installed file may not be replaced by anyone (Files::isImmutable).
    virtual bool isImmutable(const QString &path) { return Files::isImmutable(path); }
    // True when the run ends after bringing back the tree of an interrupted one.
    virtual bool recoverOnly() const { return false; }

    // The calls that put a change on the disk for good, made through here so that the test build
    // can record each, with its path, in the order in which the run makes them.
    // Flushes a file just written, open as `fd`, before it is renamed over its target.
    virtual bool syncFile(int fd, const QString & /*path*/) { return Files::syncFile(fd); }
    // Renames a flushed file over its target (Files::renameOver).
    virtual bool renameOver(const QString &from, const QString &to, Files::Failure &failure)
    {
        return Files::renameOver(from, to, failure);
    }
    virtual bool syncFolderOf(const QString &path) { return Files::syncFolderOf(path); }
    virtual bool syncFileSystem(const QString &path) { return Files::syncFileSystem(path); }
};

} // namespace Updater
