/*
 * Runs a helper program synchronously and returns its trimmed standard output as text.
 */
#include "ProgramOutput.h"

#include <QProcess>

namespace Statistics {

QString programOutput(const QString &program, const QStringList &arguments,
                      std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error goes to the null device, so only stdout text reaches the result.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(int(timeout.count())))
        return {};
    process.waitForFinished(int(timeout.count()));
    // The output is read before any kill, so a program that ran past the timeout still yields what
    // it printed. The kill then waits with no limit for the process to end.
    QByteArray output = process.readAllStandardOutput().trimmed();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
    const int nul = output.indexOf('\0');
    if (nul >= 0)
        output.truncate(nul);
    return QString::fromUtf8(output);
}

} // namespace Statistics
