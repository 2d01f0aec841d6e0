/*
 * Tests how CustomTask trees become builder calls. executeCustomTask turns a node and its children
 * into append calls, keeping or dropping each one by edition, API, OS, plugin, precision, required
 * feature and source. Destinations, and sources reached through links that lead out of their
 * folder, must be refused. The file also checks the built-in tree queued by appendCustomDataTasks
 * and the version-gated migration copies with their path filters. Most tests record the calls with
 * a RecordingBuilder and compare BuilderCalls::lines, which show the SDK and demo paths as SDK and
 * DEMO; sourceLeadingOut instead runs a real ProjectProcessingTask over a temporary directory.
 */
#include <project/content/CustomTasks.h>
#include <project/content/MigrationUtils.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <project/processing/ProjectProcessingTask.h>

#include <QTemporaryDir>
#include <QTest>

using Fakes::SdkTree;
using Pr::CustomTask;
using Pr::Precision;

// Needed so that CustomTask can be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Pr::CustomTask)

namespace {

// Source and destination are set to the same path, and the tag "custom" appears in brackets in
// every expected line built from these nodes.
CustomTask step(CustomTask::Type type, const QString &path, QVector<CustomTask> children = {})
{
    CustomTask node;
    node.type = type;
    node.srcPath = path;
    node.dstPath = path;
    node.tag = "custom";
    node.children = std::move(children);
    return node;
}

CustomTask copyFile(const QString &path)
{
    return step(CustomTask::Type::CopyFile, path);
}

// A node that only holds its condition over one copy.
template <typename Change>
CustomTask guarded(Change change)
{
    // The outer node has type None and empty paths, so it queues nothing itself. Whether its one
    // child copy of bin/guarded.so shows up as GUARDED, or the list stays empty, tells whether the
    // condition set by change passed.
    CustomTask node = step(CustomTask::Type::None, {}, {copyFile("bin/guarded.so")});
    change(node);
    return node;
}

// The baseline project: C++ with CMake, float precision, Linux. Each row below differs from it by
// at most one field.
Pr::Config linuxConfig()
{
    Pr::Config config;
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.precision = Precision::Float;
    config.os = Utils::OsType::Linux;
    return config;
}

const QString GUARDED = "appendCopyFile SDK/bin/guarded.so -> bin/guarded.so [custom]";

} // namespace

class tst_CustomTasks : public QObject
{
    Q_OBJECT

private:
    BuilderCalls::Project m_project;

private Q_SLOTS:
    void conditions_data()
    {
        QTest::addColumn<CustomTask>("node");
        QTest::addColumn<Pr::Config>("config");
        QTest::addColumn<Pr::Edition>("edition");
        QTest::addColumn<QStringList>("calls");

        const Pr::Config config = linuxConfig();
        // Copies the baseline and applies one change, so that a row's config differs from
        // linuxConfig in that field alone.
        const auto with = [&](auto change) {
            Pr::Config changed = config;
            change(changed);
            return changed;
        };
        const auto gantry = [](CustomTask &node) { node.editions = Pr::Edition::Gantry; };
        QTest::newRow("edition offered") << guarded(gantry) << config << Pr::Edition::Gantry
                                         << QStringList{GUARDED};
        // An SDK whose edition is 0 does not get a step limited to Gantry.
        QTest::newRow("edition 0") << guarded(gantry) << config << Pr::Edition(0) << QStringList{};
        QTest::newRow("other edition") << guarded(gantry) << config << Pr::Edition::Tessel
                                       << QStringList{};
        const auto cmake = [](CustomTask &node) { node.apis = Pr::AppApi::Cpp_CMake; };
        QTest::newRow("API offered") << guarded(cmake) << config << Pr::Edition::Gantry
                                     << QStringList{GUARDED};
        QTest::newRow("API 0") << guarded(cmake) << with([](Pr::Config &c) { c.appApi = Pr::AppApi(0); })
                               << Pr::Edition::Gantry << QStringList{};
        const auto windows = [](CustomTask &node) { node.os = Utils::OsType::Win; };
        QTest::newRow("Windows step, Linux project") << guarded(windows) << config
                                                     << Pr::Edition::Gantry << QStringList{};
        // A Windows-only step is queued for a cross-OS project but not for a Linux one.
        QTest::newRow("Windows step, cross-OS project")
            << guarded(windows) << with([](Pr::Config &c) { c.os = Utils::OsType::Cross; })
            << Pr::Edition::Gantry << QStringList{GUARDED};
        QTest::newRow("Linux step, Linux project")
            << guarded([](CustomTask &node) { node.os = Utils::OsType::Linux; }) << config
            << Pr::Edition::Gantry << QStringList{GUARDED};
        const auto sql = [](CustomTask &node) { node.plugin = "sql"; };
        // The plugin match ignores case: the step names "sql" and the config chooses "SQL".
        QTest::newRow("plugin in capitals")
            << guarded(sql) << with([](Pr::Config &c) { c.plugins = QStringList{"SQL"}; })
            << Pr::Edition::Gantry << QStringList{GUARDED};
        QTest::newRow("plugin not chosen")
            << guarded(sql) << with([](Pr::Config &c) { c.plugins = QStringList{"Steam"}; })
            << Pr::Edition::Gantry << QStringList{};
        const auto doubles = [](CustomTask &node) { node.precision = Precision::Double; };
        // A project built in both precisions gets the step meant for double precision.
        QTest::newRow("double step, both precisions")
            << guarded(doubles) << with([](Pr::Config &c) { c.precision = Precision::Both; })
            << Pr::Edition::Gantry << QStringList{GUARDED};
        QTest::newRow("double step, float project") << guarded(doubles) << config
                                                    << Pr::Edition::Gantry << QStringList{};
        const auto aiDocs = [](CustomTask &node) { node.requiredFeatures = Pr::Feature::AiDocs; };
        QTest::newRow("feature on") << guarded(aiDocs)
                                    << with([](Pr::Config &c) { c.aiDocs = true; })
                                    << Pr::Edition::Gantry << QStringList{GUARDED};
        QTest::newRow("feature off") << guarded(aiDocs) << config << Pr::Edition::Gantry
                                     << QStringList{};

        // With a Demo source and no demo given (tl::nullopt in conditions), the CopyDir itself
        // queues nothing, yet its CreateDir child is still queued.
        CustomTask demoFolder = step(CustomTask::Type::CopyDir, "bin/anim",
                                     {step(CustomTask::Type::CreateDir, "bin/anim/cache")});
        demoFolder.source = CustomTask::Source::Demo;
        QTest::newRow("demo source without a demo")
            << demoFolder << config << Pr::Edition::Gantry
            << QStringList{"appendCreateDir bin/anim/cache [custom]"};
        CustomTask kept = copyFile("data/settings.json");
        // replace set to false turns the copy into appendCopyFileNoReplace.
        kept.replace = false;
        QTest::newRow("no replace") << kept << config << Pr::Edition::Gantry
                                    << QStringList{"appendCopyFileNoReplace SDK/data/settings.json -> "
                                                   "data/settings.json [custom]"};
        // An empty destination together with tagOnlyChildren gives a copy into the project root;
        // the line shows an empty destination after "->" and ends with "content".
        CustomTask children = step(CustomTask::Type::CopyDir, "utils/docs");
        children.dstPath.clear();
        children.tagOnlyChildren = true;
        QTest::newRow("into the root, content only")
            << children << config << Pr::Edition::Gantry
            << QStringList{"appendCopyDir SDK/utils/docs ->  [custom] content"};
        // The parent's call comes first and then its children in order. Child paths are given in
        // full, so "c" is created at "c", not "a/c".
        QTest::newRow("steps in tree order")
            << step(CustomTask::Type::CreateDir, "a", {copyFile("a/b"), step(CustomTask::Type::CreateDir, "c")})
            << config << Pr::Edition::Gantry
            << QStringList{"appendCreateDir a [custom]", "appendCopyFile SDK/a/b -> a/b [custom]",
                           "appendCreateDir c [custom]"};
    }

    void conditions()
    {
        QFETCH(CustomTask, node);
        QFETCH(Pr::Config, config);
        QFETCH(Pr::Edition, edition);
        QFETCH(QStringList, calls);

        // The SDK is built directly with path "/sdk" and version 59, and only the edition changes
        // from row to row.
        Pr::Sdk sdk;
        sdk.path = "/sdk";
        sdk.internalVersion = 59;
        sdk.edition = edition;
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::executeCustomTask(recorder, node, sdk, config, tl::nullopt);

        QCOMPARE(BuilderCalls::lines(recorder, sdk.path), calls);
        // None of these rows' destinations may be turned down by the guard.
        QVERIFY(recorder.refused().isEmpty());
    }

    // The processing task's guard sees every destination a builder names.
    void destinationLeadingOutIsRefused()
    {
        CustomTask node = copyFile("bin/libAnim_x64.so");
        // This destination leads two levels up, out of the project.
        node.dstPath = "../../escape.so";
        Pr::Sdk sdk;
        sdk.path = "/sdk";
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::executeCustomTask(recorder, node, sdk, linuxConfig(), tl::nullopt);

        // The refused destination leaves no recorded call behind, only one refusal.
        QVERIFY(recorder.calls().isEmpty());
        QCOMPARE(recorder.refused().size(), 1);
    }

    // Copied for real: a source of the SDK or demo that a link takes out of its folder fails its
    // step with a warning and brings nothing in, and nothing outside changes.
    void sourceLeadingOut_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<CustomTask>("node");
        QTest::addColumn<QStringList>("project");
        QTest::addColumn<int>("failed");

        CustomTask file = copyFile("bin/app_x64");
        CustomTask demoFile = file;
        demoFile.source = CustomTask::Source::Demo;
        CustomTask kept = demoFile;
        kept.replace = false;
        CustomTask demoFolder = step(CustomTask::Type::CopyDir, "bin");
        demoFolder.source = CustomTask::Source::Demo;
        // Tree entries written as "path -> target" are links, as the row names say, and failed is
        // the number of steps expected to fail, each with one warning.
        QTest::newRow("demo file as a link leading out")
            << QStringList{"demo/bin/app_x64 -> ../../outside/secret"} << demoFile << QStringList{"bin/"} << 1;
        QTest::newRow("demo file not replaced, as a link leading out")
            << QStringList{"demo/bin/app_x64 -> ../../outside/secret"} << kept << QStringList{"bin/"} << 1;
        QTest::newRow("demo folder as a link leading out")
            << QStringList{"demo/bin -> ../outside"} << demoFolder << QStringList{"bin/"} << 1;
        QTest::newRow("SDK file as a link leading out")
            << QStringList{"sdk/bin/app_x64 -> ../../outside/secret"} << file << QStringList{"bin/"} << 1;
        // The copy reads where the check went: through the link to "x/y", then up to "x".
        CustomTask afterLink = demoFolder;
        // demo/a links to x/y, so "a/.." is demo/x and "a/../bin" is demo/x/bin, which holds
        // "real"; the project then gets bin/real with no failure, and the demo/bin link that leads
        // out is never read.
        afterLink.srcPath = "a/../bin";
        QTest::newRow("demo folder named through a link and '..'")
            << QStringList{"demo/x/y/", "demo/a -> ./x/y", "demo/x/bin/real", "demo/bin -> ../outside"}
            << afterLink << QStringList{"bin/", "bin/real"} << 0;
        // A link that stays inside the demo folder is copied normally.
        QTest::newRow("demo file as a link staying inside")
            << QStringList{"demo/bin/real", "demo/bin/app_x64 -> ./real"} << demoFile
            << QStringList{"bin/", "bin/app_x64"} << 0;
    }

    void sourceLeadingOut()
    {
        QFETCH(QStringList, tree);
        QFETCH(CustomTask, node);
        QFETCH(QStringList, project);
        QFETCH(int, failed);
        // outside, sdk, demo and project sit side by side in one temporary directory, so that
        // links from sdk or demo can reach outside.
        QTemporaryDir parent;
        QVERIFY(Fakes::makeTree(parent.path(),
                                QStringList{"outside/secret", "outside/app_x64", "sdk/", "demo/", "project/bin/"} + tree));
        // A snapshot taken before the run and compared after it, to show that nothing under
        // outside changed.
        const QStringList outside = Fakes::snapshotTree(parent.filePath("outside"));
        Pr::Sdk sdk;
        sdk.path = parent.filePath("sdk");
        Pr::Demo demo;
        demo.path = parent.filePath("demo");
        Pr::Private::ProjectProcessingTask task(parent.filePath("project"),
                                                std::make_unique<Pr::Private::FileList>(), m_project.fs,
                                                Utils::OsType::Linux, false);
        // The steps are only queued here; they run in runWithin below, after the log capture has
        // started.
        Pr::Private::executeCustomTask(task, node, sdk, linuxConfig(), demo);
        Fakes::LogCapture log;

        // The result of running the queued steps is compared with the row's count of failed steps.
        QCOMPARE(BuilderCalls::runWithin(task, parent.path()), failed);

        // Each failed step must log one warning containing " refused: the source ".
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter(" refused: the source ").size(), failed);
        // After a failure the project holds only its pre-existing bin/ folder, so nothing was
        // brought in.
        QCOMPARE(Fakes::listTree(parent.filePath("project")), project);
        QCOMPARE(Fakes::snapshotTree(parent.filePath("outside")), outside);
    }

    void demoSource()
    {
        CustomTask node = copyFile("bin/anim/libAnim_x64.so");
        node.source = CustomTask::Source::Demo;
        Pr::Sdk sdk;
        sdk.path = "/sdk";
        Pr::Demo demo;
        demo.path = "/demo";
        Fakes::RecordingBuilder recorder = m_project.recorder();

        // With a demo given, the Demo source is read from the demo path, which the expected line
        // shows as DEMO.
        Pr::Private::executeCustomTask(recorder, node, sdk, linuxConfig(), demo);

        QCOMPARE(BuilderCalls::lines(recorder, sdk.path, demo.path),
                 QStringList{"appendCopyFile DEMO/bin/anim/libAnim_x64.so -> bin/anim/libAnim_x64.so [custom]"});
    }

    // The built-in tree of the newest release for a .NET Core project in double precision on Linux.
    void builtInTree_data()
    {
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<bool>("aiDocs");
        QTest::addColumn<QStringList>("calls");

        // These four Ferrow and plugin lines come first in both rows, each carrying the tag of its
        // own part of the tree.
        const QStringList ferrow = {
            "appendCreateDir data/.editor2/ferrow [ferrow_utils]",
            "appendCopyFileNoReplace SDK/data/.editor2/ferrow/urls.json -> data/.editor2/ferrow/urls.json [ferrow_utils]",
            "appendCreateDir data/plugins/Brakmor [plugins]",
            "appendCopyFile SDK/data/plugins/Brakmor/Ferrow.brk -> data/plugins/Brakmor/Ferrow.brk [plugins]"};
        // Double precision picks the _double_ property binder libraries, both release and "d".
        const QStringList binder = {
            "appendCopyFile SDK/bin/libBrakmorCSPropertyBinder_double_x64.so -> "
            "bin/libBrakmorCSPropertyBinder_double_x64.so [binaries]",
            "appendCopyFile SDK/bin/libBrakmorCSPropertyBinder_double_x64d.so -> "
            "bin/libBrakmorCSPropertyBinder_double_x64d.so [binaries]"};
        const QStringList anim = {"appendCreateDir bin/anim_scripts [anim_scripts]"};
        // A Steam plugin with AI docs off adds nothing beyond the three parts that are always
        // there.
        QTest::newRow("plain") << QStringList{"Steam"} << false << ferrow + binder + anim;
        // Choosing "Sql" adds the Qt Sql library and sqldrivers after the binder, and AI docs adds
        // a content-only copy into the project root right after the Ferrow lines, so each part
        // keeps a fixed place in the order.
        QTest::newRow("sql and AI docs")
            << QStringList{"Sql"} << true
            << ferrow + QStringList{"appendCopyDir SDK/utils/ai_docs ->  [ai_docs] content"} + binder
                   + QStringList{"appendCopyFile SDK/bin/libQt6Sql.so.6 -> bin/libQt6Sql.so.6 [plugins]",
                                 "appendCopyDir SDK/bin/sqldrivers -> bin/sqldrivers [plugins]"}
                   + anim;
    }

    void builtInTree()
    {
        QFETCH(QStringList, plugins);
        QFETCH(bool, aiDocs);
        QFETCH(QStringList, calls);

        Pr::Sdk sdk;
        sdk.path = "/sdk";
        sdk.internalVersion = 59;
        sdk.edition = Pr::Edition::Gantry;
        Pr::Config config = linuxConfig();
        config.appApi = Pr::AppApi::Cs_Dnc;
        config.precision = Precision::Double;
        config.plugins = plugins;
        config.aiDocs = aiDocs;
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendCustomDataTasks(recorder, config, sdk, tl::nullopt);

        QCOMPARE(BuilderCalls::lines(recorder, sdk.path), calls);
    }

    void migrationUtils_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QStringList>("calls");

        // The upgrade utilities are copied from internal version 56 on, and not at 55.
        QTest::newRow("55") << quint16(55) << QStringList{};
        QTest::newRow("56") << quint16(56)
                            << QStringList{"appendCopyDir SDK/utils/upgrade -> utils/upgrade [migration_scripts]"};
    }

    void migrationUtils()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QStringList, calls);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendCopyMigrationUtilsTasks(recorder, tree.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
        if (calls.isEmpty())
            return;
        const Pr::Private::PathFilter &filter = recorder.calls().first().filter;
        QVERIFY(!filter(tree.filePath("utils/upgrade/brs_2.5.0.1_x64")));
        QVERIFY(filter(tree.filePath("utils/upgrade/upgrade.brs")));
        QVERIFY(filter(tree.filePath("utils/upgrade/2.8")));
        QVERIFY(filter(tree.filePath("utils/upgrade/2.8/step.brs")));
    }

    void editor2Migration_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("copied");

        // Of these rows, 51 and 56 queue nothing, while 52, 54 and 55 copy the upgrade folder into
        // data/editor2.
        QTest::newRow("51") << quint16(51) << false;
        QTest::newRow("52") << quint16(52) << true;
        QTest::newRow("54") << quint16(54) << true;
        QTest::newRow("55") << quint16(55) << true;
        QTest::newRow("56") << quint16(56) << false;
    }

    // Of the version folders only those from 2.8 on, with all they hold.
    void editor2Migration()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(bool, copied);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendEditor2MigrationTasks(recorder, tree.sdk());

        if (!copied) {
            QVERIFY(recorder.calls().isEmpty());
            return;
        }
        QCOMPARE(BuilderCalls::lines(recorder, tree.path()),
                 QStringList{"appendCopyDir SDK/utils/upgrade -> data/editor2/upgrade [brakmor_editor2_data]"});
        const Pr::Private::PathFilter &filter = recorder.calls().first().filter;
        QStringList kept;
        // Because 2.10 must be kept and 2.7 left out, the versions cannot be compared as text,
        // where "2.10" sorts before "2.8". The script, the notes and the brs_ entry are left out
        // here as well.
        for (const QString &entry : QStringList{"2.7", "2.7/step.brs", "2.8", "2.8/step.brs", "2.10",
                                                 "2.10/step.brs", "upgrade.brs", "notes.txt", "brs_2.5.0.1_x64"}) {
            if (filter(tree.filePath("utils/upgrade/" + entry)))
                kept << entry;
        }
        QCOMPARE(kept, (QStringList{"2.8", "2.8/step.brs", "2.10", "2.10/step.brs"}));
    }
};

QTEST_GUILESS_MAIN(tst_CustomTasks)
#include "tst_customtasks.moc"
