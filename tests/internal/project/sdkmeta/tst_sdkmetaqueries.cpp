// Which release answers for an internal version, and what the queries pick from its records.

#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/SdkMetaTable.h>

#include <QFile>
#include <QTest>
#include <QThread>

#include <pugixml.hpp>

#include <memory>
#include <vector>

using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Edition;
using Pr::SdkMetaProvider;

namespace {

// Checks the queries over each release's SDK metadata table: which table answers for any quint16
// internal version, and what the plugin, feature, output-mode, template, sample and custom-task
// queries pick from it. Most tests go through SdkMetaProvider, and several compare its answers
// with Pr::getMeta's table for the same version. Table identity is checked by comparing the
// addresses that Pr::getMeta returns, so two versions share a table exactly when they get the same
// reference. The sdk() helper builds a Pr::Sdk holding only an id, an internal version and an
// edition (Orrery by default), so the overloads that take an Sdk can be tested like the ones that
// take a bare version. windowsPlugins reads a release document straight through pugixml, which
// gives a list that does not depend on the reader under test.
Pr::Sdk sdk(quint16 internalVersion, Edition edition = Edition::Orrery)
{
    Pr::Sdk result;
    result.id = "sdk";
    result.internalVersion = internalVersion;
    result.edition = edition;
    return result;
}

// The names of the plugins that a document limits to Windows.
QSet<QString> windowsPlugins(const QString &resource)
{
    // QFile is used rather than a pugixml file load so that ":/" resource paths resolve; the bytes
    // are then passed to pugixml as a buffer.
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    pugi::xml_document xml;
    xml.load_buffer(bytes.constData(), size_t(bytes.size()));
    QSet<QString> names;
    // Every direct child of <plugins> counts, whatever its tag, and the <os> text must equal
    // "windows" byte for byte, so a padded or differently cased value is not collected.
    for (const pugi::xml_node &plugin : xml.document_element().child("plugins").children()) {
        if (QByteArray(plugin.child("os").text().get()) == "windows")
            names.insert(QString::fromUtf8(plugin.child("name").text().get()));
    }
    return names;
}

} // namespace

// Each slot is one test; a slot with a _data twin runs once per row added there and reads that
// row's columns with QFETCH.
class tst_SdkMetaQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releaseOfAnInternalVersion_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("answering");

        // Each row pairs an asked version with the version whose table should answer. Below the
        // first release the first table answers (0 and 43 give 44). A version between two releases
        // falls back to the nearest lower one (50 gives 49, 52 gives 51). Anything past the last
        // release, up to 65535, gets the table of 59.
        QTest::newRow("0") << 0 << 44;
        QTest::newRow("43") << 43 << 44;
        QTest::newRow("44") << 44 << 44;
        QTest::newRow("49") << 49 << 49;
        QTest::newRow("50") << 50 << 49;
        QTest::newRow("51") << 51 << 51;
        QTest::newRow("52") << 52 << 51;
        QTest::newRow("53") << 53 << 53;
        QTest::newRow("59") << 59 << 59;
        QTest::newRow("60") << 60 << 59;
        QTest::newRow("65535") << 65535 << 59;
    }

    void releaseOfAnInternalVersion()
    {
        QFETCH(int, asked);
        QFETCH(int, answering);

        // Comparing addresses rather than contents proves that one stored table answers both
        // calls, not merely an equal copy.
        QVERIFY(&Pr::getMeta(quint16(asked)) == &Pr::getMeta(quint16(answering)));
    }

    void firstAndLastRelease()
    {
        // Version 0 falls back to the first release, so the name of its first plugin shows that
        // the list keeps document order. The lookups at 60 and 58 show a plugin that exists only
        // in the last table, which 60 reaches through the fallback to 59.
        QCOMPARE(Pr::getMeta(0).plugins.first().name, QString("AppSeparate"));
        QVERIFY(Pr::getMeta(60).pluginsByName.contains("ScenarioManager"));
        QVERIFY(!Pr::getMeta(58).pluginsByName.contains("ScenarioManager"));
    }

    // The first queries may come from several threads at once; they all see one table.
    void builtOnceFromAnyThread()
    {
        // Each QThread is owned by a unique_ptr, so all of them are destroyed at the end of the
        // test, after the waits below.
        std::vector<std::unique_ptr<QThread>> threads;
        QVector<const Pr::SdkMeta *> seen(8, nullptr);
        for (int i = 0; i < seen.size(); ++i) {
            // Each lambda writes only its own slot i of seen, so no two threads write the same
            // element.
            threads.emplace_back(QThread::create([&seen, i] { seen[i] = &Pr::getMeta(56); }));
            threads.back()->start();
        }
        for (const auto &thread : threads)
            QVERIFY(thread->wait(10000));
        // Every thread must have received the same address that the test thread gets afterwards.
        for (const Pr::SdkMeta *meta : seen)
            QVERIFY(meta == &Pr::getMeta(56));
    }

    void pluginsOfAnEdition_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("resource");

        // Each row names the resource that holds the document for that release, so windowsPlugins
        // can read the same bytes independently of the reader.
        QTest::newRow("2.19 tessel") << 56 << Edition::Tessel << ":/sdk_meta/sdk_meta_2_19.xml";
        QTest::newRow("2.19 orrery") << 56 << Edition::Orrery << ":/sdk_meta/sdk_meta_2_19.xml";
        QTest::newRow("2.12 gantry") << 47 << Edition::Gantry << ":/sdk_meta/sdk_meta_2_12.xml";
        QTest::newRow("2.22 cairn") << 59 << Edition::Cairn << ":/sdk_meta/sdk_meta_2_22.xml";
    }

    void pluginsOfAnEdition()
    {
        QFETCH(int, internalVersion);
        QFETCH(Edition, edition);
        QFETCH(QString, resource);

        // getPlugins is expected to return only the plugins whose editions include the asked
        // edition, in table order.
        const QVector<Pr::PluginInfo> plugins = SdkMetaProvider::getPlugins(quint16(internalVersion),
                                                                            edition);
        QVERIFY(!plugins.isEmpty());
        const QSet<QString> windowsOnly = windowsPlugins(resource);
        // A document with no Windows-only plugin would let the exclusion check below pass without
        // testing anything, so each resource must name at least one.
        QVERIFY(!windowsOnly.isEmpty());
        int index = 0;
        // The full table is walked in order, and index advances only on plugins that the edition
        // gets, so each match must sit at the same position in getPlugins' result. value() returns
        // a default PluginInfo past the end, which makes a short result fail the comparison
        // instead of reading out of range.
        for (const Pr::PluginInfo &plugin : Pr::getMeta(quint16(internalVersion)).plugins) {
            if (!plugin.editions.contains(edition))
                continue;
            // Document order, and nothing that the edition does not get.
            QCOMPARE(plugins.value(index++).name, plugin.name);
        }
        // Equal counts rule out extra entries after the last match.
        QCOMPARE(index, plugins.size());
        // The reader drops entries limited to Windows, so none of them may reach the result;
        // QVERIFY2 prints the name of any offender.
        for (const Pr::PluginInfo &plugin : plugins)
            QVERIFY2(!windowsOnly.contains(plugin.name), qPrintable(plugin.name));
        // The overload taking a Pr::Sdk must agree with the one taking a version and an edition.
        QCOMPARE(SdkMetaProvider::getPlugins(sdk(quint16(internalVersion), edition)), plugins);
    }

    void pluginByName()
    {
        // An unknown name returns a default PluginInfo, so these checks fix its defaults: empty
        // name, fullscreen supported and section 0.
        const Pr::PluginInfo missing = SdkMetaProvider::getPlugin(56, "NoSuchPlugin");
        QVERIFY(missing.name.isEmpty());
        QVERIFY(missing.supportsFullscreen);
        QCOMPARE(missing.section, 0);
        // Whatever the edition.
        QCOMPARE(SdkMetaProvider::getPlugin(59, "Geodetics").editions,
                 QVector<Edition>{Edition::Orrery});
    }

    void features_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QVector<Pr::Feature>>("features");

        using F = Pr::Feature;
        // Each row lists, in table order, the features an edition should get at that version; an
        // empty vector means the edition gets none, as for Revel at 47.
        QTest::newRow("2.12 tessel") << 47 << Edition::Tessel << QVector<F>{F::ComponentSystem};
        QTest::newRow("2.12 revel") << 47 << Edition::Revel << QVector<F>();
        QTest::newRow("2.14 gantry") << 49 << Edition::Gantry
                                     << QVector<F>{F::BuildTool, F::RuntimesGenerator};
        QTest::newRow("2.20 tessel") << 57 << Edition::Tessel << QVector<F>{F::EditorPlugin};
        QTest::newRow("2.20 gantry")
            << 57 << Edition::Gantry
            << QVector<F>{F::BuildTool, F::RuntimesGenerator, F::FerrowDistributed, F::EditorPlugin};
        QTest::newRow("2.21 gantry") << 58 << Edition::Gantry
                                     << QVector<F>{F::FerrowDistributed, F::EditorPlugin,
                                                   F::EnginePlugin, F::AiDocs};
        QTest::newRow("2.22 orrery")
            << 59 << Edition::Orrery
            << QVector<F>{F::BuildTool, F::RuntimesGenerator, F::FerrowDistributed, F::EditorPlugin,
                          F::EnginePlugin, F::AiDocs};
        QTest::newRow("2.22 cairn") << 59 << Edition::Cairn
                                    << QVector<F>{F::EditorPlugin, F::EnginePlugin, F::AiDocs};
    }

    void features()
    {
        QFETCH(int, internalVersion);
        QFETCH(Edition, edition);
        QFETCH(QVector<Pr::Feature>, features);

        QVector<Pr::Feature> found;
        // Only the enum is kept from each FeatureInfo, so the comparison checks both which
        // features come back and their order.
        for (const Pr::FeatureInfo &info :
             SdkMetaProvider::getFeatures(quint16(internalVersion), edition))
            found << info.feature;
        QCOMPARE(found, features);
    }

    void runtimesGeneratorIsForCppApis()
    {
        // 48, 57 and 59 are spot checks; a table with no RuntimesGenerator entry passes without
        // any comparison.
        for (const quint16 version : {48, 57, 59}) {
            for (const Pr::FeatureInfo &info : Pr::getMeta(version).features) {
                if (info.feature != Pr::Feature::RuntimesGenerator)
                    continue;
                // The entry must list exactly seven APIs, and each must be a flag within
                // AppApi::CPP_APIS.
                QCOMPARE(info.apis.size(), 7);
                for (const AppApi api : info.apis)
                    QVERIFY(Pr::AppApis(AppApi::CPP_APIS).testFlag(api));
            }
        }
    }

    void featurePlugins_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<Pr::Features>("features");
        QTest::addColumn<QStringList>("plugins");

        // The rows against 59 show that asking for several features still gives each plugin once,
        // and that features with no plugins add nothing. The 2.21 row shows that the same feature
        // lists no plugins at 58.
        QTest::newRow("no feature") << 59 << Pr::Features() << QStringList();
        QTest::newRow("ai docs") << 59 << Pr::Features(Pr::Feature::AiDocs) << QStringList{"MCPBridge"};
        QTest::newRow("ai docs and more")
            << 59 << (Pr::Feature::AiDocs | Pr::Feature::EditorPlugin | Pr::Feature::BuildTool)
            << QStringList{"MCPBridge"};
        QTest::newRow("editor plugin") << 59 << Pr::Features(Pr::Feature::EditorPlugin)
                                       << QStringList();
        QTest::newRow("ai docs in 2.21") << 58 << Pr::Features(Pr::Feature::AiDocs) << QStringList();
    }

    // Feature plugins come whatever the SDK's edition.
    void featurePlugins()
    {
        QFETCH(int, internalVersion);
        QFETCH(Pr::Features, features);
        QFETCH(QStringList, plugins);

        // getAllFeaturePlugins ignores the requested set, so only the version decides its answer:
        // among these rows, only 59 is expected to list a plugin.
        QCOMPARE(SdkMetaProvider::getFeaturePlugins(quint16(internalVersion), features), plugins);
        QCOMPARE(SdkMetaProvider::getAllFeaturePlugins(quint16(internalVersion)),
                 internalVersion == 59 ? QStringList{"MCPBridge"} : QStringList());
    }

    void repeatedFeaturePluginsOnce()
    {
        // A hand-built document read with from_xml isolates the merging rule from the release
        // tables: each feature has a comma-separated plugin list, and the lists are merged in
        // first-seen order.
        const Pr::SdkMeta meta = Pr::SdkMeta::from_xml(R"(<brakmor><features>
            <feature><name>ai_docs</name><plugins>B,A</plugins></feature>
            <feature><name>editor_plugin</name><plugins>A,C,B</plugins></feature>
            <feature><name>engine_plugin</name><plugins>D</plugins></feature>
            </features></brakmor>)");

        // AiDocs gives B,A; EditorPlugin then adds only C, because A and B are already present,
        // giving B,A,C. engine_plugin is not asked for, so D stays out.
        QCOMPARE(meta.getFeaturePlugins(Pr::Feature::AiDocs | Pr::Feature::EditorPlugin),
                 (QStringList{"B", "A", "C"}));
        // With every feature, D joins at the end, after B, A and C.
        QCOMPARE(meta.getAllFeaturePlugins(), (QStringList{"B", "A", "C", "D"}));
    }

    void stereoModes()
    {
        // Version 56 offers eight stereo modes, including OpenXR but not Varjo or Vision3d.
        const QVector<Pr::StereoMode> modes = SdkMetaProvider::getStereoModes(sdk(56));
        QCOMPARE(modes.size(), 8);
        QVERIFY(modes.contains(Pr::StereoMode::OpenXR));
        QVERIFY(!modes.contains(Pr::StereoMode::Varjo));
        // Versions 55 and 56 show a mode dropped between releases: Oculus and its plugin are
        // offered at 55, while at 56 the mode is absent and getStereoModePlugin returns an empty
        // string.
        QVERIFY(SdkMetaProvider::hasStereoMode(sdk(55), Pr::StereoMode::Oculus));
        QVERIFY(!SdkMetaProvider::hasStereoMode(sdk(56), Pr::StereoMode::Oculus));
        QVERIFY(!SdkMetaProvider::hasStereoMode(sdk(56), Pr::StereoMode::Vision3d));
        QCOMPARE(SdkMetaProvider::getStereoModePlugin(sdk(55), Pr::StereoMode::Oculus),
                 QString("Oculus"));
        QCOMPARE(SdkMetaProvider::getStereoModePlugin(sdk(56), Pr::StereoMode::Oculus), QString());
        // Asking for the options of a mode the release does not offer gives options with no
        // arguments.
        QCOMPARE(SdkMetaProvider::getStereoOptions(56, Pr::StereoMode::Vision3d).args, QStringList());
    }

    void monitorModePlugin_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<Pr::MonitorMode>("mode");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("plugin");

        using M = Pr::MonitorMode;
        // offered says whether an optional comes back at all. A mode that needs no plugin is still
        // offered, with an empty name. Projection is offered at 55 but returns nothing at 56.
        QTest::newRow("surround 2.9") << 44 << M::Surround_3x1 << true << "AppSurround";
        QTest::newRow("surround 2.22") << 59 << M::Surround_3x1 << true << "Surround";
        QTest::newRow("single needs none") << 59 << M::Single << true << "";
        QTest::newRow("panorama needs none") << 56 << M::PanoramaCurved_360 << true << "";
        QTest::newRow("projection 2.18") << 55 << M::Projection << true << "Projection";
        QTest::newRow("projection 2.19") << 56 << M::Projection << false << "";
    }

    void monitorModePlugin()
    {
        QFETCH(int, internalVersion);
        QFETCH(Pr::MonitorMode, mode);
        QFETCH(bool, offered);
        QFETCH(QString, plugin);

        const tl::optional<QString> found = SdkMetaProvider::getMonitorModePlugin(
            sdk(quint16(internalVersion)), mode);
        // The optional's state separates a mode missing from the release from one that needs no
        // plugin; the name is compared only when a value is present.
        QCOMPARE(bool(found), offered);
        if (offered)
            QCOMPARE(*found, plugin);
    }

    void templateInternalPlugins_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QStringList>("plugins");

        // The lists differ by API and release, and an empty list is an expected answer in its own
        // right. The startup plugins checked below are the same for every row.
        const QStringList dotNet{"ImageGenerator", "ImageGeneratorNet"};
        QTest::newRow("2.9 csdnc") << 44 << AppApi::Cs_Dnc << dotNet;
        QTest::newRow("2.9 cmake") << 44 << AppApi::Cpp_CMake << QStringList();
        QTest::newRow("2.14 vscs") << 49 << AppApi::Cs_Vs << QStringList();
        QTest::newRow("2.15 csdnc") << 51 << AppApi::Cs_Dnc << dotNet;
        QTest::newRow("2.15 gnumake") << 51 << AppApi::Cpp_GnuMake << QStringList{"ImageGenerator"};
        QTest::newRow("2.22 script") << 59 << AppApi::BScript << QStringList{"ImageGenerator"};
    }

    void templateInternalPlugins()
    {
        QFETCH(int, internalVersion);
        QFETCH(AppApi, api);
        QFETCH(QStringList, plugins);

        QCOMPARE(SdkMetaProvider::getTemplateInternalPlugins(sdk(quint16(internalVersion)),
                                                             AppTemplate::Ig, api),
                 plugins);
        // Startup plugins depend only on the template, so every row expects the same single entry.
        QCOMPARE(SdkMetaProvider::getTemplateInfo(sdk(quint16(internalVersion)), AppTemplate::Ig)
                     .startupPlugins,
                 QStringList{"ImageGenerator"});
    }

    void defaultTemplate_data()
    {
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("name");

        // All rows query 58. IgVr is expected to get the Ig mapping, and an empty name marks a
        // combination that has no default template.
        QTest::newRow("ig cmake") << AppTemplate::Ig << AppApi::Cpp_CMake << "ig";
        QTest::newRow("ig + vr as ig") << AppTemplate::IgVr << AppApi::Cpp_CMake << "ig";
        QTest::newRow("ig script") << AppTemplate::Ig << AppApi::BScript << "";
        QTest::newRow("vr-dnc csdnc") << AppTemplate::VrDnc << AppApi::Cs_Dnc << "vr_csharp";
        QTest::newRow("empty-dnc cmake") << AppTemplate::EmptyDnc << AppApi::Cpp_CMake << "";
    }

    void defaultTemplate()
    {
        QFETCH(AppTemplate, appTemplate);
        QFETCH(AppApi, api);
        QFETCH(QString, name);

        // found is an optional; a missing template is compared as an empty name, so one QCOMPARE
        // covers both cases.
        const auto found = SdkMetaProvider::getDefaultTemplate(58, appTemplate, api);
        QCOMPARE(found ? found->name : QString(), name);
        // Only the ig row checks a title, which comes from the template info rather than from the
        // mapping.
        if (name == "ig")
            QCOMPARE(found->title, QString("Image Generator C++"));
        QVERIFY(SdkMetaProvider::areTemplatesSupported(58));

        // No release before 2.21 has project templates.
        QVERIFY(!SdkMetaProvider::getDefaultTemplate(57, appTemplate, api));
        QVERIFY(!SdkMetaProvider::areTemplatesSupported(57));
    }

    void pluginSamples_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QString>("editorPath");
        QTest::addColumn<QStringList>("editorSamples");
        QTest::addColumn<QString>("enginePath");
        QTest::addColumn<QStringList>("engineSamples");

        // The rows trace the samples across releases: none at 49, editor samples from 51 with the
        // path moving at 54, engine samples from 58, and a fourth editor sample at 59.
        const QStringList three{"EngineGuiWindowPlugin", "MaterialsPlugin", "AssetsPlugin"};
        QTest::newRow("2.14") << 49 << "" << QStringList() << "" << QStringList();
        QTest::newRow("2.15") << 51 << "source" << three << "" << QStringList();
        QTest::newRow("2.16") << 53 << "source" << three << "" << QStringList();
        QTest::newRow("2.17") << 54 << "source/plugins" << three << "" << QStringList();
        QTest::newRow("2.21") << 58 << "source/plugins" << three << "source/plugins"
                              << QStringList{"NodeViewerPlugin"};
        QTest::newRow("2.22") << 59 << "source/plugins" << three + QStringList{"DependencyPlugin"}
                              << "source/plugins" << QStringList{"NodeViewerPlugin"};
    }

    void pluginSamples()
    {
        QFETCH(int, internalVersion);
        QFETCH(QString, editorPath);
        QFETCH(QStringList, editorSamples);
        QFETCH(QString, enginePath);
        QFETCH(QStringList, engineSamples);

        const quint16 version = quint16(internalVersion);
        // Flattens samples to names and adds a "vendor ..." item after any sample whose vendor
        // differs from the expected one, so an unexpected vendor shows up as an extra list entry.
        const auto names = [](const QVector<Pr::PluginSampleInfo> &samples) {
            QStringList result;
            for (const Pr::PluginSampleInfo &sample : samples) {
                result << sample.name;
                if (sample.vendor != "Brakmor")
                    result << "vendor " + sample.vendor;
            }
            return result;
        };
        QCOMPARE(SdkMetaProvider::getEditorPluginsSourcePath(version), editorPath);
        QCOMPARE(names(SdkMetaProvider::getEditorPluginSamples(version)), editorSamples);
        QCOMPARE(SdkMetaProvider::getEnginePluginsSourcePath(version), enginePath);
        QCOMPARE(names(SdkMetaProvider::getEnginePluginSamples(version)), engineSamples);
        // The references outlive any call.
        QVERIFY(&SdkMetaProvider::getEditorPluginSamples(version)
                == &Pr::getMeta(version).editorPluginSamples);
    }

    void customTaskConditionsPassDown()
    {
        // Tasks are checked by position: the first is the ferrow_utils group, and the third task's
        // first child is a double-precision group.
        const QVector<Pr::CustomTask> &tasks = SdkMetaProvider::getCustomTasks(59);
        const Pr::CustomTask &ferrow = tasks.first();
        QCOMPARE(ferrow.tag, QString("ferrow_utils"));
        // Every child of the first group must carry the union of three editions, which shows
        // editions passing down to nested tasks.
        for (const Pr::CustomTask &step : ferrow.children)
            QCOMPARE(step.editions, Edition::Orrery | Edition::Gantry | Edition::Cairn);
        const Pr::CustomTask &doubleGroup = tasks[2].children.first();
        QCOMPARE(doubleGroup.precision, Pr::Precision::Double);
        // Precision does not pass down: the children of the double group keep Both, while each
        // carries the binaries tag.
        for (const Pr::CustomTask &file : doubleGroup.children) {
            QCOMPARE(file.precision, Pr::Precision::Both);
            QCOMPARE(file.tag, QString("binaries"));
        }
        // Earlier releases have fewer tasks: one at 57 and none at 51; 59 also lists no SDK
        // dependencies.
        QVERIFY(SdkMetaProvider::getCustomTasks(57).size() == 1);
        QVERIFY(SdkMetaProvider::getCustomTasks(51).isEmpty());
        QVERIFY(SdkMetaProvider::getSdkDependencies(59).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_SdkMetaQueries)
#include "tst_sdkmetaqueries.moc"
