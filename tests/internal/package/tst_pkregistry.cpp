/*
 * Exercises the package registries: each imports a package folder by reading its manifest, checks
 * its resource, OS and required folders, derives an id, keeps the record and writes the id with
 * the folder path under its configuration group, emitting added. Every test runs in a fresh
 * temporary directory with a fake configuration and a fake file system built in init and torn down
 * in cleanup in reverse order, since the file system refers to the configuration. Tests build
 * package folders with makePackage and the manifest helpers, then check the result or Pk::Error,
 * the registry contents, the signals and the exact configuration keys. Further tests reload a
 * registry from a reopened configuration and check that ids which would name keys outside the
 * group are refused.
 */
#include <package/Registries.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>

#include <fs/Utils.h>

#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using Pk::Error;

namespace {

// No error expected in a table row.
constexpr int NONE = 0;

// elements goes in unescaped, so callers control the exact markup, including values with slashes,
// backslashes or line breaks.
QByteArray manifest(const QByteArray &elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest>" + elements + "</manifest>";
}

// Gives an SDK manifest with version 2.19; the registry's id is internalId, a dash and the
// version, so sdkManifest("gantry") yields gantry-2.19.
QByteArray sdkManifest(const QByteArray &internalId, const QByteArray &os = "linux",
                       const QByteArray &type = "bin_pro")
{
    return manifest("<resource>sdk</resource><internal_id>" + internalId
                    + "</internal_id><version>2.19</version><edition>gantry</edition><type>" + type
                    + "</type><os>" + os + "</os>");
}

// The id is the name, the version and the OS tag.
QByteArray addonManifest(const QByteArray &name, const QByteArray &os = "linux")
{
    // With the defaults, addonManifest("roads") yields the id roads1.0linux, with no separators
    // between the parts.
    return manifest("<name>" + name + "</name><version>1.0</version><os>" + os + "</os>");
}

// The folders a full SDK needs; a trailing slash makes Fakes::makeTree create a folder rather than
// a file, which importSdk_data uses to turn utils into a file.
const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};

// Picks which registry type a data row targets, since the registries are distinct types and cannot
// be put in a data column themselves.
enum class Kind { Sdk, Addon, Demo, Doc, Browser, Asset, SamplesPack, Template, Tool };

} // namespace

// Lets Kind travel in QTest data columns.
Q_DECLARE_METATYPE(Kind)

class tst_PkRegistry : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    // The configuration every registry writes to; tests read, snapshot and reopen it to check what
    // was stored.
    std::unique_ptr<Fakes::ConfigFile> m_config;
    // Built on a reference to *m_config, which is why cleanup resets it first.
    std::unique_ptr<Fakes::FileSystem> m_fs;

    // Absolute path of an entry below the temporary root; the registries receive and record these
    // absolute paths.
    QString path(const QString &relative) const { return m_root->filePath(relative); }
    // A package folder with the manifest (none when null) and further entries below it.
    QString makePackage(const QString &folder, const QByteArray &manifestText,
                        const QStringList &entries = {}) const;
    // The configuration's entries of the group, as key and value.
    QMap<QString, QString> configEntries(const QString &group) const;
    // Imports one package, then checks that a new registry of the same type reloads it from the
    // configuration and that remove deletes its key.
    template <typename Registry>
    void verifyRoundTrip(const QString &key, const QByteArray &manifestText,
                         const QByteArray &expectedId);

private Q_SLOTS:
    // Runs before each test function and each data row, so no registry, configuration or folder
    // carries over between rows.
    void init();
    void cleanup();

    void importSdk_data();
    void importSdk();
    void importOtherKinds_data();
    void importOtherKinds();
    void sameFolderTwice();
    void sameIdElsewhere();
    void hostileIdRefused_data();
    void hostileIdRefused();
    void insertRefusesHostileId();
    void configRoundTrip_data();
    void configRoundTrip();
    void configLookup_data();
    void configLookup();
    void oddConfigKeyDroppedAlone_data();
    void oddConfigKeyDroppedAlone();
    void removeSignals();
    void removeUnknownId();
    void findByPath();
    void importAll();
};

// Prefixes each entry with folder/ unless it has it already, adds the folder itself, and builds
// the tree under the root; failures only warn, so a broken setup shows up as a failing assertion
// later.
QString tst_PkRegistry::makePackage(const QString &folder, const QByteArray &manifestText,
                                    const QStringList &entries) const
{
    const QString dir = path(folder);
    QStringList tree = entries;
    tree.append(folder + QLatin1Char('/'));
    for (QString &entry : tree) {
        if (!entry.startsWith(folder + QLatin1Char('/')))
            entry = folder + QLatin1Char('/') + entry;
    }
    if (!Fakes::makeTree(m_root->path(), tree))
        qWarning("cannot create the package tree of %s", qPrintable(folder));
    // isNull rather than isEmpty separates no manifest from an empty one, which the rows expect to
    // fail differently: ManifestNotFound against ManifestParseError.
    if (!manifestText.isNull() && !Fakes::writeFile(Fs::join(dir, "manifest"), manifestText))
        qWarning("cannot write the manifest of %s", qPrintable(folder));
    return dir;
}

// Keys come back relative to the group, so the map compares directly with id-to-folder maps such
// as {"gantry-2.19", folder}.
QMap<QString, QString> tst_PkRegistry::configEntries(const QString &group) const
{
    QMap<QString, QString> entries;
    for (const QString &key : m_config->keys(group))
        entries.insert(key, m_config->getValue(group + "/" + key).toString());
    return entries;
}

void tst_PkRegistry::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_config = std::make_unique<Fakes::ConfigFile>();
    // The file system fake takes the configuration by reference, so the configuration must exist
    // first.
    m_fs = std::make_unique<Fakes::FileSystem>(*m_config);
}

void tst_PkRegistry::cleanup()
{
    // Reverse of init: the file system goes before the configuration it refers to, and the
    // temporary root with every package folder goes last.
    m_fs.reset();
    m_config.reset();
    m_root.reset();
}

void tst_PkRegistry::importSdk_data()
{
    QTest::addColumn<QByteArray>("manifestText");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("error");

    // Errors are stored as ints so that NONE can share the column with Pk::Error values.
    const auto err = [](Error e) { return static_cast<int>(e); };
    QStringList noUtils = SDK_FOLDERS;
    noUtils.removeAll("utils/");
    // utils without a trailing slash becomes a file in place of the folder.
    const QStringList utilsFile = QStringList(noUtils) << "utils";
    // A manifest folder makes the manifest path exist without being a file.
    const QStringList manifestFolder = QStringList(SDK_FOLDERS) << "manifest/";

    QTest::newRow("full SDK") << sdkManifest("gantry") << SDK_FOLDERS << NONE;
    QTest::newRow("built SDK")
        << Fakes::packageManifest(Fakes::PackageKind::Sdk, {{"internal_id", "gantry"}, {"version", "2.19"}})
        << SDK_FOLDERS << NONE;
    QTest::newRow("cross-OS SDK") << sdkManifest("gantry", "cross") << SDK_FOLDERS << NONE;
    // The bin_editor type imports with no SDK folders at all, while the other-OS row below shows
    // that the OS check fails first when folders are missing too.
    QTest::newRow("editor-only SDK needs no folders")
        << sdkManifest("gantry", "linux", "bin_editor") << QStringList{} << NONE;
    QTest::newRow("no utils folder") << sdkManifest("gantry") << noUtils
                                     << err(Error::InvalidPackage);
    QTest::newRow("utils is a file") << sdkManifest("gantry") << utilsFile
                                     << err(Error::InvalidPackage);
    QTest::newRow("other OS") << sdkManifest("gantry", "windows") << SDK_FOLDERS
                              << err(Error::WrongOs);
    QTest::newRow("other OS and no folders: the OS decides")
        << sdkManifest("gantry", "windows") << QStringList{} << err(Error::WrongOs);
    // A null QByteArray writes no manifest file; the empty row below writes an empty file, which
    // fails parsing instead.
    QTest::newRow("no manifest") << QByteArray() << SDK_FOLDERS << err(Error::ManifestNotFound);
    QTest::newRow("manifest is a folder") << QByteArray() << manifestFolder
                                          << err(Error::ManifestNotFound);
    QTest::newRow("broken manifest") << QByteArray("<manifest><resource>sdk</manifest>")
                                     << SDK_FOLDERS << err(Error::ManifestParseError);
    QTest::newRow("empty manifest") << QByteArray("") << SDK_FOLDERS
                                    << err(Error::ManifestParseError);
    // An add-on manifest lacks the SDK resource element, which gives WrongResource rather than a
    // parse error.
    QTest::newRow("manifest of another kind") << addonManifest("roads") << SDK_FOLDERS
                                              << err(Error::WrongResource);
    QTest::newRow("unknown type") << sdkManifest("gantry", "linux", "binary") << SDK_FOLDERS
                                  << err(Error::UnknownEditionOrType);
}

// On failure nothing may be kept, signalled or written; on success the id is gantry-2.19, added
// carries it, and the group holds only that id mapped to the folder.
void tst_PkRegistry::importSdk()
{
    QFETCH(QByteArray, manifestText);
    QFETCH(QStringList, entries);
    QFETCH(int, error);
    const QString folder = makePackage("sdks/gantry", manifestText, entries);
    Pk::SdkRegistry registry(*m_fs, *m_config, "sdk/installed");
    QSignalSpy added(&registry, &Pk::SdkRegistry::added);

    const auto result = registry.import(folder);

    if (error != NONE) {
        QVERIFY(!result);
        QCOMPARE(static_cast<int>(result.error()), error);
        QCOMPARE(registry.size(), 0);
        QCOMPARE(added.count(), 0);
        // keys("") lists every key in the whole configuration, so an empty list means the failed
        // import wrote nothing anywhere.
        QVERIFY(m_config->keys("").isEmpty());
        return;
    }
    QVERIFY(result);
    QCOMPARE(*result, QByteArray("gantry-2.19"));
    QCOMPARE(added.count(), 1);
    // The first argument of the first added emission must be the new id.
    QCOMPARE(added.at(0).at(0).toByteArray(), *result);
    QCOMPARE(registry.element(*result).path, folder);
    QCOMPARE(registry.element(*result).value.id, *result);
    QCOMPARE(configEntries("sdk/installed"), (QMap<QString, QString>{{"gantry-2.19", folder}}));
}

void tst_PkRegistry::importOtherKinds_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("manifestText");
    QTest::addColumn<int>("error");

    const auto err = [](Error e) { return static_cast<int>(e); };
    // In these rows add-ons and template versions refuse windows and an empty os with WrongOs,
    // documentation has no OS to check, and a samples pack imports whatever its os says.
    QTest::newRow("add-on for another OS") << Kind::Addon << addonManifest("roads", "windows")
                                           << err(Error::WrongOs);
    QTest::newRow("add-on without OS") << Kind::Addon << addonManifest("roads", "")
                                       << err(Error::WrongOs);
    QTest::newRow("documentation has no OS") << Kind::Doc << manifest("<version>2.19</version>")
                                             << NONE;
    QTest::newRow("template version for another OS")
        << Kind::Template << addonManifest("blank", "windows") << err(Error::WrongOs);
    QTest::newRow("samples pack is always cross-OS")
        << Kind::SamplesPack << addonManifest("city", "windows") << NONE;
    // Tool and demo registries read the resource element and refuse another kind's resource with
    // WrongResource.
    QTest::newRow("tool with the wrong resource")
        << Kind::Tool << manifest("<resource>addon</resource>") << err(Error::WrongResource);
    QTest::newRow("demo with the wrong resource")
        << Kind::Demo << manifest("<resource>tool</resource>") << err(Error::WrongResource);
    using Fakes::PackageKind;
    // Each manifest built by Fakes::packageManifest for its kind must import into the matching
    // registry.
    QTest::newRow("built add-on") << Kind::Addon << Fakes::packageManifest(PackageKind::Addon) << NONE;
    QTest::newRow("built asset") << Kind::Asset << Fakes::packageManifest(PackageKind::Asset) << NONE;
    QTest::newRow("built demo") << Kind::Demo << Fakes::packageManifest(PackageKind::Demo) << NONE;
    QTest::newRow("built documentation") << Kind::Doc << Fakes::packageManifest(PackageKind::Doc) << NONE;
    QTest::newRow("built tool") << Kind::Tool << Fakes::packageManifest(PackageKind::Tool) << NONE;
    QTest::newRow("built update") << Kind::Browser << Fakes::packageManifest(PackageKind::Browser) << NONE;
    QTest::newRow("built samples pack")
        << Kind::SamplesPack << Fakes::packageManifest(PackageKind::SamplesPack) << NONE;
    QTest::newRow("built template")
        << Kind::Template << Fakes::packageManifest(PackageKind::Template) << NONE;
    QTest::newRow("built tool for another OS")
        << Kind::Tool << Fakes::packageManifest(PackageKind::Tool, {{"os", "windows"}})
        << err(Error::WrongOs);
}

void tst_PkRegistry::importOtherKinds()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, manifestText);
    QFETCH(int, error);
    const QString folder = makePackage("pkg", manifestText);

    // The registry is taken by forwarding reference so that a temporary built in the switch can be
    // passed; it lives only for this call. The size must be one exactly when the import succeeded.
    const auto importInto = [&](auto &&registry) {
        const auto result = registry.import(folder);
        QCOMPARE(result ? NONE : static_cast<int>(result.error()), error);
        QCOMPARE(registry.size(), result ? 1 : 0);
    };
    switch (kind) {
    case Kind::Addon: importInto(Pk::AddonRegistry(*m_fs, *m_config, "addon/installed")); break;
    case Kind::Doc: importInto(Pk::DocRegistry(*m_fs, *m_config, "doc/installed")); break;
    case Kind::Template:
        importInto(Pk::TemplateRegistry(*m_fs, *m_config, "templates/installed"));
        break;
    case Kind::SamplesPack:
        importInto(Pk::SamplesPackRegistry(*m_fs, *m_config, "samples_pack/installed"));
        break;
    case Kind::Tool: importInto(Pk::ToolRegistry(*m_fs, *m_config, "tool/installed")); break;
    case Kind::Demo: importInto(Pk::DemoRegistry(*m_fs, *m_config, "demo/installed")); break;
    case Kind::Asset: importInto(Pk::AssetRegistry(*m_fs, *m_config, "asset/installed")); break;
    case Kind::Browser: importInto(Pk::BrowserRegistry(*m_fs, *m_config, "update/installed")); break;
    // Kind::Sdk has no row here; the default case fails the test rather than letting a new row
    // pass unchecked.
    default: QFAIL("no row for this kind");
    }
    // A success leaves one key in the whole configuration and a failure none, even after the
    // registry is gone.
    QCOMPARE(m_config->keys("").size(), error == NONE ? 1 : 0);
}

void tst_PkRegistry::sameFolderTwice()
{
    const QString folder = makePackage("addons/roads", addonManifest("roads"));
    Pk::AddonRegistry registry(*m_fs, *m_config, "addon/installed");
    QSignalSpy added(&registry, &Pk::AddonRegistry::added);
    QVERIFY(registry.import(folder));
    // The folder is known by its path alone: its manifest is not read again.
    QVERIFY(QFile::remove(Fs::join(folder, "manifest")));

    // The second import of the same path fails with AlreadyExists although the manifest is gone,
    // and no second added or second key appears.
    const auto again = registry.import(folder);

    QVERIFY(!again);
    QCOMPARE(again.error(), Error::AlreadyExists);
    QCOMPARE(added.count(), 1);
    QCOMPARE(configEntries("addon/installed"),
             (QMap<QString, QString>{{"roads1.0linux", folder}}));
}

void tst_PkRegistry::sameIdElsewhere()
{
    const QString first = makePackage("addons/roads", addonManifest("roads"));
    const QString copy = makePackage("elsewhere/roads", addonManifest("roads"));
    Pk::AddonRegistry registry(*m_fs, *m_config, "addon/installed");
    QVERIFY(registry.import(first));

    // Another folder whose manifest gives the same id is refused with AlreadyExists, and the first
    // folder keeps the id in the registry and in the configuration.
    const auto result = registry.import(copy);

    QVERIFY(!result);
    QCOMPARE(result.error(), Error::AlreadyExists);
    QCOMPARE(registry.element("roads1.0linux").path, first);
    QCOMPARE(configEntries("addon/installed"),
             (QMap<QString, QString>{{"roads1.0linux", first}}));
}

void tst_PkRegistry::hostileIdRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("manifestText");

    // Each row's manifest leads to an id with a slash, parent references, a line break, a
    // backslash or nothing at all; since the id becomes a key below the group, such ids could name
    // keys outside it.
    QTest::newRow("documentation version climbing to the session")
        << Kind::Doc << manifest("<version>/../../../session/authid</version>");
    QTest::newRow("update build climbing to the session")
        << Kind::Browser << manifest("<os>linux</os><build>/../../../session/authid</build>");
    // An update id is the os followed by the build, so with both empty the id is empty.
    QTest::newRow("update without OS and build: empty id")
        << Kind::Browser << manifest("<os></os>");
    QTest::newRow("SDK id with a slash") << Kind::Sdk << sdkManifest("../../session/authid");
    QTest::newRow("documentation id with a line break")
        << Kind::Doc << manifest("<version>2.19\n..</version>");
    QTest::newRow("documentation id with a backslash")
        << Kind::Doc << manifest("<version>\\..\\..</version>");
}

void tst_PkRegistry::hostileIdRefused()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, manifestText);
    // SDK_FOLDERS are present so that an SDK row fails on its id rather than on missing folders,
    // which gives the same InvalidPackage error.
    const QString folder = makePackage("pkg", manifestText, SDK_FOLDERS);
    m_config->setValue("session/authid", "secret");
    m_config->setValue("addon/installed/roads1.0linux", "/elsewhere");
    // A key outside any group and another registry's entry are stored first; the JSON snapshot
    // must match afterwards, so the refused import neither wrote nor removed a key.
    const QByteArray before = m_config->toJson();

    const auto importInto = [&](auto &&registry) {
        // The spy connects to the shared Pk::Private::RegistrySignals::added, so one generic
        // lambda serves every registry type.
        QSignalSpy added(&registry, &Pk::Private::RegistrySignals::added);
        const auto result = registry.import(folder);
        QVERIFY(!result);
        QCOMPARE(result.error(), Error::InvalidPackage);
        QCOMPARE(registry.size(), 0);
        QCOMPARE(added.count(), 0);
    };
    switch (kind) {
    case Kind::Doc: importInto(Pk::DocRegistry(*m_fs, *m_config, "doc/installed")); break;
    case Kind::Browser:
        importInto(Pk::BrowserRegistry(*m_fs, *m_config, "update/installed"));
        break;
    case Kind::Sdk: importInto(Pk::SdkRegistry(*m_fs, *m_config, "sdk/installed")); break;
    default: QFAIL("no row for this kind");
    }
    QCOMPARE(m_config->toJson(), before);
}

void tst_PkRegistry::insertRefusesHostileId()
{
    Pk::DocRegistry registry(*m_fs, *m_config, "doc/installed");
    Pk::Doc doc;

    // insert takes a ready record and path without reading a manifest, and must still refuse
    // parent references, slashes, an empty id, a bare .. and an embedded NUL with InvalidPackage.
    for (const QByteArray &id : {QByteArray("../session"), QByteArray("a/b"), QByteArray(),
                                 QByteArray(".."), QByteArray("a\0b", 3)}) {
        doc.id = id;
        const auto result = registry.insert(path("docs/x"), doc);
        QVERIFY2(!result, id.constData());
        QCOMPARE(result.error(), Error::InvalidPackage);
    }
    QCOMPARE(registry.size(), 0);

    doc.id = "doc2.19";
    QVERIFY(registry.insert(path("docs/x"), doc));
    QCOMPARE(registry.element("doc2.19").path, path("docs/x"));
    // The accepted id is kept with its path, yet the configuration stays empty, so insert writes
    // no configuration key.
    QVERIFY(m_config->keys("").isEmpty());
}

template <typename Registry>
void tst_PkRegistry::verifyRoundTrip(const QString &key, const QByteArray &manifestText,
                                     const QByteArray &expectedId)
{
    // The folder name is non-ASCII UTF-8, so the stored path must survive writing and reading
    // unchanged.
    const QString folder = makePackage(QString::fromUtf8("packages/\xc3\xa9t\xc3\xa9"),
                                       manifestText, SDK_FOLDERS);
    m_config->setValue("session/authid", "secret");
    auto registry = std::make_unique<Registry>(*m_fs, *m_config, key);
    const auto id = registry->import(folder);
    QVERIFY(id);
    QCOMPARE(*id, expectedId);
    // Kept by value to compare with the record that the second registry loads.
    const auto record = registry->element(*id).value;
    registry.reset();

    m_config->reopen();
    QCOMPARE(configEntries(key), (QMap<QString, QString>{{QString::fromUtf8(expectedId), folder}}));
    registry = std::make_unique<Registry>(*m_fs, *m_config, key);
    QCOMPARE(registry->size(), 1);
    QCOMPARE(registry->element(expectedId).path, folder);
    // Record equality is each type's operator==, so fields outside it, such as an Sdk's resource,
    // may differ after reloading.
    QVERIFY(registry->element(expectedId).value == record);

    registry->remove(expectedId);
    m_config->reopen();
    QVERIFY(m_config->keys(key).isEmpty());
    // Only the unrelated session/authid key remains, so remove deleted its one entry and nothing
    // else.
    QCOMPARE(m_config->keys(""), QStringList{"session/authid"});
}

void tst_PkRegistry::configRoundTrip_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("manifestText");
    QTest::addColumn<QByteArray>("id");

    // The tool id joins the prefix tool_, the tool_name, the version and the os: packer, 1.0 and
    // linux give tool_packer1.0linux.
    const QByteArray tool = manifest("<resource>tool</resource><tool_name>packer</tool_name>"
                                     "<version>1.0</version><os>linux</os>");
    QTest::newRow("SDK") << Kind::Sdk << "sdk/installed" << sdkManifest("gantry")
                         << QByteArray("gantry-2.19");
    QTest::newRow("add-on") << Kind::Addon << "addon/installed" << addonManifest("roads")
                            << QByteArray("roads1.0linux");
    QTest::newRow("demo") << Kind::Demo << "demo/installed"
                          << manifest("<resource>demo</resource><name>city</name>"
                                      "<version>2.20</version><os>cross</os>")
                          << QByteArray("city2.20cross");
    // A documentation id is doc followed by the version, here doc2.19.
    QTest::newRow("documentation") << Kind::Doc << "doc/installed"
                                   << manifest("<version>2.19</version>")
                                   << QByteArray("doc2.19");
    QTest::newRow("update") << Kind::Browser << "update/installed"
                            << manifest("<os>linux</os><build>412</build>")
                            << QByteArray("linux412");
    QTest::newRow("asset") << Kind::Asset << "asset/installed" << addonManifest("rock")
                           << QByteArray("rock1.0linux");
    // Samples pack and template version ids carry the prefixes samples_pack and template_ before
    // name, version and OS.
    QTest::newRow("samples pack") << Kind::SamplesPack << "samples_pack/installed"
                                  << manifest("<name>city</name><version>2.20</version>"
                                              "<os>linux</os>")
                                  << QByteArray("samples_packcity2.20linux");
    QTest::newRow("template version") << Kind::Template << "templates/installed"
                                      << addonManifest("blank")
                                      << QByteArray("template_blank1.0linux");
    QTest::newRow("tool") << Kind::Tool << "tool/installed" << tool
                          << QByteArray("tool_packer1.0linux");
    // Non-ASCII UTF-8 bytes in the name go into the id unchanged, followed by 1.0linux.
    QTest::newRow("add-on with a non-ASCII id")
        << Kind::Addon << "addon/installed"
        << addonManifest("\xd0\xb4\xd0\xbe\xd1\x80\xd0\xbe\xd0\xb3\xd0\xb8")
        << QByteArray("\xd0\xb4\xd0\xbe\xd1\x80\xd0\xbe\xd0\xb3\xd0\xb8" "1.0linux");
    // An internal id ending in a multi-byte character keeps it, with -2.19 appended as for any
    // SDK.
    QTest::newRow("SDK with a non-ASCII id") << Kind::Sdk << "sdk/installed"
                                             << sdkManifest("gantry-\xe2\x82\xac")
                                             << QByteArray("gantry-\xe2\x82\xac-2.19");
}

void tst_PkRegistry::configRoundTrip()
{
    QFETCH(Kind, kind);
    QFETCH(QString, key);
    QFETCH(QByteArray, manifestText);
    QFETCH(QByteArray, id);

    // Maps each Kind value to its registry type for verifyRoundTrip; every value has a case.
    switch (kind) {
    case Kind::Sdk: verifyRoundTrip<Pk::SdkRegistry>(key, manifestText, id); break;
    case Kind::Addon: verifyRoundTrip<Pk::AddonRegistry>(key, manifestText, id); break;
    case Kind::Demo: verifyRoundTrip<Pk::DemoRegistry>(key, manifestText, id); break;
    case Kind::Doc: verifyRoundTrip<Pk::DocRegistry>(key, manifestText, id); break;
    case Kind::Browser: verifyRoundTrip<Pk::BrowserRegistry>(key, manifestText, id); break;
    case Kind::Asset: verifyRoundTrip<Pk::AssetRegistry>(key, manifestText, id); break;
    case Kind::SamplesPack: verifyRoundTrip<Pk::SamplesPackRegistry>(key, manifestText, id); break;
    case Kind::Template: verifyRoundTrip<Pk::TemplateRegistry>(key, manifestText, id); break;
    case Kind::Tool: verifyRoundTrip<Pk::ToolRegistry>(key, manifestText, id); break;
    }
}

void tst_PkRegistry::configLookup_data()
{
    // Each package folder "p<N>" is listed under the configuration key "k<N>".
    QTest::addColumn<QList<QByteArray>>("manifests");
    QTest::addColumn<QStringList>("keptKeys");
    // Id and folder number of each loaded package.
    QTest::addColumn<QMap<QByteArray, int>>("loaded");

    // A null manifest means the listed folder is never created.
    const QByteArray invalid;
    // Only k0 survives: a missing folder, an unparsable manifest and another OS each drop both the
    // entry and its configuration key.
    QTest::newRow("valid, deleted folder, broken manifest, other OS")
        << QList<QByteArray>{sdkManifest("a"), invalid, "<manifest>",
                             sdkManifest("b", "windows")}
        << QStringList{"k0"} << QMap<QByteArray, int>{{"a-2.19", 0}};
    // Loading does not check the SDK subfolders, so a folder holding only a manifest loads.
    QTest::newRow("the folder check is made only at import")
        << QList<QByteArray>{sdkManifest("bare")} << QStringList{"k0"}
        << QMap<QByteArray, int>{{"bare-2.19", 0}};
    // With a duplicate id the later key's folder p1 is loaded, yet neither key is removed.
    QTest::newRow("same id twice: the later entry wins, both stay")
        << QList<QByteArray>{sdkManifest("a"), sdkManifest("a")} << QStringList{"k0", "k1"}
        << QMap<QByteArray, int>{{"a-2.19", 1}};
    // An id that would reach outside the group drops its own key only, and the next entry still
    // loads.
    QTest::newRow("hostile id in a listed folder is dropped")
        << QList<QByteArray>{sdkManifest("../../session/authid"), sdkManifest("a")}
        << QStringList{"k1"} << QMap<QByteArray, int>{{"a-2.19", 1}};
}

// Lists folder p<N> under key k<N>, adds an unrelated key and reopens the configuration, then
// loads a registry and checks the kept keys, the unrelated value, and each loaded id with its
// folder.
void tst_PkRegistry::configLookup()
{
    QFETCH(QList<QByteArray>, manifests);
    QFETCH(QStringList, keptKeys);
    using Loaded = QMap<QByteArray, int>;
    QFETCH(Loaded, loaded);
    for (int n = 0; n < manifests.size(); ++n) {
        const QString folder = QStringLiteral("sdks/p%1").arg(n);
        if (!manifests.at(n).isNull())
            makePackage(folder, manifests.at(n));
        // The key is written even for rows with a null manifest, listing a folder that does not
        // exist.
        m_config->setValue(QStringLiteral("sdk/installed/k%1").arg(n), path(folder));
    }
    m_config->setValue("session/authid", "secret");
    m_config->reopen();

    const Pk::SdkRegistry registry(*m_fs, *m_config, "sdk/installed");

    QCOMPARE(m_config->keys("sdk/installed"), keptKeys);
    QCOMPARE(m_config->getValue("session/authid").toString(), QStringLiteral("secret"));
    QCOMPARE(registry.size(), loaded.size());
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        QCOMPARE(registry.element(it.key()).path, path(QStringLiteral("sdks/p%1").arg(it.value())));
}

void tst_PkRegistry::oddConfigKeyDroppedAlone_data()
{
    QTest::addColumn<QString>("child");

    // Key names that are path steps rather than ids; each must be dropped on load without touching
    // the valid entry or the sibling key sdk/tasks outside the group.
    QTest::newRow("parent") << "..";
    QTest::newRow("current") << ".";
    QTest::newRow("nested parents") << "x/../..";
}

void tst_PkRegistry::oddConfigKeyDroppedAlone()
{
    QFETCH(QString, child);
    const QString folder = makePackage("sdks/a", sdkManifest("a"));
    m_config->setValue("sdk/installed/a-2.19", folder);
    m_config->setValue("sdk/tasks", "[]");
    m_config->setValue("sdk/installed/" + child, path("nowhere"));

    const Pk::SdkRegistry registry(*m_fs, *m_config, "sdk/installed");

    QCOMPARE(registry.size(), 1);
    // keys("sdk") gives keys relative to sdk, so the valid entry and the sibling remain and the
    // odd child is gone.
    QCOMPARE(m_config->keys("sdk"), (QStringList{"installed/a-2.19", "tasks"}));
}

// For each signal, records whether the registry still holds the id and whether the configuration
// still has its key: aboutToBeRemoved must come while both remain, and removed after both are
// gone.
void tst_PkRegistry::removeSignals()
{
    const QString folder = makePackage("tools/packer",
                                       manifest("<resource>tool</resource><tool_name>packer"
                                                "</tool_name><version>1.0</version><os>linux</os>"));
    Pk::ToolRegistry registry(*m_fs, *m_config, "tool/installed");
    const QByteArray id = *registry.import(folder);
    QStringList seen;
    // What a receiver of the signal finds in the registry and the configuration.
    const auto observer = [&](const QString &signal) {
        // The inner lambda copies the signal name but captures the rest by reference, so it reads
        // the live registry and configuration when the signal fires; the bools print as 1 and 0.
        return [&, signal](const QByteArray &signalId) {
            seen << QStringLiteral("%1 %2 held %3 recorded %4")
                        .arg(signal, QString::fromUtf8(signalId))
                        .arg(registry.contains(id))
                        .arg(m_config->contains("tool/installed/" + id));
        };
    };
    connect(&registry, &Pk::ToolRegistry::aboutToBeRemoved, this, observer("aboutToBeRemoved"));
    connect(&registry, &Pk::ToolRegistry::removed, this, observer("removed"));

    registry.remove(id);

    QCOMPARE(seen, (QStringList{"aboutToBeRemoved tool_packer1.0linux held 1 recorded 1",
                                "removed tool_packer1.0linux held 0 recorded 0"}));
    QCOMPARE(registry.size(), 0);
    QVERIFY(m_config->keys("").isEmpty());
}

// Removing an id the registry lacks, here another version and an empty id, must raise one soft
// assertion each and change nothing: no signals, size still one, the configuration identical.
void tst_PkRegistry::removeUnknownId()
{
    const QString folder = makePackage("docs/a", manifest("<version>2.19</version>"));
    Pk::DocRegistry registry(*m_fs, *m_config, "doc/installed");
    QVERIFY(registry.import(folder));
    QSignalSpy aboutToBeRemoved(&registry, &Pk::DocRegistry::aboutToBeRemoved);
    QSignalSpy removed(&registry, &Pk::DocRegistry::removed);
    const QByteArray before = m_config->toJson();
    Fakes::LogCapture log;

    registry.remove("doc2.20");
    registry.remove("");

    QCOMPARE(log.softAsserts().size(), 2);
    // Only the first message's text is checked: it names the condition contains(id) and the
    // registries source file.
    QVERIFY(log.softAsserts().at(0).startsWith("SOFT ASSERT: \"contains(id)\" in file "));
    QVERIFY(log.softAsserts().at(0).contains("src/internal/package/Registries"));
    QCOMPARE(aboutToBeRemoved.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(registry.size(), 1);
    QCOMPARE(m_config->toJson(), before);
}

void tst_PkRegistry::findByPath()
{
    const QString a = makePackage("docs/a", manifest("<version>2.19</version>"));
    const QString b = makePackage("docs/b", manifest("<version>2.20</version>"));
    Pk::DocRegistry registry(*m_fs, *m_config, "doc/installed");
    QVERIFY(registry.import(a));
    QVERIFY(registry.import(b));

    // findByPath returns an iterator whose key is the id and whose value holds the path, or end()
    // when no element has that exact path.
    QCOMPARE(registry.findByPath(b).key(), QByteArray("doc2.20"));
    QCOMPARE(registry.findByPath(b)->path, b);
    QCOMPARE(registry.findByPath(a).key(), QByteArray("doc2.19"));
    // Paths are compared as written: another spelling of the same folder is not found.
    for (const QString &other : {b + "/", b.toUpper(), path("docs/./b"), QString()})
        QVERIFY2(registry.findByPath(other) == registry.end(), qPrintable(other));
}

void tst_PkRegistry::importAll()
{
    // Of five folders, roads and rocks import, foreign fails with WrongOs and broken with
    // ManifestParseError; the folder with no manifest yields no result at all, since the map has
    // room for only four outcomes.
    makePackage("addons/roads", addonManifest("roads"));
    makePackage("addons/rocks", addonManifest("rocks", "cross"));
    makePackage("addons/foreign", addonManifest("foreign", "windows"));
    makePackage("addons/empty", QByteArray(), {"readme"});
    makePackage("addons/broken", "<manifest");
    Pk::AddonRegistry registry(*m_fs, *m_config, "addon/installed");
    QSignalSpy added(&registry, &Pk::AddonRegistry::added);

    const auto results = registry.importAll(path("addons"));

    QMap<QByteArray, int> outcome;
    for (const auto &result : results)
        outcome[result ? *result : QByteArray::number(static_cast<int>(result.error()))] += 1;
    const QMap<QByteArray, int> expected{{"roads1.0linux", 1},
                                         {"rocks1.0cross", 1},
                                         {QByteArray::number(int(Error::WrongOs)), 1},
                                         {QByteArray::number(int(Error::ManifestParseError)), 1}};
    QCOMPARE(outcome, expected);
    QCOMPARE(added.count(), 2);
    QCOMPARE(m_config->keys("addon/installed"),
             (QStringList{"roads1.0linux", "rocks1.0cross"}));

    // A second scan finds every recorded folder known already.
    const auto again = registry.importAll(path("addons"));
    // Still four results: both recorded folders give AlreadyExists, and no further added is
    // emitted.
    QCOMPARE(again.size(), 4);
    QCOMPARE(std::count_if(again.cbegin(), again.cend(),
                           [](const auto &r) { return !r && r.error() == Error::AlreadyExists; }),
             2);
    QCOMPARE(added.count(), 2);

    // A missing directory gives an empty result list rather than an error entry.
    QVERIFY(registry.importAll(path("absent")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_PkRegistry)
#include "tst_pkregistry.moc"
