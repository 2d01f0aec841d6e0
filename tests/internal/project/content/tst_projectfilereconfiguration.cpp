/*
 * Checks how an existing project's build file is reconfigured when the project moves from one SDK
 * to another. Each test first queues tasks on a Fakes::RecordingBuilder through the Pr::Private
 * functions under test, and only then runs them, usually through BuilderCalls::replay, before
 * comparing files on disk. The helpers projectOn and sdkAt give the "from" side (a host SDK at
 * OLD_SDK) and the "to" side (the fake SDK tree with a chosen internal version). The helper queued
 * records what a build file made from scratch would queue, and buildFileChoice compares against
 * it. Samples-pack tests cover which extra build files are filled, when natvis tasks follow, and
 * the soft assert when there are no sources.
 */
#include <project/content/ApplicationSources.h>
#include <project/content/EngineBinaries.h>
#include <project/content/ProjectFiles.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/DemoTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QTest>

using Pr::AppApi;

namespace {

// Host SDK path given to projectOn. The fixtures hold it in both its slash and backslash forms,
// and the expectations replace both with the fake SDK's real path.
const QString OLD_SDK = QStringLiteral("/opt/sdk");

// A .NET project of the oldest generation, with the old SDK's path in both forms and a path that
// only shares its beginning.
const QByteArray OLD_CSPROJ = R"(<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <TargetFramework>netcoreapp2.2</TargetFramework>
    <BrakmorSdkPath>/opt/sdk/bin</BrakmorSdkPath>
    <BrakmorSdkWindowsPath>\opt\sdk\bin</BrakmorSdkWindowsPath>
    <OtherSdkPath>/opt/sdk2/bin</OtherSdkPath>
  </PropertyGroup>
  <ItemGroup>
    <Reference Include="System"/>
    <Reference Include="System.Core"/>
    <Reference Include="System.Drawing"/>
    <Reference Include="BrakmorSharpCore_x64"/>
  </ItemGroup>
  <Target Name="Properties" BeforeTargets="Build">
    <Exec Command="cspropgen_core_x64"/>
  </Target>
</Project>
)";

// Derives a generation's expected .csproj from OLD_CSPROJ with cumulative replacements, so each
// higher threshold also keeps the earlier changes. At 49, for example, the framework becomes
// net5.0, the three System references are gone, and "Core" is dropped from the reference and
// generator names. At 53 only the framework changes again, to net6.0. A value below 47 returns
// OLD_CSPROJ unchanged.
QByteArray csprojOfGeneration(quint16 internalVersion)
{
    QByteArray content = OLD_CSPROJ;
    if (internalVersion >= 47) {
        content.replace("netcoreapp2.2", "netcoreapp3.1");
        // Matches the whole element, so removing "System" leaves "System.Core" alone. The
        // indentation and line break around each removed element stay in the expected text.
        for (const char *reference : {"System", "System.Core", "System.Drawing"})
            content.replace(QByteArray("<Reference Include=\"") + reference + "\"/>", "");
    }
    if (internalVersion >= 49) {
        // A substring replacement, so "BrakmorSharpCore_x64" becomes "BrakmorSharp_x64".
        content.replace("netcoreapp3.1", "net5.0").replace("BrakmorSharpCore", "BrakmorSharp");
        content.replace("cspropgen_core", "cspropgen");
    }
    if (internalVersion >= 53)
        content.replace("net5.0", "net6.0");
    return content;
}

// CMake build file holding both path forms plus a user's own line, which reconfiguration must keep
// as it is.
const QByteArray USER_CMAKE = "cmake_minimum_required(VERSION 3.16)\n"
                              "set(BRAKMOR_SDK /opt/sdk/include)\n"
                              "set(BRAKMOR_SDK_WINDOWS \\opt\\sdk\\lib)\n"
                              "# a line the user added\n";

} // namespace

class tst_ProjectFileReconfiguration : public QObject
{
    Q_OBJECT

private:
    // Fake SDK and demo trees shared by all tests; initTestCase checks that they were created.
    Fakes::SdkTree m_sdk;
    Fakes::DemoTree m_demo;

    // Target SDK taken from the fake tree, with its internal version set to the generation under
    // test.
    Pr::Sdk sdkAt(quint16 internalVersion) const
    {
        return BuilderCalls::sdkAtVersion(m_sdk.sdk(), internalVersion);
    }

    // Project whose recorded host SDK sits at OLD_SDK with the given internal version, so the old
    // paths in the fixtures are the ones to rewrite.
    static Pr::Project projectOn(quint16 internalVersion)
    {
        Pr::Project project;
        Pr::Sdk sdk;
        sdk.id = QStringLiteral("old-sdk");
        sdk.version = QStringLiteral("2.11.0");
        sdk.path = OLD_SDK;
        sdk.internalVersion = internalVersion;
        project.setHostSdk(sdk);
        return project;
    }

    // Records, in a fresh project, the tasks that making a build file would queue: the demo's
    // template tasks when buildFileOnly is true, otherwise the plain template task. The result is
    // rendered by BuilderCalls::lines with the same SDK and demo paths as the test under check.
    QStringList queued(const Pr::Config &config, const Pr::Sdk &sdk, bool buildFileOnly)
    {
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        if (buildFileOnly)
            Pr::Private::appendDemoTemplateTasks(recorder, config, sdk, m_demo.demo(), true);
        else
            Pr::Private::appendProjFileTask(recorder, config, sdk);
        return BuilderCalls::lines(recorder, m_sdk.path(), m_demo.path());
    }

private Q_SLOTS:
    // Every test relies on both fake trees, so a failure here stops the run early.
    void initTestCase()
    {
        QVERIFY(m_sdk.isValid());
        QVERIFY(m_demo.isValid());
    }

    // Real runs: the SDK's paths in both forms, and the .NET generations crossed.
    void updatesTheBuildFile_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("from");
        QTest::addColumn<quint16>("to");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        // Rows that cross a .NET generation expect the target generation's text, and both path
        // forms rewritten.
        QTest::newRow(".NET 46 to 47") << AppApi::Cs_Dnc << quint16(46) << quint16(47)
                                       << csprojOfGeneration(46) << csprojOfGeneration(47);
        QTest::newRow(".NET 48 to 49") << AppApi::Cs_Dnc << quint16(48) << quint16(49)
                                       << csprojOfGeneration(48) << csprojOfGeneration(49);
        QTest::newRow(".NET 52 to 53") << AppApi::Cs_Dnc << quint16(52) << quint16(53)
                                       << csprojOfGeneration(52) << csprojOfGeneration(53);
        QTest::newRow(".NET 46 to 53") << AppApi::Cs_Dnc << quint16(46) << quint16(53)
                                       << csprojOfGeneration(46) << csprojOfGeneration(53);
        // Going down a generation, or staying on one, leaves the generation's text as it was; only
        // the paths change.
        QTest::newRow(".NET 53 to 46") << AppApi::Cs_Dnc << quint16(53) << quint16(46)
                                       << csprojOfGeneration(46) << csprojOfGeneration(46);
        QTest::newRow(".NET 53 to 53") << AppApi::Cs_Dnc << quint16(53) << quint16(53)
                                       << csprojOfGeneration(46) << csprojOfGeneration(46);
        // C# for Visual Studio gets no generation change even across the same range that .NET gets
        // one.
        QTest::newRow("C# for Visual Studio 46 to 53") << AppApi::Cs_Vs << quint16(46) << quint16(53)
                                                       << csprojOfGeneration(46) << csprojOfGeneration(46);
        // CMake keeps the user's line; only its two paths are rewritten.
        QTest::newRow("CMake") << AppApi::Cpp_CMake << quint16(56) << quint16(56) << USER_CMAKE
                               << USER_CMAKE;
    }

    void updatesTheBuildFile()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, from);
        QFETCH(quint16, to);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const Pr::Config config = BuilderCalls::configFor(api);
        BuilderCalls::Project project;
        const QString buildFile = project.folder.filePath(Pr::Private::get_proj_rel_filepath(config));
        // The build file must exist before the tasks are queued, because the choice between
        // updating and replacing depends on it.
        QVERIFY(Fakes::writeFile(buildFile, before));
        // Made by the creation of the project, as the program records it.
        Fakes::RecordingBuilder recorder = project.recorderListing({Pr::Private::get_proj_rel_filepath(config)});
        // No demo and no regeneration, so the existing file is updated from the old host SDK to
        // the target one.
        Pr::Private::appendProjFileTasks(recorder, config, sdkAt(to), projectOn(from), tl::nullopt, false);

        // Runs the queued tasks against the project's list; the empty result is what the test
        // requires.
        QCOMPARE(BuilderCalls::replay(recorder, project.list), QStringList{});

        // The plain substring replacement also takes a longer path that shares the beginning.
        const QByteArray target = m_sdk.path().toUtf8();
        QByteArray expected = after;
        // With this replacement, "/opt/sdk2/bin" in the fixture is expected as the target path
        // followed by "2/bin".
        expected.replace("/opt/sdk", target).replace("\\opt\\sdk", target);
        QCOMPARE(Fakes::readFile(buildFile), expected);
    }

    // The build file is processed before its SDK paths are rewritten, in one step when the task
    // runs.
    void nothingChangesBeforeTheTaskRuns()
    {
        const Pr::Config config = BuilderCalls::configFor(AppApi::Cpp_CMake);
        BuilderCalls::Project project;
        QVERIFY(Fakes::writeFile(project.folder.filePath("source/CMakeLists.txt"),
                                 "project($(PROJECT_NAME))\nset(SDK /opt/sdk)\n"));
        // Snapshot taken before queuing, to prove that queuing alone writes nothing.
        const QStringList before = Fakes::snapshotTree(project.folder.path());
        Fakes::RecordingBuilder recorder = project.recorderListing({"source/CMakeLists.txt"});

        Pr::Private::appendProjFileTasks(recorder, config, sdkAt(56), projectOn(56), tl::nullopt, false);

        // A single queued task does both the filling and the path rewrite.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), QStringList{"append"});
        QCOMPARE(Fakes::snapshotTree(project.folder.path()), before);
        QCOMPARE(BuilderCalls::replay(recorder, project.list), QStringList{});
        const QByteArray filled = Fakes::readFile(project.folder.filePath("source/CMakeLists.txt"));
        // After replay, $(PROJECT_NAME) has become Demo1 and "/opt/sdk" the fake SDK's path, in
        // the same file.
        QVERIFY2(filled.startsWith("project(Demo1)\nset(SDK " + m_sdk.path().toUtf8() + ")\n"),
                 filled.constData());
    }

    // Which build file a reconfiguration gives the project.
    void buildFileChoice_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<bool>("withDemo");
        QTest::addColumn<bool>("regenerate");
        QTest::addColumn<QString>("made");

        const QStringList cmake = {"source/CMakeLists.txt"};
        // The project's own build file is on disk, so it is updated in place by one "append" task.
        QTest::newRow("present") << AppApi::Cpp_CMake << cmake << QStringList{} << true << false << "updated";
        // The file on disk belongs to CMake while the config asks for GNU make, so a template is
        // queued instead.
        QTest::newRow("API changed to make")
            << AppApi::Cpp_GnuMake << cmake << cmake << false << false << "template";
        QTest::newRow("deleted, recorded, no demo")
            << AppApi::Cpp_CMake << QStringList{} << cmake << false << false << "template";
        // Once the file is deleted, a demo's template is preferred to the plain one, whether or
        // not the file was recorded.
        QTest::newRow("deleted, recorded, demo")
            << AppApi::Cpp_CMake << QStringList{} << cmake << true << false << "demo";
        QTest::newRow("deleted, not recorded, demo")
            << AppApi::Cpp_CMake << QStringList{} << QStringList{} << true << false << "demo";
        // With qmake the demo has no matching build file, so the plain template is used.
        QTest::newRow("demo without the build file")
            << AppApi::Cpp_QMake << QStringList{} << QStringList{} << true << false << "template";
        // regenerate set to true gives up an existing .csproj and queues the template.
        QTest::newRow("C# project given up")
            << AppApi::Cs_Dnc << QStringList{"Demo1.csproj"} << QStringList{} << true << true << "template";
    }

    void buildFileChoice()
    {
        QFETCH(AppApi, api);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, recorded);
        QFETCH(bool, withDemo);
        QFETCH(bool, regenerate);
        QFETCH(QString, made);
        const Pr::Config config = BuilderCalls::configFor(api);
        const Pr::Sdk sdk = sdkAt(56);
        BuilderCalls::Project project;
        QVERIFY(Fakes::makeTree(project.folder.path(), onDisk));
        Fakes::RecordingBuilder recorder = project.recorderListing(recorded);
        const tl::optional<Pr::Demo> demo = withDemo ? tl::make_optional(m_demo.demo()) : tl::nullopt;
        // "updated" expects one append; otherwise the expectation comes from queued, with the demo
        // variant only for "demo".
        const QStringList expected =
            made == "updated" ? QStringList{"append"}
                              : queued(config, sdk, made == "demo");

        Pr::Private::appendProjFileTasks(recorder, config, sdk, projectOn(56), demo, regenerate);

        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path(), m_demo.path()), expected);
    }

    // The other build files of a samples-pack project, each with its tool's processor.
    void samplesPackBuildFiles()
    {
        // Builds a separate demo tree that acts as a samples pack, with sources of several build
        // tools.
        const Fakes::DemoTree pack({"pack", "", "2.19.0", true, {}, false});
        QVERIFY(pack.isValid());
        BuilderCalls::Project project;
        // Copied from the pack by the project's creation, which records them.
        QStringList copied;
        // Mirrors the project's creation: each pack source is copied into source/ and recorded, so
        // the reconfigure step sees it as the project's own file.
        for (const QString &file : Fakes::listTree(pack.filePath("source"))) {
            QVERIFY(Fakes::writeFile(project.folder.filePath("source/" + file),
                                     Fakes::readFile(pack.filePath("source/" + file))));
            copied << "source/" + file;
        }
        Fakes::RecordingBuilder recorder = project.recorderListing(copied);
        const Pr::Sdk sdk = sdkAt(56);
        BuilderCalls::Project natvisProject;
        // Natvis tasks are recorded in a separate project only to render the lines expected after
        // the three appends.
        Fakes::RecordingBuilder natvis = natvisProject.recorder();
        Pr::Private::appendNatvisTasks(natvis, sdk);

        Pr::Private::appendSamplesPackProjFilesReconfigureTask(recorder, BuilderCalls::configFor(AppApi::Cpp_CMake), sdk);

        // The make file, the qmake project and the Visual Studio project, by name.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()),
                 QStringList({"append", "append", "append"}) + BuilderCalls::lines(natvis, m_sdk.path()));
        // Runs only the three append tasks, which fill the pack's build files; the natvis tasks
        // are not run.
        for (int i = 0; i < 3; ++i)
            recorder.calls().at(i).task->run();
        const QDir source(project.folder.filePath("source"));
        for (const char *file : {"Makefile", "pack.pro", "pack.vcxproj"}) {
            const QByteArray content = Fakes::readFile(source.filePath(file));
            QVERIFY2(!content.contains("$(PROJECT_NAME)") && content.contains("Demo1"), file);
        }
        // The project's own build file is left to the project's own step.
        QVERIFY(Fakes::readFile(source.filePath("CMakeLists.txt")).contains("$(PROJECT_NAME)"));
        // Filters files are copied as they are and are not filled.
        QCOMPARE(Fakes::readFile(source.filePath("pack.vcxproj.filters")),
                 Fakes::readFile(pack.filePath("source/pack.vcxproj.filters")));
    }

    void samplesPackRecognition_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("processed");
        QTest::addColumn<bool>("natvis");
        // With GNU make as the project's tool, only one of the two build files is filled.
        QTest::newRow("CMake list beside a make project's")
            << QStringList{"Makefile", "CMakeLists.txt"} << 1 << false;
        QTest::newRow("Visual Studio project") << QStringList{"a.vcxproj"} << 1 << true;
        // The Visual Studio extension is recognised whatever its letter case, and that project
        // also brings natvis tasks.
        QTest::newRow("Visual Studio project in capitals") << QStringList{"a.VCXPROJ"} << 1 << true;
        QTest::newRow("qmake project") << QStringList{"a.pro"} << 1 << false;
        // A filters file on its own is not a build file to fill.
        QTest::newRow("filters alone") << QStringList{"a.vcxproj.filters"} << 0 << false;
        QTest::newRow("sources") << QStringList{"main.cpp", "makefile"} << 0 << false;
    }

    void samplesPackRecognition()
    {
        QFETCH(QStringList, files);
        QFETCH(int, processed);
        QFETCH(bool, natvis);
        BuilderCalls::Project project;
        for (const QString &file : files)
            QVERIFY(Fakes::writeFile(project.folder.filePath("source/" + file), "x"));
        Fakes::RecordingBuilder recorder = project.recorder();

        Pr::Private::appendSamplesPackProjFilesReconfigureTask(recorder, BuilderCalls::configFor(AppApi::Cpp_GnuMake),
                                                               sdkAt(56));

        QCOMPARE(recorder.operations().count("append"), processed);
        // Any call beyond the appends counts as a natvis task, which is expected only with a
        // Visual Studio project.
        QCOMPARE(recorder.calls().size() > processed, natvis);
    }

    void samplesPackWithoutSources()
    {
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendSamplesPackProjFilesReconfigureTask(recorder, BuilderCalls::configFor(AppApi::Cpp_CMake),
                                                               sdkAt(56));

        // Without a source folder nothing is queued, and exactly one soft assert is logged.
        QVERIFY(recorder.calls().isEmpty());
        QCOMPARE(log.softAsserts().size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectFileReconfiguration)
#include "tst_projectfilereconfiguration.moc"
