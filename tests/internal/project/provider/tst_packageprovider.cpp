/*
 * Tests PackageProvider over six package registries that share one fake file system and one fake
 * config. Every member is rebuilt for each test function by init and torn down in reverse by
 * cleanup. Packages reach a registry in one of two ways: insert stores a ready record under a
 * path, and import reads a folder that makePackage writes with a manifest built by the XML
 * helpers. The tests check lookups by id and their error codes, the signals the provider relays
 * when a registry adds or removes an entry, and the static to* conversions from registry records
 * to Pr values, including cutting at NUL bytes and confining thumbnail paths.
 */
#include <project/provider/PackageProvider.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <fs/Utils.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using Pr::PackageProvider;

// One lookup, its value dropped.
using Find = std::function<tl::expected<void, Pr::Error>(const PackageProvider &)>;
// Registers Find with Qt's meta-type system, so it can be a QTest data column that missingPackages
// reads back with QFETCH.
Q_DECLARE_METATYPE(Find)

namespace {

// The elements are joined in without escaping, so callers must pass well-formed XML.
QByteArray manifest(const QByteArray &elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest>" + elements + "</manifest>";
}

// The id is the internal id and the version joined by "-".
QByteArray sdkManifest(const QByteArray &internalId, const QByteArray &type)
{
    // Version and edition are fixed, so the internal id "full_linux" gives the id
    // "full_linux-2.19" that editorOnlySdk expects. The type is the raw manifest text, such as
    // "bin_editor".
    return manifest("<resource>sdk</resource><internal_id>" + internalId
                    + "</internal_id><version>2.19</version><edition>gantry</edition><type>" + type
                    + "</type><os>linux</os>");
}

// Add-ons and assets alike; the id is the name, the version and the OS tag.
QByteArray addonManifest(const QByteArray &name)
{
    // The test never spells out this id. relayedSignals reads it back from the addonAdded and
    // assetAdded signals instead.
    return manifest("<name>" + name + "</name><version>1.0</version><os>linux</os>");
}

// The id is "template_" followed by the name, the version and the OS tag.
QByteArray templateManifest(const QByteArray &name)
{
    return manifest("<name>" + name + "</name><version>3</version><os>linux</os>");
}

// Builds an SDK record for insert or toSdk without any manifest. Every field except id and type is
// a fixed value that sdkConversion compares against.
Pk::Sdk sdkRecord(const QByteArray &id, Pr::SdkType type)
{
    Pk::Sdk sdk;
    sdk.id = id;
    sdk.name = "Brakmor SDK";
    sdk.version = "2.19.1";
    sdk.internalVersion = 56;
    sdk.edition = Pr::Edition::Gantry;
    sdk.type = type;
    return sdk;
}

// Fills the fields shared by Pk::Addon and Pk::Asset, so one helper serves both registries.
// foundPackages relies on title "Vehicles" and dependencies {"physics"}.
template <typename Record>
Record addonRecord(const QByteArray &id)
{
    Record record;
    record.id = id;
    record.version = "1.2";
    record.name = "vehicles";
    record.title = "Vehicles";
    record.description = "Cars and trucks.";
    record.externPlugin = "Vehicles";
    record.thumbImage = QUrl("thumb.png");
    record.dependencies = QStringList{"physics"};
    record.osType = Utils::OsType::Linux;
    return record;
}

// Gives each string and list field a distinct value, so demoConversion can see each one reach its
// matching Pr::Demo field. Precision, template, api and workflow are left for the data rows to
// set.
Pk::Demo demoRecord(const QByteArray &id)
{
    Pk::Demo demo;
    demo.id = id;
    demo.version = "1.0";
    demo.name = "City";
    demo.custom_app = "city_app";
    demo.startingWorld = "city.world";
    demo.command = "world_load city";
    demo.args = "-extern_plugin Traffic";
    demo.defines = "CITY";
    demo.dependencies = QStringList{"roads"};
    demo.plugins = QStringList{"Traffic"};
    demo.products = QStringList{"tier2"};
    demo.envPaths = QStringList{"bin/x64"};
    return demo;
}

} // namespace

class tst_PackageProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    // The fake config is shared by the file system and by all six registries.
    std::unique_ptr<Fakes::ConfigFile> m_config;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    // Each registry gets the fake file system, the config and a key string of its own.
    std::unique_ptr<Pk::SdkRegistry> m_sdks;
    std::unique_ptr<Pk::AddonRegistry> m_addons;
    std::unique_ptr<Pk::DemoRegistry> m_demos;
    std::unique_ptr<Pk::AssetRegistry> m_assets;
    std::unique_ptr<Pk::SamplesPackRegistry> m_samplesPacks;
    std::unique_ptr<Pk::TemplateRegistry> m_templates;
    // Holds references to the six registries, so cleanup resets it before any of them.
    std::unique_ptr<PackageProvider> m_provider;

    // Gives an absolute path under the temporary root. It is used both to create folders and to
    // compare the paths the provider reports.
    QString path(const QString &relative) const { return m_root->filePath(relative); }

    // A package folder with its manifest and the subfolders that the kind requires.
    QString makePackage(const QString &folder, const QByteArray &manifestText,
                        const QStringList &subfolders = {}) const
    {
        const QString dir = path(folder);
        // Entries are relative to the root and end in "/". The package folder comes first, then
        // each subfolder inside it.
        QStringList tree{folder + "/"};
        for (const QString &subfolder : subfolders)
            tree << folder + "/" + subfolder + "/";
        // A failed write only warns and still returns the path, so the later import in the test is
        // what fails.
        if (!Fakes::makeTree(m_root->path(), tree)
            || !Fakes::writeFile(Fs::join(dir, "manifest"), manifestText))
            qWarning("cannot write the package %s", qPrintable(folder));
        return dir;
    }

private Q_SLOTS:
    // Builds in dependency order: config, then the file system on it, then the registries on both,
    // then the provider over the registries.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_config = std::make_unique<Fakes::ConfigFile>();
        m_fs = std::make_unique<Fakes::FileSystem>(*m_config);
        m_sdks = std::make_unique<Pk::SdkRegistry>(*m_fs, *m_config, "sdk/installed");
        m_addons = std::make_unique<Pk::AddonRegistry>(*m_fs, *m_config, "addon/installed");
        m_demos = std::make_unique<Pk::DemoRegistry>(*m_fs, *m_config, "demo/installed");
        m_assets = std::make_unique<Pk::AssetRegistry>(*m_fs, *m_config, "asset/installed");
        m_samplesPacks = std::make_unique<Pk::SamplesPackRegistry>(*m_fs, *m_config,
                                                                   "samples_pack/installed");
        m_templates = std::make_unique<Pk::TemplateRegistry>(*m_fs, *m_config,
                                                             "template/installed");
        m_provider = std::make_unique<PackageProvider>(*m_sdks, *m_addons, *m_demos, *m_assets,
                                                       *m_samplesPacks, *m_templates);
    }

    // Resets in reverse of init, so nothing outlives an object it holds a reference to.
    void cleanup()
    {
        m_provider.reset();
        m_templates.reset();
        m_samplesPacks.reset();
        m_assets.reset();
        m_demos.reset();
        m_addons.reset();
        m_sdks.reset();
        m_fs.reset();
        m_config.reset();
        // The temporary directory goes last, and with it the package folders written during the
        // test.
        m_root.reset();
    }

    void emptyRegistries()
    {
        QVERIFY(m_provider->sdks().isEmpty());
        QVERIFY(m_provider->addons().isEmpty());
        QVERIFY(m_provider->demos().isEmpty());
        QVERIFY(m_provider->assets().isEmpty());
    }

    // Each row wraps a differently typed lookup in a Find that keeps only the error, so one test
    // body covers all ten lookups. The int column is the expected Pr::Error value.
    void missingPackages_data()
    {
        QTest::addColumn<Find>("find");
        QTest::addColumn<int>("error");

        // lookup is a generic lambda copied into the Find, so each row keeps its own call. Its
        // return type differs per row, and only its error is passed on.
        const auto row = [](const char *name, auto lookup, int error) {
            QTest::newRow(name) << Find([lookup](const PackageProvider &provider)
                                            -> tl::expected<void, Pr::Error> {
                const auto result = lookup(provider);
                if (!result)
                    return tl::make_unexpected(result.error());
                // A found value maps to success, which missingPackages then rejects.
                return {};
            }) << error;
        };
        // Every row asks for id "x", which no registry holds.
        row("sdk", [](const PackageProvider &p) { return p.findSdkById("x"); }, 6);
        row("addon", [](const PackageProvider &p) { return p.findAddonById("x"); }, 7);
        // The dependency and path lookups of a kind expect the same error code as that kind's
        // plain lookup.
        row("addon deps", [](const PackageProvider &p) { return p.findAddonDepsById("x"); }, 7);
        row("addon path", [](const PackageProvider &p) { return p.findAddonPathById("x"); }, 7);
        row("demo", [](const PackageProvider &p) { return p.findDemoById("x"); }, 8);
        row("demo deps", [](const PackageProvider &p) { return p.findDemoDepsById("x"); }, 8);
        row("asset", [](const PackageProvider &p) { return p.findAssetById("x"); }, 9);
        row("asset deps", [](const PackageProvider &p) { return p.findAssetDepsById("x"); }, 9);
        row("asset path", [](const PackageProvider &p) { return p.findAssetPathById("x"); }, 9);
        row("template version",
            [](const PackageProvider &p) { return p.findTemplateVersionById("x"); }, 10);
    }

    // Every kind holds a package, only not the one asked for.
    void missingPackages()
    {
        QFETCH(Find, find);
        QFETCH(int, error);

        // Filling every registry with "y" shows that a lookup misses by id, not merely because the
        // registry is empty.
        QVERIFY(m_sdks->insert(path("sdks/y"), sdkRecord("y", Pr::SdkType::Bin)));
        QVERIFY(m_addons->insert(path("addons/y"), addonRecord<Pk::Addon>("y")));
        QVERIFY(m_demos->insert(path("demos/y"), demoRecord("y")));
        QVERIFY(m_assets->insert(path("assets/y"), addonRecord<Pk::Asset>("y")));
        Pk::TemplateVersion version;
        version.id = "y";
        // The template registry stores a pair of template and version, and only the version's id
        // is set here.
        QVERIFY(m_templates->insert(path("templates/y"), qMakePair(Pk::Template(), version)));

        const tl::expected<void, Pr::Error> result = find(*m_provider);
        QVERIFY(!result);
        // Compared as int because the data column holds the expected code as an int.
        QCOMPARE(int(result.error()), error);
    }

    void foundPackages()
    {
        QVERIFY(m_addons->insert(path("addons/a"), addonRecord<Pk::Addon>("a")));
        QVERIFY(m_assets->insert(path("assets/b"), addonRecord<Pk::Asset>("b")));
        QVERIFY(m_demos->insert(path("demos/c"), demoRecord("c")));

        // Each find returns an expected value, and its contents are compared through the
        // dereferenced result.
        QCOMPARE(m_provider->findAddonById("a")->title, QString("Vehicles"));
        QCOMPARE(*m_provider->findAddonDepsById("a"), QStringList{"physics"});
        // The path lookup returns the folder the record was inserted under.
        QCOMPARE(*m_provider->findAddonPathById("a"), path("addons/a"));
        QCOMPARE(m_provider->findAssetById("b")->id, QString("b"));
        QCOMPARE(*m_provider->findAssetDepsById("b"), QStringList{"physics"});
        QCOMPARE(*m_provider->findAssetPathById("b"), path("assets/b"));
        // A demo carries its path in the record itself, while add-ons and assets have separate
        // path lookups.
        QCOMPARE(m_provider->findDemoById("c")->path, path("demos/c"));
        QCOMPARE(*m_provider->findDemoDepsById("c"), QStringList{"roads"});
        // Each registry holds exactly one package here, so each list has one entry.
        QCOMPARE(m_provider->addons().size(), 1);
        QCOMPARE(m_provider->assets().size(), 1);
        QCOMPARE(m_provider->demos().size(), 1);
    }

    // The SDK of type bin_editor can be found by id but stays out of sdks() and sdkAdded. The
    // other SDK, imported with the bin, data, include, source and utils subfolders, appears in
    // both.
    void editorOnlySdk()
    {
        QSignalSpy added(m_provider.get(), &PackageProvider::sdkAdded);
        QSignalSpy removed(m_provider.get(), &PackageProvider::sdkRemoved);

        // The editor package is imported with no subfolders.
        QVERIFY(m_sdks->import(makePackage("sdks/editor", sdkManifest("editor_linux", "bin_editor"))));
        QVERIFY(m_sdks->import(makePackage("sdks/full", sdkManifest("full_linux", "bin_pro"),
                                           {"bin", "data", "include", "source", "utils"})));

        // Only the full SDK raises sdkAdded, so the spy holds one emission.
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toString(), QString("full_linux-2.19"));
        const auto editor = m_provider->findSdkById("editor_linux-2.19");
        QVERIFY(editor);
        QCOMPARE(editor->type, Pr::SdkType::BinEditor);
        // The stored path is the folder that was given to import.
        QCOMPARE(editor->path, path("sdks/editor"));
        const QVector<Pr::Sdk> sdks = m_provider->sdks();
        QCOMPARE(sdks.size(), 1);
        QCOMPARE(sdks.first().id, QString("full_linux-2.19"));

        // Every removal is relayed: the record is gone by the time the registry tells.
        m_sdks->remove("editor_linux-2.19");
        // Unlike sdkAdded, sdkRemoved fires for the editor SDK too, in the order of removal.
        m_sdks->remove("full_linux-2.19");
        QCOMPARE(removed.size(), 2);
        QCOMPARE(removed.at(0).first().toString(), QString("editor_linux-2.19"));
        QCOMPARE(removed.at(1).first().toString(), QString("full_linux-2.19"));
    }

    // Imports one add-on, one asset and one template, then removes them, and checks that the
    // provider re-emits each registry change exactly once with the package id.
    void relayedSignals()
    {
        QSignalSpy addonAdded(m_provider.get(), &PackageProvider::addonAdded);
        QSignalSpy addonRemoved(m_provider.get(), &PackageProvider::addonRemoved);
        QSignalSpy assetAdded(m_provider.get(), &PackageProvider::assetAdded);
        QSignalSpy assetRemoved(m_provider.get(), &PackageProvider::assetRemoved);
        QSignalSpy templateAdded(m_provider.get(), &PackageProvider::templateAdded);
        QSignalSpy templateRemoved(m_provider.get(), &PackageProvider::templateRemoved);

        QVERIFY(m_addons->import(makePackage("addons/a", addonManifest("vehicles"))));
        QVERIFY(m_assets->import(makePackage("assets/a", addonManifest("rocks"))));
        // Template import returns the new id, which becomes the expected signal argument. Add-on
        // and asset ids are taken from their signals instead.
        const auto templateId = m_templates->import(makePackage("templates/a", templateManifest("ig")));
        QVERIFY(templateId);
        QCOMPARE(addonAdded.size(), 1);
        QCOMPARE(assetAdded.size(), 1);
        QCOMPARE(templateAdded.size(), 1);
        // A spy holds each emission as a list of QVariant arguments; the first argument of the
        // first emission is the id.
        const QString addonId = addonAdded.first().first().toString();
        const QString assetId = assetAdded.first().first().toString();
        QVERIFY(m_provider->findAddonById(addonId));
        QVERIFY(m_provider->findAssetById(assetId));
        // Template signals carry the id as a QByteArray, not a QString.
        QCOMPARE(templateAdded.first().first().toByteArray(), *templateId);
        QVERIFY(m_provider->findTemplateVersionById(*templateId));

        // Registry remove takes a QByteArray, so the QString ids taken from the signals are
        // converted with toLatin1.
        m_addons->remove(addonId.toLatin1());
        m_assets->remove(assetId.toLatin1());
        m_templates->remove(*templateId);
        QCOMPARE(addonRemoved.size(), 1);
        QCOMPARE(addonRemoved.first().first().toString(), addonId);
        QCOMPARE(assetRemoved.size(), 1);
        QCOMPARE(assetRemoved.first().first().toString(), assetId);
        QCOMPARE(templateRemoved.size(), 1);
        QCOMPARE(templateRemoved.first().first().toByteArray(), *templateId);
    }

    void sdkConversion()
    {
        // The id "a\0b" holds an embedded NUL, and the expected id "a" means toSdk keeps only the
        // part before it.
        const Pr::Sdk sdk = PackageProvider::toSdk({path("sdks/a"), sdkRecord(QByteArray("a\0b", 3), Pr::SdkType::BinPro)});
        QCOMPARE(sdk.id, QString("a"));
        QCOMPARE(sdk.name, QString("Brakmor SDK"));
        QCOMPARE(sdk.version, QString("2.19.1"));
        QCOMPARE(sdk.path, path("sdks/a"));
        // Cast to quint16 so that QCOMPARE sees the same type on both sides.
        QCOMPARE(sdk.internalVersion, quint16(56));
        QCOMPARE(sdk.edition, Pr::Edition::Gantry);
        QCOMPARE(sdk.type, Pr::SdkType::BinPro);
    }

    // Pairs a raw thumbImage with the expected path suffix under the add-on folder. An empty
    // suffix means toAddon must give an empty QUrl.
    void addonConversion_data()
    {
        QTest::addColumn<QString>("thumbImage");
        QTest::addColumn<QString>("thumbPath");

        // A relative name resolves to .meta/images inside the package folder.
        QTest::newRow("file name") << "thumb.png" << "/.meta/images/thumb.png";
        QTest::newRow("in a subfolder") << "small/thumb.png" << "/.meta/images/small/thumb.png";
        QTest::newRow("none") << "" << "";
        // Absolute paths, steps up out of the folder, percent-encoded dots and URLs with a scheme
        // or host all give no URL.
        QTest::newRow("absolute path") << "/etc/passwd" << "";
        QTest::newRow("parent folder") << "../manifest" << "";
        // One step down followed by three steps up ends above the images folder.
        QTest::newRow("climbs in the middle") << "small/../../../secret.png" << "";
        // A URL keeps a backslash as a character of the name.
        QTest::newRow("backslashes") << "..\\..\\secret.png" << "/.meta/images/..%5C..%5Csecret.png";
        // Percent-encoded dots are expected to be rejected just like literal "..".
        QTest::newRow("encoded dots") << "%2E%2E/secret.png" << "";
        QTest::newRow("web address") << "https://images.brakmor.example/t.png" << "";
        QTest::newRow("host only") << "//images.brakmor.example/t.png" << "";
        QTest::newRow("file URL") << "file:///etc/passwd" << "";
    }

    // Add-ons and assets convert alike; the picture never leaves the package's image folder.
    void addonConversion()
    {
        QFETCH(QString, thumbImage);
        QFETCH(QString, thumbPath);

        // NUL bytes in id, version and externPlugin check the cut at the first NUL: "ab\0c"
        // becomes "ab", "1.2\0junk" becomes "1.2" and "Vehicles\0" becomes "Vehicles".
        Pk::Addon addon = addonRecord<Pk::Addon>(QByteArray("ab\0c", 4));
        addon.version = QByteArray("1.2\0junk", 8);
        addon.externPlugin = QByteArray("Vehicles\0", 9);
        addon.thumbImage = QUrl(thumbImage);
        const QString folder = path("addons/vehicles");
        // For the row "thumb.png" this is the file URL of <folder>/.meta/images/thumb.png.
        const QUrl expected = thumbPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder + thumbPath);

        const Pr::Addon converted = PackageProvider::toAddon({folder, addon});
        QCOMPARE(converted.id, QString("ab"));
        QCOMPARE(converted.version, QString("1.2"));
        QCOMPARE(converted.name, QString("vehicles"));
        QCOMPARE(converted.title, QString("Vehicles"));
        QCOMPARE(converted.description, QString("Cars and trucks."));
        QCOMPARE(converted.extern_plugin, QString("Vehicles"));
        QCOMPARE(converted.thumb_url, expected);
        QCOMPARE(converted.os, Utils::OsType::Linux);
        // The record sets no precision, yet the converted add-on reports Float.
        QCOMPARE(converted.precision, Pr::Precision::Float);

        Pk::Asset asset;
        // Copies only the AddonFields part into the asset, so both conversions see identical
        // shared fields.
        static_cast<Pk::AddonFields &>(asset) = addon;
        const Pr::Asset convertedAsset = PackageProvider::toAsset({folder, asset});
        QCOMPARE(convertedAsset.thumb_url, expected);
        QCOMPARE(convertedAsset.precision, Pr::Precision::Float);
    }

    void demoConversion_data()
    {
        QTest::addColumn<QByteArray>("precision");
        QTest::addColumn<QString>("projectTemplate");
        QTest::addColumn<QStringList>("apis");
        QTest::addColumn<QByteArray>("workflow");
        QTest::addColumn<Pr::Precision>("expectedPrecision");
        QTest::addColumn<Pr::AppTemplate>("expectedTemplate");
        QTest::addColumn<QSet<Pr::AppApi>>("expectedApis");
        QTest::addColumn<bool>("dotnet");
        QTest::addColumn<bool>("qt");

        using P = Pr::Precision;
        using T = Pr::AppTemplate;
        using A = Pr::AppApi;
        // With all four inputs empty, the results are Both precision, the Empty template, no APIs
        // and neither workflow flag.
        QTest::newRow("nothing said") << QByteArray() << QString() << QStringList() << QByteArray()
                                      << P::Both << T::Empty << QSet<A>() << false << false;
        // Duplicate and unknown API names fold into a set: "csdnc" twice plus "foo" gives only
        // Cs_Dnc.
        QTest::newRow("dotnet") << QByteArray("double") << "vr" << QStringList{"csdnc", "csdnc", "foo"}
                                << QByteArray("dotnet") << P::Double << T::Vr << QSet<A>{A::Cs_Dnc}
                                << true << false;
        // " Float " with spaces and a capital letter still maps to Float, and the template "IG"
        // maps to Ig.
        QTest::newRow("qt") << QByteArray(" Float ") << "IG" << QStringList{"qmakecpp", "cmakeqtcpp"}
                            << QByteArray("qt") << P::Float << T::Ig
                            << QSet<A>{A::Cpp_QMake, A::Cpp_CMake_QtBased} << false << true;
        // Unknown values fall back: "quad" to Both, "ar" to Empty and "cobol" to no API. The
        // workflow "Dotnet" with a capital letter sets neither flag.
        QTest::newRow("letter case of the workflow")
            << QByteArray("quad") << "ar" << QStringList{"cobol"} << QByteArray("Dotnet") << P::Both
            << T::Empty << QSet<A>() << false << false;
        // "qt\0x" is cut at the NUL and reads as the qt workflow, and "empty-dnc" maps to
        // EmptyDnc.
        QTest::newRow("workflow cut at a NUL") << QByteArray("both") << "empty-dnc" << QStringList()
                                               << QByteArray("qt\0x", 4) << P::Both << T::EmptyDnc
                                               << QSet<A>() << false << true;
    }

    void demoConversion()
    {
        QFETCH(QByteArray, precision);
        QFETCH(QString, projectTemplate);
        QFETCH(QStringList, apis);
        QFETCH(QByteArray, workflow);
        QFETCH(Pr::Precision, expectedPrecision);
        QFETCH(Pr::AppTemplate, expectedTemplate);
        QFETCH(QSet<Pr::AppApi>, expectedApis);
        QFETCH(bool, dotnet);
        QFETCH(bool, qt);

        // Only the four fields under test are replaced; the rest keep demoRecord's fixed values,
        // which are checked below.
        Pk::Demo record = demoRecord("city");
        record.precision = precision;
        record.projectTemplate = projectTemplate;
        record.api = apis;
        record.runWorkflow = workflow;

        const Pr::Demo demo = PackageProvider::toDemo({path("demos/city"), record});
        QCOMPARE(demo.id, QString("city"));
        QCOMPARE(demo.version, QString("1.0"));
        QCOMPARE(demo.name, QString("City"));
        QCOMPARE(demo.customApp, QString("city_app"));
        QCOMPARE(demo.startingWorld, QString("city.world"));
        QCOMPARE(demo.command, QString("world_load city"));
        QCOMPARE(demo.args, QString("-extern_plugin Traffic"));
        QCOMPARE(demo.defines, QString("CITY"));
        QCOMPARE(demo.path, path("demos/city"));
        QCOMPARE(demo.dependencies, QStringList{"roads"});
        QCOMPARE(demo.plugins, QStringList{"Traffic"});
        QCOMPARE(demo.product_ids, QStringList{"tier2"});
        QCOMPARE(demo.envPaths, QStringList{"bin/x64"});
        QCOMPARE(demo.precision, expectedPrecision);
        QCOMPARE(demo.project_template, expectedTemplate);
        QCOMPARE(demo.apis, expectedApis);
        QCOMPARE(demo.dotnetWorkflow, dotnet);
        QCOMPARE(demo.qtWorkflow, qt);
        // The converted demo is expected not to be marked as coming from a samples pack.
        QVERIFY(!demo.fromSamplesPack);
    }

    void templateVersionConversion()
    {
        Pk::TemplateVersion record;
        // The trailing NUL is dropped, leaving the 17-character id that the expected value holds.
        record.id = QByteArray("template_ig3linux\0", 18);
        record.name = "ig";
        record.version = "3";
        record.customApp = "ig_app";
        record.startingWorld = "ig.world";
        record.args = "-ig 1";
        record.plugins = QStringList{"ImageGenerator"};
        Pk::Template owner;
        owner.name = "ig";

        const Pr::TemplateVersion version
            = PackageProvider::toTemplateVersion({path("templates/ig"), qMakePair(owner, record)});
        // Compares the whole value at once, which needs an operator== on Pr::TemplateVersion and
        // fields matching the order of the braced initializer.
        QCOMPARE(version, (Pr::TemplateVersion{"template_ig3linux", "ig", "3", "ig_app", "ig.world",
                                               "-ig 1", path("templates/ig"), {"ImageGenerator"}}));
    }

    // Nothing is cached, and nothing handed out changes afterwards.
    void valuesAreSnapshots()
    {
        QVERIFY(m_addons->insert(path("addons/a"), addonRecord<Pk::Addon>("a")));
        const Pr::Addon before = *m_provider->findAddonById("a");
        const QVector<Pr::Addon> listed = m_provider->addons();

        // A second record with the same id under another folder; from here on, the provider's
        // lookups return this one.
        Pk::Addon changed = addonRecord<Pk::Addon>("a");
        changed.title = "Trucks";
        QVERIFY(m_addons->insert(path("addons/a2"), changed));

        // The copies taken earlier keep the old title, so the provider hands out values rather
        // than views into the registry.
        QCOMPARE(before.title, QString("Vehicles"));
        QCOMPARE(listed.first().title, QString("Vehicles"));
        QCOMPARE(m_provider->findAddonById("a")->title, QString("Trucks"));
        QCOMPARE(*m_provider->findAddonPathById("a"), path("addons/a2"));
    }
};

// Runs the tests under a QCoreApplication with no GUI. The moc include supplies the Q_OBJECT code
// for a class that is declared only in this .cpp file.
QTEST_GUILESS_MAIN(tst_PackageProvider)
#include "tst_packageprovider.moc"
