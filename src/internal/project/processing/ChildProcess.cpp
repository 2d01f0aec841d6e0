#include "ChildProcess.h"

#include <project/processing/SubtaskProcesses.h>

#include <QElapsedTimer>

#include <atomic>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace Pr {

namespace {

// Raised by every stop call; a run that sees it change while waiting ends its program.
std::atomic<quint64> stopGeneration{0};

// How often a waiting run looks for a stop call.
constexpr int STOP_POLL_MS = 100;
constexpr int KILL_DELAY_MS = 5000;

} // namespace

void stopSubtaskProcesses()
{
    ++stopGeneration;
}

namespace Private {

void SubtaskProcess::setupChildProcess()
{
    // The death signal follows the thread that forked, which waits in runToEnd until the end; a
    // parent already gone before the call is seen as another parent.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        ::_exit(127);
    // The programs it starts in turn, as a build its compilers, are ended with it.
    ::setpgid(0, 0);
}

namespace {

// Every program still in the group the program led; the group's number stays its own while one
// of them lives, even once the program itself has ended.
void signalGroup(pid_t group, int signal)
{
    if (group > 0)
        ::kill(-group, signal);
}

bool groupLives(pid_t group)
{
    return group > 0 && ::kill(-group, 0) == 0;
}

// A stopped program gets the grace to end with what it started; whatever of its group outlives
// the grace, the program or a program it started that ignores the request, is killed, so that
// nothing the step started writes into the project after it.
void endGroup(QProcess &process, pid_t group)
{
    signalGroup(group, SIGTERM);
    process.terminate();
    QElapsedTimer grace;
    grace.start();
    process.waitForFinished(KILL_DELAY_MS);
    while (groupLives(group) && !grace.hasExpired(KILL_DELAY_MS))
        ::usleep(STOP_POLL_MS * 1000);
    // Only a group that still has a member keeps its number: once it is empty and its leader
    // reaped, the number may lead another group.
    if (groupLives(group))
        signalGroup(group, SIGKILL);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
}

} // namespace

ProcessEnd runToEnd(QProcess &process, const QString &program, const QStringList &arguments,
                    int timeLimitMs)
{
    const quint64 generation = stopGeneration.load();
    ProcessEnd end;
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments, QIODevice::ReadOnly);
    end.started = process.waitForStarted(-1);
    // Taken while the program runs: the process forgets it at the program's end.
    const pid_t group = end.started ? pid_t(process.processId()) : 0;
    if (end.started) {
        while (!process.waitForFinished(STOP_POLL_MS) && process.state() != QProcess::NotRunning) {
            if (timeLimitMs >= 0 && clock.hasExpired(timeLimitMs)) {
                end.timedOut = true;
                signalGroup(group, SIGKILL);
                process.kill();
                process.waitForFinished(-1);
                break;
            }
            if (stopGeneration.load() == generation)
                continue;
            end.stopped = true;
            endGroup(process, group);
            break;
        }
    }
    end.status = process.exitStatus();
    end.exitCode = process.exitCode();
    return end;
}

} // namespace Private

} // namespace Pr
