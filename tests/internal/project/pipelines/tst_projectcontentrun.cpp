/*
 * Runs the real project task manager against a generated SDK tree and demo tree, then reads the
 * saved project file back and checks what landed on disk. Each test builds a PipelineFixture,
 * installs its SDK, starts one createNewProjectTask and waits on ManagerSignals for the task to
 * end. Only after that does it inspect the project JSON, the tags in its file list and the copied
 * files. The first test is data-driven over three SDK internal versions and runs the created
 * launch scripts as real processes, with FAKE_PROGRAM_LOG naming the log the launched program
 * writes. The second test varies which animation script precisions the samples pack holds.
 */
#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/runner/CommandLine.h>
#include <project/sdkmeta/VideoRules.h>

#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/DemoTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Task id put in each request; the signal lines compared below embed it, as in "taskStarted p-1".
const QString ID = QStringLiteral("p-1");
// Only a guard against a hanging script.
const int SCRIPT_WAIT_MS = 20000;

// Builds an SDK description with runnable programs, so that the launch scripts of the created
// project can actually start the project's program; only the two version fields vary per row, the
// parts mask is the same for all.
Fakes::SdkTree::Description completeSdk(quint16 internalVersion, const QString &version)
{
    Fakes::SdkTree::Description description;
    description.internalVersion = internalVersion;
    description.version = version;
    description.parts = Fakes::SdkTree::Parts(0x1fff);
    description.runnablePrograms = true;
    return description;
}

// Returns a path's tags sorted and joined with commas, so comparisons do not depend on set order;
// a path with no entry gives "unrecorded", while a recorded path with no tags gives an empty
// string, which the "logs" check relies on.
QString tagsOf(const Pr::Private::FileList &list, const QString &path)
{
    const auto tags = list.getTags(path);
    if (!tags)
        return QStringLiteral("unrecorded");
    QStringList sorted = tags->values();
    sorted.sort();
    return sorted.join(',');
}

} // namespace

// A new project made from a demo with plugins and a copy manifest of its own, on a complete fake
// SDK of each plugin generation, by the real task: plugin files, manifest copies with their tags,
// default settings in the saved project, and launch scripts that start the project's application.
class tst_ProjectContentRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs an internal version with its release string and the plugin files that
    // generation must place: 53 puts flat libraries in bin, while 56 and 59 use one folder per
    // plugin, and only rows of 54 or more reach the byte-for-byte plugin copy check.
    void newProjectFromDemo_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("pluginFiles");
        QTest::newRow("2.16") << quint16(53) << "2.16.0"
                              << QStringList{"bin/libSql_x64.so", "bin/libSql_x64d.so"};
        QTest::newRow("2.19") << quint16(56) << "2.19.1"
                              << QStringList{"bin/plugins/Brakmor/Sql/libBrakmorSql_plugin_x64.so",
                                             "bin/plugins/Brakmor/Ocean/libBrakmorOcean_plugin_x64.so",
                                             "data/plugins/Brakmor/Ocean/demo.mat",
                                             "source/plugins/Brakmor/Sql/Sql.cpp"};
        QTest::newRow("2.22") << quint16(59) << "2.22.0"
                              << QStringList{"bin/plugins/Brakmor/Sql/libBrakmorSql_plugin_x64.so",
                                             "bin/plugins/Brakmor/Ocean/libBrakmorOcean_plugin_x64.so",
                                             "data/plugins/Brakmor/Sql.brk"};
    }

    void newProjectFromDemo()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QString, version);
        QFETCH(QStringList, pluginFiles);
        // Holds the project and the run log; it is removed when the test function returns.
        QTemporaryDir tmp;
        Fakes::PipelineFixture fixture(completeSdk(internalVersion, version));
        QVERIFY(fixture.installSdk());
        Fakes::DemoTree::Description demoDescription;
        demoDescription.customApp.clear();
        demoDescription.plugins = QStringList{"Ocean"};
        demoDescription.copyManifest = true;
        const Fakes::DemoTree demoTree(demoDescription);
        QVERIFY(demoTree.isValid());
        const QString root = tmp.filePath("projects/demo");
        const QString projectFile = root + "/demo.project";
        Pr::Config request = fixture.request(root, ID);
        // The request asks for Sql while the demo brings Ocean, so the project must hold both
        // plugins' files, as the rows list them.
        request.plugins = QStringList{"Sql"};
        // The request needs video settings because the expected launch arguments below dereference
        // *request.videoSettings.
        request.videoSettings = Pr::VideoSettings{};
        Pr::ProjectTaskManager manager(fixture.packages.fs, fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);

        // createNewProjectTask only starts the task; waitForEnds blocks until the manager reports
        // its end, so nothing on disk is read before the task is done.
        QVERIFY(manager.createNewProjectTask(request, projectFile, demoTree.demo()));
        QVERIFY(seen.waitForEnds());

        // Progress signals are dropped; any other signal, such as an incomplete or failed step,
        // would make this list differ.
        QCOMPARE(seen.withoutProgress(), QStringList({"taskStarted " + ID, "taskFinished " + ID}));
        const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile)).object();
        const auto project = Pr::Project::fromJson(json);
        const auto fileList = Pr::Project::extractFileList(json);
        QVERIFY(project && fileList);
        for (const QString &file : pluginFiles) {
            QVERIFY2(QFile::exists(root + "/" + file), qPrintable(file));
            // The tag string is split because a file may carry several tags; only the presence of
            // "plugins" is required.
            QVERIFY2(tagsOf(*fileList, file).split(',').contains("plugins"), qPrintable(file));
        }
        // In the per-folder layouts the demo's plugin library must be copied unchanged, and
        // outside.txt must not appear under the Sql plugin folder.
        if (internalVersion >= 54) {
            QCOMPARE(Fakes::readFile(root + "/bin/plugins/Brakmor/Ocean/libBrakmorOcean_plugin_x64.so"),
                     Fakes::readFile(demoTree.filePath("bin/plugins/Brakmor/Ocean/libBrakmorOcean_plugin_x64.so")));
            QVERIFY(!QFile::exists(root + "/bin/plugins/Brakmor/Sql/outside.txt"));
        }

        // The SDK's manifest, then the demo's, whose licence wins.
        QCOMPARE(tagsOf(*fileList, "LICENSE.txt"), QString("license"));
        QCOMPARE(Fakes::readFile(root + "/LICENSE.txt"), Fakes::DemoTree::licence());
        // "logs" is recorded with an empty tag set, which differs from the "unrecorded" result of
        // a path with no entry.
        QCOMPARE(tagsOf(*fileList, "logs"), QString(""));
        QCOMPARE(tagsOf(*fileList, "runtime/engine.cfg"), QString("runtime"));
        QCOMPARE(tagsOf(*fileList, "runtime/shaders/sky.hlsl"), QString("runtime"));
        QCOMPARE(tagsOf(*fileList, "README.txt"), QString("docs"));
        QCOMPARE(tagsOf(*fileList, "demo_notes.txt"), QString("demo"));
        // Neither manifest may place this path in the project.
        QVERIFY(!QFile::exists(root + "/bin/windows_only.dll"));

        QVERIFY(project->runSettings && project->editSettings);
        // Run and edit settings both default microprofile on only for internal versions above 58,
        // so here only the 2.22 row (59) expects it.
        QCOMPARE(project->runSettings->microprofile, internalVersion > 58);
        QCOMPARE(project->editSettings->microprofile, internalVersion > 58);
        QCOMPARE(tagsOf(*fileList, "launch_release.sh"), QString("launcher_console"));

        const QString log = tmp.filePath("runs.log");
        // The log is removed before each script so that exactly one recorded run belongs to that
        // script.
        for (const QString &script : {QStringLiteral("launch_release.sh"), QStringLiteral("launch_editor.sh")}) {
            QFile::remove(log);
            QProcess process;
            // The system environment is kept and FAKE_PROGRAM_LOG is added, so the launched
            // program writes its name and arguments to the log.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("FAKE_PROGRAM_LOG", log);
            process.setProcessEnvironment(env);
            process.start(root + "/" + script, QStringList());
            // The wait bounds a hanging script, and a timeout fails the check instead of blocking
            // the test.
            QVERIFY(process.waitForFinished(SCRIPT_WAIT_MS));
            QCOMPARE(process.exitCode(), 0);

            // The expected arguments are rebuilt with the same RunOpts factory and global video
            // settings, with the editor tag for launch_editor.sh, so each script must pass exactly
            // what createArgs produces.
            Pr::RunOpts opts = script == "launch_editor.sh"
                                   ? Pr::RunOpts::create(*project, QString(), false, Pr::RunOpts::RunEditorTag{})
                                   : Pr::RunOpts::create(*project, QString(), false);
            Pr::applyGlobalVideoSettings(opts, fixture.sdkTree.sdk(), *request.videoSettings);
            const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(log);
            QCOMPARE(runs.size(), 1);
            // Both scripts must start the same demo_x64 program; only the arguments differ between
            // them.
            QCOMPARE(runs.first().program, QString("demo_x64"));
            QCOMPARE(runs.first().arguments, Pr::createArgs(opts));
        }
    }

    // The SDKs of 2.21 and later copy the animation scripts of the project's precision from the
    // samples pack: a pack that holds them in one precision only makes its project in that one,
    // whatever its manifest names, and a pack that holds both or neither keeps the named one.
    void samplesPackProjectTakesThePrecisionThePackHolds_data()
    {
        QTest::addColumn<QStringList>("packScripts");
        QTest::addColumn<Pr::Precision>("named");
        QTest::addColumn<Pr::Precision>("made");
        QTest::addColumn<QStringList>("unplaced");
        // Release and debug script libraries per precision; "_double" in a name marks the double
        // ones, which the final check uses to choose what to compare.
        const QStringList floats{"bin/anim_scripts/libBrakmorAnimScripts_x64.so",
                                 "bin/anim_scripts/libBrakmorAnimScripts_x64d.so"};
        const QStringList doubles{"bin/anim_scripts/libBrakmorAnimScripts_double_x64.so",
                                  "bin/anim_scripts/libBrakmorAnimScripts_double_x64d.so"};
        QTest::newRow("float only, double named")
            << floats << Pr::Precision::Double << Pr::Precision::Float << QStringList();
        QTest::newRow("double only, float named")
            << doubles << Pr::Precision::Float << Pr::Precision::Double << QStringList();
        QTest::newRow("both, double named")
            << floats + doubles << Pr::Precision::Double << Pr::Precision::Double << QStringList();
        // With neither precision in the pack, the named double is kept and both double scripts are
        // reported through stepsFailed, which is what the unplaced column holds; every other row
        // expects no failed path.
        QTest::newRow("neither, double named") << QStringList() << Pr::Precision::Double << Pr::Precision::Double
                                               << doubles;
    }

    void samplesPackProjectTakesThePrecisionThePackHolds()
    {
        QFETCH(QStringList, packScripts);
        QFETCH(Pr::Precision, named);
        QFETCH(Pr::Precision, made);
        QFETCH(QStringList, unplaced);
        QTemporaryDir tmp;
        // Fixed at 2.21, the first generation the test's precision rule applies to.
        Fakes::PipelineFixture fixture(completeSdk(58, "2.21.0"));
        QVERIFY(fixture.installSdk());
        // What else the generation copies from the SDK, so that only the pack may lack a file.
        QVERIFY(Fakes::makeTree(fixture.sdkTree.path(),
                                {"data/.editor2/ferrow/urls.json", "data/plugins/Brakmor/Ferrow/"}));
        Fakes::DemoTree::Description packDescription;
        packDescription.name = "modern_samples";
        packDescription.samplesPack = true;
        const Fakes::DemoTree pack(packDescription);
        QVERIFY(pack.isValid());
        // The pack tree gets its sample file, its data folder and only the row's scripts.
        QVERIFY(Fakes::makeTree(pack.path(), QStringList{"modern_samples.sample", "data/modern_samples/"} + packScripts));
        Pr::Demo demo = pack.demo();
        // The precision is named on both the demo and the request, so when the pack holds one
        // precision only, its contents alone must decide the result.
        demo.precision = named;
        const QString root = tmp.filePath("projects/pack");
        const QString projectFile = root + "/pack.project";
        Pr::Config request = fixture.request(root, ID);
        request.precision = named;
        Pr::ProjectTaskManager manager(fixture.packages.fs, fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        QStringList failed;
        // Collects every path reported as failed; the task is still expected to finish, since the
        // signal list must hold taskFinished.
        connect(&manager, &Pr::IProjectTaskManager::stepsFailed, this,
                [&failed](const QString &, const Pr::ProjectTaskData &, int, const QStringList &paths) {
                    failed += paths;
                });

        QVERIFY(manager.createNewProjectTask(request, projectFile, demo));
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.withoutProgress(), QStringList({"taskStarted " + ID, "taskFinished " + ID}));
        QCOMPARE(failed, unplaced);
        const auto project = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(projectFile)).object());
        QVERIFY(project);
        QCOMPARE(project->settings.precision, made);
        // Only scripts of the precision that was made are compared with the pack's copies; the
        // other precision's files are not checked either way.
        for (const QString &script : packScripts) {
            if (script.contains("_double") == (made == Pr::Precision::Double))
                QCOMPARE(Fakes::readFile(root + "/" + script), Fakes::readFile(pack.filePath(script)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ProjectContentRun)
#include "tst_projectcontentrun.moc"
