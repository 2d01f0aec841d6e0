/*
 * Checks how a project's add-ons and assets are chosen and which copies are queued for their
 * binaries and content. The selectUnique tests de-duplicate the config's lists by name, keeping
 * the highest version. The other tests install packages as files under a temporary folder and
 * register them in the matching Pk registry, so the PackageProvider built over all registries can
 * resolve their folders. Most record operations on a RecordingBuilder and compare them as text
 * lines with the package roots shortened to ADDONS and ASSETS, or ask the filter of a recorded
 * folder copy about single entries; one test runs a real ProjectProcessingTask to see the files
 * that reach the project. init builds the objects in dependency order and cleanup frees them in
 * reverse.
 */
#include <project/content/Addons.h>
#include <project/content/Assets.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/provider/PackageProvider.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <fs/Utils.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Fakes::RecordingBuilder;
using Pr::AppApi;
using Pr::Precision;

namespace {

// An empty plugin means the add-on has no plugin libraries of its own to copy.
Pr::Addon addonOf(const QString &id, const QString &name, const QString &version,
                  const QString &plugin = {})
{
    Pr::Addon addon;
    addon.id = id;
    addon.name = name;
    addon.version = version;
    addon.extern_plugin = plugin;
    return addon;
}

Pr::Config configOf(Precision precision, AppApi api = AppApi::Cpp_CMake)
{
    Pr::Config config;
    config.name = "app";
    config.precision = precision;
    config.appApi = api;
    return config;
}

// Sorted so that comparisons ignore the order in which add-ons were kept.
QStringList idsOf(const QVariantList &list)
{
    QStringList ids;
    for (const QVariant &element : list)
        ids << element.value<Pr::Addon>().id;
    ids.sort();
    return ids;
}

} // namespace

class tst_PackageContent : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<Fakes::ConfigFile> m_config;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<Pk::SdkRegistry> m_sdks;
    std::unique_ptr<Pk::AddonRegistry> m_addons;
    std::unique_ptr<Pk::DemoRegistry> m_demos;
    std::unique_ptr<Pk::AssetRegistry> m_assets;
    std::unique_ptr<Pk::SamplesPackRegistry> m_samplesPacks;
    std::unique_ptr<Pk::TemplateRegistry> m_templates;
    std::unique_ptr<Pr::PackageProvider> m_provider;
    std::unique_ptr<RecordingBuilder> m_builder;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }

    // An installed package with the entries below its folder.
    template <typename Record, typename Registry>
    bool install(Registry &registry, const QString &folder, const QByteArray &id,
                 const QStringList &entries)
    {
        // A manifest is always written, so a package with no entries still has a folder on disk.
        QStringList tree = {folder + "/manifest"};
        for (const QString &entry : entries)
            tree << folder + "/" + entry;
        Record record;
        record.id = id;
        // The name repeats the id; version and OS are fixed for every installed package.
        record.name = QString::fromLatin1(id);
        record.version = "1.0";
        record.osType = Utils::OsType::Linux;
        // False when the files or the registration fail, which the callers' QVERIFY turns into a
        // failure.
        return Fakes::makeTree(m_tmp->path(), tree) && registry.insert(path(folder), record);
    }

    bool installAddon(const QByteArray &id, const QStringList &entries)
    {
        // The folder is "addons/<id>", which lines() shortens to ADDONS.
        return install<Pk::Addon>(*m_addons, "addons/" + id, id, entries);
    }

    QStringList lines() const
    {
        QStringList result = BuilderCalls::lines(*m_builder, QString());
        // Replaces the absolute temporary paths so the expected lines can be written without them.
        result.replaceInStrings(path("addons"), "ADDONS");
        result.replaceInStrings(path("assets"), "ASSETS");
        return result;
    }

    const RecordingBuilder::Call &copyFrom(const QString &source) const
    {
        // Returned when no folder copy has that source; its filter is empty, so takes answers
        // false.
        static const RecordingBuilder::Call none;
        for (const RecordingBuilder::Call &call : m_builder->calls()) {
            // The first folder copy from that source wins.
            if (call.operation == QLatin1String("appendCopyDir") && call.source == source)
                return call;
        }
        return none;
    }

    // Whether the folder copy from the source takes the entry below it.
    bool takes(const QString &source, const QString &relative) const
    {
        const RecordingBuilder::Call &copy = copyFrom(source);
        // The filter receives the absolute path, the source joined with the relative entry.
        return copy.filter && copy.filter(Fs::join(source, relative));
    }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_config = std::make_unique<Fakes::ConfigFile>();
        m_fs = std::make_unique<Fakes::FileSystem>(*m_config);
        // Each registry keeps its records under its own config key.
        m_sdks = std::make_unique<Pk::SdkRegistry>(*m_fs, *m_config, "sdk/installed");
        m_addons = std::make_unique<Pk::AddonRegistry>(*m_fs, *m_config, "addon/installed");
        m_demos = std::make_unique<Pk::DemoRegistry>(*m_fs, *m_config, "demo/installed");
        m_assets = std::make_unique<Pk::AssetRegistry>(*m_fs, *m_config, "asset/installed");
        m_samplesPacks = std::make_unique<Pk::SamplesPackRegistry>(*m_fs, *m_config, "samples_pack/installed");
        m_templates = std::make_unique<Pk::TemplateRegistry>(*m_fs, *m_config, "template/installed");
        m_provider = std::make_unique<Pr::PackageProvider>(*m_sdks, *m_addons, *m_demos, *m_assets,
                                                           *m_samplesPacks, *m_templates);
        // Recorded operations target the "project" folder under the temporary root.
        m_builder = std::make_unique<RecordingBuilder>(path("project"), *m_fs);
    }

    void cleanup()
    {
        // Reverse of init: the provider refers to the registries, which refer to the file system
        // and the config.
        m_builder.reset();
        m_provider.reset();
        m_templates.reset();
        m_samplesPacks.reset();
        m_assets.reset();
        m_demos.reset();
        m_addons.reset();
        m_sdks.reset();
        m_fs.reset();
        m_config.reset();
        m_tmp.reset();
    }

    void selectUnique_data()
    {
        QTest::addColumn<QVariantList>("addons");
        QTest::addColumn<QStringList>("kept");

        // Four add-ons share the name "roads" and differ in version; "cars" stands alone.
        const QVariant older = QVariant::fromValue(addonOf("old", "roads", "1.0"));
        const QVariant newer = QVariant::fromValue(addonOf("new", "roads", "1.2"));
        const QVariant same = QVariant::fromValue(addonOf("same", "roads", "1.0"));
        const QVariant other = QVariant::fromValue(addonOf("other", "cars", "0.1"));
        const QVariant odd = QVariant::fromValue(addonOf("odd", "roads", "next"));
        // "new" at 1.2 replaces "old" at 1.0 although it comes later, and "other" stays since its
        // name differs.
        QTest::newRow("higher later") << QVariantList{older, other, newer} << QStringList{"new", "other"};
        QTest::newRow("higher first") << QVariantList{newer, older} << QStringList{"new"};
        // With equal versions the first in the list is kept.
        QTest::newRow("equal keeps the first") << QVariantList{same, older} << QStringList{"same"};
        // "next" cannot be compared with "1.2", and then the earlier entry stays.
        QTest::newRow("incomparable keeps the first") << QVariantList{odd, newer} << QStringList{"odd"};
        QTest::newRow("empty") << QVariantList{} << QStringList{};
    }

    void selectUnique()
    {
        QFETCH(QVariantList, addons);
        QFETCH(QStringList, kept);
        Pr::Config config;
        config.addons = addons;

        Pr::Private::selectUniqueAddons(config);

        QCOMPARE(idsOf(config.addons), kept);
    }

    void selectUniqueDropsWhatIsNoAddon()
    {
        Pr::Config config;
        config.addons = {QVariant::fromValue(addonOf("a", "roads", "1.0")), QVariant(5)};
        // QVariant(5) is no add-on: it raises this soft assertion and is left out.
        Fakes::expectSoftAssertion("data.canConvert<Pr::Addon>()");

        Pr::Private::selectUniqueAddons(config);

        QCOMPARE(idsOf(config.addons), QStringList{"a"});
    }

    void selectUniqueAssetsByName()
    {
        // Assets are grouped by name: "tree-1" at 1.0 and "tree-2" at 2.0 share "tree".
        Pr::Asset first;
        first.id = "tree-1";
        first.name = "tree";
        first.version = "1.0";
        Pr::Asset second = first;
        second.id = "tree-2";
        second.version = "2.0";
        Pr::Config config;
        config.assets = {QVariant::fromValue(first), QVariant::fromValue(second)};
        Fakes::expectSoftAssertion("data.canConvert<Pr::Asset>()");
        // An add-on named "tree" at 3.0 is no asset, so it is dropped and "tree-2" wins despite
        // the higher version.
        config.assets << QVariant::fromValue(addonOf("a", "tree", "3.0"));

        Pr::Private::selectUniqueAssets(config);

        QCOMPARE(config.assets.size(), 1);
        QCOMPARE(config.assets.first().value<Pr::Asset>().id, QStringLiteral("tree-2"));
    }

    void binaries_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QStringList>("calls");

        // Every binaries folder of add-on "a" goes into the project's bin with the tag "addon_a".
        const QString dir = QStringLiteral("appendCopyDir ADDONS/a/%1 -> bin [addon_a]");
        // When lib exists it alone is copied, and bin is passed over.
        QTest::newRow("lib before bin") << QStringList{"lib/l.so", "bin/b.so"} << Precision::Float << ""
                                        << QStringList{dir.arg("lib")};
        // For float precision bin/float is taken in place of bin when it exists.
        QTest::newRow("float folder for float") << QStringList{"bin/float/f.so", "bin/b.so"}
                                                << Precision::Float << "" << QStringList{dir.arg("bin/float")};
        QTest::newRow("no float folder") << QStringList{"bin/b.so"} << Precision::Float << ""
                                         << QStringList{dir.arg("bin")};
        // A double project takes bin, not the float folder.
        QTest::newRow("double") << QStringList{"bin/float/f.so", "bin/b.so"} << Precision::Double << ""
                                << QStringList{dir.arg("bin")};
        // Without a binaries folder nothing is queued, the plugin libraries included.
        QTest::newRow("no binaries") << QStringList{"data/d.mat"} << Precision::Float << "Roads"
                                     << QStringList{};
        const QString plugin = QStringLiteral("appendCopyBinaryFile ADDONS/a/lib%1.so -> bin/lib%1.so [addon_a]");
        // For plugin "Roads" in double precision two library copies come before the folder copy,
        // release and debug: libRoads_double_x64.so and libRoads_double_x64d.so.
        QTest::newRow("plugin, double") << QStringList{"bin/b.so"} << Precision::Double << "Roads"
                                        << QStringList{plugin.arg("Roads_double_x64"),
                                                       plugin.arg("Roads_double_x64d"), dir.arg("bin")};
        // Both precisions use the names without "_double".
        QTest::newRow("plugin, both") << QStringList{"bin/b.so"} << Precision::Both << "Roads"
                                      << QStringList{plugin.arg("Roads_x64"), plugin.arg("Roads_x64d"),
                                                     dir.arg("bin")};
        QTest::newRow("plugin, float from the float folder")
            << QStringList{"bin/float/f.so"} << Precision::Float << "Roads"
            << QStringList{plugin.arg("Roads_x64"), plugin.arg("Roads_x64d"), dir.arg("bin/float")};
    }

    void binaries()
    {
        QFETCH(QStringList, entries);
        QFETCH(Precision, precision);
        QFETCH(QString, plugin);
        QFETCH(QStringList, calls);
        QVERIFY(installAddon("a", entries));
        Pr::Addon addon = addonOf("a", "a", "1.0", plugin);

        Pr::Private::appendAddonBinariesTasks(*m_builder, configOf(precision),
                                              {QVariant::fromValue(addon)}, *m_provider);

        QCOMPARE(lines(), calls);
    }

    // The float folder of another precision is made, empty, in the project's bin.
    void theFloatFolderStaysEmptyForOtherPrecisions()
    {
        // Precision::Both takes bin, whose filter lets the float folder itself through but nothing
        // below it.
        QVERIFY(installAddon("a", {"bin/float/f.so", "bin/float/deeper/g.so", "bin/b.so"}));

        Pr::Private::appendAddonBinariesTasks(*m_builder, configOf(Precision::Both),
                                              {QVariant::fromValue(addonOf("a", "a", "1.0"))},
                                              *m_provider);

        const QString bin = path("addons/a/bin");
        QVERIFY(takes(bin, "float"));
        QVERIFY(!takes(bin, "float/f.so"));
        QVERIFY(!takes(bin, "float/deeper"));
        QVERIFY(takes(bin, "b.so"));
    }

    // Kept as it stands: the skip list is compared with folder names, so the plugin's own builds,
    // symbols and documentation in the binaries folder are copied after all.
    void theSkipListMeetsOnlyFolderNames()
    {
        // Files bearing listed names such as the plugin's editor build, .pdb and .XML are all
        // taken.
        QVERIFY(installAddon("a", {"bin/Roads_editor.so", "bin/b.pdb", "bin/b.XML", "bin/b.so",
                                   "bin/b.pdb.d/x"}));

        Pr::Private::appendAddonBinariesTasks(*m_builder, configOf(Precision::Double),
                                              {QVariant::fromValue(addonOf("a", "a", "1.0", "Roads"))},
                                              *m_provider);

        const QString bin = path("addons/a/bin");
        for (const char *file : {"Roads_editor.so", "b.pdb", "b.XML", "b.so"})
            QVERIFY2(takes(bin, file), file);
        // A folder that bears a listed name loses its content.
        QVERIFY(!takes(bin, "Roads_editor.so/inner"));
        // "b.pdb.d" differs from the listed name, so its content is kept.
        QVERIFY(!takes(bin, "b.pdb/inner"));
        QVERIFY(takes(bin, "b.pdb.d/x"));
    }

    void aPluginNameLeadingOutCopiesNoPluginLibraries_data()
    {
        QTest::addColumn<QString>("plugin");
        // Each name here would reach outside the add-on's folder, so no plugin library is copied;
        // the folder copy stays and one warning names the plugin.
        QTest::newRow("parent") << "../../evil";
        QTest::newRow("folder") << "sub/Roads";
        QTest::newRow("dots") << "..";
    }

    void aPluginNameLeadingOutCopiesNoPluginLibraries()
    {
        QFETCH(QString, plugin);
        QVERIFY(installAddon("a", {"bin/b.so"}));
        Fakes::LogCapture log;

        Pr::Private::appendAddonBinariesTasks(*m_builder, configOf(Precision::Float),
                                              {QVariant::fromValue(addonOf("a", "a", "1.0", plugin))},
                                              *m_provider);

        QCOMPARE(lines(), QStringList{"appendCopyDir ADDONS/a/bin -> bin [addon_a]"});
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 1);
        QVERIFY(log.texts(QtWarningMsg, "Project").first().contains(plugin));
    }

    void content_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("calls");

        // data and source keep their folders in the project; everything else goes to the project
        // root.
        const QString data = "appendCopyDir ADDONS/a/data -> data [addon_a]";
        const QString source = "appendCopyDir ADDONS/a/source -> source [addon_a]";
        const QString rest = "appendCopyDir ADDONS/a -> . [addon_a]";
        QTest::newRow("all") << QStringList{"data/d.mat", "source/s.cpp", "readme.txt"}
                             << QStringList{data, source, rest};
        QTest::newRow("only the rest") << QStringList{"readme.txt"} << QStringList{rest};
        // Even a package holding only its manifest gets the copy of the rest; the filter keeps the
        // manifest out.
        QTest::newRow("nothing but the manifest") << QStringList{} << QStringList{rest};
    }

    void content()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, calls);
        QVERIFY(installAddon("a", entries));

        Pr::Private::appendAddonContentTasks(*m_builder, configOf(Precision::Float),
                                             {QVariant::fromValue(addonOf("a", "a", "1.0"))}, {},
                                             *m_provider);

        QCOMPARE(lines(), calls);
    }

    void contentFilters_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("copied");

        // guids.db is left out at any depth of data, but only under its exact name, so
        // guids.db.bak is copied.
        QTest::newRow("guids.db") << "data" << "guids.db" << false;
        QTest::newRow("guids.db deeper") << "data" << "a/b/guids.db" << false;
        QTest::newRow("guids.db.bak") << "data" << "guids.db.bak" << true;
        QTest::newRow("data file") << "data" << "a/fps.mat" << true;
        // The source copy does not filter guids.db.
        QTest::newRow("source file") << "source" << "guids.db" << true;
        // The copy of the rest leaves out the manifest, .meta, database.txt, sources.zip and data,
        // which has its own copy.
        QTest::newRow("manifest") << "" << "manifest" << false;
        QTest::newRow("meta folder") << "" << ".meta/x" << false;
        QTest::newRow("database.txt") << "" << "database.txt" << false;
        QTest::newRow("sources.zip") << "" << "sources.zip" << false;
        QTest::newRow("data folder") << "" << "data" << false;
        QTest::newRow("readme") << "" << "readme.txt" << true;
        // Kept as it stands: the binaries come along once more, unfiltered.
        QTest::newRow("bin again") << "" << "bin/float/f.so" << true;
        QTest::newRow("lib again") << "" << "lib/l.so" << true;
    }

    void contentFilters()
    {
        QFETCH(QString, from);
        QFETCH(QString, relative);
        QFETCH(bool, copied);
        QVERIFY(installAddon("a", {"data/d.mat", "source/s.cpp"}));

        Pr::Private::appendAddonContentTasks(*m_builder, configOf(Precision::Float),
                                             {QVariant::fromValue(addonOf("a", "a", "1.0"))}, {},
                                             *m_provider);

        // An empty "from" joins to the add-on's root, the source of the copy of the rest.
        QCOMPARE(takes(Fs::join(path("addons/a"), from), relative), copied);
    }

    void sampleContent_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fps");

        // Only docs_sample_content in a project that is not .NET loses the fps folder; any other
        // add-on keeps it.
        QTest::newRow(".NET sample content") << AppApi::Cs_Dnc << "docs_sample_content" << true;
        QTest::newRow("C++ sample content") << AppApi::Cpp_CMake << "docs_sample_content" << false;
        QTest::newRow("C# sample content") << AppApi::Cs_Vs << "docs_sample_content" << false;
        QTest::newRow("other add-on") << AppApi::Cpp_CMake << "docs_sample" << true;
    }

    void sampleContent()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, name);
        QFETCH(bool, fps);
        QVERIFY(installAddon("a", {"data/fps/level.world", "data/maps/m.world"}));

        Pr::Private::appendAddonContentTasks(*m_builder, configOf(Precision::Float, api),
                                             {QVariant::fromValue(addonOf("a", name, "1.0"))}, {},
                                             *m_provider);

        const QString data = path("addons/a/data");
        QCOMPARE(takes(data, "fps"), fps);
        QCOMPARE(takes(data, "fps/level.world"), fps);
        // "fps_extra" follows fps, so the match reaches beyond the exact folder name.
        QCOMPARE(takes(data, "fps_extra"), fps);
        QVERIFY(takes(data, "maps/m.world"));
        // guids.db stays out in every case, fps folder or not.
        QVERIFY(!takes(data, "fps/guids.db"));
    }

    void binariesComeBeforeContentAndMissingOnesAreSkipped()
    {
        QVERIFY(installAddon("a", {"bin/b.so"}));
        QVERIFY(installAddon("c", {"lib/l.so", "data/d.mat"}));
        const QVariantList addons = {QVariant::fromValue(addonOf("a", "a", "1.0")),
                                     QVariant::fromValue(addonOf("missing", "m", "1.0")),
                                     QVariant::fromValue(addonOf("c", "c", "1.0"))};
        // The missing add-on raises one assertion in the binaries pass and one in the content
        // pass.
        Fakes::expectSoftAssertion("path.has_value()");
        Fakes::expectSoftAssertion("path.has_value()");

        // All binaries come first, in list order, then all content; "missing" gets nothing in
        // either pass.
        Pr::Private::appendAddonTasks(*m_builder, configOf(Precision::Float), addons, {}, *m_provider);

        QCOMPARE(lines(), QStringList({"appendCopyDir ADDONS/a/bin -> bin [addon_a]",
                                       "appendCopyDir ADDONS/c/lib -> bin [addon_c]",
                                       "appendCopyDir ADDONS/a -> . [addon_a]",
                                       "appendCopyDir ADDONS/c/data -> data [addon_c]",
                                       "appendCopyDir ADDONS/c -> . [addon_c]"}));
    }

    void nothingForAnEmptyList()
    {
        // Empty lists queue no operation for add-ons or assets.
        Pr::Private::appendAddonTasks(*m_builder, configOf(Precision::Float), {}, {}, *m_provider);
        Pr::Private::appendAssetTasks(*m_builder, configOf(Precision::Float), {}, {}, *m_provider);
        QVERIFY(m_builder->calls().isEmpty());
    }

    void assetsHaveTheirOwnTagAndRegistry()
    {
        // An add-on with the same id exists, but the asset is read from the asset registry, so its
        // lib/other.so is never copied.
        QVERIFY((install<Pk::Asset>(*m_assets, "assets/t", "t", {"bin/b.so", "data/d.mat"})));
        QVERIFY(installAddon("t", {"lib/other.so"}));
        Pr::Asset asset;
        asset.id = "t";
        asset.name = "t";
        asset.version = "1.0";
        asset.extern_plugin = "Trees";

        Pr::Private::appendAssetTasks(*m_builder, configOf(Precision::Double),
                                      {QVariant::fromValue(asset)}, {}, *m_provider);

        // The asset's plugin libraries and folders follow the add-on rules, under the tag
        // "asset_t".
        QCOMPARE(lines(), QStringList({
                              "appendCopyBinaryFile ASSETS/t/libTrees_double_x64.so -> bin/libTrees_double_x64.so [asset_t]",
                              "appendCopyBinaryFile ASSETS/t/libTrees_double_x64d.so -> bin/libTrees_double_x64d.so [asset_t]",
                              "appendCopyDir ASSETS/t/bin -> bin [asset_t]",
                              "appendCopyDir ASSETS/t/data -> data [asset_t]",
                              "appendCopyDir ASSETS/t -> . [asset_t]"}));
    }

    // The binaries subtask leaves the float builds out of a double project; the copy of the
    // remaining files then brings them after all, as it stands.
    void aRealRunOfADoubleProject()
    {
        // libRoads_x64.so is the float build of the plugin, which a double project does not take
        // among its binaries.
        QVERIFY(installAddon("a", {"bin/float/f.so", "bin/b.so", "libRoads_double_x64.so",
                                   "libRoads_double_x64d.so", "libRoads_x64.so"}));
        const QVariantList addons = {QVariant::fromValue(addonOf("a", "a", "1.0", "Roads"))};
        const QString project = path("project");
        // The engine's binaries have made the project's bin by the time its add-ons come.
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"project/bin/"}));
        // Each call runs a fresh task with an empty record; true only when it ends within 30 s
        // without a failed step.
        const auto run = [&](const std::function<void(Pr::Private::IProjectProcessingTask &)> &build) {
            Pr::Private::ProjectProcessingTask task(project, std::make_unique<Pr::Private::FileList>(),
                                                    *m_fs, Utils::OsType::Linux, false);
            build(task);
            QSignalSpy finished(&task, &Pr::AsyncTask::finished);
            task.run();
            return finished.wait(30000) && task.failedSteps() == 0;
        };

        QVERIFY(run([&](Pr::Private::IProjectProcessingTask &task) {
            Pr::Private::appendAddonBinariesTasks(task, configOf(Precision::Double), addons, *m_provider);
        }));
        // bin/float exists but is empty, and only the double plugin libraries reached bin.
        QCOMPARE(Fakes::listTree(project),
                 QStringList({"bin/", "bin/b.so", "bin/float/", "bin/libRoads_double_x64.so",
                              "bin/libRoads_double_x64d.so"}));

        QVERIFY(run([&](Pr::Private::IProjectProcessingTask &task) {
            Pr::Private::appendAddonContentTasks(task, configOf(Precision::Double), addons, {}, *m_provider);
        }));
        // The content pass copies the float build and the float plugin library after all, while
        // the manifest stays out.
        QVERIFY(QFile::exists(project + "/bin/float/f.so"));
        QVERIFY(QFile::exists(project + "/libRoads_x64.so"));
        QVERIFY(!QFile::exists(project + "/manifest"));
    }

    void anAssetThatIsNotInstalledIsSkipped()
    {
        Pr::Asset asset;
        asset.id = "gone";
        // One assertion for the asset that is not installed, one for QVariant(1), which is no
        // asset.
        Fakes::expectSoftAssertion("path.has_value()");
        Fakes::expectSoftAssertion("data.canConvert<Pr::Asset>()");

        Pr::Private::appendAssetBinariesTasks(*m_builder, configOf(Precision::Float),
                                              {QVariant::fromValue(asset), QVariant(1)}, *m_provider);

        // Neither entry queues any operation.
        QVERIFY(m_builder->calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_PackageContent)
#include "tst_packagecontent.moc"
