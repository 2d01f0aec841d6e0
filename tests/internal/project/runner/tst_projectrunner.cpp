/*
 * Tests the project runner from end to end in a temporary folder. init builds a fake config and
 * file system, the package registries, a provider, a project manager over a one-project registry,
 * settings and a runner, then points PATH at an empty folder. Each test installs fake programs in
 * the project's bin folder or on PATH and starts the project, the editor or the IDE. It then
 * checks either the returned error payload or the runs the fake programs append to runs.log, read
 * back through Fakes::readProgramRuns. Runs show up in the log some time after the call returns,
 * so tests poll with QTRY macros. cleanup puts back the PATH that init saved.
 */
#include <project/runner/ProjectRunner.h>

#include <project/Rules.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <package/Registries.h>
#include <settings/Settings.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets RunErrorType serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Pr::RunErrorType)

namespace {

using namespace std::chrono_literals;

// The only id OneProjectRegistry resolves, so any other id fails the path lookup.
const QString PROJECT_ID = QStringLiteral("p1");

// Knows one project, in the folder it is given.
class OneProjectRegistry final : public Pr::IRegistry
{
public:
    // The folder is what findPath returns for PROJECT_ID; the fixture passes root().
    explicit OneProjectRegistry(QString folder) : m_folder(std::move(folder)) {}

    // The loader ignores its stop flag and its publish step does nothing; init still waits for the
    // manager to report Ready.
    Load prepareLoad() override
    {
        return [](const std::atomic<bool> &) -> Publish { return [] {}; };
    }
    void deinit() override {}
    // Every lookup except findPath answers NotFound, so the runner can only learn the project's
    // folder from its id.
    tl::expected<Pr::Project, Pr::Error> findById(const QString &) const override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    tl::expected<Pr::Project, Pr::Error> findByPath(const QString &) const override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    // Worked example: findPath("p1") gives the folder, while findPath("other") gives NotFound,
    // which anUnknownProjectStartsNothing relies on.
    tl::expected<QString, Pr::Error> findPath(const QString &id) const override
    {
        if (id != PROJECT_ID)
            return tl::make_unexpected(Pr::Error::NotFound);
        return m_folder;
    }
    tl::expected<QString, Pr::Error> findProjectFilepath(const QString &) const override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    QVector<Pr::IdProjectPair> getProjects() const override { return {}; }
    tl::expected<QString, Pr::Error> import(const QString &) override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    tl::expected<void, Pr::Error> update(const QString &, Pr::Project) override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    tl::expected<bool, Pr::Error> refresh(const QString &) override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    tl::expected<void, Pr::Error> removeById(const QString &) override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    tl::expected<bool, Pr::Error> checkProjectIntegrity(const QString &) const override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }
    tl::expected<Pr::Private::FileList, Pr::Error> loadFileList(const QString &) const override
    {
        return tl::make_unexpected(Pr::Error::NotFound);
    }

private:
    QString m_folder;
};

// The name Demo is what the expected binaries are named after, for example bin/Demo_x64.
// defaultWorld main_world is the world used when none is asked for. Both perOs entries get the
// same api, and the host SDK has internalVersion 56 and the Gantry edition.
Pr::Project makeProject(Pr::AppApi api = Pr::AppApi::Cpp_CMake)
{
    Pr::Project project;
    project.id = PROJECT_ID;
    project.settings.name = QStringLiteral("Demo");
    project.settings.defaultWorld = QStringLiteral("main_world");
    project.settings.perOs = {Pr::PerOsSetting{api}, Pr::PerOsSetting{api}};
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("not-installed");
    sdk.internalVersion = 56;
    sdk.edition = Pr::Edition::Gantry;
    project.setHostSdk(sdk);
    return project;
}

// A custom application is set only for a non-empty name; otherwise app and filename keep their
// defaults.
Pr::RunSettings runSettings(bool debug, const QString &customApp = {})
{
    Pr::RunSettings settings;
    settings.debug = debug;
    if (!customApp.isEmpty()) {
        settings.app = Pr::RunSettings::Custom;
        settings.filename = customApp;
    }
    return settings;
}

} // namespace

// Owns one fresh runner and its collaborators per test, all built in init from objects that live
// in the temporary folder.
class TestProjectRunner : public QObject
{
    Q_OBJECT

private slots:
    // Order matters: the config comes before the file system, both come before the registries, the
    // registries come before the provider, and everything comes before the runner that takes them
    // by reference.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_config = std::make_unique<Fakes::ConfigFile>();
        m_fs = std::make_unique<Fakes::FileSystem>(*m_config);
        m_sdks = std::make_unique<Pk::SdkRegistry>(*m_fs, *m_config, "sdk/installed");
        m_addons = std::make_unique<Pk::AddonRegistry>(*m_fs, *m_config, "addon/installed");
        m_demos = std::make_unique<Pk::DemoRegistry>(*m_fs, *m_config, "demo/installed");
        m_assets = std::make_unique<Pk::AssetRegistry>(*m_fs, *m_config, "asset/installed");
        m_samplesPacks =
            std::make_unique<Pk::SamplesPackRegistry>(*m_fs, *m_config, "samples/installed");
        m_templates = std::make_unique<Pk::TemplateRegistry>(*m_fs, *m_config, "templates/installed");
        m_provider = std::make_unique<Pr::PackageProvider>(*m_sdks, *m_addons, *m_demos, *m_assets,
                                                           *m_samplesPacks, *m_templates);
        m_projects = std::make_unique<Pr::ProjectManager>(
            std::make_unique<OneProjectRegistry>(root()));
        // The runner is built only after the manager is initialised and, on the next line, polled
        // until it is Ready.
        m_projects->init();
        QTRY_COMPARE(m_projects->getState(), Pr::State::Ready);
        m_settings = std::make_unique<Sttgs::Settings>(*m_config);
        // By default the runner's MIME lookup answers an empty type, with a 2000 ms timeout; tests
        // that need other answers replace m_runner.
        m_runner = makeRunner([](const QString &) { return QString(); }, 2000ms);
        // The PATH folder starts empty, so a program can be found on PATH only if a test installs
        // it there.
        QVERIFY(QDir().mkpath(pathFolder()));
        // Each fake program appends a record of its run to this log file.
        qputenv("FAKE_PROGRAM_LOG", logPath().toLocal8Bit());
        // The old PATH is saved before it is replaced, so that cleanup can restore it.
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", pathFolder().toLocal8Bit());
    }

    // Only PATH is restored here; tests unset the FAKE_XDG_MIME variables they set, and the next
    // init replaces FAKE_PROGRAM_LOG.
    void cleanup() { qputenv("PATH", m_oldPath); }

    // binaries lists the entries made under the project folder. path is the expected path in the
    // error payload, and otherPath is the binary of the other configuration that does exist. Both
    // are relative to root(), and an empty string means no path is expected.
    void failedStartsAreExplained_data()
    {
        QTest::addColumn<QStringList>("binaries");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("customApp");
        QTest::addColumn<Pr::RunErrorType>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("otherPath");

        // Worked example: a release start (debug false) looks for bin/Demo_x64, finds only
        // bin/Demo_x64d and reports ConfigurationMismatch, with path Demo_x64 and otherPath
        // Demo_x64d.
        QTest::newRow("release missing, debug there")
            << QStringList{"bin/Demo_x64d"} << false << false << "" 
            << Pr::RunErrorType::ConfigurationMismatch << "bin/Demo_x64" << "bin/Demo_x64d";
        QTest::newRow("debug missing, release there")
            << QStringList{"bin/Demo_x64"} << false << true << ""
            << Pr::RunErrorType::ConfigurationMismatch << "bin/Demo_x64d" << "bin/Demo_x64";
        // With "bin/" as the only entry there is no binary of either configuration, so the error
        // is ApplicationNotFound for the release name.
        QTest::newRow("both missing") << QStringList{"bin/"} << false << false << ""
                                      << Pr::RunErrorType::ApplicationNotFound << "bin/Demo_x64"
                                      << "";
        QTest::newRow("custom application missing")
            << QStringList{"bin/Demo_x64d"} << false << false << "tool"
            << Pr::RunErrorType::CustomApplicationNotFound << "bin/tool" << "";
        // A custom name that climbs out of the project folder is still CustomApplicationNotFound,
        // but the payload carries no path to compare.
        QTest::newRow("custom application outside the folder")
            << QStringList{"bin/Demo_x64d"} << false << false << "../../bin/sh"
            << Pr::RunErrorType::CustomApplicationNotFound << "" << "";
        QTest::newRow("editor release missing")
            << QStringList{"bin/Editor_x64d"} << true << false << ""
            << Pr::RunErrorType::ConfigurationMismatch << "bin/Editor_x64" << "bin/Editor_x64d";
        // A debug editor start expects bin/Editor_x64d as the missing path.
        QTest::newRow("editor missing") << QStringList{"bin/"} << true << true << ""
                                        << Pr::RunErrorType::EditorNotFound << "bin/Editor_x64d"
                                        << "";
    }

    // Every row expects a failed result, no projectRunned signal, the row's error type with
    // matching payload fields, and no run in the log.
    void failedStartsAreExplained()
    {
        QFETCH(QStringList, binaries);
        QFETCH(bool, editor);
        QFETCH(bool, debug);
        QFETCH(QString, customApp);
        QFETCH(Pr::RunErrorType, type);
        QFETCH(QString, path);
        QFETCH(QString, otherPath);
        QVERIFY(Fakes::makeTree(root(), binaries));
        // The spy is attached before the call, so an emit made during the call would be counted.
        QSignalSpy runned(m_runner.get(), &Pr::ProjectRunner::projectRunned);

        Pr::RunResult result;
        if (editor) {
            Pr::EditSettings settings;
            settings.debug = debug;
            result = m_runner->runEditor(PROJECT_ID, makeProject(), settings, {});
        } else {
            result = m_runner->runProject(PROJECT_ID, makeProject(), runSettings(debug, customApp),
                                          {});
        }
        QVERIFY(!result);
        QCOMPARE(runned.size(), 0);
        QCOMPARE(result.error().payload()->type(), type);
        // Expected paths are absolute under the project folder; an empty row value stays empty
        // instead of becoming root() itself.
        const QString fullPath = path.isEmpty() ? QString() : QDir(root()).filePath(path);
        // The chain depends on as<T>() giving null for a payload of another type, so exactly one
        // branch checks the fields.
        if (const auto *mismatch = result.error().as<Pr::ConfigurationMismatchPayload>()) {
            QCOMPARE(mismatch->path, fullPath);
            QCOMPARE(mismatch->otherPath, QDir(root()).filePath(otherPath));
            QCOMPARE(mismatch->debug, debug);
        } else if (const auto *custom = result.error().as<Pr::CustomApplicationNotFoundPayload>()) {
            QCOMPARE(custom->appName, customApp);
            // The row for an application outside the folder supplies no path, so only the name is
            // compared there.
            if (!fullPath.isEmpty())
                QCOMPARE(custom->path, fullPath);
        } else if (const auto *app = result.error().as<Pr::ApplicationNotFoundPayload>()) {
            QCOMPARE(app->path, fullPath);
        } else {
            // The only row type left is EditorNotFound.
            QCOMPARE(result.error().as<Pr::EditorNotFoundPayload>()->path, fullPath);
        }
        QVERIFY(Fakes::readProgramRuns(logPath()).isEmpty());
    }

    // A project binary and a "code" program are both installed, so only the unknown id can keep
    // each of the three starts from running.
    void anUnknownProjectStartsNothing()
    {
        QVERIFY(!Fakes::installFakeProgram(QDir(root()).filePath("bin"), "Demo_x64").isEmpty());
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "code").isEmpty());
        QSignalSpy runned(m_runner.get(), &Pr::ProjectRunner::projectRunned);
        Fakes::LogCapture log;

        const auto project = m_runner->runProject("other", makeProject(), {}, {});
        QCOMPARE(project.error().payload()->type(), Pr::RunErrorType::Unknown);
        const auto editor = m_runner->runEditor("other", makeProject(), {}, {});
        QCOMPARE(editor.error().payload()->type(), Pr::RunErrorType::Unknown);
        m_runner->runIde("other", makeProject(), {});

        // One soft assert is expected for each of the three calls; runIde returns nothing, so this
        // count is its only check.
        QCOMPARE(log.softAsserts().size(), 3);
        QCOMPARE(runned.size(), 0);
        // The short wait gives a start that happened anyway time to write its record before the
        // log is read.
        QTest::qWait(50);
        QVERIFY(Fakes::readProgramRuns(logPath()).isEmpty());
    }

    // worldCommand is the text expected inside the -console_command value. A world containing a
    // blank is wrapped in double quotes, and an empty world falls back to the project's
    // main_world.
    void aStartCarriesTheGlobalVideoSettingsAndTheWorld_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("world");
        QTest::addColumn<QString>("worldCommand");
        QTest::newRow("application") << false << "my world" << "world_load \"my world\"";
        QTest::newRow("editor") << true << "my world" << "world_load \"my world\"";
        QTest::newRow("the project's world") << false << "" << "world_load \"main_world\"";
    }

    // Video settings come from the global Settings, not from the project, and must appear in both
    // application and editor starts.
    void aStartCarriesTheGlobalVideoSettingsAndTheWorld()
    {
        QFETCH(bool, editor);
        QFETCH(QString, world);
        QFETCH(QString, worldCommand);
        const QString binary = editor ? "Editor_x64" : "Demo_x64";
        QVERIFY(!Fakes::installFakeProgram(QDir(root()).filePath("bin"), binary).isEmpty());
        // The test expects Vulkan to reach the command line as "vk" and video debug as "1".
        m_settings->setVideoApp(Pr::VideoApp::Vulkan);
        m_settings->setVideoDebug(true);
        QSignalSpy runned(m_runner.get(), &Pr::ProjectRunner::projectRunned);

        const Pr::RunResult result =
            editor ? m_runner->runEditor(PROJECT_ID, makeProject(), {}, world)
                   : m_runner->runProject(PROJECT_ID, makeProject(), {}, world);
        QVERIFY(result);
        QCOMPARE(runned.size(), 1);
        // The signal's first argument carries the project that was started.
        QCOMPARE(runned.first().first().value<Pr::Project>().id, PROJECT_ID);

        // Polls the log for up to 20 s, since the run record is written after runProject or
        // runEditor has returned.
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(logPath()).size(), 1, 20000);
        const QStringList args = Fakes::readProgramRuns(logPath()).first().arguments;
        QCOMPARE(args.at(args.indexOf("-video_app") + 1), QStringLiteral("vk"));
        QCOMPARE(args.at(args.indexOf("-video_debug") + 1), QStringLiteral("1"));
        const QString commands = args.at(args.indexOf("-console_command") + 1);
        QVERIFY2(commands.contains(worldCommand), qPrintable(commands));
        // Exactly one world_load is allowed, so an asked-for world must replace the project's
        // default rather than be added next to it.
        QCOMPARE(commands.count("world_load"), 1);
    }

    // The world asked for cannot be passed: nothing starts, the project's own world neither.
    void aRefusedWorldStartsNothing_data()
    {
        // The first two rows hold a quote that would end the world_load argument and add another
        // command; the third hides a second command after a line feed.
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("world");
        QTest::newRow("application, another command") << false << "a\" && quit \"";
        QTest::newRow("editor, another command") << true << "a\" && quit \"";
        QTest::newRow("application, a line feed") << false << "a\nquit";
    }

    // Each refused world must give WorldRefused with the world echoed back unchanged, no signal
    // and no run.
    void aRefusedWorldStartsNothing()
    {
        QFETCH(bool, editor);
        QFETCH(QString, world);
        QVERIFY(!Fakes::installFakeProgram(QDir(root()).filePath("bin"), editor ? "Editor_x64" : "Demo_x64")
                     .isEmpty());
        QSignalSpy runned(m_runner.get(), &Pr::ProjectRunner::projectRunned);

        const Pr::RunResult result =
            editor ? m_runner->runEditor(PROJECT_ID, makeProject(), {}, world)
                   : m_runner->runProject(PROJECT_ID, makeProject(), runSettings(false), world);
        QVERIFY(!result);
        QCOMPARE(result.error().payload()->type(), Pr::RunErrorType::WorldRefused);
        QCOMPARE(result.error().as<Pr::WorldRefusedPayload>()->world, world);
        QCOMPARE(runned.size(), 0);
        QVERIFY(Fakes::readProgramRuns(logPath()).isEmpty());
    }

    // Worked example: "$(Folder) word $(File)" is expected to give three arguments: the project
    // folder, "word", and the CMake project's file source/CMakeLists.txt. The tool is named by the
    // full path that installFakeProgram returned.
    void aCustomIdeToolGetsItsArgumentsSplit()
    {
        const QString tool = Fakes::installFakeProgram(pathFolder(), "myide");
        Pr::IdeSettings settings;
        settings.tool = Pr::IdeSettings::Custom;
        settings.appName = tool;
        settings.args = "$(Folder) word $(File)";
        QSignalSpy runned(m_runner.get(), &Pr::ProjectRunner::projectRunned);

        m_runner->runIde(PROJECT_ID, makeProject(), settings);
        // runIde emits projectRunned once, before the tool's run appears in the log.
        QCOMPARE(runned.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(logPath()).size(), 1, 20000);
        const Fakes::ProgramRun run = Fakes::readProgramRuns(logPath()).first();
        QCOMPARE(run.arguments,
                 (QStringList{root(), "word", QDir(root()).filePath("source/CMakeLists.txt")}));
    }

    // vscodes holds "folder/name" entries that are installed under the temporary folder. program
    // is the expected program, given by name or by folder and name. mimeType is the runner's
    // answer for the project file, and xdgMimeAnswer is the desktop entry the fake xdg-mime prints
    // for it.
    void theDefaultIdeIsChosenByTheFile_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("xdgMimeAnswer");
        QTest::addColumn<QStringList>("vscodes");
        QTest::addColumn<QString>("program");

        const QStringList both{"b/code-oss", "a/vscode", "b/code"};
        // Folder a comes before b in PATH, so a/vscode is expected even though b/code-oss is
        // listed first.
        QTest::newRow("CMake in the first PATH folder first")
            << Pr::AppApi::Cpp_CMake << "" << "" << both << "a/vscode";
        // With only folder b, the row expects code to win over code-oss.
        QTest::newRow("Makefile, names in order in one folder")
            << Pr::AppApi::Cpp_GnuMake << "" << "" << QStringList{"b/code-oss", "b/code"}
            << "b/code";
        // Without any of these editors on PATH the file is handed to xdg-open.
        QTest::newRow("no VS Code") << Pr::AppApi::Cpp_CMake << "" << "" << QStringList{}
                                    << "xdg-open";
        // Plain-text and XML types are expected to open in the editor whatever xdg-mime answers.
        QTest::newRow("plain type") << Pr::AppApi::Cs_Dnc << "text/plain" << "other.desktop"
                                    << both << "a/vscode";
        QTest::newRow("xml type") << Pr::AppApi::Cs_Dnc << "application/xml" << "other.desktop"
                                  << both << "a/vscode";
        QTest::newRow("associated with VS Code") << Pr::AppApi::Cs_Dnc << "text/x-msbuild"
                                                 << "/usr/share/applications/Code.desktop" << both
                                                 << "a/vscode";
        // For text/x-msbuild, an association with another desktop entry sends the file to
        // xdg-open, while a Code.desktop association or an empty answer keeps the editor.
        QTest::newRow("associated with another program")
            << Pr::AppApi::Cpp_Vs2015 << "text/x-msbuild" << "org.example.editor.desktop" << both
            << "xdg-open";
        QTest::newRow("no answer") << Pr::AppApi::Cs_Dnc << "text/x-msbuild" << "" << both
                                   << "a/vscode";
    }

    void theDefaultIdeIsChosenByTheFile()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(QString, mimeType);
        QFETCH(QString, xdgMimeAnswer);
        QFETCH(QStringList, vscodes);
        QFETCH(QString, program);
        for (const QString &vscode : vscodes) {
            const QString folder = m_dir->filePath(vscode.section('/', 0, 0));
            QVERIFY(!Fakes::installFakeProgram(folder, vscode.section('/', 1)).isEmpty());
        }
        // An empty and a relative part would find "code" in the working folder.
        const QString cwd = m_dir->filePath("cwd");
        QVERIFY(!Fakes::installFakeProgram(cwd, "code").isEmpty());
        QVERIFY(!Fakes::installFakeProgram(QDir(cwd).filePath("rel"), "code").isEmpty());
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd));
        // PATH becomes "::.:rel:a:b:path", so empty, "." and relative entries come before the real
        // folders; since the expected program is only ever from a, b or the PATH folder, those
        // entries must be skipped.
        qputenv("PATH", QString("::.:rel:%1:%2:%3")
                            .arg(m_dir->filePath("a"), m_dir->filePath("b"), pathFolder())
                            .toLocal8Bit());
        // xdg-open and xdg-mime are installed in every row, so a row's outcome comes from the
        // runner's choice and not from which programs exist.
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "xdg-open").isEmpty());
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "xdg-mime").isEmpty());
        // The fake xdg-mime prints this value followed by a newline.
        qputenv("FAKE_XDG_MIME_STDOUT", xdgMimeAnswer.toLocal8Bit() + "\n");
        // The runner is rebuilt so that its MIME lookup answers the row's type for every file.
        m_runner = makeRunner([mimeType](const QString &) { return mimeType; }, 2000ms);
        // The desktop's opener is asked only for a file that exists.
        const QString file = Pr::getIdeProjectFilepath(makeProject(api), root());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile ideFile(file);
        QVERIFY(ideFile.open(QIODevice::WriteOnly));
        ideFile.close();

        m_runner->runIde(PROJECT_ID, makeProject(api), {});
        // The log records program names, so the expected program is matched by file name only,
        // without its folder.
        QTRY_VERIFY_WITH_TIMEOUT(startedPrograms().contains(QFileInfo(program).fileName()), 20000);
        const Fakes::ProgramRun run = startedRun(QFileInfo(program).fileName());
        // xdg-open is checked only by the file name of its last argument; an editor must get the
        // project folder and then the file.
        if (program == "xdg-open")
            QVERIFY(run.arguments.last().endsWith(QFileInfo(file).fileName()));
        else
            QCOMPARE(run.arguments, (QStringList{root(), file}));
        // The working folder and the xdg-mime variable are reset here; PATH is reset in cleanup.
        QDir::setCurrent(oldCwd);
        qunsetenv("FAKE_XDG_MIME_STDOUT");
    }

    // Worked example: the fake xdg-mime sleeps 3000 ms while the runner waits at most 200 ms.
    // runIde must return in under 2500 ms, and the late answer naming another editor must count as
    // no answer, so code starts.
    void aSlowMimeQueryCountsAsNoAnswer()
    {
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "xdg-mime").isEmpty());
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "code").isEmpty());
        qputenv("FAKE_XDG_MIME_STDOUT", "org.example.editor.desktop\n");
        qputenv("FAKE_XDG_MIME_SLEEP_MS", "3000");
        m_runner = makeRunner([](const QString &) { return QStringLiteral("text/x-msbuild"); },
                              200ms);
        QElapsedTimer timer;
        timer.start();
        m_runner->runIde(PROJECT_ID, makeProject(Pr::AppApi::Cs_Dnc), {});
        QVERIFY(timer.elapsed() < 2500);
        QTRY_VERIFY_WITH_TIMEOUT(startedPrograms().contains("code"), 20000);
        qunsetenv("FAKE_XDG_MIME_STDOUT");
        qunsetenv("FAKE_XDG_MIME_SLEEP_MS");
    }

    // Uses the constructor without a MIME function or timeout, so the runner's own lookup decides.
    // Demo.csproj is created so that a real file exists to be looked up.
    void theRealMimeDatabaseAnswers()
    {
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "code").isEmpty());
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "xdg-mime").isEmpty());
        Pr::ProjectRunner runner(*m_fs, *m_projects, *m_provider, *m_settings);
        QVERIFY(Fakes::makeTree(root(), {"Demo.csproj"}));
        runner.runIde(PROJECT_ID, makeProject(Pr::AppApi::Cs_Dnc), {});
        QTRY_VERIFY_WITH_TIMEOUT(startedPrograms().contains("code"), 20000);
    }

private:
    // All three paths live inside the per-test temporary folder, so nothing carries over between
    // tests.
    QString root() const { return m_dir->filePath("project"); }
    QString pathFolder() const { return m_dir->filePath("path"); }
    QString logPath() const { return m_dir->filePath("runs.log"); }

    // Every runner shares the fixture's file system, project manager, provider and settings; only
    // the MIME lookup and its timeout vary.
    std::unique_ptr<Pr::ProjectRunner> makeRunner(Pr::ProjectRunner::MimeTypeOf mimeTypeOf,
                                                  std::chrono::milliseconds timeout)
    {
        return std::make_unique<Pr::ProjectRunner>(*m_fs, *m_projects, *m_provider, *m_settings,
                                                   std::move(mimeTypeOf), timeout);
    }

    // Program names in the order they appear in the log.
    QStringList startedPrograms() const
    {
        QStringList programs;
        for (const Fakes::ProgramRun &run : Fakes::readProgramRuns(logPath()))
            programs << run.program;
        return programs;
    }

    // Gives the first run of the named program, or a default ProgramRun when it never ran.
    Fakes::ProgramRun startedRun(const QString &program) const
    {
        for (const Fakes::ProgramRun &run : Fakes::readProgramRuns(logPath())) {
            if (run.program == program)
                return run;
        }
        return {};
    }

    // Members are destroyed in reverse order of declaration, so the runner goes first and the
    // config last, and nothing outlives what it refers to.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes::ConfigFile> m_config;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<Pk::SdkRegistry> m_sdks;
    std::unique_ptr<Pk::AddonRegistry> m_addons;
    std::unique_ptr<Pk::DemoRegistry> m_demos;
    std::unique_ptr<Pk::AssetRegistry> m_assets;
    std::unique_ptr<Pk::SamplesPackRegistry> m_samplesPacks;
    std::unique_ptr<Pk::TemplateRegistry> m_templates;
    std::unique_ptr<Pr::PackageProvider> m_provider;
    std::unique_ptr<Pr::ProjectManager> m_projects;
    std::unique_ptr<Sttgs::Settings> m_settings;
    std::unique_ptr<Pr::ProjectRunner> m_runner;
    // PATH as it was before init replaced it.
    QByteArray m_oldPath;
};

QTEST_MAIN(TestProjectRunner)
#include "tst_projectrunner.moc"
