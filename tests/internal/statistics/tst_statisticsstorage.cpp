/*
 * Tests the statistics storage layer. JsonSerializer writes QVariant maps and lists as indented
 * JSON with sorted keys and reads them back. FileStorage, when built over a folder, creates the
 * folder if needed and renumbers the batch files already there by age. A failed write must leave
 * the old content in place. storageFolderFor decides from a user's login and statistics flag
 * whether a per-user folder under the data path is used. init gives each test a fresh temporary
 * directory and a fresh fake file system, which a test can tell to fail writes.
 */
#include <statistics/FileStorage.h>
#include <statistics/JsonSerializer.h>
#include <statistics/StorageFolder.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <session/User.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

using Statistics::FileStorage;
using Statistics::JsonSerializer;

namespace {

// Creates the files newest first: each one a minute younger than the next, so that the order of
// modification times is the order given.
void makeBatches(const QString &dir, const QStringList &newestFirst)
{
    // One timestamp is taken for all files, and file i is dated i minutes before it: with three
    // names the ages are 0, 60 and 120 seconds, so index 0 is the newest.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < newestFirst.size(); ++i) {
        const QString path = dir + "/" + newestFirst.at(i);
        // Each file holds its own name as content, so after renaming, a loaded file can be matched
        // to the name it started with.
        QVERIFY(Fakes::writeFile(path, newestFirst.at(i).toUtf8()));
        QFile file(path);
        // Qt sets file times only on an open file, hence the open before setFileTime.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addSecs(-60 * i), QFileDevice::FileModificationTime));
    }
}

} // namespace

class tst_StatisticsStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row, so no files or failing-write setting
    // carry over; m_config is built once with the test object.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_fs = std::make_unique<Fakes::FileSystem>(m_config);
    }

    // Only maps and lists produce output: an invalid value, scalars and a QVariantHash all give an
    // empty array. Output uses four-space indents and a trailing newline, and keys come out
    // alphabetically ("b" given first is written after "a").
    void serialize_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("invalid") << QVariant() << QByteArray();
        QTest::newRow("string") << QVariant("text") << QByteArray();
        QTest::newRow("number") << QVariant(3) << QByteArray();
        QTest::newRow("hash") << QVariant(QVariantHash{{"a", 1}}) << QByteArray();
        QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{\n}\n");
        QTest::newRow("string list") << QVariant(QStringList{"a", "b"})
                                     << QByteArray("[\n    \"a\",\n    \"b\"\n]\n");
        QTest::newRow("keys in order") << QVariant(QVariantMap{{"b", 1}, {"a", QVariantList{true}}})
                                       << QByteArray("{\n    \"a\": [\n        true\n    ],\n    \"b\": 1\n}\n");
    }

    void serialize()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, json);
        QCOMPARE(JsonSerializer().serialize(value), json);
    }

    // Only a top-level object or array yields a value: empty input, null, truncated JSON and a
    // bare scalar all give an invalid QVariant. Numbers come back as doubles, so [1] becomes 1.0.
    void deserialize_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("empty") << QByteArray() << QVariant();
        QTest::newRow("null") << QByteArray("null") << QVariant();
        QTest::newRow("no JSON") << QByteArray("{\"a\":") << QVariant();
        QTest::newRow("scalar") << QByteArray("3") << QVariant();
        QTest::newRow("object") << QByteArray("{\"b\":\"x\",\"a\":[1]}")
                                << QVariant(QVariantMap{{"a", QVariantList{1.0}}, {"b", "x"}});
        QTest::newRow("array") << QByteArray("[\"x\"]") << QVariant(QVariantList{"x"});
    }

    void deserialize()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, value);
        QCOMPARE(JsonSerializer().deserialize(json), value);
    }

    // ids is the expected getIds order: the current name first, then numbered names from highest
    // to lowest. Entry i of movedTo is the new name of entry i of newestFirst.
    void renumbersByAge_data()
    {
        QTest::addColumn<QStringList>("newestFirst");
        QTest::addColumn<QStringList>("ids");
        // Where each old file ends up, by the name it had.
        QTest::addColumn<QStringList>("movedTo");

        QTest::newRow("only the current batch")
            << QStringList{"statistics.json"} << QStringList{"statistics.json", "statistics_1.json"}
            << QStringList{"statistics_1.json"};
        QTest::newRow("current and two numbered")
            << QStringList{"statistics.json", "statistics_1.json", "statistics_2.json"}
            << QStringList{"statistics.json", "statistics_3.json", "statistics_2.json", "statistics_1.json"}
            << QStringList{"statistics_1.json", "statistics_2.json", "statistics_3.json"};
        QTest::newRow("gaps close")
            << QStringList{"statistics.json", "statistics_2.json", "statistics_5.json"}
            << QStringList{"statistics.json", "statistics_3.json", "statistics_2.json", "statistics_1.json"}
            << QStringList{"statistics_1.json", "statistics_2.json", "statistics_3.json"};
        // Any file with the extension counts as a batch, whatever its name: the newer other.json
        // becomes statistics_1.json and the older statistics.json becomes statistics_2.json.
        QTest::newRow("another name with the extension")
            << QStringList{"other.json", "statistics.json"}
            << QStringList{"statistics.json", "statistics_2.json", "statistics_1.json"}
            << QStringList{"statistics_1.json", "statistics_2.json"};

        // Twelve batches check numbering past nine. The expected ids run 12, 11, 10, 9 … 1, which
        // is numeric order and not text order.
        QStringList twelve{"statistics.json"};
        QStringList twelveIds{"statistics.json"};
        QStringList twelveMoved{"statistics_1.json"};
        // Builds statistics_1 to statistics_11 after the current file; each is expected to move up
        // by one, so statistics_k becomes statistics_k+1.
        for (int i = 1; i < 12; ++i) {
            twelve.append(QStringLiteral("statistics_%1.json").arg(i));
            twelveMoved.append(QStringLiteral("statistics_%1.json").arg(i + 1));
        }
        for (int i = 12; i >= 1; --i)
            twelveIds.append(QStringLiteral("statistics_%1.json").arg(i));
        QTest::newRow("twelve") << twelve << twelveIds << twelveMoved;
    }

    void renumbersByAge()
    {
        QFETCH(QStringList, newestFirst);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, movedTo);
        // Same folder shape that storageFolderFor produces for the login "demo".
        const QString dir = m_dir->path() + "/statistics/demo";
        QVERIFY(QDir().mkpath(dir));
        makeBatches(dir, newestFirst);
        // A file with another extension must stay where it is and get no id.
        QVERIFY(Fakes::writeFile(dir + "/x.txt", "kept"));

        // Constructing the storage is what triggers the renumbering; no further call is made
        // before the checks.
        FileStorage storage(*m_fs, dir, "json");

        QCOMPARE(storage.getIds(), QVector<QString>(ids.begin(), ids.end()));
        QStringList expectedFiles = movedTo;
        expectedFiles.append("x.txt");
        expectedFiles.sort();
        // Only the renamed batches and x.txt remain, so no new current file is created by the
        // renumbering.
        QCOMPARE(Fakes::listTree(dir), expectedFiles);
        // Each file still holds its original name, which proves it was renamed rather than
        // rewritten and that the age order was kept.
        for (int i = 0; i < newestFirst.size(); ++i)
            QCOMPARE(storage.load(movedTo.at(i)), newestFirst.at(i).toUtf8());
        // The current batch has been moved away, so loading it gives an empty array.
        QCOMPARE(storage.loadCurrent(), QByteArray());
    }

    // The folder does not exist beforehand, and two levels must be created. getIds lists the
    // current id even when no file exists.
    void aMissingFolderIsCreated()
    {
        const QString dir = m_dir->path() + "/statistics/demo";
        FileStorage storage(*m_fs, dir, "json");
        QVERIFY(QFileInfo(dir).isDir());
        QCOMPARE(storage.getIds(), QVector<QString>{"statistics.json"});

        storage.saveCurrent("{}");
        QCOMPARE(storage.loadCurrent(), QByteArray("{}"));
        // remove reports true once and false when the file is already gone, and the current id
        // stays listed afterwards.
        QVERIFY(storage.remove("statistics.json"));
        QVERIFY(!storage.remove("statistics.json"));
        QCOMPARE(storage.getIds(), QVector<QString>{"statistics.json"});
    }

    void aFailedWriteWarnsAndKeepsTheOldContent()
    {
        const QString dir = m_dir->path() + "/statistics/demo";
        FileStorage storage(*m_fs, dir, "json");
        // A successful first write provides the content that the failing write must not disturb.
        storage.saveCurrent("old");
        // From here on every write through the fake file system fails with this error.
        m_fs->failWrites(Fs::Error(3));
        Fakes::LogCapture log;
        storage.saveCurrent("new");
        // Exactly one warning in the Statistics category is expected, and the earlier content must
        // still load.
        QCOMPARE(log.texts(QtWarningMsg, "Statistics").size(), 1);
        QCOMPARE(storage.loadCurrent(), QByteArray("old"));
    }

    void storageFolderFor_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("kept");
        QTest::newRow("flag off") << false << "demo" << false;
        QTest::newRow("demo") << true << "demo" << true;
        QTest::newRow("an e-mail address") << true << "a@b.c" << true;
        QTest::newRow("empty") << true << "" << false;
        QTest::newRow("dot") << true << "." << false;
        QTest::newRow("dot dot") << true << ".." << false;
        QTest::newRow("up and over") << true << "../x" << false;
        QTest::newRow("slash") << true << "a/b" << false;
        QTest::newRow("backslash") << true << "a\\b" << false;
        QTest::newRow("NUL") << true << QString::fromUtf8("a\0b", 3) << false;
    }

    void storageFolderFor()
    {
        QFETCH(bool, flag);
        QFETCH(QString, login);
        QFETCH(bool, kept);
        Cr::User user;
        user.login = login;
        user.isGetStatisticOnline = flag;
        Fakes::LogCapture log;
        // The base ends with a slash and the expected path has no doubled slash. statisticsFlag
        // passes the base without one.
        const auto folder = Statistics::storageFolderFor(user, "/data/app/");
        QCOMPARE(folder.has_value(), kept);
        if (kept)
            QCOMPARE(*folder, "/data/app/statistics/" + login);
        // One warning only when statistics were asked for and the login was refused; otherwise
        // none.
        QCOMPARE(log.texts(QtWarningMsg, "Statistics").size(), flag && !kept ? 1 : 0);
    }

    // Only the service's JSON true asks for statistics; a user restored from the configuration
    // never does, whatever the account said.
    void statisticsFlag_data()
    {
        QTest::addColumn<QJsonValue>("flag");
        QTest::addColumn<bool>("kept");
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("text") << QJsonValue("true") << false;
        QTest::newRow("number") << QJsonValue(1) << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    }

    void statisticsFlag()
    {
        QFETCH(QJsonValue, flag);
        QFETCH(bool, kept);
        QJsonObject record{{"login", "demo"}};
        // For the "missing" row the key is left out entirely, rather than being stored as a null
        // value.
        if (!flag.isUndefined())
            record.insert("isGetStatisticOnline", flag);
        const Cr::User user = Cr::User::fromRest(Rest::UserInfo::fromJson({{"user", record}}));
        QCOMPARE(Statistics::storageFolderFor(user, "/data/app").has_value(), kept);
        // Even for the "true" row, a user passed through toJson and fromJson gets no folder.
        QVERIFY(!Statistics::storageFolderFor(Cr::User::fromJson(Cr::User::toJson(user)), "/data/app"));
    }

private:
    // Declared before m_fs, so it is constructed before the fake file system that is built from it
    // and destroyed after it.
    Fakes::ConfigFile m_config;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes::FileSystem> m_fs;
};

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(tst_StatisticsStorage)
#include "tst_statisticsstorage.moc"
