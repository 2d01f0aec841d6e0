// The presenter's answers to the project dialogs: free names, defaults, plugin choices, the
// migration choices and the report of a migration's problems.
#include "PresenterFixture.h"

#include <browser/app/project/ProjectErrorText.h>
#include <fakes/base/LogCapture.h>
#include <fakes/sdktree/SdkTree.h>
#include <fs/Utils.h>
#include <project/NameRules.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QSignalSpy>
#include <QTest>

using Fakes::PresenterFixture;

namespace {

// The platform key under which the projects in the rename and migration tests record their SDK.
const Utils::OsType HOST = Utils::OsType::Linux;

// Builds a report whose last repeats errors copy earlier texts. For example, with count 120 and
// repeats 20, the first loop adds "error 0" to "error 99", and the second adds "error 0" to "error
// 19" again. That leaves 100 distinct texts in 120 entries.
Pr::MigrationReport reportOf(int count, int repeats, bool failed)
{
    Pr::MigrationReport report;
    for (int i = 0; i < count - repeats; ++i)
        report.errors << QStringLiteral("error %1").arg(i);
    // Repeats restart at index 0, so they duplicate earlier entries only while repeats is at most
    // count - repeats.
    for (int i = 0; i < repeats; ++i)
        report.errors << QStringLiteral("error %1").arg(i);
    // The failed flag is set on its own, so a report can be failed with no errors, as one row
    // needs.
    report.failed = failed;
    return report;
}

} // namespace

// Each test slot runs against a fresh presenter fixture: init builds it and cleanup destroys it.
class tst_ProjectQueries : public QObject
{
    Q_OBJECT

private:
    // Dereferences the optional, so it is valid only between init and cleanup.
    PresenterFixture &f() { return *m_fixture; }

private Q_SLOTS:
    // Emplaces a new fixture and checks its temporary directory, so every test starts from an
    // empty folder tree under f().path().
    void init() { QVERIFY(m_fixture.emplace().dir.isValid()); }
    // Resetting destroys the presenter and the temporary folders before the next row or slot.
    void cleanup() { m_fixture.reset(); }

    // Each row names folders that already exist under projects/, the typed name and the answer. A
    // numbered name falls back to its base when the base is free ("N_5" gives "N"). It stays as
    // typed when only the base is taken, and counts up when both are taken. A suffix too large for
    // an int gives "N_0". In the blank row the folder of "my project" is my_project, which
    // collides, yet the answer keeps the space.
    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "N" << "N";
        QTest::newRow("taken") << QStringList{"N"} << "N" << "N_2";
        QTest::newRow("taken twice") << QStringList{"N", "N_2"} << "N" << "N_3";
        QTest::newRow("numbered, base free") << QStringList{} << "N_5" << "N";
        QTest::newRow("numbered, base taken") << QStringList{"N"} << "N_5" << "N_5";
        QTest::newRow("numbered, both taken") << QStringList{"N", "N_5"} << "N_5" << "N_6";
        QTest::newRow("number beyond an int") << QStringList{"N"} << "N_99999999999" << "N_0";
        QTest::newRow("blank, its folder taken") << QStringList{"my_project"} << "my project" << "my project_2";
    }

    // Makes each taken name a real folder, then asks for a free name in that parent folder.
    void uniqueNames()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        for (const QString &entry : taken)
            QVERIFY(QDir().mkpath(f().path("projects/" + entry)));
        QCOMPARE(f().presenter->makeUniqueProjectName(f().path("projects"), name), expected);
    }

    // A name still being created counts as taken only in the folder its request targets.
    void aNameBeingCreatedCountsOnlyInItsFolder()
    {
        // The SDK is offered, not installed: the request waits for its download, queued.
        QVERIFY(f().offer({{"gantry-linux-2.19.1", Fakes::catalogueRecord("2.19.1")}}));
        // Hold keeps the download pending, so the creation stays in progress while the names are
        // checked.
        f().rest.script = Fakes::ScriptedDownloads::Script::Hold;
        const Pr::Config config = Fakes::projectConfig("N", f().path("elsewhere"), "gantry-linux-2.19.1");
        QCOMPARE(f().presenter->validateProject(config), QString());
        f().presenter->createNewProjectTask(config);
        QVERIFY(f().creator->isBeingCreated("N", f().path("elsewhere/N")));
        // The projects folder must exist but stay empty, so "N" is free there unless the pending
        // request wrongly counted.
        QVERIFY(QDir().mkpath(f().path("projects")));
        QCOMPARE(f().presenter->makeUniqueProjectName(f().path("projects"), "N"), QString("N"));
        QCOMPARE(f().presenter->makeUniqueProjectName(f().path("elsewhere"), "N"), QString("N_2"));
    }

    // The first call derives the folder from the documents location. A later change of that
    // location must not move it.
    void theDefaultFolderIsFixedOnFirstUse()
    {
        const QString first = f().presenter->defaultProjectPath();
        QCOMPARE(first, Fs::join(f().packages.fs.getDocumentsLocation(), "BRAKMOR Projects"));
        f().packages.fs.setDocumentsLocation(f().path("docs"));
        QCOMPARE(f().presenter->defaultProjectPath(), first);
    }

    // With no stored key, each vendor query answers "Local" and writes it under its own key. A
    // stored value then wins over the default, as "Acme" shows.
    void vendorsDefaultToLocalOnce()
    {
        QVERIFY(!f().packages.config.contains("project/default_plugin_vendor"));
        QCOMPARE(f().presenter->defaultEditorPluginVendor(), QString("Local"));
        QCOMPARE(f().packages.config.getValue("project/default_plugin_vendor").toString(), QString("Local"));
        QCOMPARE(f().presenter->defaultEnginePluginVendor(), QString("Local"));
        QCOMPARE(f().packages.config.getValue("project/default_engine_plugin_vendor").toString(),
                 QString("Local"));
        f().packages.config.setValue("project/default_plugin_vendor", "Acme");
        QCOMPARE(f().presenter->defaultEditorPluginVendor(), QString("Acme"));
    }

    // An empty id yields empty answers with no soft assert. Each of the four lookups of the
    // unknown id "nobody" logs one soft assert before the count is checked. The three calls after
    // the count are not counted. The flags model for an unknown id is an empty model owned by the
    // caller, not null. The plugin model, by contrast, is null.
    void lookupsOfUnknownIds()
    {
        Fakes::LogCapture log;
        QCOMPARE(f().presenter->getAvailableFeatures("", Pr::AppApi::Cpp_CMake), 0);
        QCOMPARE(f().presenter->getProjectPath(""), QString());
        QVERIFY(f().presenter->getProject("").id.isEmpty());
        QVERIFY(log.softAsserts().isEmpty());
        QVERIFY(f().presenter->getProject("nobody").id.isEmpty());
        QVERIFY(f().presenter->getSdkById("nobody").id.isEmpty());
        QVERIFY(f().presenter->getDemoById("nobody").id.isEmpty());
        QCOMPARE(f().presenter->getProjectPath("nobody"), QString());
        QCOMPARE(log.softAsserts().size(), 4);
        QVERIFY(!f().presenter->areTemplatesSupported("nobody"));
        const std::unique_ptr<QAbstractItemModel> flags(f().presenter->migrationFlagsModel("nobody", "nobody"));
        QVERIFY(flags);
        QCOMPARE(flags->rowCount(), 0);
        QCOMPARE(f().presenter->pluginModel("nobody", Pr::AppTemplate::Empty, {}), nullptr);
    }

    // A rename follows the rule of the create and copy forms and says why it refuses a name; the
    // project's name and folder never change.
    void aRenameKeepsOnlyTheTrimmedDisplayName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refusal");

        // The refusal text comes from the same mapping the presenter uses, so the rows stay in
        // step with its wording.
        const QString invalid = App::Private::mapFileNameError(Pr::Error::Invalid, {});
        QTest::newRow("blanks around") << "  New Game-2 " << "New Game-2" << "";
        QTest::newRow("slash") << "Renamed/Bad" << "Game" << invalid;
        QTest::newRow("markup") << "<b>x</b>" << "Game" << invalid;
        QTest::newRow("blanks only") << "   " << "Game" << "Please provide a project name";
        QTest::newRow("reserved") << "main" << "Game" << "Project name \"main\" is reserved.";
        // One ASCII character over the byte limit; with ASCII, bytes equal characters.
        QTest::newRow("too long") << QString(Pr::MAX_PROJECT_NAME_BYTES + 1, 'a') << "Game"
                                  << QStringLiteral("Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.").arg(Pr::MAX_PROJECT_NAME_BYTES);
    }

    // Each row renames a project first added as "Game". The display name becomes the trimmed text
    // or stays "Game", and the project's name never changes. A refusal raises exactly one note
    // titled "Rename failed".
    void aRenameKeepsOnlyTheTrimmedDisplayName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        const QString id = f().addProject(f().path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        f().presenter->renameProject(id, typed);
        QCOMPARE(f().projects->find(id)->settings.displayName, stored);
        QCOMPARE(f().projects->find(id)->settings.name, QString("Game"));
        // An accepted name must raise no note at all.
        QCOMPARE(f().notes.messages.size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            QCOMPARE(f().notes.messages.first().title, QString("Rename failed"));
            QCOMPARE(f().notes.messages.first().text, refusal);
        }
    }

    // The folder a form shows under the name is the one its request makes.
    void theFolderOfATypedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");

        QTest::newRow("plain") << "Game" << "projects/Game";
        QTest::newRow("blanks inside and around") << "  my project " << "projects/my_project";
        QTest::newRow("hyphen") << "my-project" << "projects/my-project";
    }

    // projectFolder trims blanks around the name and turns blanks inside into underscores, while
    // hyphens stay.
    void theFolderOfATypedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(f().presenter->projectFolder(f().path("projects"), name), f().path(folder));
        // The check of the request makes the folder that the request will fill.
        QVERIFY(f().installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        QCOMPARE(f().presenter->validateProject(Fakes::projectConfig(name, f().path("projects"), "sdk-1")),
                 QString());
        // Only the one folder exists afterwards, which proves that validation made the very folder
        // projectFolder named.
        QCOMPARE(QDir(f().path("projects")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{Fs::getFilename(folder)});
    }

    // An SDK tree with the OpenVR and Oculus plugins. Asking for both VR templates yields each
    // plugin once, prefixed "Brakmor", not one copy per template.
    void vrTemplatesShareTheirPlugins()
    {
        Fakes::SdkTree::Description description;
        description.internalVersion = 59;
        description.version = "2.22.0";
        description.plugins = QStringList{"OpenVR", "Oculus"};
        Fakes::SdkTree tree(description);
        QVERIFY(tree.isValid());
        QVERIFY(f().installSdk(tree.sdk()));
        QCOMPARE(f().presenter->defaultPlugins(tree.sdk().id, {Pr::AppTemplate::Vr, Pr::AppTemplate::VrDnc}),
                 QStringList({"BrakmorOpenVR", "BrakmorOculus"}));
        QVERIFY(f().presenter->areTemplatesSupported(tree.sdk().id));
        // The proxy that QML receives owns the list behind it.
        std::unique_ptr<QAbstractItemModel> model(
            f().presenter->pluginModel(tree.sdk().id, Pr::AppTemplate::Vr, {"Oculus"}));
        QVERIFY(model);
        // The returned model is treated as a QSortFilterProxyModel. A QPointer to its source turns
        // null once the proxy is deleted.
        QPointer<QAbstractItemModel> source = static_cast<QSortFilterProxyModel *>(model.get())->sourceModel();
        QVERIFY(source);
        model.reset();
        QVERIFY(source.isNull());
    }

    // In "renamed", BrakmorAppSurround becomes Surround, while SVN and the unknown Foo are
    // dropped. In "both names", the old and new names each map to Separate, and the duplicate is
    // kept.
    void deprecatedPlugins_data()
    {
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QStringList>("expected");
        // The built-in metadata of 2.20 declares no plugin that SVN became.
        QTest::newRow("renamed") << QStringList{"BrakmorAppSurround", "SVN", "Foo"} << QStringList{"Surround"};
        QTest::newRow("both names") << QStringList{"AppSeparate", "Separate"} << QStringList{"Separate", "Separate"};
    }

    void deprecatedPlugins()
    {
        QFETCH(QStringList, plugins);
        QFETCH(QStringList, expected);
        // The edition is set because the display plugins belong to the Orrery edition only.
        Pr::Sdk sdk = Fakes::sdkOf("sdk-20", "2.20.0", 57);
        // The edition that has the display plugins.
        sdk.edition = Pr::Edition::Orrery;
        QCOMPARE(f().presenter->replaceDeprecatedPlugins(plugins, sdk), expected);
    }

    // Unknown names and editor plugins are both left out, and only a plain known plugin survives.
    void filteredPluginsLeaveEditorPluginsOut()
    {
        Fakes::SdkTree tree;
        QVERIFY(tree.isValid());
        const Pr::Sdk sdk = tree.sdk();
        const QStringList editorPlugins = Pr::Private::getEditorPlugins(sdk);
        const QVector<Pr::PluginInfo> known = Pr::SdkMetaProvider::getPlugins(sdk);
        QString editorPlugin;
        // The last known plugin that is also an editor plugin wins. If there is none, the call
        // checks only that "Unknown" is dropped.
        for (const Pr::PluginInfo &info : known) {
            if (editorPlugins.contains(info.name))
                editorPlugin = info.name;
        }
        // Picks a plain plugin that differs from the editor one: the first known, or the last if
        // the first is the editor plugin.
        const QString plain = known.first().name == editorPlugin ? known.last().name : known.first().name;
        QStringList plugins{plain, "Unknown"};
        QStringList expected{plain};
        if (!editorPlugin.isEmpty())
            plugins << editorPlugin;
        QCOMPARE(f().presenter->getFilteredPlugins(plugins, sdk), expected);
    }

    // isTemplatePlugin matches vendor and name without regard to case. An upper-cased vendor and
    // lower-cased name still match the first sample.
    void samplePluginNamesIgnoreCase()
    {
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-22", "2.22.0", 59);
        const auto &samples = Pr::SdkMetaProvider::getEditorPluginSamples(59);
        QVERIFY(!samples.isEmpty());
        QVERIFY(f().presenter->isTemplatePlugin(samples[0].vendor.toUpper(), samples[0].name.toLower(), sdk));
        QVERIFY(!f().presenter->isTemplatePlugin("Nobody", "Nothing", sdk));
    }

    // The editor plugin's source folder is built from the name, vendor and SDK internal version,
    // the same way the presenter derives it.
    void aPluginFolderIsTakenOnlyWhenItHoldsSomething()
    {
        Fakes::SdkTree tree;
        QVERIFY(tree.isValid());
        QVERIFY(f().installSdk(tree.sdk()));
        Pr::Config config = Fakes::projectConfig("Game", f().path("projects/Game"), tree.sdk().id);
        config.editorPlugin = true;
        config.editorPluginName = "Tool";
        config.editorPluginVendor = "Acme";
        const quint16 version = tree.sdk().internalVersion;
        const QString folder = Fs::join(config.path, Pr::getEditorPluginSrcRoot(
                                                         Pr::formPluginDirectory("Tool", "Acme", version), version));
        // An existing but empty folder is no conflict.
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(f().presenter->validateConfigurePluginTemplates(config, false, false), QString());
        // Opening for writing creates an empty file. The temporary QFile closes at the end of the
        // statement, and the file's presence alone makes the folder taken.
        QVERIFY(QFile(folder + "/Tool.cpp").open(QIODevice::WriteOnly));
        QCOMPARE(f().presenter->validateConfigurePluginTemplates(config, false, false),
                 QString("A plugin with the name and vendor you provided already exists."));
        // A plugin the project has is not tested.
        QCOMPARE(f().presenter->validateConfigurePluginTemplates(config, true, false), QString());
        config.editorPluginVendor = "a/b";
        QCOMPARE(f().presenter->validateConfigurePluginTemplates(config, true, false),
                 QString("Plugin vendor should be a valid identifier"));
    }

    // Each row gives the report, whether the problems signal fires, how many messages it carries
    // and how many it counts as omitted. The 120 row holds 100 distinct texts and expects 50
    // carried and 50 omitted.
    void migrationReports_data()
    {
        QTest::addColumn<Pr::MigrationReport>("report");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("omitted");
        QTest::newRow("120 with 20 repeats") << reportOf(120, 20, false) << true << 50 << 50;
        QTest::newRow("30 distinct") << reportOf(30, 0, false) << true << 30 << 0;
        QTest::newRow("failed without errors") << reportOf(0, 0, true) << true << 0 << 0;
        // A report with logs but no errors and no failure raises no signal.
        Pr::MigrationReport logsOnly;
        logsOnly.logs.append(Pr::MigrationLog{Pr::MigrationLog::Kind::Content, "/p/content.log"});
        QTest::newRow("logs only") << logsOnly << false << 0 << 0;
    }

    // The signal's arguments are read by position: 0 is the failed flag, 1 the messages, 2 the
    // omitted count, 3 the logs and 4 the backup.
    void migrationReports()
    {
        QFETCH(Pr::MigrationReport, report);
        QFETCH(bool, shown);
        QFETCH(int, sent);
        QFETCH(int, omitted);
        QSignalSpy found(f().presenter.get(), &App::ProjectPresenter::migrationProblemsFound);
        Q_EMIT f().tasks.migrationFinished("p-1", report);
        QCOMPARE(found.size(), shown ? 1 : 0);
        if (!shown)
            return;
        QCOMPARE(found[0][0].toBool(), report.failed);
        QCOMPARE(found[0][1].toStringList().size(), sent);
        // The first message carried is "error 0", so the report's order is kept.
        QCOMPARE(found[0][1].toStringList().value(0), sent ? QString("error 0") : QString());
        QCOMPARE(found[0][2].toInt(), omitted);
        // "p-1" has no backup task, so the backup map is empty.
        QVERIFY(found[0][4].toMap().isEmpty());
    }

    // A backup task started for the project makes the later problems signal carry its path. Each
    // log is shown with a title by kind and a file URL.
    void migrationLogsAndTheBackup()
    {
        const QString id = f().addProject(f().path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        QVERIFY(f().installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        const QString backup = f().path("backups/Game");
        // This registers backup against id, which is what fills argument 4 when the migration of
        // the same id finishes.
        f().presenter->createBackupProjectTask(id, Fakes::projectConfig("Game", f().path("projects"), "sdk-1"),
                                               false, Pr::MigrationFlags::None, backup);
        Pr::MigrationReport report;
        report.errors << "bad";
        report.logs << Pr::MigrationLog{Pr::MigrationLog::Kind::Source, f().path("projects/Game/source_migration.log")}
                    << Pr::MigrationLog{Pr::MigrationLog::Kind::Template, f().path("t.log")};
        QSignalSpy found(f().presenter.get(), &App::ProjectPresenter::migrationProblemsFound);
        Q_EMIT f().tasks.migrationFinished(id, report);
        QCOMPARE(found.size(), 1);
        const QVariantList logs = found[0][3].toList();
        QCOMPARE(logs.size(), 2);
        QCOMPARE(logs[0].toMap().value("title").toString(), QString("Source Migration Log"));
        QCOMPARE(logs[0].toMap().value("url").toString(),
                 QUrl::fromLocalFile(f().path("projects/Game/source_migration.log")).toString());
        QCOMPARE(logs[1].toMap().value("title").toString(), QString("Template Migration Log"));
        const QVariantMap shownBackup = found[0][4].toMap();
        QCOMPARE(shownBackup.value("path").toString(), backup);
        QCOMPARE(shownBackup.value("url").toString(), QUrl::fromLocalFile(backup).toString());
    }

    // 56 is the last internal version without source migration, and 57 is the first with it.
    void sourceMigrationStartsAfter56()
    {
        QVERIFY(!f().presenter->isSourceMigrationAvailable(56));
        QVERIFY(f().presenter->isSourceMigrationAvailable(57));
    }

private:
    // Held in an optional so init and cleanup can build and destroy the fixture for every slot.
    tl::optional<PresenterFixture> m_fixture;
};

// Runs the tests without a GUI application. The moc include is needed because the class declares
// Q_OBJECT in this .cpp file.
QTEST_GUILESS_MAIN(tst_ProjectQueries)
#include "tst_projectqueries.moc"
