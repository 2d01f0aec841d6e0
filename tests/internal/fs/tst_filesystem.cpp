/*
 * Tests Fs::FileSystem and Fs::SaveFile against a real temporary folder and a fake config store.
 * init() gives each test a fresh QTemporaryDir and clears the config, so each result depends only
 * on what that test creates. Data-driven cases pair a _data table with a method that fetches one
 * row at a time. The cases cover locations derived from config, free-space and writability checks,
 * bounded reads, saves that replace links rather than write through them, listings and sort flags,
 * descriptor-relative copies that refuse links and "..", modification times, renames and logged
 * removals. Fakes::LogCapture records soft asserts and log lines for the cases that check them.
 */
#include <fs/FileSystem.h>
#include <fs/SaveFile.h>
#include <fs/TreeBelow.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using ReadResult = tl::expected<QByteArray, Fs::Error>;

// Registering these types lets QTest::addColumn and QFETCH carry them as table columns.
Q_DECLARE_METATYPE(ReadResult)
Q_DECLARE_METATYPE(Fs::SortFlags)
Q_DECLARE_METATYPE(QDir::SortFlags)

namespace {

// tl::expected<void, E> cannot be compared.
int errorOf(const tl::expected<void, Fs::Error> &result)
{
    // Success maps to -1 and a failure to its enum value as an int, so one QCOMPARE against an int
    // checks both outcomes.
    return result ? -1 : int(result.error());
}

} // namespace

// Each private slot is one test case, and init() runs before every case.
class tst_FileSystem : public QObject
{
    Q_OBJECT

public:
    // Setting both names fixes the standard application data path, whose ending
    // dataAndCacheLocations_data checks with endsWith.
    tst_FileSystem()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
    }

private:
    // This fake is shared with m_fs, so values a test stores here are what m_fs reads back.
    Fakes::ConfigFile m_config;
    // Members are constructed in declaration order, so m_config exists before m_fs is built from
    // it.
    Fs::FileSystem m_fs{m_config};
    // Held by pointer so that init() can swap in a new folder for each case. The old QTemporaryDir
    // is destroyed on assignment and removes its folder.
    std::unique_ptr<QTemporaryDir> m_tmp;

    // Joins a relative name onto the current case's folder, so it is only usable after init() has
    // run.
    QString path(const QString &relative) const { return m_tmp->filePath(relative); }

private Q_SLOTS:
    void init()
    {
        m_config.remove(QString());
        // Every case starts in an empty folder, so the listTree and snapshot checks see only what
        // that case made.
        m_tmp = std::make_unique<QTemporaryDir>();
    }

    void dataAndCacheLocations_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cache");
        const QString standard = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY(standard.endsWith(QLatin1String("/brakmor/browser")));
        // With no stored value, data is the standard location and cache is that path plus "/.tmp".
        QTest::newRow("nothing stored") << QVariant() << standard << standard + "/.tmp";
        // A trailing slash is not doubled: "/srv/data/" gives "/srv/data/.tmp".
        QTest::newRow("a folder") << QVariant("/srv/data/") << "/srv/data/" << "/srv/data/.tmp";
        // An empty stored path is kept as is, and the cache becomes the bare relative ".tmp".
        QTest::newRow("an empty path") << QVariant("") << "" << ".tmp";
    }

    void dataAndCacheLocations()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, data);
        QFETCH(QString, cache);
        // An invalid QVariant leaves the key unset, so the defaults apply.
        if (stored.isValid())
            m_config.setValue(Fs::DATA_LOCATION_KEY, stored);
        QCOMPARE(m_fs.getDataLocation(), data);
        QCOMPARE(m_fs.getCacheLocation(), cache);
        // The default cache follows the stored data location, while defaultDataLocation ignores it
        // and stays the standard path.
        QCOMPARE(m_fs.defaultCacheLocation(), cache);
        QCOMPARE(m_fs.defaultDataLocation(),
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    }

    void settingTheDataLocationMovesTheCache()
    {
        // The new data location is written under "config/storage/data", and the cache moves with
        // it to "/d/.tmp".
        m_fs.setDataLocation(QStringLiteral("/d"));
        QCOMPARE(m_config.getValue(QStringLiteral("config/storage/data")), QVariant("/d"));
        QCOMPARE(m_fs.getCacheLocation(), QStringLiteral("/d/.tmp"));
    }

    void cacheLocationCannotBeSet()
    {
        Fakes::LogCapture log;
        // Setting the cache is refused. It raises exactly one soft assert, and the cache stays
        // derived from the data location.
        m_fs.setCacheLocation(QStringLiteral("/x"));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().startsWith(QLatin1String("SOFT ASSERT: \"false\"")));
        QCOMPARE(m_fs.getCacheLocation(), m_fs.getDataLocation() + "/.tmp");
    }

    void documentsLocation()
    {
        const QString standard = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(m_fs.getDocumentsLocation(), standard);
        QCOMPARE(m_fs.defaultDocumentsLocation(), standard);
        // The documents location starts at the standard Documents path and is stored under its own
        // key once set.
        m_fs.setDocumentsLocation(QStringLiteral("/docs"));
        QCOMPARE(m_config.getValue(QStringLiteral("config/storage/documents")), QVariant("/docs"));
        QCOMPARE(m_fs.getDocumentsLocation(), QStringLiteral("/docs"));
    }

    void nearestExistingFolder_data()
    {
        QTest::addColumn<QString>("asked"); // "<tmp>" stands for a fresh folder holding "sub"
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");
        QTest::newRow("existing") << "<tmp>/sub" << true << "<tmp>/sub";
        // Three missing levels are climbed until the temporary folder itself is found.
        QTest::newRow("three missing levels") << "<tmp>/a/b/c" << true << "<tmp>";
        // A missing file name is dropped, giving its existing parent folder.
        QTest::newRow("missing file") << "<tmp>/sub/x.txt" << true << "<tmp>/sub";
        // An absolute path whose first folder is missing climbs all the way to "/".
        QTest::newRow("first folder missing") << "/no-such-folder-q/a/b" << true << "/";
        // Relative names yield no result at all rather than the working folder.
        QTest::newRow("bare name") << "no-such-name-q" << false << "";
        QTest::newRow("relative path") << "no-such-folder-q/a" << false << "";
    }

    void nearestExistingFolder()
    {
        QFETCH(QString, asked);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(path("sub")));
        // QString::replace edits asked in place before the lookup.
        const auto result = m_fs.findExistingDirectory(asked.replace("<tmp>", m_tmp->path()));
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(*result, expected.replace("<tmp>", m_tmp->path()));
    }

    void freeSpaceBoundaries_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<quint64>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("exactly enough") << qint64(100) << quint64(100) << true;
        QTest::newRow("one byte short") << qint64(100) << quint64(101) << false;
        QTest::newRow("nothing asked") << qint64(0) << quint64(0) << true;
        // An unknown amount (-1) fails even when nothing is asked, while the known 0/0 row passes.
        QTest::newRow("unknown, nothing asked") << qint64(-1) << quint64(0) << false;
        QTest::newRow("unknown") << qint64(-1) << quint64(1) << false;
        // The asked count exceeds every qint64. Converted to signed it would become -1 and pass,
        // and the expected false rules that out.
        QTest::newRow("more than a signed count holds")
            << std::numeric_limits<qint64>::max() << std::numeric_limits<quint64>::max() << false;
    }

    void freeSpaceBoundaries()
    {
        QFETCH(qint64, available);
        QFETCH(quint64, asked);
        QFETCH(bool, expected);
        // The fake injects the available figure, so the rows do not depend on the real disk.
        Fakes::FileSystem fs(m_config);
        fs.setSpaceAvailable(available);
        QCOMPARE(fs.hasSpaceAvailable(path("x"), asked), expected);
    }

    void freeSpaceOfAMissingPathIsThatOfItsVolume()
    {
        QVERIFY(m_fs.getSpaceAvailable(m_tmp->path()) > 0);
        // Missing paths, even under a missing top folder, still report a positive figure, that of
        // the volume they would be on.
        QVERIFY(m_fs.getSpaceAvailable(path("missing/deeper")) > 0);
        QVERIFY(m_fs.getSpaceAvailable(QStringLiteral("/no-such-folder-q/x")) > 0);
    }

    void folderWritability_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("expected");
        // An empty name gives the temporary folder itself.
        QTest::newRow("writable") << "" << true;
        QTest::newRow("missing") << "missing" << false;
    }

    void folderWritability()
    {
        QFETCH(QString, folder);
        QFETCH(bool, expected);
        QCOMPARE(m_fs.isDirectoryWritable(path(folder)), expected);
        // The writability probe leaves nothing behind in the folder.
        QVERIFY(Fakes::listTree(m_tmp->path()).isEmpty());
    }

    void emptyPathIsNotWritable() { QVERIFY(!m_fs.isDirectoryWritable(QString())); }

    void readOnlyFolderIsNotWritable()
    {
        // Root ignores permission bits, so the check could not fail there.
        if (::geteuid() == 0)
            QSKIP("root may write everywhere");
        QVERIFY(QDir().mkpath(path("ro")));
        // Owner read and execute only, with no write bit.
        QVERIFY(QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!m_fs.isDirectoryWritable(path("ro")));
        // The failed probe must not leave a partial file inside.
        QVERIFY(QDir(path("ro")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void fileAttributesOfOwnFileAreWritable()
    {
        QVERIFY(Fakes::writeFile(path("f"), "x"));
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        QVERIFY(m_fs.setFileModificationTime(path("f"), old));
        QVERIFY(m_fs.isFileAttributeWritable(path("f")));
        // The exact comparison shows the time, including its milliseconds, is stored and read back
        // unchanged.
        QCOMPARE(m_fs.getFileModificationTime(path("f")), old);
        // A missing file has no writable attributes.
        QVERIFY(!m_fs.isFileAttributeWritable(path("missing")));
    }

    void readFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ReadResult>("expected");
        // The content holds an embedded NUL and is exactly the 12-byte limit, so reading stops
        // neither at the NUL nor one byte early.
        QTest::newRow("file") << "file" << ReadResult(QByteArray("content\0more", 12));
        QTest::newRow("empty file") << "empty" << ReadResult(QByteArray());
        QTest::newRow("missing") << "missing" << ReadResult(tl::make_unexpected(Fs::Error::SourceNotFound));
        // A folder, a pipe and a device reached through a link are all refused with
        // SourceOpenFailed rather than read.
        QTest::newRow("folder") << "folder" << ReadResult(tl::make_unexpected(Fs::Error::SourceOpenFailed));
        QTest::newRow("pipe") << "pipe" << ReadResult(tl::make_unexpected(Fs::Error::SourceOpenFailed));
        QTest::newRow("link to a device")
            << "zeros" << ReadResult(tl::make_unexpected(Fs::Error::SourceOpenFailed));
        // A link to a regular file is followed and read like the file.
        QTest::newRow("link to a file") << "link" << ReadResult(QByteArray("content\0more", 12));
        // 13 bytes against a 12-byte limit fails with ReadFailed instead of returning a truncated
        // result.
        QTest::newRow("one byte over the limit")
            << "large" << ReadResult(tl::make_unexpected(Fs::Error::ReadFailed));
    }

    // Nothing but a regular file is read, and none larger than the reader's limit (here 12 bytes).
    void readFile()
    {
        QFETCH(QString, name);
        QFETCH(ReadResult, expected);
        QVERIFY(Fakes::writeFile(path("file"), QByteArray("content\0more", 12)));
        QVERIFY(Fakes::writeFile(path("empty"), QByteArray()));
        QVERIFY(Fakes::writeFile(path("large"), QByteArray(13, 'x')));
        QVERIFY(QDir().mkpath(path("folder")));
        // Opening a FIFO for reading can wait for a writer, and this row expects a prompt
        // SourceOpenFailed.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", path("zeros")));
        QVERIFY(QFile::link(path("file"), path("link")));
        // Every fixture exists for every row, but only the row's named entry is read.
        QCOMPARE(m_fs.readFile(path(name), 12), expected);
    }

    void writeFileReplacesALinkInsteadOfWritingThroughIt()
    {
        QVERIFY(Fakes::writeFile(path("outside/f"), "outside"));
        QVERIFY(QFile::link(path("outside/f"), path("f")));
        // Afterwards f is a regular file holding the new bytes, and the file the link pointed to
        // is untouched.
        QCOMPARE(errorOf(m_fs.writeFile(path("f"), "new")), -1);
        QVERIFY(!QFileInfo(path("f")).isSymLink());
        QCOMPARE(Fakes::readFile(path("f")), QByteArray("new"));
        QCOMPARE(Fakes::readFile(path("outside/f")), QByteArray("outside"));
        // The listing shows no temporary file left behind. Folders carry a trailing slash.
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"f", "outside/", "outside/f"}));
    }

    // A save lands in the folder it opened, whatever its path leads to by the commit: a link put in
    // the folder's place meanwhile takes nothing to where it leads.
    void aSaveLandsInTheFolderItOpened()
    {
        QVERIFY(Fakes::writeFile(path("d/f"), "old"));
        QVERIFY(Fakes::writeFile(path("outside/f"), "outside"));
        // The save is opened while d is still the real folder.
        Fs::SaveFile file(path("d/f"));
        QVERIFY(file.open());
        // The folder is moved away and a link to outside takes its name before anything is
        // written.
        QVERIFY(QDir().rename(path("d"), path("moved")) && QFile::link(path("outside"), path("d")));
        QCOMPARE(file.device().write("new"), qint64(3));
        QVERIFY(file.commit());
        QCOMPARE(Fakes::readFile(path("moved/f")), QByteArray("new"));
        // "d" without a slash is the link, not a folder, and no temporary file remains anywhere.
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"d", "moved/", "moved/f", "outside/", "outside/f"}));
        QCOMPARE(Fakes::readFile(path("outside/f")), QByteArray("outside"));
    }

    // The saved file keeps the permission bits of the one it replaces, and only those: a mode that
    // would run it as its owner is not passed on to what the program wrote.
    void aSaveKeepsOnlyThePermissionBits()
    {
        QVERIFY(Fakes::writeFile(path("f"), "old"));
        // Setuid and setgid plus owner rwx and group r-x.
        QCOMPARE(::chmod(QFile::encodeName(path("f")).constData(), 06750), 0);
        QCOMPARE(errorOf(m_fs.writeFile(path("f"), "new")), -1);
        struct stat saved {};
        QCOMPARE(::stat(QFile::encodeName(path("f")).constData(), &saved), 0);
        // Masking with 07777 keeps the special bits too, so the result 0750 shows setuid and
        // setgid were dropped.
        QCOMPARE(saved.st_mode & 07777, mode_t(0750));
        QCOMPARE(Fakes::readFile(path("f")), QByteArray("new"));
    }

    void writeFileReplacesTheWholeFile()
    {
        QCOMPARE(errorOf(m_fs.writeFile(path("f"), "a long first content")), -1);
        // A shorter second write leaves no tail of the longer first content.
        QCOMPARE(errorOf(m_fs.writeFile(path("f"), "short")), -1);
        QCOMPARE(Fakes::readFile(path("f")), QByteArray("short"));
        // A missing parent folder fails with DestinationOpenFailed and creates nothing.
        QCOMPARE(errorOf(m_fs.writeFile(path("missing/f"), "x")), int(Fs::Error::DestinationOpenFailed));
        QCOMPARE(Fakes::listTree(m_tmp->path()), QStringList{"f"});
    }

    // The longest name the save leaves room for is saved over, whatever stands there.
    void writeFileSavesOverTheLongestName_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("file") << false;
        QTest::newRow("link") << true;
    }

    void writeFileSavesOverTheLongestName()
    {
        QFETCH(bool, link);
        // 255 bytes is the usual longest file name, and the name leaves exactly the room the save
        // needs for its temporary name.
        const QString name(255 - Fs::SaveFile::TEMPORARY_NAME_EXTRA_BYTES, QLatin1Char('n'));
        QVERIFY(Fakes::writeFile(path("outside"), "outside"));
        // In the link row the name is a link to outside, which must be replaced, not written
        // through.
        QVERIFY(link ? QFile::link(path("outside"), path(name)) : Fakes::writeFile(path(name), "old"));
        QCOMPARE(errorOf(m_fs.writeFile(path(name), "new")), -1);
        QCOMPARE(Fakes::readFile(path(name)), QByteArray("new"));
        // Only the saved name and the untouched outside file remain.
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{name, "outside"}));
    }

    void fileAndFolderTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<bool>("isDir");
        QTest::newRow("file") << "file" << true << false;
        // isFile is true for folders as well. It fails only for missing entries and dangling
        // links.
        QTest::newRow("folder") << "folder" << true << true;
        QTest::newRow("link to a folder") << "folderLink" << true << true;
        QTest::newRow("link to a file") << "fileLink" << true << false;
        QTest::newRow("dangling link") << "dangling" << false << false;
        QTest::newRow("missing") << "missing" << false << false;
    }

    void fileAndFolderTests()
    {
        QFETCH(QString, name);
        QFETCH(bool, isFile);
        QFETCH(bool, isDir);
        // A trailing slash makes a folder, and "a -> b" makes a symbolic link to b.
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"file", "folder/", "folderLink -> folder",
                                                "fileLink -> file", "dangling -> missing"}));
        QCOMPARE(m_fs.isFile(path(name)), isFile);
        QCOMPARE(m_fs.isDir(path(name)), isDir);
    }

    void emptyPathIsTheWorkingFolder()
    {
        // An empty path counts as a folder, not a file.
        QVERIFY(m_fs.isDir(QString()));
        QVERIFY(!m_fs.isFile(QString()));
    }

    void folderEmptiness_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << QStringList{"d/"} << true;
        // A hidden file alone still counts as empty.
        QTest::newRow("hidden file only") << QStringList{"d/.profile"} << true;
        // No entries means d is never made, and a missing folder also counts as empty.
        QTest::newRow("missing") << QStringList{} << true;
        QTest::newRow("a file") << QStringList{"d/f"} << false;
        QTest::newRow("a folder") << QStringList{"d/e/"} << false;
    }

    void folderEmptiness()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, expected);
        QVERIFY(Fakes::makeTree(m_tmp->path(), entries));
        QCOMPARE(m_fs.isDirEmpty(path("d")), expected);
    }

    void mkDirCreatesParents()
    {
        QVERIFY(m_fs.mkDir(path("a/b/c")));
        QVERIFY(QFileInfo(path("a/b/c")).isDir());
        // A second call on an existing folder still succeeds.
        QVERIFY(m_fs.mkDir(path("a/b/c")));
    }

    void filesOfOneFolder_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<Fs::SortFlags>("sort");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("ordered");
        // Name order is case-sensitive: "B.txt" sorts before "a.log".
        QTest::newRow("by name") << QStringList{} << Fs::SortFlags{}
                                 << QStringList{"B.txt", "a.log", "c.txt"} << true;
        QTest::newRow("filtered") << QStringList{"*.txt"} << Fs::SortFlags{}
                                  << QStringList{"B.txt", "c.txt"} << true;
        // A name matching any one filter is listed.
        QTest::newRow("several filters") << QStringList{"*.log", "c*"} << Fs::SortFlags{}
                                         << QStringList{"a.log", "c.txt"} << true;
        // Newest first: a.log (100 s old), c.txt (200 s), B.txt (300 s).
        QTest::newRow("newest first") << QStringList{} << Fs::SortFlags(Fs::SortFlag::Time)
                                      << QStringList{"a.log", "c.txt", "B.txt"} << true;
        // Largest first: B.txt (3 bytes), c.txt (2), a.log (1).
        QTest::newRow("largest first") << QStringList{} << Fs::SortFlags(Fs::SortFlag::Size)
                                       << QStringList{"B.txt", "c.txt", "a.log"} << true;
        // Both flags together leave the order to the system, so the test sorts before comparing.
        QTest::newRow("both: the system's order")
            << QStringList{} << (Fs::SortFlag::Time | Fs::SortFlag::Size)
            << QStringList{"B.txt", "a.log", "c.txt"} << false;
    }

    void filesOfOneFolder()
    {
        QFETCH(QStringList, filters);
        QFETCH(Fs::SortFlags, sort);
        QFETCH(QStringList, expected);
        QFETCH(bool, ordered);
        // Sizes 3, 1, 2; ages 300, 100, 200 seconds.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(Fakes::writeFile(path("B.txt"), "bbb"));
        QVERIFY(Fakes::writeFile(path("a.log"), "a"));
        QVERIFY(Fakes::writeFile(path("c.txt"), "cc"));
        QVERIFY(m_fs.setFileModificationTime(path("B.txt"), now.addSecs(-300)));
        QVERIFY(m_fs.setFileModificationTime(path("a.log"), now.addSecs(-100)));
        QVERIFY(m_fs.setFileModificationTime(path("c.txt"), now.addSecs(-200)));
        // A hidden file, a folder and a link to that folder all match "*.txt", yet none is
        // expected, so only visible regular files are listed.
        QVERIFY(Fakes::makeTree(m_tmp->path(), {".hidden.txt", "d.txt/", "l.txt -> d.txt"}));

        QStringList files = m_fs.getFiles(m_tmp->path(), filters, sort);
        if (!ordered)
            files.sort();
        QCOMPARE(files, expected);
    }

    void filesOfAMissingFolder()
    {
        Fakes::LogCapture log;
        // A missing folder gives an empty list and one soft assert.
        QVERIFY(m_fs.getFiles(path("missing"), {}, {}).isEmpty());
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().startsWith(QLatin1String("SOFT ASSERT: \"dir.exists()\"")));
    }

    void qtSortFlags_data()
    {
        QTest::addColumn<Fs::SortFlags>("sort");
        QTest::addColumn<QDir::SortFlags>("expected");
        // No flags maps to name order, and both flags map to QDir::Unsorted.
        QTest::newRow("none") << Fs::SortFlags{} << QDir::SortFlags(QDir::Name);
        QTest::newRow("time") << Fs::SortFlags(Fs::SortFlag::Time) << QDir::SortFlags(QDir::Time);
        QTest::newRow("size") << Fs::SortFlags(Fs::SortFlag::Size) << QDir::SortFlags(QDir::Size);
        QTest::newRow("both") << (Fs::SortFlag::Time | Fs::SortFlag::Size)
                              << QDir::SortFlags(QDir::Unsorted);
    }

    void qtSortFlags()
    {
        QFETCH(Fs::SortFlags, sort);
        QFETCH(QDir::SortFlags, expected);
        QCOMPARE(m_fs.to_qt_sort_flags(sort), expected);
    }

    void subfolders()
    {
        // A missing folder is an error, not an empty list.
        QCOMPARE(m_fs.getSubdirs(path("missing")),
                 (tl::expected<QVector<QString>, Fs::Error>(tl::make_unexpected(Fs::Error::DirectoryNotFound))));
        // The fixture holds two plain folders, a hidden folder, a file and a link to a folder
        // outside.
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"in/a/", "in/b/x", "in/.h/", "in/f", "in/l -> out",
                                                "out/"}));
        const auto subdirs = m_fs.getSubdirs(path("in"));
        QVERIFY(subdirs);
        QStringList names = QStringList(subdirs->toList());
        names.sort();
        // Full paths are returned, the link to a folder is included, and the hidden folder and the
        // file are not. The result is sorted first because its order is not fixed.
        QCOMPARE(names, (QStringList{path("in/a"), path("in/b"), path("in/l")}));
    }

    // Nothing but what lies in the open folder is reached: no link is followed, at the end or on
    // the way, and ".." is refused; a hard link is the file itself. The kernel's way and the
    // per-component one agree.
    void copyBelowReachesOnlyWhatLiesInTheFolder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        QTest::newRow("file") << "in/f" << -1;
        QTest::newRow("file in a subfolder") << "in/s/f" << -1;
        // A hard link to a file outside is accepted because it is a plain entry of the folder.
        QTest::newRow("hard link") << "in/hard" << -1;
        QTest::newRow("link at the end") << "in/l" << int(Fs::Error::SourceOpenFailed);
        // A link in the middle is refused even when it stays inside.
        QTest::newRow("link in the middle, staying inside") << "in/m/f" << int(Fs::Error::SourceOpenFailed);
        QTest::newRow("link in the middle, leading out") << "in/o/f" << int(Fs::Error::SourceOpenFailed);
        QTest::newRow("'..' past the folder") << "in/../out/f" << int(Fs::Error::SourceOpenFailed);
        // ".." is refused even when the result would stay inside.
        QTest::newRow("'..' inside") << "in/s/../f" << int(Fs::Error::SourceOpenFailed);
        QTest::newRow("pipe") << "in/p" << int(Fs::Error::SourceOpenFailed);
        QTest::newRow("missing") << "in/none" << int(Fs::Error::SourceNotFound);
    }

    void copyBelowReachesOnlyWhatLiesInTheFolder()
    {
        QFETCH(QString, relative);
        QFETCH(int, error);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"in/f", "in/s/f", "in/l -> ./f", "in/m -> ./s", "in/o -> ../out",
                                                "in/p |", "out/f", "dst/"}));
        // Hard link named in/hard for out/f.
        QCOMPARE(::link(QFile::encodeName(path("out/f")).constData(), QFile::encodeName(path("in/hard")).constData()), 0);
        // Snapshot of the source folder, to show the copy changes nothing there.
        const QStringList before = Fakes::snapshotTree(path("in"));
        // O_PATH with O_DIRECTORY gives a folder handle for relative lookups without opening it
        // for reading.
        const Fs::Descriptor folder(::open(QFile::encodeName(path("in")).constData(), O_PATH | O_DIRECTORY));
        const Fs::Descriptor destination(::open(QFile::encodeName(path("dst")).constData(), O_PATH | O_DIRECTORY));
        // Drops the leading "in/", so the path is relative to the folder descriptor.
        const QString below = relative.mid(3);

        const auto copied = m_fs.copyFileBelow(folder.get(), below, destination.get(), "f");

        QCOMPARE(copied ? -1 : int(copied.error()), error);
        // On success dst/f matches the source, and on failure nothing is readable there.
        QCOMPARE(Fakes::readFile(path("dst/f")), copied ? Fakes::readFile(path(relative)) : QByteArray());
        // O_NONBLOCK lets the pipe row be opened without waiting for a writer.
        const int flags = O_RDONLY | O_NONBLOCK;
        // Both lookup methods must agree on success or failure for every row.
        QCOMPARE(Fs::openBelowEachComponent(folder.get(), below, flags).get() >= 0,
                 Fs::openBelow(folder.get(), below, flags).get() >= 0);
        QCOMPARE(Fakes::snapshotTree(path("in")), before);
    }

    void touch()
    {
        // A new file is created empty.
        QVERIFY(m_fs.touch(path("new")));
        QCOMPARE(Fakes::readFile(path("new")), QByteArray());
        QVERIFY(QFileInfo::exists(path("new")));

        QVERIFY(Fakes::writeFile(path("old"), "kept"));
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        QVERIFY(m_fs.setFileModificationTime(path("old"), past));
        QVERIFY(m_fs.touch(path("old")));
        QCOMPARE(Fakes::readFile(path("old")), QByteArray("kept"));
        // More than an hour past the old time shows it moved to about now, while the content is
        // kept.
        QVERIFY(m_fs.getFileModificationTime(path("old")) > past.addSecs(3600));

        // A missing parent folder makes touch fail.
        QVERIFY(!m_fs.touch(path("missing/new")));
    }

    void modificationTimes_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("with milliseconds") << QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9, 123), Qt::UTC);
        // A negative epoch time with 250 ms checks that pre-1970 times and fractions survive.
        QTest::newRow("before 1970") << QDateTime(QDate(1960, 1, 1), QTime(0, 0, 0, 250), Qt::UTC);
    }

    void modificationTimes()
    {
        QFETCH(QDateTime, time);
        QVERIFY(Fakes::writeFile(path("f"), "x"));
        QVERIFY(m_fs.setFileModificationTime(path("f"), time));
        // Comparing milliseconds since the epoch checks the round trip to the millisecond.
        QCOMPARE(m_fs.getFileModificationTime(path("f")).toMSecsSinceEpoch(), time.toMSecsSinceEpoch());
    }

    void modificationTimeMistakes()
    {
        Fakes::LogCapture log;
        QVERIFY(Fakes::writeFile(path("f"), "x"));
        // An invalid time is refused with one soft assert.
        QVERIFY(!m_fs.setFileModificationTime(path("f"), QDateTime()));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().startsWith(QLatin1String("SOFT ASSERT: \"value.isValid()\"")));
        QVERIFY(!m_fs.setFileModificationTime(path("missing"), QDateTime::currentDateTime()));
        // A missing file cannot be set, and it reads back as an invalid time.
        QVERIFY(!m_fs.getFileModificationTime(path("missing")).isValid());
    }

    void renameDoesNotReplace()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"a", "b", "d/"}));
        // An existing target is never replaced, and its content stays as it was.
        QVERIFY(!m_fs.rename(path("a"), path("b")));
        QVERIFY(m_fs.rename(path("a"), path("c")));
        // Folders can be renamed as well as files.
        QVERIFY(m_fs.rename(path("d"), path("e")));
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"b", "c", "e/"}));
        QCOMPARE(Fakes::readFile(path("b")), QByteArray("b"));
    }

    void removalsAreLogged()
    {
        Fakes::LogCapture log;
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"f", "d/"}));
        QVERIFY(m_fs.removeFile(path("f")));
        QVERIFY(!m_fs.removeFile(path("f")));
        QVERIFY(m_fs.removeDir(path("d")));
        QVERIFY(!m_fs.removeDir(path("d")));
        const QString category = QStringLiteral("Fs");
        // Each success is logged as an info line in category "Fs".
        QCOMPARE(log.texts(QtInfoMsg, category),
                 (QStringList{"File deleted (" + path("f") + ")", "Directory deleted (" + path("d") + ")"}));
        const QStringList warnings = log.texts(QtWarningMsg, category);
        QCOMPARE(warnings.size(), 2);
        // The failed file removal adds a detail in parentheses after the path, while the folder
        // failure carries only the path.
        QVERIFY(warnings[0].startsWith("File deleting failed: " + path("f") + " ("));
        QCOMPARE(warnings[1], "Directory deleting failed (" + path("d") + ")");
    }
};

// Builds a main without a GUI application. The included moc output is needed because a Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_filesystem.moc"
