#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The stand-in program quillory-fake-program: where it is, copies of it under other names, and
// the runs it recorded. Its behaviour is set through the environment (see its source).
namespace Fakes {

// One run as the program recorded it. Arguments holding a line feed are not supported.
struct ProgramRun
{
    QString program;
    QStringList arguments;
    QString workingFolder;
    // "unset" when the variable was not set.
    QString libraryPath;
};

QString fakeProgramPath();
// Copies the program into the folder (created when missing) under the name, executable. The path
// of the copy; empty when the copy failed.
QString installFakeProgram(const QString &folder, const QString &name);
// The complete records of the log, in the order they were written.
QVector<ProgramRun> readProgramRuns(const QString &logPath);

} // namespace Fakes
