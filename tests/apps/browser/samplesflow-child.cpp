// The program under a test that kills it while it downloads a samples pack: the composition root
// as Quillory runs it. SAMPLESFLOW_MODE tells what it does once ready:
//   "ask": installs Tessel 2.19.0 and asks for its C++ pack as a project in SAMPLESFLOW_FOLDER, as
//     the install dialog does; announces "asked <project id of the creator's request>" and waits
//     to be killed;
//   "made": asks as "ask" does and, once the project is registered and its pack has begun to go,
//     announces "made <project id>" and kills itself there;
//   "resume": asks nothing; announces "waiting <true|false>" and "request <project ids of the
//     creator's requests for the pack>" once the pack waits or is installed, then, once it is
//     installed or the wait is over, "installed <true|false>" and one "project <folder>" per
//     registered project, and quits.
// Announced on standard output, a line each.
#include "KillableChild.h"
#include "ProgramLauncher.h"
#include "SamplesPackFlow.h"

#include <browser/app/project_creator/ProjectCreator.h>
#include <project/registry/ProjectManager.h>

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

using namespace SamplesPackFlow;

void announceLine(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString packRequests(ProgramDriver::ProgramLauncher &launcher)
{
    QStringList ids;
    for (const App::ProjectCreator::Queued &queued : launcher.projectCreator()->queued()) {
        if (queued.configuration.samplesPackId == CPP_PACK_ID)
            ids << queued.projectId;
    }
    return ids.join(QLatin1Char(' '));
}

void resume(ProgramDriver::ProgramLauncher &launcher)
{
    // The resumed download is held back long enough for the installation to show waiting.
    static_cast<void>(QTest::qWaitFor([] { return packWaits(CPP_PACK_ID) || packInstalled(CPP_PACK); },
                                      ProgramDriver::WAIT_MS));
    announceLine("waiting " + yesNo(packWaits(CPP_PACK_ID)));
    announceLine("request " + packRequests(launcher));
    announceLine("installed " + yesNo(QTest::qWaitFor([] { return packInstalled(CPP_PACK); }, PACKAGES_MS)));
    // The project is registered once the pack counts as installed; a second one would come at once.
    QTest::qWait(500);
    const auto projects = launcher.projectManager()->projects();
    for (const auto &pair : projects.value_or(QVector<Pr::IdProjectPair>{}))
        announceLine("project " + launcher.projectManager()->findPath(pair.id).value_or(QString()));
    QCoreApplication::exit(0);
}

void drive(ProgramDriver::ProgramLauncher &launcher)
{
    if (!ProgramDriver::waitForState(App::Application::ReadyState)) {
        QCoreApplication::exit(2);
        return;
    }
    if (qgetenv("SAMPLESFLOW_MODE") == "resume") {
        resume(launcher);
        return;
    }
    if (!installSdk(TESSEL)) {
        QCoreApplication::exit(3);
        return;
    }
    if (qgetenv("SAMPLESFLOW_MODE") == "made") {
        // After the samples pack page's own handler, which links the project and starts the pack's
        // removal.
        Pr::ProjectManager *projects = launcher.projectManager();
        QObject::connect(projects, &Pr::ProjectManager::added, projects, [projects](const QString &id) {
            const auto project = projects->find(id);
            if (!project || project->settings.samplesPackId != CPP_PACK_ID)
                return;
            announceLine("made " + id);
            std::raise(SIGKILL);
        });
    }
    const QByteArray folder = qgetenv("SAMPLESFLOW_FOLDER");
    ProgramDriver::evaluate("SamplesPack.install('" + CPP_PACK_ID + "', '" + TESSEL + "', '" + folder + "')");
    announceLine("asked " + packRequests(launcher));
}

using ProgramDriver::postDriver;
Q_COREAPP_STARTUP_FUNCTION(postDriver)

} // namespace

int main(int argc, char **argv)
{
    return ProgramDriver::runKillableChild<ProgramDriver::ProgramLauncher>(argc, argv, drive);
}
