/*
 * Starts another run of the same executable through the launcher, naming the current function, or
 * "function:tag" for a data row, as QTest's command-line selector, so the child runs only that
 * row. A child that overruns is killed and awaited again before its merged output is read and
 * logged.
 */
#include "TestRerun.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace Fakes {

bool passesAsRerun(const QString &launcher, const QStringList &arguments, const QProcessEnvironment &environment,
                   const QString &who, int timeoutMs)
{
    QString function = QLatin1String(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    // Read from the system, as a test without an application object has no application file path.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(launcher, arguments + QStringList{program, function});
    const bool ended = child.waitForFinished(timeoutMs);
    if (!ended)
        child.kill();
    child.waitForFinished();
    // A timeout counts as failure even if the child exits cleanly while it is being killed.
    const bool passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed)
        qWarning().noquote() << "The" << who << "of" << function << "failed:\n" << child.readAll();
    return passed;
}

} // namespace Fakes
