#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Pr::Private {

// How a program run by a subtask ended.
struct ProcessEnd
{
    bool started = false;
    // Ended by stopSubtaskProcesses.
    bool stopped = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;

    bool failed() const
    {
        return !started || stopped || status != QProcess::NormalExit || exitCode != 0;
    }
};

// Starts the program with its arguments, never through a shell, with standard input closed, in
// the process's working folder, and waits for its end without a time limit; only
// stopSubtaskProcesses cuts the wait short. The process's signals are delivered in the calling
// thread while it waits.
ProcessEnd runToEnd(QProcess &process, const QString &program, const QStringList &arguments);

} // namespace Pr::Private
