/*
 * Checks that the console launch scripts are copied from the SDK's templates, filled in and made
 * executable, and that running them starts the application with exactly the argument list the
 * program computes. Some tests run a real ProjectProcessingTask over a temporary project folder,
 * then start the written scripts with QProcess and read the runs logged by the program that
 * Fakes::installFakeProgram put in place. Other tests give appendConsoleLauncherTasks or
 * appendCreateDefaultSettings a RecordingBuilder and check what was queued or set. m_records
 * carries each project's file list from one fill to the next on the same root, and init rebuilds
 * the file system and temporary folder before every test.
 */
#include <project/content/LaunchScripts.h>
#include <project/processing/FileListTags.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/runner/CommandLine.h>
#include <project/sdkmeta/VideoRules.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Fakes::SdkTree;
using Pr::AppApi;
using Pr::Precision;

namespace {

// Only a guard against a hanging run: copying three scripts takes milliseconds.
const int END_WAIT_MS = 20000;
// Release, debug, editor: placeholders expects the three queued copies in this order, while
// scriptsIn lists the same files sorted by name.
const QStringList SCRIPTS = {"launch_release.sh", "launch_debug.sh", "launch_editor.sh"};
// What a command substitution in a name would leave behind if the shell ran it.
const QString MARKER = QStringLiteral("PWNED");

// Defaults shared by the tests: Linux, CMake, float precision and present but empty video
// settings; single tests override fields after the call.
Pr::Config configOf(const QString &name, const QString &root)
{
    Pr::Config config;
    config.name = name;
    config.path = root;
    config.appApi = AppApi::Cpp_CMake;
    config.precision = Precision::Float;
    config.os = Utils::OsType::Linux;
    config.videoSettings = Pr::VideoSettings{};
    return config;
}

// The engine arguments the script of that name must pass, as the program computes them.
QStringList expectedArgs(const QString &script, const Pr::Config &config, const Pr::Sdk &sdk)
{
    // The editor script is built with RunEditorTag and without debug; the other two differ only in
    // the debug flag, so "launch_debug.sh" gives create(config, sdk, true).
    Pr::RunOpts opts = script == "launch_editor.sh"
                           ? Pr::RunOpts::create(config, sdk, false, Pr::RunOpts::RunEditorTag{})
                           : Pr::RunOpts::create(config, sdk, script == "launch_debug.sh");
    // Applied only when the config has video settings, so withoutVideoSettings, which resets them,
    // expects the plain arguments.
    if (config.videoSettings)
        Pr::applyGlobalVideoSettings(opts, sdk, *config.videoSettings);
    return Pr::createArgs(opts);
}

// Sorted by name, so a full set comes back as debug, editor, release rather than in SCRIPTS order.
QStringList scriptsIn(const QString &root)
{
    QStringList scripts = QDir(root).entryList({"*.sh"}, QDir::Files, QDir::Name);
    return scripts;
}

} // namespace

class tst_LaunchScripts : public QObject
{
    Q_OBJECT

private:
    Fakes::ConfigFile m_configFile;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Each project's record after its last run.
    QHash<QString, Pr::Private::FileList> m_records;
    // Numbers the folders newRoot makes, so each project in a test gets its own root and its own
    // key in m_records.
    int m_projectCount = 0;

    QString newRoot()
    {
        // Pre-increment: the first folder is "project1".
        const QString root = m_tmp->filePath(QStringLiteral("project%1").arg(++m_projectCount));
        QDir().mkpath(root);
        return root;
    }

    // Queues the scripts on a real processing task for the project folder and runs it to its end:
    // the count of its failed steps, nothing when it did not end.
    tl::optional<int> fill(const Pr::Config &config, const Pr::Sdk &sdk)
    {
        // Each run starts from what the one before recorded, as the project file carries it.
        Pr::Private::ProjectProcessingTask task(
            config.path, std::make_unique<Pr::Private::FileList>(m_records.value(config.path)), *m_fs,
            Utils::OsType::Linux, false);
        Pr::Private::appendConsoleLauncherTasks(task, config, sdk);
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        // The finished signal may already have been emitted inside run(); the wait is needed only
        // when the spy has not caught it yet.
        if (finished.size() != 1 && !finished.wait(END_WAIT_MS))
            return tl::nullopt;
        // Stored only for a run that ended, so the next fill on this root starts from this record.
        m_records.insert(config.path, *task.registry());
        // Callers that use QVERIFY(fill(...)) check only that the run ended, because an optional
        // holding 0 or 3 is equally true.
        return task.failedSteps();
    }

    // Runs the script directly, from a folder of its own, with the stand-in program's log.
    QVector<Fakes::ProgramRun> runScript(const QString &script, const QString &pathFolder = {})
    {
        // Removed first so runs logged by an earlier script cannot be counted for this one.
        const QString log = m_tmp->filePath("runs.log");
        QFile::remove(log);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FAKE_PROGRAM_LOG", log);
        if (!pathFolder.isEmpty())
            env.insert("PATH", pathFolder + ':' + env.value("PATH"));
        process.setProcessEnvironment(env);
        // A folder apart from the project, so a file created by a relative path inside a name
        // would show up there; the end of scriptsPassTheArgumentsUnchanged checks it.
        process.setWorkingDirectory(m_tmp->filePath("cwd"));
        process.start(script, QStringList());
        // A timeout or a nonzero exit gives no runs, which fails the runs.size() == 1 checks.
        if (!process.waitForFinished(END_WAIT_MS) || process.exitCode() != 0)
            return {};
        return Fakes::readProgramRuns(log);
    }

private Q_SLOTS:
    void init()
    {
        m_fs = std::make_unique<Fakes::FileSystem>(m_configFile);
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(m_tmp->filePath("cwd")));
    }

    // The scripts start the project's application with exactly the program's argument list,
    // whatever the names hold, and the shell runs nothing that a name holds.
    void scriptsPassTheArgumentsUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("world");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("emptyPlugin");

        // World names holding a blank, a quote, a variable, backticks, $(), a semicolon, a pipe, a
        // backslash and non-ASCII letters, each of which the shell would treat specially if it ran
        // unquoted.
        const QString world[] = {"my world",   "it's", "$HOME",        "`touch PWNED`",
                                 "$(touch PWNED)", "a;touch PWNED", "a|b", "back\\slash",
                                 "Ünïcode Welt"};
        for (const QString &name : world)
            QTest::newRow(qPrintable("world " + name))
                << "Alpha" << name << AppApi::Cpp_CMake << quint16(56) << false;
        QTest::newRow("project name with a blank")
            << "a b" << "w" << AppApi::Cpp_CMake << quint16(56) << false;
        QTest::newRow("project name in Unicode")
            << "Ünïcode Welt" << "w" << AppApi::Cpp_CMake << quint16(56) << false;
        // Below 54 an engine plugin without vendor and name is passed as an empty list.
        QTest::newRow("empty argument")
            << "Alpha" << "w" << AppApi::Cpp_CMake << quint16(53) << true;
        // For .NET the script starts dotnet, which must be found on PATH, with the assembly as its
        // first argument.
        QTest::newRow("dotnet") << "Alpha" << "$(touch PWNED)" << AppApi::Cs_Dnc << quint16(56) << false;
    }

    void scriptsPassTheArgumentsUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(QString, world);
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        QFETCH(bool, emptyPlugin);
        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        Pr::Config config = configOf(name, newRoot());
        config.appApi = api;
        config.defaultWorld = world;
        config.enginePlugin = emptyPlugin;

        QVERIFY(fill(config, tree.sdk()));

        // The sorted listing shows that exactly the three scripts, and nothing else ending in .sh,
        // were written.
        QCOMPARE(scriptsIn(config.path), QStringList({"launch_debug.sh", "launch_editor.sh",
                                                      "launch_release.sh"}));
        const bool dotnet = api == AppApi::Cs_Dnc;
        const QString pathFolder = dotnet ? m_tmp->filePath("path") : QString();
        if (dotnet)
            QVERIFY(!Fakes::installFakeProgram(pathFolder, "dotnet").isEmpty());
        for (const QString &script : SCRIPTS) {
            const bool debug = script == "launch_debug.sh";
            // For example "Alpha" gives "Alpha_x64d" for the debug script and "Alpha_x64"
            // otherwise, with ".dll" added for .NET.
            const QString binary = name + (debug ? "_x64d" : "_x64") + (dotnet ? ".dll" : "");
            const QString binaryPath = QDir(config.path).filePath("bin/" + binary);
            if (dotnet)
                QVERIFY(Fakes::writeFile(binaryPath, "assembly"));
            else
                QVERIFY(!Fakes::installFakeProgram(QDir(config.path).filePath("bin"), binary).isEmpty());
            const QString scriptPath = QDir(config.path).filePath(script);
            // The mode is read from the release template for every script.
            const int templateMode = Fakes::modeOf(tree.filePath("utils/project/launch_release.sh"));
            // The script keeps the template's mode, gains owner execute, and gains group and
            // others execute where they can read (040 >> 2 is 010, 04 >> 2 is 01); a 0644 template
            // gives 0755.
            QCOMPARE(Fakes::modeOf(scriptPath), templateMode | 0100 | ((templateMode & 040) >> 2)
                                                     | ((templateMode & 04) >> 2));

            const QVector<Fakes::ProgramRun> runs = runScript(scriptPath, pathFolder);

            QCOMPARE(runs.size(), 1);
            QStringList expected = expectedArgs(script, config, tree.sdk());
            // The expected list must hold an empty string, so the comparison below proves the
            // script passes it on instead of dropping it.
            if (emptyPlugin)
                QVERIFY(expected.contains(QString()));
            if (dotnet) {
                QCOMPARE(runs.first().program, QString("dotnet"));
                // The run logs dotnet as the program, so the assembly path is its first argument
                // ahead of the engine's.
                expected.prepend(binaryPath);
            } else {
                QCOMPARE(runs.first().program, binary);
            }
            QCOMPARE(runs.first().arguments, expected);
        }
        // Neither the working folder nor the project folder may hold the marker after all three
        // scripts ran.
        QVERIFY(!QFile::exists(m_tmp->filePath("cwd/" + MARKER)));
        QVERIFY(!QFile::exists(QDir(config.path).filePath(MARKER)));
    }

    // The name goes into the scripts as it stands: one that could not be a file name gets none.
    void unwritableProjectNameGetsNoScripts()
    {
        // A default SDK tree suffices, because nothing is queued for this name.
        const SdkTree tree;
        const Pr::Config config = configOf("x$(touch PWNED)", newRoot());
        Fakes::RecordingBuilder builder(config.path, *m_fs);
        Fakes::LogCapture log;

        Pr::Private::appendConsoleLauncherTasks(builder, config, tree.sdk());

        // Not even the copies are queued, and exactly one warning is logged in the "Project"
        // category.
        QVERIFY(builder.calls().isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 1);
    }

    void placeholders_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QByteArray>("runner");
        QTest::addColumn<QByteArray>("doubleSuffix");
        QTest::addColumn<QByteArray>("extension");
        QTest::newRow("float") << AppApi::Cpp_CMake << Precision::Float << QByteArray()
                               << QByteArray() << QByteArray();
        QTest::newRow("double") << AppApi::Cpp_GnuMake << Precision::Double << QByteArray()
                                << QByteArray("_double") << QByteArray();
        QTest::newRow("both") << AppApi::Cpp_CMake << Precision::Both << QByteArray() << QByteArray()
                              << QByteArray();
        QTest::newRow("dotnet") << AppApi::Cs_Dnc << Precision::Float << QByteArray("dotnet")
                                << QByteArray() << QByteArray(".dll");
        QTest::newRow("framework C#") << AppApi::Cs_Vs << Precision::Float << QByteArray()
                                      << QByteArray() << QByteArray();
    }

    // Each script is copied, then filled, then made executable; the editor's comes from
    // launch_editor_app.sh.
    void placeholders()
    {
        QFETCH(AppApi, api);
        QFETCH(Precision, precision);
        QFETCH(QByteArray, runner);
        QFETCH(QByteArray, doubleSuffix);
        QFETCH(QByteArray, extension);
        const SdkTree tree;
        Pr::Config config = configOf("Alpha", newRoot());
        config.appApi = api;
        config.precision = precision;
        Fakes::RecordingBuilder builder(config.path, *m_fs);

        Pr::Private::appendConsoleLauncherTasks(builder, config, tree.sdk());

        // Per script a copy, a fill and a plain append, three times over; the append is the step
        // that makes the script executable.
        QCOMPARE(builder.operations(),
                 QStringList({"appendCopyFile", "appendReplaceInFile", "append", "appendCopyFile",
                              "appendReplaceInFile", "append", "appendCopyFile",
                              "appendReplaceInFile", "append"}));
        // Only the editor's template name differs from its destination, launch_editor.sh.
        const QStringList templates = {"launch_release.sh", "launch_debug.sh", "launch_editor_app.sh"};
        for (int i = 0; i < 3; ++i) {
            // The i-th script's copy is call 3*i and its fill is call 3*i + 1.
            const Fakes::RecordingBuilder::Call &copy = builder.calls().at(3 * i);
            QCOMPARE(copy.source, tree.filePath("utils/project/" + templates.at(i)));
            QCOMPARE(copy.destination, SCRIPTS.at(i));
            QCOMPARE(copy.tag, QString(Pr::Private::LAUNCHER_CONSOLE_TAG));
            const Fakes::RecordingBuilder::Call &fill = builder.calls().at(3 * i + 1);
            QCOMPARE(fill.destination, SCRIPTS.at(i));
            // The first five pairs are compared whole and in order; the sixth only by key, since
            // its value is the computed command line.
            QCOMPARE(fill.replacements.size(), 6);
            const Pr::Private::Replacements expected = {{"$(RUNNER)", runner},
                                                        {"$(PROJECT_NAME)", "Alpha"},
                                                        {"$(DOUBLE)", doubleSuffix},
                                                        {"$(ARCH)", "x64"},
                                                        {"$(EXT)", extension}};
            QCOMPARE(fill.replacements.mid(0, 5), expected);
            QCOMPARE(fill.replacements.at(5).first, QByteArray("$(COMMAND_LINE)"));
        }
    }

    // The command line of the scripts is computed without them; the scripts are still written.
    void withoutVideoSettings()
    {
        const SdkTree tree;
        Pr::Config config = configOf("Alpha", newRoot());
        // Without video settings expectedArgs skips applyGlobalVideoSettings too.
        config.videoSettings.reset();
        QVERIFY(!Fakes::installFakeProgram(QDir(config.path).filePath("bin"), "Alpha_x64").isEmpty());

        QVERIFY(fill(config, tree.sdk()));

        const QVector<Fakes::ProgramRun> runs = runScript(QDir(config.path).filePath("launch_release.sh"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments, expectedArgs("launch_release.sh", config, tree.sdk()));
    }

    // A script left unrunnable fails its step, so that the creation says it had a problem.
    void aScriptThatStaysUnrunnableFailsItsStep()
    {
        const SdkTree tree;
        const Pr::Config config = configOf("Alpha", newRoot());
        // From here every permission change fails, so no script can become executable.
        m_fs->failPermissionChanges();
        Fakes::LogCapture log;

        const tl::optional<int> failed = fill(config, tree.sdk());

        // One failed step per script; value_or(-1) makes a run that never ended fail this check as
        // well.
        QCOMPARE(failed.value_or(-1), 3);
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("Can't make the launch script executable").size(), 3);
    }

    void missingTemplateWritesNoScript()
    {
        SdkTree::Description description;
        // Clears only the Templates part; every other part of the default description stays.
        description.parts &= ~SdkTree::Parts(SdkTree::Part::Templates);
        const SdkTree tree(description);
        const Pr::Config config = configOf("Alpha", newRoot());
        Fakes::LogCapture log;

        QVERIFY(fill(config, tree.sdk()));

        // Nothing is written when the template cannot be read, yet the run still ends.
        QCOMPARE(scriptsIn(config.path), QStringList());
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        for (const QString &script : SCRIPTS) {
            const QString path = QDir(config.path).filePath(script);
            // Each script's missing template gives exactly one warning naming that script's
            // destination path.
            QCOMPARE(warnings.filter("Can't open file (" + path + ")").size(), 1);
        }
    }

    // A reconfiguration writes the scripts again from the target SDK's templates.
    void reconfigurationRewritesFromTheTargetSdk()
    {
        const SdkTree first;
        SdkTree::Description description;
        // A second SDK whose three templates are replaced by one line that shows the placeholders
        // it was filled from.
        description.internalVersion = 59;
        const SdkTree second(description);
        for (const QString name : {"launch_release.sh", "launch_debug.sh", "launch_editor_app.sh"})
            QVERIFY(Fakes::writeFile(second.filePath("utils/project/" + name),
                                     "#!/bin/sh\n# second $(PROJECT_NAME)$(DOUBLE) $(COMMAND_LINE)\n"));
        Pr::Config config = configOf("Alpha", newRoot());
        config.precision = Precision::Double;
        // The second fill starts from the record of this first one, through m_records.
        QVERIFY(fill(config, first.sdk()));

        QVERIFY(fill(config, second.sdk()));

        for (const QString &script : SCRIPTS) {
            const QByteArray content = Fakes::readFile(QDir(config.path).filePath(script));
            // "Alpha" plus "_double" for double precision, then a command line beginning with a
            // single quote.
            QVERIFY2(content.startsWith("#!/bin/sh\n# second Alpha_double '"), content.constData());
        }
        // The editor template is written under its destination name only, never under its own.
        QVERIFY(!QFile::exists(QDir(config.path).filePath("launch_editor_app.sh")));
    }

    void defaultSettings_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QVector<Pr::AppTemplate>>("templates");
        QTest::addColumn<bool>("withDemo");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QStringList>("rpath");
        QTest::addColumn<bool>("microprofile");

        const QVector<Pr::AppTemplate> none;
        // Demo fields become arguments: "video_app auto" turns into "-video_app auto", the defines
        // into -extern_define "MY_DEFINE", the command into -console_command, and envPaths into
        // rpath.
        QTest::newRow("demo") << quint16(56) << QVector<Pr::AppTemplate>{Pr::AppTemplate::Ig} << true
                              << "-video_app auto -extern_define \"MY_DEFINE\" "
                                 "-console_command \"world_load demo\""
                              << QStringList{"bin/x64", "lib"} << false;
        QTest::newRow("IG") << quint16(59) << QVector<Pr::AppTemplate>{Pr::AppTemplate::Ig} << false
                            << "-extern_plugin BrakmorImageGenerator" << QStringList() << true;
        QTest::newRow("IG and VR") << quint16(59) << QVector<Pr::AppTemplate>{Pr::AppTemplate::IgVr}
                                   << false << QString() << QStringList() << true;
        // Between these rows microprofile turns on going from internal version 58 to 59.
        QTest::newRow("2.21") << quint16(58) << none << false << QString() << QStringList() << false;
        QTest::newRow("2.22") << quint16(59) << none << false << QString() << QStringList() << true;
    }

    // Settings present before are replaced as a whole.
    void defaultSettings()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QVector<Pr::AppTemplate>, templates);
        QFETCH(bool, withDemo);
        QFETCH(QString, args);
        QFETCH(QStringList, rpath);
        QFETCH(bool, microprofile);
        // Only the internal version is set; the default settings need no SDK tree.
        Pr::Sdk sdk;
        sdk.internalVersion = internalVersion;
        Pr::Config config = configOf("Alpha", newRoot());
        config.appTemplates = templates;
        // Custom run and edit settings placed beforehand; none of their fields may survive.
        Pr::RunSettings before;
        before.app = Pr::RunSettings::Custom;
        before.filename = "tool";
        before.args = "-old";
        before.debug = true;
        config.runSettings = before;
        config.editSettings = Pr::EditSettings{"-old", true, true};
        tl::optional<Pr::Demo> demo;
        if (withDemo) {
            demo = Pr::Demo();
            demo->args = "video_app auto";
            demo->defines = "MY_DEFINE";
            demo->command = "world_load demo";
            demo->envPaths = QStringList{"bin/x64", "lib"};
        }
        Fakes::RecordingBuilder builder(config.path, *m_fs);

        Pr::Private::appendCreateDefaultSettings(builder, config, sdk, demo);

        // appendCreateDefaultSettings queues no file operation and only rewrites the config.
        QVERIFY(builder.calls().isEmpty());
        Pr::RunSettings run;
        run.args = args;
        run.rpath = rpath;
        run.microprofile = microprofile;
        QCOMPARE(config.runSettings, tl::optional<Pr::RunSettings>(run));
        // Edit settings keep no arguments, follow microprofile in the second field and hold false
        // in the third.
        QCOMPARE(config.editSettings, tl::optional<Pr::EditSettings>(Pr::EditSettings{{}, microprofile, false}));
    }
};

QTEST_GUILESS_MAIN(tst_LaunchScripts)
#include "tst_launchscripts.moc"
