// The program under a test that kills it: the composition root as Quillory runs it, with a driver
// that queues one creation (SAVED_REQUESTS_MODE "create") or only waits for the saved ones to end
// ("resume"). The request is told through the environment (SAVED_REQUESTS_ID, _FOLDER, _SDK);
// what the project creator announces goes to standard output, a line each. A process group of its
// own, so that a kill takes its child programs along.
#include <browser/Launcher.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "../../KillableChild.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class ChildLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::projectCreator;
};

void announce(const char *what, const QString &id)
{
    std::printf("%s %s\n", what, qPrintable(id));
    std::fflush(stdout);
}

App::ProjectCreator::CreateRequest requestOfTheEnvironment()
{
    App::ProjectCreator::CreateRequest request;
    request.configuration.id = qEnvironmentVariable("SAVED_REQUESTS_ID");
    request.configuration.name = request.configuration.id;
    request.configuration.path = qEnvironmentVariable("SAVED_REQUESTS_FOLDER");
    request.configuration.sdkId = qgetenv("SAVED_REQUESTS_SDK");
    request.projectFilePath = request.configuration.path + QLatin1Char('/') + request.configuration.id
                              + QStringLiteral(".project");
    return request;
}

void drive(ChildLauncher &launcher)
{
    App::ProjectCreator *creator = launcher.projectCreator();
    QObject::connect(creator, &App::ProjectCreator::taskStarted, [](const QString &id) { announce("started", id); });
    QObject::connect(creator, &App::ProjectCreator::taskFinished, [](const QString &id) {
        announce("finished", id);
        QCoreApplication::exit(0);
    });
    QObject::connect(creator, &App::ProjectCreator::taskFailed, [](const QString &id) {
        announce("failed", id);
        QCoreApplication::exit(1);
    });
    if (!ProgramDriver::waitForState(App::Application::ReadyState)) {
        QCoreApplication::exit(2);
        return;
    }
    announce("ready", {});
    if (qgetenv("SAVED_REQUESTS_MODE") == "create" && !creator->create(requestOfTheEnvironment()))
        QCoreApplication::exit(3);
}

using ProgramDriver::postDriver;
Q_COREAPP_STARTUP_FUNCTION(postDriver)

} // namespace

int main(int argc, char **argv)
{
    return ProgramDriver::runKillableChild<ChildLauncher>(argc, argv, drive);
}
