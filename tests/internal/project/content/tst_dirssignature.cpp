/*
 * Tests computeDirsSignature, which takes the SHA-1 of a listing of several folders. Each folder
 * gives one line per regular file, "relative path|size|modification ms", sorted by UTF-16 code
 * units. A line feed follows each folder's lines, in the order the folders are passed. The tests
 * build the expected bytes with line() and sha1() over files whose content is their own path and
 * whose time is STAMP. They show that links are skipped, a missing folder adds only its line feed,
 * and only size and time, not content, change the result.
 */
#include <project/content/private/DirsSignature.h>

#include <fakes/fs/FileTree.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every written file gets this fixed modification time, so the signature does not depend on when
// the test runs. The millisecond part shows that milliseconds are kept.
const QDateTime STAMP = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);

// QFile::setFileTime works only on an open file, hence the open before it.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Writes the files in the given order, every one with the same modification time.
bool writeFiles(const QString &root, const QStringList &files)
{
    // Parent folders in a name such as "sub/z.txt" are left to Fakes::writeFile.
    for (const QString &file : files) {
        const QString path = QDir(root).filePath(file);
        if (!Fakes::writeFile(path, file.toUtf8()) || !setModified(path, STAMP))
            return false;
    }
    return true;
}

QByteArray sha1(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1);
}

// A file's expected entry. The size is the UTF-8 length of the path, because writeFiles writes the
// path itself as content. For example, "A.txt" gives "A.txt|5|" followed by STAMP's milliseconds
// and a line feed.
QByteArray line(const QString &path)
{
    return path.toUtf8() + '|' + QByteArray::number(path.toUtf8().size()) + '|'
           + QByteArray::number(STAMP.toMSecsSinceEpoch()) + '\n';
}

} // namespace

class tst_DirsSignature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lines sorted by UTF-16 code units: capitals and digits first, "ä" after every ASCII name.
    void hashesTheSortedLinesOfEveryFolder()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("first");
        const QString second = dir.filePath("second");
        QVERIFY(writeFiles(first, {"b.txt", "äpfel.txt", "A.txt", "sub/z.txt", ".hidden/x.txt",
                                   "100%2.txt"}));
        QVERIFY(writeFiles(second, {"one.txt"}));

        // By code unit, "." (0x2E) sorts before digits, digits before "A", "A" before lowercase,
        // and "ä" (0xE4) after all of them; hidden files are listed too. Each folder's lines end
        // with one extra "\n".
        const QByteArray expected =
            sha1(line(".hidden/x.txt") + line("100%2.txt") + line("A.txt") + line("b.txt")
                 + line("sub/z.txt") + line("äpfel.txt") + "\n" + line("one.txt") + "\n");

        QCOMPARE(Pr::Private::computeDirsSignature({first, second}), expected);
        // A trailing slash on a folder path changes nothing.
        QCOMPARE(Pr::Private::computeDirsSignature({first + "/", second}), expected);
    }

    void linksAreNeitherListedNorFollowed()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder");
        QVERIFY(writeFiles(folder, {"plain.txt"}));
        const QByteArray before = Pr::Private::computeDirsSignature({folder});
        QVERIFY(writeFiles(dir.filePath("outside"), {"a.txt", "b.txt"}));

        // The links are added after the first signature was taken, one to a file and one to a
        // folder outside.
        QVERIFY(Fakes::makeTree(folder, {"file-link -> ../outside/a.txt", "folder-link -> ../outside"}));

        QCOMPARE(Pr::Private::computeDirsSignature({folder}), before);
        // The links add no line and bring in neither a.txt nor b.txt.
        QCOMPARE(before, sha1(line("plain.txt") + "\n"));
    }

    void aMissingFolderGivesItsLineFeed()
    {
        QTemporaryDir dir;
        // A missing folder still adds its line feed, and an empty folder list hashes empty input.
        QCOMPARE(Pr::Private::computeDirsSignature({dir.filePath("missing")}), sha1("\n"));
        QCOMPARE(Pr::Private::computeDirsSignature({}), sha1(QByteArray()));
    }

    // The same content written in another order lists differently on most file systems.
    void theListingOrderPlaysNoPart()
    {
        QStringList files;
        // 200 files spread over folders d0 to d6, written once in order and once reversed.
        for (int i = 0; i < 200; ++i)
            files << QStringLiteral("d%1/f%2.txt").arg(i % 7).arg(i);
        QStringList reversed = files;
        std::reverse(reversed.begin(), reversed.end());
        QTemporaryDir one;
        QTemporaryDir other;
        QVERIFY(writeFiles(one.path(), files));
        QVERIFY(writeFiles(other.path(), reversed));

        QCOMPARE(Pr::Private::computeDirsSignature({one.path()}),
                 Pr::Private::computeDirsSignature({other.path()}));
    }

    void sizeAndTimeChangeItContentAloneDoesNot()
    {
        QTemporaryDir dir;
        QVERIFY(writeFiles(dir.path(), {"a.txt"}));
        const QString path = dir.filePath("a.txt");
        const QByteArray original = Pr::Private::computeDirsSignature({dir.path()});

        // Same length (5 bytes) and same time give the same signature: the content is never read.
        QVERIFY(Fakes::writeFile(path, "A.TXT") && setModified(path, STAMP));
        QCOMPARE(Pr::Private::computeDirsSignature({dir.path()}), original);

        // One millisecond later is enough to change the signature.
        QVERIFY(setModified(path, STAMP.addMSecs(1)));
        QVERIFY(Pr::Private::computeDirsSignature({dir.path()}) != original);

        QVERIFY(Fakes::writeFile(path, "longer") && setModified(path, STAMP));
        // A six-byte file differs in size, so the signature changes even with the same time.
        QVERIFY(Pr::Private::computeDirsSignature({dir.path()}) != original);
    }
};

QTEST_GUILESS_MAIN(tst_DirsSignature)
#include "tst_dirssignature.moc"
