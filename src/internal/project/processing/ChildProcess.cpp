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

// The program and every program it started that is still in its group.
void signalGroup(const QProcess &process, int signal)
{
    if (const qint64 id = process.processId(); id > 0)
        ::kill(-pid_t(id), signal);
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
    if (end.started) {
        while (!process.waitForFinished(STOP_POLL_MS) && process.state() != QProcess::NotRunning) {
            if (timeLimitMs >= 0 && clock.hasExpired(timeLimitMs)) {
                end.timedOut = true;
                signalGroup(process, SIGKILL);
                process.kill();
                process.waitForFinished(-1);
                break;
            }
            if (stopGeneration.load() == generation)
                continue;
            end.stopped = true;
            signalGroup(process, SIGTERM);
            process.terminate();
            if (!process.waitForFinished(KILL_DELAY_MS)) {
                signalGroup(process, SIGKILL);
                process.kill();
                process.waitForFinished(-1);
            }
            break;
        }
    }
    end.status = process.exitStatus();
    end.exitCode = process.exitCode();
    return end;
}

} // namespace Private

} // namespace Pr
