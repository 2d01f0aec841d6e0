/*
 * Tests how run options are worked out, without starting anything. RunOpts::create is checked for
 * a project's application or editor, for SDK samples and for demos; parseArgs is checked on
 * argument text; applyRunSettings and applyEditSettings are checked as they lay user settings over
 * existing options. sdkAt and projectNamed build a baseline SDK at /sdk and a project with
 * main_world. Data rows carry ProjectChange or DemoChange lambdas that alter this baseline before
 * create is called. Warnings in the "Project" category are counted to check that rejected names
 * and paths are reported.
 */
#include <project/runner/RunOptions.h>
#include <project/runner/private/ArgsText.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using ProjectChange = std::function<void(Pr::Project &)>;
using DemoChange = std::function<void(Pr::Demo &, Pr::Sdk &)>;

// The fixed path /sdk is what the expected paths such as /sdk/bin are built from.
Pr::Sdk sdkAt(quint16 internalVersion, Pr::Edition edition = Pr::Edition::Gantry)
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk");
    sdk.path = QStringLiteral("/sdk");
    sdk.internalVersion = internalVersion;
    sdk.edition = edition;
    return sdk;
}

// The host SDK is at internal version 56, which projectFilesAndBinary expects to reach sdkVersion.
Pr::Project projectNamed(const QString &name, Pr::AppApi api = Pr::AppApi::Cpp_CMake)
{
    Pr::Project project;
    project.id = QStringLiteral("p1");
    project.settings.name = name;
    project.settings.defaultWorld = QStringLiteral("main_world");
    project.settings.perOs = {Pr::PerOsSetting{api}, Pr::PerOsSetting{api}};
    project.setHostSdk(sdkAt(56));
    return project;
}

} // namespace

// Declaring the std::function types lets lambdas travel as QTest data.
Q_DECLARE_METATYPE(ProjectChange)
Q_DECLARE_METATYPE(DemoChange)

class TestRunOptions : public QObject
{
    Q_OBJECT

private slots:
    // engineConfig is expected relative to the bin folder, and systemScript relative to data.
    void projectFilesAndBinary_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("binName");
        QTest::addColumn<int>("binKind");
        QTest::addColumn<QString>("engineConfig");
        QTest::addColumn<QString>("systemScript");

        // A project's own data/Demo/brakmor.cfg is chosen over the shared data/brakmor.cfg.
        QTest::newRow("own configuration") << QStringList{"data/Demo/brakmor.cfg", "data/brakmor.cfg"}
                                           << Pr::AppApi::Cpp_CMake << false << "Demo_x64"
                                           << int(Pr::RunOpts::Native) << "../data/Demo/brakmor.cfg"
                                           << "";
        // With only the shared config present, that one is used. Debug adds the d suffix, as in
        // Demo_x64d, and data/Demo/brakmor.cpp becomes the system script.
        QTest::newRow("shared configuration")
            << QStringList{"data/brakmor.cfg", "data/Demo/brakmor.cpp"} << Pr::AppApi::Cpp_CMake
            << true << "Demo_x64d" << int(Pr::RunOpts::Native) << "../data/brakmor.cfg"
            << "Demo/brakmor.cpp";
        QTest::newRow("none") << QStringList{"data/"} << Pr::AppApi::Cpp_CMake << false
                              << "Demo_x64" << int(Pr::RunOpts::Native) << "" << "";
        // Cs_Dnc gives a .dll of kind CsAssembly, with the d suffix before the extension in debug;
        // Cs_Vs gives CsFramework with no extension.
        QTest::newRow(".NET") << QStringList{"data/"} << Pr::AppApi::Cs_Dnc << false
                              << "Demo_x64.dll" << int(Pr::RunOpts::CsAssembly) << "" << "";
        QTest::newRow(".NET debug") << QStringList{"data/"} << Pr::AppApi::Cs_Dnc << true
                                    << "Demo_x64d.dll" << int(Pr::RunOpts::CsAssembly) << "" << "";
        QTest::newRow("framework C#") << QStringList{"data/"} << Pr::AppApi::Cs_Vs << false
                                      << "Demo_x64" << int(Pr::RunOpts::CsFramework) << "" << "";
    }

    void projectFilesAndBinary()
    {
        QFETCH(QStringList, tree);
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, debug);
        QFETCH(QString, binName);
        QFETCH(int, binKind);
        QFETCH(QString, engineConfig);
        QFETCH(QString, systemScript);
        QTemporaryDir root;
        QVERIFY(Fakes::makeTree(root.path(), tree));

        // rpath is expected to hold only the project's bin folder, and sdkVersion comes from the
        // host SDK.
        const Pr::RunOpts opts = Pr::RunOpts::create(projectNamed("Demo", api), root.path(), debug);
        QCOMPARE(opts.binPath, root.filePath("bin"));
        QCOMPARE(opts.rpath, QStringList{root.filePath("bin")});
        QCOMPARE(opts.binName, binName);
        QCOMPARE(int(opts.binKind), binKind);
        QCOMPARE(opts.debug, debug);
        QCOMPARE(opts.sdkVersion, quint16(56));
        QCOMPARE(opts.engineConfig, engineConfig);
        QCOMPARE(opts.systemScript, systemScript);
    }

    // appWorld and editorWorld are the expected worlds for the two runs; configReadOnly applies to
    // the application run only.
    void worlds_data()
    {
        QTest::addColumn<ProjectChange>("change");
        QTest::addColumn<QString>("appWorld");
        QTest::addColumn<bool>("configReadOnly");
        QTest::addColumn<QString>("editorWorld");

        QTest::newRow("default") << ProjectChange([](Pr::Project &) {}) << "main_world" << true
                                 << "main_world";
        // An empty starting world or the name "default" both fall back to defaultWorld.
        QTest::newRow("named default") << ProjectChange([](Pr::Project &p) {
            p.settings.startingWorld = "default";
        }) << "main_world" << true << "main_world";
        QTest::newRow("own start world") << ProjectChange([](Pr::Project &p) {
            p.settings.startingWorld = "intro";
        }) << "intro" << true << "intro";
        // "none" leaves the application without a world, while the editor still loads
        // defaultWorld.
        QTest::newRow("none") << ProjectChange([](Pr::Project &p) {
            p.settings.startingWorld = "none";
        }) << "" << true << "main_world";
        // With the Ig template the application gets no world even though one is named, and its
        // config is not read-only.
        QTest::newRow("IG") << ProjectChange([](Pr::Project &p) {
            p.settings.startingWorld = "intro";
            p.settings.appTemplates = {Pr::AppTemplate::Ig};
        }) << "" << false << "main_world";
    }

    void worlds()
    {
        QFETCH(ProjectChange, change);
        QFETCH(QString, appWorld);
        QFETCH(bool, configReadOnly);
        QFETCH(QString, editorWorld);
        Pr::Project project = projectNamed("Demo");
        change(project);
        const Pr::RunOpts app = Pr::RunOpts::create(project, "/p", false);
        QCOMPARE(app.world, appWorld);
        QCOMPARE(app.configReadOnly, configReadOnly);
        const Pr::RunOpts editor =
            Pr::RunOpts::create(project, "/p", false, Pr::RunOpts::RunEditorTag{});
        QCOMPARE(editor.world, editorWorld);
        // The editor's config is never read-only, in any row.
        QVERIFY(!editor.configReadOnly);
    }

    // Worked example: double precision plus debug names the editor Editor_double_x64d. The editor
    // is native even for a Cs_Dnc project and must not get add-on plugins, while the vendor and
    // name plugin AcmeTool comes last in both runs.
    void theEditorHasItsOwnBinaryAndPlugins()
    {
        Pr::Project project = projectNamed("Demo", Pr::AppApi::Cs_Dnc);
        project.settings.precision = Pr::Precision::Double;
        project.settings.enginePlugin = true;
        project.settings.enginePluginVendor = "Acme";
        project.settings.enginePluginName = "Tool";
        Pr::Addon addon;
        addon.extern_plugin = "AddonPlugin";
        project.settings.addons = {addon};

        const Pr::RunOpts app = Pr::RunOpts::create(project, "/p", true);
        // An add-on's plugin gets the Brakmor prefix, so "AddonPlugin" becomes
        // "BrakmorAddonPlugin".
        QVERIFY(app.plugins.contains("BrakmorAddonPlugin"));
        QCOMPARE(app.plugins.last(), QStringLiteral("AcmeTool"));

        const Pr::RunOpts editor =
            Pr::RunOpts::create(project, "/p", true, Pr::RunOpts::RunEditorTag{});
        QCOMPARE(editor.binName, QStringLiteral("Editor_double_x64d"));
        QCOMPARE(int(editor.binKind), int(Pr::RunOpts::Native));
        QVERIFY(!editor.plugins.contains("BrakmorAddonPlugin"));
        QCOMPARE(editor.plugins.last(), QStringLiteral("AcmeTool"));
        QCOMPARE(editor.fullscreen, qint8(0));
    }

    // Names from a catalogue or a project file reach the engine's list of plugins, parted by
    // commas, only when each is one name.
    void pluginNamesThatAreNoIdentifiersAreLeftOut_data()
    {
        QTest::addColumn<QString>("addonPlugin");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QStringList>("plugins");
        // One for the engine's run, and one more for the editor's when the name is its plugin too.
        QTest::addColumn<int>("warnings");

        // A comma drops only the add-on's plugin, giving one warning. A bad vendor drops AcmeTool
        // from both runs, giving two.
        QTest::newRow("identifiers") << "Weather" << "Acme" << QStringList{"BrakmorWeather", "AcmeTool"} << 0;
        QTest::newRow("comma in an add-on's plugin") << "Weather,Evil" << "Acme" << QStringList{"AcmeTool"} << 1;
        QTest::newRow("blank in the vendor") << "Weather" << "Ac me" << QStringList{"BrakmorWeather"} << 2;
        QTest::newRow("option in the vendor") << "Weather" << "-console_command" << QStringList{"BrakmorWeather"} << 2;
    }

    // Apart from the application's list, the editor must agree on AcmeTool, and none of its
    // plugins may hold a comma or blank or start with a dash.
    void pluginNamesThatAreNoIdentifiersAreLeftOut()
    {
        QFETCH(QString, addonPlugin);
        QFETCH(QString, vendor);
        QFETCH(QStringList, plugins);
        QFETCH(int, warnings);
        Fakes::LogCapture log;
        Pr::Project project = projectNamed("Demo");
        project.settings.enginePlugin = true;
        project.settings.enginePluginVendor = vendor;
        project.settings.enginePluginName = "Tool";
        Pr::Addon addon;
        addon.extern_plugin = addonPlugin;
        project.settings.addons = {addon};

        QCOMPARE(Pr::RunOpts::create(project, "/p", false).plugins, plugins);
        const Pr::RunOpts editor = Pr::RunOpts::create(project, "/p", false, Pr::RunOpts::RunEditorTag{});
        QCOMPARE(editor.plugins.contains("AcmeTool"), plugins.contains("AcmeTool"));
        for (const QString &plugin : editor.plugins)
            QVERIFY2(!plugin.contains(',') && !plugin.contains(' ') && !plugin.startsWith('-'), qPrintable(plugin));
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), warnings);
    }

    // At version 48 a C# sample runs Cs.exe and from 49 it runs Cs.csproj, both from the sample's
    // folder under the SDK. A script sample runs the SDK's main_x64 with the sample path as its
    // world, and a C++ sample runs a binary named after its project.
    void samples_data()
    {
        QTest::addColumn<Pr::Sample::Type>("type");
        QTest::addColumn<int>("sdkVersion");
        QTest::addColumn<QString>("binPath");
        QTest::addColumn<QString>("binName");
        QTest::addColumn<int>("binKind");
        QTest::addColumn<QString>("world");

        QTest::newRow("C# at 48") << Pr::Sample::CSharp << 48 << "/sdk/samples/cs" << "Cs.exe"
                                  << int(Pr::RunOpts::CsProject) << "";
        QTest::newRow("C# at 49") << Pr::Sample::CSharp << 49 << "/sdk/samples/cs" << "Cs.csproj"
                                  << int(Pr::RunOpts::CsProject) << "";
        QTest::newRow("script") << Pr::Sample::Script << 56 << "/sdk/bin" << "main_x64"
                                << int(Pr::RunOpts::Native) << "samples/cs";
        QTest::newRow("C++") << Pr::Sample::Cpp << 56 << "/sdk/samples/cs" << "Cs"
                             << int(Pr::RunOpts::Native) << "";
    }

    void samples()
    {
        QFETCH(Pr::Sample::Type, type);
        QFETCH(int, sdkVersion);
        QFETCH(QString, binPath);
        QFETCH(QString, binName);
        QFETCH(int, binKind);
        QFETCH(QString, world);
        Pr::Sample sample;
        sample.type = type;
        sample.path = "samples/cs";
        sample.project = "Cs";
        sample.args = "console_command \"world_load demo\"";
        sample.command = "show_fps 1";
        // Every row shares the same rpath, parsed args, console command and materialsLoadingMode.
        const Pr::RunOpts opts = Pr::RunOpts::create(sample, sdkAt(quint16(sdkVersion)));
        QCOMPARE(opts.binPath, binPath);
        QCOMPARE(opts.binName, binName);
        QCOMPARE(int(opts.binKind), binKind);
        QCOMPARE(opts.world, world);
        QCOMPARE(opts.rpath, QStringList{"/sdk/bin"});
        QCOMPARE(opts.extraArgs, (QStringList{"-console_command", "world_load", "demo"}));
        QCOMPARE(opts.consoleCommands, QStringList{"show_fps 1"});
        QCOMPARE(opts.materialsLoadingMode, qint8(1));
    }

    // The first word gains a leading dash, blanks and commas separate words, and quotes group
    // words and are removed.
    void parseArgs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("quoted command") << "console_command \"world_load demo\""
                                        << QStringList{"-console_command", "world_load", "demo"};
        QTest::newRow("double spaces") << "a  b" << QStringList{"-a", "b"};
        QTest::newRow("commas and quotes") << "x ,\"y\", z," << QStringList{"-x", "y", "z"};
        // Items made only of commas and quotes are kept; the row expects each one as a lone quote.
        QTest::newRow("only commas and quotes keep the last") << "a \",\" \"" << QStringList{"-a", "\"", "\""};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void parseArgs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, args);
        QCOMPARE(Pr::Private::parseArgs(text), args);
    }

    // In binPath, "@" stands for the demo's folder. The baseline is a Gantry SDK at 54 with
    // customApp "app" and the name "city".
    void demos_data()
    {
        QTest::addColumn<DemoChange>("change");
        QTest::addColumn<QString>("binPath");
        QTest::addColumn<QString>("binName");
        QTest::addColumn<int>("binKind");

        // With the .NET workflow, a demo on an SDK before 54 runs main_x64.dll; from 54 it runs
        // the demo's own name, city_x64.dll.
        QTest::newRow(".NET before 54") << DemoChange([](Pr::Demo &d, Pr::Sdk &s) {
            d.dotnetWorkflow = true;
            s.internalVersion = 53;
        }) << "@/bin" << "main_x64.dll" << int(Pr::RunOpts::CsAssembly);
        QTest::newRow(".NET from 54") << DemoChange([](Pr::Demo &d, Pr::Sdk &) {
            d.dotnetWorkflow = true;
        }) << "@/bin" << "city_x64.dll" << int(Pr::RunOpts::CsAssembly);
        // Without an application of its own, the demo runs the SDK's main binary from /sdk/bin.
        QTest::newRow("no application of its own") << DemoChange([](Pr::Demo &d, Pr::Sdk &) {
            d.customApp.clear();
        }) << "/sdk/bin" << "main_double_x64" << int(Pr::RunOpts::Native);
        // Tessel at 52 looks in bin/float, which makeTree creates, and uses no double suffix.
        QTest::newRow("both precisions without double") << DemoChange([](Pr::Demo &, Pr::Sdk &s) {
            s.edition = Pr::Edition::Tessel;
            s.internalVersion = 52;
        }) << "@/bin/float" << "app_x64" << int(Pr::RunOpts::Native);
        // The double suffix appears at 54 but not at 53, nor for a float-precision demo.
        QTest::newRow("double name at 54") << DemoChange([](Pr::Demo &, Pr::Sdk &) {})
                                           << "@/bin" << "app_double_x64" << int(Pr::RunOpts::Native);
        QTest::newRow("no double name at 53") << DemoChange([](Pr::Demo &, Pr::Sdk &s) {
            s.internalVersion = 53;
        }) << "@/bin" << "app_x64" << int(Pr::RunOpts::Native);
        QTest::newRow("float demo") << DemoChange([](Pr::Demo &d, Pr::Sdk &) {
            d.precision = Pr::Precision::Float;
        }) << "@/bin" << "app_x64" << int(Pr::RunOpts::Native);
        // An application that climbs out of the demo folder, or is just "..", leaves binName
        // empty.
        QTest::newRow("application outside the demo") << DemoChange([](Pr::Demo &d, Pr::Sdk &) {
            d.customApp = "../../../usr/bin/evil";
        }) << "@/bin" << "" << int(Pr::RunOpts::Native);
        QTest::newRow("application name ..") << DemoChange([](Pr::Demo &d, Pr::Sdk &) {
            d.customApp = "..";
        }) << "@/bin" << "" << int(Pr::RunOpts::Native);
    }

    void demos()
    {
        QFETCH(DemoChange, change);
        QFETCH(QString, binPath);
        QFETCH(QString, binName);
        QFETCH(int, binKind);
        QTemporaryDir folder;
        QVERIFY(Fakes::makeTree(folder.path(), {"bin/float/", "data/"}));
        Pr::Demo demo;
        demo.name = "city";
        demo.customApp = "app";
        demo.path = folder.path();
        Pr::Sdk sdk = sdkAt(54);
        change(demo, sdk);

        const Pr::RunOpts opts = Pr::RunOpts::create(demo, sdk);
        // dataPath is always the demo's data folder, and a demo gets no plugins.
        QCOMPARE(opts.binPath, QString(binPath).replace("@", folder.path()));
        QCOMPARE(opts.binName, binName);
        QCOMPARE(int(opts.binKind), binKind);
        QCOMPARE(opts.sdkVersion, sdk.internalVersion);
        QCOMPARE(opts.dataPath, folder.filePath("data"));
        QVERIFY(opts.plugins.isEmpty());
    }

    // Of the envPaths, only "lib" survives, as folder/lib after /sdk/bin. The absolute, climbing
    // and empty entries are dropped, and the test expects four warnings to match them. A nested
    // settings.CFG is taken as engineConfig until a top-level brakmor.cfg exists, which then wins.
    void demoPackageTexts()
    {
        QTemporaryDir folder;
        QVERIFY(Fakes::makeTree(folder.path(), {"levels/a/settings.CFG", "lib/"}));
        Pr::Demo demo;
        demo.customApp = "app";
        demo.path = folder.path();
        demo.args = "video_app gl";
        demo.command = "world_load a";
        demo.defines = "A,B";
        demo.envPaths = QStringList{"lib", "/usr/lib", "../other", "lib/../../x", ""};

        Fakes::LogCapture log;
        const Pr::RunOpts opts = Pr::RunOpts::create(demo, sdkAt(54));
        QCOMPARE(opts.rpath, (QStringList{"/sdk/bin", folder.filePath("lib")}));
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 4);
        QCOMPARE(opts.engineConfig, folder.filePath("levels/a/settings.CFG"));
        QCOMPARE(opts.extraArgs, (QStringList{"-video_app", "gl"}));
        QCOMPARE(opts.consoleCommands, QStringList{"world_load a"});
        // defines is kept as the single entry "A,B", not split at the comma.
        QCOMPARE(opts.defines, QStringList{"A,B"});
        QVERIFY(opts.configReadOnly);

        QVERIFY(Fakes::makeTree(folder.path(), {"brakmor.cfg"}));
        QCOMPARE(Pr::RunOpts::create(demo, sdkAt(54)).engineConfig, folder.filePath("brakmor.cfg"));
    }

    // A Dev build keeps microprofile at 1 while a Release build sets it to 0. A custom application
    // takes its file name as binName and runs with debug off.
    void runSettings_data()
    {
        QTest::addColumn<Pr::BinType>("binType");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("binName");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<qint8>("microprofile");

        QTest::newRow("development build") << Pr::BinType::Dev << false << "App_x64" << true
                                           << qint8(1);
        QTest::newRow("release build") << Pr::BinType::Release << false << "App_x64" << true
                                       << qint8(0);
        QTest::newRow("custom application") << Pr::BinType::Dev << true << "tool" << false
                                            << qint8(1);
    }

    // Worked example: "-video_mode 3 \"-x y\"" sets videoMode to 3 and leaves "-x y" as one extra
    // argument. The relative rpath entries are joined to /p and added after /p/bin.
    void runSettings()
    {
        QFETCH(Pr::BinType, binType);
        QFETCH(bool, custom);
        QFETCH(QString, binName);
        QFETCH(bool, debug);
        QFETCH(qint8, microprofile);
        Pr::RunSettings settings;
        settings.app = custom ? Pr::RunSettings::Custom : Pr::RunSettings::Default;
        settings.filename = "tool";
        settings.debug = true;
        settings.microprofile = true;
        settings.args = "-video_mode 3 \"-x y\"";
        settings.rpath = QStringList{"lib", "more/lib"};
        Pr::RunOpts opts;
        opts.binName = "App_x64";
        opts.rpath = QStringList{"/p/bin"};
        Pr::applyRunSettings(settings, binType, opts, "/p");
        QCOMPARE(opts.binName, binName);
        QCOMPARE(opts.debug, debug);
        QCOMPARE(opts.microprofile, microprofile);
        QCOMPARE(opts.videoMode, qint8(3));
        QCOMPARE(opts.extraArgs, QStringList{"-x y"});
        QCOMPARE(opts.rpath, (QStringList{"/p/bin", "/p/lib", "/p/more/lib"}));

        Pr::EditSettings edit;
        edit.debug = false;
        edit.microprofile = true;
        edit.args = "-render_vsync 1";
        // Edit settings applied on top turn debug off and take vsync 1 from "-render_vsync 1".
        Pr::applyEditSettings(edit, binType, opts);
        QVERIFY(!opts.debug);
        QCOMPARE(opts.vsync, qint8(1));
    }
};

QTEST_GUILESS_MAIN(TestRunOptions)
#include "tst_runoptions.moc"
