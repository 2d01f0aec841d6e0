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
    // Killed when its time was up.
    bool timedOut = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;

    bool failed() const
    {
        return !started || stopped || timedOut || status != QProcess::NormalExit || exitCode != 0;
    }
};

// A program of a subtask, which ends with the thread that started it: a Quillory killed while it
// packs or migrates leaves no program behind that writes into the project after the next run has
// taken it over. It leads a group of its own: a stop or a time limit ends the programs it started
// with it.
class SubtaskProcess : public QProcess
{
protected:
    void setupChildProcess() override;
};

// Starts the program with its arguments, never through a shell, with standard input closed, in
// the process's working folder, and waits for its end; stopSubtaskProcesses cuts the wait short,
// and so does a time limit in milliseconds (none when negative), which kills the program. The
// process's signals are delivered in the calling thread while it waits.
ProcessEnd runToEnd(QProcess &process, const QString &program, const QStringList &arguments,
                    int timeLimitMs = -1);

} // namespace Pr::Private
