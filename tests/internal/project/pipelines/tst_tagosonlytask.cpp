/*
 * Tests a wrapper that, instead of queuing work on the task it wraps, marks entries of that task's
 * file list for one more operating system, here Linux. Each data row of recordsTheHost lists paths
 * that start tagged and Windows-only, replays builder calls through the wrapper, and names the
 * paths that must gain Linux. The test then checks that tags and the Windows flag are kept, that
 * nothing is queued or refused, and that no file is touched. The other tests check that appended
 * subtasks are destroyed unrun, that root, file system and list are forwarded, and that a missing
 * list raises soft assertions.
 */
#include <project/pipelines/private/TagOsOnlyTask.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using Pr::Private::FileList;
using Pr::Private::IProjectProcessingTask;
using Utils::OsType;

// What a builder does through the wrapper; the source folder holds a.txt and sub/b.txt.
using Replay = std::function<void(IProjectProcessingTask &task, const QString &source)>;
// Lets QTest data columns hold Replay values, which QFETCH needs.
Q_DECLARE_METATYPE(Replay)

namespace {

// Given to every listed entry; recordsTheHost checks that each entry still has exactly this one
// tag afterwards.
const QString TAG = QStringLiteral("shared");

// Sets the referenced flag when run, so subtasksAreDroppedUnrun can tell whether the wrapper ran
// an appended task.
class ProbeTask : public Pr::Task
{
public:
    explicit ProbeTask(bool &ran)
        : m_ran(ran)
    {
    }
    void run() override { m_ran = true; }

private:
    // Held by reference, so the bool must outlive the task.
    bool &m_ran;
};

// Every entry listed for Windows alone, with the tag.
FileList windowsList(const QStringList &paths)
{
    FileList list;
    for (const QString &path : paths) {
        list.add(path, TAG);
        // Windows is the only OS, so any Linux mark found later must come from the wrapper.
        list.addOs(path, OsType::Win);
    }
    return list;
}

// Sorted so the check does not depend on list iteration order; the expected lists in the data rows
// are written in sorted order to match.
QStringList markedForLinux(const FileList &list)
{
    QStringList paths;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->os.contains(OsType::Linux))
            paths << it.key();
    }
    paths.sort();
    return paths;
}

} // namespace

class tst_TagOsOnlyTask : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    // Built from m_config, which is declared first and so is initialised first.
    Fakes::FileSystem m_fs{m_config};
    // Holds both the source and the project folder and deletes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;

    QString source() const { return m_dir.filePath("source"); }
    // Never created; recordsTheHost checks that it still does not exist after a replay.
    QString root() const { return m_dir.filePath("project"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Built once for all tests; the folder copy rows read it through the replay's source
        // argument.
        QVERIFY(Fakes::makeTree(source(), {"a.txt", "sub/b.txt"}));
    }

    void recordsTheHost_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<Replay>("replay");
        QTest::addColumn<QStringList>("marked");

        // The copy source is never created by the test, so the marks can only come from the
        // destination path and the list.
        const Replay copyFile = [](IProjectProcessingTask &task, const QString &) {
            task.appendCopyFile(Pr::Private::CopySource("/elsewhere/a.txt"), "data/a.txt", TAG);
        };
        // Example: destination data/a.txt is marked, and so is its parent data, because data is
        // listed.
        QTest::newRow("file copy: the file and its listed folder")
            << QStringList{"data", "data/a.txt"} << copyFile << QStringList{"data", "data/a.txt"};
        QTest::newRow("file copy: the file alone when its folder is not listed")
            << QStringList{"data/a.txt"} << copyFile << QStringList{"data/a.txt"};
        QTest::newRow("file copy: nothing when the file is not listed")
            << QStringList{"data"} << copyFile << QStringList{};
        QTest::newRow("file copy that keeps a destination")
            << QStringList{"data", "data/a.txt"}
            << Replay([](IProjectProcessingTask &task, const QString &) {
                   task.appendCopyFileNoReplace(Pr::Private::CopySource("/elsewhere/a.txt"), "data/a.txt", TAG);
               })
            << QStringList{"data", "data/a.txt"};
        QTest::newRow("folder creation")
            << QStringList{"data", "data/worlds", "other"}
            << Replay([](IProjectProcessingTask &task, const QString &) {
                   task.appendCreateDir("data/worlds", TAG);
               })
            << QStringList{"data", "data/worlds"};

        const Replay copyBinary = [](IProjectProcessingTask &task, const QString &) {
            task.appendCopyBinaryFile(Pr::Private::CopySource("/sdk/bin/app.dll"), "bin/app.dll", TAG);
        };
        // The debug symbols bin/app.pdb are marked along with bin/app.dll, while bin/app.so stays
        // unmarked.
        QTest::newRow("binary copy: also its debug symbols")
            << QStringList{"bin", "bin/app.dll", "bin/app.pdb", "bin/app.so"} << copyBinary
            << QStringList{"bin", "bin/app.dll", "bin/app.pdb"};
        QTest::newRow("binary copy: the debug symbols when the binary is not listed")
            << QStringList{"bin/app.pdb"} << copyBinary << QStringList{"bin/app.pdb"};
        // The destination data/core.brk and its folder data are marked; data/core, the destination
        // without its extension, stays unmarked.
        QTest::newRow("archive")
            << QStringList{"data", "data/core.brk", "data/core"}
            << Replay([](IProjectProcessingTask &task, const QString &) {
                   task.appendCompressFileTask("/sdk/bin/brk_x64", "/sdk/data/core", "data/core.brk",
                                               TAG, "/sdk/.cache/core_1.brk");
               })
            << QStringList{"data", "data/core.brk"};

        // "out/sub" is not listed: what lies below it cannot reach "out" through its parents.
        const QStringList brokenChain{"out", "out/a.txt", "out/sub/b.txt"};
        // Builds a replay that copies the source folder to out; contentOnly and filter are
        // captured by value.
        const auto copyDir = [](bool contentOnly, Pr::Private::PathFilter filter = {}) {
            return Replay([=](IProjectProcessingTask &task, const QString &source) {
                task.appendCopyDir(Pr::Private::CopySource(source), "out", TAG, filter, contentOnly);
            });
        };
        // "outside" begins with "out" but is not below it, so it stays unmarked.
        QTest::newRow("folder copy: the destination and every item")
            << QStringList{"out", "out/a.txt", "out/sub", "out/sub/b.txt", "outside"}
            << copyDir(false) << QStringList{"out", "out/a.txt", "out/sub", "out/sub/b.txt"};
        QTest::newRow("folder copy: the destination itself")
            << QStringList{"out", "out/sub/b.txt"} << copyDir(false)
            << QStringList{"out", "out/sub/b.txt"};
        // With content only, out is not marked, because b.txt's parent out/sub is not listed and
        // the chain of parents stops there.
        QTest::newRow("folder copy, content only: the items alone")
            << QStringList{"out", "out/sub/b.txt"} << copyDir(true) << QStringList{"out/sub/b.txt"};
        QTest::newRow("folder copy, content only: an item's listed parents")
            << brokenChain << copyDir(true) << brokenChain;

        // Refuses every path.
        const Pr::Private::PathFilter nothing = [](QStringView) { return false; };
        QTest::newRow("filter that refuses all: the destination alone")
            << QStringList{"out", "out/a.txt", "out/sub", "out/sub/b.txt"} << copyDir(false, nothing)
            << QStringList{"out"};
        QTest::newRow("filter that refuses all, content only: nothing")
            << QStringList{"out", "out/a.txt", "out/sub", "out/sub/b.txt"} << copyDir(true, nothing)
            << QStringList{};
        // Refuses paths ending in "/sub"; b.txt below it is then not marked either.
        const Pr::Private::PathFilter noSub = [](QStringView path) { return !path.endsWith(u"/sub"); };
        QTest::newRow("filter that refuses a folder: nothing below it")
            << QStringList{"out/a.txt", "out/sub", "out/sub/b.txt"} << copyDir(true, noSub)
            << QStringList{"out/a.txt"};

        // None of these calls marks anything, so the expected list is empty.
        QTest::newRow("what runs programs, edits or deletes")
            << QStringList{"data", "data/a.txt", "data/game.csproj"}
            << Replay([](IProjectProcessingTask &task, const QString &source) {
                   task.appendUpgradeContentTask("/sdk/bin/brs_x64", "data");
                   task.appendUpgradeSourceTask("/sdk/bin/brs_x64", "data", Pr::MigrationFlags::None);
                   task.appendUpgradeTemplateTask("/sdk/bin/brs_x64", "upgrade.brs", source, "1.0.0_1");
                   task.appendReplaceInFile("data/a.txt", "a", "b");
                   task.appendReplaceInFile("data/a.txt", Pr::Private::Replacements{{"a", "b"}});
                   task.appendRmTagTask(TAG);
                   task.appendRmUntaggedTask();
                   task.appendRmDirTask("data");
                   task.appendComputeHashesTask();
                   task.appendSaveProjectFile(Pr::Project(), "/p/p.project");
                   task.appendSetXmlAttributeTask("data/game.csproj", "Version", "2");
               })
            << QStringList{};
    }

    void recordsTheHost()
    {
        QFETCH(QStringList, listed);
        QFETCH(Replay, replay);
        QFETCH(QStringList, marked);
        FileList list = windowsList(listed);
        Fakes::RecordingBuilder task(root(), m_fs, &list);

        // Linux is the operating system the wrapper adds to entries.
        Pr::Private::TagOsOnlyTask wrapper(task, OsType::Linux);
        replay(wrapper, source());

        QCOMPARE(markedForLinux(list), marked);
        // Equal sizes show that the wrapper added no entries.
        QCOMPARE(list.size(), listed.size());
        for (const QString &path : listed) {
            QCOMPARE(*list.getTags(path), QSet<QString>{TAG});
            QVERIFY(list.getOs(path)->contains(OsType::Win));
        }
        // The wrapped task's queue keeps its length.
        QCOMPARE(task.calls().size(), 0);
        QCOMPARE(task.refused().size(), 0);
        // The replay touches no file: the source stays in place and the project root is never
        // created.
        QVERIFY(QFileInfo::exists(m_dir.filePath("source/sub/b.txt")));
        QVERIFY(!QFileInfo::exists(root()));
    }

    void subtasksAreDroppedUnrun()
    {
        FileList list;
        Fakes::RecordingBuilder task(root(), m_fs, &list);
        Pr::Private::TagOsOnlyTask wrapper(task, OsType::Linux);
        bool ran = false;
        bool actionRan = false;
        // Ownership passes to the wrapper; the spy is attached before the move so it sees the
        // destruction.
        auto probe = std::make_unique<ProbeTask>(ran);
        QSignalSpy destroyed(probe.get(), &QObject::destroyed);

        wrapper.append(std::move(probe));
        wrapper.append([&actionRan] { actionRan = true; });

        // The probe is destroyed while the wrapper appends it, before the test ends.
        QCOMPARE(destroyed.size(), 1);
        QVERIFY(!ran);
        QVERIFY(!actionRan);
        QCOMPARE(task.calls().size(), 0);
    }

    void forwardsTheTasksParts()
    {
        FileList list;
        Fakes::RecordingBuilder task(root(), m_fs, &list);
        // Const, so the accessors must be callable on a const wrapper.
        const Pr::Private::TagOsOnlyTask wrapper(task, OsType::Linux);

        QCOMPARE(wrapper.rootPath(), root());
        // Compared as interface pointers, because fs() returns the file system interface.
        QCOMPARE(&wrapper.fs(), static_cast<const Fs::IFileSystem *>(&m_fs));
        QCOMPARE(wrapper.registry(), &list);
    }

    // Each recording asserts on its own: the debug symbols are tried after the binary failed.
    void withoutFileList()
    {
        // The recording builder lends its own file list; a task may have none.
        struct WithoutFileList : Fakes::RecordingBuilder
        {
            using RecordingBuilder::RecordingBuilder;
            // Reports no file list, which makes the wrapper raise its soft assertions.
            Pr::Private::FileList *registry() const override { return nullptr; }
        } task(root(), m_fs);
        Pr::Private::TagOsOnlyTask wrapper(task, OsType::Linux);
        Fakes::expectSoftAssertion("registry");
        Fakes::expectSoftAssertion("registry");

        wrapper.appendCopyBinaryFile(Pr::Private::CopySource("/sdk/bin/app.dll"), "bin/app.dll", TAG);

        QCOMPARE(task.calls().size(), 0);
    }
};

// Runs the test under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_TagOsOnlyTask)
#include "tst_tagosonlytask.moc"
