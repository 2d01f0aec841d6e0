// The program under a test that kills it: the composition root as Quillory runs it, with a driver
// that queues one creation (SAVED_REQUESTS_MODE "create"), a configure of the project it made with
// a backup first ("configure"), or only waits for the saved ones to end ("resume"). The request is
// told through the environment (SAVED_REQUESTS_ID, _NAME, _FOLDER, _SDK, _BACKUP); what the
// project creator announces goes to standard output, a line each. A process group of its own, so
// that a kill takes its child programs along.
#include <browser/Launcher.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "../../KillableChild.h"

#include <project/registry/ProjectManager.h>

#include <QCoreApplication>
#include <QTest>

#include <cstdio>

namespace {

class ChildLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::projectCreator;
    using Launcher::projectManager;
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
    request.configuration.name = qEnvironmentVariable("SAVED_REQUESTS_NAME", request.configuration.id);
    request.configuration.path = qEnvironmentVariable("SAVED_REQUESTS_FOLDER");
    request.configuration.sdkId = qgetenv("SAVED_REQUESTS_SDK");
    request.projectFilePath = request.configuration.path + QLatin1Char('/') + request.configuration.name
                              + QStringLiteral(".project");
    return request;
}

// The project of the environment's id as the registry holds it, to be configured as it was made.
bool queueConfigure(ChildLauncher &launcher)
{
    Pr::ProjectManager *projects = launcher.projectManager();
    if (!QTest::qWaitFor([projects] { return projects->getState() != Pr::State::Loading; }, 30000))
        return false;
    App::ProjectCreator::CreateRequest made = requestOfTheEnvironment();
    const QString id = made.configuration.id;
    auto project = projects->find(id);
    auto fileList = projects->loadFileList(id);
    const auto projectFile = projects->findProjectFilepath(id);
    if (!project || !fileList || !projectFile)
        return false;
    App::ProjectCreator::ConfigureRequest request;
    request.configuration = std::move(made.configuration);
    request.projectFilePath = *projectFile;
    request.project = std::move(*project);
    request.fileList = std::move(*fileList);
    request.backupPath = qEnvironmentVariable("SAVED_REQUESTS_BACKUP");
    return launcher.projectCreator()->configure(std::move(request));
}

void drive(ChildLauncher &launcher)
{
    App::ProjectCreator *creator = launcher.projectCreator();
    QObject::connect(creator, &App::ProjectCreator::taskStarted, [](const QString &id) { announce("started", id); });
    QObject::connect(creator, &App::ProjectCreator::taskFinished, [](const QString &id, const Pr::ProjectTaskData &data) {
        announce(data.type == Pr::TaskType::Backup ? "backed up" : "finished", id);
        if (data.type != Pr::TaskType::Backup)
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
    const QByteArray mode = qgetenv("SAVED_REQUESTS_MODE");
    if ((mode == "create" && !creator->create(requestOfTheEnvironment()))
        || (mode == "configure" && !queueConfigure(launcher)))
        QCoreApplication::exit(3);
}

using ProgramDriver::postDriver;
Q_COREAPP_STARTUP_FUNCTION(postDriver)

} // namespace

int main(int argc, char **argv)
{
    return ProgramDriver::runKillableChild<ChildLauncher>(argc, argv, drive);
}
