#pragma once

#include <QString>
#include <QStringList>

// What a benchmark does before each timed side, so that every side starts from the same state of
// the machine: what it reads in the page cache, and no writes pending. A side that starts while
// the disk still writes out what the sides before it wrote takes the time of those writes too,
// and a ratio of two sides then follows the state of the writes, not the code.
namespace Bench {

// Reads every regular file below the folders, so that a side reads them from memory; false when
// one could not be read.
bool warm(const QStringList &folders);

// Forces out what is written and not yet on the disk of the file system that holds the folder
// (syncfs) and waits until the kernel's dirty and writeback pages (/proc/meminfo) have fallen to
// a few megabytes, forcing again while they have not; false when they did not within the time.
bool settleWrites(const QString &folder, int timeoutMs = 30000);

} // namespace Bench
