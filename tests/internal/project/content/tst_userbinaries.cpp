/*
 * Checks which binaries appendUserBinTasks, appendTemplateBinTasks and appendCommandLineTasks
 * bring into a project's bin folder, depending on API, precision, templates, SDK version and demo.
 * Most cases record the builder calls on a fake SDK tree and compare them as text lines, with the
 * SDK and demo roots shown as SDK and DEMO. configOf builds the config, and binaryCopies spells
 * out the expected copy lines. The LeadingOut cases instead run a ProjectProcessingTask for real
 * inside a temporary parent folder that holds a linked demo or SDK binary; they check that a link
 * leading out is refused with a warning and that the outside folder stays unchanged.
 */
#include <project/BuildKeys.h>
#include <project/content/UserBinaries.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <project/processing/ProjectProcessingTask.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using Fakes::SdkTree;
using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;

using Templates = QVector<AppTemplate>;
// Lets a vector of templates travel through QTest's data columns.
Q_DECLARE_METATYPE(Templates)

namespace {

// The config is named Alpha, so project binaries come out as Alpha_x64 and Alpha_x64d; the
// template list defaults to the empty template.
Pr::Config configOf(AppApi api, Precision precision, Templates templates = {AppTemplate::Empty})
{
    Pr::Config config;
    config.name = "Alpha";
    config.appApi = api;
    config.precision = precision;
    config.appTemplates = std::move(templates);
    return config;
}

// Pairs sources[i] with destinations[i], so destinations must be at least as long as sources; one
// line reads 'appendCopyBinaryFile SDK/bin/main_x64d -> bin/Alpha_x64d [user_binaries]'.
QStringList binaryCopies(const QString &from, const QStringList &sources, const QStringList &destinations,
                         const QString &tag, const QString &operation = "appendCopyBinaryFile")
{
    QStringList lines;
    for (int i = 0; i < sources.size(); ++i) {
        lines << QStringLiteral("%1 %2/%3 -> bin/%4 [%5]")
                     .arg(operation, from, sources[i], destinations[i], tag);
    }
    return lines;
}

// The refusals among the warnings of a run.
QStringList refusals(const Fakes::LogCapture &log)
{
    // Keeps only the project-category warnings that contain ' refused: the source '.
    return log.texts(QtWarningMsg, "Project").filter(QStringLiteral(" refused: the source "));
}

// An interface language in which the template texts read otherwise.
class GermanTemplates : public QTranslator
{
public:
    // Overridden so the translator does not report itself empty, though it loads no file.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        // Only 'Empty' in the AppTemplate context becomes 'Leer'; the empty string returned for
        // everything else leaves other texts untranslated.
        if (QLatin1String(context) == QLatin1String("AppTemplate")
            && QLatin1String(sourceText) == QLatin1String("Empty")) {
            return QStringLiteral("Leer");
        }
        return {};
    }
};

} // namespace

class tst_UserBinaries : public QObject
{
    Q_OBJECT

private:
    // Supplies the recording builder for the recorded cases.
    BuilderCalls::Project m_project;

private Q_SLOTS:
    // The destination never carries "_double": it is the project's name.
    void userBinaries_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<Templates>("templates");
        QTest::addColumn<QStringList>("calls");

        // The SDK cases expect the debug destination first: the project's name with each suffix,
        // whatever the source is called.
        const QStringList project = {"Alpha_x64d", "Alpha_x64"};
        // The .NET Core API queues nothing.
        QTest::newRow(".NET Core gets none") << AppApi::Cs_Dnc << Precision::Float
                                             << Templates{AppTemplate::Empty} << QStringList{};
        QTest::newRow("C# application") << AppApi::Cs_Vs << Precision::Float
                                        << Templates{AppTemplate::Empty}
                                        << binaryCopies("SDK/bin", {"main_csharp_x64d", "main_csharp_x64"},
                                                        project, "user_binaries");
        // Only the double CMake source carries _double, and its destination still does not.
        QTest::newRow("double CMake") << AppApi::Cpp_CMake << Precision::Double
                                      << Templates{AppTemplate::Empty}
                                      << binaryCopies("SDK/bin", {"main_double_x64d", "main_double_x64"},
                                                      project, "user_binaries");
        QTest::newRow("SDL") << AppApi::Cpp_Sdl_Vs << Precision::Float << Templates{AppTemplate::Empty}
                             << binaryCopies("SDK/bin", {"main_sdl_x64d", "main_sdl_x64"}, project,
                                             "user_binaries");
        QTest::newRow("Qt") << AppApi::Cpp_CMake_QtBased << Precision::Float
                            << Templates{AppTemplate::Empty}
                            << binaryCopies("SDK/bin", {"main_qt_x64d", "main_qt_x64"}, project,
                                            "user_binaries");
        // A script project with Both precision takes the plain main binaries, though its template
        // is VR.
        QTest::newRow("script") << AppApi::BScript << Precision::Both << Templates{AppTemplate::Vr}
                                << binaryCopies("SDK/bin", {"main_x64d", "main_x64"}, project,
                                                "user_binaries");
        // With two templates both pairs are queued to the same destinations, the VR pair last and
        // from the template's own bin folder.
        QTest::newRow("empty and VR templates")
            << AppApi::Cpp_CMake << Precision::Float << Templates{AppTemplate::Empty, AppTemplate::Vr}
            << binaryCopies("SDK/bin", {"main_x64d", "main_x64"}, project, "user_binaries")
                   + binaryCopies("SDK/utils/project/template/vr/bin", {"main_vr_x64d", "main_vr_x64"},
                                  project, "user_binaries");
        // With the IG template alone only its double binaries are queued, none from SDK/bin.
        QTest::newRow("IG template")
            << AppApi::Cpp_GnuMake << Precision::Double << Templates{AppTemplate::Ig}
            << binaryCopies("SDK/utils/project/template/ig/bin", {"main_ig_double_x64d", "main_ig_double_x64"},
                            project, "user_binaries");
    }

    void userBinaries()
    {
        QFETCH(AppApi, api);
        QFETCH(Precision, precision);
        QFETCH(Templates, templates);
        QFETCH(QStringList, calls);

        const SdkTree tree;
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendUserBinTasks(recorder, configOf(api, precision, templates), tree.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
    }

    void demoBinaries_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QString>("customApp");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("warnings");

        // The demo cases expect the release destination first, the reverse of the SDK cases.
        const QStringList project = {"Alpha_x64", "Alpha_x64d"};
        // The demo's two editor configs, expected after the binaries wherever they are queued.
        const QStringList configs = {
            "appendCopyFile DEMO/bin/brakmor_editor.cfg -> bin/brakmor_editor.cfg [user_binaries]",
            "appendCopyFile DEMO/bin/brakmor_editor2.cfg -> bin/brakmor_editor2.cfg [user_binaries]"};
        // Before 54 a float project reads from the demo's float subfolder and queues no configs.
        QTest::newRow("float folder before 54")
            << quint16(53) << Precision::Float << "walker"
            << binaryCopies("DEMO/bin/float", {"walker_x64", "walker_x64d"}, project, "user_binaries",
                            "appendCopyFile")
            << QStringList{};
        // Before 54 a double project takes the plain names from bin, followed by the configs.
        QTest::newRow("float names for a double project before 54")
            << quint16(53) << Precision::Double << "walker"
            << binaryCopies("DEMO/bin", {"walker_x64", "walker_x64d"}, project, "user_binaries",
                            "appendCopyFile")
                   + configs
            << QStringList{};
        // From 54 a double project takes the _double binaries and gives them the plain project
        // names.
        QTest::newRow("double names to float names from 54 on")
            << quint16(54) << Precision::Double << "walker"
            << binaryCopies("DEMO/bin", {"walker_double_x64", "walker_double_x64d"}, project,
                            "user_binaries", "appendCopyFile")
                   + configs
            << QStringList{};
        // The demo has no runner binaries, so only the configs are queued.
        QTest::newRow("only what the demo has") << quint16(56) << Precision::Float << "runner"
                                                << QStringList{configs} << QStringList{};
        // Nothing is read from outside the demo's folder, though the file is there.
        QTest::newRow("application name leading out")
            << quint16(56) << Precision::Float << "../../outside" << configs
            << QStringList{"The demo's application name is not a file name: ../../outside"};
        // A name with a folder part is refused the same way, though sub/walker_x64 exists in the
        // demo.
        QTest::newRow("application name with a folder")
            << quint16(56) << Precision::Double << "sub/walker" << configs
            << QStringList{"The demo's application name is not a file name: sub/walker"};
    }

    // Copied for real: a binary that a link takes out of the demo fails its step with a warning
    // and brings nothing in, and nothing outside changes; one that stays inside is copied.
    void demoBinaryLeadingOut_data()
    {
        // Each demo entry written 'path -> target' stands for a link to that target.
        QTest::addColumn<QStringList>("demo");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("project");

        // When refused, the project's bin folder stays empty.
        QTest::newRow("binary as a link leading out")
            << QStringList{"demo/bin/walker_x64 -> ../../outside/secret"} << "bin/walker_x64"
            << QStringList{"bin/"};
        QTest::newRow("binaries folder as a link leading out")
            << QStringList{"demo/bin -> ../outside"} << "bin/walker_x64" << QStringList{"bin/"};
        // A link to a file beside it in the demo is followed; walker_x64d is absent, so only
        // Alpha_x64 arrives and nothing is refused.
        QTest::newRow("link staying inside")
            << QStringList{"demo/bin/real", "demo/bin/walker_x64 -> ./real"} << QString()
            << QStringList{"bin/", "bin/Alpha_x64"};
    }

    void demoBinaryLeadingOut()
    {
        QFETCH(QStringList, demo);
        QFETCH(QString, refusal);
        QFETCH(QStringList, project);
        SdkTree::Description description;
        description.internalVersion = 56;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QTemporaryDir parent;
        QVERIFY(Fakes::makeTree(parent.path(),
                                QStringList{"outside/secret", "outside/walker_x64", "project/bin/"} + demo));
        // Snapshot taken before the run and compared afterwards to show that nothing outside
        // changed.
        const QStringList outside = Fakes::snapshotTree(parent.filePath("outside"));
        Pr::Demo from;
        from.path = parent.filePath("demo");
        from.customApp = "walker";
        BuilderCalls::Project files;
        Pr::Private::ProjectProcessingTask task(parent.filePath("project"),
                                                std::make_unique<Pr::Private::FileList>(), files.fs,
                                                Utils::OsType::Linux, false);
        Pr::Private::appendUserBinTasks(task, configOf(AppApi::Cpp_CMake, Precision::Float), from, tree.sdk());
        Fakes::LogCapture log;

        // runWithin reports the failed steps: one when the source is refused, none otherwise.
        QCOMPARE(BuilderCalls::runWithin(task, parent.path()), refusal.isEmpty() ? 0 : 1);

        QCOMPARE(refusals(log).size(), refusal.isEmpty() ? 0 : 1);
        // The refusal names the source relative to the demo's folder, in double quotes.
        QVERIFY(refusal.isEmpty() || refusals(log).constFirst().contains('"' + refusal + '"'));
        QCOMPARE(Fakes::listTree(parent.filePath("project")), project);
        QCOMPARE(Fakes::snapshotTree(parent.filePath("outside")), outside);
    }

    // The SDK's application copied for real: one that a link takes out of the SDK fails its step
    // with a warning and brings nothing in.
    void sdkBinaryLeadingOut_data()
    {
        QTest::addColumn<bool>("leadsOut");
        QTest::newRow("link leading out") << true;
        QTest::newRow("link staying inside") << false;
    }

    void sdkBinaryLeadingOut()
    {
        QFETCH(bool, leadsOut);
        const SdkTree tree;
        QVERIFY(tree.isValid());
        QTemporaryDir parent;
        QVERIFY(Fakes::makeTree(parent.path(), {"outside/secret", "project/bin/"}));
        const QString binary = tree.path() + "/bin/main_x64";
        QVERIFY(QFile::remove(binary));
        // The SDK's release main becomes a link, either to the secret outside the SDK or to the
        // debug main beside it.
        QVERIFY(QFile::link(leadsOut ? parent.filePath("outside/secret") : QStringLiteral("main_x64d"), binary));
        const QStringList outside = Fakes::snapshotTree(parent.filePath("outside"));
        BuilderCalls::Project files;
        Pr::Private::ProjectProcessingTask task(parent.filePath("project"),
                                                std::make_unique<Pr::Private::FileList>(), files.fs,
                                                Utils::OsType::Linux, false);
        Pr::Private::appendUserBinTasks(task, configOf(AppApi::Cpp_CMake, Precision::Float), tree.sdk());
        Fakes::LogCapture log;

        QCOMPARE(BuilderCalls::runWithin(task, parent.path()), leadsOut ? 1 : 0);

        QCOMPARE(refusals(log).size(), leadsOut ? 1 : 0);
        // When refused, only the debug binary arrives; otherwise both do, the release one through
        // its link.
        QCOMPARE(Fakes::listTree(parent.filePath("project")),
                 leadsOut ? QStringList({"bin/", "bin/Alpha_x64d"})
                          : QStringList({"bin/", "bin/Alpha_x64", "bin/Alpha_x64d"}));
        QCOMPARE(Fakes::snapshotTree(parent.filePath("outside")), outside);
    }

    void demoBinaries()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(Precision, precision);
        QFETCH(QString, customApp);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, warnings);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QTemporaryDir packages;
        const QString demoFolder = packages.filePath("demo");
        // outside_x64 lies beside the demo folder, so '../../outside' joined to demo/bin with _x64
        // would reach an existing file; only the check on the name keeps it out.
        QVERIFY(Fakes::makeTree(packages.path(),
                                {"demo/bin/float/walker_x64", "demo/bin/float/walker_x64d",
                                 "demo/bin/walker_x64", "demo/bin/walker_x64d",
                                 "demo/bin/walker_double_x64", "demo/bin/walker_double_x64d",
                                 "demo/bin/brakmor_editor.cfg", "demo/bin/brakmor_editor2.cfg",
                                 "demo/bin/sub/walker_x64", "demo/bin/sub/walker_double_x64",
                                 "outside_x64", "outside_x64d"}));
        Pr::Demo demo;
        demo.path = demoFolder;
        demo.customApp = customApp;
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendUserBinTasks(recorder, configOf(AppApi::Cpp_CMake, precision), demo, tree.sdk());

        // The lines show the demo folder as DEMO.
        QCOMPARE(BuilderCalls::lines(recorder, tree.path(), demoFolder), calls);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), warnings);
    }

    void templateBinaries_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<Templates>("templates");
        QTest::addColumn<bool>("withDemo");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("warnings");

        const QString tag = "template_binaries";
        // From 54 a plugin is placed under its template's folder in bin/plugins, and that folder
        // is created before each copy; double precision picks the _double plugins.
        QTest::newRow("empty template's plugin at 54")
            << quint16(54) << AppApi::Cpp_CMake << Precision::Double << Templates{AppTemplate::Empty}
            << false
            << QStringList{"appendCreateDir bin/plugins/Brakmor/Empty [template_binaries]",
                           "appendCopyBinaryFile SDK/bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_double_x64d.so -> "
                           "bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_double_x64d.so [template_binaries]",
                           "appendCreateDir bin/plugins/Brakmor/Empty [template_binaries]",
                           "appendCopyBinaryFile SDK/bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_double_x64.so -> "
                           "bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_double_x64.so [template_binaries]"}
            << QStringList{};
        // At 53 the EmptyDnc template takes the older plugin names from bin/editor_debug and
        // bin/editor, with bin created before each copy.
        QTest::newRow("empty template's plugin at 53")
            << quint16(53) << AppApi::Cpp_CMake << Precision::Float << Templates{AppTemplate::EmptyDnc}
            << false
            << QStringList{"appendCreateDir bin [template_binaries]",
                           "appendCopyBinaryFile SDK/bin/editor_debug/libEmptyEditorPlugin_x64d.so -> "
                           "bin/editor_debug/libEmptyEditorPlugin_x64d.so [template_binaries]",
                           "appendCreateDir bin [template_binaries]",
                           "appendCopyBinaryFile SDK/bin/editor/libEmptyEditorPlugin_x64.so -> "
                           "bin/editor/libEmptyEditorPlugin_x64.so [template_binaries]"}
            << QStringList{};
        // At 56 the VR plugins are not in the tree, so nothing is queued and one warning each is
        // logged for debug and release.
        QTest::newRow("VR template without its plugin")
            << quint16(56) << AppApi::Cpp_CMake << Precision::Float << Templates{AppTemplate::VrDnc}
            << false << QStringList{}
            << QStringList{"Editor debug plugin 'VR' not found.", "Editor release plugin 'VR' not found."};
        // For a float project at 54 the demo's double hosts are copied under their own names, then
        // bin is created twice, then the IG plugins follow, debug first.
        QTest::newRow("IG at 54 with a demo")
            << quint16(54) << AppApi::Cpp_CMake << Precision::Float << Templates{AppTemplate::Ig} << true
            << binaryCopies("DEMO/bin", {"ig_host_double_x64", "ig_host_double_x64d"},
                            {"ig_host_double_x64", "ig_host_double_x64d"}, tag)
                   + QStringList{"appendCreateDir bin [template_binaries]",
                                 "appendCreateDir bin [template_binaries]",
                                 "appendCreateDir bin/plugins/Brakmor/IG [template_binaries]",
                                 "appendCopyBinaryFile SDK/utils/project/template/ig/bin/plugins/Brakmor/IG/libBrakmorIG_editorplugin_x64d.so -> "
                                 "bin/plugins/Brakmor/IG/libBrakmorIG_editorplugin_x64d.so [template_binaries]",
                                 "appendCreateDir bin/plugins/Brakmor/IG [template_binaries]",
                                 "appendCopyBinaryFile SDK/utils/project/template/ig/bin/plugins/Brakmor/IG/libBrakmorIG_editorplugin_x64.so -> "
                                 "bin/plugins/Brakmor/IG/libBrakmorIG_editorplugin_x64.so [template_binaries]"}
            << QStringList{};
        // At 53 only the demo's ig_host_x64 is taken though the project is double, and the plugins
        // come from the older editor folders.
        QTest::newRow("IG at 53 with a demo")
            << quint16(53) << AppApi::Cpp_CMake << Precision::Double << Templates{AppTemplate::Ig} << true
            << binaryCopies("DEMO/bin", {"ig_host_x64"}, {"ig_host_x64"}, tag)
                   + QStringList{"appendCreateDir bin/editor [template_binaries]",
                                 "appendCreateDir bin/editor_debug [template_binaries]",
                                 "appendCreateDir bin [template_binaries]",
                                 "appendCopyBinaryFile SDK/utils/project/template/ig/bin/editor_debug/libIGEditorPlugin_double_x64d.so -> "
                                 "bin/editor_debug/libIGEditorPlugin_double_x64d.so [template_binaries]",
                                 "appendCreateDir bin [template_binaries]",
                                 "appendCopyBinaryFile SDK/utils/project/template/ig/bin/editor/libIGEditorPlugin_double_x64.so -> "
                                 "bin/editor/libIGEditorPlugin_double_x64.so [template_binaries]"}
            << QStringList{};
        // The HLA files go into bin under the plugins tag.
        const QStringList hla = {"appendCopyFile SDK/lib/libHLA.so -> bin/libHLA.so [plugins]",
                                 "appendCopyFile SDK/bin/libCERTI.so.3 -> bin/libCERTI.so.3 [plugins]"};
        // At 50 the image generator libraries come from the IG template's bin, followed by the HLA
        // files and the kdis libraries.
        QTest::newRow("IG at 50")
            << quint16(50) << AppApi::Cs_Dnc << Precision::Float << Templates{AppTemplate::Ig} << false
            << binaryCopies("SDK/utils/project/template/ig/bin",
                            {"libImageGenerator_x64.so", "libImageGenerator_x64d.so", "libImageGeneratorNet_x64.so"},
                            {"libImageGenerator_x64.so", "libImageGenerator_x64d.so", "libImageGeneratorNet_x64.so"},
                            tag)
                   + hla
                   + QStringList{"appendCopyFile SDK/utils/project/template/ig/bin/libkdis.so -> bin/libkdis.so [plugins]",
                                 "appendCopyFile SDK/utils/project/template/ig/bin/libkdisd.so -> bin/libkdisd.so [plugins]"}
            << QStringList{};
        // At 48 only the HLA files and the .so.0 kdis libraries are queued.
        QTest::newRow("IG at 48")
            << quint16(48) << AppApi::Cpp_CMake << Precision::Float << Templates{AppTemplate::Ig} << false
            << hla
                   + QStringList{"appendCopyFile SDK/utils/project/template/ig/bin/libkdis.so.0 -> bin/libkdis.so.0 [plugins]",
                                 "appendCopyFile SDK/utils/project/template/ig/bin/libkdisd.so.0 -> bin/libkdisd.so.0 [plugins]"}
            << QStringList{};
    }

    void templateBinaries()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(AppApi, api);
        QFETCH(Precision, precision);
        QFETCH(Templates, templates);
        QFETCH(bool, withDemo);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, warnings);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        // Adds the plugin and library files that the rows expect to be found; the VR plugins are
        // not among them.
        QVERIFY(Fakes::makeTree(tree.path(),
                                {"bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_double_x64.so",
                                 "bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_double_x64d.so",
                                 "bin/editor/libEmptyEditorPlugin_x64.so",
                                 "bin/editor_debug/libEmptyEditorPlugin_x64d.so",
                                 "utils/project/template/ig/bin/libImageGenerator_x64.so",
                                 "utils/project/template/ig/bin/libImageGenerator_x64d.so",
                                 "utils/project/template/ig/bin/libImageGeneratorNet_x64.so",
                                 "lib/libHLA.so", "bin/libCERTI.so.3"}));
        QTemporaryDir demoFolder;
        QVERIFY(Fakes::makeTree(demoFolder.path(), {"bin/ig_host_x64", "bin/ig_host_double_x64",
                                                    "bin/ig_host_double_x64d"}));
        // Left empty unless the row asks for a demo, in which case the demo's bin folder supplies
        // the ig_host binaries.
        tl::optional<Pr::Demo> demo;
        if (withDemo) {
            demo.emplace();
            demo->path = demoFolder.path();
        }
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendTemplateBinTasks(recorder, configOf(api, precision, templates), tree.sdk(), demo);

        QCOMPARE(BuilderCalls::lines(recorder, tree.path(), demoFolder.path()), calls);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), warnings);
    }

    // The SDK's file names carry the English text of the template in every interface language.
    void translatedTemplateText_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("plugin");

        // The plugin name at 54 has no _double, since the project is float.
        QTest::newRow("54") << quint16(54)
                            << "bin/plugins/Brakmor/Empty/libBrakmorEmpty_editorplugin_x64.so";
        QTest::newRow("53") << quint16(53) << "bin/editor/libEmptyEditorPlugin_x64.so";
    }

    void translatedTemplateText()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QString, plugin);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QVERIFY(Fakes::makeTree(tree.path(), {plugin}));
        GermanTemplates german;
        // Installed only around the call and removed before the lines are read.
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Confirms the translation is in effect: the display text of Empty now reads Leer.
        QCOMPARE(Pr::toDisplayString(AppTemplate::Empty), QString("Leer"));
        Fakes::RecordingBuilder recorder = m_project.recorder();

        // This overload takes the one template directly and no demo.
        Pr::Private::appendTemplateBinTasks(recorder, AppTemplate::Empty,
                                            configOf(AppApi::Cpp_CMake, Precision::Float), tree.sdk(),
                                            tl::nullopt);
        QCoreApplication::removeTranslator(&german);

        const QStringList calls = BuilderCalls::lines(recorder, tree.path());
        // Two calls, the folder creation and the copy; the copy's path still reads Empty, not
        // Leer.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.last(), QStringLiteral("appendCopyBinaryFile SDK/%1 -> %1 [template_binaries]").arg(plugin));
    }

    void commandLineTools_data()
    {
        QTest::addColumn<bool>("buildTool");
        QTest::addColumn<bool>("runtimeGenerator");
        QTest::addColumn<bool>("ferrowDistributed");
        QTest::addColumn<QStringList>("calls");

        // With all three flags off nothing is queued.
        QTest::newRow("none") << false << false << false << QStringList{};
        // The build tool and node each bring their release and debug binaries, tagged binaries.
        QTest::newRow("build tool and node")
            << true << false << true
            << binaryCopies("SDK/bin", {"BuildTool_double_x64", "BuildTool_double_x64d", "FerrowNode_double_x64",
                                        "FerrowNode_double_x64d"},
                            {"BuildTool_double_x64", "BuildTool_double_x64d", "FerrowNode_double_x64",
                             "FerrowNode_double_x64d"},
                            "binaries");
        QTest::newRow("runtimes generator")
            << false << true << false
            << binaryCopies("SDK/bin", {"RuntimesGenerator_double_x64", "RuntimesGenerator_double_x64d"},
                            {"RuntimesGenerator_double_x64", "RuntimesGenerator_double_x64d"}, "binaries");
    }

    void commandLineTools()
    {
        QFETCH(bool, buildTool);
        QFETCH(bool, runtimeGenerator);
        QFETCH(bool, ferrowDistributed);
        QFETCH(QStringList, calls);

        const SdkTree tree;
        QVERIFY(tree.isValid());
        // The config is double precision, and only the three flags change from row to row.
        Pr::Config config = configOf(AppApi::Cpp_CMake, Precision::Double);
        config.buildTool = buildTool;
        config.runtimeGenerator = runtimeGenerator;
        config.ferrowDistributed = ferrowDistributed;
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendCommandLineTasks(recorder, config, tree.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
    }
};

QTEST_GUILESS_MAIN(tst_UserBinaries)
#include "tst_userbinaries.moc"
