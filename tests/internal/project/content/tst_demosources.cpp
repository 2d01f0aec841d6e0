/*
 * Tests for the code that decides whether a project is made from demo or template sources, and for
 * the code that queues the copy tasks for it. hasDemoSources is checked from the config and demo
 * alone. appendDemoTemplateTasks queues its calls into a RecordingBuilder, and BuilderCalls::lines
 * renders them as text lines. Those lines are compared with lists where a path under the fake SDK
 * or demo tree starts with SDK/ or DEMO/. Some tests replay the recorded calls, or run a real
 * ProjectProcessingTask in a temporary folder, to check the files that result. Every test shares
 * the fake trees m_sdk and m_demo, which initTestCase checks once.
 */
#include <project/content/ApplicationSources.h>
#include <project/content/ProjectFiles.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/DemoTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QTest>

using Pr::AppApi;

namespace {

// Builds the line a recorded copy call renders as. For example, sourcesLine("appendCopyDir",
// "DEMO/source", "source") gives "appendCopyDir DEMO/source -> source [project_sources]".
QString sourcesLine(const QString &operation, const QString &source, const QString &destination)
{
    return QStringLiteral("%1 %2 -> %3 [project_sources]").arg(operation, source, destination);
}

// The copy of the demo's whole source folder into the project's source folder. Every row that
// copies sources expects it, and no buildFileOnly row does.
const QString DEMO_SOURCES = sourcesLine("appendCopyDir", "DEMO/source", "source");
// The two calls every CMake row expects after the demo's sources: the demo's cmake folder, and one
// SDK variables file into source/cmake.
const QStringList CMAKE_EXTRAS = {
    sourcesLine("appendCopyDir", "DEMO/source/cmake", "source/cmake"),
    sourcesLine("appendCopyFile", "SDK/utils/project/ide/CMake/cmake/BrakmorCMakeVariables.cmake",
                "source/cmake/BrakmorCMakeVariables.cmake")};
// Only the Qt-based CMake rows whose demo is not "viewer" expect this copy.
const QString QT_PROXY = sourcesLine("appendCopyDir", "SDK/source/apps/main_qt", "source");

// The .NET calls expected for an internal SDK version. The solution copy comes only above 57, so
// 53 and 54 give three lines and 58 gives four. The last line is the replacement in Demo1.csproj,
// which carries no tag.
QStringList dotNetExtras(quint16 internalVersion)
{
    QStringList lines = {sourcesLine("appendCopyDir", "SDK/utils/project/ide/VSCSharpCore/Properties",
                                     "Properties")};
    if (internalVersion > 57)
        lines << sourcesLine("appendCopyFile", "SDK/utils/project/ide/VSCSharpCore/main.sln", "Demo1.sln");
    return lines << sourcesLine("appendCopyDir", "SDK/utils/project/ide/VSCSharpCore/.vscode", ".vscode")
                 << "appendReplaceInFile Demo1.csproj";
}

} // namespace

// Each slot is a Qt Test function, and a slot ending in _data feeds its rows to the slot of the
// same name without that suffix.
class tst_DemoSources : public QObject
{
    Q_OBJECT

private:
    Fakes::SdkTree m_sdk;
    Fakes::DemoTree m_demo;

    // The fake SDK as BuilderCalls::sdkAtVersion reports it at the given internal version. Rows
    // use this to reach the version-dependent paths, such as the .NET build file name.
    Pr::Sdk sdkAt(quint16 internalVersion) const
    {
        return BuilderCalls::sdkAtVersion(m_sdk.sdk(), internalVersion);
    }

    // What the template sources (or with buildFileOnly the template's build file) queue.
    QStringList templateFallback(const Pr::Config &config, const Pr::Sdk &sdk, bool buildFileOnly)
    {
        // A fresh project and recorder, so that only the template's calls are recorded.
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        if (buildFileOnly)
            Pr::Private::appendProjFileTask(recorder, config, sdk);
        else
            Pr::Private::appendTemplateSourceTasks(recorder, config, sdk);
        // Only the SDK root is passed, as in missingBuildFileFallsBack, so the two lists render
        // alike and compare line by line.
        return BuilderCalls::lines(recorder, m_sdk.path());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every test relies on both fake trees; if either could not be built, the whole case stops
        // here.
        QVERIFY(m_sdk.isValid());
        QVERIFY(m_demo.isValid());
    }

    void hasDemoSources_data()
    {
        QTest::addColumn<QString>("customApp");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("templateId");
        QTest::addColumn<bool>("sources");
        // No custom application, a C++ API and no template id give no demo sources. Any one of a
        // custom application, the Cs_Dnc API or a template id is enough to give them.
        QTest::newRow("nothing") << "" << AppApi::Cpp_CMake << "" << false;
        QTest::newRow("own application") << "oil_rig" << AppApi::Cpp_CMake << "" << true;
        QTest::newRow(".NET") << "" << AppApi::Cs_Dnc << "" << true;
        QTest::newRow("project template") << "" << AppApi::Cpp_GnuMake << "t-1" << true;
        QTest::newRow("all three") << "oil_rig" << AppApi::Cs_Dnc << "t-1" << true;
    }

    void hasDemoSources()
    {
        QFETCH(QString, customApp);
        QFETCH(AppApi, api);
        QFETCH(QString, templateId);
        QFETCH(bool, sources);
        Pr::Config config = BuilderCalls::configFor(api);
        config.templateId = templateId.toUtf8();
        Pr::Demo demo;
        demo.customApp = customApp;

        // Only the config and the demo are passed, so this decision never looks at the fake trees
        // on disk.
        QCOMPARE(Pr::Private::hasDemoSources(config, demo), sources);
    }

    void demoSources_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("demoName");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("buildFileOnly");
        QTest::addColumn<QStringList>("calls");

        const QString cmakeFile = sourcesLine("appendCopyFile", "DEMO/source/CMakeLists.txt",
                                              "source/CMakeLists.txt");
        // The build file copy comes first, then the sources, then the extras, and every row ends
        // with the plain "append" task.
        QTest::newRow("CMake") << AppApi::Cpp_CMake << "oil_rig" << quint16(56) << false
                               << QStringList{cmakeFile, DEMO_SOURCES} + CMAKE_EXTRAS + QStringList{"append"};
        // With buildFileOnly the demo's source folder is left out, but the CMake extras still
        // come.
        QTest::newRow("CMake, build file only")
            << AppApi::Cpp_CMake << "oil_rig" << quint16(56) << true
            << QStringList{cmakeFile} + CMAKE_EXTRAS + QStringList{"append"};
        QTest::newRow("CMake with Qt")
            << AppApi::Cpp_CMake_QtBased << "oil_rig" << quint16(56) << false
            << QStringList{cmakeFile, DEMO_SOURCES, QT_PROXY} + CMAKE_EXTRAS + QStringList{"append"};
        // The "viewer" demo gets no Qt proxy copy, even with the Qt-based API.
        QTest::newRow("CMake with Qt, viewer")
            << AppApi::Cpp_CMake_QtBased << "viewer" << quint16(56) << false
            << QStringList{cmakeFile, DEMO_SOURCES} + CMAKE_EXTRAS + QStringList{"append"};
        QTest::newRow("CMake with Qt, build file only")
            << AppApi::Cpp_CMake_QtBased << "oil_rig" << quint16(56) << true
            << QStringList{cmakeFile} + CMAKE_EXTRAS + QStringList{"append"};
        // The demo's project files are named after the demo ("oil_rig"). They take the project's
        // name "Demo1" at their destination.
        QTest::newRow("Visual Studio")
            << AppApi::Cpp_Vs2015 << "oil_rig" << quint16(56) << false
            << QStringList{sourcesLine("appendCopyFile", "DEMO/source/oil_rig.vcxproj", "source/Demo1.vcxproj"),
                           DEMO_SOURCES,
                           sourcesLine("appendCopyFile", "DEMO/source/oil_rig.vcxproj.filters",
                                       "source/Demo1.vcxproj.filters"),
                           "append"};
        QTest::newRow("make")
            << AppApi::Cpp_GnuMake << "oil_rig" << quint16(56) << false
            << QStringList{sourcesLine("appendCopyFile", "DEMO/source/Makefile", "source/Makefile"),
                           DEMO_SOURCES, "append"};
        // At 53 the build file is DEMO/main.csproj; from 54 on it is named after the demo. In both
        // cases it lands as Demo1.csproj at the project root, not under source.
        QTest::newRow(".NET at 53")
            << AppApi::Cs_Dnc << "oil_rig" << quint16(53) << false
            << QStringList{sourcesLine("appendCopyFile", "DEMO/main.csproj", "Demo1.csproj"), DEMO_SOURCES}
                   + dotNetExtras(53) + QStringList{"append"};
        QTest::newRow(".NET at 54")
            << AppApi::Cs_Dnc << "oil_rig" << quint16(54) << false
            << QStringList{sourcesLine("appendCopyFile", "DEMO/oil_rig.csproj", "Demo1.csproj"), DEMO_SOURCES}
                   + dotNetExtras(54) + QStringList{"append"};
        // 58 is above 57, so dotNetExtras also expects the solution copy here.
        QTest::newRow(".NET at 58, build file only")
            << AppApi::Cs_Dnc << "oil_rig" << quint16(58) << true
            << QStringList{sourcesLine("appendCopyFile", "DEMO/oil_rig.csproj", "Demo1.csproj")}
                   + dotNetExtras(58) + QStringList{"append"};
    }

    void demoSources()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, demoName);
        QFETCH(quint16, internalVersion);
        QFETCH(bool, buildFileOnly);
        QFETCH(QStringList, calls);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Pr::Demo demo = m_demo.demo();
        demo.name = demoName;
        Fakes::LogCapture log;

        // The config comes from configFor(api), the SDK reports the row's version, and the row's
        // demo name overrides the fake demo's.
        Pr::Private::appendDemoTemplateTasks(recorder, BuilderCalls::configFor(api), sdkAt(internalVersion), demo,
                                             buildFileOnly);

        // Paths under both roots are rendered. A supported API with a complete demo must queue its
        // calls with no refused call, no soft assert and no "Project" warning.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path(), m_demo.path()), calls);
        QVERIFY(recorder.refused().isEmpty());
        QCOMPARE(log.softAsserts(), QStringList{});
        QCOMPARE(log.texts(QtWarningMsg, "Project"), QStringList{});
    }

    // The demo's own build files and CMake folders stay out, at any depth.
    void leftOutNames_data()
    {
        // The rows show that names are matched exactly, letter case included ("Cmake" is copied).
        // Project files are left out only when named after the demo, so other.vcxproj is copied.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("copied");
        QTest::newRow("CMake list") << "CMakeLists.txt" << false;
        QTest::newRow("make file") << "Makefile" << false;
        QTest::newRow("cmake folder") << "cmake" << false;
        QTest::newRow("nested cmake folder") << "sub/cmake" << false;
        QTest::newRow("Visual Studio project") << "oil_rig.vcxproj" << false;
        QTest::newRow("filters") << "oil_rig.vcxproj.filters" << false;
        QTest::newRow("nested filters") << "sub/oil_rig.vcxproj.filters" << false;
        QTest::newRow(".NET project") << "oil_rig.csproj" << false;
        QTest::newRow("qmake project") << "oil_rig.pro" << false;
        QTest::newRow("source") << "main.cpp" << true;
        QTest::newRow("nested source") << "sub/Logic.h" << true;
        QTest::newRow("other letter case") << "Cmake" << true;
        QTest::newRow("another project's file") << "other.vcxproj" << true;
    }

    void leftOutNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, copied);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        // For the make API the first call copies the Makefile and the second copies the demo's
        // sources (see the "make" row). Index 1 is therefore the folder copy whose filter is
        // tested.
        Pr::Private::appendDemoTemplateTasks(recorder, BuilderCalls::configFor(AppApi::Cpp_GnuMake), m_sdk.sdk(),
                                             m_demo.demo(), false);
        const Pr::Private::PathFilter filter = recorder.calls().at(1).filter;

        QVERIFY(filter);
        // The filter takes an absolute path under the fake demo's source folder and answers
        // whether that entry is copied.
        QCOMPARE(filter(m_demo.filePath("source/" + path)), copied);
    }

    // Run by the real copies: the demo's sources without its other build files, and its make
    // file filled for the project. The pipelines create "source" first.
    void makeProjectFromTheDemo()
    {
        BuilderCalls::Project project;
        QVERIFY(Fakes::makeTree(project.folder.path(), {"source/"}));
        // The copies and the filling share the project's record, as in a task.
        Fakes::RecordingBuilder recorder = project.recorderListing({});
        Pr::Private::appendDemoTemplateTasks(recorder, BuilderCalls::configFor(AppApi::Cpp_GnuMake), m_sdk.sdk(),
                                             m_demo.demo(), false);

        QCOMPARE(BuilderCalls::replay(recorder, project.list), QStringList{});

        // Only the Makefile and the sources remain: the demo's other build files and its cmake
        // folders were filtered out of the copy.
        QCOMPARE(Fakes::listTree(project.folder.filePath("source")),
                 QStringList({"Makefile", "main.cpp", "sub/", "sub/Logic.h"}));
        const QByteArray makefile = Fakes::readFile(project.folder.filePath("source/Makefile"));
        // The Makefile is the demo's own, and its $(PROJECT_NAME) placeholder now holds the
        // project name Demo1.
        QVERIFY(makefile.contains(Fakes::DemoTree::demoMarker()));
        QVERIFY(makefile.contains("TARGET = Demo1"));
        QVERIFY(!makefile.contains("$(PROJECT_NAME)"));
        // The nested copied file has tags in the project's record, so the copies were registered
        // in the list shared with the filling.
        QVERIFY(project.list.getTags("source/sub/Logic.h").has_value());
    }

    // The demo's build file copied for real: one that a link takes out of the demo, or that is
    // no regular file, fails its step and brings nothing in; the run ends.
    void buildFileFromOutside_data()
    {
        QTest::addColumn<QStringList>("demo");
        QTest::addColumn<int>("failed");
        // In these tree entries, "->" makes a link to the given target and a trailing " |" makes a
        // pipe. The last column is the number of steps expected to fail.
        QTest::newRow("link leading out") << QStringList{"demo/source/Makefile -> ../../outside/Makefile"} << 1;
        QTest::newRow("folder link leading out") << QStringList{"demo/source -> ../outside"} << 1;
        QTest::newRow("pipe") << QStringList{"demo/source/Makefile |"} << 1;
        // A link whose target stays inside the demo's folder is followed, and the copy succeeds.
        QTest::newRow("link staying inside")
            << QStringList{"demo/source/real", "demo/source/Makefile -> ./real"} << 0;
    }

    void buildFileFromOutside()
    {
        QFETCH(QStringList, demo);
        QFETCH(int, failed);
        QTemporaryDir parent;
        // outside/Makefile gives a link leading out a real file to reach. Its snapshot, taken
        // next, is compared after the run to show nothing there changed.
        QVERIFY(Fakes::makeTree(parent.path(), QStringList{"outside/Makefile", "project/source/"} + demo));
        const QStringList outside = Fakes::snapshotTree(parent.filePath("outside"));
        Pr::Demo from = m_demo.demo();
        from.path = parent.filePath("demo");
        BuilderCalls::Project project;
        // A real task rooted at the project folder with an empty file list, so the queued steps
        // run against the disk instead of being recorded.
        Pr::Private::ProjectProcessingTask task(parent.filePath("project"),
                                                std::make_unique<Pr::Private::FileList>(), project.fs,
                                                Utils::OsType::Linux, false);
        Pr::Private::appendDemoTemplateTasks(task, BuilderCalls::configFor(AppApi::Cpp_GnuMake), m_sdk.sdk(),
                                             from, true);

        // runWithin returns the number of failed steps. When the single step fails, the project's
        // source folder stays empty.
        QCOMPARE(BuilderCalls::runWithin(task, parent.path()), failed);
        QCOMPARE(Fakes::listTree(parent.filePath("project")),
                 failed ? QStringList({"source/"}) : QStringList({"source/", "source/Makefile"}));
        QCOMPARE(Fakes::snapshotTree(parent.filePath("outside")), outside);
    }

    // The demo's binary names become the project's, the double-precision ones too.
    void dotNetBinaryNames_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::newRow("53, from main") << quint16(53);
        QTest::newRow("54, from the demo's name") << quint16(54);
    }

    void dotNetBinaryNames()
    {
        QFETCH(quint16, internalVersion);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        // Both versions are run: 53 reads the demo's main.csproj and 54 reads the file named after
        // the demo, as in the demoSources rows.
        Pr::Private::appendDemoTemplateTasks(recorder, BuilderCalls::configFor(AppApi::Cs_Dnc), sdkAt(internalVersion),
                                             m_demo.demo(), false);

        QCOMPARE(BuilderCalls::replay(recorder, project.list), QStringList{});

        const QByteArray csproj = Fakes::readFile(project.folder.filePath("Demo1.csproj"));
        QVERIFY(csproj.contains(Fakes::DemoTree::demoMarker()));
        // Both the x64 and the x64d names take the project name, in each of the two places the
        // list holds them.
        QVERIFY2(csproj.contains("<DemoBinaries>Demo1_x64;Demo1_x64d;Demo1_x64;Demo1_x64d</DemoBinaries>"),
                 csproj.constData());
        // Neither the demo's name nor "main" survives in a binary name, whichever source file the
        // version used.
        QVERIFY(!csproj.contains("oil_rig_") && !csproj.contains("main_x64"));
    }

    // A demo without a build file for the API is made from the template's sources instead.
    void missingBuildFileFallsBack_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("customApp");
        QTest::addColumn<QString>("demoName");
        QTest::addColumn<bool>("buildFileOnly");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("softAsserts");

        // qmake has no demo build file, so the template is used without a warning. A custom
        // application or demo name that is not a plain file name gives one warning naming the
        // value. The SDL Visual Studio API gives two soft asserts instead.
        QTest::newRow("no qmake project") << AppApi::Cpp_QMake << "oil_rig" << "oil_rig" << false
                                          << QStringList{} << 0;
        QTest::newRow("no qmake project, build file only")
            << AppApi::Cpp_QMake << "oil_rig" << "oil_rig" << true << QStringList{} << 0;
        QTest::newRow("Visual Studio without an application name")
            << AppApi::Cpp_Vs2015 << "" << "oil_rig" << false << QStringList{} << 0;
        QTest::newRow("application name leading out")
            << AppApi::Cpp_Vs2015 << "../x" << "oil_rig" << false
            << QStringList{"The demo's application name is not a file name: ../x"} << 0;
        QTest::newRow("application name with a folder")
            << AppApi::Cpp_QMake << "a/b" << "oil_rig" << true
            << QStringList{"The demo's application name is not a file name: a/b"} << 0;
        QTest::newRow(".NET name leading out")
            << AppApi::Cs_Dnc << "" << "../n" << false
            << QStringList{"The demo's name is not a file name: ../n"} << 0;
        QTest::newRow("API without a demo build file")
            << AppApi::Cpp_Sdl_Vs << "oil_rig" << "oil_rig" << false << QStringList{} << 2;
    }

    void missingBuildFileFallsBack()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, customApp);
        QFETCH(QString, demoName);
        QFETCH(bool, buildFileOnly);
        QFETCH(QStringList, warnings);
        QFETCH(int, softAsserts);
        const Pr::Config config = BuilderCalls::configFor(api);
        const Pr::Sdk sdk = sdkAt(56);
        // The expected calls come from the template functions run directly with the same config,
        // SDK and flag. The test holds whatever the template queues.
        const QStringList fallback = templateFallback(config, sdk, buildFileOnly);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Pr::Demo demo = m_demo.demo();
        demo.customApp = customApp;
        demo.name = demoName;
        Fakes::LogCapture log;

        Pr::Private::appendDemoTemplateTasks(recorder, config, sdk, demo, buildFileOnly);

        // The demo run must queue exactly the template's calls, with no demo call added.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), fallback);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), warnings);
        QCOMPARE(log.softAsserts().size(), softAsserts);
    }

    // The project's name becomes file names; the project's forms refuse such names first.
    void projectNameOutsideTheRule()
    {
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Pr::Config config = BuilderCalls::configFor(AppApi::Cpp_CMake);
        // A name with "../" cannot be a plain file name.
        config.name = QStringLiteral("../p");
        Fakes::LogCapture log;

        Pr::Private::appendDemoTemplateTasks(recorder, config, m_sdk.sdk(), m_demo.demo(), false);

        // Nothing is queued at all, not even the template's calls; only the single warning is
        // logged.
        QVERIFY(recorder.calls().isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList{"No build file for the project name \"../p\": it cannot be a file name"});
    }
};

QTEST_GUILESS_MAIN(tst_DemoSources)
#include "tst_demosources.moc"
