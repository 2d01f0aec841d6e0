/*
 * Qt tests for the project file list. It maps project-relative paths to tag sets, a hash string, a
 * set of systems and a digest, and it reads and writes a JSON array. The helpers turn lookups into
 * comparable text, and an unlisted path reads as "<unlisted>" so it cannot be mistaken for a
 * listed entry with nothing set. The slots cover adding parent folders, spreading systems up a
 * path, guarded misuse, the sorted JSON form, tolerant and failing reads, digests tied to stamps,
 * paths outside the project and copies.
 */
#include <project/FileList.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Pr::Private::FileList;
using Utils::OsType;

namespace {

// getTags fails for an unlisted path; value_or swaps that failure for a one-marker set, so the
// test can tell it from an empty tag set.
QSet<QString> tags(const FileList &list, const QString &path)
{
    return list.getTags(path).value_or(QSet<QString>{QStringLiteral("<unlisted>")});
}

// The letters come in a fixed order, W before L, whatever order the systems were added in. A
// listed entry without systems gives an empty string; for example, Linux added before Windows
// still yields "WL".
QString osText(const FileList &list, const QString &path)
{
    const auto os = list.getOs(path);
    if (!os)
        return QStringLiteral("<unlisted>");
    QString text;
    if (os->contains(OsType::Win))
        text += 'W';
    if (os->contains(OsType::Linux))
        text += 'L';
    return text;
}

// QJsonDocument::array gives an empty array when the text is not a JSON array, so bad test input
// shows up as an empty read.
QJsonArray parse(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Compact output has no whitespace, and QJsonObject keeps its keys sorted, so whole files can be
// compared byte for byte.
QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_FileList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addRecursivelyTagsEveryAncestor()
    {
        FileList list;
        // Adding a/b/c recursively lists its two parent folders too, each with the same tag, an
        // empty hash and no systems.
        list.addRecursively(QStringLiteral("a/b/c"), QStringLiteral("t"));
        QCOMPARE(list.size(), 3);
        for (const char *path : {"a/b/c", "a/b", "a"}) {
            QCOMPARE(tags(list, path), QSet<QString>{"t"});
            QCOMPARE(list.getHash(path).value(), QString());
            QCOMPARE(osText(list, path), QString());
        }
        list.addRecursively(QStringLiteral("a/b/c"), QStringLiteral("u"));
        for (const char *path : {"a/b/c", "a/b", "a"})
            QCOMPARE(tags(list, path), (QSet<QString>{"t", "u"}));

        // Plain add lists only the given path. appendTagRecursively, by contrast, also lists the
        // missing parent x and gives it only the new tag w.
        list.add(QStringLiteral("x/y"), QStringLiteral("v"));
        QVERIFY(!list.getTags(QStringLiteral("x")));
        list.appendTagRecursively(QStringLiteral("x/y"), QStringLiteral("w"));
        QCOMPARE(tags(list, "x/y"), (QSet<QString>{"v", "w"}));
        QCOMPARE(tags(list, "x"), QSet<QString>{"w"});
    }

    void systemsClimbUntilAGap_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<OsType>("os");
        QTest::addColumn<QStringList>("marked");

        // The marked column holds the paths that must carry the system after addOsRecursively
        // starts at a/b/c. The climb goes up while the parent is listed and stops at the first
        // unlisted one, so in the gap row a stays unmarked.
        QTest::newRow("whole chain") << QStringList{"a/b/c", "a/b", "a"} << OsType::Linux
                                     << QStringList{"a/b/c", "a/b", "a"};
        QTest::newRow("gap") << QStringList{"a/b/c", "a"} << OsType::Linux << QStringList{"a/b/c"};
        // Starting from an unlisted path marks nothing, and Cross marks nothing even on a fully
        // listed chain.
        QTest::newRow("unlisted start") << QStringList{"a/b", "a"} << OsType::Win << QStringList{};
        QTest::newRow("cross") << QStringList{"a/b", "a"} << OsType::Cross << QStringList{};
        QTest::newRow("leading slash has no parent")
            << QStringList{"/a", "/"} << OsType::Win << QStringList{"/a"};
    }

    void systemsClimbUntilAGap()
    {
        QFETCH(QStringList, listed);
        QFETCH(OsType, os);
        QFETCH(QStringList, marked);

        FileList list;
        for (const QString &path : listed)
            list.add(path, QStringLiteral("t"));
        // Rows with absolute paths end here, after the adds. The comparisons below dereference
        // getOs, so they need every listed path to be in the list.
        if (listed.first().startsWith('/'))
            QSKIP("absolute paths are refused");
        list.addOsRecursively(QStringLiteral("a/b/c"), os);
        for (const QString &path : listed)
            QCOMPARE(list.getOs(path)->any(), marked.contains(path));
    }

    void otherSystemsChangeNothing()
    {
        FileList list;
        list.add(QStringLiteral("a"), QStringLiteral("t"));
        // Cross and Other change nothing in any of the three ways of adding a system; only Win and
        // Linux show up afterwards.
        for (const OsType os : {OsType::Cross, OsType::Other}) {
            list.addOs(QStringLiteral("a"), os);
            list.addOsRecursively(QStringLiteral("a"), os);
            list.addOsToAll(os);
        }
        QVERIFY(!list.getOs(QStringLiteral("a"))->any());
        list.addOsToAll(OsType::Win);
        list.addOs(QStringLiteral("a"), OsType::Linux);
        QCOMPARE(osText(list, "a"), "WL");
    }

    void untaggedEntriesStayInMemoryOnly()
    {
        FileList list;
        list.add(QStringLiteral("bin/app"), QStringLiteral("binaries"));
        list.add(QStringLiteral("bin/lib"), QStringLiteral("binaries"));
        list.setHash(QStringLiteral("bin/app"), QStringLiteral("17000000001234"));
        list.addOs(QStringLiteral("bin/app"), OsType::Linux);
        // removeTags keeps the entry in memory with its hash and systems. The untagged entry is
        // then left out of findByTag and out of the JSON.
        list.removeTags(QStringLiteral("bin/app"));

        QCOMPARE(list.findUntagged(), QStringList{"bin/app"});
        QCOMPARE(list.findByTag(QStringLiteral("binaries")), QStringList{"bin/lib"});
        QCOMPARE(list.getHash(QStringLiteral("bin/app")).value(), "17000000001234");
        QCOMPARE(osText(list, "bin/app"), "L");
        // An entry without systems is written without an os key, while its hash key is written
        // even when empty.
        QCOMPARE(compact(FileList::toJson(list)),
                 QByteArray(R"([{"file":"bin/lib","hash":"","tags":["binaries"]}])"));
    }

    void tagOperations()
    {
        FileList list;
        list.add(QStringLiteral("a"), QStringLiteral("x"));
        list.add(QStringLiteral("a"), QStringLiteral("y"));
        list.add(QStringLiteral("b"), QStringLiteral("y"));
        // add without a tag lists the path with no tags, and adding it again changes nothing.
        // getTags without a path gives the union of all entries' tags.
        list.add(QStringLiteral("c"));
        list.add(QStringLiteral("c"));
        QCOMPARE(list.getTags(), (QSet<QString>{"x", "y"}));

        list.appendTag(QStringLiteral("c"), QStringLiteral("z"));
        list.removeTag(QStringLiteral("a"), QStringLiteral("x"));
        // Removing a tag from an unlisted path is silently ignored, whereas appendTag on an
        // unlisted path raises a soft assertion.
        list.removeTag(QStringLiteral("missing"), QStringLiteral("x"));
        list.purgeTags({QStringLiteral("y")});
        QCOMPARE(tags(list, "a"), QSet<QString>());
        QCOMPARE(tags(list, "c"), QSet<QString>{"z"});
        // modifyTags visits every entry with its path, tags and systems, and the callback may
        // change the tags and systems in place.
        list.modifyTags([](const QString &path, QSet<QString> &tags, Utils::OsSet &os) {
            tags.insert(path + "!");
            os.add(OsType::Win);
        });
        QCOMPARE(tags(list, "b"), QSet<QString>{"b!"});
        QCOMPARE(osText(list, "b"), "W");
        list.purgeTag(QStringLiteral("z"));
        QCOMPARE(tags(list, "c"), QSet<QString>{"c!"});
        list.clearHash(QStringLiteral("missing"));

        // All three getters report the same error value for a path that is not listed.
        QCOMPARE(int(list.getTags(QStringLiteral("missing")).error()), 5);
        QCOMPARE(int(list.getHash(QStringLiteral("missing")).error()), 5);
        QCOMPARE(int(list.getOs(QStringLiteral("missing")).error()), 5);
        QVERIFY(FileList().getTags().isEmpty());
    }

    void guardedOperations()
    {
        FileList list;
        list.add(QStringLiteral("a"), QStringLiteral("t"));
        const QJsonArray before = FileList::toJson(list);

        // Each expectation is set right before the call that must raise it. Afterwards, the JSON
        // and the size show that none of the guarded calls changed the list.
        Fakes::expectSoftAssertion("!tag.isEmpty()");
        list.appendTag(QStringLiteral("a"), QString());
        Fakes::expectSoftAssertion("it != data_.end()");
        list.appendTag(QStringLiteral("b"), QStringLiteral("t"));
        Fakes::expectSoftAssertion("it != data_.end()");
        list.appendTagRecursively(QStringLiteral("b/c"), QStringLiteral("t"));
        Fakes::expectSoftAssertion("it != data_.end()");
        list.setHash(QStringLiteral("b"), QStringLiteral("1"));
        QCOMPARE(FileList::toJson(list), before);
        QCOMPARE(list.size(), 1);
    }

    void writtenSortedAndComplete()
    {
        FileList list;
        // Paths are added out of order to show the sort by UTF-16 code unit. "B" (0x42) comes
        // before "a", and "a/b" comes before "a0" because '/' is 0x2F and '0' is 0x30.
        for (const char *path : {"a0", "a/b", "a", "B", "b"})
            list.add(QString::fromLatin1(path), QStringLiteral("t"));
        // Linux is added before Windows, yet the os array is written as windows then linux.
        list.addOs(QStringLiteral("a"), OsType::Linux);
        list.addOs(QStringLiteral("a"), OsType::Win);
        list.setHash(QStringLiteral("b"), QStringLiteral("1700000000000042"));

        QCOMPARE(compact(FileList::toJson(list)),
                 QByteArray(R"([{"file":"B","hash":"","tags":["t"]},)"
                            R"({"file":"a","hash":"","os":["windows","linux"],"tags":["t"]},)"
                            R"({"file":"a/b","hash":"","tags":["t"]},)"
                            R"({"file":"a0","hash":"","tags":["t"]},)"
                            R"({"file":"b","hash":"1700000000000042","tags":["t"]}])"));
        QCOMPARE(FileList::toJson(FileList()), QJsonArray());
    }

    void readFails_data()
    {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("number") << QByteArray("[1]");
        // One bad entry fails the whole read, even after a valid one, and every failure gives the
        // same error value.
        QTest::newRow("empty file") << QByteArray(R"([{"file":""}])");
        QTest::newRow("no file") << QByteArray(R"([{"tags":["t"]}])");
        QTest::newRow("file a number") << QByteArray(R"([{"file":1}])");
        QTest::newRow("bad after good") << QByteArray(R"([{"file":"a","tags":["t"]},"x"])");
    }

    void readFails()
    {
        QFETCH(QByteArray, json);

        const auto list = FileList::fromJson(parse(json));
        QVERIFY(!list);
        QCOMPARE(int(list.error()), 2);
    }

    void readsTolerantly()
    {
        // The four entries give three paths because the second "a" replaces the first entirely:
        // its tags become ["new"] and the hash "1" is lost.
        const auto list = FileList::fromJson(parse(R"([
            {"file": "bare"},
            {"file": "a", "tags": ["old"], "hash": "1"},
            {"file": "sys", "tags": ["t"], "os": ["Windows", "LINUX", "cross", 7], "hash": 5},
            {"file": "a", "tags": ["new"], "extra": true}
        ])"));
        QVERIFY(list);
        QCOMPARE(list->size(), 3);
        QCOMPARE(tags(*list, "bare"), QSet<QString>());
        QCOMPARE(list->getHash(QStringLiteral("bare")).value(), QString());
        QCOMPARE(osText(*list, "bare"), QString());
        QCOMPARE(tags(*list, "a"), QSet<QString>{"new"});
        QCOMPARE(list->getHash(QStringLiteral("a")).value(), QString());
        // System names are matched without case. "cross" and the number 7 are dropped, and the
        // numeric hash 5 reads as an empty hash.
        QCOMPARE(osText(*list, "sys"), "WL");
        QCOMPARE(list->getHash(QStringLiteral("sys")).value(), QString());

        // Writing back leaves out "bare", which has no tags, and drops the unknown "extra" key.
        QCOMPARE(compact(FileList::toJson(*list)),
                 QByteArray(R"([{"file":"a","hash":"","tags":["new"]},)"
                            R"({"file":"sys","hash":"","os":["windows","linux"],"tags":["t"]}])"));
    }

    // A digest tells the content the stamp was taken of: read only in its own form and beside a
    // stamp, and dropped with the stamp it belongs to.
    void digestsGoWithTheirStamps()
    {
        // 32 lower-case characters make the accepted digest form. Each other row changes one
        // thing: upper case, one character short, no stamp, or a number.
        const QByteArray digest(32, 'c');
        auto list = FileList::fromJson(parse(R"([
            {"file": "a", "tags": ["t"], "hash": "12", "xxh128": ")" + digest + R"("},
            {"file": "upper", "tags": ["t"], "hash": "12", "xxh128": ")" + digest.toUpper() + R"("},
            {"file": "short", "tags": ["t"], "hash": "12", "xxh128": ")" + digest.left(31) + R"("},
            {"file": "unstamped", "tags": ["t"], "xxh128": ")" + digest + R"("},
            {"file": "number", "tags": ["t"], "hash": "12", "xxh128": 7}
        ])"));
        QVERIFY(list);
        QCOMPARE(list->getDigest(QStringLiteral("a")), digest);
        for (const char *path : {"upper", "short", "unstamped", "number", "unlisted"})
            QCOMPARE(list->getDigest(QString::fromLatin1(path)), QByteArray());
        QVERIFY(compact(FileList::toJson(*list))
                    .startsWith(R"([{"file":"a","hash":"12","tags":["t"],"xxh128":")" + digest + R"("})"));

        // Setting a different stamp, or clearing it, drops the digest. Doing so on a copy leaves
        // the original's digest in place.
        FileList again = *list;
        again.setHash(QStringLiteral("a"), QStringLiteral("13"));
        QCOMPARE(again.getDigest(QStringLiteral("a")), QByteArray());
        again = *list;
        again.clearHash(QStringLiteral("a"));
        QCOMPARE(again.getDigest(QStringLiteral("a")), QByteArray());
        QCOMPARE(list->getDigest(QStringLiteral("a")), digest);
    }

    void pathsOutsideTheProjectAreLeftOut_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");

        // The outside rows are absolute paths, drive-letter paths and paths that climb above the
        // project with .. under either separator. Dots inside a name, a leading ./ and a colon
        // after the first segment stay inside.
        QTest::newRow("absolute") << "/etc/x" << false;
        QTest::newRow("backslash root") << "\\x" << false;
        QTest::newRow("drive") << "C:/x" << false;
        QTest::newRow("drive backslash") << "c:\\x" << false;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("deep parent") << "a/../../x" << false;
        QTest::newRow("backslash parent") << "a\\..\\x" << false;
        QTest::newRow("only parent") << ".." << false;
        QTest::newRow("plain") << "bin/app" << true;
        QTest::newRow("dots in a name") << "a/..b/c..d" << true;
        QTest::newRow("current folder") << "./a" << true;
        QTest::newRow("colon later") << "a/b:c" << true;
    }

    void pathsOutsideTheProjectAreLeftOut()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);

        QCOMPARE(FileList::isInsideProject(path), inside);

        QJsonArray array{QJsonObject{{"file", "safe"}, {"tags", QJsonArray{"t"}}},
                         QJsonObject{{"file", path}, {"tags", QJsonArray{"t"}}}};
        // A read keeps going past an outside path. That entry is skipped with one warning in the
        // Project category, and the safe entry is still listed.
        Fakes::LogCapture log;
        const auto list = FileList::fromJson(array);
        QVERIFY(list);
        QVERIFY(list->getTags(QStringLiteral("safe")));
        QCOMPARE(bool(list->getTags(path)), inside);
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Project"));
        QCOMPARE(warnings.size(), inside ? 0 : 1);
        // The warning quotes the path with each backslash doubled, so the expected text is built
        // the same way; for example, a\..\x appears as "a\\..\\x".
        if (!inside)
            QVERIFY2(warnings.first().contains('"' + QString(path).replace("\\", "\\\\") + '"'),
                     qPrintable(warnings.first()));

        FileList added;
        if (!inside) {
            // add and addRecursively each raise the soft assertion for an outside path, so two are
            // expected, and neither call lists anything.
            Fakes::expectSoftAssertion("isInsideProject(path)");
            Fakes::expectSoftAssertion("isInsideProject(path)");
        }
        added.add(path, QStringLiteral("t"));
        added.addRecursively(path, QStringLiteral("t"));
        QCOMPARE(added.isEmpty(), !inside);
    }

    void copiesAreIndependent()
    {
        FileList list;
        list.add(QStringLiteral("a"), QStringLiteral("t"));
        // The copy is a separate list: purging the tag in the copy leaves it in the original.
        FileList copy = list;
        copy.purgeTag(QStringLiteral("t"));
        QCOMPARE(tags(list, "a"), QSet<QString>{"t"});
        QCOMPARE(tags(copy, "a"), QSet<QString>());
    }
};

QTEST_GUILESS_MAIN(tst_FileList)
#include "tst_filelist.moc"
