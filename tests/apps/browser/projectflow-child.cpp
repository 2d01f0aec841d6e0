// The program under a test that kills it: the composition root as Quillory runs it, driven as the
// create dialog drives the projects page's presenter. PROJECTFLOW_MODE tells what it does once
// signed in:
//   "validate": checks the request "  My Game " at PROJECTFLOW_LOCATION on PROJECTFLOW_SDK as the
//     dialog does before it accepts, and waits;
//   "create": checks it and queues it, then waits for the project;
//   "resume": queues nothing and waits for what the saved requests brought.
// With PROJECTFLOW_TEMPLATE naming a template of the service, the request is made from its version
// for the SDK, as the templates page asks for it, the version installed into
// PROJECTFLOW_TEMPLATE_PATH. Whatever it waited for, it then lists the projects page's rows and
// quits. Announced on standard output, a line each: "template <version id>", "validated <refusal>",
// "progress <current>" when the creation row's progress first shows, "finished", "failed", one
// "row <type> <name> <display name> <valid>" per row, and "in use <true|false>" for the template's
// version.
#include <browser/app/project/private/ProjectModel.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "KillableChild.h"
#include "ProgramLauncher.h"
#include "ProjectFlowRequest.h"
#include "TemplateFlow.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTest>

#include <cstdio>

namespace {

void announce(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int roleOf(const QAbstractItemModel &model, const QByteArray &name)
{
    return model.roleNames().key(name, -1);
}

QString rowText(const QAbstractItemModel &model, int row)
{
    const QModelIndex index = model.index(row, 0);
    QStringList fields;
    for (const QByteArray role : {"type", "name", "displayName", "valid"})
        fields << index.data(roleOf(model, role)).toString();
    return "row " + fields.join(QLatin1Char(' '));
}

// Announces the first progress of a task row, as the page shows it.
void watchProgress(QAbstractItemModel &model)
{
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&model, shown = false](const QModelIndex &first, const QModelIndex &last) mutable {
                         for (int row = first.row(); row <= last.row() && !shown; ++row) {
                             const QModelIndex index = model.index(row, 0);
                             const int progress = index.data(roleOf(model, "taskProgress")).toInt();
                             if (index.data(roleOf(model, "type")).toString() == QLatin1String("task")
                                 && progress > 0) {
                                 shown = true;
                                 announce(QStringLiteral("progress %1").arg(progress));
                             }
                         }
                     });
}

// The version of the template that the request is made from; empty without one.
QByteArray &templateId()
{
    static QByteArray id;
    return id;
}

void listAndQuit(QAbstractItemModel &model)
{
    // The picture and integrity checks of a refresh, without waiting for its timer.
    if (auto *projects = qobject_cast<App::Private::ProjectModel *>(&model))
        projects->refresh();
    for (int row = 0; row < model.rowCount(); ++row)
        announce(rowText(model, row));
    if (!templateId().isEmpty()) {
        const bool used = TemplateFlow::versionInUse(qgetenv("PROJECTFLOW_TEMPLATE"), templateId());
        announce(used ? QStringLiteral("in use true") : QStringLiteral("in use false"));
    }
    QCoreApplication::exit(0);
}

// The request of the mode's project: the plain one, or the template's.
QByteArray request()
{
    const QString location = qEnvironmentVariable("PROJECTFLOW_LOCATION");
    const QByteArray sdk = qgetenv("PROJECTFLOW_SDK");
    if (templateId().isEmpty())
        return myGameRequest(location, sdk);
    return myGameTemplateRequest(location, sdk, templateId(), qEnvironmentVariable("PROJECTFLOW_TEMPLATE_PATH"));
}

void drive(ProgramDriver::ProgramLauncher &launcher)
{
    if (!ProgramDriver::waitForState(App::Application::ReadyState)) {
        QCoreApplication::exit(2);
        return;
    }
    auto *model = ProgramDriver::evaluate("Project.projectModel").value<QAbstractItemModel *>();
    App::ProjectCreator *creator = launcher.projectCreator();
    if (!model || !creator) {
        QCoreApplication::exit(3);
        return;
    }
    watchProgress(*model);
    // Listed once the end has been handled: a request holds its packages until then.
    QObject::connect(creator, &App::ProjectCreator::taskFinished, model, [model] {
        announce(QStringLiteral("finished"));
        listAndQuit(*model);
    }, Qt::QueuedConnection);
    QObject::connect(creator, &App::ProjectCreator::taskFailed, model, [model] {
        announce(QStringLiteral("failed"));
        listAndQuit(*model);
    }, Qt::QueuedConnection);
    const QByteArray mode = qgetenv("PROJECTFLOW_MODE");
    if (mode == "resume") {
        // The saved request names its version.
        const auto pending = creator->pendingCreates();
        if (qEnvironmentVariableIsSet("PROJECTFLOW_TEMPLATE") && !pending.isEmpty())
            templateId() = pending.first().configuration.templateId;
        const QString folder = qEnvironmentVariable("PROJECTFLOW_LOCATION") + QStringLiteral("/My_Game");
        if (!creator->isBeingCreated(QStringLiteral("My_Game"), folder))
            listAndQuit(*model);
        return;
    }
    const QByteArray templateName = qgetenv("PROJECTFLOW_TEMPLATE");
    if (!templateName.isEmpty()) {
        const QByteArray sdkVersion =
            ProgramDriver::evaluate("Template.getSdkVersion(\"" + qgetenv("PROJECTFLOW_SDK") + "\")").toByteArray();
        templateId() = TemplateFlow::templateIdFor(templateName, sdkVersion, ProgramDriver::WAIT_MS);
        announce("template " + QString::fromUtf8(templateId()));
    }
    announce("validated " + ProgramDriver::evaluate("Project.validateProject(" + request() + ")").toString());
    if (mode == "create")
        ProgramDriver::evaluate("Project.createNewProjectTask(" + request() + ")");
}

using ProgramDriver::postDriver;
Q_COREAPP_STARTUP_FUNCTION(postDriver)

} // namespace

int main(int argc, char **argv)
{
    return ProgramDriver::runKillableChild<ProgramDriver::ProgramLauncher>(argc, argv, drive);
}
