/*
 * Checks the project list model on its own. Each test builds a ProjectModel over a fake refresh
 * timer, adds project and task rows, and compares the rows, role values and change signals the
 * model then reports. rows() and roleOf() read the model the way a view does, by index and role.
 * apply() maps a test-data name to one model call, so operations() can run every call against a
 * missing id, the wrong row kind and the right one from a single table. Row order, role ranges,
 * state lines, the upgrade flag and the size property are checked too, because QML views rely on
 * them.
 */
#include "ProjectRecords.h"

#include <browser/AppNamespace.h>
#include <browser/app/project/private/ProjectModel.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QSignalSpy>
#include <QTest>

using App::Private::ProjectModel;
using namespace ProjectRecords;

Q_DECLARE_METATYPE(App::CreationStep)

namespace {

// "id:type" of every row, top first.
QStringList rows(const ProjectModel &model)
{
    QStringList rows;
    // Reads column 0 only, and row 0 is the top of the list. For example, after a project p and
    // then a task t are appended, the result is {"t:task", "p:project"}.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << index.data(App::IdRole).toString() + QLatin1Char(':')
                    + index.data(ProjectModel::TypeRole).toString();
    }
    return rows;
}

// Looks the row up by id first, so an unknown id gives an invalid index and an invalid QVariant;
// the tests use that to check that a role is not answered.
QVariant roleOf(const ProjectModel &model, const QString &id, int role)
{
    return model.getIndex(id).data(role);
}

// Runs one of the presenter's operations by its name on the id.
void apply(ProjectModel &model, const QString &operation, const QString &id)
{
    // The arguments are fixed for each operation and only the id varies. replaceTaskWithProject
    // takes its record from project(id), so the new row keeps that id. The result of isTask is
    // dropped: the table checks only that it warns on a miss and changes nothing.
    if (operation == QLatin1String("replaceProjectWithTask"))
        model.replaceProjectWithTask(id, true, Pr::TaskType::Configure);
    else if (operation == QLatin1String("replaceTaskWithProject"))
        model.replaceTaskWithProject(id, project(id), QStringLiteral("/nowhere"));
    else if (operation == QLatin1String("replaceTaskWithTask"))
        model.replaceTaskWithTask(id, false, Pr::TaskType::Remove);
    else if (operation == QLatin1String("taskProgressChanged"))
        model.taskProgressChanged(id, 3, 10);
    else if (operation == QLatin1String("taskStepChanged"))
        model.taskStepChanged(id, {App::CreationStep::Package::Template, App::CreationStep::Phase::Download, 21,
                                   App::CreationStep::Hold::Waiting});
    else if (operation == QLatin1String("cancelTask"))
        model.cancelTask(id);
    else if (operation == QLatin1String("erase"))
        model.erase(id);
    else if (operation == QLatin1String("isTask"))
        model.isTask(id);
    else if (operation == QLatin1String("updateProject"))
        model.updateProject(id, project(id), false);
    else if (operation == QLatin1String("updateProjectIntegrity"))
        model.updateProjectIntegrity(id, false);
    else if (operation == QLatin1String("setProblems"))
        model.setProblems(id, 6, true);
    else
        QFAIL(qPrintable(operation));
}

} // namespace

// Each test makes its own model through FakeTimer::factory, so the refresh timer the model creates
// is handed back through a local pointer and can be inspected.
class tst_ProjectModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refreshTimerRunsEveryFiveSeconds()
    {
        QtExtras::FakeTimer *timer = nullptr;
        // The factory fills timer while the model's constructor makes its refresh timer, which is
        // why the pointer starts null and is checked right after.
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->repeats());
        QCOMPARE(timer->interval(), std::chrono::milliseconds(5000));
        // Thirty role names are exposed to QML, so adding or dropping a role changes this count;
        // rowKindsAnswerTheirRoles also expects SdkInstalledRole to be the last role.
        QCOMPARE(model.roleNames().size(), 30);
    }

    // A project row "p" under a task row "t"; "missing" names no row.
    void operations_data()
    {
        // In the columns, warning is the full expected qWarning text in the default category,
        // assertion is the expected soft-assertion condition, events are the lines
        // Fakes::ModelEvents records, and after is the rows() result once the call returns. An
        // empty string means none is expected.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("assertion");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("after");

        // Expected rows for every case that must leave the model as it was set up.
        const QStringList same{QStringLiteral("t:task"), QStringLiteral("p:project")};
        const QString item = QStringLiteral(" :  Couldn't find specified item");
        const QString task = QStringLiteral(" :  Couldn't find specified task");
        // The second string is the name that the missing-item warning starts with. For
        // replaceTaskWithProject it is replace_item rather than the operation's name, so the two
        // columns are kept apart.
        const char *itemOperations[][2] = {{"replaceProjectWithTask", "replaceProjectWithTask"},
                                           {"replaceTaskWithProject", "replace_item"},
                                           {"replaceTaskWithTask", "replaceTaskWithTask"},
                                           {"erase", "erase"},
                                           {"isTask", "isTask"},
                                           {"updateProject", "updateProject"},
                                           {"updateProjectIntegrity", "updateProjectIntegrity"},
                                           {"setProblems", "setProblems"}};
        for (const auto &operation : itemOperations) {
            QTest::addRow("%s, no row", operation[0])
                << operation[0] << "missing" << QString::fromLatin1(operation[1]) + item << QString()
                << QStringList() << same;
        }
        // These three search task rows only, so their miss warning speaks of a task instead of an
        // item.
        for (const char *operation : {"taskProgressChanged", "taskStepChanged", "cancelTask"}) {
            QTest::addRow("%s, no row", operation)
                << operation << "missing" << QString::fromLatin1(operation) + task << QString()
                << QStringList() << same;
        }
        // cancelTask on the project row warns exactly as for an unknown id instead of asserting,
        // because it looks among task rows alone.
        QTest::newRow("cancelTask passes project rows")
            << "cancelTask" << "p" << QStringLiteral("cancelTask") + task << QString()
            << QStringList() << same;

        // The soft-assertion texts give the kind check that fails when a project-only operation is
        // called on t or a task-only one on p. These cases log no warning and leave both rows
        // untouched.
        const QString projectKind = QStringLiteral("item->data(0, TypeRole) == *PROJECT_TYPE");
        const QString childKind = QStringLiteral("child->data(0, TypeRole) == *PROJECT_TYPE");
        const QString taskKind = QStringLiteral("item->data(0, TypeRole) == *TASK_TYPE");
        QTest::newRow("replaceProjectWithTask, task row")
            << "replaceProjectWithTask" << "t" << QString() << projectKind << QStringList() << same;
        QTest::newRow("updateProject, task row")
            << "updateProject" << "t" << QString() << childKind << QStringList() << same;
        QTest::newRow("updateProjectIntegrity, task row")
            << "updateProjectIntegrity" << "t" << QString() << childKind << QStringList() << same;
        QTest::newRow("setProblems, task row")
            << "setProblems" << "t" << QString() << childKind << QStringList() << same;
        QTest::newRow("replaceTaskWithTask, project row")
            << "replaceTaskWithTask" << "p" << QString() << taskKind << QStringList() << same;
        QTest::newRow("taskProgressChanged, project row")
            << "taskProgressChanged" << "p" << QString() << taskKind << QStringList() << same;
        QTest::newRow("taskStepChanged, project row")
            << "taskStepChanged" << "p" << QString() << taskKind << QStringList() << same;

        // Event row numbers follow the starting order, with t at row 0 and p at row 1. Task
        // operations announce t with the roles they touch, while updateProject and
        // replaceTaskWithTask announce their row with an empty role list.
        QTest::newRow("taskProgressChanged") << "taskProgressChanged" << "t" << QString() << QString()
                                             << QStringList{"data 0 0 [284,285]"} << same;
        QTest::newRow("taskStepChanged") << "taskStepChanged" << "t" << QString() << QString()
                                         << QStringList{"data 0 0 [288]"} << same;
        QTest::newRow("cancelTask") << "cancelTask" << "t" << QString() << QString()
                                    << QStringList{"data 0 0 [287]"} << same;
        QTest::newRow("updateProjectIntegrity") << "updateProjectIntegrity" << "p" << QString()
                                                << QString() << QStringList{"data 1 1 [278]"} << same;
        QTest::newRow("setProblems") << "setProblems" << "p" << QString() << QString()
                                     << QStringList{"data 1 1 [289,290]"} << same;
        QTest::newRow("updateProject") << "updateProject" << "p" << QString() << QString()
                                       << QStringList{"data 1 1 []"} << same;
        QTest::newRow("replaceTaskWithTask") << "replaceTaskWithTask" << "t" << QString() << QString()
                                             << QStringList{"data 0 0 []"} << same;
        // A replacement removes the row and inserts the new kind at the same position, so order
        // and count stay the same: p becomes a task still below t.
        QTest::newRow("replaceProjectWithTask")
            << "replaceProjectWithTask" << "p" << QString() << QString()
            << QStringList{"remove - 1 1", "insert - 1 1"}
            << QStringList{"t:task", "p:task"};
        QTest::newRow("replaceTaskWithProject")
            << "replaceTaskWithProject" << "t" << QString() << QString()
            << QStringList{"remove - 0 0", "insert - 0 0"}
            << QStringList{"t:project", "p:project"};
        // Erasing removes only its own row, and a row below it moves up to row 0.
        QTest::newRow("erase task") << "erase" << "t" << QString() << QString()
                                    << QStringList{"remove - 0 0"} << QStringList{"p:project"};
        QTest::newRow("erase project") << "erase" << "p" << QString() << QString()
                                       << QStringList{"remove - 1 1"} << QStringList{"t:task"};
        // isTask on a present row only reads: it records no event and logs no warning.
        QTest::newRow("isTask") << "isTask" << "t" << QString() << QString() << QStringList() << same;
    }

    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, id);
        QFETCH(QString, warning);
        QFETCH(QString, assertion);
        QFETCH(QStringList, events);
        QFETCH(QStringList, after);

        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        const auto tester = Fakes::startModelTester(&model);
        // p goes in first and t second, which leaves t on top; every row number in the table
        // depends on this order.
        model.appendProject(QStringLiteral("p"), project(QStringLiteral("p")), QStringLiteral("/nowhere/p"), true);
        model.appendTask(config(QStringLiteral("t")), QStringLiteral("SDK"), QStringLiteral("2.19"), true,
                         Pr::TaskType::New);
        // The recorder is made after both rows exist, so it holds only what the operation under
        // test announces.
        Fakes::ModelEvents recorded(&model);

        // Both expectations are registered before the call, so the expected warning and soft
        // assertion do not fail the test. They are still captured and counted below.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        if (!assertion.isEmpty())
            Fakes::expectSoftAssertion(qPrintable(assertion));
        Fakes::LogCapture log;
        apply(model, operation, id);

        // Only warnings of the default logging category are compared, so messages from other
        // categories do not disturb the table.
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("default")),
                 warning.isEmpty() ? QStringList() : QStringList{warning});
        // Exactly one soft assertion when one is expected; zero otherwise, so an operation that
        // both warns and asserts would fail here.
        QCOMPARE(log.softAsserts().size(), assertion.isEmpty() ? 0 : 1);
        QCOMPARE(recorded.lines, events);
        QCOMPARE(rows(model), after);
    }

    void isTaskTellsTheRowKinds()
    {
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        model.appendProject(QStringLiteral("p"), project(QStringLiteral("p")), QStringLiteral("/nowhere/p"), true);
        // A task appended with an empty SDK name and version still makes a task row.
        model.appendTask(config(QStringLiteral("t")), {}, {}, false, Pr::TaskType::New);
        QVERIFY(model.isTask(QStringLiteral("t")));
        QVERIFY(!model.isTask(QStringLiteral("p")));
        // Ids are matched case-sensitively, so P finds no row.
        QVERIFY(!model.getIndex(QStringLiteral("P")).isValid());
        // The task was appended after p, yet p sits at row 1, because each append inserts at the
        // top.
        QCOMPARE(model.getIndex(QStringLiteral("p")).row(), 1);
    }

    void replacementKeepsThePosition()
    {
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        const auto tester = Fakes::startModelTester(&model);
        // Appending e, d, c, b, a in that order leaves a on top, since each append goes to row 0;
        // the two replacements must keep c at row 2.
        for (const char *id : {"e", "d", "c", "b", "a"})
            model.appendProject(QString::fromLatin1(id), project(QString::fromLatin1(id)), QStringLiteral("/nowhere"), true);
        model.replaceProjectWithTask(QStringLiteral("c"), false, Pr::TaskType::Backup);
        QCOMPARE(rows(model), (QStringList{"a:project", "b:project", "c:task", "d:project", "e:project"}));
        model.replaceTaskWithProject(QStringLiteral("c"), project(QStringLiteral("c")), QStringLiteral("/nowhere"));
        QCOMPARE(rows(model), (QStringList{"a:project", "b:project", "c:project", "d:project", "e:project"}));
    }

    void replacingATaskTypeRestartsItsProgress()
    {
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        const QString id = QStringLiteral("t");
        model.appendTask(config(id), {}, {}, true, Pr::TaskType::New);
        model.taskProgressChanged(id, 40, 100);
        model.cancelTask(id);
        // Before the type change the task had progress 40 of 100 and was cancelled. The
        // replacement resets progress to 0 but keeps the total of 100 and the cancelled flag, and
        // takes cancellable and the task name from its own arguments.
        model.replaceTaskWithTask(id, false, Pr::TaskType::Remove);
        QCOMPARE(roleOf(model, id, ProjectModel::TaskProgressRole), QVariant(0));
        QCOMPARE(roleOf(model, id, ProjectModel::TaskTotalRole), QVariant(100));
        QCOMPARE(roleOf(model, id, ProjectModel::TaskCancelledRole), QVariant(true));
        QCOMPARE(roleOf(model, id, ProjectModel::TaskCancellableRole), QVariant(false));
        QCOMPARE(roleOf(model, id, ProjectModel::TaskNameRole), QVariant("Removing Project"));
    }

    void rowKindsAnswerTheirRoles()
    {
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        Pr::Project withoutDisplayName = project(QStringLiteral("p"));
        // With the display name cleared, the role still answers name-p rather than an empty
        // string.
        withoutDisplayName.settings.displayName.clear();
        model.appendProject(QStringLiteral("p"), withoutDisplayName, QStringLiteral("/nowhere/p"), true);
        Pr::Config request = config(QStringLiteral("t"));
        // This makes the task samples-pack based, checked below as true, while the project row
        // answers false.
        request.samplesPackId = "pack";
        model.appendTask(request, QStringLiteral("SDK T"), QStringLiteral("2.20"), true, Pr::TaskType::New);

        const QString p = QStringLiteral("p");
        const QString t = QStringLiteral("t");
        QCOMPARE(roleOf(model, p, ProjectModel::DisplayNameRole), QVariant("name-p"));
        QCOMPARE(roleOf(model, p, ProjectModel::TypeRole), QVariant("project"));
        QCOMPARE(roleOf(model, p, ProjectModel::WorldNameRole), QVariant("world"));
        QCOMPARE(roleOf(model, p, ProjectModel::PathRole), QVariant("/nowhere/p"));
        QCOMPARE(roleOf(model, p, ProjectModel::ApiRole), QVariant("C++ (CMake)"));
        QCOMPARE(roleOf(model, p, ProjectModel::ApiEnumRole), QVariant(64));
        QCOMPARE(roleOf(model, p, App::PrecisionRole), QVariant(int(Pr::Precision::Double)));
        QCOMPARE(roleOf(model, p, ProjectModel::SdkVersionRole), QVariant("2.19.1"));
        QCOMPARE(roleOf(model, p, ProjectModel::isSamplesPackBasedRole), QVariant(false));
        QCOMPARE(roleOf(model, p, ProjectModel::ThumbnailRole),
                 QVariant(QUrl("qrc:/icons/project-thumb-default-icon.png")));
        QCOMPARE(roleOf(model, p, ProjectModel::ValidRole), QVariant(true));
        // Relies on the roles from TaskNameRole to TaskStateRole being contiguous in the enum; a
        // project row answers none of them.
        for (int role = ProjectModel::TaskNameRole; role <= ProjectModel::TaskStateRole; ++role)
            QVERIFY2(!roleOf(model, p, role).isValid(), qPrintable(QString::number(role)));
        QVERIFY(!roleOf(model, p, App::VersionRole).isValid());
        QCOMPARE(roleOf(model, p, ProjectModel::ProblemCountRole), QVariant(0));
        QCOMPARE(roleOf(model, p, ProjectModel::ProblemsAtCreationRole), QVariant(false));
        // No SDK is installed here.
        QCOMPARE(roleOf(model, p, ProjectModel::SdkInstalledRole), QVariant(false));
        // The role one past SdkInstalledRole answers nothing, so a role added after it has to be
        // checked here too.
        QVERIFY(!roleOf(model, p, ProjectModel::SdkInstalledRole + 1).isValid());

        QCOMPARE(roleOf(model, t, ProjectModel::TypeRole), QVariant("task"));
        QCOMPARE(roleOf(model, t, ProjectModel::DisplayNameRole), QVariant("Display t"));
        QCOMPARE(roleOf(model, t, ProjectModel::SdkNameRole), QVariant("SDK T"));
        QCOMPARE(roleOf(model, t, ProjectModel::SdkVersionRole), QVariant("2.20"));
        QCOMPARE(roleOf(model, t, ProjectModel::ApiEnumRole), QVariant(16));
        QCOMPARE(roleOf(model, t, ProjectModel::isSamplesPackBasedRole), QVariant(true));
        QCOMPARE(roleOf(model, t, ProjectModel::ThumbnailRole),
                 QVariant(QUrl("qrc:///icons/project-thumb-default-icon.png")));
        // Again relies on enum order: the project-only ranges WorldNameRole to PathRole and
        // HasIdeRole to ForeignOsRole give invalid variants on a task row.
        for (int role = ProjectModel::WorldNameRole; role <= ProjectModel::PathRole; ++role)
            QVERIFY2(!roleOf(model, t, role).isValid(), qPrintable(QString::number(role)));
        for (int role = ProjectModel::HasIdeRole; role <= ProjectModel::ForeignOsRole; ++role)
            QVERIFY2(!roleOf(model, t, role).isValid(), qPrintable(QString::number(role)));
        // A fresh task starts at progress 0, and its cancellable role follows the flag passed to
        // appendTask.
        QCOMPARE(roleOf(model, t, ProjectModel::TaskProgressRole), QVariant(0));
        QCOMPARE(roleOf(model, t, ProjectModel::TaskCancellableRole), QVariant(true));
    }

    void projectFacts_data()
    {
        // Each row pairs an SDK internal version with the API of one OS entry. The rows show
        // combinations only and do not separate which of the two decides each role.
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("unsupported");
        QTest::addColumn<bool>("hasIde");
        QTest::newRow("43, BrakmorScript") << quint16(43) << Pr::AppApi::BScript << true << false;
        QTest::newRow("44, C#") << quint16(44) << Pr::AppApi::Cs_Dnc << false << true;
        QTest::newRow("0, GNU Make") << quint16(0) << Pr::AppApi::Cpp_GnuMake << true << true;
    }

    void projectFacts()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, unsupported);
        QFETCH(bool, hasIde);
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        Pr::Project value = project(QStringLiteral("p"), sdk(QStringLiteral("2.9"), Pr::Edition::Gantry,
                                                             Pr::SdkType::Bin, internalVersion));
        // Overrides the per-OS setting at index 1 with the row's API before appending, so the row
        // is built from the changed record.
        value.settings.perOs[1] = Pr::PerOsSetting{api};
        model.appendProject(QStringLiteral("p"), value, QStringLiteral("/nowhere"), true);
        QCOMPARE(roleOf(model, QStringLiteral("p"), ProjectModel::UnsupportedSdkRole), QVariant(unsupported));
        QCOMPARE(roleOf(model, QStringLiteral("p"), ProjectModel::HasIdeRole), QVariant(hasIde));
    }

    void crossOsStatus_data()
    {
        QTest::addColumn<Pr::CrossOsStatus>("status");
        QTest::addColumn<QVector<bool>>("canRunCrossNeedsForeign");
        // The flags are in the order CanRun, CrossOsRole, CrossOsNeedsUpgradeRole, ForeignOsRole,
        // as the loop below reads them. For example, an up-to-date cross-OS project can run and is
        // cross-OS, while one needing an upgrade cannot run.
        QTest::newRow("single OS") << Pr::CrossOsStatus::SingleOs << QVector<bool>{true, false, false, false};
        QTest::newRow("cross-OS") << Pr::CrossOsStatus::CrossOsUpToDate << QVector<bool>{true, true, false, false};
        QTest::newRow("foreign OS") << Pr::CrossOsStatus::OtherOs << QVector<bool>{false, false, false, true};
        QTest::newRow("needs upgrade") << Pr::CrossOsStatus::CrossOsNeedsUpgrade
                                       << QVector<bool>{false, true, true, false};
    }

    void crossOsStatus()
    {
        QFETCH(Pr::CrossOsStatus, status);
        QFETCH(QVector<bool>, canRunCrossNeedsForeign);
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        model.appendProject(QStringLiteral("p"), project(QStringLiteral("p"), sdk(QStringLiteral("2.19")), status),
                            QStringLiteral("/nowhere"), true);
        QVector<bool> actual;
        for (int role : {int(ProjectModel::CanRun), int(ProjectModel::CrossOsRole),
                         int(ProjectModel::CrossOsNeedsUpgradeRole), int(ProjectModel::ForeignOsRole)})
            actual << roleOf(model, QStringLiteral("p"), role).toBool();
        QCOMPARE(actual, canRunCrossNeedsForeign);
    }

    void taskTitles_data()
    {
        // The type travels as int so the data column needs no registered metatype; taskTitles
        // turns it back into Pr::TaskType.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("new") << int(Pr::TaskType::New) << "Creating Project";
        QTest::newRow("configure") << int(Pr::TaskType::Configure) << "Configuring Project";
        QTest::newRow("remove") << int(Pr::TaskType::Remove) << "Removing Project";
        QTest::newRow("backup") << int(Pr::TaskType::Backup) << "Backing Up Project";
        QTest::newRow("cross-OS") << int(Pr::TaskType::CrossOsUpgrade) << "Upgrading to Cross-OS";
    }

    void taskTitles()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        model.appendTask(config(QStringLiteral("t")), {}, {}, false, Pr::TaskType(type));
        QCOMPARE(roleOf(model, QStringLiteral("t"), ProjectModel::TaskNameRole).toString(), title);
    }

    void stateLines_data()
    {
        using Step = App::CreationStep;
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("parts");
        // The package word and its percentage are joined by a no-break space, so a view never
        // wraps between them, as in Downloading SDK, no-break space, 40%.
        const QString space(QChar(0x00a0));
        // A default step holds no package, so it yields no parts at all.
        QTest::newRow("none") << Step{} << QStringList();
        QTest::newRow("SDK download") << Step{Step::Package::Sdk, Step::Phase::Download, 40, Step::Hold::None}
                                      << QStringList{"Downloading SDK" + space + "40%"};
        // A hold other than None puts its reason as the first part, ahead of the package line.
        QTest::newRow("SDK unpacking, paused")
            << Step{Step::Package::Sdk, Step::Phase::Install, 10, Step::Hold::Paused}
            << QStringList{"Paused", "Installing SDK" + space + "10%"};
        // A percent of -1 leaves the figure out entirely, while 0 is still shown as 0%.
        QTest::newRow("template download, waiting")
            << Step{Step::Package::Template, Step::Phase::Download, -1, Step::Hold::Waiting}
            << QStringList{"Waiting for connection", "Downloading template"};
        QTest::newRow("template download, service error")
            << Step{Step::Package::Template, Step::Phase::Download, 0, Step::Hold::ServiceError}
            << QStringList{"Service error, retrying within a minute", "Downloading template" + space + "0%"};
        QTest::newRow("template unpacking") << Step{Step::Package::Template, Step::Phase::Install, 0, Step::Hold::None}
                                            << QStringList{"Installing template" + space + "0%"};
        QTest::newRow("samples pack download")
            << Step{Step::Package::SamplesPack, Step::Phase::Download, 25, Step::Hold::None}
            << QStringList{"Downloading samples pack" + space + "25%"};
        QTest::newRow("samples pack unpacking, paused")
            << Step{Step::Package::SamplesPack, Step::Phase::Install, 60, Step::Hold::Paused}
            << QStringList{"Paused", "Installing samples pack" + space + "60%"};
        // With no package the step says nothing, even while a hold is set.
        QTest::newRow("no package holds nothing")
            << Step{Step::Package::None, Step::Phase::Download, 5, Step::Hold::Waiting} << QStringList();
    }

    // The one line that a task's card and its list row show of what it waits for, in parts that
    // a view may put on lines of their own: why it stands still, then the package task with its
    // figure, which keeps to its word.
    void stateLines()
    {
        QFETCH(App::CreationStep, step);
        QFETCH(QStringList, parts);
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        // The task must exist before its step changes; the spy is attached afterwards so the
        // append's own signals are not counted.
        model.appendTask(config(QStringLiteral("t")), {}, {}, true, Pr::TaskType::New);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.taskStepChanged(QStringLiteral("t"), step);
        // Exactly one dataChanged, naming TaskStateRole alone, so a view refreshes only that line.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(2).value<QVector<int>>(), QVector<int>{ProjectModel::TaskStateRole});
        QCOMPARE(roleOf(model, QStringLiteral("t"), ProjectModel::TaskStateRole).toStringList(), parts);
        // QML reads the parts under the role name taskState.
        QCOMPARE(model.roleNames().value(ProjectModel::TaskStateRole), QByteArray("taskState"));
    }

    void upgradeRule_data()
    {
        QTest::addColumn<Pr::Sdk>("current");
        QTest::addColumn<QVector<Pr::Sdk>>("available");
        QTest::addColumn<bool>("upgrade");
        // Going by the rows, an upgrade needs a later version. A change of edition is offered from
        // the BinPro type (Tessel BinPro to Revel gives true) but not from the plain type. 2.17_b
        // counts as later than 2.17, and a version of x on either side never gives an upgrade.
        const Pr::Sdk tesselPro = sdk(QStringLiteral("2.17"), Pr::Edition::Tessel, Pr::SdkType::BinPro);
        const Pr::Sdk revel = sdk(QStringLiteral("2.18"), Pr::Edition::Revel);
        QTest::newRow("Tessel Pro to a newer Revel") << tesselPro << QVector<Pr::Sdk>{revel} << true;
        QTest::newRow("Tessel Bin to a newer Revel")
            << sdk(QStringLiteral("2.17"), Pr::Edition::Tessel) << QVector<Pr::Sdk>{revel} << false;
        QTest::newRow("same edition and version") << tesselPro << QVector<Pr::Sdk>{tesselPro} << false;
        QTest::newRow("same edition, newer")
            << tesselPro << QVector<Pr::Sdk>{sdk(QStringLiteral("2.17_b"), Pr::Edition::Tessel)} << true;
        QTest::newRow("available version x")
            << tesselPro << QVector<Pr::Sdk>{sdk(QStringLiteral("x"), Pr::Edition::Revel)} << false;
        QTest::newRow("project version x")
            << sdk(QStringLiteral("x"), Pr::Edition::Tessel, Pr::SdkType::BinPro) << QVector<Pr::Sdk>{revel}
            << false;
        QTest::newRow("nothing available") << tesselPro << QVector<Pr::Sdk>{} << false;
    }

    // Judged at the row's making and again by every new list, which announces every project row.
    void upgradeRule()
    {
        QFETCH(Pr::Sdk, current);
        QFETCH(QVector<Pr::Sdk>, available);
        QFETCH(bool, upgrade);
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        const auto tester = Fakes::startModelTester(&model);
        // The list is set before the project row exists, so the first check covers the judgement
        // made when the row is created.
        model.setAvailableSdks(available);
        model.appendProject(QStringLiteral("p"), project(QStringLiteral("p"), current), QStringLiteral("/nowhere"), true);
        // The task row gives the later announcement something to leave out: only project rows are
        // announced.
        model.appendTask(config(QStringLiteral("t")), {}, {}, false, Pr::TaskType::New);
        QCOMPARE(roleOf(model, QStringLiteral("p"), ProjectModel::UpgradeAvailableRole), QVariant(upgrade));

        Fakes::ModelEvents recorded(&model);
        // Emptying the list turns the flag off and announces only row 1, the project, with an
        // empty role list; the task at row 0 is left out.
        model.setAvailableSdks({});
        QCOMPARE(roleOf(model, QStringLiteral("p"), ProjectModel::UpgradeAvailableRole), QVariant(false));
        QCOMPARE(recorded.lines, QStringList{"data 1 1 []"});
        // Setting the same list again restores the first result, so the flag does not depend on
        // the lists set before.
        model.setAvailableSdks(available);
        QCOMPARE(roleOf(model, QStringLiteral("p"), ProjectModel::UpgradeAvailableRole), QVariant(upgrade));
    }

    void sizeFollowsEveryRowCountChange()
    {
        QtExtras::FakeTimer *timer = nullptr;
        ProjectModel model(QtExtras::FakeTimer::factory(timer));
        // sizeChanged fires once for each append, erase and clear, and not for a replacement.
        QSignalSpy size(&model, &ProjectModel::sizeChanged);
        QCOMPARE(model.property("size"), QVariant(0));
        QCOMPARE(model.property("empty"), QVariant(true));

        model.appendProject(QStringLiteral("p"), project(QStringLiteral("p")), QStringLiteral("/nowhere"), true);
        QCOMPARE(size.count(), 1);
        QCOMPARE(model.property("empty"), QVariant(false));
        model.appendTask(config(QStringLiteral("t")), {}, {}, false, Pr::TaskType::New);
        QCOMPARE(size.count(), 2);
        QCOMPARE(model.property("size"), QVariant(2));
        // The replacement pair removes and inserts one row each, leaving the count at 2, so
        // sizeChanged stays at two.
        model.replaceProjectWithTask(QStringLiteral("p"), false, Pr::TaskType::Remove);
        model.replaceTaskWithProject(QStringLiteral("p"), project(QStringLiteral("p")), QStringLiteral("/nowhere"));
        QCOMPARE(size.count(), 2);
        model.erase(QStringLiteral("t"));
        QCOMPARE(size.count(), 3);
        QCOMPARE(model.property("size"), QVariant(1));
        // clear empties the model with one more sizeChanged, and empty turns true again.
        model.clear();
        QCOMPARE(size.count(), 4);
        QCOMPARE(model.property("empty"), QVariant(true));
    }
};

QTEST_GUILESS_MAIN(tst_ProjectModel)
#include "tst_projectmodel.moc"
