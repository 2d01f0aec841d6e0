/*
 * Checks the plain package records: the fixed numbers of Pk::Error, the defaults of an empty
 * Pk::Sdk, which fields count in the equality operators of Pk::Sdk, Pk::Template and Pk::Browser,
 * the properties the gadgets expose, and the exact text their stream operators print. The
 * data-driven equality tests put a std::function in a column that edits a copy of a base record,
 * so each row names one changed field and whether the copy must still compare equal. Two helpers
 * reach any record generically: printed renders it through operator<<, and readProperty reads a
 * named property through the gadget's static meta-object.
 */
#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Demo.h>
#include <package/Error.h>
#include <package/Sdk.h>
#include <package/Template.h>

#include <QMetaProperty>
#include <QTest>

#include <functional>
#include <sstream>

namespace {

// Renders a record through its operator<< into a std::string, so the printer tests can compare
// whole output lines; Record needs an operator<< into std::ostream.
template <typename Record>
std::string printed(const Record &record)
{
    std::ostringstream out;
    out << record;
    return out.str();
}

// Looks the property up by name on the gadget's static meta-object and reads it without any
// QObject; an unknown name gives index -1 and so an invalid QVariant, which the tests use to show
// that a property is absent.
template <typename Gadget>
QVariant readProperty(const Gadget &gadget, const char *name)
{
    const QMetaObject &meta = Gadget::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    if (index < 0)
        return {};
    return meta.property(index).readOnGadget(&gadget);
}

using SdkChange = std::function<void(Pk::Sdk &)>;
using TemplateChange = std::function<void(Pk::Template &)>;

// Builds the single available version that templateEquality puts in its base template; the
// one-more-version row appends the same value, so the two entries are identical.
Pk::TemplateVersion templateVersion()
{
    Pk::TemplateVersion version;
    version.id = "template_vr1.4cross";
    version.isAvailable = true;
    return version;
}

} // namespace

// Registering the change functors as metatypes lets QTest store them in data columns and QFETCH
// them back.
Q_DECLARE_METATYPE(SdkChange)
Q_DECLARE_METATYPE(TemplateChange)

class tst_PkRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorNumbers();
    void emptySdk();
    void sdkEquality_data();
    void sdkEquality();
    void templateEquality_data();
    void templateEquality();
    void browserEqualityIgnoresId();
    void addonAndAssetAreDistinctGadgets();
    void imageVarList();
    void demoListsAreWritable();
    void recordsTravelInVariants();
    void printers();
};

void tst_PkRecords::errorNumbers()
{
    // Pins Pk::Error to one byte and each enumerator to its number; the registry tests store and
    // compare errors as these ints, so renumbering breaks them as well.
    static_assert(sizeof(Pk::Error) == 1);
    const QVector<QPair<Pk::Error, int>> numbers{
        {Pk::Error::NotFound, 4},         {Pk::Error::AlreadyExists, 5},
        {Pk::Error::ManifestNotFound, 6}, {Pk::Error::InvalidPackage, 7},
        {Pk::Error::UnknownEditionOrType, 8}, {Pk::Error::WrongResource, 9},
        {Pk::Error::ManifestParseError, 10},  {Pk::Error::InvalidTaskRecord, 11},
        {Pk::Error::WrongOs, 12},         {Pk::Error::FetchFailed, 13},
        {Pk::Error::NotEnoughSpace, 14},  {Pk::Error::FolderUnavailable, 15},
        {Pk::Error::AlreadyQueued, 16},
    };
    for (const auto &[error, number] : numbers)
        QCOMPARE(static_cast<int>(error), number);
}

void tst_PkRecords::emptySdk()
{
    const Pk::Sdk sdk;

    // A default Sdk is expected to be of type Bin and the default edition, with zero version and
    // sizes and the Other OS, and not to count as a virtual package.
    QCOMPARE(sdk.type, Pr::SdkType::Bin);
    QCOMPARE(sdk.edition, Pr::DEFAULT_EDITION);
    QCOMPARE(sdk.internalVersion, quint16(0));
    QCOMPARE(sdk.osType, Utils::OsType::Other);
    QCOMPARE(sdk.size, 0ULL);
    QCOMPARE(sdk.uncompressed_size, 0ULL);
    QVERIFY(!Pk::isVirtualPackage(sdk));
}

void tst_PkRecords::sdkEquality_data()
{
    // Each row pairs an edit of one field with whether the edited copy must still compare equal:
    // resource and samplesMetaPath lie outside Sdk equality, and the other edited fields lie
    // inside it.
    QTest::addColumn<SdkChange>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("resource") << SdkChange([](Pk::Sdk &s) { s.resource = "other"; }) << true;
    QTest::newRow("samples list path")
        << SdkChange([](Pk::Sdk &s) { s.samplesMetaPath = QStringLiteral("x"); }) << true;
    QTest::newRow("internal version")
        << SdkChange([](Pk::Sdk &s) { s.internalVersion = 62; }) << false;
    QTest::newRow("OS") << SdkChange([](Pk::Sdk &s) { s.osType = Utils::OsType::Win; }) << false;
    QTest::newRow("edition") << SdkChange([](Pk::Sdk &s) { s.edition = Pr::Edition::Revel; })
                             << false;
    QTest::newRow("type") << SdkChange([](Pk::Sdk &s) { s.type = Pr::SdkType::Src; }) << false;
    // The new id has the same length as the base id brk-2.19, so the inequality cannot come from a
    // length check alone.
    QTest::newRow("id of the same length")
        << SdkChange([](Pk::Sdk &s) { s.id = "brk-2.18"; }) << false;
    QTest::newRow("size") << SdkChange([](Pk::Sdk &s) { s.size = 1; }) << false;
}

void tst_PkRecords::sdkEquality()
{
    QFETCH(SdkChange, change);
    QFETCH(bool, equal);
    Pk::Sdk original;
    original.id = "brk-2.19";
    original.internalVersion = 61;
    original.osType = Utils::OsType::Linux;
    Pk::Sdk changed = original;

    change(changed);

    // Both operators are checked, so != must be the negation of == in every row.
    QCOMPARE(original == changed, equal);
    QCOMPARE(original != changed, !equal);
}

void tst_PkRecords::templateEquality_data()
{
    QTest::addColumn<TemplateChange>("change");
    QTest::addColumn<bool>("equal");

    // isEmptyTemplate and a version's startingWorld lie outside Template equality; a version's
    // availability, the number of versions and the products lie inside it.
    QTest::newRow("empty-template flag")
        << TemplateChange([](Pk::Template &t) { t.isEmptyTemplate = true; }) << true;
    QTest::newRow("a version's availability")
        << TemplateChange([](Pk::Template &t) { t.versions[0].isAvailable = false; }) << false;
    QTest::newRow("a version's starting world")
        << TemplateChange([](Pk::Template &t) { t.versions[0].startingWorld = QStringLiteral("w"); })
        << true;
    QTest::newRow("one more version")
        << TemplateChange([](Pk::Template &t) { t.versions.append(templateVersion()); }) << false;
    QTest::newRow("products")
        << TemplateChange([](Pk::Template &t) { t.products.append("orrery"); }) << false;
}

void tst_PkRecords::templateEquality()
{
    QFETCH(TemplateChange, change);
    QFETCH(bool, equal);
    Pk::Template original;
    original.name = QStringLiteral("vr");
    // The rows index versions[0], so the base template must hold this one version.
    original.versions = {templateVersion()};
    original.versionsCount = 1;
    Pk::Template changed = original;

    change(changed);

    QCOMPARE(original == changed, equal);
}

void tst_PkRecords::browserEqualityIgnoresId()
{
    Pk::Browser first;
    first.id = "linux215";
    first.build = "215";
    // Only id differs between the copies, so the first check shows id is left out of Browser
    // equality, while the change to notes below is not.
    Pk::Browser second = first;
    second.id = "windows215";

    QVERIFY(first == second);
    second.notes = QStringLiteral("new");
    QVERIFY(first != second);
}

void tst_PkRecords::addonAndAssetAreDistinctGadgets()
{
    // Distinct class names show that Addon and Asset each have their own meta-object rather than
    // one being an alias of the other.
    QCOMPARE(Pk::Addon::staticMetaObject.className(), "Pk::Addon");
    QCOMPARE(Pk::Asset::staticMetaObject.className(), "Pk::Asset");
    Pk::Asset asset;
    asset.version = "1.2";
    asset.externPlugin = "Roads";

    QCOMPARE(readProperty(asset, "version"), QVariant(QStringLiteral("1.2")));
    QCOMPARE(readProperty(asset, "externPlugin"), QVariant(QStringLiteral("Roads")));
    // Asset has no osType property, so readProperty gives an invalid QVariant.
    QVERIFY(!readProperty(asset, "osType").isValid());
}

void tst_PkRecords::imageVarList()
{
    Pk::Demo demo;
    QVERIFY(demo.imageVarList().isEmpty());
    demo.images = {QUrl("b.png"), QUrl("https://cdn.example/a.png")};

    // The images property, read through the meta-object, must hold one QUrl-typed QVariant per
    // url, in the order of demo.images.
    const QVariantList images = readProperty(demo, "images").toList();

    QCOMPARE(images.size(), 2);
    QCOMPARE(images.at(0).userType(), qMetaTypeId<QUrl>());
    QCOMPARE(images.at(0).toUrl(), QUrl("b.png"));
    QCOMPARE(images.at(1).toUrl(), QUrl("https://cdn.example/a.png"));
}

void tst_PkRecords::demoListsAreWritable()
{
    Pk::Demo demo;
    const QMetaObject &meta = Pk::Demo::staticMetaObject;

    // dependencies and plugins must accept a QStringList through writeOnGadget, while title
    // refuses a write and stays empty.
    for (const char *name : {"dependencies", "plugins"}) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        QVERIFY(property.writeOnGadget(&demo, QStringList{"x", "y"}));
    }
    QVERIFY(!meta.property(meta.indexOfProperty("title")).writeOnGadget(&demo, "t"));

    QCOMPARE(demo.dependencies, QStringList({"x", "y"}));
    QCOMPARE(demo.plugins, QStringList({"x", "y"}));
    QVERIFY(demo.title.isEmpty());
}

void tst_PkRecords::recordsTravelInVariants()
{
    // Each record type must be known to the meta-type system under its qualified name; the name
    // doubles as the failure message.
    for (const char *name : {"Pk::Sdk", "Pk::Addon", "Pk::Asset", "Pk::Demo"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    Pk::Sdk sdk;
    sdk.edition = Pr::Edition::Orrery;
    sdk.internalVersion = 61;

    const QVariant variant = QVariant::fromValue(sdk);

    // The Sdk must come back from a QVariant equal to itself, and edition and internalVersion must
    // read back through the property system.
    QCOMPARE(variant.value<Pk::Sdk>(), sdk);
    QCOMPARE(readProperty(sdk, "edition").value<Pr::Edition>(), Pr::Edition::Orrery);
    QCOMPARE(readProperty(sdk, "internalVersion").toUInt(), 61u);
}

void tst_PkRecords::printers()
{
    Pk::Sdk sdk;
    sdk.id = "brk-2.19";
    sdk.edition = Pr::Edition::Gantry;
    sdk.type = Pr::SdkType::BinPro;
    sdk.osType = Utils::OsType::Linux;
    // Empty fields still print with their key, and enum fields print in their text form, such as
    // bin_pro for BinPro.
    QCOMPARE(printed(sdk),
             "{id: brk-2.19, internal_id: , product_id: , name: , edition: Gantry, type: bin_pro, "
             "version: , edition_id: , uncompressed_size: 0, size: 0, internal_version: 0, "
             "os_type linux}");

    Pk::Browser browser;
    browser.id = "linux215";
    browser.name = QStringLiteral("Quillory");
    browser.osType = Utils::OsType::Cross;
    browser.releaseDate = QDate(2025, 1, 31);
    // The release date is expected in Qt::TextDate form, computed here rather than spelled out, so
    // the expectation follows what Qt produces for that format.
    QCOMPARE(printed(browser),
             "{, name: Quillory, browser_version: , build: , os_type: cross, package: , version: , "
             "resource: , release_date: " + QDate(2025, 1, 31).toString(Qt::TextDate).toStdString()
                 + ", uncompressed_size: 0, size: 0, notes: }");

    Pk::Template templ;
    templ.name = QStringLiteral("vr");
    templ.products = {"gantry", "orrery"};
    Pk::TemplateVersion version;
    version.id = "v1";
    version.plugins = QStringList{"A", "B"};
    templ.versions = {version, version};
    // List fields print in brackets joined by commas without spaces, and each version inside a
    // template prints exactly as it does alone.
    QCOMPARE(printed(templ),
             "{name: vr, categoryName: , title: , description: , cardImage: , images: , "
             "products: [gantry,orrery], versions: [" + printed(version) + "," + printed(version)
                 + "], versionsCount: 0}");
    // Unset fields print empty, the os field prints a name followed by a number in parentheses,
    // and isAvailable prints as an integer.
    QCOMPARE(printed(version),
             "{id: v1, name: , version: , dependencies: , features: , os: other (3), api: , "
             "precision: , binariesType: , plugins: [A,B], args: , uncompressedSize: 0, size: 0, "
             "isAvailable: 0}");
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(tst_PkRecords)
#include "tst_pkrecords.moc"
