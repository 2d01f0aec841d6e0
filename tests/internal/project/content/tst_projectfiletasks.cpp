/*
 * Checks what is queued to give a new project its build files and which names and paths are used.
 * appendProjFileTask records copies of template files and folders from the SDK's ide folder,
 * followed by one "append" task that fills placeholders such as $(PROJECT_NAME) and $(SDK_PATH)
 * once it runs. Recorded calls are rendered as text by BuilderCalls::lines with the SDK and demo
 * folders as SDK and DEMO, and copyLine builds the expected text. Other tests cover extra files
 * copied from a demo, names that cannot become file names, script projects, the relative build
 * file path, which files count as build files, and plugin project names.
 */
#include <project/content/ProjectFiles.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Pr::AppApi;
using Pr::AppTemplate;

using Templates = QVector<AppTemplate>;
// Lets a QVector of templates be a QTest data column.
Q_DECLARE_METATYPE(Templates)

namespace {

// Minimal config: a name, an API, and by default the Empty template.
Pr::Config configOf(const QString &name, AppApi api, Templates templates = {AppTemplate::Empty})
{
    Pr::Config config;
    config.name = name;
    config.appApi = api;
    config.appTemplates = std::move(templates);
    return config;
}

// Expected text of one recorded copy, always tagged project_sources.
QString copyLine(const QString &operation, const QString &source, const QString &destination)
{
    return QStringLiteral("%1 %2 -> %3 [project_sources]").arg(operation, source, destination);
}

// Path under the SDK's IDE templates as BuilderCalls::lines renders it, with the SDK folder shown
// as "SDK".
QString ide(const QString &relative)
{
    return "SDK/utils/project/ide/" + relative;
}

} // namespace

class tst_ProjectFileTasks : public QObject
{
    Q_OBJECT

private:
    // One project folder is shared by all tests; each test takes a fresh recorder from it.
    BuilderCalls::Project m_project;
    QTemporaryDir m_sdkFolder;

    // SDK rooted at a temporary folder; only the internal version varies between rows.
    Pr::Sdk sdkOf(quint16 internalVersion) const
    {
        Pr::Sdk sdk;
        sdk.path = m_sdkFolder.path();
        sdk.internalVersion = internalVersion;
        return sdk;
    }

private Q_SLOTS:
    void projFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Templates>("templates");
        QTest::addColumn<QStringList>("calls");

        const QString file = "appendCopyFile";
        const QString folder = "appendCopyDir";
        QTest::newRow("Visual Studio 2015")
            << "Demo1" << AppApi::Cpp_Vs2015 << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(file, ide("VSCpp/BrakmorApp.vcxproj"), "source/Demo1.vcxproj")};
        QTest::newRow("Visual Studio 2013")
            << "Demo1" << AppApi::Cpp_Vs2013 << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(file, ide("VSCpp/BrakmorApp.vcxproj"), "source/Demo1.vcxproj")};
        QTest::newRow("SDL")
            << "Demo1" << AppApi::Cpp_Sdl_Vs << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(file, ide("VSSDL/BrakmorApp.vcxproj"), "source/Demo1.vcxproj")};
        QTest::newRow("make") << "Demo1" << AppApi::Cpp_GnuMake << quint16(59)
                              << Templates{AppTemplate::Empty}
                              << QStringList{copyLine(file, ide("GNUmake/Makefile"), "source/Makefile")};
        QTest::newRow("qmake")
            << "Demo1" << AppApi::Cpp_QMake << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(file, ide("QMakeCpp/BrakmorApp.pro"), "source/Demo1.pro")};
        // CMake copies the whole template folder into source rather than a single renamed file.
        QTest::newRow("CMake") << "Demo1" << AppApi::Cpp_CMake << quint16(59)
                               << Templates{AppTemplate::Empty}
                               << QStringList{copyLine(folder, ide("CMake"), "source")};
        // The proxy's sources come first, so that the template's folder copy has the last word.
        QTest::newRow("CMake with Qt")
            << "Demo1" << AppApi::Cpp_CMake_QtBased << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(folder, "SDK/source/apps/main_qt", "source"),
                           copyLine(folder, ide("CMake"), "source")};
        const QStringList dotNet46 = {
            copyLine(file, ide("VSCSharpCore/main.csproj"), "Demo1.csproj"),
            copyLine(folder, ide("VSCSharpCore/.vscode"), ".vscode")};
        // At 46 a .NET project gets only the .csproj and .vscode. From 47 a solution file and a
        // Properties folder are added.
        QTest::newRow(".NET at 46") << "Demo1" << AppApi::Cs_Dnc << quint16(46)
                                    << Templates{AppTemplate::EmptyDnc} << dotNet46;
        QTest::newRow(".NET at 47")
            << "Demo1" << AppApi::Cs_Dnc << quint16(47) << Templates{AppTemplate::EmptyDnc}
            << dotNet46 + QStringList{copyLine(file, ide("VSCSharpCore/main.sln"), "Demo1.sln"),
                                      copyLine(folder, ide("VSCSharpCore/Properties"), "Properties")};
        // The IG template supplies its own Properties folder in place of the IDE one.
        QTest::newRow(".NET with the IG template")
            << "Demo1" << AppApi::Cs_Dnc << quint16(59) << Templates{AppTemplate::EmptyDnc, AppTemplate::Ig}
            << dotNet46 + QStringList{copyLine(file, ide("VSCSharpCore/main.sln"), "Demo1.sln"),
                                      copyLine(folder, "SDK/utils/project/template/ig/source_csharp/Properties",
                                               "Properties")};
        // The combined IG and VR template still takes the IDE Properties folder.
        QTest::newRow(".NET with IG and VR in one")
            << "Demo1" << AppApi::Cs_Dnc << quint16(59) << Templates{AppTemplate::IgVr}
            << dotNet46 + QStringList{copyLine(file, ide("VSCSharpCore/main.sln"), "Demo1.sln"),
                                      copyLine(folder, ide("VSCSharpCore/Properties"), "Properties")};
        QTest::newRow("C# for Visual Studio")
            << "Demo1" << AppApi::Cs_Vs << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(file, ide("VSCSharp/BrakmorApp.csproj"), "Demo1.csproj")};
        // The blank stays in file names; the filling escapes it where a tool needs that.
        QTest::newRow("name with a blank")
            << "a b" << AppApi::Cpp_Vs2015 << quint16(59) << Templates{AppTemplate::Empty}
            << QStringList{copyLine(file, ide("VSCpp/BrakmorApp.vcxproj"), "source/a b.vcxproj")};
        // Letters beyond ASCII are kept as they are in the .csproj file name.
        QTest::newRow("letters beyond ASCII")
            << "Ünïcode Welt" << AppApi::Cs_Dnc << quint16(46) << Templates{AppTemplate::EmptyDnc}
            << QStringList{copyLine(file, ide("VSCSharpCore/main.csproj"), "Ünïcode Welt.csproj"),
                           copyLine(folder, ide("VSCSharpCore/.vscode"), ".vscode")};
    }

    void projFile()
    {
        QFETCH(QString, name);
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        QFETCH(Templates, templates);
        QFETCH(QStringList, calls);
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendProjFileTask(recorder, configOf(name, api, templates), sdkOf(internalVersion));

        // The filling comes last, after the copies it fills.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdkFolder.path()), calls << "append");
        // The filling call must carry a task that can later be run.
        QVERIFY(recorder.calls().last().task);
        // Nothing is refused, and no soft assert or warning is logged, for any supported row.
        QVERIFY(recorder.refused().isEmpty());
        QCOMPARE(log.softAsserts(), QStringList{});
        QCOMPARE(log.texts(QtWarningMsg, "Project"), QStringList{});
    }

    // The queued filling works on its own copies of the request, on the build file below the root.
    void fillingFillsTheBuildFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("buildFile");

        QTest::newRow("Visual Studio") << "a b" << AppApi::Cpp_Vs2015 << "source/a b.vcxproj";
        QTest::newRow("C# for Visual Studio") << "Demo1" << AppApi::Cs_Vs << "Demo1.csproj";
        QTest::newRow("qmake") << "Demo1" << AppApi::Cpp_QMake << "source/Demo1.pro";
    }

    void fillingFillsTheBuildFile()
    {
        QFETCH(QString, name);
        QFETCH(AppApi, api);
        QFETCH(QString, buildFile);
        Fakes::RecordingBuilder recorder = m_project.recorder();
        {
            const Pr::Config config = configOf(name, api);
            Pr::Private::appendProjFileTask(recorder, config, sdkOf(59));
        }
        const QString path = m_project.folder.filePath(buildFile);
        QVERIFY(Fakes::writeFile(path, "name=$(PROJECT_NAME) path=$(SDK_PATH)"));
        // Copied by the run, as the filling's own copy would.
        recorder.registry()->add(buildFile);

        // The task is run directly, without replay, and must not report a failure.
        recorder.calls().last().task->run();
        QVERIFY(!recorder.calls().last().task->hasFailed());

        // The name is put in as it is, blank included. $(SDK_PATH) becomes "../" both for files
        // under source/ and for a .csproj at the root.
        QCOMPARE(Fakes::readFile(path), QString("name=%1 path=../").arg(name).toUtf8());
    }

    void scriptProjectsGetNone()
    {
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        // Script projects have no build file: nothing is queued and one soft assert on a false
        // condition is logged.
        Pr::Private::appendProjFileTask(recorder, configOf("Demo1", AppApi::BScript), sdkOf(59));

        QVERIFY(recorder.calls().isEmpty());
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().startsWith("SOFT ASSERT: \"false\" in file "));
    }

    // The solution file has no escape for the name, and the name must not lead out of the
    // project's folders; the project's forms refuse such names first.
    void namesOutsideTheRule_data()
    {
        // Each of these names must give one warning and no queued or refused call.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("path") << "../outside";
        QTest::newRow("quote") << "a\"b";
        QTest::newRow("line feed") << "a\nb";
        QTest::newRow("dollar") << "a$b";
    }

    void namesOutsideTheRule()
    {
        QFETCH(QString, name);
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendProjFileTask(recorder, configOf(name, AppApi::Cs_Dnc), sdkOf(59));

        QVERIFY(recorder.calls().isEmpty());
        QVERIFY(recorder.refused().isEmpty());
        // The warning quotes the name exactly, even when it is empty or holds a line feed.
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList{QStringLiteral("No build file for the project name \"%1\": it cannot be a file name").arg(name)});
    }

    void additionalFiles_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("customApp");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("demoCMakeFolder");

        // The SDK's variables file replaces the demo's copy of it.
        const QStringList cmake = {
            copyLine("appendCopyDir", "DEMO/source/cmake", "source/cmake"),
            copyLine("appendCopyFile", ide("CMake/cmake/BrakmorCMakeVariables.cmake"),
                     "source/cmake/BrakmorCMakeVariables.cmake")};
        // Without a demo's copy, its folder is made for it.
        const QStringList cmakeOnly = {
            "appendCreateDir source/cmake [project_sources]",
            copyLine("appendCopyFile", ide("CMake/cmake/BrakmorCMakeVariables.cmake"),
                     "source/cmake/BrakmorCMakeVariables.cmake")};
        // Visual Studio 2015 and 2013 take the demo's filters file named after customApp, renamed
        // after the project.
        const QStringList filters = {copyLine("appendCopyFile", "DEMO/source/walker.vcxproj.filters",
                                              "source/Demo1.vcxproj.filters")};
        // Both CMake APIs take the demo's cmake folder when it exists.
        QTest::newRow("CMake") << AppApi::Cpp_CMake << "walker" << cmake << QStringList{} << true;
        QTest::newRow("CMake, demo without cmake folder")
            << AppApi::Cpp_CMake << "walker" << cmakeOnly << QStringList{} << false;
        QTest::newRow("CMake with Qt") << AppApi::Cpp_CMake_QtBased << "walker" << cmake << QStringList{} << true;
        QTest::newRow("Visual Studio 2015") << AppApi::Cpp_Vs2015 << "walker" << filters << QStringList{} << true;
        QTest::newRow("Visual Studio 2013") << AppApi::Cpp_Vs2013 << "walker" << filters << QStringList{} << true;
        // SDL, make and .NET get no additional files.
        QTest::newRow("SDL") << AppApi::Cpp_Sdl_Vs << "walker" << QStringList{} << QStringList{} << true;
        QTest::newRow("make") << AppApi::Cpp_GnuMake << "walker" << QStringList{} << QStringList{} << true;
        QTest::newRow(".NET") << AppApi::Cs_Dnc << "walker" << QStringList{} << QStringList{} << true;
        // Nothing is read from outside the demo's sources.
        QTest::newRow("application name leading out")
            << AppApi::Cpp_Vs2015 << "../../outside" << QStringList{}
            << QStringList{"The demo's application name is not a file name: ../../outside"} << true;
    }

    void additionalFiles()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, customApp);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, warnings);
        QFETCH(bool, demoCMakeFolder);
        QTemporaryDir demoFolder;
        // The demo's cmake folder is made only for the rows that ask for it; the short-circuit
        // skips mkpath otherwise.
        QVERIFY(!demoCMakeFolder || QDir().mkpath(demoFolder.filePath("source/cmake")));
        Pr::Demo demo;
        demo.path = demoFolder.path();
        demo.customApp = customApp;
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendAdditionalProjFilesTask(recorder, configOf("Demo1", api), demo, sdkOf(59));

        QCOMPARE(BuilderCalls::lines(recorder, m_sdkFolder.path(), demoFolder.path()), calls);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), warnings);
    }

    // Run by the real copies, the SDK's variables file is the one the project keeps.
    void sdkVariablesReplaceTheDemos()
    {
        QTemporaryDir demoFolder;
        // In this tree each file's content is its own relative path, which is what the Demo.cmake
        // check compares against.
        QVERIFY(Fakes::makeTree(demoFolder.path(), {"source/cmake/BrakmorCMakeVariables.cmake",
                                                    "source/cmake/Demo.cmake"}));
        QVERIFY(Fakes::writeFile(
            m_sdkFolder.filePath("utils/project/ide/CMake/cmake/BrakmorCMakeVariables.cmake"), "SDK"));
        Pr::Demo demo;
        demo.path = demoFolder.path();
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Private::appendAdditionalProjFilesTask(recorder, configOf("Demo1", AppApi::Cpp_CMake),
                                                   demo, sdkOf(59));
        const QString root = m_project.folder.path();
        Pr::Private::FileList list;

        // Runs the recorded copies in their recorded order with the real copy functions, so the
        // later file copy overwrites the file that the folder copy brought.
        for (const Fakes::RecordingBuilder::Call &call : recorder.calls()) {
            const bool copied =
                call.operation == "appendCopyDir"
                    ? Pr::Private::copyDirectory(Pr::Private::CopySource(call.source), root, call.destination, list, call.tag,
                                                 m_project.fs, call.filter, call.contentOnly,
                                                 Utils::OsType::Linux, 1)
                    : bool(Pr::Private::copyFile(Pr::Private::CopySource(call.source), root, call.destination,
                                                 list, m_project.fs));
            QVERIFY2(copied, qPrintable(call.operation + ' ' + call.source));
        }

        // The SDK's variables file wins over the demo's copy.
        QCOMPARE(Fakes::readFile(m_project.folder.filePath("source/cmake/BrakmorCMakeVariables.cmake")),
                 QByteArray("SDK"));
        // The demo's other cmake files stay as the folder copy left them.
        QCOMPARE(Fakes::readFile(m_project.folder.filePath("source/cmake/Demo.cmake")),
                 QByteArray("source/cmake/Demo.cmake"));
    }

    void buildFilePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("path");

        QTest::newRow("Visual Studio 2015") << "Demo1" << AppApi::Cpp_Vs2015 << "source/Demo1.vcxproj";
        QTest::newRow("Visual Studio 2013") << "Demo1" << AppApi::Cpp_Vs2013 << "source/Demo1.vcxproj";
        QTest::newRow("SDL") << "Demo1" << AppApi::Cpp_Sdl_Vs << "source/Demo1.vcxproj";
        QTest::newRow("make") << "Demo1" << AppApi::Cpp_GnuMake << "source/Makefile";
        QTest::newRow("qmake") << "a b" << AppApi::Cpp_QMake << "source/a b.pro";
        QTest::newRow("CMake") << "Demo1" << AppApi::Cpp_CMake << "source/CMakeLists.txt";
        QTest::newRow("CMake with Qt") << "Demo1" << AppApi::Cpp_CMake_QtBased << "source/CMakeLists.txt";
        QTest::newRow(".NET") << "Demo1" << AppApi::Cs_Dnc << "Demo1.csproj";
        QTest::newRow("C# for Visual Studio") << "Demo1" << AppApi::Cs_Vs << "Demo1.csproj";
        // Script projects give an empty path here, and no soft assert is logged.
        QTest::newRow("script") << "Demo1" << AppApi::BScript << "";
    }

    void buildFilePath()
    {
        QFETCH(QString, name);
        QFETCH(AppApi, api);
        QFETCH(QString, path);
        Fakes::LogCapture log;

        QCOMPARE(Pr::Private::get_proj_rel_filepath(configOf(name, api)), path);
        QCOMPARE(log.softAsserts(), QStringList{});
    }

    void buildFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("buildFile");

        QTest::newRow("CMake list") << "/p/source/CMakeLists.txt" << true;
        // The CMake list name must match its letter case exactly.
        QTest::newRow("CMake list in other letter case") << "/p/source/cmakelists.txt" << false;
        // Visual Studio project and filters extensions match whatever their letter case.
        QTest::newRow("Visual Studio project") << "/p/source/a.VCXPROJ" << true;
        QTest::newRow("filters") << "/p/source/a.vcxproj.filters" << true;
        // A make file is not counted as a build file by is_build_file.
        QTest::newRow("make file") << "/p/source/Makefile" << false;
        QTest::newRow("source") << "/p/source/main.cpp" << false;
    }

    void buildFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, buildFile);

        QCOMPARE(Pr::Private::is_build_file(path), buildFile);
    }

    // Plugins are CMake projects whatever the project's own build tool.
    void pluginProjectFilename_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::newRow("Visual Studio") << AppApi::Cpp_Vs2015;
        QTest::newRow("make") << AppApi::Cpp_GnuMake;
        QTest::newRow(".NET") << AppApi::Cs_Dnc;
    }

    void pluginProjectFilename()
    {
        QFETCH(AppApi, api);

        // Whatever the project's own API, the plugin's project file is CMakeLists.txt.
        QCOMPARE(Pr::Private::getPluginProjectFilename(configOf("Demo1", api), "Tools"),
                 QString("CMakeLists.txt"));
    }
};

QTEST_GUILESS_MAIN(tst_ProjectFileTasks)
#include "tst_projectfiletasks.moc"
