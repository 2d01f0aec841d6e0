// Reading of small metadata documents: the syntax of each section, what is skipped, and what a
// value that makes no sense does.

#include <project/AppApiKeys.h>
#include <project/sdkmeta/SdkMeta.h>

#include <fakes/base/LogCapture.h>

#include <QTest>

using Pr::AppApi;
using Pr::CustomTask;
using Pr::Edition;
using Pr::SdkMeta;

// Feeds small hand-written metadata documents to SdkMeta::from_xml and checks what each section
// yields: plugin entries, section titles, features, monitor and stereo options, template plugins,
// plugin samples, default templates, SDK dependencies and nested custom tasks. document() wraps
// section markup in an XML declaration and a root element, pluginEntry() builds a minimal plugin
// with room for extra children, and pluginNames() flattens the parsed list. Fakes::LogCapture
// records the messages emitted while parsing, so tests can require exactly one message of a given
// level and the Project category. QtMsgType is declared a metatype so that it can serve as a QTest
// data column.
Q_DECLARE_METATYPE(QtMsgType)

namespace {

QByteArray document(const QByteArray &sections)
{
    // Plain concatenation, so an empty argument still gives a well-formed document with an empty
    // root.
    return "<?xml version=\"1.0\"?>\n<brakmor>" + sections + "</brakmor>";
}

QByteArray pluginEntry(const QByteArray &name, const QByteArray &more = {})
{
    // Section 1 and the orrery edition give an ordinary entry, so a test that adds one child, such
    // as <os>, differs from a normal entry only in that child; the extra markup lands inside
    // <plugin>, after <editions>.
    return "<plugin><name>" + name + "</name><section>1</section><editions><edition>orrery</edition>"
           "</editions>" + more + "</plugin>";
}

QStringList pluginNames(const SdkMeta &meta)
{
    QStringList names;
    for (const Pr::PluginInfo &plugin : meta.plugins)
        names << plugin.name;
    return names;
}

QStringList projectWarnings(const Fakes::LogCapture &log)
{
    // Keeps only warning-level texts in the Project category; messages of other levels are left
    // out.
    return log.texts(QtWarningMsg, "Project");
}

} // namespace

class tst_SdkMetaReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pluginEntry()
    {
        // The entry's tag name does not matter, the comment is skipped, and only the first <name>
        // counts. CDATA in <link> is taken verbatim. Edition names are trimmed and matched without
        // regard to case, and platinum, which names no edition, is dropped.
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <plugins>
                <!-- a comment between the entries -->
                <anything>
                    <name>Surround</name>
                    <name>Second name</name>
                    <link><![CDATA[Three monitors. <a href="../s">More</a>]]></link>
                    <section>2</section>
                    <supports_fullscreen>0</supports_fullscreen>
                    <editions>
                        <edition> ORRERY </edition>
                        <edition>platinum</edition>
                        <edition>Cairn</edition>
                    </editions>
                    <deprecated_names>AppSurround,OldSurround</deprecated_names>
                    <required_plugins>A,,B</required_plugins>
                    <dependencies>
                        <file>lib/a.so</file>
                        <file os="linux" api="csdnc" precision="Double">lib/b.so</file>
                    </dependencies>
                </anything>
            </plugins>)"));

        QCOMPARE(meta.plugins.size(), 1);
        const Pr::PluginInfo &plugin = meta.plugins.first();
        QCOMPARE(plugin.name, QString("Surround"));
        QCOMPARE(plugin.link,
                 QString(R"(Three monitors. <a href="../s">More</a>)"));
        QCOMPARE(plugin.section, 2);
        // With no <ui> section titles in the document, section 2 gets an empty title.
        QCOMPARE(plugin.sectionName, QString());
        QVERIFY(!plugin.supportsFullscreen);
        QCOMPARE(plugin.editions, (QVector<Edition>{Edition::Orrery, Edition::Cairn}));
        QCOMPARE(plugin.deprecatedNames, (QStringList{"AppSurround", "OldSurround"}));
        // required_plugins keeps the empty piece between the two commas.
        QCOMPARE(plugin.requiredPlugins, (QStringList{"A", "", "B"}));
        QCOMPARE(plugin.dependencies.size(), 2);
        // A file with no attributes is cross-platform, for both precisions and for no particular
        // API; csdnc maps to Cs_Dnc.
        QCOMPARE(plugin.dependencies[0], (Pr::Dependency{"lib/a.so", Utils::OsType::Cross,
                                                          Pr::Precision::Both, tl::nullopt}));
        QCOMPARE(plugin.dependencies[1], (Pr::Dependency{"lib/b.so", Utils::OsType::Linux,
                                                          Pr::Precision::Double, AppApi::Cs_Dnc}));
        // The lookup by name returns an entry equal to the one in the list.
        QCOMPARE(meta.pluginsByName.value("Surround"), plugin);
    }

    void pluginDefaults()
    {
        const SdkMeta meta = SdkMeta::from_xml(document("<plugins><plugin/></plugins>"));

        QCOMPARE(meta.plugins.size(), 1);
        QCOMPARE(meta.plugins.first().section, 0);
        // A read entry with no <supports_fullscreen> has it off.
        QVERIFY(!meta.plugins.first().supportsFullscreen);
        QVERIFY(meta.plugins.first().deprecatedNames.isEmpty());
        QVERIFY(meta.plugins.first().requiredPlugins.isEmpty());
        QVERIFY(meta.plugins.first().editions.isEmpty());
        // The type's own default is on, which is why a failed getPlugin lookup reports fullscreen
        // support while a bare read entry does not.
        QVERIFY(Pr::PluginInfo().supportsFullscreen);
    }

    void emptyDeprecatedNamesHoldOneEmptyName()
    {
        const SdkMeta meta = SdkMeta::from_xml(
            document("<plugins>" + ::pluginEntry("A", "<deprecated_names/>") + "</plugins>"));
        // An empty <deprecated_names/> gives a list holding one empty string; a missing element
        // leaves the list empty.
        QCOMPARE(meta.plugins.first().deprecatedNames, QStringList{QString()});
    }

    void pluginsOfThisOs_data()
    {
        QTest::addColumn<QByteArray>("os");
        QTest::addColumn<bool>("read");

        // The <os> text decides whether an entry is read. A missing element, linux in any case,
        // and cross are kept. windows, an empty element, a padded value and an unknown name are
        // dropped, so the value is matched without regard to case but is not trimmed.
        QTest::newRow("no os element") << QByteArray() << true;
        QTest::newRow("windows") << QByteArray("<os>windows</os>") << false;
        QTest::newRow("linux") << QByteArray("<os>linux</os>") << true;
        QTest::newRow("LINUX") << QByteArray("<os>LINUX</os>") << true;
        QTest::newRow("cross") << QByteArray("<os>cross</os>") << true;
        QTest::newRow("empty os element") << QByteArray("<os/>") << false;
        QTest::newRow("blank around linux") << QByteArray("<os> linux </os>") << false;
        QTest::newRow("unknown os") << QByteArray("<os>beos</os>") << false;
    }

    void pluginsOfThisOs()
    {
        QFETCH(QByteArray, os);
        QFETCH(bool, read);

        // B has no <os> and is always kept, so only A's filtering varies, and the lookup map must
        // follow the list.
        const SdkMeta meta = SdkMeta::from_xml(
            document("<plugins>" + ::pluginEntry("A", os) + ::pluginEntry("B") + "</plugins>"));

        QCOMPARE(pluginNames(meta), read ? QStringList({"A", "B"}) : QStringList{"B"});
        QCOMPARE(meta.pluginsByName.contains("A"), read);
    }

    void laterEntryOfANameWinsTheLookup()
    {
        const SdkMeta meta = SdkMeta::from_xml(document(
            "<plugins>" + ::pluginEntry("A", "<deprecated_names>first</deprecated_names>")
            + ::pluginEntry("A", "<deprecated_names>second</deprecated_names>") + "</plugins>"));

        // Both entries stay in the list in document order, but the lookup map keeps the later one.
        QCOMPARE(pluginNames(meta), (QStringList{"A", "A"}));
        QCOMPARE(meta.pluginsByName.value("A").deprecatedNames, QStringList{"second"});
    }

    void sectionTitles()
    {
        // A repeated order replaces the earlier title, so section 1 shows "Stereo 3D". Section 9
        // has no title and gets an empty one, and the text "two" reads as section 0.
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <ui><sections>
                <section order="1">Stereo</section>
                <section order="2">Monitors</section>
                <section order="1">Stereo 3D</section>
            </sections></ui>
            <plugins>
                <plugin><name>A</name><section>1</section></plugin>
                <plugin><name>B</name><section>2</section></plugin>
                <plugin><name>C</name><section>9</section></plugin>
                <plugin><name>D</name><section>two</section></plugin>
            </plugins>)"));

        QStringList titles;
        for (const Pr::PluginInfo &plugin : meta.plugins)
            titles << plugin.sectionName;
        QCOMPARE(titles, (QStringList{"Stereo 3D", "Monitors", "", ""}));
        QCOMPARE(meta.plugins[3].section, 0);
        // The lookup by name sees the same titles as the list.
        QCOMPARE(meta.pluginsByName.value("B").sectionName, QString("Monitors"));
    }

    void features()
    {
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <features>
                <feature><name>component_system</name>
                    <editions><edition>tessel</edition></editions></feature>
                <feature><name>Build_Tool</name></feature>
                <feature><name>rt_generator</name>
                    <apis><api> GNUMAKECPP </api><api>cobol</api><api>cmakecpp</api></apis></feature>
                <feature><name>editor_plugin</name><apis/></feature>
                <feature><name>ai_docs</name><plugins>MCPBridge,,X</plugins></feature>
            </features>)"));

        // The <feature> named Build_Tool yields no entry, so four of the five are read, in
        // document order.
        QCOMPARE(meta.features.size(), 4);
        QCOMPARE(meta.features[0].feature, Pr::Feature::ComponentSystem);
        QCOMPARE(meta.features[0].editions, QVector<Edition>{Edition::Tessel});
        // A feature without <apis> applies to every API, while an empty <apis/> applies to none.
        QCOMPARE(meta.features[0].apis, Pr::getAllApis());
        // API names are trimmed and matched without regard to case, and cobol, which names no API,
        // is dropped from the set.
        QCOMPARE(meta.features[1].apis, (QSet<AppApi>{AppApi::Cpp_GnuMake, AppApi::Cpp_CMake}));
        QCOMPARE(meta.features[2].apis, QSet<AppApi>());
        // Unlike template plugin lists, feature plugin lists keep empty pieces.
        QCOMPARE(meta.features[3].plugins, (QStringList{"MCPBridge", "", "X"}));
        QVERIFY(meta.features[0].plugins.isEmpty());
    }

    void outputModes()
    {
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <monitor_options>
                <monitor_option name="wall_2x1"><plugin>AppWall</plugin>
                    <args>-width  2 -height 1</args></monitor_option>
                <monitor_option name="PROJECTION"><platform>windows</platform>
                    <plugin>Projection</plugin></monitor_option>
                <monitor_option name="wall_2x1"><plugin>Wall</plugin></monitor_option>
            </monitor_options>
            <stereo_options>
                <stereo_option name="varjo"><platform>windows</platform><plugin>Varjo</plugin></stereo_option>
                <stereo_option name="vive"><platform>cross</platform>
                    <args>-vr_app openvr</args></stereo_option>
                <stereo_option name="anaglyph"><defines>X</defines>
                    <command>render_viewport_mode 8 &amp;&amp; render_panorama_fisheye_fov 180</command>
                </stereo_option>
            </stereo_options>)"));

        // Option names match without regard to case (PROJECTION). A later wall_2x1 replaces the
        // earlier one, args included. The Projection option is kept despite its windows
        // <platform>.
        QCOMPARE(meta.monitorOptions.size(), 2);
        QCOMPARE(meta.monitorOptions.value(Pr::MonitorMode::Wall_2x1).plugin, QString("Wall"));
        QVERIFY(meta.monitorOptions.value(Pr::MonitorMode::Wall_2x1).args.isEmpty());
        QCOMPARE(meta.monitorOptions.value(Pr::MonitorMode::Projection).plugin, QString("Projection"));

        QCOMPARE(meta.stereoOptions.size(), 2);
        // A stereo option with a windows <platform> is dropped, while one with cross is kept.
        QVERIFY(!meta.stereoOptions.contains(Pr::StereoMode::Varjo));
        QCOMPARE(meta.stereoOptions.value(Pr::StereoMode::Vive).args,
                 (QStringList{"-vr_app", "openvr"}));
        const Pr::VideoOption anaglyph = meta.stereoOptions.value(Pr::StereoMode::Anaglyph);
        QCOMPARE(anaglyph.defines, QString("X"));
        // &amp;&amp; is XML escaping, so the command holds a plain "&&".
        QCOMPARE(anaglyph.command,
                 QString("render_viewport_mode 8 && render_panorama_fisheye_fov 180"));
    }

    void argsSplitAtBlanks()
    {
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <monitor_options><monitor_option name="wall_2x1">
                <args>  -width  2 -height 1 </args></monitor_option></monitor_options>)"));
        // Args split at runs of whitespace, and leading and trailing blanks add no empty pieces,
        // giving four arguments.
        QCOMPARE(meta.monitorOptions.value(Pr::MonitorMode::Wall_2x1).args,
                 (QStringList{"-width", "2", "-height", "1"}));
    }

    void templatePlugins()
    {
        // Template plugin lists drop empty pieces, and the name " IG " is trimmed and matched
        // without regard to case. templatePlugins keeps all three elements, yet getTemplateInfo
        // returns the first vr, not the later one.
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <template_plugins>
                <template name="vr"><plugins>OpenVR,,Oculus,</plugins>
                    <startup_plugins>S1,S2</startup_plugins></template>
                <template name=" IG ">
                    <internal_plugins api="csdnc">IG,IGNet</internal_plugins>
                    <internal_plugins>Old</internal_plugins>
                    <internal_plugins>IG</internal_plugins>
                    <internal_plugins api="cobol">Never</internal_plugins>
                    <internal_plugins api="cmakecpp"></internal_plugins>
                </template>
                <template name="vr"><plugins>Later</plugins></template>
            </template_plugins>)"));

        QCOMPARE(meta.templatePlugins.size(), 3);
        const Pr::AppTemplateInfo vr = meta.getTemplateInfo(Pr::AppTemplate::Vr);
        QCOMPARE(vr.plugins, (QStringList{"OpenVR", "Oculus"}));
        QCOMPARE(vr.startupPlugins, (QStringList{"S1", "S2"}));
        const Pr::AppTemplateInfo ig = meta.getTemplateInfo(Pr::AppTemplate::Ig);
        // Among the lists without an api, the later one replaces Old. The cobol list is dropped,
        // leaving csdnc and cmakecpp in the map by API.
        QCOMPARE(ig.internalPlugins, QStringList{"IG"});
        QCOMPARE(ig.internalPluginsByApi.size(), 2);
        QCOMPARE(meta.getTemplateInternalPlugins(Pr::AppTemplate::Ig, AppApi::Cs_Dnc),
                 (QStringList{"IG", "IGNet"}));
        // An empty list of the API is still the API's list.
        QCOMPARE(meta.getTemplateInternalPlugins(Pr::AppTemplate::Ig, AppApi::Cpp_CMake),
                 QStringList());
        // An API with no list of its own falls back to the list without an api.
        QCOMPARE(meta.getTemplateInternalPlugins(Pr::AppTemplate::Ig, AppApi::Cpp_GnuMake),
                 QStringList{"IG"});
        // For EmptyDnc the info reports Pr::AppTemplate::Empty and no plugins, since the document
        // defines no such template.
        QCOMPARE(meta.getTemplateInfo(Pr::AppTemplate::EmptyDnc).appTemplate, Pr::AppTemplate::Empty);
        QVERIFY(meta.getTemplateInfo(Pr::AppTemplate::EmptyDnc).plugins.isEmpty());
    }

    void pluginSamples()
    {
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <editor_plugins sources_path="source/plugins"><samples>
                <sample name="MaterialsPlugin" vendor="Brakmor"/>
                <sample name="AssetsPlugin"/>
            </samples></editor_plugins>)"));

        QCOMPARE(meta.editorPluginsSourcePath, QString("source/plugins"));
        // A sample without a vendor attribute gets an empty vendor. The missing engine section
        // leaves an empty path and no samples.
        QCOMPARE(meta.editorPluginSamples,
                 (QVector<Pr::PluginSampleInfo>{{"MaterialsPlugin", "Brakmor"}, {"AssetsPlugin", ""}}));
        QCOMPARE(meta.enginePluginsSourcePath, QString());
        QVERIFY(meta.enginePluginSamples.isEmpty());
    }

    void defaultTemplates()
    {
        // The later of the two ig mappings wins, and the later of the two ig_cpp titles wins. The
        // EMPTY_CPP info entry does not supply the title for empty_cpp.
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <templates>
                <supported>true</supported>
                <default_templates>
                    <mapping>
                        <template name="empty" api="cmakecpp">empty_cpp</template>
                        <template name="empty" api="CSDNC">empty_csharp</template>
                        <template name="ig" api="cmakecpp">ig</template>
                        <template name="ig" api="cmakecpp">ig_cpp</template>
                        <template name="vr" api="cmakecpp">untitled</template>
                    </mapping>
                    <info>
                        <template name="ig_cpp"><title>First</title></template>
                        <template name="ig_cpp"><title>Image Generator C++</title></template>
                        <template name="EMPTY_CPP"><title>Wrong case</title></template>
                        <template name="empty_cpp"><title>C++ Empty</title></template>
                    </info>
                </default_templates>
            </templates>)"));

        QVERIFY(meta.templatesSupported);
        // Four default-template entries are expected from the five mappings.
        QCOMPARE(meta.defaultTemplates.size(), 4);
        QCOMPARE(meta.getDefaultTemplate(Pr::AppTemplate::Empty, AppApi::Cpp_CMake),
                 (Pr::TemplateInfo{"empty_cpp", "C++ Empty"}));
        // The mapping for empty with CSDNC gives no template for Cs_Dnc.
        QVERIFY(!meta.getDefaultTemplate(Pr::AppTemplate::Empty, AppApi::Cs_Dnc));
        QCOMPARE(meta.getDefaultTemplate(Pr::AppTemplate::IgVr, AppApi::Cpp_CMake),
                 (Pr::TemplateInfo{"ig_cpp", "Image Generator C++"}));
        // vr maps to a name that has no info entry, so the result has an empty title rather than
        // being absent.
        QCOMPARE(meta.getDefaultTemplate(Pr::AppTemplate::Vr, AppApi::Cpp_CMake),
                 (Pr::TemplateInfo{"untitled", ""}));

        // templatesSupported is false both for a <templates> with no <supported> and for a
        // document with no <templates> at all.
        QVERIFY(!SdkMeta::from_xml(document("<templates/>")).templatesSupported);
        QVERIFY(!SdkMeta::from_xml(document("")).templatesSupported);
    }

    void sdkDependencies()
    {
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <sdk><dependencies>
                <dependency>bin/a.so</dependency>
                <dependency os="windows" precision="float">bin/b.dll</dependency>
            </dependencies></sdk>)"));

        // With no attributes a dependency is cross-platform for both precisions; os and precision
        // are read when given, and api stays empty in both.
        QCOMPARE(meta.sdkDependencies,
                 (QVector<Pr::Dependency>{
                     {"bin/a.so", Utils::OsType::Cross, Pr::Precision::Both, tl::nullopt},
                     {"bin/b.dll", Utils::OsType::Win, Pr::Precision::Float, tl::nullopt}}));
    }

    void customTaskAttributes()
    {
        // Attribute lists split at commas, with pieces trimmed and matched without regard to case;
        // empty and unknown pieces are dropped, so the editions list gives Orrery and Cairn. "
        // Double " is trimmed as well.
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <custom_tasks>
                <task type="copy_file" src_dst_path="a/b" dst_path="c" replace="false"
                      tag_only_children="yes" source="demo" editions=" orrery, platinum,,CAIRN"
                      apis="csdnc ,vscs" required_features="ai_docs,AI_DOCS,editor_plugin"
                      precision=" Double " os="linux" plugin="sql" tag="binaries"/>
                <task type="create_dir" dst_path="only/destination"/>
                <task type="copy_dir" src_dst_path="x" src_path="y"/>
            </custom_tasks>)"));

        QCOMPARE(meta.customTasks.size(), 3);
        const CustomTask &copy = meta.customTasks[0];
        QCOMPARE(copy.type, CustomTask::Type::CopyFile);
        // src_dst_path fills whichever path is not given on its own: here dst_path gives c, so
        // srcPath becomes a/b; in the third task src_path gives y, so dstPath becomes x.
        QCOMPARE(copy.srcPath, QString("a/b"));
        QCOMPARE(copy.dstPath, QString("c"));
        QVERIFY(!copy.replace);
        QVERIFY(copy.tagOnlyChildren);
        QCOMPARE(copy.source, CustomTask::Source::Demo);
        QCOMPARE(copy.editions, Pr::Editions(Edition::Orrery) | Edition::Cairn);
        QCOMPARE(copy.apis, Pr::AppApis(AppApi::Cs_Dnc) | AppApi::Cs_Vs);
        QCOMPARE(copy.requiredFeatures, Pr::Features(Pr::Feature::AiDocs) | Pr::Feature::EditorPlugin);
        QCOMPARE(copy.precision, Pr::Precision::Double);
        QCOMPARE(copy.os, Utils::OsType::Linux);
        QCOMPARE(copy.plugin, QString("sql"));
        QCOMPARE(copy.tag, QString("binaries"));

        const CustomTask &create = meta.customTasks[1];
        QCOMPARE(create.type, CustomTask::Type::CreateDir);
        QCOMPARE(create.srcPath, QString());
        QCOMPARE(create.dstPath, QString("only/destination"));
        // The defaults for a task without these attributes: replace on, tagOnlyChildren off,
        // source Sdk, os Cross, and an empty source path.
        QVERIFY(create.replace);
        QVERIFY(!create.tagOnlyChildren);
        QCOMPARE(create.source, CustomTask::Source::Sdk);
        QCOMPARE(create.os, Utils::OsType::Cross);

        QCOMPARE(meta.customTasks[2].srcPath, QString("y"));
        QCOMPARE(meta.customTasks[2].dstPath, QString("x"));
    }

    // Conditions and the source pass down; the step, the paths, the copy flags and the precision
    // do not.
    void customTaskInheritance()
    {
        // middle has no attributes, and inner sets only tag, editions and os, so inherited and
        // overridden values can be seen side by side.
        const SdkMeta meta = SdkMeta::from_xml(document(R"(
            <custom_tasks>
                <task editions="orrery" apis="csdnc" required_features="ai_docs" os="windows"
                      plugin="sql" tag="outer" source="demo" precision="double"
                      type="copy_dir" src_dst_path="p" replace="false" tag_only_children="true">
                    <!-- nested -->
                    <task>
                        <task tag="inner" editions="gantry" os="cross"/>
                    </task>
                </task>
            </custom_tasks>)"));

        const CustomTask &outer = meta.customTasks.first();
        QCOMPARE(outer.children.size(), 1);
        const CustomTask &middle = outer.children.first();
        // A child without a type is a plain group (None) even under a copy_dir task.
        QCOMPARE(middle.type, CustomTask::Type::None);
        QCOMPARE(middle.tag, QString("outer"));
        QCOMPARE(middle.editions, Pr::Editions(Edition::Orrery));
        QCOMPARE(middle.apis, Pr::AppApis(AppApi::Cs_Dnc));
        QCOMPARE(middle.requiredFeatures, Pr::Features(Pr::Feature::AiDocs));
        QCOMPARE(middle.os, Utils::OsType::Win);
        QCOMPARE(middle.plugin, QString("sql"));
        QCOMPARE(middle.source, CustomTask::Source::Demo);
        QCOMPARE(middle.precision, Pr::Precision::Both);
        QCOMPARE(middle.srcPath, QString());
        QCOMPARE(middle.dstPath, QString());
        QVERIFY(middle.replace);
        QVERIFY(!middle.tagOnlyChildren);

        const CustomTask &inner = middle.children.first();
        QCOMPARE(inner.tag, QString("inner"));
        // An attribute on a child replaces the inherited value rather than adding to it: editions
        // become Gantry alone and cross overrides windows, while apis still come from the outer
        // task two levels up.
        QCOMPARE(inner.editions, Pr::Editions(Edition::Gantry));
        QCOMPARE(inner.os, Utils::OsType::Cross);
        QCOMPARE(inner.apis, Pr::AppApis(AppApi::Cs_Dnc));
    }

    void valuesThatMakeNoSense_data()
    {
        QTest::addColumn<QByteArray>("sections");
        QTest::addColumn<QtMsgType>("level");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("plugins");
        QTest::addColumn<int>("monitorModes");
        QTest::addColumn<int>("stereoModes");
        QTest::addColumn<int>("templates");
        QTest::addColumn<int>("dependencies");
        QTest::addColumn<QStringList>("tasks");

        // Each row holds one bad value. The counts give how many entries each section should keep,
        // and tasks lists the top-level tags with each child's tag after a dot.
        const QByteArray plugins = "<plugins>" + ::pluginEntry("A") + "</plugins>";
        const QByteArray monitors = R"(<monitor_options><m name="single"/><m name="wall_9x9"/>
                                       <m name="projection"/></monitor_options>)";
        const QByteArray stereos = R"(<stereo_options><s name="disabled"/><s name="hologram"/>
                                      </stereo_options>)";
        const QByteArray templates = R"(<template_plugins><t name="vr"/><t name="ar"/>
                                        </template_plugins>)";

        // An unknown type is logged as critical and drops the task together with its child; the
        // siblings before and after it are still read.
        QTest::newRow("unknown task type")
            << QByteArray(R"(<custom_tasks><task tag="kept"/>
                   <task type="copy_files" tag="skipped"><task tag="child"/></task>
                   <task tag="after"/></custom_tasks>)")
            << QtCriticalMsg << "Sdk Meta: Unexpected task type copy_files" << 0 << 0 << 0 << 0 << 0
            << QStringList{"kept", "after"};
        // An unknown source drops only that child, and its sibling with source demo stays under
        // kept.
        QTest::newRow("unknown task source")
            << QByteArray(R"(<custom_tasks><task tag="kept"><task source="web" tag="skipped"/>
                   <task source="demo" tag="demo"/></task></custom_tasks>)")
            << QtCriticalMsg << "Sdk Meta: Unexpected task source web" << 0 << 0 << 0 << 0 << 0
            << QStringList{"kept", ".demo"};
        // An unknown precision is logged only as a warning, yet the task and its child are still
        // dropped.
        QTest::newRow("unknown task precision")
            << QByteArray(R"(<custom_tasks><task precision="half" tag="skipped"><task/></task>
                   <task precision="float" tag="kept"/></custom_tasks>)")
            << QtWarningMsg << "Sdk Meta: Skipping a task of unknown precision half" << 0 << 0 << 0
            << 0 << 0 << QStringList{"kept"};
        // Option elements may have any tag: single and projection stay, wall_9x9 goes, and the
        // plugin section is unaffected.
        QTest::newRow("unknown monitor mode")
            << plugins + monitors << QtWarningMsg
            << "Sdk Meta: Skipping an unknown monitor mode wall_9x9" << 1 << 2 << 0 << 0 << 0
            << QStringList();
        QTest::newRow("unknown stereo mode")
            << plugins + stereos << QtWarningMsg
            << "Sdk Meta: Skipping an unknown stereo mode hologram" << 1 << 0 << 1 << 0 << 0
            << QStringList();
        // vr stays and ar is dropped, with the plugin entry still read.
        QTest::newRow("unknown application template")
            << plugins + templates << QtWarningMsg
            << "Sdk Meta: Skipping an unknown application template ar" << 1 << 0 << 0 << 1 << 0
            << QStringList();
        // Only the dependency with the bad api is dropped; y stays.
        QTest::newRow("unknown dependency api")
            << QByteArray(R"(<sdk><dependencies><d api="cobol">x</d><d api="csdnc">y</d>
                   </dependencies></sdk>)")
            << QtWarningMsg << "Sdk Meta: Skipping a dependency of unknown api cobol" << 0 << 0 << 0
            << 0 << 1 << QStringList();
        // Only the dependency with the bad precision is dropped; y, with no precision, stays.
        QTest::newRow("unknown dependency precision")
            << QByteArray(R"(<sdk><dependencies><d precision="half">x</d><d>y</d>
                   </dependencies></sdk>)")
            << QtWarningMsg << "Sdk Meta: Skipping a dependency of unknown precision half" << 0 << 0
            << 0 << 0 << 1 << QStringList();
    }

    // The entry is left out with one line; everything else of the document is read.
    void valuesThatMakeNoSense()
    {
        QFETCH(QByteArray, sections);
        QFETCH(QtMsgType, level);
        QFETCH(QString, line);
        QFETCH(int, plugins);
        QFETCH(int, monitorModes);
        QFETCH(int, stereoModes);
        QFETCH(int, templates);
        QFETCH(int, dependencies);
        QFETCH(QStringList, tasks);

        // The capture is created before parsing so that it records what from_xml emits.
        Fakes::LogCapture log;
        const SdkMeta meta = SdkMeta::from_xml(document(sections));

        // Exactly one message overall: the bad value is reported once and nothing else is logged.
        QCOMPARE(log.messages().size(), 1);
        QCOMPARE(log.messages().first().type, level);
        QCOMPARE(log.messages().first().category, QString("Project"));
        QCOMPARE(log.messages().first().text, line);
        QCOMPARE(meta.plugins.size(), plugins);
        QCOMPARE(meta.monitorOptions.size(), monitorModes);
        QCOMPARE(meta.stereoOptions.size(), stereoModes);
        QCOMPARE(meta.templatePlugins.size(), templates);
        QCOMPARE(meta.sdkDependencies.size(), dependencies);
        QStringList tags;
        for (const CustomTask &task : meta.customTasks) {
            tags << task.tag;
            for (const CustomTask &child : task.children)
                tags << "." + child.tag;
        }
        QCOMPARE(tags, tasks);
    }

    void documentsThatDoNotParse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("plugins");

        // Empty bytes and text that is not XML both fail before any element is found, leaving no
        // plugins.
        QTest::newRow("empty") << QByteArray() << "No document element found" << QStringList();
        // A document cut inside a tag keeps the entries parsed before the cut, including B, whose
        // name was complete.
        QTest::newRow("cut short")
            << "<brakmor><plugins>" + ::pluginEntry("A") + "<plugin><name>B</name><sect"
            << "Error parsing start element tag" << QStringList{"A", "B"};
        QTest::newRow("not xml") << QByteArray("plugins: [A]") << "No document element found"
                                 << QStringList();
    }

    // One warning with the parser's description; what was read before the fault is kept.
    void documentsThatDoNotParse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, description);
        QFETCH(QStringList, plugins);

        Fakes::LogCapture log;
        const SdkMeta meta = SdkMeta::from_xml(bytes);

        const QStringList warnings = projectWarnings(log);
        QCOMPARE(warnings.size(), 1);
        // Only the prefix is fixed; the parser's description must follow the fixed text, and the
        // full warning is printed on failure.
        QVERIFY2(warnings.first().startsWith("Sdk Meta: The document does not parse: " + description),
                 qPrintable(warnings.first()));
        // The parse warning is the only message logged.
        QCOMPARE(log.messages().size(), 1);
        QCOMPARE(pluginNames(meta), plugins);
    }

    void anyRootElementAndOnlyTheFirstSection()
    {
        // The root may have any tag and unknown sections are skipped; only the first <plugins> is
        // read, so B in the second is ignored.
        const SdkMeta meta = SdkMeta::from_xml(
            "<other><unknown/><plugins>" + ::pluginEntry("A") + "</plugins><plugins>"
            + ::pluginEntry("B") + "</plugins></other>");
        QCOMPARE(pluginNames(meta), QStringList{"A"});
    }
};

QTEST_GUILESS_MAIN(tst_SdkMetaReader)
#include "tst_sdkmetareader.moc"
