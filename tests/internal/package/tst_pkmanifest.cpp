/*
 * Table-driven Qt tests for the manifest readers in Pk::Private: each case feeds a small XML
 * document through pugixml and compares the returned record with one built by hand. Each data
 * function fills rows of XML elements, an expected error code and an expected record. The matching
 * slot fetches a row, wraps the elements with manifest(), loads them with parse(), calls one
 * reader and checks the outcome, mostly through verifyResult(). The rows pin down reading rules:
 * exact resource checks, how ids are joined from name, version and OS text, comma-list splitting
 * and trimming, and which malformed values fall back to defaults.
 */
#include "RecordText.h"

#include <package/Parse.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

using Pk::Error;
using Utils::OsType;

// Registering these record types lets them be stored in QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(Pk::Doc)
Q_DECLARE_METATYPE(Pk::Tool)
Q_DECLARE_METATYPE(Pk::Browser)
Q_DECLARE_METATYPE(Pk::SamplesPack)
Q_DECLARE_METATYPE(Pk::Template)
Q_DECLARE_METATYPE(Pk::TemplateVersion)

namespace {

// No error expected in a table row.
constexpr int NONE = 0;

// Wraps the row's elements in an XML declaration and a manifest root. For example,
// "<name>x</name>" becomes a manifest element holding that one child, and an empty array gives an
// empty root, which is how the "no elements" rows are built.
QByteArray manifest(const QByteArray &elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest>" + elements + "</manifest>";
}

// Returns the document on the heap so callers can dereference it straight into a reader, as in
// *parse(...).
std::unique_ptr<pugi::xml_document> parse(const QByteArray &text)
{
    auto doc = std::make_unique<pugi::xml_document>();
    // The size is passed explicitly, so loading does not depend on a terminating NUL; the cast is
    // needed because QByteArray::size() is signed.
    const pugi::xml_parse_result result =
        doc->load_buffer(text.constData(), static_cast<size_t>(text.size()));
    // A load failure only warns and the test goes on with the document as loaded, so every row
    // still reaches the reader under test.
    if (!result)
        qWarning("test manifest is malformed: %s", result.description());
    return doc;
}

// Checks a reader's result against the row's expected error or record.
template <typename Record>
void verifyResult(const Pk::Result<Record> &result, int error, const Record &expected)
{
    // For error rows the expected record is never looked at, which is why failing rows pass a
    // default-constructed one.
    if (error != NONE) {
        QVERIFY(!result);
        // The error is compared as an int because the data column stores the enum converted to
        // int.
        QCOMPARE(static_cast<int>(result.error()), error);
        return;
    }
    QVERIFY(result);
    // This relies on the record's operator==; some slots compare extra fields explicitly after
    // this call.
    QCOMPARE(*result, expected);
}

// A valid sdk manifest; the failing rows below derive from it with QByteArray::replace. The
// product list holds two entries, and fullSdk() expects the first one as productId.
const QByteArray FULL_SDK = "<resource>sdk</resource><internal_id>brk_gantry_pro</internal_id>"
                            "<version>2.19.1</version><edition>gantry</edition><type>bin_pro</type>"
                            "<internal_version>61</internal_version>"
                            "<products><product>gantry-pro</product><product>x</product></products>"
                            "<samples_meta_path>samples/meta.xml</samples_meta_path>"
                            "<os>linux</os>";

// The record the reader should build from FULL_SDK. The id joins internal id and version with a
// dash ("brk_gantry_pro-2.19.1"), and editionId joins edition and type text ("gantry-bin_pro").
// The name comes from no element in FULL_SDK.
Pk::Sdk fullSdk()
{
    Pk::Sdk sdk;
    sdk.id = "brk_gantry_pro-2.19.1";
    sdk.internalId = "brk_gantry_pro";
    sdk.productId = "gantry-pro";
    sdk.name = QStringLiteral("BRAKMOR 2 Gantry Pro");
    sdk.edition = Pr::Edition::Gantry;
    sdk.resource = "sdk";
    sdk.type = Pr::SdkType::BinPro;
    sdk.version = "2.19.1";
    sdk.editionId = "gantry-bin_pro";
    sdk.samplesMetaPath = QStringLiteral("samples/meta.xml");
    sdk.internalVersion = 61;
    sdk.osType = OsType::Linux;
    return sdk;
}

} // namespace

// Each private slot is a test function, and QTest runs a slot's _data function first to fill its
// rows. templateData has no table and runs once.
class tst_PkManifest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sdk_data();
    void sdk();
    void addonAndAsset_data();
    void addonAndAsset();
    void demo_data();
    void demo();
    void doc_data();
    void doc();
    void tool_data();
    void tool();
    void browser_data();
    void browser();
    void samplesPack_data();
    void samplesPack();
    void samplesPackFile_data();
    void samplesPackFile();
    void templateFlag_data();
    void templateFlag();
    void templateData();
};

void tst_PkManifest::sdk_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<int>("error");
    QTest::addColumn<Pk::Sdk>("expected");

    QTest::newRow("full") << FULL_SDK << NONE << fullSdk();

    // "TESSEL " still maps to the Tessel edition, but editionId and name keep the text exactly as
    // written, trailing blank and capitals included. With no internal id or version, the id is
    // just the dash. A missing OS element gives Other, and a missing internal version gives 0.
    Pk::Sdk blankEdition = fullSdk();
    blankEdition.id = "-";
    blankEdition.internalId.clear();
    blankEdition.version.clear();
    blankEdition.productId.clear();
    blankEdition.samplesMetaPath.clear();
    blankEdition.internalVersion = 0;
    blankEdition.osType = OsType::Other;
    blankEdition.edition = Pr::Edition::Tessel;
    blankEdition.type = Pr::SdkType::Bin;
    blankEdition.editionId = "TESSEL -bin";
    blankEdition.name = QStringLiteral("BRAKMOR 2 TESSEL ");
    QTest::newRow("edition in capitals with a blank is kept as written")
        << QByteArray("<resource>sdk</resource><edition>TESSEL </edition><type>bin</type>")
        << NONE << blankEdition;

    // Starts from blankEdition, so the emptied id fields carry over. "BIN_EDITOR" matches
    // BinEditor while editionId keeps the capitals ("cairn-BIN_EDITOR"). "sixty" leaves
    // internalVersion at 0, and "mac" gives Other. The editor type also yields a differently
    // worded name.
    Pk::Sdk unversioned = blankEdition;
    unversioned.edition = Pr::Edition::Cairn;
    unversioned.type = Pr::SdkType::BinEditor;
    unversioned.editionId = "cairn-BIN_EDITOR";
    unversioned.name = QStringLiteral("BRAKMOR 2 Editor for Cairn Research");
    QTest::newRow("type in capitals, unknown OS, internal version no number")
        << QByteArray("<resource>sdk</resource><edition>cairn</edition><type>BIN_EDITOR</type>"
                      "<internal_version>sixty</internal_version><os>mac</os>")
        << NONE << unversioned;

    // Failing rows carry a default Sdk, since verifyResult() returns before comparing records on
    // error.
    const auto failing = [](const char *name, const QByteArray &elements, Error error) {
        QTest::newRow(name) << elements << static_cast<int>(error) << Pk::Sdk();
    };
    // The resource must equal "sdk" exactly. Capitals, a leading blank and another resource kind
    // all give WrongResource.
    failing("resource in capitals", QByteArray(FULL_SDK).replace("<resource>sdk", "<resource>SDK"),
            Error::WrongResource);
    failing("resource with a blank", QByteArray(FULL_SDK).replace("<resource>sdk", "<resource> sdk"),
            Error::WrongResource);
    failing("resource of another kind",
            QByteArray(FULL_SDK).replace("<resource>sdk", "<resource>addon"), Error::WrongResource);
    // Both the resource and the edition are wrong here, and the reported error is WrongResource.
    failing("no resource, no edition", "<edition>x</edition>", Error::WrongResource);
    // Replacing ">gantry<" touches only the edition element, because the product text "gantry-pro"
    // has no ">gantry<" in it.
    failing("unknown edition", QByteArray(FULL_SDK).replace(">gantry<", ">silver<"),
            Error::UnknownEditionOrType);
    failing("no edition", QByteArray(FULL_SDK).replace("<edition>gantry</edition>", ""),
            Error::UnknownEditionOrType);
    // Likewise ">bin_pro<" matches only the type element, leaving the internal id and products
    // unchanged.
    failing("unknown type", QByteArray(FULL_SDK).replace(">bin_pro<", ">binary<"),
            Error::UnknownEditionOrType);
    failing("empty type", QByteArray(FULL_SDK).replace(">bin_pro<", "><"),
            Error::UnknownEditionOrType);
}

void tst_PkManifest::sdk()
{
    QFETCH(QByteArray, elements);
    QFETCH(int, error);
    QFETCH(Pk::Sdk, expected);

    const auto result = Pk::Private::toSdk(*parse(manifest(elements)));

    verifyResult(result, error, expected);
    if (result) {
        // Left out of the record comparison, so checked on their own.
        QCOMPARE(result->resource, expected.resource);
        QCOMPARE(result->samplesMetaPath, expected.samplesMetaPath);
    }
}

// One table serves both toAddon and toAsset. The resource is "whatever" and is still accepted, so
// neither reader checks it.
void tst_PkManifest::addonAndAsset_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<Pk::Addon>("expected");

    // The id joins name, version and the OS text as written ("roads1.2Linux"), while "Linux" still
    // maps to OsType::Linux. The description keeps its outer blanks. The dependency text "a,,b,
    // ,c," gives a, b, "", c: empty parts drop out, but a blank part survives as an empty string
    // after trimming. With no thumb element, the relative card image is also used as thumbImage.
    Pk::Addon full;
    full.id = "roads1.2Linux";
    full.name = QStringLiteral("roads");
    full.version = "1.2";
    full.osType = OsType::Linux;
    full.title = QStringLiteral("Roads \u00e9dition");
    full.description = QStringLiteral(" Road network tools ");
    full.features = QStringLiteral("splines");
    full.requirements = QStringLiteral("2.18+");
    full.externPlugin = "RoadsPlugin";
    full.dependencies = QStringList{"a", "b", "", "c"};
    full.images = {QUrl("https://cdn.example/1.png"), QUrl("img/2.png")};
    full.cardImage = QUrl("card.png");
    full.thumbImage = QUrl("card.png");
    QTest::newRow("full, relative card image used as thumbnail")
        << QByteArray("<resource>whatever</resource><name>roads</name><version>1.2</version>"
                      "<os>Linux</os><title>Roads \xc3\xa9" "dition</title>"
                      "<description> Road network tools </description>"
                      "<features>splines</features><requirements>2.18+</requirements>"
                      "<extern_plugin>RoadsPlugin</extern_plugin>"
                      "<dependency>a,,b, ,c,</dependency>"
                      "<images><image>https://cdn.example/1.png</image><image>img/2.png</image>"
                      "<card_image>card.png</card_image></images>")
        << full;

    // With no elements every field stays default, including an empty id.
    Pk::Addon empty;
    QTest::newRow("no elements") << QByteArray() << empty;

    // Only the first name element is used, and the id is that name alone because no version or OS
    // is given. CDATA content is read like ordinary text.
    Pk::Addon firstOnly;
    firstOnly.id = "first";
    firstOnly.name = QStringLiteral("first");
    firstOnly.title = QStringLiteral("cdata title");
    QTest::newRow("first element of a name counts, CDATA is read")
        << QByteArray("<name>first</name><name>second</name><title><![CDATA[cdata title]]></title>")
        << firstOnly;
}

void tst_PkManifest::addonAndAsset()
{
    QFETCH(QByteArray, elements);
    QFETCH(Pk::Addon, expected);
    const auto doc = parse(manifest(elements));

    const auto addon = Pk::Private::toAddon(*doc);
    const auto asset = Pk::Private::toAsset(*doc);

    QVERIFY(addon);
    QVERIFY(asset);
    QCOMPARE(*addon, expected);
    Pk::Asset expectedAsset;
    // Only the shared AddonFields part is copied, so every Asset-only field must come out default
    // for the comparison to pass.
    static_cast<Pk::AddonFields &>(expectedAsset) = expected;
    QCOMPARE(*asset, expectedAsset);
}

void tst_PkManifest::demo_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<int>("error");
    QTest::addColumn<Pk::Demo>("expected");

    // The id joins name, version and OS text ("city2.20windows"), and "windows" maps to Win. "cpp,
    // cs" splits and trims to two entries, and "P1,P2" splits without blanks.
    Pk::Demo full;
    full.id = "city2.20windows";
    full.name = QStringLiteral("city");
    full.version = "2.20";
    full.osType = OsType::Win;
    full.images = {QUrl("a.png")};
    full.api = QStringList{"cpp", "cs"};
    full.dependencies = QStringList{"roads"};
    full.plugins = QStringList{"P1", "P2"};
    full.products = QStringList{"gantry", "orrery"};
    full.envPaths = QStringList{"bin", "lib"};
    full.title = QStringLiteral("City");
    full.command = "run -x";
    full.args = "-a";
    full.defines = "D=1";
    full.startingWorld = QStringLiteral("city.world");
    full.custom_app = "app";
    full.precision = "double";
    full.runWorkflow = "flow";
    full.projectTemplate = QStringLiteral("tpl");
    full.cardImage = QUrl("card.png");
    full.thumbImage = QUrl("thumb.png");
    QTest::newRow("full")
        << QByteArray("<resource>demo</resource><name>city</name><version>2.20</version>"
                      "<os>windows</os><images><image>a.png</image><card_image>card.png</card_image>"
                      "<thumb>thumb.png</thumb></images><api>cpp, cs</api>"
                      "<dependency>roads</dependency><plugins>P1,P2</plugins>"
                      "<products><product>gantry</product><product>orrery</product></products>"
                      "<env_paths><env_path>bin</env_path><env_path>lib</env_path></env_paths>"
                      "<title>City</title><command>run -x</command><args>-a</args>"
                      "<defines>D=1</defines><starting_world>city.world</starting_world>"
                      "<custom_app>app</custom_app><precision>double</precision>"
                      "<run_workflow>flow</run_workflow><project_template>tpl</project_template>")
        << NONE << full;

    // toDemo accepts the samples_pack resource as well. Unlike the addon case, the card image is
    // not copied into thumbImage, and the id stays empty when no name, version or OS is given.
    Pk::Demo noThumb;
    noThumb.cardImage = QUrl("card.png");
    QTest::newRow("samples pack resource, no thumbnail")
        << QByteArray("<resource>samples_pack</resource>"
                      "<images><card_image>card.png</card_image></images>")
        << NONE << noThumb;

    // The resource check is case-sensitive ("Demo" fails), and a missing or other resource fails
    // too.
    const int wrong = static_cast<int>(Error::WrongResource);
    QTest::newRow("resource in capitals") << QByteArray("<resource>Demo</resource>") << wrong
                                          << Pk::Demo();
    QTest::newRow("no resource") << QByteArray("<name>city</name>") << wrong << Pk::Demo();
    QTest::newRow("resource of a tool") << QByteArray("<resource>tool</resource>") << wrong
                                        << Pk::Demo();
}

void tst_PkManifest::demo()
{
    QFETCH(QByteArray, elements);
    QFETCH(int, error);
    QFETCH(Pk::Demo, expected);

    const auto result = Pk::Private::toDemo(*parse(manifest(elements)));

    verifyResult(result, error, expected);
    if (result) {
        QCOMPARE(result->startingWorld, expected.startingWorld);
        QCOMPARE(result->api, expected.api);
    }
}

void tst_PkManifest::doc_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<Pk::Doc>("expected");

    // Builds a row whose id is "doc" followed by the version. Only a strict yyyy-MM-dd date is
    // read. Slashes, a one-digit month, an added time, an impossible day or empty text all leave a
    // null QDate.
    const auto dated = [](const char *name, const char *date, QDate expectedDate) {
        Pk::Doc doc;
        doc.id = "doc2.19";
        doc.version = "2.19";
        doc.releaseDate = expectedDate;
        QTest::newRow(name) << QByteArray("<version>2.19</version><release_date>") + date
                + "</release_date>"
                            << doc;
    };
    dated("calendar date", "2024-03-15", QDate(2024, 3, 15));
    dated("slashes", "2024/03/15", QDate());
    dated("one-digit month", "2024-3-15", QDate());
    dated("date and time", "2024-03-15T10:00:00", QDate());
    dated("no such day", "2024-02-30", QDate());
    dated("empty", "", QDate());

    // Without a version the id is just "doc".
    Pk::Doc unversioned;
    unversioned.id = "doc";
    QTest::newRow("no elements") << QByteArray() << unversioned;
}

void tst_PkManifest::doc()
{
    QFETCH(QByteArray, elements);
    QFETCH(Pk::Doc, expected);

    const auto result = Pk::Private::toDoc(*parse(manifest(elements)));

    QVERIFY(result);
    QCOMPARE(*result, expected);
    // Null-ness is compared on its own, in addition to the record comparison.
    QCOMPARE(result->releaseDate.isNull(), expected.releaseDate.isNull());
}

void tst_PkManifest::tool_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<int>("error");
    QTest::addColumn<Pk::Tool>("expected");

    // The name comes from tool_name, and the id is "tool_" plus name, version and OS text
    // ("tool_packer1.0linux"). The description is trimmed of the surrounding newlines and blanks.
    // The timestamp 1700000000123 does not fit in 32 bits, so the reader must keep it as a wider
    // integer.
    Pk::Tool full;
    full.id = "tool_packer1.0linux";
    full.name = QStringLiteral("packer");
    full.version = "1.0";
    full.osType = OsType::Linux;
    full.title = QStringLiteral("Packer");
    full.description = QStringLiteral("Packs data");
    full.documentationUrl = QUrl("https://docs.example/packer");
    full.cardImage = QUrl("card.png");
    full.timestamp = 1700000000123;
    QTest::newRow("full")
        << QByteArray("<resource>tool</resource><tool_name>packer</tool_name><version>1.0</version>"
                      "<os>linux</os><title>Packer</title>"
                      "<description>\n  Packs data\n</description>"
                      "<documentation_url>https://docs.example/packer</documentation_url>"
                      "<images><card_image>card.png</card_image></images>"
                      "<timestamp>1700000000123</timestamp>")
        << NONE << full;

    // Non-numeric timestamp text leaves the default, and the row still succeeds; the id is only
    // the "tool_" prefix.
    Pk::Tool noTimestamp;
    noTimestamp.id = "tool_";
    QTest::newRow("timestamp that is no number")
        << QByteArray("<resource>tool</resource><timestamp>soon</timestamp>") << NONE
        << noTimestamp;

    const int wrong = static_cast<int>(Error::WrongResource);
    // The resource text is not trimmed before the check, so " tool " is rejected.
    QTest::newRow("resource with blanks") << QByteArray("<resource> tool </resource>") << wrong
                                          << Pk::Tool();
    QTest::newRow("no resource") << QByteArray() << wrong << Pk::Tool();
}

void tst_PkManifest::tool()
{
    QFETCH(QByteArray, elements);
    QFETCH(int, error);
    QFETCH(Pk::Tool, expected);

    verifyResult(Pk::Private::toTool(*parse(manifest(elements))), error, expected);
}

void tst_PkManifest::browser_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<Pk::Browser>("expected");

    // The id joins the OS text and build ("linux215"). The resource is stored as given and never
    // checked. The entity in notes arrives decoded as "&", because pugixml resolves it while
    // loading.
    Pk::Browser full;
    full.id = "linux215";
    full.build = "215";
    full.osType = OsType::Linux;
    full.version = "3";
    full.browserVersion = "2.1.6";
    full.package = "browser_linux";
    full.resource = "anything";
    full.releaseDate = QDate(2025, 1, 31);
    full.notes = QStringLiteral("Fixes & more");
    QTest::newRow("full, resource not checked")
        << QByteArray("<os>linux</os><build>215</build><version>3</version>"
                      "<browser_version>2.1.6</browser_version><package>browser_linux</package>"
                      "<resource>anything</resource><release_date>2025-01-31</release_date>"
                      "<notes>Fixes &amp; more</notes>")
        << full;
    // An empty manifest still succeeds, giving a default Browser.
    QTest::newRow("no elements") << QByteArray() << Pk::Browser();
}

void tst_PkManifest::browser()
{
    QFETCH(QByteArray, elements);
    QFETCH(Pk::Browser, expected);

    const auto result = Pk::Private::toBrowser(*parse(manifest(elements)));

    QVERIFY(result);
    QCOMPARE(*result, expected);
    QCOMPARE(result->id, expected.id);
}

// These rows hold whole documents without the manifest() wrapper. The reader takes its fields from
// a samples_pack element when one is present, and otherwise from the root.
void tst_PkManifest::samplesPack_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<Pk::SamplesPack>("expected");

    const QByteArray fields = "<name>Basic samples</name><version>2.21</version><os>windows</os>"
                              "<dependency>a, b</dependency><plugins>P</plugins>"
                              "<title>Basics</title><custom_app>app</custom_app><api>cs</api>"
                              "<bin_type>dev</bin_type><precision>float</precision>"
                              "<project_template>empty</project_template>"
                              "<description>Samples</description>"
                              "<images><card_image>card.png</card_image></images>";
    // The id is "samples_pack_" plus the name attribute, version and OS text. The name element
    // fills only the name field here. Every row expects OsType::Cross even though the OS text
    // reads "windows", and project_template fills appTemplates.
    Pk::SamplesPack nested;
    nested.id = "samples_pack_basic2.21windows";
    nested.name = QStringLiteral("Basic samples");
    nested.version = "2.21";
    nested.dependencies = QStringList{"a", "b"};
    nested.plugins = QStringList{"P"};
    nested.title = QStringLiteral("Basics");
    nested.customApp = QStringLiteral("app");
    nested.api = QStringLiteral("cs");
    nested.binType = QStringLiteral("dev");
    nested.precision = QStringLiteral("float");
    nested.appTemplates = QStringLiteral("empty");
    nested.description = QStringLiteral("Samples");
    nested.cardImage = QUrl("card.png");
    nested.osType = OsType::Cross;
    QTest::newRow("nested, id from the name attribute")
        << QByteArray("<root><samples_pack name=\"basic\">" + fields + "</samples_pack></root>")
        << nested;

    // Without the attribute the name part of the id is empty ("samples_pack_2.21windows"); the
    // name element is not used instead.
    Pk::SamplesPack unnamed = nested;
    unnamed.id = "samples_pack_2.21windows";
    QTest::newRow("nested without a name attribute")
        << QByteArray("<root><samples_pack>" + fields + "</samples_pack></root>") << unnamed;

    // With the fields directly under the root, the id takes the name element ("samples_pack_Basic
    // samples2.21windows").
    Pk::SamplesPack flat = nested;
    flat.id = "samples_pack_Basic samples2.21windows";
    QTest::newRow("fields at the root, id from the name element")
        << QByteArray("<root>" + fields + "</root>") << flat;

    const auto versioned = [](const char *name, const QByteArray &version, const QByteArray &id) {
        Pk::SamplesPack pack;
        pack.id = id;
        pack.name = QStringLiteral("s");
        pack.version = version;
        pack.osType = OsType::Cross;
        QTest::newRow(name) << QByteArray("<root><name>s</name><version>" + version
                                          + "</version><os>linux</os></root>")
                            << pack;
    };
    versioned("before 2.21, no separator", "2.20", "samples_packs2.20linux");
    versioned("2.21.0.0 is 2.21", "2.21.0.0", "samples_pack_s2.21.0.0linux");
    versioned("tagged 2.21 counts as 2.21", "2.21-beta", "samples_pack_s2.21-betalinux");
    versioned("no version at all", "", "samples_pack_slinux");
    versioned("text that is no version", "latest", "samples_pack_slatestlinux");

    // Even an empty root succeeds, with just the prefix as id and Cross as OS.
    Pk::SamplesPack empty;
    empty.id = "samples_pack_";
    empty.osType = OsType::Cross;
    QTest::newRow("empty root") << QByteArray("<root/>") << empty;
}

void tst_PkManifest::samplesPack()
{
    QFETCH(QByteArray, document);
    QFETCH(Pk::SamplesPack, expected);

    const auto result = Pk::Private::toSamplesPack(*parse(document));

    QVERIFY(result);
    QCOMPARE(*result, expected);
    QCOMPARE(result->customApp, expected.customApp);
}

void tst_PkManifest::samplesPackFile_data()
{
    // entry picks what sits at the manifest path: a written file ("manifest"), a directory
    // ("folder") or nothing ("").
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");

    QTest::newRow("manifest") << "manifest" << QByteArray("<root><name>s</name></root>") << NONE;
    // A missing file and a directory both give ManifestNotFound. Empty, non-XML and unclosed
    // content give ManifestParseError.
    QTest::newRow("missing file") << "" << QByteArray() << static_cast<int>(Error::ManifestNotFound);
    QTest::newRow("folder") << "folder" << QByteArray() << static_cast<int>(Error::ManifestNotFound);
    QTest::newRow("empty file") << "manifest" << QByteArray()
                                << static_cast<int>(Error::ManifestParseError);
    QTest::newRow("not XML") << "manifest" << QByteArray("samples: yes")
                             << static_cast<int>(Error::ManifestParseError);
    QTest::newRow("unclosed element") << "manifest" << QByteArray("<root><name>s</root>")
                                      << static_cast<int>(Error::ManifestParseError);
}

void tst_PkManifest::samplesPackFile()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The parent folder name holds a blank and a non-ASCII letter, so the reader is exercised on
    // such a path.
    const QString path = dir.filePath(QStringLiteral("pack \u00fc/manifest"));
    // The parent is made first because opening the QFile for writing does not create missing
    // folders.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pack \u00fc")));
    if (entry == QLatin1String("folder")) {
        // Makes the manifest path itself a directory, so the reader finds something there that is
        // not a file.
        QVERIFY(QDir().mkpath(path));
    } else if (!entry.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes when this block ends, so the content is on disk before the reader opens
        // the path.
        QCOMPARE(file.write(content), content.size());
    }

    const auto result = Pk::Private::toSamplesPack(path);

    if (error != NONE) {
        QVERIFY(!result);
        QCOMPARE(static_cast<int>(result.error()), error);
        return;
    }
    QVERIFY(result);
    // The id is the prefix plus name "s", since the file gives no version or OS.
    QCOMPARE(result->id, QByteArray("samples_pack_s"));
    QCOMPARE(result->name, QStringLiteral("s"));
}

void tst_PkManifest::templateFlag_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isEmptyTemplate");

    // Empty text, "0" and "false" in any letter case read as false. Any other text, even "no" or
    // "00", reads as true.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("FaLsE") << QByteArray("FaLsE") << false;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("no") << QByteArray("no") << true;
    QTest::newRow("00") << QByteArray("00") << true;
}

void tst_PkManifest::templateFlag()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isEmptyTemplate);

    // toTemplate returns the record directly, not a Result, so there is no error to check.
    const Pk::Template templ = Pk::Private::toTemplate(
        *parse(manifest("<is_empty_template>" + text + "</is_empty_template>")));

    QCOMPARE(templ.isEmptyTemplate, isEmptyTemplate);
}

void tst_PkManifest::templateData()
{
    // A single document is read by three readers. The uncompressed size is the largest 64-bit
    // unsigned value, so it must be parsed without overflow.
    const auto doc = parse(manifest(
        "<name>vr</name><version>1.4</version><os>cross</os><topic>VR</topic><title>VR room</title>"
        "<description>A room</description><is_empty_template>true</is_empty_template>"
        "<images><card_image>card.png</card_image><image>1.png</image><image>2.png</image></images>"
        "<products><product>gantry</product><product>orrery</product></products>"
        "<dependency>roads,</dependency><api>cpp,cs</api><binary_type>release, dev</binary_type>"
        "<plugins>XR</plugins><features>\n editor \n</features><custom_app>app</custom_app>"
        "<starting_world>room</starting_world><precision>double</precision><args>-vr</args>"
        "<uncompressed_size>18446744073709551615</uncompressed_size>"));

    // The id is "template_" plus name, version and OS text. "roads," loses its trailing empty
    // part, "release, dev" is split and trimmed, and features loses its surrounding newlines.
    // isAvailable comes out true although no element sets it.
    Pk::TemplateVersion version;
    version.id = "template_vr1.4cross";
    version.name = QStringLiteral("vr");
    version.version = QStringLiteral("1.4");
    version.os = OsType::Cross;
    version.dependencies = QStringList{"roads"};
    version.api = QStringList{"cpp", "cs"};
    version.binariesType = QStringList{"release", "dev"};
    version.plugins = QStringList{"XR"};
    version.features = QStringLiteral("editor");
    version.customApp = QStringLiteral("app");
    version.startingWorld = QStringLiteral("room");
    version.precision = QStringLiteral("double");
    version.args = "-vr";
    version.uncompressedSize = 18446744073709551615ULL;
    version.isAvailable = true;

    // topic fills categoryName, and the card image is kept as a string rather than a QUrl.
    Pk::Template templ;
    templ.name = QStringLiteral("vr");
    templ.categoryName = QStringLiteral("VR");
    templ.title = QStringLiteral("VR room");
    templ.description = QStringLiteral("A room");
    templ.isEmptyTemplate = true;
    templ.cardImage = QStringLiteral("card.png");
    templ.images = QStringList{"1.png", "2.png"};
    templ.products = {"gantry", "orrery"};

    QCOMPARE(Pk::Private::toTemplate(*doc), templ);
    QCOMPARE(Pk::Private::toTemplate(*doc).isEmptyTemplate, true);
    const Pk::TemplateVersion read = Pk::Private::toTemplateVersion(*doc);
    QCOMPARE(read, version);
    QCOMPARE(read.customApp, version.customApp);
    QCOMPARE(read.startingWorld, version.startingWorld);

    const auto data = Pk::Private::toTemplateData(*doc);
    QVERIFY(data);
    // toTemplate alone leaves versions empty. toTemplateData pairs the template, now holding its
    // one version with versionsCount 1, with that same version.
    templ.versions = {version};
    templ.versionsCount = 1;
    QCOMPARE(data->first, templ);
    QCOMPARE(data->second, version);
}

// Generates main() without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_PkManifest)
#include "tst_pkmanifest.moc"
