/*
 * Tests the task that runs the SDK's data packer on the folder data/core of a fake SDK tree,
 * writes the archive into a temporary project, records it in a file list and, given a cache path,
 * copies it into the SDK's .cache folder. Each test builds a file system and a task through
 * makeTask, calls run and then checks, once run has returned, the archive on disk, the file list's
 * tags, OS, hashes and diversions, the cache folder and the captured log lines. init gives every
 * test a fresh SDK tree, project folder and file list. cleanup clears the environment variables
 * that make the packer fail, so a failure set in one data row does not reach the next.
 */
#include <project/SdkLayout.h>
#include <project/processing/private/CompressFileTask.h>
#include <project/processing/private/FileListTasks.h>
#include <project/processing/private/FolderSize.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Pr::Private::CompressFileTask;
using Pr::Private::FileList;

namespace {

// Relative to the project root. The file list keys its entries by this path, and archive() joins
// it to the project folder.
const QString ARCHIVE = QStringLiteral("data/core.brk");
// packsRecordsAndCaches expects both the archive and its folder "data" to carry this tag.
const QString TAG = QStringLiteral("brakmor_data");
// Read by the packer in the fake SDK tree. packerFailures sets one of the two so that the packer
// exits with a code or crashes, and cleanup unsets both.
const QByteArray PACKER_EXIT = "FAKE_BRK_X64_EXIT";
const QByteArray PACKER_CRASH = "FAKE_BRK_X64_CRASH";

// A copy that fails half-way: the destination is there, incomplete.
class PartialCopyFileSystem : public Fakes::FileSystem
{
public:
    using Fakes::FileSystem::FileSystem;

    // Given a cache path, the destination is the cache file's .tmp name, as the warning in
    // failedCopyLeavesNoTemporaryFile shows. Writing it before failing lets that test check that
    // the task removes a half-written file, and not only that it never makes one.
    tl::expected<void, Fs::Error> copyFile(const QString &, const QString &destination) const override
    {
        Fakes::writeFile(destination, "partial");
        return tl::make_unexpected(Fs::Error::WriteFailed);
    }
};

} // namespace

class tst_CompressFileTask : public QObject
{
    Q_OBJECT

private:
    Fakes::ConfigFile m_config;
    // Held by pointer so that init can replace them before each test. Replacing the QTemporaryDir
    // removes the previous project folder with it.
    std::unique_ptr<Fakes::SdkTree> m_sdk;
    std::unique_ptr<QTemporaryDir> m_project;
    // The registry the task records into. Tests read it after the run, and some fill it beforehand
    // to stand for an earlier run.
    FileList m_fileList;

    QString cacheFolder() const { return m_sdk->filePath(".cache"); }
    QString cacheFile(const QString &name) const { return QDir(cacheFolder()).filePath(name); }
    QString archive() const { return QDir(m_project->path()).filePath(ARCHIVE); }

    // An empty cachePath means no caching at all, as withoutCachePath shows. The target OS is
    // always Linux here, which is what the getOs checks expect.
    std::unique_ptr<CompressFileTask> makeTask(const Fs::IFileSystem &fs, const QString &cachePath)
    {
        return std::make_unique<CompressFileTask>(Pr::Private::getBrkPath(m_sdk->sdk()),
                                                  m_sdk->filePath("data/core"), m_project->path(),
                                                  ARCHIVE, m_fileList, TAG, fs,
                                                  Utils::OsType::Linux, cachePath);
    }

    QStringList cacheEntries() const { return Fakes::listTree(cacheFolder()); }

    // The archive counts as recorded once the file list holds tags for it.
    bool isRecorded() const { return m_fileList.getTags(ARCHIVE).has_value(); }

private Q_SLOTS:
    void init()
    {
        m_sdk = std::make_unique<Fakes::SdkTree>();
        QVERIFY(m_sdk->isValid());
        m_project = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_project->path()).mkdir("data"));
        // Unlike the SDK tree and the project, the file list is a plain member and would otherwise
        // keep the previous test's entries.
        m_fileList = FileList();
    }

    // Runs after each test function, so an environment variable set by one packerFailures row does
    // not leave the packer failing in the next.
    void cleanup()
    {
        qunsetenv(PACKER_EXIT);
        qunsetenv(PACKER_CRASH);
    }

    void packsRecordsAndCaches()
    {
        Fakes::FileSystem fs(m_config);
        auto task = makeTask(fs, cacheFile("core_abc.brk"));
        task->run();

        QVERIFY(!task->hasFailed());
        const QByteArray packed = Fakes::readFile(archive());
        // The archive's content is the listing of the source tree's folders and files, one per
        // line, so a match shows that data/core was what got packed.
        QCOMPARE(packed, "materials\nmaterials/base.mat\nshaders\nshaders/common.h\n");
        QCOMPARE(m_fileList.getTags(ARCHIVE).value(), QSet<QString>{TAG});
        QCOMPARE(m_fileList.getTags("data").value(), QSet<QString>{TAG});
        QVERIFY(m_fileList.getOs(ARCHIVE).value().contains(Utils::OsType::Linux));
        QVERIFY(m_fileList.getOs("data").value().contains(Utils::OsType::Linux));
        // Exactly one cache file, holding the same bytes as the archive in the project.
        QCOMPARE(cacheEntries(), QStringList{"core_abc.brk"});
        QCOMPARE(Fakes::readFile(cacheFile("core_abc.brk")), packed);
    }

    // The packed archive is the run's own write: the stamp of the archive it replaced goes, so that
    // the end of the run stamps the new one and no later run takes it for the user's.
    void packingOverARecordedArchiveIsTheRunsWrite()
    {
        QVERIFY(Fakes::writeFile(archive(), "packed before"));
        m_fileList.add(ARCHIVE, TAG);
        // The stamp matches the file on disk, so the task takes the archive for one that an
        // earlier run wrote and may replace it.
        m_fileList.setHash(ARCHIVE, Pr::Private::ComputeHashesTask::stampOf(archive()));
        QStringList landing;
        // Collects the paths the file list reports as written. The archive must pass through this
        // journal exactly once.
        m_fileList.setPlacementJournal([&landing](FileList::PlacementStage stage, const QString &path, const QString &) {
            if (stage == FileList::PlacementStage::Written)
                landing << path;
        });
        Fakes::FileSystem fs(m_config);
        makeTask(fs, {})->run();

        QCOMPARE(Fakes::readFile(archive()), "materials\nmaterials/base.mat\nshaders\nshaders/common.h\n");
        QCOMPARE(m_fileList.getHash(ARCHIVE).value(), QString());
        QCOMPARE(landing, QStringList{ARCHIVE});
        // The hidden name the archive was packed under is gone, and only the archive is left in
        // the folder.
        QCOMPARE(Fakes::listTree(QDir(m_project->path()).filePath("data")), QStringList{"core.brk"});
    }

    // An archive the user changed stays as it is: the packed one goes beside it.
    void packingKeepsAnArchiveTheUserChanged()
    {
        QVERIFY(Fakes::writeFile(archive(), "packed before"));
        m_fileList.add(ARCHIVE, TAG);
        m_fileList.setHash(ARCHIVE, Pr::Private::ComputeHashesTask::stampOf(archive()));
        // Rewriting the file after stamping it leaves the recorded stamp stale, and that stale
        // stamp is what marks the archive as changed by the user.
        QVERIFY(Fakes::writeFile(archive(), "the user's own archive"));
        Fakes::FileSystem fs(m_config);
        makeTask(fs, {})->run();

        QCOMPARE(Fakes::readFile(archive()), "the user's own archive");
        QCOMPARE(Fakes::readFile(archive() + ".new"), "materials\nmaterials/base.mat\nshaders\nshaders/common.h\n");
        QCOMPARE(m_fileList.diversions(), (QVector<QPair<QString, QString>>{{ARCHIVE, ARCHIVE + ".new"}}));
        // The user's archive stays on record with its old stamp, and the diversion above records
        // where the packed one went.
        QVERIFY(!m_fileList.getHash(ARCHIVE).value().isEmpty());
        QCOMPARE(Fakes::listTree(QDir(m_project->path()).filePath("data")), (QStringList{"core.brk", "core.brk.new"}));
    }

    void packerRunsInTheParentOfTheFolder()
    {
        QTemporaryDir logs;
        // Each program of the fake SDK then writes its arguments and working directory to this
        // file, one "arg" or "cwd" line each, as the expression below reads them. The variable is
        // unset right after the run so that no other test logs.
        qputenv("FAKE_PROGRAM_LOG", logs.filePath("runs").toLocal8Bit());
        Fakes::FileSystem fs(m_config);
        makeTask(fs, {})->run();
        qunsetenv("FAKE_PROGRAM_LOG");

        const QString runs = Fakes::readFile(logs.filePath("runs"));
        // Packed under a hidden name beside the archive, which takes its place once journaled; the
        // packer reaches it through the archive's folder as this program opened it.
        const QRegularExpression packed("arg -o\narg /proc/" + QString::number(QCoreApplication::applicationPid())
                                        + "/fd/[0-9]+/\\.quillory-[0-9a-f]{16}\narg core\ncwd "
                                        + QRegularExpression::escape(QFileInfo(m_sdk->filePath("data")).canonicalFilePath())
                                        + "\n");
        // The failure message shows the whole log. The source is named only as "core", relative to
        // the working directory, which is the SDK's data folder.
        QVERIFY2(packed.match(runs).hasMatch(), qPrintable(runs));
    }

    void withoutCachePath()
    {
        Fakes::FileSystem fs(m_config);
        makeTask(fs, {})->run();
        QVERIFY(isRecorded());
        QVERIFY(QFileInfo::exists(archive()));
        // Without a cache path the archive is still written and recorded, but the cache folder is
        // never created.
        QVERIFY(!QFileInfo::exists(cacheFolder()));
    }

    // The cache keeps one archive per prefix before the first underscore. Caching core_abc.brk
    // drops core_old.brk and the leftover core_x.brk.tmp1f, but it keeps score_z.brk, whose prefix
    // "score" only ends in "core". A name with no underscore, or one that starts with an
    // underscore, shares a prefix with no entry, so nothing is dropped.
    void cacheKeepsOneArchivePerPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("kept");

        const QStringList all = {"core_old.brk", "core_x.brk.tmp1f", "other_y.brk", "score_z.brk"};
        QTest::newRow("prefix core") << "core_abc.brk"
                                     << QStringList{"core_abc.brk", "other_y.brk", "score_z.brk"};
        QTest::newRow("no underscore") << "coreabc.brk" << (all + QStringList{"coreabc.brk"});
        QTest::newRow("leading underscore") << "_core.brk" << (QStringList{"_core.brk"} + all);
    }

    void cacheKeepsOneArchivePerPrefix()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, kept);

        QVERIFY(Fakes::makeTree(cacheFolder(),
                                {"core_old.brk", "core_x.brk.tmp1f", "other_y.brk", "score_z.brk"}));
        Fakes::FileSystem fs(m_config);
        makeTask(fs, cacheFile(name))->run();
        // Sorted because the whole list is compared, and the rows add the new name in any
        // position.
        kept.sort();
        QCOMPARE(cacheEntries(), kept);
    }

    void existingCacheFileStaysUntouched()
    {
        // A cache file already there under the same name is not rewritten, even though its content
        // differs from the new archive.
        QVERIFY(Fakes::writeFile(cacheFile("core_abc.brk"), "cached before"));
        Fakes::FileSystem fs(m_config);
        makeTask(fs, cacheFile("core_abc.brk"))->run();
        QCOMPARE(Fakes::readFile(cacheFile("core_abc.brk")), "cached before");
        QCOMPARE(cacheEntries(), QStringList{"core_abc.brk"});
    }

    void notEnoughSpaceForTheCache()
    {
        QVERIFY(Fakes::makeTree(cacheFolder(), {"other_y.brk"}));
        Fakes::FileSystem fs(m_config);
        // Three bytes free is less than the packed archive needs. The task skips caching with an
        // info message, but it still records the archive and leaves the other cache entries alone.
        fs.setSpaceAvailable(3);
        Fakes::LogCapture capture;
        makeTask(fs, cacheFile("core_abc.brk"))->run();

        QVERIFY(isRecorded());
        QCOMPARE(cacheEntries(), QStringList{"other_y.brk"});
        QVERIFY(capture.texts(QtInfoMsg, "Project")
                    .contains("Skip caching the brk: not enough disk space (" + cacheFile("core_abc.brk")
                              + ")"));
    }

    void failedCopyLeavesNoTemporaryFile()
    {
        PartialCopyFileSystem fs(m_config);
        Fakes::LogCapture capture;
        makeTask(fs, cacheFile("core_abc.brk"))->run();

        QVERIFY(isRecorded());
        // Neither the .tmp file the stub wrote nor the final cache name is left behind.
        QCOMPARE(cacheEntries(), QStringList());
        const QStringList warnings = capture.texts(QtWarningMsg, "Project");
        // Exactly one warning, naming both the archive and the .tmp destination.
        QCOMPARE(warnings.filter("Failed to copy the brk into the cache (" + archive() + " => "
                                 + cacheFile("core_abc.brk.tmp"))
                     .size(),
                 1);
    }

    // Each row gives how the packer fails, whether the archive stays recorded afterwards, and the
    // warning expected. Only the row with a user-changed archive keeps a record.
    void packerFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("warning");
        // The recorded archive the user changed since stands there: it stays, on record as theirs.
        QTest::addColumn<bool>("usersArchive");

        QTest::newRow("missing") << "missing" << false << "The data packer could not be started" << false;
        QTest::newRow("crash") << "crash" << false << "The data packer did not finish" << false;
        QTest::newRow("exit 2") << "exit" << false << "The data packer failed" << false;
        QTest::newRow("exit 2, the user's archive there") << "exit" << true << "The data packer failed" << true;
    }

    void packerFailures()
    {
        QFETCH(QString, failure);
        QFETCH(bool, recorded);
        QFETCH(QString, warning);
        QFETCH(bool, usersArchive);
        const QByteArray users = "the user's own archive";
        if (usersArchive) {
            QVERIFY(Fakes::writeFile(archive(), "packed before"));
            m_fileList.add(ARCHIVE, TAG);
            m_fileList.setHash(ARCHIVE, Pr::Private::ComputeHashesTask::stampOf(archive()));
            QVERIFY(Fakes::writeFile(archive(), users));
        }

        // "missing" deletes the packer program itself. The other modes keep it and make it crash
        // or exit with code 2.
        if (failure == "missing")
            QVERIFY(QFile::remove(Pr::Private::getBrkPath(m_sdk->sdk())));
        else if (failure == "crash")
            qputenv(PACKER_CRASH, "1");
        else
            qputenv(PACKER_EXIT, "2");
        // A failed pack leaves the cache as it was. core_old.brk survives here, although a
        // successful run would drop it, as cacheKeepsOneArchivePerPrefix shows.
        QVERIFY(Fakes::makeTree(cacheFolder(), {"core_old.brk"}));
        Fakes::FileSystem fs(m_config);
        Fakes::LogCapture capture;
        auto task = makeTask(fs, cacheFile("core_abc.brk"));
        task->run();

        QVERIFY(task->hasFailed());
        QCOMPARE(isRecorded(), recorded);
        // When nothing stays recorded, the list is left entirely empty: not even the folder "data"
        // keeps an entry.
        QCOMPARE(m_fileList.isEmpty(), !recorded);
        QCOMPARE(cacheEntries(), QStringList{"core_old.brk"});
        if (usersArchive) {
            QCOMPARE(Fakes::readFile(archive()), users);
            // The user's changed archive is listed as kept for them, and not as the run's output.
            QCOMPARE(m_fileList.keptUsersEntries(), QStringList{ARCHIVE});
        }
        const QStringList warnings = capture.texts(QtWarningMsg, "Project");
        QCOMPARE(warnings.filter(warning).size(), 1);
        if (failure == "exit")
            QVERIFY(warnings.filter(warning).first().endsWith("Exit code: 2"));
    }

    void estimateIsTheSourceFolderSize()
    {
        // Hidden files, a hidden folder and symbolic links are added, and none of them counts
        // toward the estimate.
        QVERIFY(Fakes::makeTree(m_sdk->filePath("data/core"),
                                {".hidden", ".hidden-folder/inner", "link -> materials/base.mat",
                                 "linked-folder -> materials"}));
        Fakes::FileSystem fs(m_config);
        auto task = makeTask(fs, {});
        // The tree's files hold their paths below the SDK folder.
        const qint64 visible = QByteArray("data/core/materials/base.mat").size()
                               + QByteArray("data/core/shaders/common.h").size();
        // "data/core/materials/base.mat" has 28 characters and "data/core/shaders/common.h" has
        // 26, so both sizes must be 54.
        QCOMPARE(task->diskSpaceUsage(), visible);
        QCOMPARE(Pr::Private::getDirSize(m_sdk->filePath("data/core")), visible);

        // Computed once.
        QVERIFY(Fakes::writeFile(m_sdk->filePath("data/core/more"), "more"));
        // Still 54 after a file was added: the task keeps its first result.
        QCOMPARE(task->diskSpaceUsage(), visible);
        // A folder that does not exist measures 0.
        QCOMPARE(Pr::Private::getDirSize(m_sdk->filePath("data/missing")), 0);
    }
};

QTEST_GUILESS_MAIN(tst_CompressFileTask)
#include "tst_compressfiletask.moc"
