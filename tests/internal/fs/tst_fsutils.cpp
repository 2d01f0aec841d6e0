/*
 * Tests the path, listing, digest and log-rotation helpers of the Fs namespace with Qt Test. Each
 * slot ending in _data fills a table of named rows, and QTest then runs the slot of the same name
 * once per row, fetching its columns by name. The other slots build real files in temporary
 * folders and compare what the helpers return. LogCapture records the soft asserts that misuse
 * raises, so tests can count them and check their text. The log-rotation tests write files whose
 * content is their own name, give them staged modification times, and read names and contents back
 * after rotation.
 */
#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>
#include <fs/Utils.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <fcntl.h>

using Paths = QVector<QString>;
using Found = tl::expected<QString, Fs::Error>;

namespace {

// Takes its argument by value and returns the sorted copy. Listings from getFiles come in no fixed
// order, while comparing Paths checks element by element.
Paths sorted(Paths paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

class tst_FsUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The digest of what the file held when its size was taken: a file cut short since gives none,
    // one grown since the digest of what it held.
    void contentDigestTellsContentApart()
    {
        // Each call of digestOf rewrites the same file "f", so every digest is taken of the latest
        // content only.
        QTemporaryDir dir;
        const auto digestOf = [&](const QByteArray &content, off_t size) {
            const QString path = dir.filePath("f");
            // A failed write returns a marker that is neither empty nor the value a check expects,
            // so the failure shows in the comparison.
            if (!Fakes::writeFile(path, content))
                return QByteArray("unwritten");
            // The size is passed apart from the content, so a size that no longer matches the file
            // can be tried.
            const Fs::Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
            return Fs::contentDigest(file.get(), size);
        };
        // 196613 bytes: three whole 64 KiB spans plus a 5-byte tail, so the byte changed below
        // lies past all three spans.
        const QByteArray big(3 * 64 * 1024 + 5, 'x');
        // An empty file with size 0 still gives a fixed digest, not an empty result.
        QCOMPARE(digestOf(QByteArray(), 0), QByteArray("99aa06d3014798d86001c324468d497f"));
        QVERIFY(Fs::isContentDigest(digestOf(big, big.size())));
        // Five bytes appended after the size was taken leave the digest unchanged, because only
        // the first size bytes count.
        QCOMPARE(digestOf(big + "grown", big.size()), digestOf(big, big.size()));
        // Only the very last byte differs, and the digests must still differ.
        QVERIFY(digestOf(big.left(big.size() - 1) + 'y', big.size()) != digestOf(big, big.size()));
        // The file holds 10 bytes but the size says 196613, so the result is an empty QByteArray.
        QCOMPARE(digestOf(big.left(10), big.size()), QByteArray());
        // The upper-cased digest is rejected, so isContentDigest tells letter case apart.
        QVERIFY(!Fs::isContentDigest(digestOf(big, big.size()).toUpper()));
        // The empty-file digest above has 32 characters; 31 is one short and is rejected.
        QVERIFY(!Fs::isContentDigest(QByteArray(31, 'a')));
    }

    void join_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("expected");
        // An empty first part returns the second unchanged, even its "..", while with two
        // non-empty parts the result is cleaned.
        QTest::newRow("empty first part leaves the second as it is") << "" << "x/../y" << "x/../y";
        QTest::newRow("empty second part") << "a" << "" << "a";
        QTest::newRow("separators collapse") << "a/" << "/b" << "a/b";
        // A leading separator on the second part does not make the result absolute: "/b" is joined
        // below "a".
        QTest::newRow("second part stays below the first") << "a" << "/b" << "a/b";
        // "/x/y" joined with "../z" climbs one level from y, giving "/x/z".
        QTest::newRow("dot segments resolve") << "/x/y" << "../z" << "/x/z";
        QTest::newRow("cleaned") << "a//b/." << "./c/" << "a/b/c";
    }

    void join()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        QCOMPARE(Fs::join(first, second), expected);
    }

    void joinParts_data()
    {
        QTest::addColumn<Paths>("parts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three") << Paths{"a", "b", "c"} << "a/b/c";
        QTest::newRow("one with trailing separator") << Paths{"a/"} << "a";
        // An empty first part leaves a leading separator, so the result is absolute, while an
        // empty part in the middle is simply dropped.
        QTest::newRow("empty first part makes it absolute") << Paths{"", "b"} << "/b";
        QTest::newRow("empty part in between") << Paths{"a", "", "b"} << "a/b";
        // No parts at all give an empty string.
        QTest::newRow("none") << Paths{} << "";
    }

    void joinParts()
    {
        QFETCH(Paths, parts);
        QFETCH(QString, expected);
        QCOMPARE(Fs::join(parts), expected);
    }

    void pathAndFilename_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("filename");
        // getPath returns what comes before the last separator, and getFilename what comes after
        // it.
        QTest::newRow("nested") << "a/b/c" << "a/b" << "c";
        QTest::newRow("trailing separator") << "a/b/" << "a/b" << "";
        // With the only separator at position 0, the folder is the empty string and not "/".
        QTest::newRow("below the root") << "/x" << "" << "x";
        // Without any separator, both getPath and getFilename return the whole name.
        QTest::newRow("bare name") << "name" << "name" << "name";
        // A backslash counts as a separator just as "/" does, also when the two are mixed.
        QTest::newRow("backslashes") << "C:\\x\\y.txt" << "C:\\x" << "y.txt";
        QTest::newRow("mixed") << "a\\b/c" << "a\\b" << "c";
    }

    void pathAndFilename()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, filename);
        QCOMPARE(Fs::getPath(path), folder);
        QCOMPARE(Fs::getFilename(path), filename);
    }

    void extension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("last of several") << "a/b.tar.gz" << "gz" << "a/b.tar.sh";
        // Only the last path segment is searched for a dot, so a dot in a folder name is no
        // extension.
        QTest::newRow("dotted folder") << "dir.d/file.txt" << "txt" << "dir.d/file.sh";
        // A leading dot counts as the start of an extension: ".profile" has extension "profile"
        // and becomes ".sh".
        QTest::newRow("hidden name") << ".profile" << "profile" << ".sh";
        QTest::newRow("upper case kept") << "x.ZIP" << "ZIP" << "x.sh";
        QTest::newRow("bare name") << "launch" << "" << "launch.sh";
        QTest::newRow("no dot after a dotted folder") << "dir.d/launch" << "" << "dir.d/launch.sh";
        QTest::newRow("no dot after a backslash") << "a.b\\launch" << "" << "a.b\\launch.sh";
        // A trailing dot gives an empty extension, and setExtension reuses that dot, giving "a.sh"
        // and not "a..sh".
        QTest::newRow("trailing dot") << "a." << "" << "a.sh";
    }

    void extension()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, replaced);
        // getExtension returns a view, hence the conversion to QString before comparing.
        QCOMPARE(Fs::getExtension(path).toString(), extension);
        QCOMPARE(Fs::getExtensionLower(path), extension.toLower());
        // The upper-cased extension still matches, and for rows with no extension the empty string
        // matches too.
        QVERIFY(Fs::hasExtension(path, extension.toUpper()));
        QCOMPARE(Fs::setExtension(path, u"sh"), replaced);
    }

    void hasExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("expected");
        QTest::newRow("case ignored") << "archive.ZIP" << "zip" << true;
        // A dot given in the extension argument is not stripped, so ".zip" does not match.
        QTest::newRow("dot is not part of it") << "archive.zip" << ".zip" << false;
        QTest::newRow("only the last one") << "a.zip.gz" << "zip" << false;
    }

    void hasExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(bool, expected);
        QCOMPARE(Fs::hasExtension(path, extension), expected);
    }

    void setExtensionRefusesAnEmptyOne()
    {
        Fakes::LogCapture log;
        // An empty extension returns the path unchanged and raises exactly one soft assert, whose
        // text starts with the failed condition.
        QCOMPARE(Fs::setExtension(QStringLiteral("a.b"), QStringView()), QStringLiteral("a.b"));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().startsWith(QLatin1String("SOFT ASSERT: \"!extension.isEmpty()\"")));
    }

    void appendExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("existing one stays") << "a.tar" << "gz" << "a.tar.gz";
        // appendExtension always adds a dot, even for an empty extension, and never replaces an
        // existing one.
        QTest::newRow("empty leaves a dot") << "a" << "" << "a.";
        // "%1" in either argument stays as literal text; nothing is substituted into it.
        QTest::newRow("placeholders are text") << "%1%2" << "%1" << "%1%2.%1";
    }

    void appendExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(Fs::appendExtension(path, extension), expected);
    }

    void relativeTo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below") << "/a/b/c" << "/a/b" << "c";
        QTest::newRow("base with separator") << "/a/b/c" << "/a/b/" << "c";
        // A doubled separator after the base is dropped along with the base, leaving "c/d".
        QTest::newRow("separators dropped") << "/a/b//c/d" << "/a/b" << "c/d";
        QTest::newRow("same") << "/a/b" << "/a/b" << "";
        QTest::newRow("only a separator more") << "/a/b/" << "/a/b" << "";
        // The base is removed only when it ends at a folder boundary, so "/a/b" is no base of
        // "/a/bc" and the path comes back unchanged.
        QTest::newRow("not at a folder boundary") << "/a/bc" << "/a/b" << "/a/bc";
        QTest::newRow("elsewhere") << "/x/y" << "/a" << "/x/y";
        // The comparison is case-sensitive: "/A/b" is not below "/a".
        QTest::newRow("letter case counts") << "/A/b" << "/a" << "/A/b";
        QTest::newRow("backslashes") << "C:\\x\\y" << "C:\\x" << "y";
        QTest::newRow("prefix of a name") << "abc" << "ab" << "abc";
        // An empty base only strips a leading separator.
        QTest::newRow("empty base, absolute path") << "/a/b" << "" << "a/b";
        QTest::newRow("empty base, relative path") << "a/b" << "" << "a/b";
    }

    void relativeTo()
    {
        QFETCH(QString, path);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QCOMPARE(Fs::relativeTo(path, base), expected);
    }

    void staysBelow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("below");
        QTest::newRow("plain") << QStringLiteral("a/b") << true;
        // ".." that climbs back out of a folder it entered still stays below the start.
        QTest::newRow("up and down") << QStringLiteral("a/../b") << true;
        QTest::newRow("dot") << QStringLiteral(".") << true;
        // An empty path does not count as below, while "." does.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("up") << QStringLiteral("..") << false;
        // "a/../../b" climbs one level above its start and is refused.
        QTest::newRow("up after a folder") << QStringLiteral("a/../../b") << false;
        QTest::newRow("up with backslashes") << QStringLiteral("a\\..\\..\\b") << false;
        QTest::newRow("absolute") << QStringLiteral("/a") << false;
        // A leading backslash is treated as a root, just as "/" is.
        QTest::newRow("backslash root") << QStringLiteral("\\a") << false;
    }

    void staysBelow()
    {
        QFETCH(QString, path);
        QFETCH(bool, below);
        QCOMPARE(Fs::staysBelow(path), below);
    }

    void listsFiles()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        QVERIFY(Fakes::writeFile(root.filePath("f1"), "1"));
        QVERIFY(Fakes::writeFile(root.filePath(".hidden"), "h"));
        QVERIFY(Fakes::writeFile(root.filePath("sub/f2"), "2"));
        QVERIFY(Fakes::writeFile(root.filePath(".h/f3"), "3"));
        QVERIFY(Fakes::writeFile(outside.filePath("f4"), "4"));
        // A link inside root points to another folder holding f4. f4 is absent from both listings,
        // so the link is not followed.
        QVERIFY(QFile::link(outside.path(), root.filePath("link")));

        // getFiles lists only the top level and skips hidden entries, so only f1 remains.
        QCOMPARE(sorted(Fs::getFiles(root.path())), Paths{root.filePath("f1")});
        // The recursive listing descends into sub but not into the hidden folder ".h", nor through
        // the link.
        QCOMPARE(sorted(Fs::getFilesRecursively(root.path())),
                 (Paths{root.filePath("f1"), root.filePath("sub/f2")}));
    }

    void listingAMissingFolderIsAMistake()
    {
        Fakes::LogCapture log;
        // Each of the two calls returns an empty list and raises its own soft assert, two in all.
        QVERIFY(Fs::getFiles(QStringLiteral("/no/such/folder")).isEmpty());
        QVERIFY(Fs::getFilesRecursively(QStringLiteral("/no/such/folder")).isEmpty());
        QCOMPARE(log.softAsserts().size(), 2);
        QVERIFY(log.softAsserts().first().startsWith(QLatin1String("SOFT ASSERT: \"dir.exists()\"")));
    }

    void findsTheFirstAcceptedFile()
    {
        QTemporaryDir root;
        QVERIFY(Fakes::writeFile(root.filePath("a.txt"), ""));
        QVERIFY(Fakes::writeFile(root.filePath("deep/er/app.cfg"), ""));
        int asked = 0;
        // asked counts calls of the predicate; there are only two files, so at most two calls show
        // that no file is asked twice.
        const auto found = Fs::findFileRecursively(root.path(), [&asked](const QString &path) {
            ++asked;
            return Fs::hasExtension(path, u"cfg");
        });
        QCOMPARE(found, Found(root.filePath("deep/er/app.cfg")));
        QVERIFY(asked <= 2);

        // When no file is accepted, the result is an error, SourceNotFound, rather than an empty
        // path.
        const auto none = Fs::findFileRecursively(root.path(), [](const QString &) { return false; });
        QCOMPARE(none, Found(tl::make_unexpected(Fs::Error::SourceNotFound)));
    }

    void findingInAMissingFolderGivesAnEmptyPath()
    {
        Fakes::LogCapture log;
        // A missing folder gives an expected value holding an empty path, not an error, together
        // with one soft assert.
        const auto found = Fs::findFileRecursively(QStringLiteral("/no/such/folder"),
                                                   [](const QString &) { return true; });
        QCOMPARE(found, Found(QString()));
        QCOMPARE(log.softAsserts().size(), 1);
    }

    void copyErrorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Error codes 0 to 7 are cast to Fs::Error and each maps to a fixed text, compared
        // verbatim.
        QTest::newRow("0") << 0 << "The source file does not exist.";
        QTest::newRow("1") << 1 << "The destination directory is not exists.";
        QTest::newRow("2") << 2 << "The source file could not be opened.";
        QTest::newRow("3") << 3 << "The destination file could not be opened.";
        QTest::newRow("4") << 4 << "An error occurred when reading from the file.";
        QTest::newRow("5") << 5
                           << "An error occurred when writing to the file (Out of memory, "
                              "permission denied, etc.).";
        QTest::newRow("6") << 6 << "Not enough free disk space.";
        QTest::newRow("7") << 7
                           << "Failed to set file permissions (due to access rights restrictions, "
                              "the file is unavailable, the access rights format is incorrect, or "
                              "system errors)";
        // A code outside the known values maps to an empty text.
        QTest::newRow("outside") << 200 << "";
    }

    void copyErrorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Fs::mapCopyError(Fs::Error(code)), text);
    }

    void logRotation_data()
    {
        // Files are given newest first; each file holds its original name.
        QTest::addColumn<QStringList>("logs");
        QTest::addColumn<bool>("sameTime");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected"); // "name=original name", by name

        // Rotation numbers files newest first from browser_1, so count 3 keeps browser_1 and
        // browser_2 and frees browser_0.
        QTest::newRow("three kept of three")
            << QStringList{"browser_0.log", "browser_1.log", "browser_2.log"} << false << 3
            << QStringList{"browser_1.log=browser_0.log", "browser_2.log=browser_1.log"};
        // Five logs with count 3: the two newest become browser_1 and browser_2, and the three
        // oldest are removed.
        QTest::newRow("many")
            << QStringList{"browser_0.log", "browser_1.log", "browser_2.log", "browser_3.log",
                           "browser_4.log"}
            << false << 3 << QStringList{"browser_1.log=browser_0.log", "browser_2.log=browser_1.log"};
        // Numbering gaps close up: browser_7 becomes browser_2.
        QTest::newRow("gaps") << QStringList{"browser_0.log", "browser_7.log"} << false << 4
                              << QStringList{"browser_1.log=browser_0.log",
                                             "browser_2.log=browser_7.log"};
        // With count 1 only browser_0 may exist, and it is kept free, so every old log is removed.
        QTest::newRow("count 1 removes every log")
            << QStringList{"browser_0.log", "browser_1.log"} << false << 1 << QStringList{};
        QTest::newRow("any name of the pattern is a log")
            << QStringList{"browser_old.log", "browser_0.log"} << false << 3
            << QStringList{"browser_1.log=browser_old.log", "browser_2.log=browser_0.log"};
        // Only names of the form browser_*.log are rotated: "browser.log", another prefix and a
        // ".txt" file stay untouched.
        QTest::newRow("other files stay")
            << QStringList{"browser_0.log", "browser.log", "other_0.log", "browser_0.txt"} << false
            << 3
            << QStringList{"browser.log=browser.log", "browser_0.txt=browser_0.txt",
                           "browser_1.log=browser_0.log", "other_0.log=other_0.log"};
        // With equal modification times, the order falls back to name, so browser_a ranks newer
        // than browser_b.
        QTest::newRow("equal times go by name")
            << QStringList{"browser_b.log", "browser_a.log"} << true << 3
            << QStringList{"browser_1.log=browser_a.log", "browser_2.log=browser_b.log"};
    }

    void logRotation()
    {
        QFETCH(QStringList, logs);
        QFETCH(bool, sameTime);
        QFETCH(int, count);
        QFETCH(QStringList, expected);

        QTemporaryDir folder;
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < logs.size(); ++i) {
            // Row i gets a time 60 * (i + 1) seconds in the past, so the first file is the newest:
            // 60 s, then 120 s, and so on.
            QFile file(folder.filePath(logs[i]));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(logs[i].toUtf8());
            // Flushing before setFileTime ensures no buffered data is written afterwards, which
            // would move the time again.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(now.addSecs(sameTime ? -60 : -60 * (i + 1)),
                                     QFileDevice::FileModificationTime));
        }

        // The returned path is browser_0.log in the folder, whether or not files were rotated.
        QCOMPARE(Fs::prepareLogFile(folder.path(), QStringLiteral("browser"), count),
                 folder.filePath("browser_0.log"));

        QStringList found;
        // Files only, sorted by name, which is the order of the expected lists; each entry pairs a
        // name with the name the file first had.
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            found << name + QLatin1Char('=') + QString::fromUtf8(file.readAll());
        }
        QCOMPARE(found, expected);
    }

    void logRotationCreatesTheFolder()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("logs/dev");
        // A missing folder is created with every missing level, and the path is built with "/".
        QCOMPARE(Fs::prepareLogFile(folder, QStringLiteral("browser"), 3), folder + "/browser_0.log");
        QVERIFY(QFileInfo(folder).isDir());
        // Only the folder is created; browser_0.log itself is left for the caller to write.
        QVERIFY(!QFile::exists(folder + "/browser_0.log"));
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(tst_FsUtils)
#include "tst_fsutils.moc"
