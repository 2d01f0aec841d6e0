/*
 * Tests how a project's data folder is filled: the template's world files and data folder, demo
 * data and demo extras, the IG template's data and configuration, and the ig.bmount copy made at
 * reconfiguration. Most tests queue steps on a Fakes::RecordingBuilder and then compare the
 * rendered lines, the replacement pairs or a call's path filter. Others run one recorded step, or
 * a real ProjectProcessingTask to its end, and read the files it wrote. init gives each test a
 * fresh temporary folder with an empty project folder, while the fake SDK tree lasts the whole
 * run. Up to internal version 45 the task fills placeholders; from 46 on it renames the world in
 * its meta file and, except for script projects, queues an action that strips script lines.
 */
#include <project/content/Data.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/processing/private/FileListTasks.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <fs/Utils.h>

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Fakes::RecordingBuilder;
using Fakes::SdkTree;
using Pr::AppApi;
using Pr::AppTemplate;

using Templates = QVector<AppTemplate>;
// Lets QVector<AppTemplate> serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(Templates)

namespace {

// The default template's data folder as BuilderCalls::lines renders it, with the SDK path shown as
// SDK.
const QString TEMPLATE = QStringLiteral("SDK/utils/project/template/default/data");

// Only the name, default world, API and templates are set; the defaults give a Cpp_CMake project
// with one Empty template.
Pr::Config configOf(const QString &defaultWorld, const QString &name, AppApi api = AppApi::Cpp_CMake,
                    Templates templates = {AppTemplate::Empty})
{
    Pr::Config config;
    config.name = name;
    config.defaultWorld = defaultWorld;
    config.appApi = api;
    config.appTemplates = std::move(templates);
    return config;
}

// Copies the fake tree's SDK and overrides only its internal version, which selects the steps the
// tasks queue.
Pr::Sdk sdkOf(const SdkTree &tree, quint16 internalVersion)
{
    Pr::Sdk sdk = tree.sdk();
    sdk.internalVersion = internalVersion;
    return sdk;
}

// The copies of one template's world and meta file and of its data folder.
QStringList worldCopies(const QString &from, const QString &world)
{
    // The target keeps any subfolder of the world name, so levels/main gives
    // data/levels/main.world.
    return {QStringLiteral("appendCopyFile %1/project.world -> data/%2.world [project_data]").arg(from, world),
            QStringLiteral("appendCopyFile %1/project.world.meta -> data/%2.world.meta [project_data]")
                .arg(from, world)};
}

QString dataCopy(const QString &from)
{
    return QStringLiteral("appendCopyDir %1 -> data [project_data]").arg(from);
}

// Returns the matching call at the given occurrence. The counter only drops on a call with the
// right operation, so occurrence 1 skips the first match and returns the second. When there is no
// such call, a static default call is returned, so the reference stays valid but its fields are
// empty.
const RecordingBuilder::Call &callOf(const RecordingBuilder &builder, const QString &operation,
                                     int occurrence = 0)
{
    static const RecordingBuilder::Call none;
    for (const RecordingBuilder::Call &call : builder.calls()) {
        if (call.operation == operation && occurrence-- == 0)
            return call;
    }
    return none;
}

// Joins the pairs as from=to with single spaces, for example project.world=main.world for the
// world rename at version 56.
QString replacementsOf(const RecordingBuilder::Call &call)
{
    QStringList pairs;
    for (const auto &[from, to] : call.replacements)
        pairs << QString::fromUtf8(from + '=' + to);
    return pairs.join(' ');
}

// Runs the queue of a real processing task to its end.
bool runToTheEnd(Pr::Private::ProjectProcessingTask &task)
{
    // The spy is connected before run so that it sees finished; the wait gives up after 30
    // seconds, and any failed step also makes the run count as failed.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    return finished.wait(30000) && task.failedSteps() == 0;
}

// A configuration with one database whose world_name is the template's own, the value that
// appendIgConfigReplacement replaces.
const QByteArray IG_CONFIG = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<!-- databases of the image generator -->\n"
                             "<ig_config>\n"
                             "\t<databases>\n"
                             "\t\t<database world_name=\"template\" path=\"data\" />\n"
                             "\t</databases>\n"
                             "</ig_config>\n";

} // namespace

// Test case for the data tasks; the file system, the temporary folder and the fake SDK are its
// shared state.
class tst_ProjectData : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_configFile;
    // Built from m_configFile, which is declared first and so is constructed before m_fs.
    Fakes::FileSystem m_fs{m_configFile};
    // Made anew in init for each test, so every test starts with its own empty project folder.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Made once in initTestCase; anything written into it, as aRealRunFillsTheTemplateFiles does,
    // stays there for the tests that follow.
    std::unique_ptr<SdkTree> m_tree;

    // The project folder sits one level below the temporary folder, so tests can place outside
    // entries beside it.
    QString root() const { return m_tmp->filePath("project"); }

    // Renders the calls with the SDK path shown as SDK and, when a demo path is given, that path
    // shown as DEMO.
    QStringList lines(const RecordingBuilder &builder, const QString &demo = {}) const
    {
        return BuilderCalls::lines(builder, m_tree->path(), demo);
    }

    // Queues the IG configuration edit of the project at root() and runs it: whether its step
    // did its work.
    bool runIgConfigReplacement(const QString &name)
    {
        Pr::Config config = configOf("main", name);
        config.path = root();
        RecordingBuilder builder(root(), m_fs);
        // Copied by the run from the template.
        builder.registry()->add("data/ig_config.xml");
        Pr::Private::appendIgConfigReplacement(builder, config);
        // Exactly one append step must be queued, and its run result is returned, so false means
        // either a different queue or a failed step.
        return builder.operations() == QStringList{"append"} && builder.calls().first().run();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tree = std::make_unique<SdkTree>();
        QVERIFY(m_tree->isValid());
    }

    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(root()));
    }

    void worldNames_data()
    {
        QTest::addColumn<QString>("defaultWorld");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("world");

        // An empty default world falls back to the project name, and a subfolder stays part of the
        // world's path.
        QTest::newRow("default world") << "main" << "app" << "main";
        QTest::newRow("project name") << "" << "app" << "app";
        QTest::newRow("world in a subfolder") << "levels/main" << "app" << "levels/main";
    }

    void worldNames()
    {
        QFETCH(QString, defaultWorld);
        QFETCH(QString, name);
        QFETCH(QString, world);
        RecordingBuilder builder(root(), m_fs);

        // At version 56 the sequence is the two world copies, the data copy, one meta edit that
        // renames project.world, and a trailing action step.
        Pr::Private::appendTemplateDataTasks(builder, configOf(defaultWorld, name), sdkOf(*m_tree, 56));

        const QStringList expected = worldCopies(TEMPLATE, world)
                                     + QStringList{dataCopy(TEMPLATE),
                                                   "appendReplaceInFile data/" + world + ".world.meta", "append"};
        QCOMPARE(lines(builder), expected);
        QCOMPARE(replacementsOf(callOf(builder, "appendReplaceInFile")), "project.world=" + world + ".world");
    }

    void noWorldNameQueuesNothingForEachTemplate()
    {
        RecordingBuilder builder(root(), m_fs);
        // One soft assertion is expected per template, since both the Empty and the Vr template
        // are given and neither gets a world name.
        Fakes::expectSoftAssertion("!world_name.isEmpty()");
        Fakes::expectSoftAssertion("!world_name.isEmpty()");

        Pr::Private::appendTemplateDataTasks(builder,
                                             configOf("", "", AppApi::Cpp_CMake,
                                                      {AppTemplate::Empty, AppTemplate::Vr}),
                                             sdkOf(*m_tree, 56));

        QVERIFY(builder.calls().isEmpty());
    }

    void aWorldLeadingOutOfTheProjectGetsNothing_data()
    {
        QTest::addColumn<QString>("defaultWorld");
        QTest::addColumn<quint16>("internalVersion");

        // Each world resolves above the project (levels/../../../w comes down to ../../w), and
        // both the version 56 path and the version 45 placeholder path refuse it.
        QTest::newRow("with the script edit") << "../../w" << quint16(56);
        QTest::newRow("with placeholders") << "../../w" << quint16(45);
        QTest::newRow("through a subfolder") << "levels/../../../w" << quint16(56);
    }

    void aWorldLeadingOutOfTheProjectGetsNothing()
    {
        QFETCH(QString, defaultWorld);
        QFETCH(quint16, internalVersion);
        RecordingBuilder builder(root(), m_fs);
        Fakes::LogCapture log;

        Pr::Private::appendTemplateDataTasks(builder, configOf(defaultWorld, "app"),
                                             sdkOf(*m_tree, internalVersion));

        QVERIFY(builder.calls().isEmpty());
        // Nothing is queued, and a single Project warning is logged.
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 1);
    }

    void twoTemplatesQueueTheSequenceTwice()
    {
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendTemplateDataTasks(
            builder, configOf("main", "app", AppApi::Cpp_CMake, {AppTemplate::Empty, AppTemplate::Vr}),
            sdkOf(*m_tree, 56));

        const QString vr = QStringLiteral("SDK/utils/project/template/vr/data");
        // Each template's sequence ends with the meta edit and the action; both templates use the
        // world name main, so the Vr copies target the same files as the default template's.
        const QStringList tail = {"appendReplaceInFile data/main.world.meta", "append"};
        const QStringList expected = worldCopies(TEMPLATE, "main") + QStringList{dataCopy(TEMPLATE)} + tail
                                     + worldCopies(vr, "main") + QStringList{dataCopy(vr)} + tail;
        QCOMPARE(lines(builder), expected);
    }

    void placeholdersUpTo45_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::newRow("script") << AppApi::BScript;
        QTest::newRow("C++") << AppApi::Cpp_CMake;
    }

    void placeholdersUpTo45()
    {
        QFETCH(AppApi, api);
        const bool script = api == AppApi::BScript;
        RecordingBuilder builder(root(), m_fs);

        // At version 45 a script project also copies project.brs and its meta under the world's
        // name and edits that meta, and no action step is queued for either API.
        Pr::Private::appendTemplateDataTasks(builder, configOf("main", "app", api), sdkOf(*m_tree, 45));

        QStringList expected = worldCopies(TEMPLATE, "main");
        if (script) {
            expected << "appendCopyFile " + TEMPLATE + "/project.brs -> data/main.brs [project_data]"
                     << "appendCopyFile " + TEMPLATE + "/project.brs.meta -> data/main.brs.meta [project_data]";
        }
        expected << dataCopy(TEMPLATE) << "appendReplaceInFile data/main.world"
                 << "appendReplaceInFile data/main.world.meta";
        if (script)
            expected << "appendReplaceInFile data/main.brs.meta";
        QCOMPARE(lines(builder), expected);

        // The first replace edits the world, the second edits its meta file, and the third, for
        // script projects only, edits the script's meta.
        const auto &worldEdit = callOf(builder, "appendReplaceInFile", 0).replacements;
        const auto &metaEdit = callOf(builder, "appendReplaceInFile", 1).replacements;
        QCOMPARE(worldEdit.size(), 1);
        QCOMPARE(metaEdit.size(), 3);
        QCOMPARE(worldEdit[0].first, QByteArray("$(BRS_ASSET_GUID)"));
        QCOMPARE(metaEdit[0], qMakePair(QByteArray("$(PROJECT_NAME)"), QByteArray("app")));
        QCOMPARE(metaEdit[1].first, QByteArray("$(WORLD_ASSET_GUID)"));
        // The world's id is checked only by its form, a lowercase hex string of 20 to 40
        // characters, not by its value.
        QVERIFY(QRegularExpression("^[0-9a-f]{20,40}$").match(QString::fromLatin1(metaEdit[1].second)).hasMatch());
        // The meta file gets the same script reference as the world.
        QCOMPARE(metaEdit[2], worldEdit[0]);
        if (!script) {
            // A C++ project has no script, so the script placeholder is emptied.
            QCOMPARE(worldEdit[0].second, QByteArray());
            return;
        }
        const QByteArray scriptRef = worldEdit[0].second;
        QVERIFY2(scriptRef.startsWith("guid://"), scriptRef.constData());
        const QByteArray scriptId = scriptRef.mid(7);
        QVERIFY(scriptId != metaEdit[1].second);
        const auto &scriptEdit = callOf(builder, "appendReplaceInFile", 2).replacements;
        QCOMPARE(scriptEdit.size(), 2);
        QCOMPARE(scriptEdit[0], qMakePair(QByteArray("$(PROJECT_NAME)"), QByteArray("app")));
        QCOMPARE(scriptEdit[1], qMakePair(QByteArray("$(BRS_ASSET_GUID)"), scriptId));
    }

    void from46OnTheWorldIsRenamedAndScriptLinesGo_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        QTest::newRow("C++ at 46") << AppApi::Cpp_CMake << quint16(46);
        QTest::newRow("C# at 56") << AppApi::Cs_Dnc << quint16(56);
        QTest::newRow("script at 46") << AppApi::BScript << quint16(46);
    }

    void from46OnTheWorldIsRenamedAndScriptLinesGo()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendTemplateDataTasks(builder, configOf("main", "app", api),
                                             sdkOf(*m_tree, internalVersion));

        const QStringList operations = builder.operations();
        // From 46 on only one file is edited, and the action that strips script lines comes last
        // for every API except BScript.
        QCOMPARE(operations.count("appendReplaceInFile"), 1);
        QCOMPARE(operations.endsWith("append"), api != AppApi::BScript);
    }

    void theTemplateFilterLeavesOutItsNames_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("copied");

        // These names are left out of the copy at the top of the template's data and, as the
        // deeper row shows, below it too.
        for (const char *name : {"guids.db", "project.brs", "project.brs.meta", "project.world",
                                 "project.world.meta", "root_mount.bmount", "pso_log_d3d12_dxc.cache",
                                 "shader_d3d11.cache", "shader_d3d12_dxc.cache"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
        }
        QTest::newRow("deeper") << "materials/guids.db" << false;
        // Matching is on the whole last path part: a folder with a left-out name, a longer name
        // and a different letter case all pass.
        QTest::newRow("a folder of that name") << "shader_d3d11.cache/x" << true;
        QTest::newRow("name that only begins so") << "guids.db.bak" << true;
        QTest::newRow("other case") << "Guids.db" << true;
        QTest::newRow("material") << "materials/sky.mat" << true;
    }

    void theTemplateFilterLeavesOutItsNames()
    {
        QFETCH(QString, relative);
        QFETCH(bool, copied);
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendTemplateDataTasks(builder, configOf("main", "app"), sdkOf(*m_tree, 56));

        const RecordingBuilder::Call &copy = callOf(builder, "appendCopyDir");
        QVERIFY(copy.filter);
        // The filter is called with a path joined onto the copy's source folder, the form a real
        // copy would pass it.
        QCOMPARE(copy.filter(Fs::join(copy.source, relative)), copied);
    }

    void scriptLinesAreStrippedByTheAction()
    {
        RecordingBuilder builder(root(), m_fs);
        Pr::Private::appendTemplateDataTasks(builder, configOf("main", "app"), sdkOf(*m_tree, 56));
        // The action works on the world and meta in the project's data folder, so they are written
        // after queueing and before the run.
        QVERIFY(Fakes::writeFile(root() + "/data/main.world",
                                 "<world>\n\t<script_name>guid://0a1b2c</script_name>\n\t<node/>\n</world>\n"));
        QVERIFY(Fakes::writeFile(root() + "/data/main.world.meta",
                                 "<asset>\n\t\t<parameter type=\"string\" name=\"script_name\">guid://0a1b</parameter>\n"
                                 "\t\t<parameter type=\"int\" name=\"size\">2</parameter>\n</asset>\n"));
        // Copied by the run from the template, as the steps before the action do.
        for (const char *copied : {"data/main.world", "data/main.world.meta"})
            builder.registry()->add(copied);

        // The last queued call is the action that strips script lines.
        QVERIFY(builder.calls().last().run());

        // The script_name element and the string parameter of that name go, and every other line
        // stays.
        QCOMPARE(Fakes::readFile(root() + "/data/main.world"), QByteArray("<world>\n\t<node/>\n</world>\n"));
        QCOMPARE(Fakes::readFile(root() + "/data/main.world.meta"),
                 QByteArray("<asset>\n\t\t<parameter type=\"int\" name=\"size\">2</parameter>\n</asset>\n"));
    }

    void scriptLinesStayThroughALinkLeadingOut()
    {
        // The project folder is made anew with data as a link to a sibling folder outside it.
        QVERIFY(QDir(root()).removeRecursively());
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"outside/main.world", "outside/main.world.meta",
                                                "project/data -> outside"}));
        const QStringList before = Fakes::snapshotTree(m_tmp->path());
        RecordingBuilder builder(root(), m_fs);
        Pr::Private::appendTemplateDataTasks(builder, configOf("main", "app"), sdkOf(*m_tree, 56));
        Fakes::LogCapture log;

        // The action does not read or write through the link, and its step fails.
        QVERIFY(!builder.calls().last().run());

        // Nothing changes on either side of the link, and two Project warnings are logged.
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 2);
    }

    void aRealRunFillsTheTemplateFiles_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        QTest::newRow("script at 45") << AppApi::BScript << quint16(45);
        QTest::newRow("C++ at 45") << AppApi::Cpp_CMake << quint16(45);
        QTest::newRow("C++ at 56") << AppApi::Cpp_CMake << quint16(56);
        QTest::newRow("script at 56") << AppApi::BScript << quint16(56);
    }

    void aRealRunFillsTheTemplateFiles()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        const bool script = api == AppApi::BScript;
        // Template files are written into the fake SDK here, replacing its copies for this row and
        // for every later test.
        const QString data = m_tree->filePath("utils/project/template/default/data/");
        const QByteArray scriptLine = "\t<script_name>guid://5ca1ab1e</script_name>\n";
        const QByteArray scriptParameter = "\t\t<parameter type=\"string\" name=\"script_name\">guid://5ca1ab1e</parameter>\n";
        QVERIFY(Fakes::writeFile(data + "project.world",
                                 "<world script=\"$(BRS_ASSET_GUID)\">\n" + scriptLine + "</world>\n"));
        QVERIFY(Fakes::writeFile(data + "project.world.meta",
                                 "<asset name=\"$(PROJECT_NAME)\" id=\"$(WORLD_ASSET_GUID)\" "
                                 "script=\"$(BRS_ASSET_GUID)\" file=\"project.world\">\n"
                                     + scriptParameter + "</asset>\n"));
        QVERIFY(Fakes::writeFile(data + "project.brs.meta",
                                 "<asset name=\"$(PROJECT_NAME)\" id=\"$(BRS_ASSET_GUID)\" />\n"));
        // The engine's data has made the project's data folder by the time the template's comes.
        QVERIFY(QDir().mkpath(root() + "/data"));
        // A real task with an empty file list on Linux; the steps queued below run in order once
        // runToTheEnd starts it.
        Pr::Private::ProjectProcessingTask task(root(), std::make_unique<Pr::Private::FileList>(), m_fs,
                                                Utils::OsType::Linux, false);

        Pr::Private::appendTemplateDataTasks(task, configOf("main", "app", api),
                                             sdkOf(*m_tree, internalVersion));
        QVERIFY(runToTheEnd(task));

        const QByteArray world = Fakes::readFile(root() + "/data/main.world");
        const QByteArray meta = Fakes::readFile(root() + "/data/main.world.meta");
        // From 46 on no placeholder is filled: the meta's file attribute becomes main.world, and
        // the script lines stay only for a script project.
        if (internalVersion > 45) {
            const QByteArray kept = script ? scriptLine : QByteArray();
            QCOMPARE(world, "<world script=\"$(BRS_ASSET_GUID)\">\n" + kept + "</world>\n");
            QCOMPARE(meta, "<asset name=\"$(PROJECT_NAME)\" id=\"$(WORLD_ASSET_GUID)\" "
                           "script=\"$(BRS_ASSET_GUID)\" file=\"main.world\">\n"
                               + (script ? scriptParameter : QByteArray()) + "</asset>\n");
            return;
        }
        const QRegularExpression worldForm("^<world script=\"(guid://([0-9a-f]{20,40}))?\">\n");
        const QRegularExpressionMatch worldMatch = worldForm.match(QString::fromUtf8(world));
        QVERIFY2(worldMatch.hasMatch(), world.constData());
        const QByteArray scriptRef = worldMatch.captured(1).toUtf8();
        const QByteArray scriptId = worldMatch.captured(2).toUtf8();
        QCOMPARE(scriptId.isEmpty(), !script);
        // No action runs at 45, so the script line stays for both APIs.
        QCOMPARE(world, "<world script=\"" + scriptRef + "\">\n" + scriptLine + "</world>\n");
        const QRegularExpression metaForm("^<asset name=\"app\" id=\"([0-9a-f]{20,40})\" ");
        const QRegularExpressionMatch metaMatch = metaForm.match(QString::fromUtf8(meta));
        QVERIFY2(metaMatch.hasMatch(), meta.constData());
        const QByteArray worldId = metaMatch.captured(1).toUtf8();
        // At 45 the meta keeps file="project.world" and takes the same script reference as the
        // world.
        QCOMPARE(meta, "<asset name=\"app\" id=\"" + worldId + "\" script=\"" + scriptRef
                           + "\" file=\"project.world\">\n" + scriptParameter + "</asset>\n");
        QCOMPARE(QFile::exists(root() + "/data/main.brs.meta"), script);
        if (script) {
            QCOMPARE(Fakes::readFile(root() + "/data/main.brs.meta"),
                     "<asset name=\"app\" id=\"" + scriptId + "\" />\n");
        }
        // The filter keeps the template's own names out: the world appears only as main.world,
        // guids.db is absent, and ordinary data comes through.
        QVERIFY(!QFile::exists(root() + "/data/project.world"));
        QVERIFY(!QFile::exists(root() + "/data/guids.db"));
        QVERIFY(QFile::exists(root() + "/data/materials/sky.mat"));
    }

    // A template's or demo's data copied for real: what a link takes out of the template or
    // demo, or what is no regular file, fails its step and brings nothing in; the run ends.
    void outsideDataRun_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<int>("failed");

        // Counted from the folder that holds data, five levels up reach the temporary folder, so
        // the link lands in the outside folder beside the SDK.
        const QString out = "../../../../../outside"; // from the template's or demo's folder
        const QStringList world = {"project.world", "project.world.meta"};
        // The copied column is the project tree afterwards, including data/ made beforehand, and
        // the failed column counts failed steps.
        QTest::newRow("as shipped") << false << world
                                    << QStringList{"data/", "data/main.world", "data/main.world.meta"} << 0;
        // An entry starting with a space names the data folder itself, here a link leading out, so
        // every step that reads from it fails.
        QTest::newRow("template data folder as a link leading out")
            << false << QStringList{" -> " + out} << QStringList{"data/"} << 3;
        QTest::newRow("template world as a link leading out")
            << false << QStringList{"project.world -> ../" + out + "/key", "project.world.meta"}
            << QStringList{"data/", "data/main.world.meta"} << 1;
        QTest::newRow("template world as a pipe")
            << false << QStringList{"project.world |", "project.world.meta"}
            << QStringList{"data/", "data/main.world.meta"} << 1;
        // The deeper link fails on its own: materials/ is still made, but key never arrives.
        QTest::newRow("link leading out in the template data")
            << false << world + QStringList{"materials/key -> ../../" + out + "/key"}
            << QStringList{"data/", "data/main.world", "data/main.world.meta", "data/materials/"} << 1;
        QTest::newRow("demo data folder as a link leading out")
            << true << QStringList{" -> " + out} << QStringList{"data/"} << 3;
        QTest::newRow("demo world as a link to a pipe")
            << true << QStringList{"project.world -> ./p", "p |", "project.world.meta"}
            << QStringList{"data/", "data/main.world.meta"} << 1;
    }

    void outsideDataRun()
    {
        QFETCH(bool, demo);
        QFETCH(QStringList, data);
        QFETCH(QStringList, copied);
        QFETCH(int, failed);
        // The template's folder and the demo's lie as deep below the temporary folder.
        const QString folder = demo ? QStringLiteral("sdk/utils/project/template/demo")
                                    : QStringLiteral("sdk/utils/project/template/default");
        QStringList tree = {"outside/key", "outside/pipe |"};
        for (const QString &entry : data)
            tree << (entry.startsWith(' ') ? folder + "/data" + entry : folder + "/data/" + entry);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        // The outside folder is snapshotted so the test can show that no step wrote to it.
        const QStringList outside = Fakes::snapshotTree(m_tmp->filePath("outside"));
        Pr::Private::ProjectProcessingTask task(root(), std::make_unique<Pr::Private::FileList>(), m_fs,
                                                Utils::OsType::Linux, false);
        QVERIFY(QDir().mkpath(root() + "/data"));
        if (demo) {
            Pr::Demo from;
            from.path = m_tmp->filePath(folder);
            Pr::Config config = configOf("main", "app");
            config.templateId = "tpl-1";
            // With a template id the demo also queues its renamed world copies, so a world that
            // points at a pipe fails that copy.
            Pr::Private::appendDemoDataTasks(task, config, from);
        } else {
            Pr::Sdk sdk;
            // The template case uses an SDK below the temporary folder, not the fake tree, so its
            // data can be built from the rows.
            sdk.path = m_tmp->filePath("sdk");
            sdk.internalVersion = 56;
            Pr::Private::appendTemplateDataTasks(task, configOf("main", "app"), sdk);
        }

        // runWithin's result is compared with the expected number of failed steps.
        QCOMPARE(BuilderCalls::runWithin(task, m_tmp->path()), failed);
        QCOMPARE(Fakes::listTree(root()), copied);
        QCOMPARE(Fakes::snapshotTree(m_tmp->filePath("outside")), outside);
    }

    void demoData_data()
    {
        QTest::addColumn<QByteArray>("templateId");
        QTest::addColumn<QStringList>("calls");

        // A demo without a template id copies its whole data folder in one step.
        QTest::newRow("demo") << QByteArray() << QStringList{"appendCopyDir DEMO/data -> data [project_data]"};
        // A template version first copies the world under the project's world name, then points
        // the meta's runtime name at main.world, and then copies the rest.
        QTest::newRow("template version")
            << QByteArray("tpl-1")
            << worldCopies("DEMO/data", "main")
                   + QStringList{"appendSetXmlAttributeTask PROJECT/data/main.world.meta",
                                 "appendCopyDir DEMO/data -> data [project_data]"};
    }

    void demoData()
    {
        QFETCH(QByteArray, templateId);
        QFETCH(QStringList, calls);
        Pr::Config config = configOf("main", "app");
        config.templateId = templateId;
        Pr::Demo demo;
        demo.path = m_tmp->filePath("demo");
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendDemoDataTasks(builder, config, demo);

        QStringList written = lines(builder, demo.path);
        // The set-attribute line shows the absolute project path, which is replaced so the lines
        // can be compared.
        written.replaceInStrings(root(), "PROJECT");
        QCOMPARE(written, calls);
        if (!templateId.isEmpty()) {
            const RecordingBuilder::Call &set = callOf(builder, "appendSetXmlAttributeTask");
            QCOMPARE(set.attribute, QStringLiteral("asset/runtimes/runtime/@name[1]"));
            QCOMPARE(set.value, QStringLiteral("main.world"));
        }
        const RecordingBuilder::Call &copy = callOf(builder, "appendCopyDir");
        // These names are left out of a demo copy at any depth, as sub/core.bmount shows.
        const QStringList leftOut = {"core.bmount", "editor2.bmount", "scripts.bmount",
                                     "pso_log_d3d12_dxc.cache", "shader_d3d11.cache",
                                     "shader_d3d12_dxc.cache", "sub/core.bmount"};
        for (const QString &name : leftOut)
            QVERIFY2(!copy.filter(Fs::join(copy.source, name)), qPrintable(name));
        // The directory copy takes the demo's world files only when no renamed copies were made.
        for (const QString &name : {QStringLiteral("project.world"), QStringLiteral("project.world.meta")})
            QCOMPARE(copy.filter(Fs::join(copy.source, name)), templateId.isEmpty());
        // Unlike the template filter, the demo copy keeps guids.db.
        QVERIFY(copy.filter(Fs::join(copy.source, "guids.db")));
    }

    void demoSpecific_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("extras");
        // The ROS extras match the demo name in either letter case, but ros2 is a different name
        // and gets none.
        QTest::newRow("ROS") << "ROS" << true;
        QTest::newRow("ros") << "ros" << true;
        QTest::newRow("ros2") << "ros2" << false;
    }

    void demoSpecific()
    {
        QFETCH(QString, name);
        QFETCH(bool, extras);
        Pr::Demo demo;
        demo.name = name;
        demo.path = m_tmp->filePath("demo");
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendDemoSpecificTasks(builder, configOf("main", "app"), demo);

        // Extra folders and files copied from the demo's root with the tag data.
        const QStringList expected = {
            "appendCopyDir DEMO/bin/ros/install_linux -> bin/ros/install_linux [data]",
            "appendCopyDir DEMO/bin/ros/install_linux_debug -> bin/ros/install_linux_debug [data]",
            "appendCopyDir DEMO/ROS2/linux -> ROS2/linux [data]",
            "appendCopyDir DEMO/rviz_config -> rviz_config [data]",
            "appendCopyDir DEMO/licenses -> licenses [data]",
            "appendCopyFile DEMO/matlab_ros_sample.m -> matlab_ros_sample.m [data]",
            "appendCopyFile DEMO/run_rviz2_linux.sh -> run_rviz2_linux.sh [data]"};
        QCOMPARE(lines(builder, demo.path), extras ? expected : QStringList());
    }

    void igData_data()
    {
        QTest::addColumn<Templates>("templates");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QByteArray>("demoId");
        QTest::addColumn<QStringList>("calls");

        const QString igData = "appendCopyDir SDK/utils/project/template/ig/ig_data -> ig_data [project_data]";
        // Before 51 the IG template gets only the configuration action; from 51 on its ig_data
        // folder is copied first.
        QTest::newRow("IG at 50") << Templates{AppTemplate::Ig} << quint16(50) << QByteArray()
                                  << QStringList{"append"};
        QTest::newRow("IG at 51") << Templates{AppTemplate::Ig} << quint16(51) << QByteArray()
                                  << QStringList{igData, "append"};
        QTest::newRow("IG and VR at 51") << Templates{AppTemplate::Vr, AppTemplate::Ig} << quint16(51)
                                         << QByteArray() << QStringList{igData, "append"};
        // IgVr is a template of its own: it gets the action but no ig_data.
        QTest::newRow("IG VR at 51") << Templates{AppTemplate::IgVr} << quint16(51) << QByteArray()
                                     << QStringList{"append"};
        // With a demo the ig_data copy stays, but the configuration action is left out.
        QTest::newRow("IG demo at 51") << Templates{AppTemplate::Ig} << quint16(51) << QByteArray("d")
                                       << QStringList{igData};
    }

    void igData()
    {
        QFETCH(Templates, templates);
        QFETCH(quint16, internalVersion);
        QFETCH(QByteArray, demoId);
        QFETCH(QStringList, calls);
        Pr::Config config = configOf("main", "app", AppApi::Cpp_CMake, templates);
        config.demoId = demoId;
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendTemplateSpecificDataTasks(builder, config, sdkOf(*m_tree, internalVersion));

        QCOMPARE(lines(builder), calls);
    }

    void igConfiguration_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");

        // The project name goes in XML-escaped, with & becoming &amp;.
        QByteArray named = IG_CONFIG;
        named.replace("world_name=\"template\"", "world_name=\"Harbour &amp; Docks\"");
        QTest::newRow("attribute") << IG_CONFIG << named;
        // Kept as it stands: the action runs at every reconfiguration of a project without a
        // demo, and a world name that the user chose goes back to the project's name.
        QByteArray edited = IG_CONFIG;
        edited.replace("world_name=\"template\"", "world_name=\"my_world\"");
        QTest::newRow("world name the user chose") << edited << named;
        const QByteArray without = "<ig_config>\n\t<databases>\n\t\t<database path=\"data\" />\n"
                                   "\t</databases>\n</ig_config>\n";
        // Without the attribute or with malformed XML the file stays byte for byte, and no message
        // is logged.
        QTest::newRow("without the attribute") << without << without;
        const QByteArray malformed = "<ig_config>\n\t<databases world_name=\"x\">\n</ig_config>\n";
        QTest::newRow("malformed") << malformed << malformed;
    }

    void igConfiguration()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        const QString file = root() + "/data/ig_config.xml";
        QVERIFY(Fakes::writeFile(file, content));
        Fakes::LogCapture log;

        QVERIFY(runIgConfigReplacement("Harbour & Docks"));

        QCOMPARE(Fakes::readFile(file), expected);
        QVERIFY(log.messages().isEmpty());
    }

    // A recorded configuration that the user changed stays theirs: the edited version goes beside
    // it, through the same door as every other write of the program.
    void igConfigurationTheUserChangedGoesBeside()
    {
        const QString file = root() + "/data/ig_config.xml";
        QVERIFY(Fakes::writeFile(file, IG_CONFIG));
        Pr::Private::FileList list;
        list.add("data/ig_config.xml", "project_data");
        // The list records the file with the stamp of the template version, so the edit that
        // follows counts as a user change.
        list.setHash("data/ig_config.xml", Pr::Private::ComputeHashesTask::stampOf(file));
        QByteArray edited = IG_CONFIG;
        edited.replace("world_name=\"template\"", "world_name=\"the user's\"");
        QVERIFY(Fakes::writeFile(file, edited));
        Pr::Config config = configOf("main", "app");
        config.path = root();
        RecordingBuilder builder(root(), m_fs, &list);
        Pr::Private::appendIgConfigReplacement(builder, config);

        // The run succeeds, keeps the user's file, writes the project-named version to
        // ig_config.xml.new and records that diversion in the list.
        QVERIFY(builder.calls().first().run());

        QCOMPARE(Fakes::readFile(file), edited);
        QVERIFY(Fakes::readFile(file + ".new").contains("world_name=\"app\""));
        QCOMPARE(list.diversions(), (QVector<QPair<QString, QString>>{{"data/ig_config.xml", "data/ig_config.xml.new"}}));
    }

    // Neither read nor written through a link that leads out of the project.
    void igConfigurationThroughALinkLeadingOut()
    {
        QVERIFY(Fakes::writeFile(m_tmp->filePath("outside/ig_config.xml"), IG_CONFIG));
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"project/data -> outside"}));
        const QStringList before = Fakes::snapshotTree(m_tmp->path());
        Fakes::LogCapture log;

        // The step fails, nothing changes on either side of the link, and one Project warning is
        // logged.
        QVERIFY(!runIgConfigReplacement("app"));

        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 1);
    }

    void igConfigurationMissingStaysMissing()
    {
        Fakes::LogCapture log;

        // With no ig_config.xml the step still succeeds and creates nothing.
        QVERIFY(runIgConfigReplacement("app"));

        QCOMPARE(Fakes::listTree(root()), QStringList());
        QVERIFY(log.messages().isEmpty());
    }

    void reconfigure_data()
    {
        QTest::addColumn<quint16>("from");
        QTest::addColumn<quint16>("to");
        QTest::addColumn<Templates>("templates");
        QTest::addColumn<bool>("copied");

        // ig.bmount is copied only when an Ig template crosses from 50 or below to 51 or above: 45
        // to 56 crosses, while 49 to 50 and 51 to 52 do not, and IgVr and Vr never get it.
        QTest::newRow("IG 50 to 51") << quint16(50) << quint16(51) << Templates{AppTemplate::Ig} << true;
        QTest::newRow("IG 45 to 56") << quint16(45) << quint16(56) << Templates{AppTemplate::Ig} << true;
        QTest::newRow("IG 51 to 52") << quint16(51) << quint16(52) << Templates{AppTemplate::Ig} << false;
        QTest::newRow("IG 49 to 50") << quint16(49) << quint16(50) << Templates{AppTemplate::Ig} << false;
        QTest::newRow("IG VR 50 to 51") << quint16(50) << quint16(51) << Templates{AppTemplate::IgVr}
                                        << false;
        QTest::newRow("VR 50 to 51") << quint16(50) << quint16(51) << Templates{AppTemplate::Vr} << false;
    }

    void reconfigure()
    {
        QFETCH(quint16, from);
        QFETCH(quint16, to);
        QFETCH(Templates, templates);
        QFETCH(bool, copied);
        Pr::Project project;
        Pr::Sdk old = sdkOf(*m_tree, from);
        // The host SDK the project had before gives the version being left, and the SDK passed to
        // the task gives the version being reached.
        project.setHostSdk(old);
        RecordingBuilder builder(root(), m_fs);

        Pr::Private::appendReconfigureDataTask(builder, project,
                                               configOf("main", "app", AppApi::Cpp_CMake, templates),
                                               sdkOf(*m_tree, to));

        const QStringList expected = {
            "appendCopyFile SDK/utils/project/template/ig/data/ig.bmount -> data/ig.bmount [project_data]"};
        QCOMPARE(lines(builder), copied ? expected : QStringList());
    }
};

// Runs the test case without a GUI application object; the moc include supplies the meta-object
// code for the Q_OBJECT class declared here.
QTEST_GUILESS_MAIN(tst_ProjectData)
#include "tst_projectdata.moc"
