// The built-in documents hold what each release promises, and read without a single log line.

#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/SdkMetaTable.h>

#include <fakes/base/LogCapture.h>

#include <QFile>
#include <QTest>

#include <pugixml.hpp>

using Pr::CustomTask;
using Pr::SdkMetaProvider;

namespace {

QByteArray documentBytes(const QString &release)
{
    // The release string is copied before replace() because replace() changes the string it is
    // called on. Dots become underscores, so "2.10" reads ":/sdk_meta/sdk_meta_2_10.xml".
    QFile file(QStringLiteral(":/sdk_meta/sdk_meta_%1.xml").arg(QString(release).replace('.', '_')));
    // A resource that cannot be opened gives an empty array. That failure then shows up as a
    // failed parse in the caller, not here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int countChildren(const pugi::xml_node &node)
{
    int count = 0;
    // Only element children are counted, so comments, whitespace text and other node kinds between
    // entries do not change the totals.
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_element)
            ++count;
    }
    return count;
}

int countWindowsOnly(const pugi::xml_node &node, const char *osElement)
{
    int count = 0;
    // The child element that names the platform is passed in because the sections differ: plugins
    // use "os" and stereo options use "platform". A child without that element reads as an empty
    // string and is never counted.
    for (const pugi::xml_node &child : node.children()) {
        if (QByteArray(child.child(osElement).text().get()) == "windows")
            ++count;
    }
    return count;
}

// A task's step and paths, with its nested tasks, as one line per task.
void describe(const CustomTask &task, int depth, QStringList &lines)
{
    // Indexed by int(task.type), so the order must follow CustomTask::Type. Type::None sits at
    // index 0 and prints as "group".
    static const char *const TYPES[] = {"group", "create_dir", "copy_file", "copy_dir"};
    // Conditions are added in a fixed order (tag, demo, editions, apis, features, precision, os,
    // plugin, keep, contents). Every expected line in customTasks_data depends on that order, e.g.
    // "[tag=plugins os=0 plugin=sql]".
    QStringList conditions;
    if (!task.tag.isEmpty())
        conditions << "tag=" + task.tag;
    if (task.source == CustomTask::Source::Demo)
        conditions << "demo";
    if (task.editions)
        conditions << "editions=" + QString::number(int(task.editions));
    if (task.apis)
        conditions << "apis=" + QString::number(int(task.apis));
    if (task.requiredFeatures)
        conditions << "features=" + QString::number(int(task.requiredFeatures));
    // Only a precision other than Both is printed, so a task with no precision limit shows no
    // precision entry.
    if (task.precision != Pr::Precision::Both)
        conditions << "precision=" + QString::number(int(task.precision));
    if (task.os != Utils::OsType::Cross)
        conditions << "os=" + QString::number(int(task.os));
    if (!task.plugin.isEmpty())
        conditions << "plugin=" + task.plugin;
    // "keep" marks a task whose replace flag is off. "contents" marks tagOnlyChildren.
    if (!task.replace)
        conditions << "keep";
    if (task.tagOnlyChildren)
        conditions << "contents";
    // Depth is shown as a row of dots, so a task two levels down begins "..copy_file".
    QString line = QString(depth, '.') + TYPES[int(task.type)];
    if (task.type != CustomTask::Type::None)
        line += ' ' + task.srcPath + " -> " + task.dstPath;
    if (!conditions.isEmpty())
        line += " [" + conditions.join(' ') + ']';
    lines << line;
    // Preorder walk: a task's line comes before its children, and each child is one dot deeper.
    for (const CustomTask &child : task.children)
        describe(child, depth + 1, lines);
}

// Flattens the top-level tasks from depth 0 into the line list that customTasks compares.
QStringList describe(const QVector<CustomTask> &tasks)
{
    QStringList lines;
    for (const CustomTask &task : tasks)
        describe(task, 0, lines);
    return lines;
}

} // namespace

// Each test reads the built-in SDK documents, either as raw XML through pugixml or through the
// parsed SdkMeta and the version table, and checks what a given release offers.
class tst_SdkMetaDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Registers the resources of the library.
        Pr::getMeta(0);
    }

    // One row per release with its internal version and the element counts expected in its
    // document. Internal versions 50 and 52 have no row: 2.15 is 51 and 2.16 is 53.
    void counts_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<int>("plugins");
        QTest::addColumn<int>("windowsPlugins");
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("monitorModes");
        QTest::addColumn<int>("stereoModes");
        QTest::addColumn<int>("editorSamples");
        QTest::addColumn<int>("engineSamples");
        QTest::addColumn<bool>("templates");
        QTest::addColumn<int>("customTasks");

        // windowsPlugins is the part of plugins whose "os" element reads "windows", so it is never
        // larger than plugins.
        QTest::newRow("2.9") << "2.9" << 44 << 19 << 6 << 1 << 7 << 17 << 10 << 0 << 0 << false << 0;
        QTest::newRow("2.10") << "2.10" << 45 << 20 << 7 << 1 << 7 << 17 << 10 << 0 << 0 << false << 0;
        QTest::newRow("2.11") << "2.11" << 46 << 20 << 7 << 1 << 7 << 17 << 10 << 0 << 0 << false << 0;
        QTest::newRow("2.12") << "2.12" << 47 << 20 << 7 << 1 << 7 << 17 << 10 << 0 << 0 << false << 0;
        QTest::newRow("2.13") << "2.13" << 48 << 18 << 7 << 2 << 7 << 17 << 10 << 0 << 0 << false << 0;
        QTest::newRow("2.14") << "2.14" << 49 << 18 << 7 << 2 << 7 << 17 << 10 << 0 << 0 << false << 0;
        QTest::newRow("2.15") << "2.15" << 51 << 19 << 8 << 4 << 7 << 17 << 10 << 3 << 0 << false << 0;
        QTest::newRow("2.16") << "2.16" << 53 << 19 << 8 << 4 << 7 << 17 << 10 << 3 << 0 << false << 1;
        QTest::newRow("2.17") << "2.17" << 54 << 20 << 9 << 4 << 7 << 17 << 10 << 3 << 0 << false << 1;
        QTest::newRow("2.18") << "2.18" << 55 << 18 << 8 << 4 << 8 << 17 << 10 << 3 << 0 << false << 1;
        QTest::newRow("2.19") << "2.19" << 56 << 14 << 4 << 4 << 8 << 8 << 9 << 3 << 0 << false << 1;
        QTest::newRow("2.20") << "2.20" << 57 << 14 << 5 << 4 << 8 << 8 << 9 << 3 << 0 << false << 1;
        QTest::newRow("2.21") << "2.21" << 58 << 17 << 4 << 6 << 8 << 8 << 9 << 3 << 1 << true << 5;
        QTest::newRow("2.22") << "2.22" << 59 << 20 << 4 << 6 << 8 << 8 << 9 << 4 << 1 << true << 6;
    }

    // Counted from the raw XML, so that the entries for Windows count too; then as this host
    // reads them.
    void counts()
    {
        QFETCH(QString, release);
        QFETCH(int, internalVersion);
        QFETCH(int, plugins);
        QFETCH(int, windowsPlugins);
        QFETCH(int, features);
        QFETCH(int, sections);
        QFETCH(int, monitorModes);
        QFETCH(int, stereoModes);
        QFETCH(int, editorSamples);
        QFETCH(int, engineSamples);
        QFETCH(bool, templates);
        QFETCH(int, customTasks);

        const QByteArray bytes = documentBytes(release);
        pugi::xml_document xml;
        // The raw document must parse and have "brakmor" as its root element before any section is
        // counted.
        QVERIFY(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
        const pugi::xml_node root = xml.document_element();
        QCOMPARE(QByteArray(root.name()), QByteArray("brakmor"));
        QCOMPARE(countChildren(root.child("plugins")), plugins);
        QCOMPARE(countWindowsOnly(root.child("plugins"), "os"), windowsPlugins);
        QCOMPARE(countChildren(root.child("features")), features);
        // child() on a missing element yields an empty node, and countChildren counts nothing on
        // it. This is how rows before 2.15 expect zero editor samples.
        QCOMPARE(countChildren(root.child("ui").child("sections")), sections);
        QCOMPARE(countChildren(root.child("monitor_options")), monitorModes);
        QCOMPARE(countChildren(root.child("stereo_options")), stereoModes);
        QCOMPARE(countChildren(root.child("editor_plugins").child("samples")), editorSamples);
        QCOMPARE(countChildren(root.child("engine_plugins").child("samples")), engineSamples);
        // Unlike the other columns, templates only records whether a <templates> element exists.
        QCOMPARE(bool(root.child("templates")), templates);
        QCOMPARE(countChildren(root.child("custom_tasks")), customTasks);

        // The capture is created just before parsing, so the check below covers only what from_xml
        // logs. It must log nothing for every built-in document.
        Fakes::LogCapture log;
        const Pr::SdkMeta meta = Pr::SdkMeta::from_xml(bytes);
        QCOMPARE(log.messages().size(), 0);
        // The parsed plugin list leaves out Windows-only entries, so it must equal the raw count
        // minus those.
        QCOMPARE(meta.plugins.size(), plugins - windowsPlugins);
        // Stereo options are filtered the same way, but by their "platform" element. Monitor
        // options are compared to the full raw count, since none are dropped.
        QCOMPARE(meta.stereoOptions.size(),
                 stereoModes - countWindowsOnly(root.child("stereo_options"), "platform"));
        QCOMPARE(meta.monitorOptions.size(), monitorModes);
        QCOMPARE(meta.features.size(), features);
        QCOMPARE(meta.templatesSupported, templates);
        QCOMPARE(meta.customTasks.size(), customTasks);

        // The table binds the document to its internal version.
        const Pr::SdkMeta &bound = Pr::getMeta(quint16(internalVersion));
        // Plugins are compared in full, but custom tasks only by size. The customTasks test checks
        // their full tree.
        QCOMPARE(bound.plugins, meta.plugins);
        QCOMPARE(bound.customTasks.size(), meta.customTasks.size());
    }

    void noReleaseReadsTheNextOne()
    {
        // The checks compare addresses, so the version table hands out one shared object per
        // document. Versions 50 and 52, which have no document of their own, resolve to the same
        // object as 49 and 51.
        QVERIFY(&Pr::getMeta(50) == &Pr::getMeta(49));
        QVERIFY(&Pr::getMeta(52) == &Pr::getMeta(51));
        // Keeps the two checks above meaningful: the two documents must stay distinct objects.
        QVERIFY(&Pr::getMeta(51) != &Pr::getMeta(49));
    }

    void wall2x1_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("plugin");

        // The 2x1 wall mode runs through a plugin named "AppWall" up to 51 and "Wall" from 53.
        // From 56 it is not offered at all.
        QTest::newRow("2.9") << 44 << true << "AppWall";
        QTest::newRow("2.15") << 51 << true << "AppWall";
        QTest::newRow("2.16") << 53 << true << "Wall";
        QTest::newRow("2.18") << 55 << true << "Wall";
        QTest::newRow("2.19") << 56 << false << QString();
        QTest::newRow("2.22") << 59 << false << QString();
    }

    void wall2x1()
    {
        QFETCH(int, internalVersion);
        QFETCH(bool, offered);
        QFETCH(QString, plugin);

        // The lookup returns an empty, false-testing value when the release does not offer the
        // mode. The early return below keeps it from being dereferenced.
        const auto option = SdkMetaProvider::getMonitorOptions(quint16(internalVersion),
                                                               Pr::MonitorMode::Wall_2x1);
        QCOMPARE(bool(option), offered);
        if (!offered)
            return;
        QCOMPARE(option->plugin, plugin);
        // The arguments stay the same in every release that offers the mode, and no console
        // command is set, because the plugin does the work.
        QCOMPARE(option->args, QStringList({"-width", "2", "-height", "1"}));
        QCOMPARE(option->command, QString());
    }

    void commandsOfTheOutputModes_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QString>("panorama");
        QTest::addColumn<QString>("fisheye");
        QTest::addColumn<QString>("horizontal");

        // Release 2.12 still uses the render_panorama and render_stereo commands, and from 2.13
        // every mode goes through render_viewport_mode. The fisheye entry joins two commands with
        // "&&".
        QTest::newRow("2.12") << 47 << "render_panorama 2"
                              << "render_panorama 6 && render_panorama_fisheye_fov 180"
                              << "render_stereo 3";
        QTest::newRow("2.13") << 48 << "render_viewport_mode 3"
                              << "render_viewport_mode 8 && render_panorama_fisheye_fov 180"
                              << "render_viewport_mode 11";
        QTest::newRow("2.22") << 59 << "render_viewport_mode 3"
                              << "render_viewport_mode 8 && render_panorama_fisheye_fov 180"
                              << "render_viewport_mode 11";
    }

    void commandsOfTheOutputModes()
    {
        QFETCH(int, internalVersion);
        QFETCH(QString, panorama);
        QFETCH(QString, fisheye);
        QFETCH(QString, horizontal);

        const quint16 version = quint16(internalVersion);
        const auto linear = SdkMetaProvider::getMonitorOptions(version,
                                                               Pr::MonitorMode::PanoramaLinear_180);
        QVERIFY(linear);
        QCOMPARE(linear->command, panorama);
        // These output modes are command-only: no plugin and no arguments.
        QCOMPARE(linear->plugin, QString());
        QVERIFY(linear->args.isEmpty());
        QCOMPARE(SdkMetaProvider::getMonitorOptions(version, Pr::MonitorMode::PanoramaFisheye_180)
                     ->command,
                 fisheye);
        // Stereo lookup returns a VideoOption by value, not an optional, so the result is read
        // directly.
        const Pr::VideoOption stereo = SdkMetaProvider::getStereoOptions(
            version, Pr::StereoMode::Horizontal);
        QCOMPARE(stereo.command, horizontal);
        QCOMPARE(stereo.plugin, QString());
    }

    void quadBufferUntil218_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<bool>("offered");

        // Quad buffer and Oculus are offered up to 55. From 56 both go and OpenXR appears, so each
        // row checks all three against one flag.
        QTest::newRow("2.9") << 44 << true;
        QTest::newRow("2.18") << 55 << true;
        QTest::newRow("2.19") << 56 << false;
        QTest::newRow("2.22") << 59 << false;
    }

    void quadBufferUntil218()
    {
        QFETCH(int, internalVersion);
        QFETCH(bool, offered);

        const Pr::SdkMeta &meta = Pr::getMeta(quint16(internalVersion));
        QCOMPARE(meta.stereoOptions.contains(Pr::StereoMode::QuadBuffer), offered);
        QCOMPARE(meta.stereoOptions.contains(Pr::StereoMode::Oculus), offered);
        QCOMPARE(meta.stereoOptions.contains(Pr::StereoMode::OpenXR), !offered);
        if (offered) {
            // The arguments are read only when the mode is present, so value() never returns a
            // default here.
            QCOMPARE(meta.stereoOptions.value(Pr::StereoMode::QuadBuffer).args,
                     QStringList({"-video_quad_buffer", "1"}));
        }
    }

    // Varjo is for Windows only, so this host never reads it: its three forms are read raw.
    void varjoForms_data()
    {
        // Varjo changes form across releases: plugin "AppVarjo" up to 51, plugin "Varjo" at 53 and
        // 54, then no plugin but the argument "-vr_app varjo". An empty expected string matches a
        // missing element, since text().get() gives "".
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("args");

        QTest::newRow("2.9") << "2.9" << "AppVarjo" << "";
        QTest::newRow("2.15") << "2.15" << "AppVarjo" << "";
        QTest::newRow("2.16") << "2.16" << "Varjo" << "";
        QTest::newRow("2.17") << "2.17" << "Varjo" << "";
        QTest::newRow("2.18") << "2.18" << "" << "-vr_app varjo";
        QTest::newRow("2.22") << "2.22" << "" << "-vr_app varjo";
    }

    void varjoForms()
    {
        QFETCH(QString, release);
        QFETCH(QString, plugin);
        QFETCH(QString, args);

        const QByteArray bytes = documentBytes(release);
        pugi::xml_document xml;
        QVERIFY(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
        // The Varjo entry is found by its name attribute inside stereo_options, not by position.
        const pugi::xml_node varjo = xml.document_element().child("stereo_options").find_child_by_attribute(
            "name", "varjo");
        QVERIFY(varjo);
        QCOMPARE(QString(varjo.child("platform").text().get()), QString("windows"));
        QCOMPARE(QString(varjo.child("plugin").text().get()), plugin);
        QCOMPARE(QString(varjo.child("args").text().get()), args);

        // Even though the raw entry exists, the parsed options must leave Varjo out on this host,
        // because its platform is "windows".
        QVERIFY(!Pr::SdkMeta::from_xml(bytes).stereoOptions.contains(Pr::StereoMode::Varjo));
    }

    void templatePlugins_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QStringList>("vr");
        QTest::addColumn<QStringList>("igDotNet");
        QTest::addColumn<QStringList>("igOther");

        // The C# (.NET) image-generator plugins stay the same in every row. Other APIs get no
        // internal plugins up to 49 and "ImageGenerator" from 51.
        const QStringList igNet{"ImageGenerator", "ImageGeneratorNet"};
        QTest::newRow("2.9") << 44 << QStringList{"AppVive", "AppOculus", "AppVarjo"} << igNet
                             << QStringList();
        QTest::newRow("2.14") << 49 << QStringList{"AppVive", "AppOculus", "AppVarjo"} << igNet
                              << QStringList();
        QTest::newRow("2.15") << 51 << QStringList{"AppVive", "AppOculus", "AppVarjo"} << igNet
                              << QStringList{"ImageGenerator"};
        QTest::newRow("2.18") << 55 << QStringList{"OpenVR", "Oculus"} << igNet
                              << QStringList{"ImageGenerator"};
        QTest::newRow("2.22") << 59 << QStringList{"OpenVR", "Oculus"} << igNet
                              << QStringList{"ImageGenerator"};
    }

    void templatePlugins()
    {
        QFETCH(int, internalVersion);
        QFETCH(QStringList, vr);
        QFETCH(QStringList, igDotNet);
        QFETCH(QStringList, igOther);

        const Pr::SdkMeta &meta = Pr::getMeta(quint16(internalVersion));
        // Vr and VrDnc must give the same plugin list, which switches from the App-prefixed names
        // to "OpenVR" and "Oculus" at 55.
        QCOMPARE(meta.getTemplateInfo(Pr::AppTemplate::Vr).plugins, vr);
        QCOMPARE(meta.getTemplateInfo(Pr::AppTemplate::VrDnc).plugins, vr);
        QCOMPARE(meta.getTemplateInternalPlugins(Pr::AppTemplate::Ig, Pr::AppApi::Cs_Dnc), igDotNet);
        QCOMPARE(meta.getTemplateInternalPlugins(Pr::AppTemplate::Ig, Pr::AppApi::Cpp_CMake), igOther);
        QCOMPARE(meta.getTemplateInfo(Pr::AppTemplate::Empty).plugins, QStringList());
    }

    void defaultTemplates_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::newRow("2.21") << 58;
        QTest::newRow("2.22") << 59;
    }

    void defaultTemplates()
    {
        QFETCH(int, internalVersion);

        const Pr::SdkMeta &meta = Pr::getMeta(quint16(internalVersion));
        // There are 32 default templates but only 8 distinct names, so several entries share a
        // name. Each entry must have a title, and a failure reports the entry's name.
        QCOMPARE(meta.defaultTemplates.size(), 32);
        QSet<QString> titled;
        for (const Pr::TemplateInfo &info : meta.defaultTemplates) {
            QVERIFY2(!info.title.isEmpty(), qPrintable(info.name));
            titled.insert(info.name);
        }
        QCOMPARE(titled.size(), 8);
        // The pair {"ig", "brakmor"} must not appear among the default templates.
        QVERIFY(!meta.defaultTemplates.contains({"ig", "brakmor"}));

        using Pr::AppApi;
        using Pr::AppTemplate;
        // Each tuple pairs a template and an API with the name and title expected back. Cpp_QMake
        // and Cpp_CMake_QtBased both resolve to "empty_cpp_qt", so one entry can serve several
        // APIs.
        const QVector<std::tuple<AppTemplate, AppApi, QString, QString>> telling{
            {AppTemplate::Empty, AppApi::BScript, "empty_bscript", "BrakmorScript Empty"},
            {AppTemplate::Empty, AppApi::Cpp_CMake, "empty_cpp", "C++ Empty"},
            {AppTemplate::Empty, AppApi::Cpp_QMake, "empty_cpp_qt", "C++ (Qt) Empty"},
            {AppTemplate::Empty, AppApi::Cpp_CMake_QtBased, "empty_cpp_qt", "C++ (Qt) Empty"},
            {AppTemplate::EmptyDnc, AppApi::Cs_Dnc, "empty_csharp", "C# Empty"},
            {AppTemplate::Ig, AppApi::Cs_Vs, "ig_csharp", "Image Generator C#"},
            {AppTemplate::Vr, AppApi::Cpp_GnuMake, "vr", "VR C++"},
        };
        for (const auto &[appTemplate, api, name, title] : telling) {
            // The lookup can come back empty, and the check just below ensures it is not before
            // its fields are read.
            const auto info = meta.getDefaultTemplate(appTemplate, api);
            QVERIFY(info);
            QCOMPARE(info->name, name);
            QCOMPARE(info->title, title);
        }
    }

    void requiredAndFeaturePlugins()
    {
        // Plugins are looked up by internal version and name. Besides its sections and editions,
        // ScenarioManager at 59 must list DataBridge as required.
        QCOMPARE(SdkMetaProvider::getPlugin(59, "ScenarioManager").requiredPlugins,
                 QStringList{"DataBridge"});
        const Pr::PluginInfo scenario = SdkMetaProvider::getPlugin(59, "ScenarioManager");
        QCOMPARE(scenario.section, 5);
        QCOMPARE(scenario.sectionName, QString("Specials"));
        QCOMPARE(scenario.editions, (QVector<Pr::Edition>{Pr::Edition::Cairn, Pr::Edition::Orrery}));
        // The AiDocs feature brings the MCPBridge plugin at 59, while 58 lists no plugin for it.
        QCOMPARE(SdkMetaProvider::getFeaturePlugins(59, Pr::Feature::AiDocs),
                 QStringList{"MCPBridge"});
        QCOMPARE(SdkMetaProvider::getFeaturePlugins(58, Pr::Feature::AiDocs), QStringList());
    }

    void renamedPlugins()
    {
        // At 53 the plugin is named "Surround" and keeps "AppSurround" as a deprecated name. Its
        // link text holds an HTML anchor.
        const Pr::PluginInfo surround = SdkMetaProvider::getPlugin(53, "Surround");
        QCOMPARE(surround.section, 2);
        QCOMPARE(surround.sectionName, QString("Multi-monitor"));
        QVERIFY(surround.supportsFullscreen);
        QCOMPARE(surround.editions, QVector<Pr::Edition>{Pr::Edition::Orrery});
        QCOMPARE(surround.deprecatedNames, QStringList{"AppSurround"});
        QVERIFY(surround.link.contains("<a href="));
        // At 51 the plugin still goes by "AppSurround" with no deprecated names. Looking up
        // "Surround" there returns an entry with an empty name, not a failure.
        QVERIFY(SdkMetaProvider::getPlugin(51, "AppSurround").deprecatedNames.isEmpty());
        QCOMPARE(SdkMetaProvider::getPlugin(51, "Surround").name, QString());
    }

    void customTasks_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QStringList>("tree");

        // Expected lines use exactly describe()'s format, including the double space where a path
        // is empty. The second Ferrow step is marked "keep", so it does not replace an existing
        // file.
        const QStringList ferrowSteps{
            ".create_dir  -> data/.editor2/ferrow [tag=ferrow_utils editions=28]",
            ".copy_file data/.editor2/ferrow/urls.json -> data/.editor2/ferrow/urls.json "
            "[tag=ferrow_utils editions=28 keep]",
        };
        const QString ferrowTask = "group [tag=ferrow_utils editions=28]";
        const QString pluginsFolder
            = ".create_dir  -> data/plugins/Brakmor [tag=plugins editions=28]";

        // Release 51 has no custom tasks. Rows for 53 through 57 are named by internal version and
        // all expect the same Ferrow group.
        QTest::newRow("2.15") << 51 << QStringList();
        for (const int version : {53, 54, 55, 56, 57})
            QTest::newRow(qPrintable(QString::number(version))) << version
                                                                << (QStringList(ferrowTask) + ferrowSteps);

        QStringList binders;
        // Binder groups are listed double first, then float, while the anim-scripts loop below
        // goes float then double. The comparison follows document order, so these orders must not
        // be swapped.
        for (const QString precision : {"double", "float"}) {
            const QString infix = precision == "double" ? "_double" : "";
            const QString code = precision == "double" ? "1" : "0";
            binders << ".group [tag=binaries apis=256 precision=" + code + "]";
            for (const QString file :
                 {"BrakmorCSPropertyBinder%1_x64.dll", "BrakmorCSPropertyBinder%1_x64d.dll",
                  "BrakmorCSPropertyBinder%1_x64.pdb", "BrakmorCSPropertyBinder%1_x64d.pdb"}) {
                // The infix fills %1: for double, "BrakmorCSPropertyBinder%1_x64.dll" becomes
                // "BrakmorCSPropertyBinder_double_x64.dll", and for float the infix is empty.
                const QString path = "bin/" + file.arg(infix);
                // Files carry apis and an os code (0 for the .dll and .pdb files, 1 for the .so
                // files) but no precision, which is set only on their group.
                binders << "..copy_file " + path + " -> " + path + " [tag=binaries apis=256 os=0]";
            }
            for (const QString file :
                 {"libBrakmorCSPropertyBinder%1_x64.so", "libBrakmorCSPropertyBinder%1_x64d.so"}) {
                const QString path = "bin/" + file.arg(infix);
                binders << "..copy_file " + path + " -> " + path + " [tag=binaries apis=256 os=1]";
            }
        }
        // Anim scripts are demo-sourced throughout. The linux group (os=1) comes before the
        // windows group (os=0), and each holds a float and a double subgroup three dots deep.
        QStringList animScripts{"group [tag=anim_scripts demo]",
                                ".create_dir  -> bin/anim_scripts [tag=anim_scripts demo]"};
        for (const QString os : {"linux", "windows"}) {
            const QString code = os == "linux" ? "1" : "0";
            animScripts << ".group [tag=anim_scripts demo os=" + code + "]";
            for (const QString precision : {"float", "double"}) {
                const QString infix = precision == "double" ? "_double" : "";
                animScripts << "..group [tag=anim_scripts demo precision="
                                   + QString(precision == "double" ? "1" : "0") + " os=" + code + "]";
                const QStringList files
                    = os == "linux" ? QStringList{"libBrakmorAnimScripts%1_x64.so",
                                                  "libBrakmorAnimScripts%1_x64d.so"}
                                    : QStringList{"BrakmorAnimScripts%1_x64.dll",
                                                  "BrakmorAnimScripts%1_x64d.dll"};
                for (const QString &file : files) {
                    const QString path = "bin/anim_scripts/" + file.arg(infix);
                    animScripts << "...copy_file " + path + " -> " + path
                                       + " [tag=anim_scripts demo os=" + code + "]";
                }
            }
        }
        // The AI docs entry copies a directory with an empty destination and the contents flag,
        // limited by a feature value.
        const QStringList aiDocs{
            "copy_dir utils/ai_docs ->  [tag=ai_docs features=64 contents]"};
        const QStringList sql{
            "group [tag=plugins]",
            ".group [tag=plugins plugin=sql]",
            "..copy_file bin/Qt6Sql.dll -> bin/Qt6Sql.dll [tag=plugins os=0 plugin=sql]",
            "..copy_file bin/libQt6Sql.so.6 -> bin/libQt6Sql.so.6 [tag=plugins os=1 plugin=sql]",
            "..copy_dir bin/sqldrivers -> bin/sqldrivers [tag=plugins plugin=sql]",
        };
        // The C# group wraps the binder groups, which were already written one level deep.
        const QStringList csharp = QStringList{"group [tag=binaries apis=256]"} + binders;

        // Release 2.21 copies the whole Ferrow plugin directory. Release 2.22 copies a single
        // Ferrow.brk file instead and adds WinPixEventRuntime.dll between the C# group and the sql
        // plugin.
        QTest::newRow("2.21")
            << 58
            << QStringList(ferrowTask) + ferrowSteps
                   + QStringList{pluginsFolder,
                                 ".copy_dir data/plugins/Brakmor/Ferrow -> "
                                 "data/plugins/Brakmor/Ferrow [tag=plugins editions=28]"}
                   + aiDocs + csharp + sql + animScripts;
        QTest::newRow("2.22")
            << 59
            << QStringList(ferrowTask) + ferrowSteps
                   + QStringList{pluginsFolder,
                                 ".copy_file data/plugins/Brakmor/Ferrow.brk -> "
                                 "data/plugins/Brakmor/Ferrow.brk [tag=plugins editions=28]"}
                   + aiDocs + csharp
                   + QStringList{"copy_file bin/WinPixEventRuntime.dll -> "
                                 "bin/WinPixEventRuntime.dll [tag=binaries os=0]"}
                   + sql + animScripts;
    }

    // The whole tree, one line per task with what it inherited.
    void customTasks()
    {
        QFETCH(int, internalVersion);
        QFETCH(QStringList, tree);

        const QStringList actual = describe(SdkMetaProvider::getCustomTasks(quint16(internalVersion)));
        // On a mismatch, each differing index is printed with both sides before the comparison
        // fails. value() returns an empty string past the end, so a length difference shows up as
        // empty lines.
        if (actual != tree) {
            for (int i = 0; i < qMax(actual.size(), tree.size()); ++i) {
                const QString a = actual.value(i);
                const QString e = tree.value(i);
                if (a != e)
                    qWarning("line %d\n  actual   %s\n  expected %s", i, qPrintable(a), qPrintable(e));
            }
        }
        QCOMPARE(actual, tree);
    }
};

// Runs the tests under a console application without a GUI.
QTEST_GUILESS_MAIN(tst_SdkMetaDocuments)
#include "tst_sdkmetadocuments.moc"
