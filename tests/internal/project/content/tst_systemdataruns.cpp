/*
 * Runs appendSystemDataTasks for real inside a ProjectProcessingTask on fake SDK trees, with a
 * fake packer that logs each run to the file named by FAKE_PROGRAM_LOG. The helpers read back that
 * log, the SDK's .cache folder and the task's registry to check three things: which folders were
 * packed, which cache files exist, and whether each project archive equals its cached copy. init
 * gives every test a fresh fake file system, projects folder and log, and packAll runs a first
 * project so that later tests start from a filled cache. The cases cover shipped archives, cache
 * reuse and renewal, versions without the packer, key stability, a missing mount file and a
 * read-only SDK.
 */
#include <project/content/SystemData.h>
#include <project/processing/ProjectProcessingTask.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using Fakes::SdkTree;
using Pr::Private::FileList;

namespace {

// Only a guard against a hanging run: a run of the fake packer ends within milliseconds.
const int END_WAIT_MS = 20000;
// The data folders in the order the packer is expected to run on them; archivesAgainstTheCache
// checks them in this order too.
const QStringList ARCHIVES = {"core", "scripts", "editor2"};

// What a run leaves behind: whether finished was seen, a copy of the task's registry and the
// number of failed steps.
struct Outcome
{
    bool ended = false;
    FileList fileList;
    int failedSteps = 0;
};

QStringList cacheFiles(const SdkTree &tree)
{
    // Files only, hidden ones included, sorted by name so that two listings compare in order; a
    // missing .cache folder gives an empty list.
    return QDir(tree.filePath(".cache")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The one cache file of the data folder; empty when there is none or more than one.
QString cacheFileOf(const SdkTree &tree, const QString &name)
{
    // Anchoring on the name plus an underscore keeps 'core' from matching a file of another folder
    // that merely begins with it.
    const QStringList files = cacheFiles(tree).filter(QRegularExpression("^" + name + "_"));
    return files.size() == 1 ? files.first() : QString();
}

QVector<Fakes::ProgramRun> packerRuns(const QString &log)
{
    QVector<Fakes::ProgramRun> runs;
    for (const Fakes::ProgramRun &run : Fakes::readProgramRuns(log)) {
        // Runs of other fake programs are dropped, leaving only the packer's.
        if (run.program == QLatin1String("brk_x64"))
            runs << run;
    }
    return runs;
}

// The data folders the packer was run on, in order.
QStringList packedFolders(const QString &log)
{
    QStringList folders;
    // The third argument is the folder name, as in '-o <output> editor2'; value() gives an empty
    // string when a run has fewer arguments.
    for (const Fakes::ProgramRun &run : packerRuns(log))
        folders << run.arguments.value(2);
    return folders;
}

QString tagsOf(const FileList &list, const QString &path)
{
    // Gives 'unrecorded' when the registry has no entry for the path; otherwise the tags are
    // sorted and joined by commas, such as 'a,b'.
    const auto tags = list.getTags(path);
    if (!tags)
        return QStringLiteral("unrecorded");
    QStringList sorted = tags->values();
    sorted.sort();
    return sorted.join(',');
}

// Per archive of the project: its tags and whether it holds what the SDK's cache holds for it.
QStringList archivesAgainstTheCache(const SdkTree &tree, const QString &project, const FileList &list)
{
    QStringList states;
    for (const QString &archive : ARCHIVES) {
        const QString path = "data/" + archive + ".brk";
        const QString cached = cacheFileOf(tree, archive);
        // 'cached' needs exactly one cache file for the archive and byte-equal content; anything
        // else, a missing project archive included, reads 'other'.
        const bool same = !cached.isEmpty()
                          && Fakes::readFile(tree.filePath(".cache/" + cached))
                                 == Fakes::readFile(QDir(project).filePath(path));
        states << QStringLiteral("%1 %2 %3").arg(path, tagsOf(list, path), same ? "cached" : "other");
    }
    return states;
}

// Each of the three archives carries only the data tag and equals its cache file.
const QStringList ARCHIVES_AS_CACHED = {"data/core.brk brakmor_data cached",
                                        "data/scripts.brk brakmor_data cached",
                                        "data/editor2.brk brakmor_data cached"};

// Gives every file below the folder the same modification time, so that trees made at different
// moments sign alike.
bool setAllModificationTimes(const QString &folder, const QDateTime &time)
{
    // Walks every subfolder and includes hidden files; it stops at the first file it cannot open
    // or stamp and returns false.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

} // namespace

class tst_SystemDataRuns : public QObject
{
    Q_OBJECT

private:
    Fakes::ConfigFile m_configFile;
    // Remade in init so that a read-only setting from one test does not carry over into the next.
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<QTemporaryDir> m_projects;
    QString m_packerLog;
    // Numbers the project folders so that each makeProject call within a test gets a new one:
    // project1, project2 and so on.
    int m_projectCount = 0;

    // A new project folder filled with the engine data of the SDK by a processing task, run to
    // its end. The data folder comes first, as in the pipelines.
    Outcome makeProject(const Pr::Sdk &sdk, QString *folder = nullptr)
    {
        const QString root = m_projects->filePath(QStringLiteral("project%1").arg(++m_projectCount));
        QDir().mkpath(root);
        if (folder)
            *folder = root;
        Pr::Config config;
        config.path = root;
        // The task gets a new, empty registry and works on the fake file system, targeting Linux.
        Pr::Private::ProjectProcessingTask task(root, std::make_unique<FileList>(), *m_fs,
                                                Utils::OsType::Linux, true);
        task.appendCreateDir("data", "brakmor");
        Pr::Private::appendSystemDataTasks(task, config, sdk);
        // The spy is attached before run(), so a finished signal sent during run() is still
        // counted.
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        Outcome outcome;
        // The run counts as ended if finished came during run() or within END_WAIT_MS afterwards;
        // the wait is skipped when the signal has already arrived.
        outcome.ended = finished.size() == 1 || finished.wait(END_WAIT_MS);
        // The registry is copied out because the task is local to this function.
        outcome.fileList = *task.registry();
        outcome.failedSteps = task.failedSteps();
        return outcome;
    }

    // A first project of the SDK has packed the three data folders into its cache.
    bool packAll(const SdkTree &tree)
    {
        const Outcome outcome = makeProject(tree.sdk());
        // True only for a clean run that left exactly three cache files.
        const bool packed = outcome.ended && outcome.failedSteps == 0 && cacheFiles(tree).size() == 3;
        // The log is removed so that the next run's packer calls are read on their own.
        QFile::remove(m_packerLog);
        return packed;
    }

private Q_SLOTS:
    void init()
    {
        m_fs = std::make_unique<Fakes::FileSystem>(m_configFile);
        m_projects = std::make_unique<QTemporaryDir>();
        QVERIFY(m_projects->isValid());
        m_packerLog = m_projects->filePath("packer.log");
        // Points the fake programs at this test's log; cleanup unsets it together with the
        // packer's stdout override.
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(m_packerLog));
    }

    void cleanup()
    {
        qunsetenv("FAKE_PROGRAM_LOG");
        qunsetenv("FAKE_BRK_X64_STDOUT");
    }

    // No packing and no signature for what the SDK ships packed.
    void shippedCoreWins()
    {
        SdkTree::Description description;
        description.shippedArchives = QStringList{"core"};
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        // core.brk is copied byte for byte from the SDK and tagged as data.
        QCOMPARE(Fakes::readFile(QDir(project).filePath("data/core.brk")),
                 Fakes::readFile(tree.filePath("data/core.brk")));
        QCOMPARE(tagsOf(outcome.fileList, "data/core.brk"), QString("brakmor_data"));
        // Only scripts and editor2 go through the packer, and core gets no cache file.
        QCOMPARE(packedFolders(m_packerLog), (QStringList{"scripts", "editor2"}));
        QCOMPARE(cacheFileOf(tree, "core"), QString());
    }

    void firstProjectPacks()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        QCOMPARE(packedFolders(m_packerLog), ARCHIVES);
        const QStringList cached = cacheFiles(tree);
        QCOMPARE(cached.size(), 3);
        // Each cache name is the folder, an underscore, 16 lowercase hex digits and .brk.
        const QRegularExpression name("^(core|editor2|scripts)_[0-9a-f]{16}\\.brk$");
        for (const QString &file : cached)
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        QCOMPARE(archivesAgainstTheCache(tree, project, outcome.fileList), ARCHIVES_AS_CACHED);
    }

    // The cache is shared by every project of the SDK.
    void secondProjectCopiesTheCache()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        QVERIFY(packAll(tree));
        const QStringList cached = cacheFiles(tree);
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        // The second project runs no packer and leaves the cache listing as it was, yet its
        // archives match the cache.
        QCOMPARE(packedFolders(m_packerLog), QStringList{});
        QCOMPARE(cacheFiles(tree), cached);
        QCOMPARE(archivesAgainstTheCache(tree, project, outcome.fileList), ARCHIVES_AS_CACHED);
    }

    // The cache follows the content of the folders; the older archive of scripts goes.
    void touchedScriptsAreRepacked()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        QVERIFY(packAll(tree));
        const QStringList cached = cacheFiles(tree);
        QFile script(tree.filePath("data/scripts/system/main.brs"));
        QVERIFY(script.open(QIODevice::ReadWrite));
        // Moving one script's modification time a minute ahead changes the signature of the
        // scripts folder, so its key and cache file change.
        QVERIFY(script.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60),
                                   QFileDevice::FileModificationTime));
        script.close();

        const Outcome outcome = makeProject(tree.sdk());

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        QCOMPARE(packedFolders(m_packerLog), QStringList{"scripts"});
        const QStringList repacked = cacheFiles(tree);
        QCOMPARE(repacked.size(), 3);
        // core and editor2 keep their cache files; scripts gets a new name, and with three files
        // in all the old scripts archive is gone.
        QCOMPARE(repacked.filter(QRegularExpression("^(core|editor2)_")),
                 cached.filter(QRegularExpression("^(core|editor2)_")));
        QVERIFY(repacked.filter("scripts_") != cached.filter("scripts_"));
    }

    void withoutThePacker_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QStringList>("migrationScripts");

        // The expected listing of the upgrade folder in the project: two version folders, each
        // holding one step script.
        const QStringList scripts = {"2.10/", "2.10/step.brs", "2.8/", "2.8/step.brs"};
        QTest::newRow("51") << quint16(51) << QStringList{};
        QTest::newRow("52") << quint16(52) << scripts;
        QTest::newRow("55") << quint16(55) << scripts;
        QTest::newRow("56") << quint16(56) << QStringList{};
    }

    void withoutThePacker()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QStringList, migrationScripts);
        SdkTree::Description description;
        description.internalVersion = internalVersion;
        description.packer = false;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        // Without the packer the files arrive one by one, each tagged by its folder, and the mount
        // file carries the data tag.
        QCOMPARE(tagsOf(outcome.fileList, "data/core/materials/base.mat"), QString("brakmor_data"));
        QCOMPARE(tagsOf(outcome.fileList, "data/scripts/system/main.brs"), QString("brakmor_data"));
        QCOMPARE(tagsOf(outcome.fileList, "data/editor2/layouts/default.layout"),
                 QString("brakmor_editor2_data"));
        QCOMPARE(tagsOf(outcome.fileList, "data/root_mount.bmount"), QString("brakmor_data"));
        // The upgrade folder exists only for 52 and 55; for the other versions its listing is
        // empty.
        QCOMPARE(Fakes::listTree(QDir(project).filePath("data/editor2/upgrade")), migrationScripts);
        for (const QString &archive : ARCHIVES)
            QVERIFY(!QFile::exists(QDir(project).filePath("data/" + archive + ".brk")));
        // No archive is written into the project and no cache folder is created in the SDK.
        QVERIFY(!QFile::exists(tree.filePath(".cache")));
    }

    // The project's copy of the editor's data, completed with the migration scripts, is packed
    // and then goes; only the archive is left and recorded.
    void editorDataWithMigrationScripts()
    {
        SdkTree::Description description;
        description.internalVersion = 54;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        const QString archive = QDir(project).filePath("data/editor2.brk");
        // The archive's content, as the fake packer writes it, lists each entry on its own line
        // and ends with a newline; the upgrade entries show that the scripts joined the editor's
        // data before packing.
        QCOMPARE(Fakes::readFile(archive).split('\n'),
                 (QByteArrayList{"layouts", "layouts/default.layout", "upgrade", "upgrade/2.10",
                                 "upgrade/2.10/step.brs", "upgrade/2.8", "upgrade/2.8/step.brs", ""}));
        // The unpacked copy is gone, no registry entry keeps the editor tag, and the archive
        // carries the data tag.
        QVERIFY(!QFile::exists(QDir(project).filePath("data/editor2")));
        QCOMPARE(tagsOf(outcome.fileList, "data/editor2.brk"), QString("brakmor_data"));
        QCOMPARE(outcome.fileList.findByTag("brakmor_editor2_data"), QStringList{});
        const QVector<Fakes::ProgramRun> runs = packerRuns(m_packerLog);
        // Three runs: core and scripts from the SDK, then the project's copy of the editor's data,
        // run last from the project's data folder.
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs.last().workingFolder, QDir(project).filePath("data"));
        // Packed under a hidden name beside the archive, which takes its place once journaled.
        QCOMPARE(runs.last().arguments.size(), 3);
        QCOMPARE(runs.last().arguments.at(0), QString("-o"));
        // The output path runs through a /proc file descriptor and ends in a hidden name with 16
        // hex digits.
        QVERIFY2(QRegularExpression("^/proc/[0-9]+/fd/[0-9]+/\\.quillory-[0-9a-f]{16}$")
                     .match(runs.last().arguments.at(1))
                     .hasMatch(),
                 qPrintable(runs.last().arguments.at(1)));
        QCOMPARE(runs.last().arguments.at(2), QString("editor2"));
        QVERIFY(!cacheFileOf(tree, "editor2").isEmpty());
    }

    // From 56 on the editor's data is packed straight from the SDK and its key no longer covers
    // the migration scripts: the same content gets another cache file than at 54.
    void editorKeyFollowsTheVersion()
    {
        SdkTree::Description description;
        description.internalVersion = 54;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QVERIFY(makeProject(tree.sdk()).ended);
        const QString keyAt54 = cacheFileOf(tree, "editor2");
        QVERIFY(!keyAt54.isEmpty());
        QFile::remove(m_packerLog);
        Pr::Sdk newer = tree.sdk();
        // The same SDK tree is reused, only reported as 56, so the data is unchanged between the
        // two runs.
        newer.internalVersion = 56;

        const Outcome outcome = makeProject(newer);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        const QVector<Fakes::ProgramRun> runs = packerRuns(m_packerLog);
        QCOMPARE(runs.size(), 1);
        // core and scripts find their cache, so only editor2 is packed, from the SDK's own data
        // folder, and it gets a key different from 54's.
        QCOMPARE(runs.first().workingFolder, tree.filePath("data"));
        QCOMPARE(runs.first().arguments.value(2), QString("editor2"));
        const QString keyAt56 = cacheFileOf(tree, "editor2");
        QVERIFY(!keyAt56.isEmpty());
        QVERIFY(keyAt56 != keyAt54);
    }

    // The key depends on names, sizes and times, not on the order the folder lists its files in.
    void sameContentSameKey()
    {
        // The same five files are created in forward and in reverse order, in two separate SDK
        // trees.
        const QStringList files = {"a/one.mat", "b/two.mat", "c.mat", "A.mat", "b/a/three.mat"};
        QStringList reversed = files;
        std::reverse(reversed.begin(), reversed.end());
        // One fixed time for every file, so the two trees differ only in the order their files
        // were made.
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(1700000000000);
        QStringList keys;
        for (const QStringList &order : {files, reversed}) {
            const SdkTree tree;
            QVERIFY(tree.isValid());
            const QString core = tree.filePath("data/core");
            // The tree's own core content is removed first, so only these files are signed.
            QVERIFY(QDir(core).removeRecursively());
            for (const QString &file : order)
                QVERIFY(Fakes::makeTree(core, {file}));
            QVERIFY(setAllModificationTimes(core, time));

            QVERIFY(makeProject(tree.sdk()).ended);

            keys << cacheFileOf(tree, "core");
        }
        QVERIFY(!keys.first().isEmpty());
        // Equal cache names for core mean equal keys, since the folder part of the name is the
        // same.
        QCOMPARE(keys.last(), keys.first());
    }

    // Queued last: its copy fails after every packing, the project keeps its archives.
    void missingMountFileComesLast()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        QVERIFY(QFile::remove(tree.filePath("data/root_mount.bmount")));
        // The fake packer prints 'packed' on each run, and that line shows up in the captured log.
        qputenv("FAKE_BRK_X64_STDOUT", "packed\n");
        Fakes::LogCapture log;
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        // Only the mount copy fails.
        QCOMPARE(outcome.failedSteps, 1);
        QStringList events;
        for (const Fakes::LogCapture::Message &message : log.messages()) {
            if (message.text == QLatin1String("packed"))
                events << "packed";
            else if (message.text.contains("root_mount.bmount"))
                events << "mount";
        }
        // All three packings are logged before the mount file's failure, so the mount copy runs
        // after them.
        QCOMPARE(events, (QStringList{"packed", "packed", "packed", "mount"}));
        // The missing mount file stays unrecorded, while the archives made before it stay
        // recorded.
        QCOMPARE(tagsOf(outcome.fileList, "data/root_mount.bmount"), QString("unrecorded"));
        for (const QString &archive : ARCHIVES)
            QCOMPARE(tagsOf(outcome.fileList, "data/" + archive + ".brk"), QString("brakmor_data"));
    }

    // An SDK installed where it cannot be written only costs the cache. The test may run as root,
    // so the file system refuses the writes.
    void unwritableSdkFolder()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        m_fs->setReadOnly(tree.path());
        Fakes::LogCapture log;
        QString project;

        const Outcome outcome = makeProject(tree.sdk(), &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        for (const QString &archive : ARCHIVES) {
            const QString path = "data/" + archive + ".brk";
            QVERIFY(QFile::exists(QDir(project).filePath(path)));
            QCOMPARE(tagsOf(outcome.fileList, path), QString("brakmor_data"));
        }
        // The archives are still written and recorded, no cache folder appears, and one warning is
        // logged per data folder, three in all.
        QVERIFY(!QFile::exists(tree.filePath(".cache")));
        const QString warning =
            QStringLiteral("Failed to create the brk cache dir (%1)").arg(tree.filePath(".cache"));
        QCOMPARE(log.texts(QtWarningMsg, "Project"), (QStringList{warning, warning, warning}));
    }
};

QTEST_GUILESS_MAIN(tst_SystemDataRuns)
#include "tst_systemdataruns.moc"
