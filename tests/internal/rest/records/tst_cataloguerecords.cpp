/*
 * Checks that each catalogue record type reads its members from a JSON object, writes them in its
 * debug form and compares them. recordTypes maps a type name to three function pointers built from
 * that record's fromJson, debugForm and comparison operators, plus the list of its JSON keys. The
 * data slots walk that table and build both the input objects and the expected debug forms from
 * the same key list, so a new member needs only a new Key entry. Separate slots cover timestamp
 * parsing, image lists, LatestSdk and the Addon/Asset pair.
 */
#include "RecordTesting.h"

#include <rest/records/CatalogueRecords.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

#include <limits>
#include <type_traits>

using namespace Rest;

namespace {

// Decides which value the generators produce for a member and how the debug form writes it: plain
// text, a 64-bit timestamp given as a number or as digits, or a list of texts.
enum class Kind { Text, Timestamp, List };

// One member of a record as the service describes it: its JSON key, how it is read, whether it
// is compared and written, and the label of the debug form when that is not the key.
struct Key
{
    // The JSON key, which the debug form also uses unless label is set.
    const char *name;
    Kind kind = Kind::Text;
    // False marks a member that is read but is neither written in the debug form nor compared, so
    // changing it leaves two records equal.
    bool shown = true;
    // Null means the debug form writes name.
    const char *label = nullptr;
};

// Every record type in the table carries this member, and it is always read as Kind::Timestamp.
const Key TIMESTAMP{"timestamp", Kind::Timestamp};

// Gives the data-driven slots access to one record class by value, so they can loop over all
// classes by name.
struct RecordType
{
    // Reads the object into the record and returns the record's debug form.
    QByteArray (*readAndWrite)(const QJsonObject &object);
    bool (*equal)(const QJsonObject &lhs, const QJsonObject &rhs);
    bool (*unequal)(const QJsonObject &lhs, const QJsonObject &rhs);
    // Kept in the order the debug form writes its members, because expectedForm joins them in
    // exactly this order.
    QVector<Key> keys;
};

// The lambdas capture nothing, so they convert to the plain function pointers of RecordType. Each
// instantiation binds all three to a single Record class.
template <class Record>
RecordType recordType(QVector<Key> keys)
{
    return {[](const QJsonObject &object) { return debugForm(Record::fromJson(object)); },
            [](const QJsonObject &lhs, const QJsonObject &rhs) {
                return Record::fromJson(lhs) == Record::fromJson(rhs);
            },
            [](const QJsonObject &lhs, const QJsonObject &rhs) {
                return Record::fromJson(lhs) != Record::fromJson(rhs);
            },
            std::move(keys)};
}

// Addon and Asset both use this list, and assetAndAddonAreDistinctButReadAlike builds its object
// from it.
const QVector<Key> ADDON_KEYS{{"title"},
                             {"name"},
                             {"os"},
                             {"resource"},
                             {"version"},
                             {"package"},
                             {"dependency"},
                             {"precision"},
                             {"release_date"},
                             TIMESTAMP,
                             {"command"},
                             {"args"},
                             {"extern_plugin"},
                             {"sample_path"},
                             {"package_size"},
                             {"uncompressed_size"},
                             {"size"},
                             {"description"},
                             {"features"},
                             {"requirements"},
                             {"card_image"},
                             {"images", Kind::List},
                             {"thumb"}};

// The table is built once, on the first call, as a function-local static. QMap keeps the names
// sorted, so the generated rows come in alphabetical order of type. Demo's starting_world and
// Browser's internal_id are marked not shown. Tool reads tool_name but writes it under the label
// name.
const QMap<QByteArray, RecordType> &recordTypes()
{
    static const QMap<QByteArray, RecordType> types{
        {"Sdk",
         recordType<Sdk>({{"name"},
                          {"internal_id"},
                          {"internal_version"},
                          {"edition"},
                          {"resource"},
                          TIMESTAMP,
                          {"type"},
                          {"version"},
                          {"os"},
                          {"uncompressed_size"},
                          {"size"},
                          {"products", Kind::List},
                          {"stability"},
                          {"samples_meta_path"}})},
        {"Demo",
         recordType<Demo>({{"title"},
                           {"name"},
                           {"os"},
                           {"dependency"},
                           {"package"},
                           {"package_size"},
                           {"release_date"},
                           {"version"},
                           {"resource"},
                           TIMESTAMP,
                           {"uncompressed_size"},
                           {"size"},
                           {"description"},
                           {"features"},
                           {"requirements"},
                           {"command"},
                           {"args"},
                           {"defines"},
                           {"path"},
                           {"starting_world", Kind::Text, false},
                           {"custom_app"},
                           {"precision"},
                           {"workflow"},
                           {"plugins"},
                           {"run_workflow"},
                           {"project_template"},
                           {"card_image"},
                           {"images", Kind::List},
                           {"thumb"}})},
        {"Addon", recordType<Addon>(ADDON_KEYS)},
        {"Asset", recordType<Asset>(ADDON_KEYS)},
        {"Doc",
         recordType<Doc>({{"name"},
                          {"release_date"},
                          {"resource"},
                          TIMESTAMP,
                          {"version"},
                          {"uncompressed_size"},
                          {"size"}})},
        {"Tool",
         recordType<Tool>({{"title"},
                           {"tool_name", Kind::Text, true, "name"},
                           {"os"},
                           {"resource"},
                           {"version"},
                           {"package"},
                           {"release_date"},
                           TIMESTAMP,
                           {"uncompressed_size"},
                           {"size"},
                           {"description"},
                           {"documentation_url"},
                           {"card_image"}})},
        {"SamplePack",
         recordType<SamplePack>({{"title"},
                                 {"name"},
                                 {"os"},
                                 {"resource"},
                                 {"version"},
                                 {"package"},
                                 {"dependency"},
                                 {"precision"},
                                 {"release_date"},
                                 TIMESTAMP,
                                 {"package_size"},
                                 {"uncompressed_size"},
                                 {"size"},
                                 {"description"},
                                 {"card_image"}})},
        {"Browser",
         recordType<Browser>({{"name"},
                              {"browser_version"},
                              {"internal_id", Kind::Text, false},
                              {"build"},
                              {"os"},
                              {"package"},
                              {"version"},
                              {"resource"},
                              {"release_date"},
                              TIMESTAMP,
                              {"uncompressed_size"},
                              {"size"},
                              {"notes"}})},
    };
    return types;
}

// Every member holds a value of its own, so that a value read into the wrong member shows.
QJsonValue distinctValue(const Key &key)
{
    const QString name = QLatin1String(key.name);
    switch (key.kind) {
    case Kind::Text:
        return name + QLatin1String("-1");
    case Kind::Timestamp:
        // An integer below 2^53, so a double holds it exactly and it can be expected back as
        // "1700000000123".
        return 1700000000123.0;
    case Kind::List:
        return QJsonArray{name + QLatin1String("-1"), name + QLatin1String("-2")};
    }
    // Reached only for a value outside the three enumerators, so that every path returns.
    return {};
}

// Spells out what the debug form should show for distinctValue of the same key. A list is joined
// with commas and no blanks, so images gives "images-1,images-2".
QByteArray distinctValueText(const Key &key)
{
    const QByteArray name = key.name;
    switch (key.kind) {
    case Kind::Text:
        return name + "-1";
    case Kind::Timestamp:
        return "1700000000123";
    case Kind::List:
        return name + "-1," + name + "-2";
    }
    return {};
}

// Every kind gets a value that reads differently from distinctValue. The timestamp drops to 5, and
// a list keeps its texts but reverses them, so order alone has to make records unequal.
QJsonValue changedValue(const Key &key)
{
    switch (key.kind) {
    case Kind::Text:
        return QLatin1String(key.name) + QLatin1String("-changed");
    case Kind::Timestamp:
        return 5;
    case Kind::List: // the same texts in the other order
        return QJsonArray{QLatin1String(key.name) + QLatin1String("-2"),
                          QLatin1String(key.name) + QLatin1String("-1")};
    }
    return {};
}

// Gives each member a JSON value of the wrong type. readsEveryMember expects each one to read as
// the default, so a text member given 42 shows empty, not "42".
QJsonValue wrongTypeValue(const Key &key)
{
    switch (key.kind) {
    case Kind::Text:
        return 42;
    case Kind::Timestamp:
        return true;
    case Kind::List:
        return QLatin1String(key.name);
    }
    return {};
}

QByteArray defaultValueText(const Key &key)
{
    // An empty text and an empty list both show nothing, while an unset timestamp shows 0.
    return key.kind == Kind::Timestamp ? "0" : "";
}

// Inserts every key, including those not shown, so hidden members are read too.
QJsonObject objectOf(const QVector<Key> &keys, QJsonValue (*value)(const Key &))
{
    QJsonObject object;
    for (const Key &key : keys)
        object.insert(QLatin1String(key.name), value(key));
    return object;
}

// Keeps only shown members and writes each as label:value, joined by ", " inside braces. For Doc
// with defaultValueText this gives "{name:, release_date:, resource:, timestamp:0, version:,
// uncompressed_size:, size:}".
QByteArray expectedForm(const QVector<Key> &keys, QByteArray (*valueText)(const Key &))
{
    QByteArrayList parts;
    for (const Key &key : keys) {
        if (key.shown)
            parts << QByteArray(key.label ? key.label : key.name) + ':' + valueText(key);
    }
    return '{' + parts.join(", ") + '}';
}

} // namespace

// Each _data slot fills the table for the slot of the same name, which then runs once per row.
class tst_CatalogueRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Adds three rows per record type: every member present with its own value, an empty object,
    // and every member of the wrong type.
    void readsEveryMember_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QByteArray>("expected");

        for (auto it = recordTypes().cbegin(); it != recordTypes().cend(); ++it) {
            const QVector<Key> &keys = it->keys;
            QTest::addRow("%s: every member", it.key().constData())
                << it.key() << objectOf(keys, distinctValue)
                << expectedForm(keys, distinctValueText);
            QTest::addRow("%s: missing members", it.key().constData())
                << it.key() << QJsonObject() << expectedForm(keys, defaultValueText);
            QTest::addRow("%s: wrong types", it.key().constData())
                << it.key() << objectOf(keys, wrongTypeValue)
                << expectedForm(keys, defaultValueText);
        }
        // Written out by hand, so the label swap of tool_name to name is checked independently of
        // expectedForm.
        QTest::newRow("Tool: written form")
            << QByteArray("Tool") << objectOf(recordTypes()["Tool"].keys, distinctValue)
            << QByteArray("{title:title-1, name:tool_name-1, os:os-1, resource:resource-1, "
                          "version:version-1, package:package-1, release_date:release_date-1, "
                          "timestamp:1700000000123, uncompressed_size:uncompressed_size-1, "
                          "size:size-1, description:description-1, "
                          "documentation_url:documentation_url-1, card_image:card_image-1}");
        // Texts are neither trimmed nor parsed. The blanks around the name and the leading zeros
        // of size survive, and every member left out shows empty or 0.
        QTest::newRow("Sdk: texts kept as received")
            << QByteArray("Sdk")
            << jsonObject("{'name': ' Brakmor SDK ', 'size': '0012', 'os': 'Windows'}")
            << QByteArray("{name: Brakmor SDK , internal_id:, internal_version:, edition:, "
                          "resource:, timestamp:0, type:, version:, os:Windows, "
                          "uncompressed_size:, size:0012, products:, stability:, "
                          "samples_meta_path:}");
    }

    void readsEveryMember()
    {
        QFETCH(QByteArray, type);
        QFETCH(QJsonObject, object);
        QFETCH(QByteArray, expected);
        // An unknown type name would find no entry, so every row uses a key taken from
        // recordTypes.
        QCOMPARE(recordTypes()[type].readAndWrite(object), expected);
    }

    // Adds one row with the unchanged object, then one row per key with only that key replaced.
    // The records should stay equal exactly when the replaced member is not shown.
    void comparesShownMembers_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QJsonObject>("changed");
        QTest::addColumn<bool>("equal");

        for (auto it = recordTypes().cbegin(); it != recordTypes().cend(); ++it) {
            const QJsonObject object = objectOf(it->keys, distinctValue);
            QTest::addRow("%s: same", it.key().constData()) << it.key() << object << true;
            for (const Key &key : it->keys) {
                QJsonObject changed = object;
                changed.insert(QLatin1String(key.name), changedValue(key));
                QTest::addRow("%s: %s differs", it.key().constData(), key.name)
                    << it.key() << changed << !key.shown;
            }
        }
    }

    void comparesShownMembers()
    {
        QFETCH(QByteArray, type);
        QFETCH(QJsonObject, changed);
        QFETCH(bool, equal);
        const RecordType &recordType = recordTypes()[type];
        const QJsonObject original = objectOf(recordType.keys, distinctValue);
        // Checks == and != separately, so a disagreement between the two operators shows.
        QCOMPARE(recordType.equal(original, changed), equal);
        QCOMPARE(recordType.unequal(original, changed), !equal);
    }

    // A timestamp is accepted only as a JSON number or as a text of plain decimal digits within
    // qint64. Everything else reads as 0: a sign or blank in the text, a fraction, an out-of-range
    // value, a boolean or null.
    void timestamp_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("number") << QByteArray("1700000000") << Q_INT64_C(1700000000);
        QTest::newRow("digits") << QByteArray("'1700000000'") << Q_INT64_C(1700000000);
        // 2^53 + 1 cannot be held by a double, so this row passes only if the digits are parsed as
        // an integer directly.
        QTest::newRow("digits beyond a double's precision")
            << QByteArray("'9007199254740993'") << Q_INT64_C(9007199254740993);
        QTest::newRow("largest") << QByteArray("'9223372036854775807'")
                                 << std::numeric_limits<qint64>::max();
        // A negative number is accepted, while the same value as text with a sign is not.
        QTest::newRow("negative number") << QByteArray("-17") << Q_INT64_C(-17);
        QTest::newRow("digits out of range") << QByteArray("'9223372036854775808'")
                                             << Q_INT64_C(0);
        QTest::newRow("number out of range") << QByteArray("1e300") << Q_INT64_C(0);
        QTest::newRow("fraction") << QByteArray("1.5") << Q_INT64_C(0);
        QTest::newRow("letters") << QByteArray("'17a'") << Q_INT64_C(0);
        QTest::newRow("blank before digits") << QByteArray("' 17'") << Q_INT64_C(0);
        QTest::newRow("sign before digits") << QByteArray("'-17'") << Q_INT64_C(0);
        QTest::newRow("empty text") << QByteArray("''") << Q_INT64_C(0);
        QTest::newRow("flag") << QByteArray("true") << Q_INT64_C(0);
        QTest::newRow("null") << QByteArray("null") << Q_INT64_C(0);
    }

    // Sdk and Browser are both read from the same object, to show that both types follow one rule.
    void timestamp()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, expected);
        const QJsonObject object = jsonObject("{'timestamp': " + json + '}');
        QCOMPARE(Sdk::fromJson(object).timestamp, expected);
        QCOMPARE(Browser::fromJson(object).timestamp, expected);
    }

    // A non-text element becomes an empty string at its own position. A single text in place of an
    // array gives an empty list.
    void images_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("texts") << QByteArray("{'images': ['a.png', 'b.png']}")
                               << QStringList{"a.png", "b.png"};
        QTest::newRow("an element that is no text keeps its place")
            << QByteArray("{'images': ['a.png', 1, 'b.png']}")
            << QStringList{"a.png", "", "b.png"};
        QTest::newRow("one text instead of a list") << QByteArray("{'images': 'a.png'}")
                                                    << QStringList();
        QTest::newRow("missing") << QByteArray("{}") << QStringList();
    }

    void images()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QCOMPARE(Demo::fromJson(jsonObject(json)).images, expected);
    }

    // available is 1 unless the JSON holds the boolean false. It is also 1 when the member is
    // missing, null or the text 'false'.
    void latestSdk_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("every member")
            << QByteArray("{'version': '2.19', 'available': false, "
                          "'devlog_url': 'https://example.org/2.19'}")
            << QByteArray("{version:2.19, available:0, devlog_url:https://example.org/2.19}");
        QTest::newRow("available") << QByteArray("{'available': true}")
                                   << QByteArray("{version:, available:1, devlog_url:}");
        QTest::newRow("missing members") << QByteArray("{}")
                                         << QByteArray("{version:, available:1, devlog_url:}");
        QTest::newRow("available null") << QByteArray("{'available': null}")
                                        << QByteArray("{version:, available:1, devlog_url:}");
        QTest::newRow("wrong types")
            << QByteArray("{'version': 2.19, 'available': 'false', 'devlog_url': []}")
            << QByteArray("{version:, available:1, devlog_url:}");
    }

    void latestSdk()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        QCOMPARE(debugForm(LatestSdk::fromJson(jsonObject(json))), expected);
    }

    // The "same" row writes the value version already has, so the two records must stay equal.
    void latestSdkComparesEveryMember_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("equal");

        QTest::newRow("same") << QByteArray("version") << QJsonValue("2.19") << true;
        QTest::newRow("version") << QByteArray("version") << QJsonValue("2.20") << false;
        QTest::newRow("available") << QByteArray("available") << QJsonValue(false) << false;
        QTest::newRow("devlog_url") << QByteArray("devlog_url") << QJsonValue("https://b") << false;
    }

    void latestSdkComparesEveryMember()
    {
        QFETCH(QByteArray, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, equal);
        // The base object sets all three members; the row's key is overwritten only after original
        // is read.
        QJsonObject object{{"version", "2.19"}, {"available", true}, {"devlog_url", "https://a"}};
        const LatestSdk original = LatestSdk::fromJson(object);
        object.insert(QLatin1String(key), value);
        QCOMPARE(original == LatestSdk::fromJson(object), equal);
        QCOMPARE(original != LatestSdk::fromJson(object), !equal);
    }

    void assetAndAddonAreDistinctButReadAlike()
    {
        // The static_assert rejects the two names being one type at compile time. The runtime
        // check then requires both to turn the same object into the same debug form.
        static_assert(!std::is_same_v<Addon, Asset>);
        const QJsonObject object = objectOf(ADDON_KEYS, distinctValue);
        QCOMPARE(debugForm(Asset::fromJson(object)), debugForm(Addon::fromJson(object)));
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(tst_CatalogueRecords)
#include "tst_cataloguerecords.moc"
