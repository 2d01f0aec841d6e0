/*
 * Tests reading of TemplateVersion and Template from JSON, their debug forms and their
 * comparisons. FULL_VERSION and FULL_TEMPLATE supply one value per member. Rows either read those
 * objects whole, read empty or mistyped input, or overwrite one key and compare against the
 * unchanged object. Four version members are neither written in the debug form nor compared, so
 * unwrittenMembers reads them directly to check their values.
 */
#include "RecordTesting.h"

#include <rest/records/TemplateRecords.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

#include <limits>

using namespace Rest;

namespace {

// uncompressed_size arrives as digits and size as a number, and both forms are accepted.
const QByteArray FULL_VERSION =
    "{'internal_id': 'tv-1', 'version': '2.18', 'os': 'linux', 'dependency': 'core,net', "
    "'features': 'fast', 'custom_app': 'app', 'starting_world': 'w1', 'api': 'vk,gl', "
    "'precision': 'double', 'bin_type': 'debug,release', 'plugins': 'p1,p2', "
    "'uncompressed_size': '2048', 'size': 1024, 'is_available': true}";

// The debug form of a version read from nothing: texts and lists are empty, and the sizes and
// isAvailable are 0.
const QByteArray DEFAULT_VERSION_FORM = "{id:, version:, os:, api:, precision:, binariesType:, "
                                        "plugins:, uncompressedSize:0, size:0, isAvailable:0}";

// The number 3 inside versions is not an object and is expected to become a default version in its
// place.
const QByteArray FULL_TEMPLATE =
    "{'name': 'fps', 'topic': 'games', 'title': 'Shooter', 'description': 'A first-person game', "
    "'card_image': 'https://img.example/card.png', "
    "'images': ['https://img.example/1.png', 'https://img.example/2.png'], "
    "'products': ['sdk', 'engine'], "
    "'versions': [{'internal_id': 'v1', 'size': '10'}, 3, {'internal_id': 'v3'}], "
    "'versions_count': 7, 'is_empty_template': true}";

// The members that the debug form leaves out.
QStringList unwrittenMembers(const TemplateVersion &version)
{
    // dependency is a list, joined here with '|', so "core,net" read from the JSON shows as
    // "core|net".
    return {version.dependency.join(QLatin1Char('|')), version.features, version.customApp,
            version.startingWorld};
}

QJsonValue versionJson(const QByteArray &member)
{
    // Wraps the JSON text as the value of "v", so fromJson can also be handed a value that is not
    // an object, such as 3.
    return jsonObject("{\"v\": " + member + '}').value(QLatin1String("v"));
}

} // namespace

class tst_TemplateRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionReadsEveryMember_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("unwritten");

        QTest::newRow("every member")
            << FULL_VERSION
            << QByteArray("{id:tv-1, version:2.18, os:linux, api:vk,gl, precision:double, "
                          "binariesType:debug,release, plugins:p1,p2, uncompressedSize:2048, "
                          "size:1024, isAvailable:1}")
            << QStringList{"core|net", "fast", "app", "w1"};
        QTest::newRow("missing members")
            << QByteArray("{}") << DEFAULT_VERSION_FORM << QStringList{"", "", "", ""};
        // A number in place of an object reads as an all-default version.
        QTest::newRow("no object") << QByteArray("3") << DEFAULT_VERSION_FORM
                                   << QStringList{"", "", "", ""};
        // Each member gets a value of the wrong type and falls back to its default. For example,
        // 'size': '10 kB' gives 0 and 'is_available': 'true' gives 0.
        QTest::newRow("wrong types")
            << QByteArray("{'internal_id': 1, 'version': 2.18, 'os': [], 'dependency': ['a'], "
                          "'features': {}, 'custom_app': true, 'starting_world': null, "
                          "'api': ['vk'], 'precision': 2, 'bin_type': 3, 'plugins': {}, "
                          "'uncompressed_size': true, 'size': '10 kB', "
                          "'is_available': 'true'}")
            << DEFAULT_VERSION_FORM << QStringList{"", "", "", ""};
    }

    void versionReadsEveryMember()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, unwritten);
        const TemplateVersion version = TemplateVersion::fromJson(versionJson(json));
        QCOMPARE(debugForm(version), expected);
        QCOMPARE(unwrittenMembers(version), unwritten);
    }

    // id is held as Latin-1 bytes. é fits in one byte, while €, which Latin-1 lacks, is expected
    // as '?'.
    void idBecomesLatin1()
    {
        const QJsonObject object{{"internal_id", QStringLiteral("caf\u00e9\u20ac")}};
        const TemplateVersion version = TemplateVersion::fromJson(object);
        QCOMPARE(version.id, QByteArray("caf\xe9?"));
    }

    // Texts are split at commas, empty parts are dropped and blanks are kept. Anything but a text
    // gives an empty list.
    void splitList_data()
    {
        QTest::addColumn<QByteArray>("api");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("parts") << QByteArray("'vk,gl'") << QStringList{"vk", "gl"};
        QTest::newRow("empty parts dropped")
            << QByteArray("',vk,,gl,'") << QStringList{"vk", "gl"};
        QTest::newRow("blanks kept") << QByteArray("'vk, gl'") << QStringList{"vk", " gl"};
        QTest::newRow("one part") << QByteArray("'vk'") << QStringList{"vk"};
        QTest::newRow("empty text") << QByteArray("''") << QStringList();
        QTest::newRow("array instead of text") << QByteArray("['vk', 'gl']") << QStringList();
        // A null api leaves the key out of the object entirely.
        QTest::newRow("missing") << QByteArray() << QStringList();
    }

    void splitList()
    {
        QFETCH(QByteArray, api);
        QFETCH(QStringList, expected);
        const QByteArray json = api.isNull() ? QByteArray("{}") : "{'api': " + api + '}';
        QCOMPARE(TemplateVersion::fromJson(jsonObject(json)).api, expected);
    }

    // Sizes are unsigned 64-bit and come from a JSON number or from decimal digits up to
    // 18446744073709551615. A negative, fractional or out-of-range value, letters or a boolean all
    // give 0.
    void sizes_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<quint64>("expected");

        QTest::newRow("number") << QByteArray("1024") << Q_UINT64_C(1024);
        QTest::newRow("digits") << QByteArray("'1024'") << Q_UINT64_C(1024);
        QTest::newRow("largest digits") << QByteArray("'18446744073709551615'")
                                        << std::numeric_limits<quint64>::max();
        QTest::newRow("digits out of range") << QByteArray("'18446744073709551616'")
                                             << Q_UINT64_C(0);
        QTest::newRow("letters") << QByteArray("'10k'") << Q_UINT64_C(0);
        QTest::newRow("negative number") << QByteArray("-1") << Q_UINT64_C(0);
        QTest::newRow("negative digits") << QByteArray("'-1'") << Q_UINT64_C(0);
        QTest::newRow("fraction") << QByteArray("1.5") << Q_UINT64_C(0);
        QTest::newRow("number out of range") << QByteArray("1e30") << Q_UINT64_C(0);
        QTest::newRow("flag") << QByteArray("true") << Q_UINT64_C(0);
    }

    void sizes()
    {
        QFETCH(QByteArray, size);
        QFETCH(quint64, expected);
        const TemplateVersion version = TemplateVersion::fromJson(
            jsonObject("{'size': " + size + ", 'uncompressed_size': " + size + '}'));
        QCOMPARE(version.size, expected);
        QCOMPARE(version.uncompressedSize, expected);
    }

    void templateReadsEveryMember_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        // isEmptyTemplate does not appear in the debug form, so it gets its own column.
        QTest::addColumn<bool>("isEmptyTemplate");

        // topic is written as category and images are joined by commas without brackets. products
        // sits in brackets, versions are version forms joined by "," without a blank, and
        // versionsCount follows ": ".
        QTest::newRow("every member")
            << FULL_TEMPLATE
            << "{name:fps, category:games, title:Shooter, description:A first-person game, "
               "cardImage:https://img.example/card.png, "
               "images:https://img.example/1.png,https://img.example/2.png, "
               "products:[sdk,engine], versions:["
               "{id:v1, version:, os:, api:, precision:, binariesType:, plugins:, "
               "uncompressedSize:0, size:10, isAvailable:0},"
                   + DEFAULT_VERSION_FORM
                   + ",{id:v3, version:, os:, api:, precision:, binariesType:, plugins:, "
                     "uncompressedSize:0, size:0, isAvailable:0}], versionsCount: 7}"
            << true;
        QTest::newRow("missing members")
            << QByteArray("{}")
            << QByteArray("{name:, category:, title:, description:, cardImage:, images:, "
                          "products:[], versions:[], versionsCount: 0}")
            << false;
        // Only a JSON true sets isEmptyTemplate, so 1 leaves it false. versions given as an object
        // instead of an array gives no versions.
        QTest::newRow("wrong types")
            << QByteArray("{'name': 1, 'topic': true, 'title': [], 'description': {}, "
                          "'card_image': null, 'images': 'a.png', 'products': 'sdk', "
                          "'versions': {'internal_id': 'v1'}, 'versions_count': '7', "
                          "'is_empty_template': 1}")
            << QByteArray("{name:, category:, title:, description:, cardImage:, images:, "
                          "products:[], versions:[], versionsCount: 0}")
            << false;
        QTest::newRow("elements of other types keep their place")
            << QByteArray("{'images': ['a.png', 2, 'b.png'], 'products': ['sdk', 2, 'engine']}")
            << QByteArray("{name:, category:, title:, description:, cardImage:, "
                          "images:a.png,,b.png, products:[sdk,,engine], versions:[], "
                          "versionsCount: 0}")
            << false;
    }

    void templateReadsEveryMember()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        QFETCH(bool, isEmptyTemplate);
        const Template templ = Template::fromJson(jsonObject(json));
        QCOMPARE(debugForm(templ), expected);
        QCOMPARE(templ.isEmptyTemplate, isEmptyTemplate);
    }

    // versionsCount accepts only a JSON number within int. The text '7' gives 0, unlike sizes,
    // which accept digits.
    void versionsCount_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("expected");

        QTest::newRow("number") << QByteArray("7") << 7;
        QTest::newRow("negative") << QByteArray("-2") << -2;
        QTest::newRow("largest") << QByteArray("2147483647") << std::numeric_limits<int>::max();
        QTest::newRow("out of range") << QByteArray("2147483648") << 0;
        QTest::newRow("fraction") << QByteArray("7.5") << 0;
        QTest::newRow("digits") << QByteArray("'7'") << 0;
    }

    void versionsCount()
    {
        QFETCH(QByteArray, count);
        QFETCH(int, expected);
        QCOMPARE(Template::fromJson(jsonObject("{'versions_count': " + count + '}'))
                     .versionsCount,
                 expected);
    }

    void comparison_data()
    {
        QTest::addColumn<bool>("ofVersion");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QJsonValue>("changed");
        QTest::addColumn<bool>("equal");

        // Rows with equal true change a member that comparison ignores. plugins reversed to
        // "p2,p1" differs because order counts. size changes from the number 1024 to the text
        // "1025", which still reads as a different value.
        const struct
        {
            const char *key;
            QJsonValue changed;
            bool equal;
        } versionRows[] = {
            {"internal_id", "tv-2", false},     {"version", "2.19", false},
            {"os", "windows", false},           {"dependency", "core", true},
            {"features", "slow", true},         {"custom_app", "other", true},
            {"starting_world", "w2", true},     {"api", "gl,vk", false},
            {"precision", "float", false},      {"bin_type", "debug", false},
            {"plugins", "p2,p1", false},        {"uncompressed_size", 2049, false},
            {"size", "1025", false},            {"is_available", false, false},
        };
        for (const auto &row : versionRows)
            QTest::addRow("version: %s", row.key) << true << QByteArray(row.key) << row.changed
                                                  << row.equal;

        // Changing a nested version's size makes templates differ, while adding only an unwritten
        // features member to it does not. is_empty_template is ignored by comparison.
        const struct
        {
            const char *key;
            QJsonValue changed;
            bool equal;
        } templateRows[] = {
            {"name", "tps", false},
            {"topic", "puzzles", false},
            {"title", "Other", false},
            {"description", "Other", false},
            {"card_image", "https://img.example/other.png", false},
            {"images", QJsonArray{"https://img.example/2.png", "https://img.example/1.png"}, false},
            {"products", QJsonArray{"sdk"}, false},
            {"versions", QJsonArray{QJsonObject{{"internal_id", "v1"}, {"size", "11"}}, 3,
                                    QJsonObject{{"internal_id", "v3"}}},
             false},
            {"versions", QJsonArray{QJsonObject{{"internal_id", "v1"}, {"size", "10"},
                                                {"features", "unwritten"}},
                                    3, QJsonObject{{"internal_id", "v3"}}},
             true},
            {"versions_count", 8, false},
            {"is_empty_template", false, true},
        };
        for (const auto &row : templateRows)
            QTest::addRow("template: %s%s", row.key, row.equal ? " (equal)" : "")
                << false << QByteArray(row.key) << row.changed << row.equal;
    }

    void comparison()
    {
        QFETCH(bool, ofVersion);
        QFETCH(QByteArray, key);
        QFETCH(QJsonValue, changed);
        QFETCH(bool, equal);
        QJsonObject object = jsonObject(ofVersion ? FULL_VERSION : FULL_TEMPLATE);
        // QJsonObject is implicitly shared, so the insert below detaches object and leaves
        // original as it was read.
        const QJsonObject original = object;
        object.insert(QLatin1String(key), changed);
        if (ofVersion) {
            const TemplateVersion lhs = TemplateVersion::fromJson(original);
            const TemplateVersion rhs = TemplateVersion::fromJson(object);
            QCOMPARE(lhs == rhs, equal);
            QCOMPARE(lhs != rhs, !equal);
        } else {
            const Template lhs = Template::fromJson(original);
            const Template rhs = Template::fromJson(object);
            QCOMPARE(lhs == rhs, equal);
            QCOMPARE(lhs != rhs, !equal);
        }
    }
};

QTEST_APPLESS_MAIN(tst_TemplateRecords)
#include "tst_templaterecords.moc"
