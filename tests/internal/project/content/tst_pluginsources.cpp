/*
 * Checks which builder calls appendTemplatePluginSourcesTask queues for a project's editor and
 * engine plugins and for the SDK's sample plugins, and what a replay of those calls writes. Each
 * test runs the task against a Fakes::RecordingBuilder and renders its calls as text through
 * BuilderCalls::lines. The rendered lines are compared with lines built by pluginLines and
 * sampleLines, so the expected order of create, copy and replace steps lives in those two helpers.
 * configOf fixes the plugin names Tools and Physics and the vendor Acme, and the expected paths
 * hard-code these.
 */
#include <project/content/ApplicationSources.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QTest>

using Pr::AppApi;
using Pr::Precision;

namespace {

// The kind string picks the SDK template folder SDK/utils/<kind>/template, and only EDITOR adds a
// JSON metadata file in pluginLines.
const QString EDITOR = QStringLiteral("editor_plugin");
const QString ENGINE = QStringLiteral("plugin");
// Sample plugins that are copied below source/plugins/Brakmor for each kind; the editor has three,
// so NEW_EDITOR carries twelve sample lines.
const QStringList EDITOR_SAMPLES = {"EngineGuiWindowPlugin", "MaterialsPlugin", "AssetsPlugin"};
const QStringList ENGINE_SAMPLES = {"NodeViewerPlugin"};
// Expected ahead of the plugin lines in some rows whose project API is not Cpp_CMake; no Cpp_CMake
// row expects it.
const QString CMAKE_UTILS = QStringLiteral("appendCopyDir SDK/utils/project/ide/CMake -> source [project_sources]");

// Create and copy lines carry the file list group in brackets, while replace lines are rendered
// without one, so those are never passed through here.
QString tagged(const QString &line)
{
    return line + QStringLiteral(" [project_sources]");
}

// The project's own plugin N of the vendor Acme below source/plugins, as from internal version 58.
QStringList pluginLines(const QString &kind, const QString &name, bool regenerate)
{
    // For the name Tools this is source/plugins/Acme/Tools, the root that pluginRoot expects from
    // internal version 54 on.
    const QString root = "source/plugins/Acme/" + name;
    const QString folder = "SDK/utils/" + kind + "/template/DefaultPlugin";
    QStringList lines = {tagged("appendCreateDir " + root),
                         tagged(QStringLiteral("appendCopyFile %1/CMake/CMakeLists.txt -> %2/CMakeLists.txt").arg(folder, root)),
                         "appendReplaceInFile " + root + "/CMakeLists.txt"};
    // A regeneration only brings the build file back: the create, the copy of CMakeLists.txt and
    // its placeholder edit, three lines in all.
    if (regenerate)
        return lines;
    // All copies come before the edits of the copied sources; this makes seven lines for the
    // engine plugin Physics and nine for the editor plugin Tools with its JSON file.
    lines << tagged(QStringLiteral("appendCopyFile %1/source/Plugin.cpp -> %2/%3.cpp").arg(folder, root, name))
          << tagged(QStringLiteral("appendCopyFile %1/source/Plugin.h -> %2/%3.h").arg(folder, root, name));
    if (kind == EDITOR) {
        lines << tagged(QStringLiteral("appendCopyFile %1/CMake/DefaultPlugin.json -> %2/%3.json").arg(folder, root, name));
    }
    lines << "appendReplaceInFile " + root + "/" + name + ".cpp"
          << "appendReplaceInFile " + root + "/" + name + ".h";
    if (kind == EDITOR)
        lines << "appendReplaceInFile " + root + "/" + name + ".json";
    return lines;
}

// Each sample gives four lines, or three when regenerating, because its source folder is then not
// copied again and only the CMake folder comes back.
QStringList sampleLines(const QString &kind, const QStringList &samples, bool regenerate)
{
    QStringList lines;
    for (const QString &sample : samples) {
        const QString root = "source/plugins/Brakmor/" + sample;
        const QString folder = "SDK/utils/" + kind + "/template/" + sample;
        lines << tagged("appendCreateDir " + root);
        if (!regenerate)
            lines << tagged(QStringLiteral("appendCopyDir %1/source -> %2").arg(folder, root));
        lines << tagged(QStringLiteral("appendCopyDir %1/CMake -> %2").arg(folder, root))
              << "appendReplaceInFile " + root + "/CMakeLists.txt";
    }
    return lines;
}

// Twenty-one lines for a new editor plugin (nine plus three samples of four) and eleven for a new
// engine plugin (seven plus one sample).
const QStringList NEW_EDITOR = pluginLines(EDITOR, "Tools", false) + sampleLines(EDITOR, EDITOR_SAMPLES, false);
const QStringList NEW_ENGINE = pluginLines(ENGINE, "Physics", false) + sampleLines(ENGINE, ENGINE_SAMPLES, false);

} // namespace

// Each slot builds its own BuilderCalls::Project, so the fake SDK is the only state the slots
// share.
class tst_PluginSources : public QObject
{
    Q_OBJECT

private:
    // Fake SDK tree shared by all slots; initTestCase checks it before any test uses it.
    Fakes::SdkTree m_sdk;

    // Returns the fake SDK with its internal version overridden, and that version picks the layout
    // the task queues, such as the plugin root that pluginRoot checks.
    Pr::Sdk sdkAt(quint16 internalVersion) const
    {
        return BuilderCalls::sdkAtVersion(m_sdk.sdk(), internalVersion);
    }

    // Float precision matters: the script row expects the float include folder, and
    // precisionOfTheBuildFile overrides the precision.
    static Pr::Config configOf(AppApi api, bool editor, bool engine)
    {
        Pr::Config config;
        config.name = QStringLiteral("Demo1");
        config.appApi = api;
        config.precision = Precision::Float;
        config.editorPlugin = editor;
        config.editorPluginName = QStringLiteral("Tools");
        config.editorPluginVendor = QStringLiteral("Acme");
        config.enginePlugin = engine;
        config.enginePluginName = QStringLiteral("Physics");
        config.enginePluginVendor = QStringLiteral("Acme");
        return config;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_sdk.isValid()); }

    // What a new project and a reconfiguration queue, against what the project has on disk and in
    // its file list.
    void conditions_data()
    {
        // editor and engine are the configuration now, and hadEditor and hadEngine say whether
        // each plugin existed before; onDisk lists files made in the project folder, and recorded
        // lists the entries of the project's file list.
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("hadEditor");
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("hadEngine");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<QStringList>("calls");

        const QString editorRoot = "source/plugins/Acme/Tools/";
        // A Cpp_CMake project with both plugins new gets both full sets and no CMAKE_UTILS line.
        QTest::newRow("new CMake project with both")
            << AppApi::Cpp_CMake << true << false << true << false << QStringList{} << QStringList{}
            << NEW_EDITOR + NEW_ENGINE;
        QTest::newRow("new make project with the editor plugin")
            << AppApi::Cpp_GnuMake << true << false << false << false << QStringList{} << QStringList{}
            << QStringList{CMAKE_UTILS} + NEW_EDITOR;
        QTest::newRow("new project without plugins")
            << AppApi::Cpp_GnuMake << false << false << false << false << QStringList{} << QStringList{}
            << QStringList{};
        // The build file is still on disk, so nothing is queued again.
        QTest::newRow("editor plugin kept with its build file")
            << AppApi::Cpp_GnuMake << true << true << false << false
            << QStringList{editorRoot + "CMakeLists.txt"} << QStringList{} << QStringList{};
        // Sources on disk without CMakeLists.txt bring back only the build file of Tools and the
        // build files of the one sample the file list records; the other two editor samples are
        // not queued.
        QTest::newRow("editor plugin's build file deleted")
            << AppApi::Cpp_GnuMake << true << true << false << false << QStringList{editorRoot + "Tools.cpp"}
            << QStringList{"source/plugins/Brakmor/MaterialsPlugin"}
            << QStringList{CMAKE_UTILS} + pluginLines(EDITOR, "Tools", true)
                   + sampleLines(EDITOR, {"MaterialsPlugin"}, true);
        // Nothing is on disk, but the folder and build file recorded in the file list are enough
        // to regenerate the build file.
        QTest::newRow("build file recorded but deleted")
            << AppApi::Cpp_CMake << true << true << false << false << QStringList{}
            << QStringList{"source/plugins/Acme/Tools", editorRoot + "CMakeLists.txt"}
            << pluginLines(EDITOR, "Tools", true);
        // The plugin is neither on disk nor recorded, so the task leaves the removed plugin
        // removed.
        QTest::newRow("editor plugin's folder gone")
            << AppApi::Cpp_GnuMake << true << true << false << false << QStringList{} << QStringList{}
            << QStringList{};
        // Only the newly switched-on plugin is queued, and this GnuMake row expects no CMAKE_UTILS
        // line.
        QTest::newRow("engine plugin switched on, editor plugin kept")
            << AppApi::Cpp_GnuMake << true << true << true << false
            << QStringList{editorRoot + "CMakeLists.txt"} << QStringList{} << NEW_ENGINE;
        QTest::newRow("engine plugin's build file deleted")
            << AppApi::Cpp_Vs2015 << false << false << true << true
            << QStringList{"source/plugins/Acme/Physics/Physics.h"}
            << QStringList{"source/plugins/Brakmor/NodeViewerPlugin"}
            << QStringList{CMAKE_UTILS} + pluginLines(ENGINE, "Physics", true)
                   + sampleLines(ENGINE, ENGINE_SAMPLES, true);
        // A script project also gets the source folder and the float include folder, tagged
        // brakmor_utils, ahead of the plugin lines.
        QTest::newRow("script project with the engine plugin")
            << AppApi::BScript << false << false << true << false << QStringList{} << QStringList{}
            << QStringList{tagged("appendCreateDir source"),
                           "appendCopyDir SDK/utils/project/xmldocs/include/float -> include [brakmor_utils]",
                           CMAKE_UTILS}
                   + NEW_ENGINE;
    }

    void conditions()
    {
        QFETCH(AppApi, api);
        QFETCH(bool, editor);
        QFETCH(bool, hadEditor);
        QFETCH(bool, engine);
        QFETCH(bool, hadEngine);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, recorded);
        QFETCH(QStringList, calls);
        BuilderCalls::Project project;
        QVERIFY(Fakes::makeTree(project.folder.path(), onDisk));
        Fakes::RecordingBuilder recorder = project.recorderListing(recorded);
        Fakes::LogCapture log;

        Pr::Private::appendTemplatePluginSourcesTask(recorder, configOf(api, editor, engine), sdkAt(58),
                                                     hadEditor, hadEngine);

        // The lines render the fake SDK path as SDK; a refused call or any Project warning also
        // fails the row.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), calls);
        QVERIFY(recorder.refused().isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "Project"), QStringList{});
    }

    // A regeneration gives the samples back their build files only.
    void regeneratedSamplesTakeBuildFilesOnly()
    {
        BuilderCalls::Project project;
        QVERIFY(Fakes::makeTree(project.folder.path(), {"source/plugins/Acme/Tools/Tools.cpp"}));
        Fakes::RecordingBuilder recorder = project.recorderListing({"source/plugins/Brakmor/AssetsPlugin"});
        Pr::Private::appendTemplatePluginSourcesTask(recorder, configOf(AppApi::Cpp_CMake, true, false),
                                                     sdkAt(58), true, false);
        // With hadEditor and a Cpp_CMake project, calls 0 to 2 are the three build-file lines of
        // Tools, call 3 creates AssetsPlugin and call 4 is its CMake folder copy, whose filter is
        // checked here.
        const Pr::Private::PathFilter filter = recorder.calls().at(4).filter;

        QVERIFY(filter);
        // The filter takes absolute SDK paths and lets only CMakeLists.txt of the CMake folder
        // through.
        QVERIFY(filter(m_sdk.filePath("utils/editor_plugin/template/AssetsPlugin/CMake/CMakeLists.txt")));
        QVERIFY(!filter(m_sdk.filePath("utils/editor_plugin/template/AssetsPlugin/CMake/Other.txt")));
    }

    void pluginRoot_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("root");
        // Internal version 53 keeps the plugin directly below source; from 54 on plugins sit below
        // source/plugins/<vendor>.
        QTest::newRow("53") << quint16(53) << "source/Tools";
        QTest::newRow("54") << quint16(54) << "source/plugins/Acme/Tools";
    }

    void pluginRoot()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QString, root);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();

        Pr::Private::appendTemplatePluginSourcesTask(recorder, configOf(AppApi::Cpp_CMake, true, false),
                                                     sdkAt(internalVersion), false, false);

        // With only the editor plugin of a Cpp_CMake project, the first call is the plugin's
        // create, so its destination is the plugin root.
        QCOMPARE(recorder.calls().first().operation, QString("appendCreateDir"));
        QCOMPARE(recorder.calls().first().destination, root);
    }

    void precisionOfTheBuildFile_data()
    {
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QByteArray>("value");
        // Both builds with single precision like Float, so only Double writes 1.
        QTest::newRow("float") << Precision::Float << QByteArray("0");
        QTest::newRow("double") << Precision::Double << QByteArray("1");
        QTest::newRow("both") << Precision::Both << QByteArray("0");
    }

    void precisionOfTheBuildFile()
    {
        QFETCH(Precision, precision);
        QFETCH(QByteArray, value);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Pr::Config config = configOf(AppApi::Cpp_CMake, false, true);
        config.precision = precision;

        Pr::Private::appendTemplatePluginSourcesTask(recorder, config, sdkAt(58), false, false);

        // With the engine plugin only, calls 0 to 2 are the create, the CMakeLists.txt copy and
        // its edit; the fourth pair of that edit is the precision placeholder.
        const Pr::Private::Replacements pairs = recorder.calls().at(2).replacements;
        QCOMPARE(pairs.at(3), qMakePair(QByteArray("$(DOUBLE_PRECISION)"), value));
    }

    // Names and vendors become folders, file names and a class: a plugin with another name gets
    // nothing, the other plugin goes on.
    void namesOutsideTheRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vendor");
        // Each row breaks one rule for the name: no path parts, not empty, no leading digit, ASCII
        // letters only; the last two rows do the same for the vendor.
        QTest::newRow("leading out") << "../x" << "Acme";
        QTest::newRow("folder") << "a/b" << "Acme";
        QTest::newRow("empty") << "" << "Acme";
        QTest::newRow("digit first") << "9abc" << "Acme";
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Ünï") << "Acme";
        QTest::newRow("vendor leading out") << "Tools" << "../x";
        QTest::newRow("empty vendor") << "Tools" << "";
    }

    void namesOutsideTheRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, vendor);
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Pr::Config config = configOf(AppApi::Cpp_CMake, true, true);
        config.editorPluginName = name;
        config.editorPluginVendor = vendor;
        Fakes::LogCapture log;

        Pr::Private::appendTemplatePluginSourcesTask(recorder, config, sdkAt(58), false, false);

        // Both plugins are on: all eleven engine lines still come and none of the editor's, and
        // exactly one warning names both values.
        QCOMPARE(BuilderCalls::lines(recorder, m_sdk.path()), NEW_ENGINE);
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList{QStringLiteral("No sources for the editor plugin \"%1\" of the vendor \"%2\": "
                                            "both must be identifiers")
                                 .arg(name, vendor)});
    }

    // Run by the real copies: the plugins' sources with their placeholders filled.
    void newPluginsFilled()
    {
        BuilderCalls::Project project;
        Fakes::RecordingBuilder recorder = project.recorder();
        Pr::Private::appendTemplatePluginSourcesTask(recorder, configOf(AppApi::Cpp_CMake, true, true),
                                                     sdkAt(58), false, false);

        // replay runs each recorded call for real against the project and its file list; an empty
        // result means no step failed.
        QCOMPARE(BuilderCalls::replay(recorder, project.list), QStringList{});

        const QDir root(project.folder.filePath("source/plugins"));
        // The template's placeholders become the plugin's name, and the editor plugin's source
        // names its JSON metadata file.
        QCOMPARE(Fakes::readFile(root.filePath("Acme/Tools/Tools.cpp")),
                 QByteArray("#include \"Tools.h\"\n// Metadata: Tools.json\nTools::Tools() = default;\n"));
        QCOMPARE(Fakes::readFile(root.filePath("Acme/Tools/Tools.h")),
                 QByteArray("#pragma once\nclass Tools\n{\npublic:\n    Tools();\n};\n"));
        QCOMPARE(Fakes::readFile(root.filePath("Acme/Tools/Tools.json")),
                 QByteArray("{\n  \"class\": \"Tools\",\n  \"name\": \"Tools\",\n  \"vendor\": \"Acme\"\n}\n"));
        // The engine plugin has no JSON file, so its metadata placeholder stays as the template
        // wrote it.
        QCOMPARE(Fakes::readFile(root.filePath("Acme/Physics/Physics.cpp")),
                 QByteArray("#include \"Physics.h\"\n// Metadata: @PLUGIN_METADATA_JSON_FILENAME@\n"
                            "Physics::Physics() = default;\n"));
        QVERIFY(!QFile::exists(root.filePath("Acme/Physics/Physics.json")));
        const QByteArray buildFile = Fakes::readFile(root.filePath("Acme/Tools/CMakeLists.txt"));
        // The build file opens with the name, the vendor, precision 0 for Float and the SDK path,
        // and no $( placeholder may remain anywhere in it.
        QVERIFY2(buildFile.startsWith("# The plugin Tools.\nproject(Tools)\nset(PLUGIN_VENDOR Acme)\n"
                                      "set(PLUGIN_DOUBLE_PRECISION 0)\nset(BRAKMOR_SDK_PATH ../)\n"),
                 buildFile.constData());
        QVERIFY(!buildFile.contains("$("));
        // Each editor sample holds just its build file and one source named after it, and the
        // expected list is sorted so the two can be compared as ordered lists.
        for (const QString &sample : EDITOR_SAMPLES) {
            QStringList files = {"CMakeLists.txt", sample + ".cpp"};
            files.sort();
            QCOMPARE(Fakes::listTree(root.filePath("Brakmor/" + sample)), files);
        }
        // Samples take the vendor Brakmor in their build file.
        const QByteArray sampleFile = Fakes::readFile(root.filePath("Brakmor/NodeViewerPlugin/CMakeLists.txt"));
        QVERIFY2(sampleFile.contains("project(NodeViewerPlugin)\nset(PLUGIN_VENDOR Brakmor)\n"),
                 sampleFile.constData());
        QVERIFY(sampleFile.contains("BrakmorNodeViewerPlugin"));
        QVERIFY(!sampleFile.contains("$("));
    }
};

// Runs the test case without a GUI application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_PluginSources)
#include "tst_pluginsources.moc"
