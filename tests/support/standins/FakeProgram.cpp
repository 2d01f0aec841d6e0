/*
 * Installs copies of the fake program under chosen names and parses the run log it writes.
 * readProgramRuns reads the log as lines of a key, a space and a value, and gathers one run per
 * "program" line, closed by its "end" line.
 */
#include "FakeProgram.h"

#include <QDir>
#include <QFile>

namespace Fakes {

QString fakeProgramPath()
{
    return QStringLiteral(QUILLORY_FAKE_PROGRAM);
}

QString installFakeProgram(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    if (!QDir().mkpath(folder))
        return {};
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    if (!QFile::copy(fakeProgramPath(), path))
        return {};
    // Adds execute permission for owner, group and others, on top of the permissions the copy
    // kept.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup
                                    | QFile::ExeOther);
    return path;
}

QVector<ProgramRun> readProgramRuns(const QString &logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<ProgramRun> runs;
    ProgramRun run;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QString value = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
        // A "program" line starts a fresh run and discards one that was never closed. Only "end"
        // stores a run, so an unfinished last run is left out, and unknown keys are ignored.
        if (key == "program")
            run = ProgramRun{value, {}, {}, {}};
        else if (key == "arg")
            run.arguments << value;
        else if (key == "cwd")
            run.workingFolder = value;
        else if (key == "ld")
            run.libraryPath = value;
        else if (key == "end")
            runs << run;
    }
    return runs;
}

} // namespace Fakes
