/*
 * Tests copying files on Unix: content and mode, replacing an existing file, falling back to a
 * buffer where the system copy stops, cloning, keeping the holes of sparse files, the digest a
 * copy returns, failing when the source changes mid-copy, and refusing sources or destinations
 * that are not plain regular files or are the source itself. Fs::Private::copyFile and
 * copyOpenedFile take the range-copy and clone steps as functions, so the helpers here limit,
 * count, over-report or interleave a change with them through globals each test sets. A fixed
 * umask makes expected modes predictable, and each test gets a fresh temporary folder.
 */
#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>
#include <fs/FileSystem.h>
#include <fs/Utils.h>
#include <fs/platform/FileSystem_nix.h>

#include <fakes/base/UnprivilegedChild.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// tl::expected<void, E> cannot be compared.
int errorOf(const tl::expected<void, Fs::Error> &result)
{
    // Success maps to -1 and an error to its enum value, so tests compare plain ints.
    return result ? -1 : int(result.error());
}

// Deterministic bytes that vary with position, so content shifted to a wrong offset no longer
// compares equal.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// Set in initTestCase, so a source mode of 0777 is expected as 0755 on a new copy.
constexpr mode_t UMASK = 022;

// Bytes the system copies by itself before it stops, as across file systems.
ssize_t rangeCopyLimit = 0;

// Lets the system copy at most rangeCopyLimit bytes in total, then returns -1 without calling it,
// so the caller goes on through its own buffer; with a limit of 1000 and 300000 bytes, at most
// 1000 go through the system.
ssize_t limitedRangeCopy(int in, int out, size_t length)
{
    const size_t allowed = std::min(length, size_t(rangeCopyLimit));
    const ssize_t copied = allowed > 0 ? Fs::Private::copyRange(in, out, allowed) : -1;
    // A failed call returns -1, which must not raise the limit, hence the clamp at zero.
    rangeCopyLimit -= std::max<ssize_t>(copied, 0);
    return copied;
}

// Ranges the system was asked to copy.
int rangeCopies = 0;

// Counts calls, so a test can tell whether a clone left no range copy to make.
ssize_t countedRangeCopy(int in, int out, size_t length)
{
    ++rangeCopies;
    return Fs::Private::copyRange(in, out, length);
}

// A clone as a file system that shares content gives it: the whole content at once.
bool sharingClone(int in, int out, dev_t, dev_t)
{
    char buffer[4096];
    for (ssize_t n = ::read(in, buffer, sizeof buffer); n > 0; n = ::read(in, buffer, sizeof buffer)) {
        if (::write(out, buffer, size_t(n)) != n)
            return false;
    }
    return true;
}

// A system copy that reports more than it was asked for, as none should.
ssize_t overReportingRangeCopy(int in, int out, size_t length)
{
    // Adds one to every positive count, so the caller is told of one byte more than was copied.
    const ssize_t copied = Fs::Private::copyRange(in, out, length);
    return copied > 0 ? copied + 1 : copied;
}

// Stands for a file system that cannot clone, so the range copy must run.
bool refusedClone(int, int, dev_t, dev_t)
{
    return false;
}

// A change another program makes to the source while its copy runs: once, as the system has
// copied its first range.
std::function<void()> changeOfSource;

ssize_t rangeCopyThenChange(int in, int out, size_t length)
{
    const ssize_t copied = Fs::Private::copyRange(in, out, length);
    // std::exchange empties the function before calling it, so the change runs once even if the
    // copy calls again.
    if (changeOfSource)
        std::exchange(changeOfSource, {})();
    return copied;
}

// For the layout dhd the file is 64 KiB + 1 MiB + 64 KiB = 1179648 bytes, mostly hole.
constexpr qint64 HOLE = 1024 * 1024;
constexpr int BLOCK = 64 * 1024;

// Writes the blocks ("d" data, "h" hole) in order; a trailing hole is made by the size alone.
bool writeSparse(const QString &file, const char *layout)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    qint64 at = 0;
    for (const char *c = layout; *c; ++c) {
        // Only d blocks are written, each at its offset; holes are skipped by seeking, so the file
        // system may leave them unallocated.
        if (*c == 'd' && (!out.seek(at) || out.write(pattern(BLOCK)) != BLOCK))
            return false;
        at += *c == 'd' ? BLOCK : HOLE;
    }
    // Sets the final size, which makes any trailing hole: for dh, 64 KiB of data and then a size
    // of 1114112 bytes.
    return out.resize(at);
}

bool writeAt(const QString &file, qint64 offset, const QByteArray &data, bool truncate)
{
    QFile out(file);
    // Truncating drops the old content first; otherwise bytes are overwritten in place and the
    // size grows only if the write passes the end.
    return out.open(truncate ? QIODevice::WriteOnly : QIODevice::ReadWrite) && out.seek(offset)
           && out.write(data) == data.size();
}

} // namespace

class tst_FileCopy : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    // The file system under test takes the fake configuration, which these tests never set.
    Fs::FileSystem m_fs{m_config};
    // A fresh temporary folder per test; replacing it in init() deletes the previous one.
    std::unique_ptr<QTemporaryDir> m_tmp;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    int copy(const QString &source, const QString &destination) const
    {
        // Paths are relative to the test folder; -1 means success.
        return errorOf(m_fs.copyFile(path(source), path(destination)));
    }

private Q_SLOTS:
    void initTestCase() { ::umask(UMASK); }
    void init() { m_tmp = std::make_unique<QTemporaryDir>(); }

    void copiesContentAndPermissions_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mode");
        QTest::newRow("empty") << 0 << 0644;
        QTest::newRow("one byte") << 1 << 0600;
        QTest::newRow("one chunk") << 8192 << 0755;
        QTest::newRow("a chunk and a byte") << 8193 << 0640;
        QTest::newRow("two chunks and a part") << 20000 << 0777;
    }

    void copiesContentAndPermissions()
    {
        QFETCH(int, size);
        QFETCH(int, mode);
        QVERIFY(Fakes::writeFile(path("src"), pattern(size)));
        QVERIFY(::chmod(QFile::encodeName(path("src")).constData(), mode_t(mode)) == 0);
        QCOMPARE(copy("src", "dst"), -1);
        QCOMPARE(Fakes::readFile(path("dst")), pattern(size));
        // A new destination gets the source mode less the umask: 0777 gives 0755, while 0640 stays
        // 0640.
        QCOMPARE(Fakes::modeOf(path("dst")), int(mode & ~UMASK));
    }

    void replacesAnExistingFileKeepingItsPermissions()
    {
        QVERIFY(Fakes::writeFile(path("src"), "new"));
        QVERIFY(Fakes::writeFile(path("dst"), "a much longer old content"));
        QVERIFY(::chmod(QFile::encodeName(path("dst")).constData(), 0600) == 0);
        // Replacing keeps the destination's own mode, not the source's, and drops the longer old
        // content.
        QCOMPARE(copy("src", "dst"), -1);
        QCOMPARE(Fakes::readFile(path("dst")), QByteArray("new"));
        QCOMPARE(Fakes::modeOf(path("dst")), 0600);
    }

    void copiesThroughABufferWhereTheSystemStops_data()
    {
        QTest::addColumn<int>("systemCopies");
        QTest::newRow("nothing") << 0;
        QTest::newRow("a part") << 1000;
    }

    void copiesThroughABufferWhereTheSystemStops()
    {
        QFETCH(int, systemCopies);
        const QByteArray content = pattern(300000);
        QVERIFY(Fakes::writeFile(path("src"), content));
        // 0 leaves the whole copy to the buffer; 1000 lets the system copy at most 1000 bytes
        // before the buffer takes over.
        rangeCopyLimit = systemCopies;
        QVERIFY(Fs::Private::copyFile(path("src"), path("dst"), limitedRangeCopy));
        QCOMPARE(Fakes::readFile(path("dst")), content);
    }

    void clonesWhereTheFileSystemAllows_data()
    {
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("expectedRangeCopies");
        // A clone that copies everything leaves no range copy, even over a longer file, which must
        // end at the new length.
        QTest::newRow("cloned, new") << true << QByteArray() << 0;
        QTest::newRow("cloned over a longer file") << true << pattern(400000) << 0;
        // A refused clone falls back to exactly one range copy for the whole 300000 bytes.
        QTest::newRow("clone refused") << false << QByteArray() << 1;
    }

    void clonesWhereTheFileSystemAllows()
    {
        QFETCH(bool, sharing);
        QFETCH(QByteArray, old);
        QFETCH(int, expectedRangeCopies);
        const QByteArray content = pattern(300000);
        QVERIFY(Fakes::writeFile(path("src"), content));
        if (!old.isEmpty())
            QVERIFY(Fakes::writeFile(path("dst"), old));
        rangeCopies = 0;
        QVERIFY(Fs::Private::copyFile(path("src"), path("dst"), countedRangeCopy,
                                      sharing ? sharingClone : refusedClone));
        QCOMPARE(Fakes::readFile(path("dst")), content);
        QCOMPARE(rangeCopies, expectedRangeCopies);
    }

    // Neither the range copy nor a buffer knows of holes: forced here, as the clone and the range
    // copy of some file systems keep them by themselves.
    void keepsTheHolesOfASparseSource_data()
    {
        QTest::addColumn<bool>("systemCopies");
        // Blocks kept past the end (fallocate's "keep size") give it as many blocks as its size.
        QTest::addColumn<bool>("blocksPastTheEnd");
        QTest::newRow("through the system") << true << false;
        QTest::newRow("through a buffer") << false << false;
        QTest::newRow("blocks past the end") << true << true;
    }

    void keepsTheHolesOfASparseSource()
    {
        QFETCH(bool, systemCopies);
        QFETCH(bool, blocksPastTheEnd);
        // 64 MiB with three 64 KiB data blocks: at the start, in the middle and at the end.
        const qint64 size = 64 * 1024 * 1024;
        const QByteArray data = pattern(64 * 1024);
        {
            QFile source(path("src"));
            QVERIFY(source.open(QIODevice::WriteOnly));
            QVERIFY(source.write(data) == data.size());
            QVERIFY(source.seek(size / 2));
            QVERIFY(source.write(data) == data.size());
            QVERIFY(source.seek(size - data.size()));
            QVERIFY(source.write(data) == data.size());
        }
        struct stat source {};
        QCOMPARE(::stat(QFile::encodeName(path("src")).constData(), &source), 0);
        // st_blocks counts 512-byte units; if they cover the whole size, there are no holes to
        // keep.
        if (source.st_blocks * 512 >= size)
            QSKIP("the file system keeps no holes");
        const blkcnt_t dataBlocks = source.st_blocks;
        if (blocksPastTheEnd) {
            const int fd = ::open(QFile::encodeName(path("src")).constData(), O_WRONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            // Allocates a further 64 MiB past the end without changing the size, so the block
            // count alone no longer shows the holes.
            const bool kept = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, size, size) == 0;
            ::close(fd);
            if (!kept)
                QSKIP("the file system keeps no blocks past the end");
            QCOMPARE(::stat(QFile::encodeName(path("src")).constData(), &source), 0);
            QVERIFY(source.st_blocks * 512 >= size);
        }
        // With a zero limit, limitedRangeCopy refuses at once and the whole copy goes through the
        // buffer.
        rangeCopyLimit = 0;
        QVERIFY(Fs::Private::copyFile(path("src"), path("dst"),
                                      systemCopies ? Fs::Private::copyRange : limitedRangeCopy,
                                      refusedClone));
        struct stat copy {};
        QCOMPARE(::stat(QFile::encodeName(path("dst")).constData(), &copy), 0);
        QCOMPARE(qint64(copy.st_size), size);
        // The copy may take no more blocks than the data took before any extra allocation, so it
        // keeps the holes and drops the extra blocks.
        QVERIFY2(copy.st_blocks <= dataBlocks,
                 qPrintable(QStringLiteral("%1 blocks for %2").arg(copy.st_blocks).arg(dataBlocks)));
        QVERIFY(Fakes::readFile(path("dst")) == Fakes::readFile(path("src")));
    }

    // A copy asked for its digest gives the digest of what it wrote, at every size and with holes,
    // which stay holes: a program's copy killed before the run recorded it is known by it.
    void aCopyGivesTheDigestOfWhatItRead_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("empty") << "";
        QTest::newRow("one block") << "d";
        QTest::newRow("larger than a small file") << "dddddddd";
        QTest::newRow("with a hole") << "dhd";
        QTest::newRow("hole at the start") << "hd";
        QTest::newRow("hole at the end") << "dh";
    }

    void aCopyGivesTheDigestOfWhatItRead()
    {
        QFETCH(QString, layout);
        QVERIFY(writeSparse(path("src"), qPrintable(layout)));
        // A folder handle that serves only as the base for the relative names src and dst.
        const Fs::Descriptor from(::open(QFile::encodeName(m_tmp->path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        // A value that must be overwritten, so a copy that leaves the digest alone fails the
        // check.
        QByteArray digest("stale");
        QVERIFY(m_fs.copyFileBelow(from.get(), "src", from.get(), "dst", &digest));
        QCOMPARE(Fakes::readFile(path("dst")), Fakes::readFile(path("src")));
        const Fs::Descriptor copy(::open(QFile::encodeName(path("dst")).constData(), O_RDONLY | O_CLOEXEC));
        // Checked against a digest computed afresh from the copy.
        QCOMPARE(digest, Fs::contentDigest(copy.get(), QFileInfo(path("dst")).size()));
        struct stat source {};
        struct stat copied {};
        QCOMPARE(::stat(QFile::encodeName(path("src")).constData(), &source), 0);
        QCOMPARE(::fstat(copy.get(), &copied), 0);
        // Giving the digest must not fill in the copy's holes.
        QVERIFY2(copied.st_blocks <= source.st_blocks,
                 qPrintable(QStringLiteral("%1 blocks for %2").arg(copied.st_blocks).arg(source.st_blocks)));
    }

    // A source rewritten in place at the same size and time, after the system copied it, passes
    // every check of a change: the digest given is still of the bytes the copy holds.
    void aCopyGivesTheDigestOfWhatItWroteWhateverTheSourceHoldsSince_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("larger than a small file") << "dd";
        QTest::newRow("with a hole") << "dhd";
    }

    void aCopyGivesTheDigestOfWhatItWroteWhateverTheSourceHoldsSince()
    {
        QFETCH(QString, layout);
        const QString source = path("src");
        QVERIFY(writeSparse(source, qPrintable(layout)));
        const qint64 size = QFileInfo(source).size();
        // A fixed old time, set again after the change, so the size and time of the source show no
        // change.
        const QDateTime time(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        QVERIFY(m_fs.setFileModificationTime(source, time));
        changeOfSource = [&] {
            // Overwrites every byte, holes included, keeping the total size.
            QVERIFY(writeAt(source, 0, QByteArray(int(size), 'n'), false));
            QVERIFY(m_fs.setFileModificationTime(source, time));
        };
        const Fs::Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
        QByteArray digest;

        // The source is open before the change, which lands after the first range is copied.
        QVERIFY(Fs::Private::copyOpenedFile(in.get(), path("dst"), rangeCopyThenChange, refusedClone,
                                            Fs::Private::Destination::Created, AT_FDCWD, &digest));

        // The change ran, so the copy really was interleaved with it.
        QVERIFY(!changeOfSource);
        // The digest matches the copy's bytes, whatever the source holds now.
        QCOMPARE(digest, Fs::contentDigest(Fakes::readFile(path("dst"))));
    }

    // The size is taken once, as the copy begins; the source changing meanwhile (saved in place,
    // written past its end) fails the copy rather than give a copy of neither state.
    void aSourceChangedDuringItsCopyFailsIt_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("change");
        // The enum only names the rows; the switch below uses their values 0 to 4 in the same
        // order.
        enum { Emptied, RewrittenShorter, GrownPastItsEnd, GrownInItsData, RewrittenInPlace };
        QTest::newRow("emptied") << "dhd" << int(Emptied);
        QTest::newRow("rewritten shorter") << "dhd" << int(RewrittenShorter);
        QTest::newRow("grown past a trailing hole") << "dh" << int(GrownPastItsEnd);
        QTest::newRow("grown in its data") << "dd" << int(GrownInItsData);
        QTest::newRow("rewritten in place, same size") << "dhd" << int(RewrittenInPlace);
    }

    void aSourceChangedDuringItsCopyFailsIt()
    {
        QFETCH(QString, layout);
        QFETCH(int, change);
        const QString source = path("src");
        QVERIFY(writeSparse(source, qPrintable(layout)));
        const qint64 size = QFileInfo(source).size();
        // The change moves the time forward whatever the clock's grain.
        QVERIFY(m_fs.setFileModificationTime(source, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)));
        changeOfSource = [&] {
            switch (change) {
            case 0: QVERIFY(QFile(source).resize(0)); break;
            // Truncated and rewritten with a block and a half, shorter than the size taken.
            case 1: QVERIFY(writeAt(source, 0, QByteArray(BLOCK + BLOCK / 2, 'n'), true)); break;
            // Writes at twice the size, far past the trailing hole.
            case 2: QVERIFY(writeAt(source, 2 * size, pattern(BLOCK), false)); break;
            // Appends a block right at the end of the data.
            case 3: QVERIFY(writeAt(source, size, pattern(BLOCK), false)); break;
            // Overwrites the last data block at the same size; only the time moving forward marks
            // the change.
            case 4: QVERIFY(writeAt(source, size - BLOCK, QByteArray(BLOCK, 'n'), false)); break;
            }
        };

        // Every kind of change fails the copy as a read failure.
        QCOMPARE(errorOf(Fs::Private::copyFile(source, path("dst"), rangeCopyThenChange, refusedClone)),
                 int(Fs::Error::ReadFailed));

        QVERIFY(!changeOfSource);
        // Nothing past the size taken is copied, nor padded up to it.
        QVERIFY(QFileInfo(path("dst")).size() <= size);
        // No temporary or extra file is left beside the two.
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"dst", "src"}));
    }

    void anUnchangedSparseSourceIsCopiedWhole_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("hole at the start") << "hd";
        QTest::newRow("hole at the end") << "dh";
        QTest::newRow("holes everywhere") << "hdhdhdh";
        QTest::newRow("no hole") << "ddd";
    }

    void anUnchangedSparseSourceIsCopiedWhole()
    {
        QFETCH(QString, layout);
        QVERIFY(writeSparse(path("src"), qPrintable(layout)));
        const QStringList before = Fakes::snapshotTree(m_tmp->path());
        // An empty change: the copy takes the same path as the failing cases, but nothing happens.
        changeOfSource = [] {};
        QCOMPARE(errorOf(Fs::Private::copyFile(path("src"), path("dst"), rangeCopyThenChange, refusedClone)), -1);
        QCOMPARE(Fakes::readFile(path("dst")), Fakes::readFile(path("src")));
        // Entries for dst are dropped, and the rest must match the snapshot taken before the copy.
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()).filter(QRegularExpression("^(?!dst )")), before);
    }

    // A length gone below zero leaves nothing to copy, never a buffer of its size.
    void aSystemCopyReportingTooMuchEndsTheSpan()
    {
        QVERIFY(writeSparse(path("src"), "dd"));
        // The two 64 KiB blocks are copied whole even though the range copy claims one byte too
        // many each time.
        QCOMPARE(errorOf(Fs::Private::copyFile(path("src"), path("dst"), overReportingRangeCopy, refusedClone)), -1);
        QCOMPARE(Fakes::readFile(path("dst")), Fakes::readFile(path("src")));
    }

    // A file that is there but that this user may not read is no missing one.
    void anUnreadableSourceIsNoMissingOne()
    {
        // Root may read any file, so under root the check is left to
        // Fakes::passesAsUnprivilegedChild.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"src"}));
        // No permission bits at all.
        QVERIFY(QFile::setPermissions(path("src"), {}));
        QCOMPARE(copy("src", "dst"), int(Fs::Error::SourceOpenFailed));
        // The error also maps to a message for the user.
        QCOMPARE(Fs::mapCopyError(Fs::Error::SourceOpenFailed), QStringLiteral("The source file could not be opened."));
        QVERIFY(!QFile::exists(path("dst")));
    }

    void emptyCopyMarksAnEmptyDestinationChanged()
    {
        QVERIFY(Fakes::writeFile(path("src"), QByteArray()));
        QVERIFY(Fakes::writeFile(path("dst"), QByteArray()));
        const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        QVERIFY(m_fs.setFileModificationTime(path("dst"), old));
        // Copying empty over empty changes no bytes, yet the destination's time must move past the
        // old one.
        QCOMPARE(copy("src", "dst"), -1);
        QVERIFY(m_fs.getFileModificationTime(path("dst")) > old);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("error");
        QTest::newRow("missing source") << "missing" << "dst" << int(Fs::Error::SourceNotFound);
        QTest::newRow("missing destination folder")
            << "src" << "missing/dst" << int(Fs::Error::DestinationOpenFailed);
        // A folder named as the destination cannot be opened as a file.
        QTest::newRow("destination is a folder") << "src" << "folder" << int(Fs::Error::DestinationOpenFailed);
    }

    void failures()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(int, error);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"src", "folder/"}));
        QCOMPARE(copy(source, destination), error);
        // A failed copy adds nothing to the tree.
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"folder/", "src"}));
    }

    // Neither end is waited on, whatever waits on the other side of a pipe.
    void copiesOnlyRegularFiles_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("error");
        QTest::newRow("pipe") << QStringList{"pipe |"} << "pipe" << "dst"
                              << int(Fs::Error::SourceOpenFailed);
        QTest::newRow("link to a pipe") << QStringList{"pipe |", "link -> pipe"} << "link" << "dst"
                                        << int(Fs::Error::SourceOpenFailed);
        // Put where a listed file was: what the caller placed is the file itself.
        QTest::newRow("link to a file") << QStringList{"src", "link -> src"} << "link" << "dst"
                                        << int(Fs::Error::SourceOpenFailed);
        // Reached through a link, which alone is enough to refuse it, as the link-to-file row
        // shows.
        QTest::newRow("device") << QStringList{"zeros -> /dev/zero"} << "zeros" << "dst"
                                << int(Fs::Error::SourceOpenFailed);
        QTest::newRow("folder") << QStringList{"folder/"} << "folder" << "dst"
                                << int(Fs::Error::SourceOpenFailed);
        // A pipe is refused as the destination as well.
        QTest::newRow("pipe as destination") << QStringList{"src", "pipe |"} << "src" << "pipe"
                                             << int(Fs::Error::DestinationOpenFailed);
    }

    void copiesOnlyRegularFiles()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(int, error);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        // Run on another thread with a ten-second limit, so a copy that blocks on a pipe fails the
        // test instead of hanging it.
        std::future<int> copied = std::async(std::launch::async, [&] { return copy(source, destination); });
        const bool ended = copied.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // Unblocks anything still waiting on the pipes, so the thread can end; the future's
        // destructor would otherwise wait on it.
        Fakes::releasePipes(m_tmp->path());
        QVERIFY(ended);
        QCOMPARE(copied.get(), error);
        // A refused copy leaves no destination.
        QVERIFY(!QFileInfo::exists(path("dst")));
    }

    void neverTruncatesTheSourceItself_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("aliases");
        QTest::newRow("same path") << "src" << QStringList{};
        // The same file reached through a subfolder and '..'.
        QTest::newRow("same file by another path") << "sub/../src" << QStringList{"sub/"};
        QTest::newRow("symbolic link") << "link" << QStringList{"link -> src"};
        QTest::newRow("hard link") << "hard" << QStringList{};
    }

    void neverTruncatesTheSourceItself()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, aliases);
        const QByteArray content = pattern(10000);
        QVERIFY(Fakes::writeFile(path("src"), content));
        QVERIFY(Fakes::makeTree(m_tmp->path(), aliases));
        // The hard link is made for every row; only the last row names it.
        QVERIFY(::link(QFile::encodeName(path("src")).constData(),
                       QFile::encodeName(path("hard")).constData()) == 0);
        // Every alias of the source is refused, and the source keeps its content.
        QCOMPARE(copy("src", destination), int(Fs::Error::DestinationOpenFailed));
        QCOMPARE(Fakes::readFile(path("src")), content);
    }

    void fullDiskIsAWriteFailure()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("/dev/full is not available");
        QVERIFY(Fakes::writeFile(path("src"), pattern(100)));
        // A device that takes no bytes gives WriteFailed, not an open failure.
        QCOMPARE(errorOf(m_fs.copyFile(path("src"), QStringLiteral("/dev/full"))),
                 int(Fs::Error::WriteFailed));
    }

    void readOnlyDestinationCannotBeOpened()
    {
        // Root ignores the read-only mode, so the open would succeed.
        if (::geteuid() == 0)
            QSKIP("root may write every file");
        QVERIFY(Fakes::writeFile(path("src"), "new"));
        QVERIFY(Fakes::writeFile(path("dst"), "old"));
        QVERIFY(QFile::setPermissions(path("dst"), QFile::ReadOwner));
        QCOMPARE(copy("src", "dst"), int(Fs::Error::DestinationOpenFailed));
        // The refused destination keeps its old content.
        QCOMPARE(Fakes::readFile(path("dst")), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(tst_FileCopy)
#include "tst_filecopy.moc"
