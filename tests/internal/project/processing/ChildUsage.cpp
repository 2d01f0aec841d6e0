/*
 * Helpers for benchmarks: run a program and wait for it to exit, measure a program's time and peak
 * memory through a helper program that writes its findings to a file, and write large filler
 * files.
 */
#include "ChildUsage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

// Passed to posix_spawnp so the child inherits this process's environment.
extern char **environ;

namespace Bench {

bool run(const QString &program, const QStringList &arguments)
{
    // Owns the encoded bytes that argv points into, so it must outlive the spawn.
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        texts.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // posix_spawnp searches PATH. The result is true only if the spawn succeeds, waitpid reaps
    // that same child, and the child exits normally with code 0.
    return ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0
           && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The helper is run as childUsage resultFile program arguments…, and the file must hold an ok
// flag, milliseconds and peak kilobytes, separated by whitespace.
Measure measure(const QString &childUsage, const QString &program, const QStringList &arguments)
{
    // The file name holds this process's id, so concurrent benchmark processes do not share a
    // result file.
    const QString resultFile = QDir::temp().filePath(
        QStringLiteral("bench-childusage-%1.txt").arg(QCoreApplication::applicationPid()));
    Measure result;
    if (!run(childUsage, QStringList{resultFile, program} + arguments))
        return result;
    QFile file(resultFile);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QTextStream in(&file);
    int ok = 0;
    in >> ok >> result.ms >> result.peakKb;
    // Ok only if the flag read is 1 and all three values were read without a stream error.
    result.ok = ok == 1 && in.status() == QTextStream::Ok;
    file.remove();
    return result;
}

bool writeLargeFile(const QString &path, qint64 size)
{
    // Writes whole 1 MiB blocks, so the size is rounded up: a size of 1.5 MiB writes 2 MiB, and a
    // size of 0 leaves an empty file.
    const QByteArray block(1 << 20, 'x');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (qint64 written = 0; written < size; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

} // namespace Bench
