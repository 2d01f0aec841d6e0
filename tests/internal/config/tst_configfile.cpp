/*
 * Tests the JSON configuration store: each value written through Cf::ConfigFile is checked both as
 * JSON on disk and as read back by a new instance, with slashed keys nested as objects. Further
 * tests cover group and key listing, removal, rewriting a hand-made file in canonical form,
 * keeping a broken file aside under a numbered name with warnings, owner-only modes, replacing a
 * link at the file's path, and reporting failed writes. Each test starts with the configuration
 * folder deleted and a fresh log capture, and most write through one store, let it close, then
 * reopen it.
 */
#include <fakes/base/Isolation.h>
#include <config/ConfigFile.h>
#include <config/JsonFormat.h>
#include <config/Project.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <sys/stat.h>


namespace {

// Malformed text or a non-object gives an empty object, so comparisons are by structure, not by
// formatting or key order.
QJsonObject jsonOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Qt keeps the values of a closed configuration in memory for as long as the file looks unchanged;
// an older time makes the next store read the file, as the next run of the application does.
void makeStale(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
}

} // namespace

class tst_ConfigFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fakes::LogCapture> m_log;

public:
    tst_ConfigFile()
    {
        // These names match the folder and file that folder() and path() expect the store to use.
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
    }

private:
    QString folder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/brakmor");
    }
    QString path() const { return folder() + QStringLiteral("/browser.json"); }
    QStringList configWarnings() const { return m_log->texts(QtWarningMsg, QStringLiteral("Config")); }
    QStringList brokenCopies() const
    {
        // Kept copies are matched by prefix only; brokenFileIsKeptAside checks the full name.
        return QDir(folder()).entryList({QStringLiteral("browser.json.broken-*")}, QDir::Files);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before any test, because init() deletes a folder under the standard writable
        // configuration location.
        QUILLORY_REQUIRE_ISOLATED_HOME();
        // Done before the rows that put a Cf::Project into a QVariant and expect it stored as an
        // object.
        Cf::registerProjectMetaType();
    }
    void init()
    {
        // Each test starts with no file and no folder, so modes and kept copies from one test
        // never reach the next.
        QDir(folder()).removeRecursively();
        // A new capture per test keeps warning counts per test; cleanup() drops it.
        m_log = std::make_unique<Fakes::LogCapture>();
    }
    void cleanup() { m_log.reset(); }

    void missingFileReadsAsEmpty()
    {
        Cf::ConfigFile config;
        QVERIFY(!config.contains(QStringLiteral("a")));
        // A missing key returns the given default unchanged.
        QCOMPARE(config.getValue(QStringLiteral("a"), 7), QVariant(7));
        QVERIFY(config.keys(QString()).isEmpty());
    }

    void valueSurvivesReopening_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("readKey");
        QTest::addColumn<int>("readType");
        QTest::addColumn<QJsonValue>("readValue");

        // JSON numbers read back as doubles whatever integer type was written, as the first two
        // rows show.
        const auto number = int(QMetaType::Double);
        const auto json = int(QMetaType::QJsonValue);
        QTest::newRow("nested number reads as double")
            << "a/b/c" << QVariant(5) << QByteArray(R"({"a":{"b":{"c":5}}})") << "a/b/c" << number
            << QJsonValue(5);
        // 2^40 = 1099511627776 is beyond the 32-bit range but exact as a double, so the value
        // survives the round trip.
        QTest::newRow("64-bit integer") << "big" << QVariant(qint64(1) << 40)
                                        << QByteArray(R"({"big":1099511627776})") << "big" << number
                                        << QJsonValue(double(qint64(1) << 40));
        QTest::newRow("bool") << "flags/on" << QVariant(true) << QByteArray(R"({"flags":{"on":true}})")
                              << "flags/on" << int(QMetaType::Bool) << QJsonValue(true);
        QTest::newRow("string") << "session/username" << QVariant(QStringLiteral("ünï"))
                                << QByteArray(R"({"session":{"username":"ünï"}})")
                                << "session/username" << int(QMetaType::QString)
                                << QJsonValue(QStringLiteral("ünï"));
        QTest::newRow("byte array as its text")
            << "b" << QVariant(QByteArray("abc")) << QByteArray(R"({"b":"abc"})") << "b"
            << int(QMetaType::QString) << QJsonValue(QStringLiteral("abc"));
        // An empty byte array is written as null, not as an empty string, and reads back as a
        // QJsonValue.
        QTest::newRow("empty byte array as null") << "b" << QVariant(QByteArray())
                                                  << QByteArray(R"({"b":null})") << "b" << json
                                                  << QJsonValue(QJsonValue::Null);
        QTest::newRow("other type as its text")
            << "d" << QVariant(QDate(2024, 1, 2)) << QByteArray(R"({"d":"2024-01-02"})") << "d"
            << int(QMetaType::QString) << QJsonValue(QStringLiteral("2024-01-02"));
        // A QSize gives no text, so it falls back to null.
        QTest::newRow("other type without text as null") << "s" << QVariant(QSize(1, 2))
                                                         << QByteArray(R"({"s":null})") << "s"
                                                         << json << QJsonValue(QJsonValue::Null);
        QTest::newRow("string list as array")
            << "s" << QVariant(QStringList{"p", "q"}) << QByteArray(R"({"s":["p","q"]})") << "s"
            << json << QJsonValue(QJsonArray{"p", "q"});
        // The map becomes a nested group, so its entry is read back by the path x/k as a bool.
        QTest::newRow("map as object, read back as keys")
            << "x" << QVariant(QVariantMap{{"k", true}}) << QByteArray(R"({"x":{"k":true}})")
            << "x/k" << int(QMetaType::Bool) << QJsonValue(true);
        // Empty segments and the trailing slash are dropped: //n//m/ is stored as n then m.
        QTest::newRow("normalised key") << "//n//m/" << QVariant(1) << QByteArray(R"({"n":{"m":1}})")
                                        << "n/m" << number << QJsonValue(1);

        // A QObject pointer has no JSON form; the list row expects it as null.
        QObject *noConversion = this;
        const QVariantList list{true,
                                2,
                                1.5,
                                QStringLiteral("t"),
                                QByteArray("b"),
                                QVariant::fromValue(QJsonValue(QJsonObject{{"o", 1}})),
                                QVariantMap{{"m", QVariantList{1, "two"}}},
                                QVariant::fromValue(Cf::Project{"p1", "/p/p1.project"}),
                                QVariant::fromValue(noConversion)};
        // Each element is converted on its own: scalars as themselves, the map and the JSON object
        // as objects, the project as an object with id and filepath, and the pointer as null.
        QTest::newRow("list by element")
            << "l" << QVariant(list)
            << QByteArray(R"({"l":[true,2,1.5,"t","b",{"o":1},{"m":[1,"two"]},)"
                          R"({"filepath":"/p/p1.project","id":"p1"},null]})")
            << "l" << json
            << QJsonValue(QJsonArray{true, 2, 1.5, "t", "b", QJsonObject{{"o", 1}},
                                     QJsonObject{{"m", QJsonArray{1, "two"}}},
                                     QJsonObject{{"filepath", "/p/p1.project"}, {"id", "p1"}},
                                     QJsonValue::Null});
    }

    void valueSurvivesReopening()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, file);
        QFETCH(QString, readKey);
        QFETCH(int, readType);
        QFETCH(QJsonValue, readValue);

        {
            // The store is destroyed at the end of this scope, and the file is read right after
            // it.
            Cf::ConfigFile config;
            config.setValue(key, value);
        }
        // Compared as parsed objects, so key order and indentation do not matter here.
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(file));

        makeStale(path());
        const Cf::ConfigFile reopened;
        const QVariant read = reopened.getValue(readKey);
        // The type read back may differ from the type written, as in the integer rows where an int
        // returns as a double.
        QCOMPARE(read.userType(), readType);
        QCOMPARE(QJsonValue::fromVariant(read), readValue);
        // No row may raise a Config warning.
        QVERIFY(configWarnings().isEmpty());
    }

    void fileIsIndentedJson()
    {
        {
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("a/b"), 1);
        }
        // Exact bytes: four spaces per level and a newline after the closing brace.
        QCOMPARE(Fakes::readFile(path()), QByteArray("{\n    \"a\": {\n        \"b\": 1\n    }\n}\n"));
    }

    void groupWinsOverValueOfSameKey()
    {
        {
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("a"), 1);
            // Writing a key below one that holds a value replaces the value; the file keeps only
            // the group.
            config.setValue(QStringLiteral("a/b"), 2);
        }
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"a":{"b":2}})"));
        makeStale(path());
        const Cf::ConfigFile reopened;
        // After reopening, a is only a group, so it is no value of its own.
        QVERIFY(!reopened.contains(QStringLiteral("a")));
        QCOMPARE(reopened.getValue(QStringLiteral("a/b")), QVariant(2.0));
    }

    void keysAndGroups()
    {
        Cf::ConfigFile config;
        config.setValue(QStringLiteral("a/b"), 1);
        config.setValue(QStringLiteral("a/c/d"), 2);
        config.setValue(QStringLiteral("e"), 3);
        // Keys are relative to the group and include deeper levels; childGroups lists only direct
        // subgroups, so the value b is left out.
        QCOMPARE(config.keys(QStringLiteral("a")), (QStringList{"b", "c/d"}));
        QCOMPARE(config.keys(QString()), (QStringList{"a/b", "a/c/d", "e"}));
        QCOMPARE(config.childGroups(QStringLiteral("a")), QStringList{"c"});
        QCOMPARE(config.childGroups(QString()), QStringList{"a"});
        // A group is not a value, so contains reports false for it.
        QVERIFY(!config.contains(QStringLiteral("a")));
        // Asking for a group leaves no group entered behind.
        QCOMPARE(config.getValue(QStringLiteral("e")), QVariant(3));
    }

    void removalTakesTheGroupAlong()
    {
        {
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("sdk/default"), QStringLiteral("x"));
            config.setValue(QStringLiteral("sdk/installed/x"), QStringLiteral("/sdks/x"));
            config.setValue(QStringLiteral("sdks"), 1);
            // Removing a group removes every key under it, but not the sibling sdks, whose name
            // merely begins the same way.
            config.remove(QStringLiteral("sdk"));
        }
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"sdks":1})"));
        makeStale(path());
        Cf::ConfigFile reopened;
        QCOMPARE(reopened.keys(QString()), QStringList{"sdks"});
        // An empty key clears the whole store.
        reopened.remove(QString());
        QVERIFY(reopened.keys(QString()).isEmpty());
    }

    void fileIsRewrittenInCanonicalForm()
    {
        // A hand-written file with a key that holds a slash, an empty object and an array.
        QVERIFY(Fakes::writeFile(path(), R"({"empty":{}, "a/b":1, "v":[1,{"k":null}]})"));
        {
            Cf::ConfigFile config;
            // The slashed key is reachable as the nested path a then b.
            QCOMPARE(config.getValue(QStringLiteral("a/b")), QVariant(1.0));
            config.setValue(QStringLiteral("w"), 2);
        }
        // On rewrite the slashed key is nested, the empty object is dropped and the array is kept
        // as written.
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"a":{"b":1},"v":[1,{"k":null}],"w":2})"));
    }

    void brokenFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Unfinished JSON.
        QTest::newRow("malformed") << QByteArray(R"({"session": {"authid": )");
        // Valid JSON whose top level is not an object counts as broken too.
        QTest::newRow("array at top level") << QByteArray("[1, 2]");
        QTest::newRow("bare value") << QByteArray("\"text\"");
        // Every leaf's key holds its parents' keys: a long key over many leaves would take memory
        // far beyond the file's size.
        QByteArray leaves;
        for (int leaf = 0; leaf < 3000; ++leaf)
            leaves += (leaf > 0 ? "," : "") + QByteArray("\"a") + QByteArray::number(leaf) + "\":1";
        // A 4096-byte key repeated in each of 3000 flattened keys comes to over 12 million
        // characters, from a file of about 34 KB.
        QTest::newRow("keys far longer than the file")
            << QByteArray("{\"" + QByteArray(4096, 'k') + "\":{" + leaves + "}}");
    }

    void brokenFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QVERIFY(Fakes::writeFile(path(), content));
        {
            Cf::ConfigFile config;
            // The broken file reads as empty and is reported once.
            QVERIFY(config.keys(QString()).isEmpty());
            QCOMPARE(configWarnings().size(), 1);
            // No copy is made yet: it appears only after the store has written.
            QVERIFY(brokenCopies().isEmpty());
            config.setValue(QStringLiteral("n"), 1);
        }
        const QStringList copies = brokenCopies();
        QCOMPARE(copies.size(), 1);
        // The copy's name is the file name plus eight digits, a dash and six digits.
        QVERIFY(QRegularExpression(QStringLiteral("^browser\\.json\\.broken-\\d{8}-\\d{6}$"))
                    .match(copies.first())
                    .hasMatch());
        // The copy holds the broken bytes unchanged, and the new file holds only what was set.
        QCOMPARE(Fakes::readFile(QDir(folder()).filePath(copies.first())), content);
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"n":1})"));
        // The second warning names the kept copy.
        QCOMPARE(configWarnings().size(), 2);
        QVERIFY(configWarnings().last().contains(copies.first()));
    }

    void brokenCopiesDoNotReplaceEachOther()
    {
        // Two runs in quick succession must still leave two copies, so their names must not
        // collide.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(Fakes::writeFile(path(), "{"));
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("run"), run);
        }
        QCOMPARE(brokenCopies().size(), 2);
    }

    void fileBrokenDuringTheRunIsKeptAside()
    {
        Cf::ConfigFile config;
        config.setValue(QStringLiteral("a"), 1);
        // Lets the store's pending work run, so the file is written while the store stays open.
        QCoreApplication::processEvents();
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"a":1})"));

        // An edit made from outside while the store is open.
        QVERIFY(Fakes::writeFile(path(), "{\"edited by hand\": "));
        config.setValue(QStringLiteral("b"), 2);
        QCoreApplication::processEvents();
        // The store takes a changed file as it finds it; what it held is in the kept copy.
        const QStringList copies = brokenCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(Fakes::readFile(QDir(folder()).filePath(copies.first())), QByteArray("{\"edited by hand\": "));
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"b":2})"));
    }

    void blankFileIsNotBroken()
    {
        // Whitespace alone is treated as an empty store, with no warning and no copy.
        QVERIFY(Fakes::writeFile(path(), " \n"));
        {
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("n"), 1);
        }
        QVERIFY(brokenCopies().isEmpty());
        QVERIFY(configWarnings().isEmpty());
    }

    void fileAndFolderArePrivate_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("created") << false;
        QTest::newRow("existing, readable by others") << true;
    }

    void fileAndFolderArePrivate()
    {
        QFETCH(bool, existed);
        if (existed) {
            QVERIFY(Fakes::writeFile(path(), "{}"));
            // Loosened modes on an existing folder and file must be tightened when the store
            // writes.
            QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(path()).constData(), 0644) == 0);
        }
        {
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("session/authid"), QStringLiteral("secret"));
        }
        // Owner read, write and search on the folder; owner read and write on the file.
        QCOMPARE(Fakes::modeOf(folder()), 0700);
        QCOMPARE(Fakes::modeOf(path()), 0600);
        QCOMPARE(jsonOf(Fakes::readFile(path())), jsonOf(R"({"session":{"authid":"secret"}})"));
    }

    // A link at the file's name is replaced by the file: where it leads, nothing is made, written
    // or made private.
    void aLinkAtTheFileIsNotWrittenThrough_data()
    {
        QTest::addColumn<QByteArray>("target"); // a null array: nothing where the link leads

        QTest::newRow("to a file") << QByteArray(R"({"mine":1})");
        QTest::newRow("to nothing") << QByteArray();
    }

    void aLinkAtTheFileIsNotWrittenThrough()
    {
        QFETCH(QByteArray, target);
        // Outside the store's folder, so a write through the link would show up here.
        const QString elsewhere = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                  + QStringLiteral("/elsewhere.json");
        // Clears what an earlier row left behind.
        QFile::remove(elsewhere);
        if (!target.isNull()) {
            QVERIFY(Fakes::writeFile(elsewhere, target));
            QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0644) == 0);
        }
        QVERIFY(QDir().mkpath(folder()));
        // The link points at elsewhere whether it exists or not.
        QVERIFY(QFile::link(elsewhere, path()));
        {
            Cf::ConfigFile config;
            config.setValue(QStringLiteral("session/authid"), QStringLiteral("secret"));
        }
        QVERIFY(!QFileInfo(path()).isSymLink());
        QCOMPARE(Fakes::modeOf(path()), 0600);
        QCOMPARE(jsonOf(Fakes::readFile(path())).value("session"), jsonOf(R"({"authid":"secret"})"));
        if (target.isNull()) {
            QVERIFY(!QFileInfo::exists(elsewhere));
        } else {
            QCOMPARE(Fakes::readFile(elsewhere), target);
            // The link's target keeps both its content and its mode.
            QCOMPARE(Fakes::modeOf(elsewhere), 0644);
        }
    }

    void failedWriteIsReported()
    {
        // Every write to this device fails for lack of space.
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            QSKIP("/dev/full is not available");
        // A device that takes no bytes must be reported as a failure, not a success.
        QVERIFY(!Cf::Private::writeSettings(full, {{QStringLiteral("a"), 1}}));

        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        // A buffer opened read-only rejects writes, and that must be reported as well.
        QVERIFY(!Cf::Private::writeSettings(readOnly, {{QStringLiteral("a"), 1}}));
    }
};

QTEST_GUILESS_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
