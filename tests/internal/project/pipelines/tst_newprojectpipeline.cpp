/*
 * Drives Factory::appendNewProjectTasks against a RecordingBuilder, which records every append
 * call with its operation, source, destination and project instead of running it. The fill helper
 * makes those calls and returns the project carried by the last call, which the queue test shows
 * is the project-file save. init creates a fresh temporary folder, a fixture with an installed
 * SDK, a file list and a builder for each test. cleanup destroys them in the reverse order,
 * because the builder holds a pointer to the list. The tests then read the recorded calls and the
 * captured "Project" info log to check plugin order, world choice, template and demo copying,
 * script APIs, the end of the queue and the configuration log.
 */
#include "PipelineFixture.h"

#include <project/PluginRules.h>
#include <project/pipelines/TaskFactory.h>
#include <project/pipelines/private/PipelineSteps.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <utils/Host.h>

#include <QTemporaryDir>
#include <QTest>

using Fakes::RecordingBuilder;
using Utils::OsType;

namespace {

// A fixed absolute path handed to the builder; the test compares it with the destination recorded
// by the save call.
const QString PROJECT_FILE = QStringLiteral("/projects/demo/demo.project");

// Gives an OS other than the host's: Linux when the host is Windows, Windows otherwise. A new
// project must leave that OS unsupported.
OsType otherOs()
{
    return Utils::Host::osType() == OsType::Win ? OsType::Linux : OsType::Win;
}

} // namespace

class tst_NewProjectPipeline : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // Recreated in init for each test; none of these members carries over between tests.
    std::unique_ptr<Fakes::PipelineFixture> m_fixture;
    // Passed to the builder as a raw pointer, so it must outlive the builder; cleanup resets the
    // builder first.
    std::unique_ptr<Pr::Private::FileList> m_list;
    std::unique_ptr<RecordingBuilder> m_builder;

    // The project root inside the temporary folder; nothing creates it, because the recording
    // builder only records calls.
    QString root() const { return m_tmp->filePath("demo"); }

    // Fills the builder for the request and returns the project it saves.
    Pr::Project fill(Pr::Config &config, const tl::optional<Pr::Demo> &demo = tl::nullopt)
    {
        // Config is passed by non-const reference and is changed by the call; the plugin test
        // reads the merged plugin list back from it.
        Pr::Factory::appendNewProjectTasks(*m_builder, config, PROJECT_FILE, m_fixture->sdkTree.sdk(),
                                           demo, m_fixture->packages.provider);
        const auto &calls = m_builder->calls();
        // Gives a default Project when nothing was recorded, otherwise the project of the last
        // recorded call.
        return calls.isEmpty() ? Pr::Project() : calls.last().project;
    }

    // A demo with fixed id, name and version, where "oil_rig" and "rig_start" are the values the
    // worlds rows expect.
    Pr::Demo demoIn(const QString &folder, const QString &customApp = {}) const
    {
        Pr::Demo demo;
        demo.id = "d-1";
        demo.name = "oil_rig";
        demo.version = "1.0";
        demo.path = folder;
        demo.customApp = customApp;
        demo.startingWorld = "rig_start";
        return demo;
    }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_fixture = std::make_unique<Fakes::PipelineFixture>();
        // Each test gets a freshly installed SDK.
        QVERIFY(m_fixture->installSdk());
        m_list = std::make_unique<Pr::Private::FileList>();
        m_builder = std::make_unique<RecordingBuilder>(root(), m_fixture->packages.fs, m_list.get());
    }

    void cleanup()
    {
        // The builder goes first, before the list it points to and the folders the fixture uses.
        m_builder.reset();
        m_list.reset();
        m_fixture.reset();
        m_tmp.reset();
    }

    // The request's plugins first, then the defaults it lacks, each once; the project records the
    // names of the SDK's generation.
    void pluginsAreTheRequestsThenTheDefaults()
    {
        Pr::Config config = m_fixture->request(root());
        // Defaults are computed for the same config and SDK before the request's plugins are set.
        // At least two are needed because the request repeats the second one.
        const QStringList defaults = Pr::Private::getDefaultPlugins(config, m_fixture->sdkTree.sdk());
        QVERIFY(defaults.size() >= 2);
        config.plugins = QStringList{"Amber", defaults.at(1)};

        const Pr::Project project = fill(config);

        // With defaults [D0, D1, D2, …] and request [Amber, D1], the result is [Amber, D1, D0, D2,
        // …]: D1 appears once, in the request's place.
        QStringList expected = QStringList{"Amber", defaults.at(1), defaults.at(0)} + defaults.mid(2);
        // Rewrites the expected names in place into the naming of the SDK's internal version.
        Pr::toBrakmorPluginNames(m_fixture->sdkTree.sdk().internalVersion, expected);
        QCOMPARE(project.settings.plugins, expected);
        // The merged list is also written back into the request.
        QCOMPARE(config.plugins, expected);
    }

    void worlds_data()
    {
        // none means no demo, "samples pack" means the demo comes from a samples pack, and "demo"
        // means a plain demo. An empty worldFile gives the demo only an empty data folder.
        // templateId marks a request for a template that is not installed.
        QTest::addColumn<QString>("demoKind");
        QTest::addColumn<QString>("worldFile");
        QTest::addColumn<bool>("templateId");
        QTest::addColumn<QString>("defaultWorld");
        QTest::addColumn<QString>("startingWorld");

        // Without a demo, the default world is the project name and the starting world is
        // "default". A samples-pack demo gives its name as the default world. A plain demo gives
        // its world file's base name if it has one. A template in the request keeps the project
        // name even when a world file exists.
        QTest::newRow("no demo") << "none" << "" << false << "demo" << "default";
        QTest::newRow("samples pack") << "samples pack" << "" << false << "oil_rig" << "rig_start";
        QTest::newRow("demo without a world") << "demo" << "" << false << "demo" << "rig_start";
        QTest::newRow("demo with a world") << "demo" << "rig" << false << "rig" << "rig_start";
        QTest::newRow("demo and template") << "demo" << "rig" << true << "demo" << "rig_start";
        // A shell would expand it in the make file's run rule: the project's name everywhere instead.
        QTest::newRow("demo world with a dollar") << "demo" << "x$$system(touch PWNED)y" << false << "demo" << "rig_start";
        // It would end the CMake list's bracket argument: the project's name everywhere instead.
        QTest::newRow("demo world with a bracket closer") << "demo" << "a]=]b" << false << "demo" << "rig_start";
    }

    void worlds()
    {
        QFETCH(QString, demoKind);
        QFETCH(QString, worldFile);
        QFETCH(bool, templateId);
        QFETCH(QString, defaultWorld);
        QFETCH(QString, startingWorld);
        const QString folder = m_tmp->filePath("oil_rig");
        // Creates "data/" alone, or "data/<world>.world" for the row's world.
        QVERIFY(Fakes::makeTree(folder, {worldFile.isEmpty() ? QString("data/") : "data/" + worldFile + ".world"}));
        tl::optional<Pr::Demo> demo;
        if (demoKind != "none") {
            demo = demoIn(folder);
            demo->fromSamplesPack = demoKind == "samples pack";
        }
        Pr::Config config = m_fixture->request(root());
        if (templateId)
            config.templateId = "not-installed";

        const Pr::Project project = fill(config, demo);

        QCOMPARE(project.settings.defaultWorld, defaultWorld);
        QCOMPARE(project.settings.startingWorld, startingWorld);
    }

    // An installed template version stands for the demo: the copy manifests of the SDK and of the
    // template's folder.
    void templateVersionBecomesTheDemo_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("not installed") << false;
    }

    // In the installed row, the template folder holds data/ and notes.txt, and a manifest whose
    // copy configuration lists notes.txt. In the other row, nothing is installed under the id.
    void templateVersionBecomesTheDemo()
    {
        QFETCH(bool, installed);
        const QByteArray id = "template_first-person1.2.0_3linux";
        const QString folder = m_tmp->filePath("tpl");
        if (installed) {
            QVERIFY(m_fixture->installTemplate(folder, id, {"data/", "notes.txt"}));
            QVERIFY(Fakes::writeFile(folder + "/manifest",
                                     "<manifest><copy_configuration><file>notes.txt</file>"
                                     "</copy_configuration></manifest>"));
        }
        Pr::Config config = m_fixture->request(root());
        config.templateId = id;
        Fakes::LogCapture log;

        fill(config);

        // The template's copy manifest is read as the demo's.
        const auto &calls = m_builder->calls();
        // True when any recorded copy takes the template's notes.txt, which only the template's
        // manifest names.
        const bool copied = std::any_of(calls.cbegin(), calls.cend(), [&](const auto &call) {
            return call.operation == "appendCopyFile" && call.source == folder + "/notes.txt";
        });
        QCOMPARE(copied, installed);
        // The demo log line carries the template version's name, "first-person", and appears once
        // only when the template is installed.
        QCOMPARE(log.texts(QtInfoMsg, "Project").filter("Demo: name: first-person").size(),
                 installed ? 1 : 0);
    }

    // A demo with its own application gets it; one without gets the template's binaries.
    void customApplication_data()
    {
        // The demo folder always holds bin/rig_x64 and a config file in bin. Only the row naming
        // rig_x64 should copy anything from that folder.
        QTest::addColumn<QString>("customApp");
        QTest::addColumn<bool>("fromDemo");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("custom") << "rig_x64" << true;
    }

    void customApplication()
    {
        QFETCH(QString, customApp);
        QFETCH(bool, fromDemo);
        const QString folder = m_tmp->filePath("oil_rig");
        QVERIFY(Fakes::makeTree(folder, {"bin/rig_x64", "bin/brakmor_editor.cfg", "data/"}));
        Pr::Config config = m_fixture->request(root());

        fill(config, demoIn(folder, customApp));

        bool copiedFromDemo = false;
        for (const RecordingBuilder::Call &call : m_builder->calls())
            copiedFromDemo |= call.source.startsWith(folder + "/bin/");
        QCOMPARE(copiedFromDemo, fromDemo);
    }

    void scriptProjectsGetNoSources_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("sources");
        // BScript stands for a script API and Cpp_CMake for a compiled one.
        QTest::newRow("BScript") << Pr::AppApi::BScript << false;
        QTest::newRow("C++") << Pr::AppApi::Cpp_CMake << true;
    }

    void scriptProjectsGetNoSources()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, sources);
        Pr::Config config = m_fixture->request(root());
        config.appApi = api;

        fill(config);

        bool sourceFolder = false;
        bool applicationSources = false;
        // The folder of application sources inside the fake SDK.
        const QString appsFolder = m_fixture->sdkTree.filePath("source/apps/");
        for (const RecordingBuilder::Call &call : m_builder->calls()) {
            // The project's "source" folder and any copy from the SDK's application sources are
            // both expected for C++ and neither for BScript.
            sourceFolder |= call.operation == "appendCreateDir" && call.destination == "source";
            applicationSources |= call.source.startsWith(appsFolder);
        }
        QCOMPARE(sourceFolder, sources);
        QCOMPARE(applicationSources, sources);
    }

    // The stamps of every recorded file, then the project file with the host's SDK alone.
    void queueEndsWithTheStampsThenTheSave()
    {
        Pr::Config config = m_fixture->request(root());

        const Pr::Project project = fill(config);

        const QStringList operations = m_builder->operations();
        QVERIFY(operations.size() > 2);
        // The last two operations, in this order; everything recorded before the hashing is
        // covered by it.
        QCOMPARE(operations.mid(operations.size() - 2),
                 QStringList({"appendComputeHashesTask", "appendSaveProjectFile"}));
        QCOMPARE(m_builder->calls().last().destination, PROJECT_FILE);
        // Only the host's OS config gets the installed SDK and is marked up to date.
        const Pr::OsConfig &host = project.osConfig(Utils::Host::osType());
        QCOMPARE(host.sdk, m_fixture->sdkTree.sdk());
        QVERIFY(host.upToDate);
        QVERIFY(!project.osConfig(otherOs()).isSupported());
        QCOMPARE(project.id, config.id);
    }

    void configurationLog_data()
    {
        // Asset ids and names are taken in order from "rocks" and "trees", so two assets log
        // "Assets: rocks, trees".
        QTest::addColumn<int>("assets");
        QTest::addColumn<QString>("assetLine");
        QTest::newRow("no assets, no add-ons") << 0 << QString();
        QTest::newRow("two assets") << 2 << "Assets: rocks, trees";
    }

    void configurationLog()
    {
        QFETCH(int, assets);
        QFETCH(QString, assetLine);
        Pr::Config config = m_fixture->request(root());
        const QStringList names{"rocks", "trees"};
        for (int i = 0; i < assets; ++i) {
            Pr::Asset asset;
            asset.id = names.at(i);
            asset.name = names.at(i);
            // Assets are stored in the config as QVariant values of Pr::Asset.
            config.assets.append(QVariant::fromValue(asset));
        }
        Fakes::LogCapture log;

        fill(config);

        const QStringList info = log.texts(QtInfoMsg, "Project");
        const Pr::Sdk &sdk = m_fixture->sdkTree.sdk();
        // Name, path and engine come from the fixture's request for root(), and SDK name and
        // version come from the installed SDK.
        QVERIFY(info.contains(QStringLiteral("Project: name: demo, path: %1, SDK: %2, version: %3, engine: development")
                                  .arg(root(), sdk.name, sdk.version)));
        // The template, API and precision in this line are the fixture request's defaults.
        QVERIFY(info.contains("Application: template: empty, api: cmakecpp, precision: float"));
        QVERIFY(info.contains("Features: rt_generator: 0, build_tool: 0, ferrow_distributed: 0, "
                              "ai_docs: 0, editor_plugin: 0, engine_plugin: 0"));
        // The assets line is logged only when there are assets, and then exactly once.
        QCOMPARE(info.filter("Assets: ").size(), assets ? 1 : 0);
        if (assets)
            QVERIFY(info.contains(assetLine));
        // With no add-ons and no demo in the request, neither of their lines is logged.
        QVERIFY(info.filter("Addons: ").isEmpty());
        QVERIFY(info.filter("Demo: ").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_NewProjectPipeline)
#include "tst_newprojectpipeline.moc"
