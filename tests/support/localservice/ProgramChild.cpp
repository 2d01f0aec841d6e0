/*
 * Finds what the program leaves in its local data folder, which is resolved through
 * `QStandardPaths` from the names set before the run. It also kills a child program at a chosen
 * moment.
 */
#include "ProgramChild.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace Fakes {
namespace {

QString programDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

qint64 partialDownloadSize()
{
    return partialDownloadSize(programDataFolder());
}

qint64 partialDownloadSize(const QString &folder)
{
    QDirIterator parts(folder + QStringLiteral("/.tmp"), {QStringLiteral("*.part")}, QDir::Files);
    // Only the first "*.part" found under ".tmp" counts; -1 when the folder has none or does not
    // exist.
    return parts.hasNext() ? QFileInfo(parts.next()).size() : -1;
}

QString installedSdkFolder()
{
    QDirIterator sdks(programDataFolder() + QStringLiteral("/sdks"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sdks.hasNext()) {
        const QString folder = sdks.next();
        if (QFileInfo::exists(folder + QStringLiteral("/bin/brk_x64")))
            return folder;
    }
    return {};
}

bool killChildWhen(QProcess &child, const std::function<bool()> &cut, int waitMs)
{
    // The wait ends when the child stops or `cut` holds. It counts as in time only if the child
    // still runs then, so a child that ended by itself fails.
    const bool cutInTime = QTest::qWaitFor([&] { return child.state() != QProcess::Running || cut(); }, waitMs)
                           && child.state() == QProcess::Running;
    const pid_t pid = pid_t(child.processId());
    if (pid > 0)
        ::kill(::getpgid(pid) == pid ? -pid : pid, SIGKILL);
    child.waitForFinished(waitMs);
    // A kill by SIGKILL is reported by `QProcess` as `CrashExit`; a normal exit makes the result
    // false.
    return cutInTime && child.exitStatus() == QProcess::CrashExit;
}

} // namespace Fakes
