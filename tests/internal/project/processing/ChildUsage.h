#pragma once

#include <QString>
#include <QStringList>

// What the benchmarks share: programs run as children, measured through bench_childusage, and the
// large files they work on.
namespace Bench {

struct Measure
{
    bool ok = false;
    qint64 ms = 0;
    long peakKb = 0;
};

// Runs the program to its end; whether it exited with 0.
bool run(const QString &program, const QStringList &arguments);
// Runs the program through bench_childusage (the path given) and takes its wall time and peak
// resident size.
Measure measure(const QString &childUsage, const QString &program, const QStringList &arguments);

// Creates or replaces the file with `size` bytes, written in blocks of 1 MiB.
bool writeLargeFile(const QString &path, qint64 size);

} // namespace Bench
