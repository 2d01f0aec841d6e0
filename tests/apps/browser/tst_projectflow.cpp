// The projects page end to end: the program against the local service and its demo data, signed
// in as the demo account, in this process or, where it is killed while it creates a project, as a
// child (projectflow-child). Each function runs in a home and a process of its own and, run whole,
// after the others.
#include <browser/Application.h>
#include <browser/QuitControl.h>
#include <browser/app/project/private/ProjectModel.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "ProgramDriver.h"
#include "ProgramLauncher.h"
#include "ProjectFlowChild.h"
#include "ProjectFlowRequest.h"

#include <project/Project.h>
#include <project/FileList.h>
#include <project/NameRules.h>
#include <project/registry/ProjectManager.h>
#include <project/runner/CommandLine.h>
#include <project/sdkmeta/RunOpts.h>
#include <project/sdkmeta/VideoRules.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/LogCapture.h>
#include <fakes/base/PermissionOverride.h>
#include <fakes/fs/FileTree.h>
#include <fakes/fs/ProjectState.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramChild.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/package/HeldQueue.h>
#include <fakes/standins/FakeProgram.h>

#include <localservice/ServiceCodes.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace std::chrono_literals;
using namespace ProgramDriver;

namespace {

const QByteArray SDK_ID = "tier0_bin_linux-2.19.0";
const QByteArray OLD_SDK_ID = "tier0_bin_linux-2.15.0";
const QByteArray WEATHER = "weather2.0.1cross";
const QByteArray OIL_RIG = "oil_rig2.19.0linux";
// A one-pixel picture, for the world's thumbnail.
const QByteArray PICTURE = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
    "53de0000000c49444154789c634898700000030401b144a1a6fc0000000049454e44ae426082");
constexpr int RUN_WAIT_MS = 120000;

Q_COREAPP_STARTUP_FUNCTION(postDriver)

QAbstractItemModel *projectRows()
{
    return evaluate("Project.projectModel").value<QAbstractItemModel *>();
}

QVariant rowValue(const QAbstractItemModel &model, int row, const QByteArray &role)
{
    return model.index(row, 0).data(model.roleNames().key(role, -1));
}

// The shown item of that name, once it is enabled; null when it does not come.
QQuickItem *enabledItem(const char *name)
{
    QQuickItem *item = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        item = windowItem(name);
        return item && item->isVisible() && item->isEnabled();
    }, WAIT_MS);
    return shown ? item : nullptr;
}

// Presses the control of that name, as a click or the Space key on it does.
bool press(const char *name)
{
    QQuickItem *control = enabledItem(name);
    return control && QMetaObject::invokeMethod(control, "clicked");
}

// Puts the text into the field of that name in place of what it held.
bool typeInto(const char *name, const QString &text)
{
    QQuickItem *field = enabledItem(name);
    return field && field->setProperty("text", text);
}

// Chooses the entry of that text in the combo box of that name.
bool choose(const char *name, const QString &text)
{
    QQuickItem *box = enabledItem(name);
    int index = -1;
    if (!box || !QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text)) || index < 0)
        return false;
    return box->setProperty("currentIndex", index);
}

// An SDK of the service, the requests' one unless named, installed as the SDK page installs it.
bool installSdk(const QByteArray &id = SDK_ID)
{
    evaluate("Sdk.install(\"" + id + "\", \"\")");
    return QTest::qWaitFor([&id] { return evaluate("Sdk.isSdkInstalled(\"" + id + "\")").toBool(); }, RUN_WAIT_MS);
}

// A package of the service's catalogue installed through its page's presenter ("Addon", "Demo").
bool installPackage(const QByteArray &presenter, const QByteArray &id)
{
    const QByteArray quoted = '"' + id + '"';
    if (!QTest::qWaitFor([&] { return evaluate(presenter + ".packageModel.rowCount() > 0").toBool(); }, WAIT_MS))
        return false;
    evaluate(presenter + ".install(" + quoted + ")");
    return QTest::qWaitFor([&] { return evaluate(presenter + ".isInstalled(" + quoted + ")").toBool(); }, RUN_WAIT_MS);
}

// Opens the projects page and imports the project file in its import popup, as the user does;
// true once the project's row is the page's one row.
bool importThroughThePopup(const QString &file)
{
    // Without a project the program opens on Templates.
    QAbstractItemModel *rows = projectRows();
    return rows && activatePage(QStringLiteral("projects")) && press("addExistingButton")
           && typeInto("projectPathSelector", file) && press("importButton")
           && QTest::qWaitFor([rows] { return rows->rowCount() == 1; }, WAIT_MS);
}

// Emits the signal of the shown item of that name, as its button or key would.
bool emitOn(const char *name, const char *signal)
{
    QQuickItem *item = enabledItem(name);
    return item && QMetaObject::invokeMethod(item, signal);
}

QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(Fakes::readFile(path)).object();
}

// The names of the packages the project file lists under the key ("addons", "assets").
QStringList listedPackages(const QJsonObject &projectFile, const QString &key)
{
    QStringList names;
    const QJsonArray packages =
        projectFile.value(QStringLiteral("project_settings")).toObject().value(key).toArray();
    for (const QJsonValue &package : packages)
        names << package.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// The value of the key at any depth of the document; undefined when it is nowhere.
QJsonValue findKey(const QJsonValue &value, const QString &key)
{
    const QJsonObject object = value.toObject();
    if (object.contains(key))
        return object.value(key);
    const QJsonArray children = value.isArray() ? value.toArray() : QJsonArray::fromVariantList(object.toVariantMap().values());
    for (const QJsonValue &child : children) {
        const QJsonValue found = findKey(child, key);
        if (!found.isUndefined())
            return found;
    }
    return QJsonValue(QJsonValue::Undefined);
}

// The texts shown below the item, in the order of the visual tree.
QStringList shownTexts(QQuickItem *item)
{
    QStringList texts;
    if (item->inherits("QQuickText") && item->isVisible())
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << shownTexts(child);
    return texts;
}

// The item of a dialog (a popup) of that name below `item`: the popup's own item, which the
// window's overlay shows; null when it is not there.
QQuickItem *findPopupItem(QQuickItem *item, const QString &dialog)
{
    QObject *owner = item->parent();
    if (owner && owner->inherits("QQuickPopup") && owner->objectName() == dialog)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findPopupItem(child, dialog))
            return found;
    }
    return nullptr;
}

// The control of that name in the open dialog of that name, once it is shown and enabled; null
// when it does not come. Dialogs share their buttons' names with the page's cards.
QQuickItem *dialogControl(const char *dialog, const char *name)
{
    QQuickItem *control = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        control = nullptr;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            QQuickItem *popup = quick ? findPopupItem(quick->contentItem(), QLatin1String(dialog)) : nullptr;
            if (popup && (control = findItem(popup, QLatin1String(name))))
                break;
        }
        return control && control->isVisible() && control->isEnabled();
    }, WAIT_MS);
    return shown ? control : nullptr;
}

// A project made on the system with Tessel 2.19.0, as its file lists it: its sources and nothing
// for another system. The path of its project file; empty when it cannot be written.
QString writeProjectMadeOn(const QString &folder, Utils::OsType os = Utils::OsType::Win)
{
    const bool windows = os == Utils::OsType::Win;
    Pr::Sdk sdk;
    sdk.id = windows ? QStringLiteral("tier0_bin_windows-2.19.0") : QString::fromLatin1(SDK_ID);
    sdk.name = QStringLiteral("BRAKMOR 2 Tessel");
    sdk.version = QStringLiteral("2.19.0");
    sdk.internalVersion = 56;
    sdk.edition = Pr::Edition::Tessel;
    sdk.type = Pr::SdkType::Bin;
    Pr::Project project;
    project.id = Pr::Project::generateProjectId();
    project.settings.name = windows ? QStringLiteral("Win_Game") : QStringLiteral("Game");
    project.settings.displayName = windows ? QStringLiteral("Win Game") : QStringLiteral("Game");
    project.settings.appTemplates = {Pr::AppTemplate::Empty};
    project.settings.perOs[windows ? 0 : 1] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
    project.osConfig(os).sdk = sdk;
    Pr::Private::FileList files;
    files.add(QStringLiteral("source/main.cpp"), QStringLiteral("project_sources"));
    const QString file = folder + QLatin1Char('/') + project.settings.name + QStringLiteral(".project");
    const bool written = Fakes::writeFile(folder + QStringLiteral("/source/main.cpp"), "int main() {}\n")
                         && Fakes::writeFile(file, QJsonDocument(Pr::Project::toJson(project, files)).toJson());
    return written ? file : QString();
}

// Whether the creator ended the request: finished, failed or cancelled.
struct CreationEnd
{
    explicit CreationEnd(App::ProjectCreator &creator)
    {
        QObject::connect(&creator, &App::ProjectCreator::taskFinished, &context, [this] { ended = finished = true; });
        QObject::connect(&creator, &App::ProjectCreator::taskFailed, &context, [this] { ended = true; });
        QObject::connect(&creator, &App::ProjectCreator::taskCancelled, &context, [this] { ended = true; });
    }

    bool wait() const { return QTest::qWaitFor([this] { return ended; }, RUN_WAIT_MS) && finished; }

    QObject context;
    bool ended = false;
    bool finished = false;
};

// My_Game made at the location on the requests' SDK, installed first, with the projects page
// shown; false when any of it fails.
bool makeMyGameOnItsPage(App::ProjectCreator &creator, const QString &location)
{
    if (!installSdk())
        return false;
    CreationEnd end(creator);
    evaluate("Project.createNewProjectTask(" + myGameRequest(location, SDK_ID) + ")");
    return end.wait() && activatePage(QStringLiteral("projects"));
}

} // namespace

class tst_ProjectFlow : public QObject
{
    Q_OBJECT

    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
    ProgramDriver::CommandLine m_commandLine{m_mirrors};
    // The runs of the stand-in programs, which FAKE_PROGRAM_LOG names to the program's children.
    QString m_runs = m_files.filePath(QStringLiteral("runs"));

    // The program of projectflow-child, its requests on the SDK.
    ProjectFlowChild m_child{QStringLiteral(PROJECTFLOW_CHILD), m_mirrors, SDK_ID, RUN_WAIT_MS};

    QString location(const QString &name) const { return m_files.filePath(QStringLiteral("projects/") + name); }

    // What a user sees of My_Game at the location, but for the project id, which every request
    // has its own of.
    static QStringList myGameState(const QString &where)
    {
        const QString folder = where + QStringLiteral("/My_Game");
        const QString file = QStringLiteral("My_Game.project");
        const QJsonObject project = QJsonDocument::fromJson(Fakes::readFile(folder + "/" + file)).object();
        return Fakes::projectState(folder, file, {project.value(QStringLiteral("id")).toString()});
    }

    static QStringList folders(const QString &where)
    {
        return QDir(where).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // What the cross-OS upgrade of a Windows project left: the project's row, badge and files,
    // and the messages shown.
    struct CrossOsUpgrade
    {
        QString folder;
        QString file;
        QStringList before;
        QStringList messages;
        QString badge;
        bool canRun = false;
        bool foreignOs = false;
    };

    // Imports a Windows project made with Tessel 2.19.0 in the import popup, which this system
    // has no SDK of, and answers its cross-OS question with UPGRADE.
    CrossOsUpgrade upgradeWindowsProject()
    {
        CrossOsUpgrade upgrade;
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        upgrade.folder = location(QStringLiteral("windows/Win_Game"));
        upgrade.file = writeProjectMadeOn(upgrade.folder);
        upgrade.before = Fakes::snapshotTree(upgrade.folder);
        driver() = [&] {
            QVERIFY(!upgrade.file.isEmpty());
            QVERIFY(waitForState(App::Application::ReadyState));
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            QVERIFY(importThroughThePopup(upgrade.file));
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rowValue(*rows, 0, "foreignOs").toBool());
            QVERIFY(!rowValue(*rows, 0, "canRun").toBool());
            QVERIFY(press("crossOsButton"));
            QQuickItem *button = dialogControl("foreignOsDetectedDialog", "upgradeButton");
            QVERIFY(button);
            QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
            QTRY_COMPARE(rowValue(*rows, 0, "type").toString(), QStringLiteral("task"));
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*rows, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            upgrade.canRun = rowValue(*rows, 0, "canRun").toBool();
            upgrade.foreignOs = rowValue(*rows, 0, "foreignOs").toBool();
            QQuickItem *badge = enabledItem("crossOsBadge");
            QVERIFY(badge);
            upgrade.badge = badge->property("text").toString();
            upgrade.messages = seen->property("texts").toStringList();
            QCoreApplication::quit();
        };
        const int code = launcher.exec();
        if (code != 0)
            qWarning() << "The program ended with" << code;
        return upgrade;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = Fakes::prepareProgramRun(m_service, m_mirrors);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each function starts signed in with nothing installed and no project, whatever the one before
    // left, and the service as it answers by itself.
    void init()
    {
        m_service.server().switches().clear();
        QFile::remove(m_runs);
        QVERIFY(Fakes::forgetProgramRuns());
        QVERIFY(QDir(m_files.filePath(QStringLiteral("projects"))).removeRecursively());
        QVERIFY(Fakes::storeSignedInSession(m_service, QStringLiteral("demo")));
    }

    // The projects page from its empty card to a deleted project: one made in the create dialog
    // on an older SDK shows its world's picture, takes an add-on, moves to a newer SDK with a
    // backup beside it, runs and opens in its editor, and goes with everything.
    void aProjectFromCreationToDeletion()
    {
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(m_runs));
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        const QString file = folder + QStringLiteral("/My_Game.project");
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(activatePage(QStringLiteral("projects")));
            auto *projects = qobject_cast<App::Private::ProjectModel *>(projectRows());
            QVERIFY(projects);
            QVERIFY(enabledItem("noProjectsCard"));
            QVERIFY(installSdk(OLD_SDK_ID));
            QVERIFY(installPackage("Addon", WEATHER));

            // Made in the create dialog: a task row that counts up, then the project's row.
            int progress = 0;
            QObject::connect(projects, &QAbstractItemModel::dataChanged, projects, [&](const QModelIndex &first) {
                if (rowValue(*projects, first.row(), "type").toString() == QLatin1String("task"))
                    progress = std::max(progress, rowValue(*projects, first.row(), "taskProgress").toInt());
            });
            QVERIFY(press("createNewButton"));
            QVERIFY(typeInto("projectNameField", QStringLiteral("  My Game ")));
            QVERIFY(typeInto("locationField", games));
            QVERIFY(choose("apiBox", QStringLiteral("C++ (CMake)")));
            QVERIFY(press("acceptButton"));
            QTRY_COMPARE(projects->rowCount(), 1);
            QCOMPARE(rowValue(*projects, 0, "type").toString(), QStringLiteral("task"));
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*projects, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            QVERIFY(progress > 0);
            QCOMPARE(rowValue(*projects, 0, "displayName").toString(), QStringLiteral("My Game"));
            QVERIFY(enabledItem("projectCard"));
            QTRY_VERIFY2(shownTexts(enabledItem("projectCard")).contains(QStringLiteral("Float Precision")),
                         qPrintable(shownTexts(enabledItem("projectCard")).join('|')));
            const QString id = rowValue(*projects, 0, "id").toString();
            QCOMPARE(folders(games), QStringList{"My_Game"});
            for (const char *made : {"My_Game.project", "bin/My_Game_x64", "launch_release.sh", "launch_editor.sh"})
                QVERIFY2(QFileInfo::exists(folder + '/' + QLatin1String(made)), made);
            QVERIFY(launcher.projectManager()->findByPath(folder));

            // The picture of its world becomes its thumbnail.
            const QString picture = folder + QStringLiteral("/data/.thumbnails/")
                                    + rowValue(*projects, 0, "worldName").toString() + QStringLiteral(".png");
            QVERIFY(Fakes::writeFile(picture, PICTURE));
            projects->refresh();
            QTRY_COMPARE(rowValue(*projects, 0, "thumbnail").toUrl(), QUrl::fromLocalFile(picture));

            // Configured with the add-on, chosen by Return in the add-on dialog.
            QVERIFY(QMetaObject::invokeMethod(enabledItem("projectCard"), "configureClicked", Q_ARG(bool, false),
                                              Q_ARG(bool, false)));
            QVERIFY(press("addonsButton"));
            QVERIFY(enabledItem("Main.AddonDialog.Content.Addons.Weather"));
            QQuickItem *available = findItem(enabledItem("Available"), QStringLiteral("list"));
            QVERIFY(available);
            available->forceActiveFocus();
            QTest::keyClick(available->window(), Qt::Key_Return);
            QVERIFY(press("Add"));
            QVERIFY(press("acceptButton"));
            QTRY_COMPARE_WITH_TIMEOUT(listedPackages(readJson(file), QStringLiteral("addons")), QStringList{"weather"},
                                      RUN_WAIT_MS);
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*projects, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);

            // A newer SDK offers the upgrade, made with the backup the dialog proposes.
            QVERIFY(installSdk());
            QTRY_VERIFY(rowValue(*projects, 0, "upgradeAvailable").toBool());
            const QStringList before = Fakes::snapshotTree(folder);
            QVERIFY(press("upgradeButton"));
            QVERIFY(press("acceptButton"));
            QCOMPARE(enabledItem("backupLocationField")->property("text").toString(),
                     games + QStringLiteral("/My_Game_backup"));
            QVERIFY(press("upgradeProjectButton"));
            QTRY_COMPARE_WITH_TIMEOUT(
                readJson(file).value(QStringLiteral("sdk")).toObject().value(QStringLiteral("version")).toString(),
                QStringLiteral("2.19.0"), RUN_WAIT_MS);
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*projects, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            QCOMPARE(Fakes::snapshotTree(games + QStringLiteral("/My_Game_backup")), before);
            QVERIFY(!rowValue(*projects, 0, "upgradeAvailable").toBool());

            // Run and the editor each start one program from the project's bin.
            const auto project = launcher.projectManager()->find(id);
            QVERIFY(project);
            // The SDK's programs that made and upgraded the project recorded their runs too.
            const int earlier = Fakes::readProgramRuns(m_runs).size();
            QVERIFY(press("runButton"));
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(m_runs).size(), earlier + 1, WAIT_MS);
            QVERIFY(press("openEditorButton"));
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(m_runs).size(), earlier + 2, WAIT_MS);
            const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(m_runs).mid(earlier);
            for (const bool editor : {false, true}) {
                Pr::RunOpts options = editor ? Pr::RunOpts::create(*project, folder, false, Pr::RunOpts::RunEditorTag{})
                                             : Pr::RunOpts::create(*project, folder, false);
                Pr::applyGlobalVideoSettings(options, project->getHostSdk(),
                                             evaluate("Settings.toVideoSettings()").value<Pr::VideoSettings>());
                const Fakes::ProgramRun &run = runs.at(editor ? 1 : 0);
                QCOMPARE(run.program, QFileInfo(options.binName).fileName());
                QCOMPARE(run.arguments, Pr::createArgs(options));
                QCOMPARE(run.workingFolder, folder + QStringLiteral("/bin"));
                QVERIFY2(run.libraryPath.split(':').contains(folder + QStringLiteral("/bin")), qPrintable(run.libraryPath));
            }
            QCOMPARE(runs.first().program, QStringLiteral("My_Game_x64"));

            // "Delete All" takes the row, the folder and the registry's entry; the backup stays.
            QVERIFY(emitOn("projectCard", "removeClicked"));
            QVERIFY(press("deleteAllButton"));
            QTRY_COMPARE_WITH_TIMEOUT(projects->rowCount(), 0, RUN_WAIT_MS);
            QVERIFY(!launcher.projectManager()->findByPath(folder));
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(folders(games), QStringList{"My_Game_backup"});
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // A C# project cannot run without the dotnet command on PATH, and says why.
    void aCSharpProjectWithoutDotnetCannotRun()
    {
        QStringList path;
        for (const QString &folder : QString::fromLocal8Bit(qgetenv("PATH")).split(':', Qt::SkipEmptyParts)) {
            if (!QFileInfo(folder + QStringLiteral("/dotnet")).isExecutable())
                path << folder;
        }
        qputenv("PATH", path.join(':').toLocal8Bit());
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("csharp"));
        QVERIFY(QDir().mkpath(games));
        QStringList messages;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(activatePage(QStringLiteral("projects")));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            QVERIFY(installSdk());
            CreationEnd end(*creator);
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID, int(Pr::AppApi::Cs_Dnc)) + ")");
            QVERIFY(end.wait());
            QTRY_COMPARE(rows->rowCount(), 1);
            QTRY_COMPARE(rowValue(*rows, 0, "type").toString(), QStringLiteral("project"));
            // Built, as the user's IDE would build it: only the command to start it is missing.
            QVERIFY(Fakes::writeFile(games + QStringLiteral("/My_Game/bin/My_Game_x64.dll"), "assembly"));
            QVERIFY(press("runButton"));
            QTRY_VERIFY(!seen->property("texts").toStringList().isEmpty());
            messages = seen->property("texts").toStringList();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("Cannot Run Project: The <b>dotnet</b> command was not found.")),
                 qPrintable(messages.first()));
    }

    // The demo's Copy as Project, in a dialog named after the demo, makes a project of the demo
    // that shows the demo's picture on the projects page, where the program goes once the copy is
    // queued, and the statistics of the session count the copy.
    void aDemoCopiedAsAProjectShowsItsPicture()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("demos"));
        QVERIFY(QDir().mkpath(games));
        const QString batch = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                                  .filePath(QStringLiteral("statistics/demo/statistics.json"));
        QFile::remove(batch);
        QString thumbnail;
        QString folder;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            QVERIFY(installSdk());
            QVERIFY(installPackage("Demo", OIL_RIG));
            QObject *page = activatePage(QStringLiteral("samplesDemos"));
            if (!page)
                page = activatePage(QStringLiteral("demos"));
            QVERIFY(page);
            QVariant dialog;
            QVERIFY(QMetaObject::invokeMethod(page, "copyDemo", Q_RETURN_ARG(QVariant, dialog),
                                              Q_ARG(QVariant, QString::fromLatin1(OIL_RIG)),
                                              Q_ARG(QVariant, QStringLiteral("Oil Rig"))));
            QCOMPARE(dialog.value<QObject *>()->property("title").toString(),
                     QStringLiteral("Copy \u2068Oil Rig\u2069 as Project"));
            QVERIFY(typeInto("locationField", games));
            QVERIFY(press("acceptButton"));
            QTRY_COMPARE(mainView()->property("currentId").toString(), QStringLiteral("projects"));
            QTRY_COMPARE(rows->rowCount(), 1);
            QTRY_VERIFY(windowItem("projectCard"));
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*rows, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            folder = rowValue(*rows, 0, "path").toString();
            QTRY_VERIFY(!rowValue(*rows, 0, "thumbnail").toUrl().isEmpty());
            thumbnail = rowValue(*rows, 0, "thumbnail").toUrl().toLocalFile();
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(thumbnail, folder + QStringLiteral("/data/.thumbnails/oil_rig.png"));
        QCOMPARE(Fakes::readFile(thumbnail), Fakes::readFile(LocalService::Server::defaultDataDir() + QStringLiteral("/static/images/oil_rig-card.png")));
        const QJsonValue copied = findKey(readJson(batch), QStringLiteral("copy_demo_as_project"));
        QVERIFY2(copied.toArray().contains(QJsonObject{{"name", QString::fromLatin1(OIL_RIG)}}),
                 Fakes::readFile(batch).constData());
    }

    // A project made on Windows asks, once imported, to support this system too; UPGRADE
    // downloads the SDK of its version for this system and builds the project for both.
    void aWindowsProjectBecomesCrossOs()
    {
        const CrossOsUpgrade upgrade = upgradeWindowsProject();
        QVERIFY2(upgrade.messages.isEmpty(), qPrintable(upgrade.messages.join('\n')));
        QVERIFY(upgrade.canRun);
        QVERIFY(!upgrade.foreignOs);
        QCOMPARE(upgrade.badge, QStringLiteral("CROSS-OS"));
        const QJsonObject project = readJson(upgrade.file);
        QCOMPARE(project.value(QStringLiteral("os_configs")).toObject().keys(), (QStringList{"linux", "windows"}));
        QVERIFY(QFileInfo::exists(upgrade.folder + QStringLiteral("/bin/Win_Game_x64")));
    }

    // The same upgrade whose SDK download the service refuses: the project is as it was, still
    // foreign, and the program says why. (An HTTP error status would be the host's failure, which
    // downloads wait out.)
    void aRefusedSdkDownloadLeavesTheWindowsProjectForeign()
    {
        m_service.addSwitch(LocalService::Switch::serviceError(LocalService::Code::Unexpected,
                                                               QStringLiteral("Package unavailable"))
                                .onPath("/downloadSdk"));
        const CrossOsUpgrade upgrade = upgradeWindowsProject();
        QVERIFY(!upgrade.canRun);
        QVERIFY(upgrade.foreignOs);
        QCOMPARE(upgrade.badge, QStringLiteral("FOREIGN OS"));
        QCOMPARE(upgrade.messages.size(), 1);
        QCOMPARE(Fakes::snapshotTree(upgrade.folder), upgrade.before);
    }

    // The create dialog's checks refuse a location inside a folder the user may not write, and a
    // second "My Game" where one is; nothing is queued or made for a refused request.
    void aRefusedLocationOrNameQueuesNothing()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString readOnly = location(QStringLiteral("read-only"));
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(readOnly) && QDir().mkpath(games));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        QString unwritable = QStringLiteral("?");
        QString again = QStringLiteral("?");
        int rowsAfterTheRefusal = -1;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            {
                Fakes::WithoutPermissionOverride asUser;
                QVERIFY(asUser.isActive());
                unwritable = evaluate("Project.validateProject(" + myGameRequest(readOnly, SDK_ID) + ")").toString();
            }
            rowsAfterTheRefusal = rows->rowCount();
            CreationEnd end(*creator);
            QCOMPARE(evaluate("Project.validateProject(" + myGameRequest(games, SDK_ID) + ")").toString(), QString());
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
            QVERIFY(end.wait());
            again = evaluate("Project.validateProject(" + myGameRequest(games, SDK_ID) + ")").toString();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(unwritable, QStringLiteral("Target project location is unavailable."));
        QCOMPARE(rowsAfterTheRefusal, 0);
        QCOMPARE(Fakes::listTree(readOnly), QStringList());
        QCOMPARE(again, QString::fromUtf8("You already have project \u2068My_Game\u2069 in this location"));
        QCOMPARE(folders(games), QStringList{"My_Game"});
    }

    // The create dialog keeps a request the presenter refuses open, with the refusal in its warning
    // area and the fields as they were: a location inside a folder the user may not write. Before
    // CREATE it shows the folder that the name with blanks makes.
    void theCreateDialogShowsARefusalAndStaysOpen()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString readOnly = location(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        QString warning;
        QString nameKept;
        QString folderLine;
        bool stillOpen = false;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(installSdk());
            // Without a project the program opens on Templates.
            QVERIFY(activatePage(QStringLiteral("projects")));
            QVERIFY(press("createNewButton"));
            QVERIFY(typeInto("projectNameField", QStringLiteral("  My Game ")));
            QVERIFY(typeInto("locationField", readOnly));
            // The folder that the name makes shows before CREATE.
            folderLine = enabledItem("projectFolderLine")->property("text").toString();
            QVERIFY(choose("apiBox", QStringLiteral("C++ (CMake)")));
            {
                Fakes::WithoutPermissionOverride asUser;
                QVERIFY(asUser.isActive());
                QVERIFY(press("acceptButton"));
                QTRY_VERIFY(!windowItem("warningArea")->property("text").toString().isEmpty());
            }
            warning = enabledItem("warningArea")->property("text").toString();
            nameKept = enabledItem("projectNameField")->property("text").toString();
            // A closed dialog hides its fields.
            QQuickItem *field = windowItem("projectNameField");
            stillOpen = field && field->isVisible();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(warning, QStringLiteral("Target project location is unavailable."));
        QCOMPARE(folderLine, QStringLiteral("Folder: \u2066%1/My_Game\u2069").arg(readOnly));
        QVERIFY(stillOpen);
        QCOMPARE(nameKept, QStringLiteral("  My Game "));
        QCOMPARE(Fakes::listTree(readOnly), QStringList());
    }

    // Neither a quit nor a sign-out goes through while a creation's project task runs, and an
    // update waits; after its end the three blocks are back where they were.
    void quitAndSignOutWaitForACreation()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        int quitBlocksBefore = -1;
        int quitBlocksAfter = -1;
        int refusedQuits = -1;
        bool updateBlockedWhileRunning = false;
        bool updateBlockedAfter = true;
        bool signedInAfterARefusedSignOut = false;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QVERIFY(creator);
            QVERIFY(installSdk());
            App::QuitControl &quit = application()->quitControl();
            quitBlocksBefore = quit.blocks();
            QSignalSpy refused(application(), &App::Application::closeBlocked);
            CreationEnd end(*creator);
            {
                Fakes::HeldQueue held(RUN_WAIT_MS);
                QVERIFY(held.isHolding());
                evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
                QTRY_VERIFY(quit.blocks() > quitBlocksBefore);
                updateBlockedWhileRunning = evaluate("Browser.isUpdateBlocked").toBool();
                evaluate("App.closeApplication()");
                QTRY_COMPARE(refused.size(), 1);
                evaluate("Session.logout()");
                signedInAfterARefusedSignOut = application()->state() == App::Application::ReadyState;
            }
            QVERIFY(end.wait());
            quitBlocksAfter = quit.blocks();
            updateBlockedAfter = evaluate("Browser.isUpdateBlocked").toBool();
            refusedQuits = refused.size();
            evaluate("Session.logout()");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(quitBlocksBefore, 0);
        QVERIFY(updateBlockedWhileRunning);
        QCOMPARE(refusedQuits, 1);
        QVERIFY(signedInAfterARefusedSignOut);
        QCOMPARE(quitBlocksAfter, quitBlocksBefore);
        QVERIFY(!updateBlockedAfter);
    }

    // A creation cancelled while the job queue is held by a job that blocks takes back what its
    // task made: neither its folder nor a registry entry stays, and no removal follows.
    void aCreationCancelledWhileTheQueueIsHeldLeavesNothing()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        QStringList taskNames;
        bool registered = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            QVERIFY(installSdk());
            QObject::connect(rows, &QAbstractItemModel::dataChanged, rows, [&](const QModelIndex &first) {
                const QString name = rowValue(*rows, first.row(), "taskName").toString();
                if (!name.isEmpty() && !taskNames.contains(name))
                    taskNames << name;
            });
            CreationEnd end(*creator);
            {
                Fakes::HeldQueue held(RUN_WAIT_MS);
                QVERIFY(held.isHolding());
                evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
                QTRY_COMPARE(rows->rowCount(), 1);
                taskNames << rowValue(*rows, 0, "taskName").toString();
                evaluate("Project.cancelProjectTask(\"" + rowValue(*rows, 0, "id").toString().toUtf8() + "\")");
            }
            QTRY_VERIFY_WITH_TIMEOUT(end.ended, RUN_WAIT_MS);
            QTRY_COMPARE(rows->rowCount(), 0);
            registered = bool(launcher.projectManager()->findByPath(folder));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(taskNames, QStringList{"Creating Project"});
        QVERIFY(!registered);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A creation waiting for its SDK's slow download, cancelled after the user put a file into
    // its folder: the file and the folder stay, and nothing says that something failed.
    void aCancelledCreationKeepsTheUsersFile()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        m_service.addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadSdk"));
        QStringList before;
        QStringList messages{"not run"};
        bool registered = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            CreationEnd end(*creator);
            QCOMPARE(evaluate("Project.validateProject(" + myGameRequest(games, SDK_ID) + ")").toString(), QString());
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
            QTRY_COMPARE(rows->rowCount(), 1);
            QVERIFY(Fakes::writeFile(folder + QStringLiteral("/notes.txt"), "the user's\n"));
            before = Fakes::snapshotTree(games);
            evaluate("Project.cancelProjectTask(\"" + rowValue(*rows, 0, "id").toString().toUtf8() + "\")");
            QTRY_VERIFY_WITH_TIMEOUT(end.ended, RUN_WAIT_MS);
            QTRY_COMPARE(rows->rowCount(), 0);
            registered = bool(launcher.projectManager()->findByPath(folder));
            messages = seen->property("texts").toStringList();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        m_service.server().switches().clear();
        QVERIFY(!registered);
        QCOMPARE(Fakes::snapshotTree(games), before);
        QCOMPARE(before.filter(QStringLiteral("My_Game/notes.txt file")).size(), 1);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // A project whose folder went behind the program's back: Run says its application is missing,
    // and "Delete All" ends and forgets the project.
    void aProjectFolderDeletedBehindTheProgramIsForgotten()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        QStringList messages;
        bool registered = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            auto *projects = qobject_cast<App::Private::ProjectModel *>(rows);
            QVERIFY(creator && projects);
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            CreationEnd end(*creator);
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
            QVERIFY(end.wait());
            QCOMPARE(rows->rowCount(), 1);
            const QByteArray id = rowValue(*rows, 0, "id").toString().toUtf8();
            QVERIFY(QDir(folder).removeRecursively());
            projects->refresh();
            evaluate("Project.runProject(\"" + id + "\")");
            evaluate("Project.createRemoveProjectTask(\"" + id + "\")");
            QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 0, RUN_WAIT_MS);
            registered = bool(launcher.projectManager()->findByPath(folder));
            messages = seen->property("texts").toStringList();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY2(!messages.filter(QRegularExpression("^Cannot Run Project: Application not found: ")).isEmpty(),
                 qPrintable(messages.join('\n')));
        QVERIFY(!registered);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A project file imported from the Downloads folder makes Downloads the project's folder. The
    // delete dialog names it, "Delete All" is refused with the folder named, nothing of the user's
    // goes and the project stays listed.
    void deleteAllOfAProjectImportedFromTheDownloadsIsRefused()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString home = QDir::homePath();
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString file = writeProjectMadeOn(downloads, Utils::OsType::Linux);
        QVERIFY(!file.isEmpty());
        QVERIFY(Fakes::makeTree(downloads, {"paper.pdf", "photos/beach.png"}));
        const QStringList before = Fakes::snapshotTree(home);
        QString shownFolder;
        QStringList messages;
        QString rowType;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            QVERIFY(importThroughThePopup(file));
            QAbstractItemModel *rows = projectRows();
            QVERIFY(emitOn("projectCard", "removeClicked"));
            QQuickItem *folder = dialogControl("removeProjectDialog", "projectFolder");
            QVERIFY(folder);
            // As it reads: without the marks that keep it whole and left to right.
            shownFolder = folder->property("text")
                              .toString()
                              .remove(QRegularExpression(QStringLiteral("[\u2060\u2066\u2069]")))
                              .replace(QChar(0x00A0), QLatin1Char(' '));
            QVERIFY(press("deleteAllButton"));
            QTRY_VERIFY(!seen->property("texts").toStringList().isEmpty());
            messages = seen->property("texts").toStringList();
            QCOMPARE(rows->rowCount(), 1);
            rowType = rowValue(*rows, 0, "type").toString();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(shownFolder, downloads);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QString::fromUtf8("Project Not Deleted: Quillory does not delete <b>\u2066%1\u2069</b>: ")
                                                 .arg(downloads)),
                 qPrintable(messages.first()));
        QCOMPARE(rowType, QStringLiteral("project"));
        QCOMPARE(Fakes::snapshotTree(home), before);
    }

    // Killed after the create dialog's checks but before its request is queued and saved: the
    // next start lists nothing.
    void killedBeforeTheRequestIsSavedListsNothing()
    {
        QCoreApplication app(m_commandLine.argc(), m_commandLine.argv());
        const QString where = location(QStringLiteral("unsaved"));
        QVERIFY(QDir().mkpath(where));
        QVERIFY(m_child.killWhen("validate", where, [](const Announced &announced) { return announced.contains("validated"); }));
        const Announced next = m_child.run("resume", where);
        QVERIFY2(next.lines().isEmpty(), qPrintable(next.lines().join('\n')));
        QCOMPARE(folders(where).filter(QStringLiteral("My_Game_")), QStringList());
    }

    // Killed while the SDK downloads, and again as the creation row's progress appears: each next
    // start issues the saved request again, which completes the project in My_Game as an
    // uninterrupted run makes it, listed whole, and never as another My_Game_2.
    void killedCreationsCompleteFromTheSavedRequest()
    {
        QCoreApplication app(m_commandLine.argc(), m_commandLine.argv());
        const QString downloading = location(QStringLiteral("downloading"));
        const QString working = location(QStringLiteral("working"));
        const QString whole = location(QStringLiteral("whole"));
        for (const QString &where : {downloading, working, whole})
            QVERIFY(QDir().mkpath(where));

        m_service.addSwitch(LocalService::Switch::throttle(256, 20ms).onPath("/downloadSdk"));
        QVERIFY(m_child.killWhen("create", downloading, [](const Announced &) { return Fakes::partialDownloadSize() > 2048; }));
        m_service.server().switches().clear();
        const Announced afterDownload = m_child.run("resume", downloading);
        QVERIFY2(afterDownload.contains("finished"), qPrintable(afterDownload.lines().join('\n')));
        QCOMPARE(afterDownload.rows(), QStringList{"row project My_Game My Game true"});

        // The packer takes its time, so that the creation row's progress shows while it packs; it
        // packs as the SDK's own stand-in does, and nothing packed before is copied instead.
        const QString sdk = Fakes::installedSdkFolder();
        QVERIFY(!sdk.isEmpty());
        QVERIFY(!Fakes::installFakeProgram(sdk + QStringLiteral("/bin"), QStringLiteral("brk_x64")).isEmpty());
        QDir(sdk + QStringLiteral("/.cache")).removeRecursively();
        QProcessEnvironment slowPacker;
        slowPacker.insert(QStringLiteral("FAKE_BRK_X64_SLEEP_MS"), QStringLiteral("60000"));
        QVERIFY(m_child.killWhen("create", working, [](const Announced &announced) { return announced.contains("progress"); },
                         slowPacker));
        const Announced afterProgress = m_child.run("resume", working);
        QVERIFY2(afterProgress.contains("finished"), qPrintable(afterProgress.lines().join('\n')));
        QCOMPARE(afterProgress.rows(), (QStringList{"row project My_Game My Game true", "row project My_Game My Game true"}));

        QDir(sdk + QStringLiteral("/.cache")).removeRecursively();
        const Announced uninterrupted = m_child.run("create", whole);
        QVERIFY2(uninterrupted.contains("finished"), qPrintable(uninterrupted.lines().join('\n')));
        for (const QString &where : {downloading, working})
            QCOMPARE(folders(where), QStringList{"My_Game"});
        const QStringList expected = myGameState(whole);
        QCOMPARE(myGameState(downloading), expected);
        QCOMPARE(myGameState(working), expected);
    }

    // A plugin of the SDK ticked in the create dialog's plugin list is in the project file, and
    // the configure dialog shows it ticked.
    void aPluginAddedThroughTheDialogIsInTheProjectFile()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("plugins"));
        QVERIFY(QDir().mkpath(games));
        const QString file = games + QStringLiteral("/My_Game/My_Game.project");
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(activatePage(QStringLiteral("projects")));
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            QVERIFY(installSdk());
            QVERIFY(press("createNewButton"));
            QVERIFY(typeInto("projectNameField", QStringLiteral("My Game")));
            QVERIFY(typeInto("locationField", games));
            QVERIFY(choose("apiBox", QStringLiteral("C++ (CMake)")));
            QCOMPARE(enabledItem("pluginsButton")->property("text").toString(), QStringLiteral("Plugins (0)"));
            QVERIFY(press("pluginsButton"));
            QQuickItem *row = dialogControl("pluginDialog", "plugin_SSLSocket");
            QVERIFY(row);
            QQuickItem *box = findItem(row, QStringLiteral("pluginBox"));
            QVERIFY(box && !box->property("checked").toBool());
            QVERIFY(box->setProperty("checked", true) && QMetaObject::invokeMethod(box, "toggled"));
            QQuickItem *add = dialogControl("pluginDialog", "addButton");
            QVERIFY(add && QMetaObject::invokeMethod(add, "clicked"));
            QTRY_COMPARE(enabledItem("pluginsButton")->property("text").toString(), QStringLiteral("Plugins (1)"));
            QVERIFY(press("acceptButton"));
            QTRY_COMPARE(rows->rowCount(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*rows, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            const QJsonValue plugins =
                readJson(file).value(QStringLiteral("project_settings")).toObject().value(QStringLiteral("plugins"));
            // Beside the editor plugins every project gets.
            QVERIFY2(plugins.toArray().contains(QStringLiteral("BrakmorSSLSocket")),
                     QJsonDocument(plugins.toArray()).toJson().constData());
            QVERIFY(!plugins.toArray().contains(QStringLiteral("BrakmorWebStream")));

            QVERIFY(QMetaObject::invokeMethod(enabledItem("projectCard"), "configureClicked", Q_ARG(bool, false),
                                              Q_ARG(bool, false)));
            QTRY_COMPARE(enabledItem("pluginsButton")->property("text").toString(), QStringLiteral("Plugins (1)"));
            QVERIFY(press("pluginsButton"));
            row = dialogControl("pluginDialog", "plugin_SSLSocket");
            QVERIFY(row);
            QVERIFY(findItem(row, QStringLiteral("pluginBox"))->property("checked").toBool());
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Keep Data in the delete dialog keeps the files of a creation that the user changed:
    // launch_release.sh, changed, stays as the user left it; launch_editor.sh, as made, goes.
    void keepDataKeepsTheFilesTheUserChanged()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        QStringList before;
        QStringList after;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            QVERIFY(makeMyGameOnItsPage(*creator, games));
            QVERIFY(Fakes::writeFile(folder + QStringLiteral("/launch_release.sh"), "#!/bin/sh\necho the user's\n"));
            before = Fakes::snapshotTree(folder);
            QVERIFY(emitOn("projectCard", "removeClicked"));
            QVERIFY(press("keepDataButton"));
            QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 0, RUN_WAIT_MS);
            after = Fakes::snapshotTree(folder);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        const auto lineOf = [](const QStringList &tree, const QString &file) {
            return tree.filter(QRegularExpression('^' + QRegularExpression::escape(file) + ' '));
        };
        QCOMPARE(lineOf(before, QStringLiteral("launch_release.sh")).size(), 1);
        QCOMPARE(lineOf(after, QStringLiteral("launch_release.sh")), lineOf(before, QStringLiteral("launch_release.sh")));
        QCOMPARE(lineOf(before, QStringLiteral("launch_editor.sh")).size(), 1);
        QCOMPARE(lineOf(after, QStringLiteral("launch_editor.sh")), QStringList());
    }

    // The longest name a new project may have names every file of it, the placeholders of its
    // world replaced, and no step of its creation fails; one byte more is refused.
    void aNameAtTheLimitMakesAWholeProject()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("longest"));
        QVERIFY(QDir().mkpath(games));
        const QString name(Pr::MAX_PROJECT_NAME_BYTES, QLatin1Char('g'));
        const auto requestNamed = [&games](const QString &named) {
            return myGameRequest(games, SDK_ID).replace("  My Game ", named.toUtf8());
        };
        QString longer = QStringLiteral("?");
        QStringList failures;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QVERIFY(creator);
            longer = evaluate("Project.validateProject(" + requestNamed(name + 'g') + ")").toString();
            Fakes::LogCapture log;
            CreationEnd end(*creator);
            QCOMPARE(evaluate("Project.validateProject(" + requestNamed(name) + ")").toString(), QString());
            evaluate("Project.createNewProjectTask(" + requestNamed(name) + ")");
            QVERIFY(end.wait());
            const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Project"));
            failures = warnings.filter(QStringLiteral("project steps failed")) + warnings.filter(QStringLiteral("error"));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(longer, QStringLiteral("Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.").arg(Pr::MAX_PROJECT_NAME_BYTES));
        QCOMPARE(failures, QStringList());
        const QString folder = games + '/' + name;
        for (const QString &made : {name + ".project", "data/" + name + ".world", "data/" + name + ".world.meta",
                                    "bin/" + name + "_x64", "bin/" + name + "_x64d"})
            QVERIFY2(QFileInfo::exists(folder + '/' + made), qPrintable(made));
        const QByteArray meta = Fakes::readFile(folder + "/data/" + name + ".world.meta");
        QVERIFY(meta.contains(name.toUtf8() + ".world"));
        QVERIFY(!meta.contains("project.world"));
    }

    // A creation some of whose steps failed (the SDK lost its script interpreter) says so on the
    // project's card and in a message that names what could not be placed and the program's log,
    // which says what failed.
    void aCreationWithAFailedStepSaysSoOnItsCard()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        QStringList card;
        QStringList messages;
        QString log;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            QVERIFY(installSdk());
            const QString sdk = Fakes::installedSdkFolder();
            QVERIFY(QFile::remove(sdk + QStringLiteral("/bin/brs_x64")));
            QVERIFY(activatePage(QStringLiteral("projects")));
            CreationEnd end(*launcher.projectCreator());
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
            QVERIFY(end.wait());
            QTRY_VERIFY(enabledItem("projectCard"));
            card = shownTexts(enabledItem("projectCard"));
            messages = seen->property("texts").toStringList();
            log = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/browser_0.log");
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY2(card.contains(QStringLiteral("Created with 1 problem")), qPrintable(card.join('|')));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("Project Created with Problems: The project <b>\u2068My Game\u2069</b> was created with 1 problem; "
                                        "the log says what failed: <b><br>\u2066" + log + "\u2069</b><br><br>"),
                 qPrintable(messages[0]));
        // It names what could not be placed, too.
        QVERIFY2(messages[0].contains("bin/brs_x64"), qPrintable(messages[0]));
        const QString logged = QString::fromUtf8(Fakes::readFile(log));
        QVERIFY(logged.contains(QRegularExpression(QStringLiteral("1 of \\d+ project steps failed"))));
        QVERIFY(logged.contains(QStringLiteral("brs_x64")));
    }

    // In the list view the upgrade is an entry of the row's menu: chosen there, it opens the
    // upgrade, which moves the project to the newer SDK.
    void theListRowsMenuUpgradesTheProject()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("listed"));
        QVERIFY(QDir().mkpath(games));
        const QString file = games + QStringLiteral("/My_Game/My_Game.project");
        QString version;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            QVERIFY(installSdk(OLD_SDK_ID));
            CreationEnd end(*creator);
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, OLD_SDK_ID) + ")");
            QVERIFY(end.wait());
            QVERIFY(activatePage(QStringLiteral("projects")));
            QVERIFY(enabledItem("listViewButton")->setProperty("checked", true));
            QVERIFY(installSdk());
            QTRY_VERIFY(rowValue(*rows, 0, "upgradeAvailable").toBool());
            QQuickItem *row = enabledItem("projectRow");
            QVERIFY(row);
            QTRY_VERIFY(row->property("upgradeInMenu").toBool());
            QVERIFY(QMetaObject::invokeMethod(row, "showContextMenu"));
            QQuickItem *entry = enabledItem("upgradeMenuItem");
            QVERIFY(entry && QMetaObject::invokeMethod(entry, "triggered"));
            QVERIFY(press("acceptButton"));
            QVERIFY(press("upgradeProjectButton"));
            const auto sdkVersion = [&file] {
                return readJson(file).value(QStringLiteral("sdk")).toObject().value(QStringLiteral("version")).toString();
            };
            QTRY_COMPARE_WITH_TIMEOUT(sdkVersion(), QStringLiteral("2.19.0"), RUN_WAIT_MS);
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*rows, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            version = sdkVersion();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(version, QStringLiteral("2.19.0"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // What Keep Data leaves of a project comes back through ADD EXISTING with its folder typed: a
    // dialog says that files it needs to run are missing, and Configure, offered there, copies
    // them again, so that Run starts the application.
    void aKeepDataLeftoverAddedAgainIsConfiguredToRun()
    {
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(m_runs));
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("leftover"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        QStringList made;
        QStringList left;
        QStringList restored;
        QString question;
        QStringList messages;
        QStringList warnings;
        int runs = 0;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            QVERIFY(makeMyGameOnItsPage(*creator, games));
            made = Fakes::snapshotTree(folder);
            QVERIFY(emitOn("projectCard", "removeClicked"));
            QVERIFY(press("keepDataButton"));
            QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 0, RUN_WAIT_MS);
            left = Fakes::snapshotTree(folder);

            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            QVERIFY(press("addExistingButton"));
            QVERIFY(typeInto("projectPathSelector", folder));
            QVERIFY(press("importButton"));
            QTRY_COMPARE(rows->rowCount(), 1);
            QQuickItem *text = dialogControl("missingRunFilesDialog", "missingRunFilesText");
            QVERIFY(text);
            question = text->property("text").toString();
            QQuickItem *configure = dialogControl("missingRunFilesDialog", "offerButton");
            QVERIFY(configure && QMetaObject::invokeMethod(configure, "clicked"));
            QVERIFY(press("acceptButton"));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + QStringLiteral("/bin/My_Game_x64")), RUN_WAIT_MS);
            QTRY_COMPARE_WITH_TIMEOUT(rowValue(*rows, 0, "type").toString(), QStringLiteral("project"), RUN_WAIT_MS);
            QTRY_VERIFY(rowValue(*rows, 0, "valid").toBool());
            restored = Fakes::snapshotTree(folder);
            const int earlier = Fakes::readProgramRuns(m_runs).size();
            QVERIFY(press("runButton"));
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(m_runs).size(), earlier + 1, WAIT_MS);
            runs = Fakes::readProgramRuns(m_runs).size() - earlier;
            messages = seen->property("texts").toStringList();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        const auto paths = [](const QStringList &tree) {
            QStringList names;
            for (const QString &line : tree)
                names << line.section(QLatin1Char(' '), 0, 0);
            return names;
        };
        QVERIFY(paths(made).contains(QStringLiteral("bin/My_Game_x64")));
        QVERIFY(!paths(left).contains(QStringLiteral("bin/My_Game_x64")));
        // Each file is named as one unbroken run: joiners stand between its characters.
        QVERIFY2(QString(question).remove(QChar(0x2060)).contains(QStringLiteral("bin/")), qPrintable(question));
        for (const QString &path : paths(made))
            QVERIFY2(paths(restored).contains(path), qPrintable(path));
        QCOMPARE(runs, 1);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

QTEST_APPLESS_MAIN(tst_ProjectFlow)

#include "tst_projectflow.moc"
