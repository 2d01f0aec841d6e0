// What the project creator, and through it the task manager, receives for the requests of the
// project dialogs: completed configurations, the refusals that queue nothing, the backup folder,
// and the SDK a cross-OS change builds from.
#include "PresenterFixture.h"

#include <browser/app/project_creator/ProjectCreatorSerializer.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/Devices.h>
#include <fakes/fs/FileTree.h>
#include <fakes/project/UnreadProjectFile.h>
#include <qtextras/LeftToRight.h>
#include <project/NameRules.h>
#include <project/Rules.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

using Fakes::PresenterFixture;

namespace {

// HOST is the OS the tests treat as this machine's. An SDK map keyed only by HOST gives a plain
// project. An entry under OTHER makes the project cross-OS, which the upgrade and drop tests rely
// on.
const Utils::OsType HOST = Utils::OsType::Linux;
const Utils::OsType OTHER = Utils::OsType::Win;

} // namespace

// Each test gets a fresh PresenterFixture from init() and loses it in cleanup(). The checks read
// two records: f().tasks.calls holds each request the presenter passed on to the task manager, and
// f().notes.messages holds each notice it showed. Tests end a task in f().tasks and then emit its
// signals by hand to drive the presenter through a task's life.
class tst_ProjectRequests : public QObject
{
    Q_OBJECT

private:
    // Dereferences the optional fixture, so it is only valid between init() and cleanup().
    PresenterFixture &f() { return *m_fixture; }

    // By default the project has one SDK, for HOST: sdk-1 2.19.1, the same SDK init() installs.
    // The tests below then find it at projects/Game, with its file at projects/Game/Game.project.
    // The id returned is what every presenter call takes.
    QString addGame(const QMap<Utils::OsType, Pr::Sdk> &sdks = {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}})
    {
        return m_fixture->addGame(sdks);
    }

private Q_SLOTS:
    void init()
    {
        // emplace() builds a new fixture in place. The check on its dir stops the test at once if
        // its folder could not be made, before any path under it is used.
        QVERIFY(m_fixture.emplace().dir.isValid());
        // Installing sdk-1 here lets every Fakes::projectConfig(..., "sdk-1") in the tests name an
        // SDK the presenter can find.
        QVERIFY(f().installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
    }
    // Resetting the optional destroys the fixture, so folders, recorded calls and notices never
    // carry over into the next test.
    void cleanup() { m_fixture.reset(); }

    // Traces how a request is completed. Display name: "  My Game " is trimmed to "My Game". Name:
    // the blank becomes an underscore, giving "My_Game". Folder: projects/My_Game. Project file:
    // projects/My_Game/My_Game.project. The default world takes the name.
    void aNewProjectIsCompleted()
    {
        Pr::Config config = Fakes::projectConfig("  My Game ", f().path("projects"), "sdk-1");
        // Three plugin entries go in and two come out, Foo and Bar. The demo copy below treats the
        // same first entry differently.
        config.plugins = QStringList{"BrakmorFoo", "Foo", "Bar"};
        // For a new project the caller's id is kept. A demo copy replaces it.
        config.id = "kept-id";
        // An empty string means the request is accepted. As
        // aSecondRequestForTheSameFolderIsADuplicate shows, an accepted validation also creates
        // the target folder.
        QCOMPARE(f().presenter->validateProject(config), QString());
        f().presenter->createNewProjectTask(config);

        // Exactly one task is queued, and every field checked below is read from that one recorded
        // call.
        QCOMPARE(f().tasks.calls.size(), 1);
        const auto &call = f().tasks.calls[0];
        QCOMPARE(call.operation, QString("createNewProjectTask"));
        QCOMPARE(call.projectId, QString("kept-id"));
        QCOMPARE(call.config->name, QString("My_Game"));
        QCOMPARE(call.config->displayName, QString("My Game"));
        QCOMPARE(call.config->path, f().path("projects/My_Game"));
        QCOMPARE(call.config->plugins, QStringList({"Foo", "Bar"}));
        QCOMPARE(call.config->defaultWorld, QString("My_Game"));
        QVERIFY(call.config->videoSettings.has_value());
        // The project file is named after the completed name inside the completed folder, not
        // after the display name.
        QCOMPARE(call.path, f().path("projects/My_Game/My_Game.project"));
        // A new project carries no demo. aDemoCopyGetsANewIdAndKeepsItsPlugins checks the opposite
        // case.
        QVERIFY(!call.demo);
        // The defaults follow the request.
        QCOMPARE(f().presenter->defaultProjectPath(), f().path("projects"));
    }

    // A location typed with a trailing blank keeps the blank only if a folder with that exact name
    // exists. Otherwise it is trimmed. For example, "projects " with no such folder gives
    // projects/Game.
    void theLocationKeepsATrailingBlankOnlyWhenItNamesAFolder_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing folder") << true;
        QTest::newRow("no folder") << false;
    }

    void theLocationKeepsATrailingBlankOnlyWhenItNamesAFolder()
    {
        QFETCH(bool, exists);
        // The blank is part of the typed path itself, not of the folder name that follows it.
        const QString typed = f().path("projects ");
        if (exists)
            QVERIFY(QDir().mkpath(typed));
        // No validateProject() call comes first here. createNewProjectTask() completes the path on
        // its own.
        f().presenter->createNewProjectTask(Fakes::projectConfig("Game", typed, "sdk-1"));
        QCOMPARE(f().tasks.calls.size(), 1);
        // Fs::join() of the expected location and "Game" gives the folder the request must carry
        // in each row.
        QCOMPARE(f().tasks.calls[0].config->path, Fs::join(exists ? typed : typed.trimmed(), "Game"));
    }

    // Both rows ask for Empty and Vr. With Cs_Dnc they come out as their Dnc counterparts. With
    // Cs_Vs they are left as asked.
    void appTemplates_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<QVector<Pr::AppTemplate>>("expected");
        QTest::newRow("Cs_Dnc") << Pr::AppApi::Cs_Dnc
                                << QVector<Pr::AppTemplate>{Pr::AppTemplate::EmptyDnc, Pr::AppTemplate::VrDnc};
        QTest::newRow("Cs_Vs") << Pr::AppApi::Cs_Vs
                               << QVector<Pr::AppTemplate>{Pr::AppTemplate::Empty, Pr::AppTemplate::Vr};
    }

    void appTemplates()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(QVector<Pr::AppTemplate>, expected);
        Pr::Config config = Fakes::projectConfig("Game", f().path("projects"), "sdk-1");
        config.appApi = api;
        // The same requested templates are used in every row, so the only difference between rows
        // is what api does to them.
        config.appTemplates = {Pr::AppTemplate::Empty, Pr::AppTemplate::Vr};
        f().presenter->createNewProjectTask(config);
        QCOMPARE(f().tasks.calls.size(), 1);
        QCOMPARE(f().tasks.calls[0].config->appTemplates, expected);
    }

    // Copying a demo fetches the demo by its id and queues a copy under a fresh project id.
    void aDemoCopyGetsANewIdAndKeepsItsPlugins()
    {
        const QString demoFolder = f().path("demos/rig");
        // The demo's folder must exist and be registered in f().packages.demos before the request,
        // or the presenter cannot find it by id.
        QVERIFY(QDir().mkpath(demoFolder));
        Pk::Demo demo;
        demo.id = "rig";
        demo.name = "Rig";
        demo.version = "1.0";
        // insert() is keyed by folder, while the request names the demo only by demo.id, "rig".
        QVERIFY(f().packages.demos.insert(demoFolder, demo));
        Pr::Config config = Fakes::projectConfig("Copy", f().path("projects"), "sdk-1");
        config.id = "caller-id";
        config.demoId = "rig";
        // After the copy the first entry comes out as Foo, so the list holds Foo twice. Duplicates
        // are not removed for a demo copy.
        config.plugins = QStringList{"BrakmorFoo", "Foo"};
        f().presenter->createCopyDemoTask(config);

        QCOMPARE(f().tasks.calls.size(), 1);
        const auto &call = f().tasks.calls[0];
        // The id set by the caller is dropped, and a new non-empty one is used instead.
        QVERIFY(call.projectId != "caller-id");
        QVERIFY(!call.projectId.isEmpty());
        QCOMPARE(call.config->plugins, QStringList({"Foo", "Foo"}));
        // The call carries the demo found by id, which is why call.demo->id can be compared.
        QVERIFY(call.demo);
        QCOMPARE(call.demo->id, QString("rig"));
    }

    // A demo id that is not registered queues nothing. It is reported once as a soft assert, which
    // LogCapture collects while it is in scope.
    void aDemoThatIsNotInstalledQueuesNothing()
    {
        Fakes::LogCapture log;
        Pr::Config config = Fakes::projectConfig("Copy", f().path("projects"), "sdk-1");
        config.demoId = "gone";
        f().presenter->createCopyDemoTask(config);
        QVERIFY(f().tasks.calls.isEmpty());
        // Exactly one soft assert is expected: the single lookup failure, with no second report
        // from queueing.
        QCOMPARE(log.softAsserts().size(), 1);
    }

    // Each row must fail validateProject() with that exact text. The vendor column only matters
    // because refusals() turns the editor plugin on.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("text");
        // 237 'a' characters are 237 bytes in UTF-8, which is over the byte limit. The expected
        // text takes the limit from Pr::MAX_PROJECT_NAME_BYTES rather than from a literal.
        QTest::newRow("237 bytes") << QString(237, 'a') << "Local"
                                   << QStringLiteral("Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.").arg(Pr::MAX_PROJECT_NAME_BYTES);
        QTest::newRow("quote") << "a\"b" << "Local"
                               << "Project name may contain only letters, numbers, spaces, hyphens (-) and "
                                  "underscores (_). It cannot start with a digit or a hyphen.";
        // ".." consists only of characters the name rule does not allow, so it gets the same
        // character-rule text as the quote row.
        QTest::newRow("dots") << ".." << "Local"
                              << "Project name may contain only letters, numbers, spaces, hyphens (-) and "
                                 "underscores (_). It cannot start with a digit or a hyphen.";
        // The name "Game" is valid, so this row's refusal can only come from the plugin vendor.
        QTest::newRow("vendor with a slash") << "Game" << "a/b" << "Plugin vendor should be a valid identifier";
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, vendor);
        QFETCH(QString, text);
        Pr::Config config = Fakes::projectConfig(name, f().path("projects"), "sdk-1");
        // Turning the editor plugin on, with a valid plugin name, makes the vendor part of
        // validation. The other rows pass the valid vendor "Local".
        config.editorPlugin = true;
        config.editorPluginName = "Tool";
        config.editorPluginVendor = vendor;
        QCOMPARE(f().presenter->validateProject(config), text);
        // A refusal leaves no folder behind. An accepted validation, by contrast, creates one.
        QVERIFY(!QDir(f().path("projects")).exists());
        QVERIFY(f().tasks.calls.isEmpty());
    }

    // A single hidden file is enough to make the target folder count as not empty.
    void aFolderThatHoldsSomethingIsRefused()
    {
        QVERIFY(QDir().mkpath(f().path("projects/Game")));
        QVERIFY(QFile(f().path("projects/Game/.keep")).open(QIODevice::WriteOnly));
        QCOMPARE(f().presenter->validateProject(Fakes::projectConfig("Game", f().path("projects"), "sdk-1")),
                 QString("Target project location is not empty"));
        // The refusal only reads the folder: the file placed there is still present afterwards.
        QVERIFY(QFile::exists(f().path("projects/Game/.keep")));
        QVERIFY(f().tasks.calls.isEmpty());
    }

    // A second request naming a folder that a queued request already targets is refused as a
    // duplicate, before the first request has put anything in the folder.
    void aSecondRequestForTheSameFolderIsADuplicate()
    {
        const Pr::Config config = Fakes::projectConfig("Game", f().path("projects"), "sdk-1");
        QCOMPARE(f().presenter->validateProject(config), QString());
        // The accepted validation has just created projects/Game, and it is empty.
        QVERIFY(QDir(f().path("projects/Game")).exists());
        // The request waits: no task is running yet, the folder is still empty.
        f().tasks.result = {};
        f().presenter->createNewProjectTask(config);
        QCOMPARE(f().presenter->validateProject(config),
                 QString("You already have project \u2068Game\u2069 in this location"));
    }

    // The first configure passes true and Source. The second passes neither and so takes the
    // defaults. The two recorded calls show what each combination carries.
    void migrationFlags()
    {
        const QString id = addGame();
        const Pr::Config config = Fakes::projectConfig("Game", f().path("projects"), "sdk-1");
        f().presenter->createConfigureProjectTask(id, config, true, Pr::MigrationFlags::Source);
        // The first task is ended in f().tasks, and its finish is then signalled. Between the two
        // requests the project is therefore no longer busy, and the second request is queued
        // rather than refused.
        f().tasks.end(id);
        Q_EMIT f().tasks.taskFinished(id, Pr::ProjectTaskData{"Game", config, false, Pr::TaskType::Configure, {}});
        f().presenter->createConfigureProjectTask(id, config);
        QCOMPARE(f().tasks.calls.size(), 2);
        // The flags are compared as integers. The first call carries the value the test fixes for
        // its arguments, and the call with default arguments carries 0.
        QCOMPARE(static_cast<int>(f().tasks.calls[0].flags), 9);
        QCOMPARE(static_cast<int>(f().tasks.calls[1].flags), 0);
        QVERIFY(!f().tasks.calls[0].dropCrossOs);
        // A configure carries a list of one file, and the path of the project file it rewrites.
        QCOMPARE(f().tasks.calls[0].fileList.size(), 1);
        QCOMPARE(f().tasks.calls[0].path, f().path("projects/Game/Game.project"));
        // projectConfig() set no id, yet the queued config carries the project's id. The presenter
        // fills it in from the id argument.
        QCOMPARE(f().tasks.calls[0].config->id, id);
    }

    void theDropChoiceIsCarried()
    {
        const QString id = addGame();
        // The fifth argument is the choice to drop the other OS. It must reach the queued call
        // unchanged.
        f().presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                                  false, Pr::MigrationFlags::None, true);
        QCOMPARE(f().tasks.calls.size(), 1);
        QVERIFY(f().tasks.calls[0].dropCrossOs);
    }

    // Both rows use the same backup. The only difference is whether the configure that follows it
    // drops the other OS.
    void aBackupRunsBeforeTheConfigurationWithTheFileList_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("keeping the other OS") << false;
        QTest::newRow("dropping it") << true;
    }

    // A backup request queues only the backup. The configure is queued by the presenter once the
    // backup's finish is signalled, and it keeps the flags and drop choice given with the backup
    // request.
    void aBackupRunsBeforeTheConfigurationWithTheFileList()
    {
        QFETCH(bool, drop);
        const QString id = addGame();
        const QString backup = f().presenter->defaultBackupPath(id);
        // The default backup folder is a sibling of the project folder: projects/Game becomes
        // projects/Game_backup.
        QCOMPARE(backup, f().path("projects/Game_backup"));
        QCOMPARE(f().presenter->checkBackupPath(id, backup), QString());
        const Pr::Config config = Fakes::projectConfig("Game", f().path("projects"), "sdk-1");
        f().presenter->createBackupProjectTask(id, config, false, Pr::MigrationFlags::VsCode, backup, drop);
        QCOMPARE(f().tasks.calls.size(), 1);
        QCOMPARE(f().tasks.calls[0].operation, QString("createBackupProjectTask"));
        // The backup call carries the folder exactly as it was checked.
        QCOMPARE(f().tasks.calls[0].backupFolder, backup);

        // The backup is ended before taskFinished is emitted. This is the same order
        // migrationFlags uses, and it lets the follow-up configure be queued for the same project.
        f().tasks.end(id);
        Q_EMIT f().tasks.taskFinished(id, Pr::ProjectTaskData{"Game", config, false, Pr::TaskType::Backup, {}});
        QCOMPARE(f().tasks.calls.size(), 2);
        QCOMPARE(f().tasks.calls[1].operation, QString("createConfigureProjectTask"));
        QCOMPARE(f().tasks.calls[1].fileList.size(), 1);
        // This is the integer the follow-up configure carries for the VsCode flag given with the
        // backup. The `false` argument does not add to it.
        QCOMPARE(static_cast<int>(f().tasks.calls[1].flags), 2);
        // The drop choice given with the backup request survives into the configure, so each row
        // checks its own value here.
        QCOMPARE(f().tasks.calls[1].dropCrossOs, drop);
    }

    // When Game_backup already exists, the default moves on to a numbered name: Game_backup_2.
    void theDefaultBackupFolderIsFree()
    {
        const QString id = addGame();
        QVERIFY(QDir().mkpath(f().path("projects/Game_backup")));
        QCOMPARE(f().presenter->defaultBackupPath(id), f().path("projects/Game_backup_2"));
    }

    // Known by place, not by text: a link to the project, or to a folder in it, leads into it.
    void aBackupInsideTheProjectIsRefused_data()
    {
        // In tree, an entry with " -> " makes a link, an entry ending in "/" makes a folder, and
        // any other entry makes a file. Every row names the project folder or something under it.
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("tree");
        QTest::newRow("the project folder") << "projects/Game" << QStringList();
        QTest::newRow("inside it") << "projects/Game/backup" << QStringList();
        // The "." and "x/.." steps cancel out, so this names projects/Game/backup spelled another
        // way.
        QTest::newRow("inside it, written loosely") << "projects/Game/./x/../backup/" << QStringList();
        QTest::newRow("through a link to it") << "elsewhere/game/backup" << QStringList{"elsewhere/game -> ../projects/Game"};
        // The link itself is outside the project, but the folder it leads to is projects/Game/sub.
        QTest::newRow("a link to a folder in it")
            << "elsewhere/sub" << QStringList{"projects/Game/sub/", "elsewhere/sub -> ../projects/Game/sub"};
    }

    // Folders outside the project are accepted even when their text starts with the project path.
    void aBackupBesideTheProjectMayGo_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("beside it") << "projects/Game_backup";
        // "projects/Gamer" begins with the text "projects/Game" but is a sibling folder. A plain
        // prefix comparison of the text would wrongly refuse it.
        QTest::newRow("a name the project's begins") << "projects/Gamer";
    }

    void aBackupBesideTheProjectMayGo()
    {
        QFETCH(QString, relative);
        const QString id = addGame();
        QCOMPARE(f().presenter->checkBackupPath(id, f().path(relative)), QString());
    }

    // A backup goes only into a folder that holds nothing: the dialog says so as the folder is
    // chosen, and a request for such a folder queues nothing and changes nothing.
    void aBackupIntoAFolderThatHoldsSomethingIsRefused_data()
    {
        // present lists the entries made before the check. refusal is the expected text, or empty
        // when the folder is accepted.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a file of the user's") << QStringList{"projects/Old/notes.txt"}
                                              << "Backup location is not empty";
        QTest::newRow("a hidden file") << QStringList{"projects/Old/.keep"} << "Backup location is not empty";
        QTest::newRow("an empty folder in it") << QStringList{"projects/Old/sub/"} << "Backup location is not empty";
        QTest::newRow("a file in its place") << QStringList{"projects/Old"} << "Backup location is not a folder";
        // A link is refused as a link whatever it leads to: full, empty or missing.
        QTest::newRow("a link to a folder holding files")
            << QStringList{"disk/Old/notes.txt", "projects/Old -> disk/Old"} << "Backup location is a link";
        QTest::newRow("a link to an empty folder")
            << QStringList{"disk/Old/", "projects/Old -> disk/Old"} << "Backup location is a link";
        QTest::newRow("a link leading nowhere") << QStringList{"projects/Old -> disk/Old"} << "Backup location is a link";
        // An empty folder, and no folder at all, are the two accepted cases.
        QTest::newRow("an empty folder") << QStringList{"projects/Old/"} << QString();
        QTest::newRow("nothing yet") << QStringList{} << QString();
    }

    void aBackupIntoAFolderThatHoldsSomethingIsRefused()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, refusal);
        const QString id = addGame();
        // f().path("") is the root, so the entries in present are relative to it.
        QVERIFY(Fakes::makeTree(f().path(""), present));
        // The tree is recorded before the check so that the test can later show that neither the
        // check nor the request changed anything.
        const QStringList before = Fakes::snapshotTree(f().path("projects"));
        const QString backup = f().path("projects/Old");
        // The same text is expected from the check here and from the request's notice below.
        QCOMPARE(f().presenter->checkBackupPath(id, backup), refusal);

        f().presenter->createBackupProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                               false, Pr::MigrationFlags::None, backup);
        // When the folder is accepted, exactly one backup is queued and no notice is shown. When
        // it is refused, the reverse happens.
        QCOMPARE(f().tasks.calls.size(), refusal.isEmpty() ? 1 : 0);
        QCOMPARE(f().notes.messages.size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty())
            QCOMPARE(f().notes.messages[0].text, refusal);
        // The tree is unchanged even in the accepted rows, because queueing a backup does not
        // write anything by itself.
        QCOMPARE(Fakes::snapshotTree(f().path("projects")), before);
    }

    // A folder that this user cannot list may hold anything: refused, and saying why. Root lists
    // every folder, so the case runs as an ordinary user.
    void aBackupIntoAFolderThatCannotBeReadIsRefused()
    {
        // When running as root, the case is handed to passesAsUnprivilegedChild() and only its
        // result is checked here.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        const QString id = addGame();
        QVERIFY(Fakes::makeTree(f().path(""), {"projects/Old/notes.txt"}));
        const QString backup = f().path("projects/Old");
        // Mode 0300 leaves the owner write and search permission but no read permission. The
        // folder can be entered but its entries cannot be listed.
        QCOMPARE(::chmod(QFile::encodeName(backup).constData(), 0300), 0);
        // The guard restores 0755 on every exit from the test, including an early return from a
        // failed QCOMPARE, so the tree can be read and removed afterwards.
        const auto open = qScopeGuard([&backup] { ::chmod(QFile::encodeName(backup).constData(), 0755); });
        const QStringList before = Fakes::snapshotTree(f().path("projects"));
        // The folder does hold notes.txt, but what it holds cannot be known, so it gets its own
        // refusal rather than "not empty".
        QCOMPARE(f().presenter->checkBackupPath(id, backup), QString("Backup location cannot be read"));

        f().presenter->createBackupProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                               false, Pr::MigrationFlags::None, backup);
        QVERIFY(f().tasks.calls.isEmpty());
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].text, QString("Backup location cannot be read"));
        QCOMPARE(Fakes::snapshotTree(f().path("projects")), before);
    }

    // A ".." after a link leads the system to another folder than the path's text names: the
    // check looks at the folder that the backup is then asked to fill.
    void theBackupFolderIsCheckedWhereTheBackupGoes_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the folder the text names holds files") << "a/Old/notes.txt" << "Backup location is not empty";
        QTest::newRow("the folder the system reaches holds files") << "deep/Old/notes.txt" << QString();
    }

    void theBackupFolderIsCheckedWhereTheBackupGoes()
    {
        QFETCH(QString, filled);
        QFETCH(QString, refusal);
        const QString id = addGame();
        // The link and deep/x are made in every row. The folder named by filled is the only thing
        // that differs between rows.
        QVERIFY(Fakes::makeTree(f().path(""), {"a/link -> deep/x", "deep/x/", filled}));
        // Cleaned as text, the path is a/Old. The other reading, through the link, is the one the
        // row names call the folder the system reaches.
        const QString typed = f().path("a/link/../Old");
        QCOMPARE(f().presenter->checkBackupPath(id, typed), refusal);

        f().presenter->createBackupProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                               false, Pr::MigrationFlags::None, typed);
        QCOMPARE(f().tasks.calls.size(), refusal.isEmpty() ? 1 : 0);
        if (refusal.isEmpty())
            QCOMPARE(f().tasks.calls[0].backupFolder, f().path("a/Old"));
    }

    // A folder that filled after the check fails the backup; the message says why, and where.
    void aBackupThatMeetsAFilledFolderSaysWhy_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("reason");
        QTest::newRow("filled") << QStringList{"projects/Old/notes.txt"} << "Backup location is not empty";
        QTest::newRow("a file in its place") << QStringList{"projects/Old"} << "Backup location is not a folder";
        // With nothing made, the notice is the general failure text alone, with no reason
        // appended.
        QTest::newRow("still free") << QStringList{} << QString();
    }

    void aBackupThatMeetsAFilledFolderSaysWhy()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, reason);
        const QString id = addGame();
        const QString backup = f().path("projects/Old");
        const Pr::Config config = Fakes::projectConfig("Game", f().path("projects"), "sdk-1");
        // With the folder still free, the request queues the backup without any notice.
        f().presenter->createBackupProjectTask(id, config, false, Pr::MigrationFlags::None, backup);
        QCOMPARE(f().tasks.calls.size(), 1);
        // The signals carry the config the presenter itself queued, not the test's own config.
        const Pr::ProjectTaskData data{"Game", f().tasks.calls[0].config, false, Pr::TaskType::Backup, {}};
        // The task is signalled as started before the folder fills, just as a real backup could
        // meet a folder filled after it was checked.
        Q_EMIT f().tasks.taskStarted(id, data);
        QVERIFY(Fakes::makeTree(f().path(""), present));

        f().tasks.end(id);
        // taskIncomplete before taskFinished marks the backup as not done. No configure is queued
        // after it, so the call count stays at 1.
        Q_EMIT f().tasks.taskIncomplete(id, data);
        Q_EMIT f().tasks.taskFinished(id, data);

        QCOMPARE(f().tasks.calls.size(), 1);
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].title, QString("Project Configuration Failed"));
        const QString failed("The backup could not be completed; the project was not changed.");
        QCOMPARE(f().notes.messages[0].text,
                 reason.isEmpty() ? failed
                                  : failed + "<br>" + reason + ": " + QtExtras::leftToRight(backup.toHtmlEscaped()));
    }

    // The data rows above give each path to refuse. Both the check and the request must give the
    // same refusal.
    void aBackupInsideTheProjectIsRefused()
    {
        QFETCH(QString, relative);
        QFETCH(QStringList, tree);
        const QString id = addGame();
        // The tree for the row's links and folders is made before the check, so the link rows can
        // be followed.
        QVERIFY(Fakes::makeTree(f().path(""), tree));
        QCOMPARE(f().presenter->checkBackupPath(id, f().path(relative)),
                 QString("The backup folder must be outside the project folder."));
        f().presenter->createBackupProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                               false, Pr::MigrationFlags::None, f().path(relative));
        QVERIFY(f().tasks.calls.isEmpty());
        QCOMPARE(f().notes.messages.size(), 1);
        // The refusal of a request is shown as a warning notice rather than queued.
        QCOMPARE(f().notes.messages[0].level, QString("warning"));
        QCOMPARE(f().notes.messages[0].text, QString("The backup folder must be outside the project folder."));
    }

    // A bind mount shows the project at a second path that no link names: the backup is refused
    // there as in the project's folder.
    void aBackupIntoABindMountOfTheProjectIsRefused()
    {
        // The macro gives the test its own mount namespace, so the bind mount below stays within
        // this test.
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        const QString id = addGame();
        QVERIFY(QDir().mkpath(f().path("mounted")));
        // After binding, mounted shows projects/Game, but no link names it. mounted/backup is
        // therefore inside the project only as the system sees it.
        QVERIFY(Fakes::bindMount(f().path("projects/Game"), f().path("mounted")));
        QCOMPARE(f().presenter->checkBackupPath(id, f().path("mounted/backup")),
                 QString("The backup folder must be outside the project folder."));
    }

    // One project per folder: a backup is refused in another listed project's folder, however its
    // path is spelled, and around one (whose folder may be gone for now), where a removal of either
    // would take the other's files. The refusal names that project, as a new project's does.
    void aBackupInOrAroundAnotherProjectIsRefused_data()
    {
        // otherGone removes Other's folder after Other has been listed. bound, when not empty, is
        // bound onto mounted. devices is the devices arrangement for the row.
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("otherGone");
        // A folder shown at "mounted" through a bind mount.
        QTest::addColumn<QString>("bound");
        QTest::addColumn<Fakes::Devices>("devices");
        QTest::addColumn<QString>("refusal");
        // Both texts name Other between Unicode isolate marks, in the same way the
        // duplicate-project refusal names Game.
        const QString inside("The backup folder must be outside the folders of other projects: this one is inside "
                             "the folder of project \u2068Other\u2069.");
        const QString around("The backup folder must not hold the folders of other projects: this one holds the "
                             "folder of project \u2068Other\u2069.");
        // row() adds one test row for each arrangement that Fakes::devicesMet() returns. The
        // true-or-false it passes is whether the row uses a bind mount, so one case can become
        // several rows with device-specific names.
        const auto row = [](const char *name, const QString &relative, const QStringList &tree, bool otherGone,
                            const QString &refusal, const QString &bound = QString()) {
            for (const Fakes::Devices devices : Fakes::devicesMet(!bound.isEmpty()))
                QTest::newRow(qPrintable(Fakes::devicesRowName(name, devices)))
                    << relative << tree << otherGone << bound << devices << refusal;
        };
        row("inside another project", "projects/Other/backup", {}, false, inside);
        row("another project's folder", "projects/Other", {}, false, inside);
        row("through a link into another project", "elsewhere/backup", {"elsewhere -> projects/Other"}, false, inside);
        // projects holds the folder Other is listed at, even though that folder has been removed.
        // The listing is what counts, not what is on disk.
        row("around another project whose folder is gone", "projects", {}, true, around);
        // Other's folder no longer exists, but its listed path is still the folder of that
        // project.
        row("where another project's folder is gone", "projects/Other", {}, true, inside);
        // mounted shows projects/Other/source, so mounted/backup lies inside Other, reached
        // through the bind alone.
        row("through a bind of a folder inside another project", "mounted/backup", {"projects/Other/source/"}, false,
            inside, "projects/Other/source");
    }

    void aBackupInOrAroundAnotherProjectIsRefused()
    {
        QFETCH(QString, relative);
        QFETCH(QStringList, tree);
        QFETCH(bool, otherGone);
        QFETCH(QString, bound);
        QFETCH(Fakes::Devices, devices);
        QFETCH(QString, refusal);
        // The macro sets up the devices arrangement of the row before any path is made.
        QUILLORY_MEET_DEVICES(devices);
        if (!bound.isEmpty()) {
            // A namespace of the test's own is taken only for rows that bind, so other rows need
            // nothing beyond the devices arrangement.
            QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        }
        const QString id = addGame();
        // Other is listed with the same SDK as Game, so the only thing that differs is where its
        // folder lies.
        QVERIFY(!f().addProject(f().path("projects/Other"), "Other", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}).isEmpty());
        if (otherGone)
            QVERIFY(QDir(f().path("projects/Other")).removeRecursively());
        QVERIFY(Fakes::makeTree(f().path(""), tree));
        if (!bound.isEmpty()) {
            QVERIFY(QDir().mkpath(f().path("mounted")));
            QVERIFY(Fakes::bindMount(f().path(bound), f().path("mounted")));
        }
        // The same refusal is expected from the check and, below, from the request's notice, with
        // nothing queued.
        QCOMPARE(f().presenter->checkBackupPath(id, f().path(relative)), refusal);
        f().presenter->createBackupProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                               false, Pr::MigrationFlags::None, f().path(relative));
        QVERIFY(f().tasks.calls.isEmpty());
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].text, refusal);
    }

    // Both names would be refused for a new project. A project that already carries them must
    // still configure.
    void anOlderProjectNameStillConfigures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("digit first") << "3D Game";
        QTest::newRow("longer than a new name may be") << QString(240, 'a');
    }

    void anOlderProjectNameStillConfigures()
    {
        QFETCH(QString, name);
        const QString file = f().writeProject(f().path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        QByteArray bytes = *f().packages.fs.readFile(file, 1 << 20);
        // The name is replaced in the raw bytes, which relies on the file spelling the entry
        // exactly as "name": "Game".
        bytes.replace("\"name\": \"Game\"", "\"name\": \"" + name.toUtf8() + '"');
        QVERIFY(f().packages.fs.writeFile(file, bytes));
        // import() gives the new id on success. The check confirms the file was taken in with the
        // edited name.
        const auto id = f().projects->import(file);
        QVERIFY(id);
        QCOMPARE(f().projects->find(*id)->settings.name, name);
        // The configure is queued with no notice, so the name rules for new projects do not apply
        // here.
        f().presenter->createConfigureProjectTask(*id, Fakes::projectConfig(name, f().path("projects"), "sdk-1"));
        QCOMPARE(f().tasks.calls.size(), 1);
        QVERIFY(f().notes.messages.isEmpty());
    }

    // The user edits the project file by hand while the program runs: the name, the world to
    // start with and a choice the form offers. What the program shows and what it writes back
    // start from the file as it stands: the list and a dialog opened afterwards take the new name,
    // a configure keeps what its form left as it showed it whenever the form was opened (a name
    // added to a project that had none too), and a rename keeps the rest.
    void whatIsRewrittenStartsFromTheFileAsItStands_data()
    {
        // request selects the action. openedBefore says whether the form was read before the hand
        // edit. nameBefore is the display name before that edit, and empty means no name at all.
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("openedBefore");
        QTest::addColumn<QString>("nameBefore");
        QTest::newRow("configure, the form opened after the edit") << "configure" << false << "Game";
        QTest::newRow("configure, the form opened before the edit") << "configure" << true << "Game";
        QTest::newRow("configure, a name added") << "configure" << true << "";
        QTest::newRow("configure with a backup") << "backup" << true << "Game";
        QTest::newRow("rename") << "rename" << false << "Game";
    }

    void whatIsRewrittenStartsFromTheFileAsItStands()
    {
        QFETCH(QString, request);
        QFETCH(bool, openedBefore);
        QFETCH(QString, nameBefore);
        const QString id = addGame();
        const QString file = f().path("projects/Game/Game.project");
        // edit() rewrites three settings in project_settings and writes the file back. An empty
        // name removes display_name, so the project has no display name.
        const auto edit = [&](const QString &name, const QString &world, bool aiDocs) {
            QJsonObject object = QJsonDocument::fromJson(*f().packages.fs.readFile(file, 1 << 20)).object();
            QJsonObject settings = object.value("project_settings").toObject();
            if (name.isEmpty())
                settings.remove("display_name");
            else
                settings.insert("display_name", name);
            settings.insert("starting_world", world);
            settings.insert("ai_docs", aiDocs);
            object.insert("project_settings", settings);
            return bool(f().packages.fs.writeFile(file, QJsonDocument(object).toJson()));
        };
        // The first edit sets the row's starting name, a blank world and no AI docs. The second
        // edit, below, is the one made by hand while the program runs.
        QVERIFY(edit(nameBefore, "", false));
        const auto open = [&] { return f().presenter->getProject(id); };
        // When the form is not opened before the edit, the default Project is only a placeholder,
        // and it is replaced below by a fresh open().
        const Pr::Project before = openedBefore ? open() : Pr::Project();
        QVERIFY(edit("Oil Rig", "harbour", true));

        if (request == "rename") {
            f().presenter->renameProject(id, "Oil Rig 2");
            // The file is read back directly, so the check sees what renameProject() wrote, not
            // what the list holds.
            const auto saved = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(file)).object());
            QVERIFY(saved);
            QCOMPARE(saved->settings.displayName, QString("Oil Rig 2"));
            // The world set by the hand edit survives the rename.
            QCOMPARE(saved->settings.startingWorld, QString("harbour"));
            return;
        }
        // The form shows the project it was opened with and sends what it shows.
        const Pr::Project opened = openedBefore ? before : open();
        // A form opened before the edit still shows the old name. A form opened after it shows
        // "Oil Rig".
        QCOMPARE(opened.settings.displayName, QString(openedBefore ? nameBefore : "Oil Rig"));
        if (!openedBefore)
            QCOMPARE(f().model->data(f().model->getIndex(id), App::Private::ProjectModel::DisplayNameRole).toString(),
                     QString("Oil Rig"));
        // The config is built from the project as the form showed it, so it may carry the old
        // name.
        const Pr::Config config =
            Pr::makeConfigFromProject(Fakes::projectConfig("Game", f().path("projects"), "sdk-1"), opened);
        if (request == "backup")
            f().presenter->createBackupProjectTask(id, config, false, Pr::MigrationFlags::None,
                                                   f().presenter->defaultBackupPath(id));
        else
            f().presenter->createConfigureProjectTask(id, config);
        QCOMPARE(f().tasks.calls.size(), 1);
        if (request == "backup") {
            // The backup is ended and its finish signalled, so that the configure following it is
            // queued.
            f().tasks.end(id);
            Q_EMIT f().tasks.taskFinished(id, Pr::ProjectTaskData{"Game", config, false, Pr::TaskType::Backup, {}});
            QCOMPARE(f().tasks.calls.size(), 2);
        }
        // The last call is the configure itself, in both the configure rows and the backup row.
        const auto &call = f().tasks.calls.last();
        QCOMPARE(call.operation, QString("createConfigureProjectTask"));
        // Even when the form showed "Game", the name sent is the one the file holds now. The same
        // holds for aiDocs and for the world carried by call.project.
        QCOMPARE(call.config->displayName, QString("Oil Rig"));
        QCOMPARE(call.config->aiDocs, true);
        QVERIFY(call.project);
        QCOMPARE(call.project->settings.displayName, QString("Oil Rig"));
        QCOMPARE(call.project->settings.startingWorld, QString("harbour"));
        QVERIFY(f().notes.messages.isEmpty());
    }

    // The project file edited by hand to a name that leads out of the project, or that a command
    // line would take apart: Run starts the program of the name the list holds, never one the
    // name leads to, and says the file was not taken in. Import refuses such a file too.
    void anEditedNameNoToolTakesIsNotTakenIn_data()
    {
        // Both names are raw bytes spliced into the file's JSON text.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("leading out of the project") << QByteArray("../../../outside/evil");
        QTest::newRow("a dollar") << QByteArray("a$b");
    }

    void anEditedNameNoToolTakesIsNotTakenIn()
    {
        QFETCH(QByteArray, name);
        const QString id = addGame();
        // program() writes a shell script that records that it ran by writing to marker, and makes
        // it executable by its owner only.
        const auto program = [this](const QString &path, const QString &marker) {
            return QDir().mkpath(Fs::getPath(path))
                   && Fakes::writeFile(path, ("#!/bin/sh\necho ran > '" + marker + "'\n").toUtf8())
                   && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        const QString listedRan = f().path("listed-ran");
        const QString outsideRan = f().path("outside-ran");
        // The program of the listed name lives at projects/Game/bin/Game_x64.
        QVERIFY(program(f().path("projects/Game/bin/Game_x64"), listedRan));
        // From projects/Game/bin, the name ../../../outside/evil with _x64 added leads to
        // outside/evil_x64. This is the program that must not run.
        QVERIFY(program(f().path("outside/evil_x64"), outsideRan));
        const QString file = f().path("projects/Game/Game.project");
        QByteArray bytes = *f().packages.fs.readFile(file, 1 << 20);
        QVERIFY(bytes.contains("\"name\": \"Game\""));
        // The bytes are spliced in as they are, so the file holds the bad name exactly.
        bytes.replace("\"name\": \"Game\"", "\"name\": \"" + name + "\"");
        QVERIFY(f().packages.fs.writeFile(file, bytes));

        f().presenter->runProject(id);
        // QTRY_VERIFY keeps processing events until the marker appears, because the program is
        // started without waiting for it.
        QTRY_VERIFY(QFile::exists(listedRan));
        QVERIFY(!QFile::exists(outsideRan));
        // The list keeps "Game" because the edited file was not taken in.
        QCOMPARE(f().projects->find(id)->settings.name, QString("Game"));
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].title, QString("Project File Not Read"));
        QVERIFY(f().notes.messages[0].text.contains("the project name is not a valid file name"));

        // Removing the project from the list first lets import() treat the same file as new, and
        // it refuses the file as Invalid.
        QVERIFY(f().projects->remove(id));
        QCOMPARE(f().projects->import(file).error(), Pr::Error::Invalid);
        QVERIFY(f().tasks.calls.isEmpty());
    }

    // A project file that does not read whole (an editor's save caught half way) leaves the
    // project listed as it was, and says so; once whole again, the edit is taken in.
    void aFileThatDoesNotReadLeavesTheProjectAsItWas()
    {
        const QString id = addGame();
        const QString file = f().path("projects/Game/Game.project");
        const QByteArray bytes = *f().packages.fs.readFile(file, 1 << 20);
        // Keeping only the first half of the bytes leaves JSON that cannot be parsed.
        QVERIFY(f().packages.fs.writeFile(file, bytes.left(bytes.size() / 2)));

        // getProject() returns the settings from the last read that succeeded.
        QCOMPARE(f().presenter->getProject(id).settings.displayName, QString("Game"));
        QVERIFY(f().projects->find(id));
        QVERIFY(f().model->getIndex(id).isValid());
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].level, QString("warning"));
        QVERIFY(f().notes.messages[0].text.contains("the file is damaged or is not a project file"));

        QByteArray edited = bytes;
        // The whole original bytes are edited, so the file is valid again with a new display name.
        edited.replace("\"display_name\": \"Game\"", "\"display_name\": \"Oil Rig\"");
        QVERIFY(f().packages.fs.writeFile(file, edited));
        QCOMPARE(f().presenter->getProject(id).settings.displayName, QString("Oil Rig"));
        QCOMPARE(f().projects->find(id)->settings.displayName, QString("Oil Rig"));
        // The count stays at 1, so a successful read shows no further notice.
        QCOMPARE(f().notes.messages.size(), 1);
    }

    // The notice of a file that does not read names the project as the list does, in its own
    // direction, and says why: a damaged file, or one that only a newer program reads.
    void aFileThatDoesNotReadIsNamedWithWhy_data()
    {
        // shown is the name the notice must contain. reason is the cause the notice must give.
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");
        const QString damaged("the file is damaged or is not a project file");
        QTest::newRow("half written") << "Oil Rig" << "half" << "Oil Rig" << damaged;
        // With no display name, the notice falls back to the project name, "Game".
        QTest::newRow("no display name, half written") << "" << "half" << "Game" << damaged;
        QTest::newRow("a display name with an override and a place")
            << QString::fromUtf8("\u202Egir <%2>") << "half" << "[U+202E]gir &lt;%2&gt;" << damaged;
        // The version row gives the reason meant for files that only a newer program reads.
        QTest::newRow("a version not known") << "Oil Rig" << "version" << "Oil Rig"
                                             << "invalid format, try updating Quillory";
    }

    void aFileThatDoesNotReadIsNamedWithWhy()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, damage);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        const QString id = addGame();
        const QString file = f().path("projects/Game/Game.project");
        QJsonObject object = QJsonDocument::fromJson(*f().packages.fs.readFile(file, 1 << 20)).object();
        QJsonObject settings = object.value("project_settings").toObject();
        if (displayName.isEmpty())
            settings.remove("display_name");
        else
            settings.insert("display_name", displayName);
        object.insert("project_settings", settings);
        QByteArray bytes = QJsonDocument(object).toJson();
        QVERIFY(f().packages.fs.writeFile(file, bytes));
        // The intact file with the new display name is read first, so this name is the one
        // remembered when the damaged read fails.
        QCOMPARE(f().presenter->getProject(id).settings.displayName, displayName);
        if (damage == "half") {
            bytes = bytes.left(bytes.size() / 2);
        } else {
            // The version is set to a value this reader does not know, while the rest of the JSON
            // stays well formed.
            object.insert("version", "9");
            bytes = QJsonDocument(object).toJson();
        }
        QVERIFY(f().packages.fs.writeFile(file, bytes));

        QCOMPARE(f().presenter->getProject(id).settings.displayName, displayName);
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].title, QString("Project File Not Read"));
        QCOMPARE(f().notes.messages[0].text,
                 QString::fromUtf8("The project file of <b>\u2068%1\u2069</b><br>\u2066%2\u2069<br>could not be read "
                                   "as it stands now: %3. The project's settings as last read are used.")
                     .arg(shown, f().path("projects/Game"), reason));
    }

    // A project file that does not read as the project's record as it stands (another project's
    // copied over it, one cut in half, one of a newer program, a text of the user's): an action
    // that changes the project's folder or its file queues nothing and writes nothing, and says
    // that it was not done and why.
    void anActionOnAFileThatDoesNotReadIsNotDone_data()
    {
        // Each row pairs an action with a way the file fails to read. It also gives the notice
        // title and reason that action must show.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("standing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");
        const QString configure("Project Configuration Failed");
        const QString another("the file holds another project");
        const QString damaged("the file is damaged or is not a project file");
        QTest::newRow("configure, another project's") << "configure" << "another" << configure << another;
        QTest::newRow("configure, cut in half") << "configure" << "half" << configure << damaged;
        QTest::newRow("configure, a newer version")
            << "configure" << "newer" << configure << "invalid format, try updating Quillory";
        QTest::newRow("configure, not JSON") << "configure" << "text" << configure << damaged;
        QTest::newRow("configure with a backup") << "backup" << "another" << configure << another;
        QTest::newRow("cross-OS upgrade") << "upgrade" << "half" << "Cannot Upgrade to Cross-OS" << damaged;
        QTest::newRow("rename") << "rename" << "another" << "Rename failed" << another;
        QTest::newRow("keep data") << "keep data" << "half" << "Cannot Remove Project" << damaged;
    }

    void anActionOnAFileThatDoesNotReadIsNotDone()
    {
        QFETCH(QString, action);
        QFETCH(QString, standing);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        const QString id = addGame();
        const QString file = f().path("projects/Game/Game.project");
        // Other's file gives unreadProjectFile() a project file that belongs to another project.
        const QString other = f().writeProject(f().path("projects/Other"), "Other", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        // The damaged bytes are built from this project's file and the other's, according to
        // standing.
        const QByteArray bytes = Fakes::unreadProjectFile(Fakes::readFile(file), standing, Fakes::readFile(other));
        QVERIFY(f().packages.fs.writeFile(file, bytes));
        const QStringList before = Fakes::snapshotTree(f().path("projects/Game"));
        const Pr::Config config = Fakes::projectConfig("Game", f().path("projects"), "sdk-1");

        // Each action changes the project's folder or file. For the upgrade, an empty Config is
        // enough because it is refused before the config is used.
        if (action == "configure")
            f().presenter->createConfigureProjectTask(id, config);
        else if (action == "backup")
            f().presenter->createBackupProjectTask(id, config, false, Pr::MigrationFlags::None,
                                                   f().presenter->defaultBackupPath(id));
        else if (action == "upgrade")
            f().presenter->createCrossOsUpgradeTask(id, Pr::Config());
        else if (action == "rename")
            f().presenter->renameProject(id, "Oil Rig");
        else
            f().presenter->createRemoveProjectExceptDataTask(id);

        // Nothing is queued, the folder and the file bytes are unchanged, and the list keeps the
        // name it last read.
        QVERIFY(f().tasks.calls.isEmpty());
        QCOMPARE(Fakes::snapshotTree(f().path("projects/Game")), before);
        QCOMPARE(*f().packages.fs.readFile(file, 1 << 20), bytes);
        QCOMPARE(f().projects->find(id)->settings.displayName, QString("Game"));
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].level, QString("warning"));
        QCOMPARE(f().notes.messages[0].title, title);
        QVERIFY2(f().notes.messages[0].text.contains("could not be read as it stands now: " + reason + ". "),
                 qPrintable(f().notes.messages[0].text));
        // The notice must also say what was not done. Which of the four phrases it uses depends on
        // the action.
        QVERIFY2(f().notes.messages[0].text.contains(QRegularExpression("(not configured|not upgraded|not renamed|"
                                                                        "nothing was removed)")),
                 qPrintable(f().notes.messages[0].text));
    }

    // While a task of the project runs, the file is the task's to write: what it holds half way
    // is not taken into the list.
    void aFileATaskWritesIsNotTakenIn()
    {
        // Configuring the project makes it a task in the model, as isTask() confirms.
        const QString id = addGame();
        f().presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"));
        QCOMPARE(f().tasks.calls.size(), 1);
        QVERIFY(f().model->isTask(id));
        const QString file = f().path("projects/Game/Game.project");
        QByteArray bytes = *f().packages.fs.readFile(file, 1 << 20);
        bytes.replace("\"display_name\": \"Game\"", "\"display_name\": \"Oil Rig\"");
        // The file is edited while that task is in progress.
        QVERIFY(f().packages.fs.writeFile(file, bytes));

        // Reading the project returns the listed settings, not the half-written file, and no
        // notice is shown.
        QCOMPARE(f().presenter->getProject(id).settings.displayName, QString("Game"));
        QCOMPARE(f().projects->find(id)->settings.displayName, QString("Game"));
        QVERIFY(f().notes.messages.isEmpty());
    }

    // A configure saved over a quit, the project renamed by hand in its file before the next
    // start: the restored request carries the name the file holds.
    void aRestoredConfigureTakesTheNameEditedMeanwhile()
    {
        const QString id = addGame();
        App::ProjectCreator::ConfigureRequest request;
        request.configuration = Fakes::projectConfig("Game", f().path("projects/Game"), "sdk-1");
        request.configuration.id = id;
        request.configuration.displayName = "Game";
        request.project = *f().projects->find(id);
        // The saved request holds the project as listed and its file path. Both carry the name
        // "Game".
        request.projectFilePath = *f().projects->findProjectFilepath(id);
        {
            QFile file(f().savedRequests->path());
            QVERIFY(file.open(QIODevice::WriteOnly)
                    && App::ProjectCreatorSerializer::save(file, App::ProjectCreatorSerializer::Data{{}, {request}, {}}));
        }
        // The file named in the saved request is edited after saving, just as a user could edit it
        // between runs.
        QByteArray bytes = *f().packages.fs.readFile(request.projectFilePath, 1 << 20);
        bytes.replace("\"display_name\": \"Game\"", "\"display_name\": \"Oil Rig\"");
        QVERIFY(f().packages.fs.writeFile(request.projectFilePath, bytes));
        QCOMPARE(f().presenter->getProject(id).settings.displayName, QString("Oil Rig"));

        // restore(true) reads the saved requests and queues them. The configure then goes out with
        // the edited name.
        f().savedRequests->restore(true);
        QCOMPARE(f().tasks.calls.size(), 1);
        QCOMPARE(f().tasks.calls[0].operation, QString("createConfigureProjectTask"));
        QCOMPARE(f().tasks.calls[0].config->displayName, QString("Oil Rig"));
    }

    void theCrossOsUpgradeBuildsFromAnInstalledSdkFirst()
    {
        // An SDK for this OS is installed with the same version as the other OS's SDK. The
        // catalogue also offers one.
        QVERIFY(f().installSdk(Fakes::sdkOf("sdk-here", "2.20.0")));
        QVERIFY(f().offer({{"gantry-linux-2.20.0", Fakes::catalogueRecord("2.20.0")}}));
        // The project has only an OTHER SDK, 2.20.0, so an upgrade needs a HOST SDK of that
        // version.
        const QString id = addGame({{OTHER, Fakes::sdkOf("sdk-w", "2.20.0")}});

        const Pr::CrossOsSdkInfo installed = f().presenter->crossOsUpgradeSdkInfo(id);
        QVERIFY(installed.found);
        QVERIFY(installed.installed);
        QCOMPARE(installed.version, QString("2.20.0"));
        // The installed SDK is preferred, so nothing needs downloading and the size is 0.
        QCOMPARE(installed.size, quint64(0));

        f().presenter->createCrossOsUpgradeTask(id, f().presenter->createConfig());
        QCOMPARE(f().tasks.calls.size(), 1);
        QCOMPARE(f().tasks.calls[0].operation, QString("createCrossOsUpgradeTask"));
        // The upgrade builds from the installed SDK, and takes its name and folder from the
        // project rather than from createConfig().
        QCOMPARE(f().tasks.calls[0].config->sdkId, QByteArray("sdk-here"));
        QCOMPARE(f().tasks.calls[0].config->name, QString("Game"));
        QCOMPARE(f().tasks.calls[0].config->path, f().path("projects/Game"));
        QCOMPARE(f().tasks.calls[0].fileList.size(), 1);
    }

    // Without an installed 2.20.0 (only sdk-1 2.19.1 is installed), the offer from the catalogue
    // is used.
    void theCrossOsUpgradeFallsBackToTheCatalogue()
    {
        QVERIFY(f().offer({{"gantry-linux-2.20.0", Fakes::catalogueRecord("2.20.0")}}));
        const QString id = addGame({{OTHER, Fakes::sdkOf("sdk-w", "2.20.0")}});
        const Pr::CrossOsSdkInfo info = f().presenter->crossOsUpgradeSdkInfo(id);
        QVERIFY(info.found);
        QVERIFY(!info.installed);
        // The size is the one carried by the catalogue record, since it would have to be
        // downloaded.
        QCOMPARE(info.size, quint64(1000));
        QCOMPARE(info.version, QString("2.20.0"));
    }

    void withoutAnSdkTheCrossOsUpgradeSaysSo()
    {
        // Nothing is installed or offered for this version, so the upgrade is refused.
        const QString id = addGame({{OTHER, Fakes::sdkOf("sdk-w", "2.20.0<b>")}});
        f().presenter->createCrossOsUpgradeTask(id, Pr::Config());
        QVERIFY(f().tasks.calls.isEmpty());
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].title, QString("Cannot Upgrade to Cross-OS"));
        // The version is HTML-escaped in the notice, so its "<b>" shows as text.
        QCOMPARE(f().notes.messages[0].text, QString("No BRAKMOR SDK 2.20.0&lt;b&gt; is available for this OS."));
    }

    void droppingCrossOsNeedsTheHostSdk()
    {
        // A project with SDKs for both OSes, where the HOST SDK is installed, can drop the other
        // OS.
        const QString id = addGame({{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}, {OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}});
        QVERIFY(f().presenter->canDropCrossOs(id));
        f().presenter->createDropCrossOsTask(id);
        QCOMPARE(f().tasks.calls.size(), 1);
        QVERIFY(f().tasks.calls[0].dropCrossOs);
        // The drop builds with the project's HOST SDK and carries flags 0.
        QCOMPARE(f().tasks.calls[0].config->sdkId, QByteArray("sdk-1"));
        QCOMPARE(static_cast<int>(f().tasks.calls[0].flags), 0);

        // The HOST SDK of this second project is not installed, so dropping the other OS has
        // nothing to build with.
        const QString gone = f().addProject(f().path("projects/Old"), "Old",
                                            {{HOST, Fakes::sdkOf("sdk-gone", "2.1<8>")},
                                             {OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}});
        QVERIFY(!f().presenter->canDropCrossOs(gone));
        f().presenter->createDropCrossOsTask(gone);
        // The call count stays at 1: the refused drop adds no call, only a notice with the version
        // escaped.
        QCOMPARE(f().tasks.calls.size(), 1);
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].text,
                 QString("The SDK this project was created with is not installed: Gantry (2.1&lt;8&gt;)."));
    }

private:
    // The fixture is optional so that init() can build a new one for each test and cleanup() can
    // destroy it.
    tl::optional<PresenterFixture> m_fixture;
};

// This runs the tests with a non-GUI Qt application. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ProjectRequests)
#include "tst_projectrequests.moc"
