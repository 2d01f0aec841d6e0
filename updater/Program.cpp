#include "Program.h"

#include "Args.h"
#include "Files.h"
#include "InstallationLock.h"
#include "Installer.h"
#include "Journal.h"
#include "Log.h"

#include <QCoreApplication>
#include <QDebug>

namespace Updater {

namespace {

class RecoveryOnly : public Seam
{
public:
    bool recoverOnly() const override { return true; }
};

} // namespace

int run(int argc, char *argv[], Seam &seam)
{
    // Never runs an event loop: everything happens in order, on this thread.
    QCoreApplication app(argc, argv);
    Args args;
    if (!parseArgs(QCoreApplication::arguments(), args)) {
        qWarning().noquote() << "Invalid args.\nYour are not supposed to run this tool manually.";
        return 1;
    }
    if (const QString problem = nestingProblem(args); !problem.isEmpty()) {
        qWarning().noquote() << "Invalid args:" << problem;
        return 1;
    }
    // Only the lock that Quillory handed over: one taken now could already have been free a moment.
    InstallationLock lock;
    lock.take(args.browserPath, args.lockFd, true);
    if (!checkRights(args)) {
        qInfo().noquote() << "No write access to" << args.browserPath;
        if (args.privileged)
            return 1;
        launchBrowser(args, &lock);
        return 0;
    }
    if (!init(args))
        return 1;
    return Installer(args, seam, &lock).run();
}

bool hasJournal(const QString &installRoot)
{
    return Files::typeOf(Journal::path(installRoot)) != Files::Type::None
           || Files::typeOf(Journal::partPath(installRoot)) != Files::Type::None;
}

bool recoverInstallation(const QString &installRoot)
{
    Args args;
    args.browserPath = installRoot;
    cleanPath(args.browserPath);
    RecoveryOnly seam;
    return Installer(args, seam).run() == 0;
}

} // namespace Updater
