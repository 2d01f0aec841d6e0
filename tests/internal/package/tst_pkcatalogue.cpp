/*
 * Data-driven Qt tests for the conversions that turn service records (Rest:: types) into package
 * records (Pk:: types). They cover how sizes, dates, OS tags, comma lists, image links, editions
 * and SDK types are read, which fields each kind carries over, and when a record may be offered.
 * Shared helpers build the sources: entry pairs a catalogue key with a source for the keyed
 * converters, two templates give one fully filled add-on or asset and its expected record, and
 * offerChecks maps each kind's label to a closure that builds, converts and checks one record.
 * Fakes::LogCapture collects soft asserts and warnings so tests can count them.
 */
#include <package/Catalogue.h>
#include <package/Offerable.h>
#include <package/PackageSize.h>

#include <fakes/base/LogCapture.h>

#include "RecordText.h"

#include <QTest>

#include <functional>
#include <limits>

using Utils::OsType;

// Registered so that these enums can travel in QTest columns and through QFETCH.
Q_DECLARE_METATYPE(Pr::Edition)
Q_DECLARE_METATYPE(Pr::SdkType)


namespace {

// The largest quint64, used for the size row that must parse exactly and as the value whose sums
// must not wrap.
constexpr quint64 LARGEST = std::numeric_limits<quint64>::max();

// Builds the (key, source) pair the keyed converters take. The key becomes the record id; it is
// not a field of the source.
template <typename Source>
std::pair<QString, Source> entry(const QString &id, const Source &source)
{
    return {id, source};
}

// Fills every field that Rest::Addon and Rest::Asset share, so one source serves both kinds.
// packageSize "5" differs from size "1024", and the description keeps its outer blanks. The
// expected record therefore shows which text feeds size and that add-on descriptions are not
// trimmed.
template <typename Source>
Source fullAddonSource()
{
    Source source;
    source.title = QStringLiteral("Vehicles");
    source.name = QStringLiteral("vehicles");
    source.os = QStringLiteral("linux");
    source.resource = QStringLiteral("addon");
    source.version = QStringLiteral("1.4");
    source.package = QStringLiteral("vehicles.zip");
    source.dependency = QStringLiteral("physics,wheels");
    source.precision = QStringLiteral("double");
    source.releaseDate = QStringLiteral("2023-01-02");
    source.timestamp = 77;
    source.command = QStringLiteral("run");
    source.args = QStringLiteral("-x");
    source.externPlugin = QStringLiteral("VehiclePlugin");
    source.samplePath = QStringLiteral("samples");
    source.packageSize = QStringLiteral("5");
    source.uncompressedSize = QStringLiteral("2048");
    source.size = QStringLiteral("1024");
    source.description = QStringLiteral(" Cars and trucks ");
    source.features = QStringLiteral("wheels");
    source.requirements = QStringLiteral("a GPU");
    source.cardImage = QStringLiteral("https://cdn.example/card.png");
    source.images = QStringList{QStringLiteral("https://cdn.example/1.png")};
    source.thumb = QStringLiteral("https://cdn.example/thumb.png");
    return source;
}

// The record both converters should give for fullAddonSource. The id comes from the key
// "vehicles_1.4", "physics,wheels" splits into two dependencies, image texts become QUrl, size
// texts become numbers, and "linux" becomes OsType::Linux.
template <typename Record>
Record expectedAddonFields()
{
    Record record;
    record.id = "vehicles_1.4";
    record.title = QStringLiteral("Vehicles");
    record.name = QStringLiteral("vehicles");
    record.version = "1.4";
    record.dependencies = QStringList{QStringLiteral("physics"), QStringLiteral("wheels")};
    record.description = QStringLiteral(" Cars and trucks ");
    record.features = QStringLiteral("wheels");
    record.requirements = QStringLiteral("a GPU");
    record.externPlugin = "VehiclePlugin";
    record.cardImage = QUrl(QStringLiteral("https://cdn.example/card.png"));
    record.thumbImage = QUrl(QStringLiteral("https://cdn.example/thumb.png"));
    record.images = {QUrl(QStringLiteral("https://cdn.example/1.png"))};
    record.uncompressedSize = 2048;
    record.size = 1024;
    record.osType = OsType::Linux;
    return record;
}

// One template version source with fixed contents. Only id and OS vary, so templateFields can
// build two versions that differ just there; offerChecks passes an empty OS.
Rest::TemplateVersion templateVersionSource(const QByteArray &id, const QString &os)
{
    Rest::TemplateVersion source;
    source.id = id;
    source.version = QStringLiteral("2.1");
    source.os = os;
    source.dependency = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    source.features = QStringLiteral("f");
    source.customApp = QStringLiteral("app");
    source.startingWorld = QStringLiteral("main.world");
    source.api = QStringList{QStringLiteral("cpp")};
    source.precision = QStringLiteral("float");
    source.binariesType = QStringList{QStringLiteral("dev"), QStringLiteral("release")};
    source.plugins = QStringList{QStringLiteral("p")};
    source.uncompressedSize = 300;
    source.size = 100;
    source.isAvailable = true;
    return source;
}

// Each kind's catalogue record with the given id, name and version, converted and checked.
using OfferCheck = std::function<bool(const QString &id, const QString &name, const QString &version)>;

// A keyed catalogue record whose package folder is named after its name and version.
template <typename Source, typename Record>
OfferCheck namedCheck(Record (*convert)(const std::pair<QString, Source> &),
                      QString Source::*nameField)
{
    // The source is otherwise default, so only the key, the name field and the version decide the
    // result. nameField lets the tool kind, whose name lives in toolName, share this path.
    return [convert, nameField](const QString &id, const QString &name, const QString &version) {
        Source source;
        source.*nameField = name;
        source.version = version;
        return Pk::Private::isOfferable(convert(entry(id, source)));
    };
}

// SDK sources get no name here; the name argument is ignored, and only the type text differs
// between the plain and editor SDK checks.
OfferCheck sdkCheck(const QString &type)
{
    return [type](const QString &id, const QString &, const QString &version) {
        Rest::Sdk source;
        source.type = type;
        source.version = version;
        return Pk::Private::isOfferable(Pk::Private::toSdk(entry(id, source)));
    };
}

// Keys are the kind labels used in offerable_data's row names and kind column. Each closure
// ignores the arguments its kind has no place for, so a row only breaks a field that kind reads.
QHash<QString, OfferCheck> offerChecks()
{
    using namespace Pk::Private;
    return {
        {QStringLiteral("sdk"), sdkCheck(QStringLiteral("bin"))},
        {QStringLiteral("editor sdk"), sdkCheck(QStringLiteral("bin_editor"))},
        {QStringLiteral("add-on"), namedCheck(&toAddon, &Rest::Addon::name)},
        {QStringLiteral("asset"), namedCheck(&toAsset, &Rest::Asset::name)},
        {QStringLiteral("demo"), namedCheck(&toDemo, &Rest::Demo::name)},
        {QStringLiteral("samples pack"), namedCheck(&toSamplesPack, &Rest::SamplePack::name)},
        {QStringLiteral("tool"), namedCheck(&toTool, &Rest::Tool::toolName)},
        {QStringLiteral("documentation"),
         [](const QString &id, const QString &, const QString &version) {
             // Documentation records are keyed; only the key and version are set.
             Rest::Doc source;
             source.version = version;
             return isOfferable(toDoc(entry(id, source)));
         }},
        {QStringLiteral("update"),
         [](const QString &id, const QString &, const QString &) {
             // The browser converter takes no key pair, so the id goes into internalId instead.
             Rest::Browser source;
             source.internalId = id;
             return isOfferable(toBrowser(source));
         }},
        {QStringLiteral("template"),
         [](const QString &, const QString &name, const QString &) {
             // Templates are checked by name alone; id and version are ignored.
             Rest::Template source;
             source.name = name;
             return isOfferable(toTemplate(source));
         }},
        {QStringLiteral("template version"),
         [](const QString &id, const QString &name, const QString &version) {
             // The name comes from the toTemplateVersion argument, not the source, and the empty
             // OS leaves the source's OS text blank.
             Rest::TemplateVersion source = templateVersionSource(id.toLatin1(), QString());
             source.version = version;
             return isOfferable(toTemplateVersion(source, name));
         }},
    };
}

} // namespace

class tst_PkCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizes_data();
    void sizes();
    void dates_data();
    void dates();
    void editionAndType_data();
    void editionAndType();
    void sdkNumbersAndProducts_data();
    void sdkNumbersAndProducts();
    void osTag_data();
    void osTag();
    void commaLists_data();
    void commaLists();
    void images_data();
    void images();
    void toolDescription_data();
    void toolDescription();
    void demoStartingWorld_data();
    void demoStartingWorld();
    void sdkFields();
    void addonAndAssetFields();
    void demoFields();
    void otherKindsFields();
    void templateFields();
    void latestSdk();
    void offerable_data();
    void offerable();
};

void tst_PkCatalogue::sizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("value");

    QTest::newRow("digits") << QStringLiteral("1234") << quint64(1234);
    QTest::newRow("leading zeros") << QStringLiteral("000789") << quint64(789);
    // Anything but plain decimal digits reads as 0 rather than as a partial number, so "12.5",
    // "-12" and "12kb" all give 0.
    QTest::newRow("decimal point") << QStringLiteral("12.5") << quint64(0);
    QTest::newRow("minus sign") << QStringLiteral("-12") << quint64(0);
    QTest::newRow("empty") << QString() << quint64(0);
    QTest::newRow("letters") << QStringLiteral("12kb") << quint64(0);
    // 18446744073709551615 is the largest quint64 and parses exactly. One more overflows and reads
    // as 0 instead of wrapping.
    QTest::newRow("largest") << QStringLiteral("18446744073709551615") << LARGEST;
    QTest::newRow("past the largest") << QStringLiteral("18446744073709551616") << quint64(0);
}

// Every kind reads both sizes by one rule; the largest values must not wrap once the services add
// them up and ask for the margin.
void tst_PkCatalogue::sizes()
{
    QFETCH(QString, text);
    QFETCH(quint64, value);

    // Every kind gets the same text in both size fields, so one expected value checks all of them.
    Rest::Sdk sdk;
    sdk.size = sdk.uncompressedSize = text;
    Rest::Addon addon;
    addon.size = addon.uncompressedSize = text;
    Rest::Asset asset;
    asset.size = asset.uncompressedSize = text;
    Rest::Demo demo;
    demo.size = demo.uncompressedSize = text;
    Rest::Doc doc;
    doc.size = doc.uncompressedSize = text;
    Rest::SamplePack pack;
    pack.size = pack.uncompressedSize = text;
    Rest::Tool tool;
    tool.size = tool.uncompressedSize = text;
    Rest::Browser browser;
    browser.size = browser.uncompressedSize = text;

    // The SDK record names its unpacked size uncompressed_size, so it is checked apart from the
    // shared lambda.
    const Pk::Sdk sdkRecord = Pk::Private::toSdk(entry(QStringLiteral("id"), sdk));
    QCOMPARE(sdkRecord.size, value);
    QCOMPARE(sdkRecord.uncompressed_size, value);

    // With LARGEST in both fields, adding the sizes must not give less than size, and rounding the
    // total must not give less than the total. Either would show wrap-around.
    const auto check = [value](const auto &record) {
        QCOMPARE(record.size, value);
        QCOMPARE(record.uncompressedSize, value);
        const quint64 total = Pk::addPackageSizes(record.size, record.uncompressedSize);
        QVERIFY(total >= record.size);
        QVERIFY(Pk::roundUpPackageSize(total) >= total);
    };
    check(Pk::Private::toAddon(entry(QStringLiteral("id"), addon)));
    check(Pk::Private::toAsset(entry(QStringLiteral("id"), asset)));
    check(Pk::Private::toDemo(entry(QStringLiteral("id"), demo)));
    check(Pk::Private::toDoc(entry(QStringLiteral("id"), doc)));
    check(Pk::Private::toSamplesPack(entry(QStringLiteral("id"), pack)));
    check(Pk::Private::toTool(entry(QStringLiteral("id"), tool)));
    // The browser converter takes its source without a key pair.
    check(Pk::Private::toBrowser(browser));
}

void tst_PkCatalogue::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    // Only yyyy-MM-dd is read. A day-first text or a day that does not exist, such as 30 February,
    // gives a null QDate rather than a guess.
    QTest::newRow("iso") << QStringLiteral("2023-04-05") << QDate(2023, 4, 5);
    QTest::newRow("day first with dots") << QStringLiteral("05.04.2023") << QDate();
    QTest::newRow("no such day") << QStringLiteral("2023-02-30") << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

void tst_PkCatalogue::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);

    Rest::Doc doc;
    doc.releaseDate = text;
    Rest::Browser browser;
    browser.releaseDate = text;

    // Both converters must read the release date by the same rule.
    QCOMPARE(Pk::Private::toDoc(entry(QStringLiteral("doc"), doc)).releaseDate, date);
    QCOMPARE(Pk::Private::toBrowser(browser).releaseDate, date);
}

void tst_PkCatalogue::editionAndType_data()
{
    QTest::addColumn<QString>("editionText");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<Pr::SdkType>("type");
    QTest::addColumn<QByteArray>("editionId");
    QTest::addColumn<QString>("name");

    // editionId joins the edition and type texts with "-" exactly as given, so " Tessel-BIN" keeps
    // the blank and capitals. The enum lookups still accept " Tessel" and "BIN".
    QTest::newRow("keys") << QStringLiteral("gantry") << QStringLiteral("bin_pro")
                          << Pr::Edition::Gantry << Pr::SdkType::BinPro
                          << QByteArray("gantry-bin_pro") << QStringLiteral("BRAKMOR 2 Gantry Pro");
    QTest::newRow("blank and capitals kept in the edition id")
        << QStringLiteral(" Tessel") << QStringLiteral("BIN") << Pr::Edition::Tessel
        << Pr::SdkType::Bin << QByteArray(" Tessel-BIN") << QStringLiteral("BRAKMOR 2  Tessel");
    // Unknown texts fall back to the default edition and type, yet they still appear in editionId
    // and the name. Missing texts give editionId "-" and an empty name.
    QTest::newRow("unknown edition and type fall back")
        << QStringLiteral("galaxy") << QStringLiteral("nightly") << Pr::DEFAULT_EDITION
        << Pr::DEFAULT_SDKTYPE << QByteArray("galaxy-nightly")
        << QStringLiteral("BRAKMOR 2 nightly Galaxy");
    QTest::newRow("missing texts") << QString() << QString() << Pr::DEFAULT_EDITION
                                   << Pr::DEFAULT_SDKTYPE << QByteArray("-") << QString();
}

void tst_PkCatalogue::editionAndType()
{
    QFETCH(QString, editionText);
    QFETCH(QString, typeText);
    QFETCH(Pr::Edition, edition);
    QFETCH(Pr::SdkType, type);
    QFETCH(QByteArray, editionId);
    QFETCH(QString, name);

    Rest::Sdk source;
    source.edition = editionText;
    source.type = typeText;

    // The capture exists before the conversion so any soft assert it raises is collected. The test
    // expects none, even for unknown or missing texts.
    Fakes::LogCapture log;
    const Pk::Sdk sdk = Pk::Private::toSdk(entry(QStringLiteral("sdk"), source));

    QCOMPARE(sdk.edition, edition);
    QCOMPARE(sdk.type, type);
    QCOMPARE(sdk.editionId, editionId);
    QCOMPARE(sdk.name, name);
    QCOMPARE(log.softAsserts(), QStringList());
}

void tst_PkCatalogue::sdkNumbersAndProducts_data()
{
    QTest::addColumn<QString>("internalVersionText");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<QByteArray>("productId");

    // internalVersion must fit 16 bits. 65535 is kept, while 65536 and 70000 read as 0 rather than
    // being truncated (70000 would otherwise become 4464), and "v54" also reads as 0. productId
    // takes only the first product and is empty when there are none.
    QTest::newRow("plain") << QStringLiteral("54") << QStringList{QStringLiteral("engine")}
                           << quint16(54) << QByteArray("engine");
    QTest::newRow("largest, first of two products")
        << QStringLiteral("65535") << QStringList{QStringLiteral("first"), QStringLiteral("second")}
        << quint16(65535) << QByteArray("first");
    QTest::newRow("past 16 bits, no products") << QStringLiteral("70000") << QStringList()
                                               << quint16(0) << QByteArray();
    QTest::newRow("exactly 65536") << QStringLiteral("65536") << QStringList() << quint16(0)
                                   << QByteArray();
    QTest::newRow("not a number") << QStringLiteral("v54") << QStringList() << quint16(0)
                                  << QByteArray();
}

void tst_PkCatalogue::sdkNumbersAndProducts()
{
    QFETCH(QString, internalVersionText);
    QFETCH(QStringList, products);
    QFETCH(quint16, internalVersion);
    QFETCH(QByteArray, productId);

    Rest::Sdk source;
    source.internalVersion = internalVersionText;
    source.products = products;
    const Pk::Sdk sdk = Pk::Private::toSdk(entry(QStringLiteral("sdk"), source));

    QCOMPARE(sdk.internalVersion, internalVersion);
    QCOMPARE(sdk.productId, productId);
}

void tst_PkCatalogue::osTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OsType>("os");

    // OS texts match regardless of case, as "LINUX", "Windows" and "Cross" show. Surrounding
    // blanks or any other system give OsType::Other.
    QTest::newRow("linux") << QStringLiteral("linux") << OsType::Linux;
    QTest::newRow("LINUX") << QStringLiteral("LINUX") << OsType::Linux;
    QTest::newRow("Windows") << QStringLiteral("Windows") << OsType::Win;
    QTest::newRow("Cross") << QStringLiteral("Cross") << OsType::Cross;
    QTest::newRow("missing") << QString() << OsType::Other;
    QTest::newRow("other system") << QStringLiteral("macos") << OsType::Other;
    QTest::newRow("blank around") << QStringLiteral(" linux") << OsType::Other;
}

void tst_PkCatalogue::osTag()
{
    QFETCH(QString, text);
    QFETCH(OsType, os);

    Rest::Sdk sdk;
    sdk.os = text;
    Rest::Addon addon;
    addon.os = text;
    Rest::Asset asset;
    asset.os = text;
    Rest::Demo demo;
    demo.os = text;
    Rest::SamplePack pack;
    pack.os = text;
    Rest::Tool tool;
    tool.os = text;
    Rest::Browser browser;
    browser.os = text;
    Rest::TemplateVersion version;
    version.os = text;

    QCOMPARE(Pk::Private::toSdk(entry(QStringLiteral("id"), sdk)).osType, os);
    QCOMPARE(Pk::Private::toAddon(entry(QStringLiteral("id"), addon)).osType, os);
    QCOMPARE(Pk::Private::toAsset(entry(QStringLiteral("id"), asset)).osType, os);
    QCOMPARE(Pk::Private::toDemo(entry(QStringLiteral("id"), demo)).osType, os);
    QCOMPARE(Pk::Private::toSamplesPack(entry(QStringLiteral("id"), pack)).osType, os);
    QCOMPARE(Pk::Private::toTool(entry(QStringLiteral("id"), tool)).osType, os);
    QCOMPARE(Pk::Private::toBrowser(browser).osType, os);
    // Template versions keep the OS in a field named os and take their name as a second argument.
    QCOMPARE(Pk::Private::toTemplateVersion(version, QStringLiteral("t")).os, os);
}

void tst_PkCatalogue::commaLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("list");

    // Empty parts are dropped but blanks are kept, so "a, b" gives "a" and " b".
    QTest::newRow("two") << QStringLiteral("physics,wheels")
                         << QStringList{QStringLiteral("physics"), QStringLiteral("wheels")};
    QTest::newRow("empty parts everywhere") << QStringLiteral(",a,,b,")
                                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("parts not trimmed") << QStringLiteral("a, b")
                                       << QStringList{QStringLiteral("a"), QStringLiteral(" b")};
    QTest::newRow("empty") << QString() << QStringList();
}

void tst_PkCatalogue::commaLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, list);

    Rest::Addon addon;
    addon.dependency = text;
    Rest::Asset asset;
    asset.dependency = text;
    Rest::Demo demo;
    demo.dependency = text;
    // Demo plugins are expected to split by the same rule as dependencies.
    demo.plugins = text;
    Rest::SamplePack pack;
    pack.dependency = text;

    QCOMPARE(Pk::Private::toAddon(entry(QStringLiteral("id"), addon)).dependencies, list);
    QCOMPARE(Pk::Private::toAsset(entry(QStringLiteral("id"), asset)).dependencies, list);
    const Pk::Demo demoRecord = Pk::Private::toDemo(entry(QStringLiteral("id"), demo));
    QCOMPARE(demoRecord.dependencies, list);
    QCOMPARE(demoRecord.plugins, list);
    QCOMPARE(Pk::Private::toSamplesPack(entry(QStringLiteral("id"), pack)).dependencies, list);
}

void tst_PkCatalogue::images_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVector<QUrl>>("urls");

    const QString first = QStringLiteral("https://cdn.example/1.png");
    const QString second = QStringLiteral("https://cdn.example/2.png");
    QTest::newRow("none") << QStringList() << QVector<QUrl>();
    // Image lists keep their length. An empty text becomes an empty QUrl in its place, so indexes
    // still line up with the source.
    QTest::newRow("empty entry keeps its place")
        << QStringList{first, QString(), second}
        << QVector<QUrl>{QUrl(first), QUrl(), QUrl(second)};
    QTest::newRow("only empty") << QStringList{QString()} << QVector<QUrl>{QUrl()};
}

void tst_PkCatalogue::images()
{
    QFETCH(QStringList, texts);
    QFETCH(QVector<QUrl>, urls);

    Rest::Addon addon;
    addon.images = texts;
    Rest::Asset asset;
    asset.images = texts;
    Rest::Demo demo;
    demo.images = texts;
    Rest::Template templ;
    templ.images = texts;

    QCOMPARE(Pk::Private::toAddon(entry(QStringLiteral("id"), addon)).images, urls);
    QCOMPARE(Pk::Private::toAsset(entry(QStringLiteral("id"), asset)).images, urls);
    QCOMPARE(Pk::Private::toDemo(entry(QStringLiteral("id"), demo)).images, urls);
    // Template pictures stay texts.
    QCOMPARE(Pk::Private::toTemplate(templ).images, texts);
}

void tst_PkCatalogue::toolDescription_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    // Only the ends are trimmed; the doubled blank and the tab inside stay. Text that is all blank
    // becomes empty.
    QTest::newRow("surrounding blanks and line break")
        << QStringLiteral("  Builds  the\tlevels \n") << QStringLiteral("Builds  the\tlevels");
    QTest::newRow("only blanks") << QStringLiteral(" \n ") << QString();
    QTest::newRow("already trimmed") << QStringLiteral("Tool") << QStringLiteral("Tool");
}

void tst_PkCatalogue::toolDescription()
{
    QFETCH(QString, text);
    QFETCH(QString, description);

    Rest::Tool tool;
    tool.description = text;
    QCOMPARE(Pk::Private::toTool(entry(QStringLiteral("id"), tool)).description, description);
}

void tst_PkCatalogue::demoStartingWorld_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("world");

    QTest::newRow("ascii") << QStringLiteral("worlds/main.world") << QStringLiteral("worlds/main.world");
    // The text is cut at the first zero character, so the nine-character "main\0rest" becomes
    // "main".
    QTest::newRow("zero byte ends it") << QString::fromLatin1("main\0rest", 9)
                                       << QStringLiteral("main");
}

void tst_PkCatalogue::demoStartingWorld()
{
    QFETCH(QString, text);
    QFETCH(QString, world);

    Rest::Demo demo;
    demo.startingWorld = text;
    QCOMPARE(Pk::Private::toDemo(entry(QStringLiteral("id"), demo)).startingWorld, world);
}

// The record id comes from the key, and the display name is built from edition and type, so the
// source name is expected to have no effect.
void tst_PkCatalogue::sdkFields()
{
    Rest::Sdk source;
    source.name = QStringLiteral("ignored name");
    source.internalId = QStringLiteral("gantry_bin_pro");
    source.internalVersion = QStringLiteral("57");
    source.edition = QStringLiteral("gantry");
    source.resource = QStringLiteral("sdk");
    source.timestamp = 99;
    source.type = QStringLiteral("bin_pro");
    source.version = QStringLiteral("2.22.0.2");
    source.os = QStringLiteral("linux");
    source.uncompressedSize = QStringLiteral("4000");
    source.size = QStringLiteral("1500");
    source.products = QStringList{QStringLiteral("engine")};
    source.stability = QStringLiteral("stable");
    source.samplesMetaPath = QStringLiteral("meta/samples.json");

    Pk::Sdk expected;
    expected.id = "gantry_bin_pro-2.22.0.2";
    expected.internalId = "gantry_bin_pro";
    expected.productId = "engine";
    expected.name = QStringLiteral("BRAKMOR 2 Gantry Pro");
    expected.edition = Pr::Edition::Gantry;
    expected.type = Pr::SdkType::BinPro;
    expected.version = "2.22.0.2";
    expected.editionId = "gantry-bin_pro";
    expected.uncompressed_size = 4000;
    expected.size = 1500;
    expected.internalVersion = 57;
    expected.osType = OsType::Linux;

    const Pk::Sdk sdk = Pk::Private::toSdk(entry(QStringLiteral("gantry_bin_pro-2.22.0.2"), source));
    QCOMPARE(sdk, expected);
    // resource and samplesMetaPath are also checked on their own.
    QCOMPARE(sdk.resource, QByteArray("sdk"));
    QCOMPARE(sdk.samplesMetaPath, QStringLiteral("meta/samples.json"));
}

// Add-ons and assets share one source and one expected shape, so the same fields must convert the
// same way for both kinds.
void tst_PkCatalogue::addonAndAssetFields()
{
    QCOMPARE(Pk::Private::toAddon(entry(QStringLiteral("vehicles_1.4"),
                                        fullAddonSource<Rest::Addon>())),
             expectedAddonFields<Pk::Addon>());
    QCOMPARE(Pk::Private::toAsset(entry(QStringLiteral("vehicles_1.4"),
                                        fullAddonSource<Rest::Asset>())),
             expectedAddonFields<Pk::Asset>());
}

void tst_PkCatalogue::demoFields()
{
    Rest::Demo source;
    source.title = QStringLiteral("City");
    source.name = QStringLiteral("city");
    source.os = QStringLiteral("cross");
    source.dependency = QStringLiteral("roads");
    source.package = QStringLiteral("city.zip");
    source.packageSize = QStringLiteral("9");
    source.releaseDate = QStringLiteral("2022-02-02");
    source.version = QStringLiteral("2.19");
    source.resource = QStringLiteral("demo");
    source.timestamp = 5;
    source.uncompressedSize = QStringLiteral("800");
    source.size = QStringLiteral("200");
    source.description = QStringLiteral("A city");
    source.features = QStringLiteral("traffic");
    source.requirements = QStringLiteral("8 GB");
    source.command = QStringLiteral("city_x64");
    source.args = QStringLiteral("-video_app auto");
    source.defines = QStringLiteral("DEMO");
    source.path = QStringLiteral("bin");
    source.startingWorld = QStringLiteral("city.world");
    source.customApp = QStringLiteral("custom");
    source.precision = QStringLiteral("float");
    source.workflow = QStringLiteral("cpp");
    source.plugins = QStringLiteral("Traffic,Weather");
    source.runWorkflow = QStringLiteral("run");
    source.projectTemplate = QStringLiteral("city_template");
    source.cardImage = QStringLiteral("https://cdn.example/city.png");
    source.images = QStringList{QStringLiteral("https://cdn.example/c1.png")};
    source.thumb = QStringLiteral("https://cdn.example/city_thumb.png");

    Pk::Demo expected;
    expected.id = "city_2.19";
    expected.title = QStringLiteral("City");
    expected.name = QStringLiteral("city");
    expected.version = "2.19";
    expected.description = QStringLiteral("A city");
    expected.features = QStringLiteral("traffic");
    expected.requirements = QStringLiteral("8 GB");
    expected.command = "city_x64";
    expected.args = "-video_app auto";
    expected.defines = "DEMO";
    expected.custom_app = "custom";
    expected.precision = "float";
    expected.runWorkflow = "run";
    expected.projectTemplate = QStringLiteral("city_template");
    expected.cardImage = QUrl(QStringLiteral("https://cdn.example/city.png"));
    expected.thumbImage = QUrl(QStringLiteral("https://cdn.example/city_thumb.png"));
    expected.dependencies = QStringList{QStringLiteral("roads")};
    expected.plugins = QStringList{QStringLiteral("Traffic"), QStringLiteral("Weather")};
    expected.images = {QUrl(QStringLiteral("https://cdn.example/c1.png"))};
    expected.uncompressedSize = 800;
    expected.size = 200;
    expected.osType = OsType::Cross;

    // The key "city_2.19" becomes the id, and "Traffic,Weather" splits into two plugins.
    const Pk::Demo demo = Pk::Private::toDemo(entry(QStringLiteral("city_2.19"), source));
    QCOMPARE(demo, expected);
    QCOMPARE(demo.startingWorld, QStringLiteral("city.world"));
    // The test expects api to stay empty although workflow is "cpp", and products and envPaths
    // have no source text to fill them.
    QVERIFY(demo.api.isEmpty());
    QVERIFY(demo.products.isEmpty());
    QVERIFY(demo.envPaths.isEmpty());
}

void tst_PkCatalogue::otherKindsFields()
{
    Rest::Doc docSource;
    docSource.name = QStringLiteral("docs");
    docSource.releaseDate = QStringLiteral("2024-03-01");
    docSource.version = QStringLiteral("2.20");
    docSource.uncompressedSize = QStringLiteral("70");
    docSource.size = QStringLiteral("30");
    Pk::Doc doc;
    // The doc id comes from the key, not from the source name "docs".
    doc.id = "doc2.20";
    doc.releaseDate = QDate(2024, 3, 1);
    doc.version = "2.20";
    doc.uncompressedSize = 70;
    doc.size = 30;
    QCOMPARE(Pk::Private::toDoc(entry(QStringLiteral("doc2.20"), docSource)), doc);

    Rest::SamplePack packSource;
    packSource.title = QStringLiteral("Samples");
    packSource.name = QStringLiteral("samples");
    packSource.os = QStringLiteral("windows");
    packSource.version = QStringLiteral("2.21");
    packSource.dependency = QStringLiteral("sdk");
    packSource.precision = QStringLiteral("double");
    packSource.description = QStringLiteral("All samples");
    packSource.cardImage = QStringLiteral("https://cdn.example/s.png");
    packSource.uncompressedSize = QStringLiteral("12");
    packSource.size = QStringLiteral("6");
    Pk::SamplesPack pack;
    pack.id = "samples_pack_2.21";
    pack.title = QStringLiteral("Samples");
    pack.name = QStringLiteral("samples");
    pack.version = "2.21";
    pack.dependencies = QStringList{QStringLiteral("sdk")};
    pack.description = QStringLiteral("All samples");
    pack.cardImage = QUrl(QStringLiteral("https://cdn.example/s.png"));
    pack.uncompressedSize = 12;
    pack.size = 6;
    pack.osType = OsType::Win;
    const Pk::SamplesPack packRecord =
        Pk::Private::toSamplesPack(entry(QStringLiteral("samples_pack_2.21"), packSource));
    QCOMPARE(packRecord, pack);
    // The pack's precision text "double" is not carried over, so the record's precision must be
    // empty.
    QVERIFY(packRecord.precision.isEmpty());

    Rest::Tool toolSource;
    toolSource.title = QStringLiteral("Converter");
    toolSource.toolName = QStringLiteral("converter");
    toolSource.os = QStringLiteral("linux");
    toolSource.version = QStringLiteral("3.0");
    toolSource.timestamp = 1700000000;
    toolSource.uncompressedSize = QStringLiteral("40");
    toolSource.size = QStringLiteral("20");
    toolSource.description = QStringLiteral("Converts");
    toolSource.documentationUrl = QStringLiteral("https://docs.example/converter");
    toolSource.cardImage = QStringLiteral("https://cdn.example/t.png");
    Pk::Tool tool;
    // The tool id is the key as given; toolName "converter" becomes the record's name.
    tool.id = "tool_converter3.0linux";
    tool.title = QStringLiteral("Converter");
    tool.name = QStringLiteral("converter");
    tool.version = "3.0";
    tool.description = QStringLiteral("Converts");
    tool.documentationUrl = QUrl(QStringLiteral("https://docs.example/converter"));
    tool.cardImage = QUrl(QStringLiteral("https://cdn.example/t.png"));
    tool.timestamp = 1700000000;
    tool.uncompressedSize = 40;
    tool.size = 20;
    tool.osType = OsType::Linux;
    QCOMPARE(Pk::Private::toTool(entry(QStringLiteral("tool_converter3.0linux"), toolSource)), tool);

    Rest::Browser browserSource;
    browserSource.name = QStringLiteral("Quillory");
    browserSource.browserVersion = QStringLiteral("1.9.0");
    browserSource.internalId = QStringLiteral("browser_1.9.0_linux");
    browserSource.build = QStringLiteral("4711");
    browserSource.os = QStringLiteral("linux");
    browserSource.package = QStringLiteral("browser.zip");
    browserSource.version = QStringLiteral("1.9");
    browserSource.resource = QStringLiteral("browser");
    browserSource.releaseDate = QStringLiteral("2024-05-06");
    browserSource.uncompressedSize = QStringLiteral("90");
    browserSource.size = QStringLiteral("45");
    browserSource.notes = QStringLiteral("Fixes");
    Pk::Browser browser;
    browser.name = QStringLiteral("Quillory");
    // browserVersion and build stay texts, while releaseDate becomes a QDate.
    browser.browserVersion = "1.9.0";
    browser.build = "4711";
    browser.osType = OsType::Linux;
    browser.package = "browser.zip";
    browser.version = "1.9";
    browser.resource = "browser";
    browser.releaseDate = QDate(2024, 5, 6);
    browser.uncompressedSize = 90;
    browser.size = 45;
    browser.notes = QStringLiteral("Fixes");
    const Pk::Browser browserRecord = Pk::Private::toBrowser(browserSource);
    QCOMPARE(browserRecord, browser);
    // With no key pair, the browser record's id is expected to come from internalId.
    QCOMPARE(browserRecord.id, QByteArray("browser_1.9.0_linux"));
}

// Each version source should become a TemplateVersion carrying the template's name, in source
// order. versionsCount is copied as given (7) rather than counted from the two versions.
void tst_PkCatalogue::templateFields()
{
    Rest::Template source;
    source.name = QStringLiteral("shooter");
    source.category = QStringLiteral("Games");
    source.title = QStringLiteral("Shooter");
    source.description = QStringLiteral("First person");
    source.cardImage = QStringLiteral("https://cdn.example/shooter.png");
    source.images = QStringList{QStringLiteral("https://cdn.example/s1.png")};
    source.products = {"engine", "tools"};
    source.versions = {templateVersionSource("shooter_2.1_linux", QStringLiteral("linux")),
                       templateVersionSource("shooter_2.1_windows", QStringLiteral("windows"))};
    source.versionsCount = 7;
    source.isEmptyTemplate = true;

    Pk::TemplateVersion first;
    first.id = "shooter_2.1_linux";
    first.name = QStringLiteral("shooter");
    first.version = QStringLiteral("2.1");
    first.os = OsType::Linux;
    first.dependencies = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    first.features = QStringLiteral("f");
    first.customApp = QStringLiteral("app");
    first.startingWorld = QStringLiteral("main.world");
    first.api = QStringList{QStringLiteral("cpp")};
    first.precision = QStringLiteral("float");
    first.binariesType = QStringList{QStringLiteral("dev"), QStringLiteral("release")};
    first.plugins = QStringList{QStringLiteral("p")};
    first.uncompressedSize = 300;
    first.size = 100;
    first.isAvailable = true;
    Pk::TemplateVersion second = first;
    second.id = "shooter_2.1_windows";
    second.os = OsType::Win;

    Pk::Template expected;
    expected.name = QStringLiteral("shooter");
    expected.categoryName = QStringLiteral("Games");
    expected.title = QStringLiteral("Shooter");
    expected.description = QStringLiteral("First person");
    expected.cardImage = QStringLiteral("https://cdn.example/shooter.png");
    expected.images = QStringList{QStringLiteral("https://cdn.example/s1.png")};
    expected.products = {"engine", "tools"};
    expected.versions = {first, second};
    expected.versionsCount = 7;

    const Pk::Template templ = Pk::Private::toTemplate(source);
    QCOMPARE(templ, expected);
    QVERIFY(templ.isEmptyTemplate);
    QCOMPARE(templ.versions.at(0).customApp, QStringLiteral("app"));
    QCOMPARE(templ.versions.at(0).startingWorld, QStringLiteral("main.world"));
    // The version source has no args text, so args must come out empty.
    QVERIFY(templ.versions.at(0).args.isEmpty());

    // A page of versions carries the name it was asked for.
    QCOMPARE(Pk::Private::toTemplateVersion(source.versions.at(0), QStringLiteral("racer")).name,
             QStringLiteral("racer"));
}

// The version text becomes bytes, the devlog text a QUrl, and available is copied.
void tst_PkCatalogue::latestSdk()
{
    Rest::LatestSdk source;
    source.version = QStringLiteral("2.23");
    source.available = true;
    source.devlogUrl = QStringLiteral("https://devlog.example/2.23");

    Pk::LatestSdk expected;
    expected.version = "2.23";
    expected.available = true;
    expected.devlogUrl = QUrl(QStringLiteral("https://devlog.example/2.23"));
    QCOMPARE(Pk::Private::toLatestSdk(source), expected);
}

// Every kind gets one row with plain id, name and version that must be offered. The named rows
// after it each break one field for one kind.
void tst_PkCatalogue::offerable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("offered");

    const QString id = QStringLiteral("pkg_1");
    const QString name = QStringLiteral("pkg");
    const QString version = QStringLiteral("1.0");
    const QHash<QString, OfferCheck> checks = offerChecks();
    // addRow formats the kind into the row name, so each acceptance row is named after its key in
    // offerChecks.
    for (auto it = checks.cbegin(); it != checks.cend(); ++it) {
        const QByteArray kind = it.key().toUtf8();
        QTest::addRow("%s: safe", kind.constData()) << it.key() << id << name << version << true;
    }

    // Broken values include a "..", a slash or backslash, a line break, a zero byte, an empty
    // value and a lone ".".
    QTest::newRow("sdk: id goes up") << "sdk" << ".." << name << version << false;
    QTest::newRow("sdk: version with slash") << "sdk" << id << name << "2/../../x" << false;
    // An empty version still passes for the editor SDK, while an empty version is refused for the
    // tool.
    QTest::newRow("editor sdk: version not in its folder")
        << "editor sdk" << id << name << "" << true;
    QTest::newRow("editor sdk: id with backslash") << "editor sdk" << "a\\b" << name << version
                                                   << false;
    QTest::newRow("add-on: empty id") << "add-on" << "" << name << version << false;
    QTest::newRow("add-on: name with slash") << "add-on" << id << "../../home" << version << false;
    QTest::newRow("asset: version dot") << "asset" << id << name << "." << false;
    QTest::newRow("demo: name with line break") << "demo" << id << "de\nmo" << version << false;
    QTest::newRow("documentation: version with slash") << "documentation" << id << name << "/etc"
                                                       << false;
    QTest::newRow("samples pack: id with zero byte")
        << "samples pack" << QString::fromLatin1("a\0b", 3) << name << version << false;
    QTest::newRow("tool: empty version") << "tool" << id << name << "" << false;
    QTest::newRow("update: id goes up") << "update" << ".." << name << version << false;
    QTest::newRow("template: name with slash") << "template" << id << "a/b" << version << false;
    QTest::newRow("template version: id with slash")
        << "template version" << "x/y" << name << version << false;
    QTest::newRow("template version: version goes up")
        << "template version" << id << name << ".." << false;
}

void tst_PkCatalogue::offerable()
{
    QFETCH(QString, kind);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(bool, offered);

    Fakes::LogCapture log;
    // A refused record must log exactly one warning matched by "Pk", and an offered one none.
    QCOMPARE(offerChecks().value(kind)(id, name, version), offered);
    QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Pk")).size(), offered ? 0 : 1);
}

// Runs with a core application and no GUI; the conversions need none.
QTEST_GUILESS_MAIN(tst_PkCatalogue)
#include "tst_pkcatalogue.moc"
