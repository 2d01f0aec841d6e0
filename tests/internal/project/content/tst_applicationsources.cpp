/*
 * Checks, through a recording builder, which copy steps the application-content functions queue
 * for each application API, template set, precision, plugin flag and SDK version, without writing
 * anything to disk. Each test builds a Pr::Config with configOf and passes it with the fake SDK to
 * one Pr::Private append function. It then compares the recorded calls, rendered by
 * BuilderCalls::lines against the SDK's path, with lines made by the helpers below, where the
 * SDK's path is written as "SDK/". The expected lists are compared in order, so the order of the
 * queued steps is also under test.
 */
#include <project/content/ApplicationSources.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/sdktree/SdkTree.h>

#include <QTest>

using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;

using Templates = QVector<AppTemplate>;
// Registers the template list with Qt's meta-type system so QTest::addColumn and QFETCH can carry
// it as a row value.
Q_DECLARE_METATYPE(Templates)

namespace {

// Renders one expected call: the operation, the source under the SDK, the destination, then the
// tag in brackets. For example, sourcesLine("appendCopyDir", "a", "b") gives "appendCopyDir SDK/a
// -> b [project_sources]".
QString sourcesLine(const QString &operation, const QString &source, const QString &destination)
{
    return QStringLiteral("%1 SDK/%2 -> %3 [project_sources]").arg(operation, source, destination);
}

QString mainFile(const QString &folder, const QString &file)
{
    return sourcesLine("appendCopyFile", folder + "/" + file, "source/" + file);
}

// Gives one line per file in the given order, so the list also fixes the order in which the code
// under test must queue them.
QStringList mainFiles(const QString &folder, const QStringList &files)
{
    QStringList lines;
    for (const QString &file : files)
        lines << mainFile(folder, file);
    return lines;
}

// The template's include folder is copied whole into source/include. The argument is the
// template's folder name in the SDK, such as default or vr.
QString includesLine(const QString &templateFolder)
{
    return QStringLiteral("appendCopyDir SDK/utils/project/template/%1/include -> source/include "
                          "[template_includes]")
        .arg(templateFolder);
}

// The documentation headers for one precision go into the project's top-level include folder, not
// into source/include, and carry their own tag.
QString docIncludeLine(const QString &precision)
{
    return QStringLiteral("appendCopyDir SDK/utils/project/xmldocs/include/%1 -> include [brakmor_utils]")
        .arg(precision);
}

// Every line reads the same source XML and writes it under each name, so two names give two copies
// of one file.
QStringList docBinLines(const QString &source, const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names) {
        lines << QStringLiteral("appendCopyFile SDK/utils/project/xmldocs/bin/%1.xml -> bin/%2.xml "
                                "[brakmor_utils]")
                     .arg(source, name);
    }
    return lines;
}

// Main files shared by the plain C++ rows. The destination keeps each file name exactly, capitals
// included.
const QStringList CPP_MAIN = mainFiles("source/apps/main",
                                       {"AppExtra.CPP", "AppMain.h", "AppMain.hpp", "main.cpp"});
// Main files shared by the qmake row and the CMake-with-Qt row.
const QStringList QT_MAIN = mainFiles("source/apps/main_qt", {"AppQt.cpp", "AppQt.h", "AppWindow.hpp",
                                                              "Main_Qt.cpp", "main.cpp", "main_qt.cpp"});
// The common logic folder is copied straight into source, not into a subfolder.
const QString COMMON_LOGIC = sourcesLine("appendCopyDir", "source/apps/common", "source");
// The CMake build files, as a folder copied into source. Every CMake row uses them, but the
// Qt-based row places them after its own Qt folder.
const QString CMAKE_FILES = sourcesLine("appendCopyDir", "utils/project/ide/CMake", "source");

} // namespace

class tst_ApplicationSources : public QObject
{
    Q_OBJECT

private:
    // Provides the recording builders that each test takes through recorder().
    BuilderCalls::Project m_project;
    // The fake SDK tree. Recorded lines are rendered relative to its path, and initTestCase checks
    // that it is valid.
    Fakes::SdkTree m_sdk;

    // Returns the fake SDK reported at another internal version, for rows whose steps depend on
    // the version.
    Pr::Sdk sdkAt(quint16 internalVersion) const
    {
        return BuilderCalls::sdkAtVersion(m_sdk.sdk(), internalVersion);
    }

    // Every test builds its config here, so the name Demo1 is what destinations such as
    // source/Demo1.pro and Demo1.csproj carry. Float as the default precision is why the CMake
    // rows expect the float documentation line.
    static Pr::Config configOf(AppApi api, Templates templates, Precision precision = Precision::Float)
    {
        Pr::Config config;
        config.name = QStringLiteral("Demo1");
        config.appApi = api;
        config.appTemplates = std::move(templates);
        config.precision = precision;
        return config;
    }

private Q_SLOTS:
    // If this fails, QtTest skips every test, so no row compares against a missing tree.
    void initTestCase() { QVERIFY(m_sdk.isValid()); }

    // Each row lists every call for one API and template set, in order. Every row's last line is
    // the plain "append" call.
    void templateSources_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<Templates>("templates");
        QTest::addColumn<QStringList>("calls");

        // The closing part of each CMake row: the float documentation headers, the CMake files,
        // then append.
        const QStringList cmakeBuild = {docIncludeLine("float"), CMAKE_FILES, "append"};
        QTest::newRow("CMake")
            << AppApi::Cpp_CMake << Templates{AppTemplate::Empty}
            << QStringList{includesLine("default"), COMMON_LOGIC} + CPP_MAIN + cmakeBuild;
        // GNU make copies only the Makefile and queues no documentation line.
        QTest::newRow("make")
            << AppApi::Cpp_GnuMake << Templates{AppTemplate::Empty}
            << QStringList{includesLine("default"), COMMON_LOGIC} + CPP_MAIN
                   + QStringList{sourcesLine("appendCopyFile", "utils/project/ide/GNUmake/Makefile",
                                             "source/Makefile"),
                                 "append"};
        // Only qmake copies the form file and the AppQt folder. Its .pro file is renamed after the
        // project.
        QTest::newRow("qmake with forms and AppQt")
            << AppApi::Cpp_QMake << Templates{AppTemplate::Empty}
            << QStringList{includesLine("default"), COMMON_LOGIC} + QT_MAIN
                   + QStringList{mainFile("source/apps/main_qt", "MainWindow.ui"),
                                 sourcesLine("appendCopyDir", "source/apps/main_qt/AppQt", "source/AppQt"),
                                 sourcesLine("appendCopyFile", "utils/project/ide/QMakeCpp/BrakmorApp.pro",
                                             "source/Demo1.pro"),
                                 "append"};
        // CMake with Qt copies the whole main_qt folder into source instead of the form and AppQt.
        // That folder sits between the documentation line and the CMake files.
        QTest::newRow("CMake with Qt, without forms and AppQt")
            << AppApi::Cpp_CMake_QtBased << Templates{AppTemplate::Empty}
            << QStringList{includesLine("default"), COMMON_LOGIC} + QT_MAIN
                   + QStringList{docIncludeLine("float"),
                                 sourcesLine("appendCopyDir", "source/apps/main_qt", "source"), CMAKE_FILES,
                                 "append"};
        // SDL uses its own main files and AppSDL folder. It names the .vcxproj after the project
        // and queues no documentation line.
        QTest::newRow("SDL with AppSDL")
            << AppApi::Cpp_Sdl_Vs << Templates{AppTemplate::Empty}
            << QStringList{includesLine("default"), COMMON_LOGIC}
                   + mainFiles("source/apps/main_sdl", {"AppSdlMain.h", "main.cpp"})
                   + QStringList{sourcesLine("appendCopyDir", "source/apps/main_sdl/AppSDL", "source/AppSDL"),
                                 sourcesLine("appendCopyFile", "utils/project/ide/VSSDL/BrakmorApp.vcxproj",
                                             "source/Demo1.vcxproj"),
                                 "append"};
        // VR replaces the default includes and the common logic with its own include and source
        // folders.
        QTest::newRow("CMake with VR")
            << AppApi::Cpp_CMake << Templates{AppTemplate::Vr}
            << QStringList{includesLine("vr"), sourcesLine("appendCopyDir", "utils/project/template/vr/source", "source")}
                   + CPP_MAIN + cmakeBuild;
        // The main files are the same for both templates and come once.
        QTest::newRow("CMake with two templates")
            << AppApi::Cpp_CMake << Templates{AppTemplate::Empty, AppTemplate::Vr}
            << QStringList{includesLine("default"), COMMON_LOGIC} + CPP_MAIN
                   + QStringList{includesLine("vr"),
                                 sourcesLine("appendCopyDir", "utils/project/template/vr/source", "source")}
                   + cmakeBuild;
        // The IG template has neither includes nor C++ sources.
        QTest::newRow("CMake with IG") << AppApi::Cpp_CMake << Templates{AppTemplate::Ig}
                                       << CPP_MAIN + cmakeBuild;
        // Both .NET rows copy the same debug XML under a release name and a debug name.
        const QStringList dotNetDocs = docBinLines("BrakmorSharp_x64d", {"BrakmorSharp_x64", "BrakmorSharp_x64d"});
        const QStringList dotNetBuild = {
            sourcesLine("appendCopyFile", "utils/project/ide/VSCSharpCore/main.csproj", "Demo1.csproj"),
            sourcesLine("appendCopyDir", "utils/project/ide/VSCSharpCore/.vscode", ".vscode"),
            sourcesLine("appendCopyFile", "utils/project/ide/VSCSharpCore/main.sln", "Demo1.sln")};
        // .NET with IG takes its sources from source_csharp, with no main file. Its Properties
        // folder comes after the build files.
        QTest::newRow(".NET with IG")
            << AppApi::Cs_Dnc << Templates{AppTemplate::Ig}
            << QStringList{sourcesLine("appendCopyDir", "utils/project/template/ig/source_csharp", "source")}
                   + dotNetDocs + dotNetBuild
                   + QStringList{sourcesLine("appendCopyDir", "utils/project/template/ig/source_csharp/Properties",
                                             "Properties"),
                                 "append"};
        // Empty .NET copies Program.cs, and takes its Properties folder from the IDE folder rather
        // than the template.
        QTest::newRow(".NET empty")
            << AppApi::Cs_Dnc << Templates{AppTemplate::EmptyDnc}
            << QStringList{mainFile("source/csharp/apps/main", "Program.cs")} + dotNetDocs + dotNetBuild
                   + QStringList{sourcesLine("appendCopyDir", "utils/project/ide/VSCSharpCore/Properties",
                                             "Properties"),
                                 "append"};
        // C# for Visual Studio copies the project file only: no .vscode, no solution and no
        // Properties.
        QTest::newRow("C# for Visual Studio")
            << AppApi::Cs_Vs << Templates{AppTemplate::Empty}
            << QStringList{mainFile("source/csharp/apps/main", "Program.cs")} + dotNetDocs
                   + QStringList{sourcesLine("appendCopyFile", "utils/project/ide/VSCSharp/BrakmorApp.csproj",
                                             "Demo1.csproj"),
                                 "append"};
    }

    // Runs appendTemplateSourceTasks for the row's config. It then checks the exact lines, that
    // the recorder refused no call, and that no soft assertion was logged.
    void templateSources()
    {
        QFETCH(AppApi, api);
        QFETCH(Templates, templates);
        QFETCH(QStringList, calls);
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendTemplateSourceTasks(recorder, configOf(api, templates), m_sdk.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), calls);
        QVERIFY(recorder.refused().isEmpty());
        QCOMPARE(log.softAsserts(), QStringList{});
    }

    // The .NET IG application leaves its launch profiles and assembly settings behind.
    void igApplicationFilter_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("copied");
        QTest::newRow("program") << "Program.cs" << true;
        QTest::newRow("nested source") << "Logic/IgLogic.cs" << true;
        QTest::newRow("properties folder") << "Properties" << false;
        QTest::newRow("launch profile") << "Properties/launchSettings.json" << false;
        QTest::newRow("nested launch profile") << "Logic/Debug/launchSettings.json" << false;
        // The name match is case sensitive, so LaunchSettings.json still passes.
        QTest::newRow("other letter case") << "Logic/LaunchSettings.json" << true;
    }

    // Takes the path filter of the first recorded call, which for .NET with IG is the
    // source_csharp copy. It asks the filter about a full SDK path below that folder; true means
    // the file would be copied.
    void igApplicationFilter()
    {
        QFETCH(QString, path);
        QFETCH(bool, copied);
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Private::appendTemplateSourceTasks(recorder, configOf(AppApi::Cs_Dnc, {AppTemplate::Ig}),
                                               m_sdk.sdk());
        const Pr::Private::PathFilter filter = recorder.calls().first().filter;

        QVERIFY(filter);
        QCOMPARE(filter(m_sdk.filePath("utils/project/template/ig/source_csharp/" + path)), copied);
    }

    void documentationFiles_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<QStringList>("calls");

        // At 48, .NET names the copies with Core, and double precision switches both the source
        // and the names to _double. At 49 the plain names return.
        QTest::newRow(".NET at 48, float")
            << AppApi::Cs_Dnc << quint16(48) << Precision::Float << false
            << docBinLines("BrakmorSharp_x64d", {"BrakmorSharpCore_x64", "BrakmorSharpCore_x64d"});
        QTest::newRow(".NET at 48, double")
            << AppApi::Cs_Dnc << quint16(48) << Precision::Double << false
            << docBinLines("BrakmorSharp_double_x64d", {"BrakmorSharpCore_double_x64", "BrakmorSharpCore_double_x64d"});
        QTest::newRow(".NET at 49")
            << AppApi::Cs_Dnc << quint16(49) << Precision::Float << false
            << docBinLines("BrakmorSharp_x64d", {"BrakmorSharp_x64", "BrakmorSharp_x64d"});
        // At 48, C# for Visual Studio keeps the plain names.
        QTest::newRow("C# for Visual Studio at 48")
            << AppApi::Cs_Vs << quint16(48) << Precision::Float << false
            << docBinLines("BrakmorSharp_x64d", {"BrakmorSharp_x64", "BrakmorSharp_x64d"});
        // At 46 nothing is queued, even for .NET with a plugin.
        QTest::newRow(".NET at 46") << AppApi::Cs_Dnc << quint16(46) << Precision::Float << true
                                    << QStringList{};
        QTest::newRow("CMake at 46") << AppApi::Cpp_CMake << quint16(46) << Precision::Float << false
                                     << QStringList{};
        // With both precisions the double headers are chosen.
        QTest::newRow("Visual Studio 2015, both precisions")
            << AppApi::Cpp_Vs2015 << quint16(47) << Precision::Both << false
            << QStringList{docIncludeLine("double")};
        QTest::newRow("Visual Studio 2013") << AppApi::Cpp_Vs2013 << quint16(56) << Precision::Float
                                            << false << QStringList{};
        // GNU make gets headers here with a plugin, though templateSources shows none for it
        // without one.
        QTest::newRow("make with a plugin") << AppApi::Cpp_GnuMake << quint16(56) << Precision::Double
                                            << true << QStringList{docIncludeLine("double")};
        // .NET with a plugin gets the XML files first, then the float headers.
        QTest::newRow(".NET with a plugin")
            << AppApi::Cs_Dnc << quint16(56) << Precision::Float << true
            << docBinLines("BrakmorSharp_x64d", {"BrakmorSharp_x64", "BrakmorSharp_x64d"})
                   + QStringList{docIncludeLine("float")};
    }

    // Only appendDocFileTask runs, against the SDK at the row's version. The plugin column sets
    // enginePlugin.
    void documentationFiles()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        QFETCH(Precision, precision);
        QFETCH(bool, plugin);
        QFETCH(QStringList, calls);
        Pr::Config config = configOf(api, {AppTemplate::Empty}, precision);
        config.enginePlugin = plugin;
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendDocFileTask(recorder, config, sdkAt(internalVersion));

        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), calls);
    }

    // The component system folder is queued only when asked and, among these versions, only at 47.
    void componentSystem_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("47") << quint16(47) << true
                            << QStringList{"appendCopyDir SDK/source/apps/features/ComponentSystem -> "
                                           "source/ComponentSystem [feature_component_system]"};
        QTest::newRow("48") << quint16(48) << true << QStringList{};
        QTest::newRow("not asked") << quint16(47) << false << QStringList{};
    }

    void componentSystem()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(bool, asked);
        QFETCH(QStringList, calls);
        Pr::Config config = configOf(AppApi::Cpp_CMake, {AppTemplate::Empty});
        config.componentSystem = asked;
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendCppCompSystemTask(recorder, config, sdkAt(internalVersion));

        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), calls);
    }

    // The include step alone, as a reconfiguration runs it: C++ only, and only from a template
    // that has the folder.
    void templateIncludes_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("default") << AppApi::Cpp_Vs2015 << AppTemplate::Empty
                                 << QStringList{includesLine("default")};
        QTest::newRow("VR") << AppApi::Cpp_GnuMake << AppTemplate::Vr << QStringList{includesLine("vr")};
        QTest::newRow("IG has none") << AppApi::Cpp_CMake << AppTemplate::Ig << QStringList{};
        QTest::newRow(".NET") << AppApi::Cs_Dnc << AppTemplate::Empty << QStringList{};
    }

    // An IG template and a .NET API both give an empty list, so this step queues nothing for them.
    void templateIncludes()
    {
        QFETCH(AppApi, api);
        QFETCH(AppTemplate, appTemplate);
        QFETCH(QStringList, calls);
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendAppTemplateIncludeTasks(recorder, appTemplate, configOf(api, {appTemplate}),
                                                   m_sdk.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), calls);
    }
};

// Runs the tests on a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(tst_ApplicationSources)
#include "tst_applicationsources.moc"
