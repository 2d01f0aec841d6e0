#include "Program.h"

#include "Args.h"
#include "Installer.h"
#include "Log.h"

#include <QCoreApplication>
#include <QDebug>

namespace Updater {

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
    if (!checkRights(args)) {
        qInfo().noquote() << "No write access to" << args.browserPath;
        if (args.privileged)
            return 1;
        launchBrowser(args);
        return 0;
    }
    if (!init(args))
        return 1;
    return Installer(args, seam).run();
}

} // namespace Updater
