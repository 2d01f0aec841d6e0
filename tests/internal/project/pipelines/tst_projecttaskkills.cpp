#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/pipelines/private/CreationFolder.h>

#include <fakes/fs/FileTree.h>
#include <fakes/fs/ProjectState.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <fs/ContentDigest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

namespace {

const QString ID = QStringLiteral("p-1");
// The id a copy of the project gets when it is imported beside the original, whose id is taken.
const QString COPY_ID = QStringLiteral("p-2");
const int RUN_WAIT_MS = 120000;
// Files that a configuration of the test SDK's project writes: one of a folder it copies whole, one
// it copies among a batch of single files, and the first that it replaces.
const QString FOLDER_FILE = QStringLiteral("gcs.csv");
const QString BATCH_FILE = QStringLiteral("libQt5Gui.so.5");
const QString FIRST_REPLACED = QStringLiteral("libBrakmor_x64.so");
// A file that a configuration writes twice: its copy, then its fill.
const QString LAUNCH_SCRIPT = QStringLiteral("launch_release.sh");

} // namespace

// A project task killed while it packs the engine's data leaves what the same request completes:
// a creation its marked folder without a project file, a configuration the old project file.
class tst_ProjectTaskKills : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<Fakes::SdkTree> m_sdk;
    // The SDK an upgrade goes to, where a test has one.
    std::unique_ptr<Fakes::SdkTree> m_nextSdk;
    int m_workers = 1;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    QString runsLog() const { return path("runs.log"); }

    static QStringList described(const Pr::Sdk &sdk)
    {
        return {sdk.path, sdk.id, sdk.name, sdk.version, QString::number(sdk.internalVersion),
                QString::number(int(sdk.edition))};
    }

    QStringList arguments(const QString &mode, const QString &folder, const QString &id) const
    {
        QStringList all = QStringList{mode, folder, id} + described(m_sdk->sdk()) + QStringList{QString::number(m_workers)};
        if (m_nextSdk) {
            Pr::Sdk next = m_nextSdk->sdk();
            next.id = QStringLiteral("fake-sdk-next");
            all += described(next);
        }
        return all;
    }

    void startRunner(QProcess &process, const QString &mode, const QString &folder, bool slowPacker,
                     const QProcessEnvironment &extra = {}, const QString &id = ID) const
    {
        // Each run packs: an archive cached by an earlier one would be copied instead.
        QDir(m_sdk->filePath(".cache")).removeRecursively();
        if (m_nextSdk)
            QDir(m_nextSdk->filePath(".cache")).removeRecursively();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FAKE_PROGRAM_LOG", runsLog());
        if (slowPacker)
            environment.insert("FAKE_BRK_X64_SLEEP_MS", "60000");
        environment.insert(extra);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(PROJECT_TASK_RUNNER, arguments(mode, folder, id));
    }

    // Runs the task to its end; its exit code.
    int run(const QString &mode, const QString &folder, const QString &id = ID) const
    {
        QProcess process;
        startRunner(process, mode, folder, false, {}, id);
        if (!process.waitForFinished(RUN_WAIT_MS) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    // Kills the runner with what it started, its own process group; a runner that already ended
    // has no group, and a process id of 0 would name the test's own.
    static void killGroupOf(const QProcess &process)
    {
        const pid_t runner = pid_t(process.processId());
        if (runner > 0)
            ::kill(-runner, SIGKILL);
    }

    // Starts the task with a packer that stalls and kills it, with the packer, once packing began.
    bool runKilledWhilePacking(const QString &mode, const QString &folder) const
    {
        QFile::remove(runsLog());
        QProcess process;
        startRunner(process, mode, folder, true);
        const auto packing = [this] {
            for (const Fakes::ProgramRun &run : Fakes::readProgramRuns(runsLog())) {
                if (run.program.endsWith(QLatin1String("brk_x64")))
                    return true;
            }
            return false;
        };
        const bool began = QTest::qWaitFor(packing, RUN_WAIT_MS);
        killGroupOf(process);
        process.waitForFinished(RUN_WAIT_MS);
        return began && process.exitStatus() == QProcess::CrashExit;
    }

    // Starts the task held at the stop point that the variable names, at its occurrence-th call,
    // and kills it there.
    bool runKilledAt(const QString &mode, const QString &folder, const QString &variable,
                     const QString &name, int occurrence = 1) const
    {
        const QString marker = path("stopped");
        QFile::remove(marker);
        QProcessEnvironment stop;
        stop.insert("LD_PRELOAD", STOP_POINT);
        // A runner built with the address sanitizer takes the stop point loaded before its runtime.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        stop.insert("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
        stop.insert(variable, name);
        stop.insert("QUILLORY_STOP_OCCURRENCE", QString::number(occurrence));
        stop.insert("QUILLORY_STOP_MARKER", marker);
        QProcess process;
        startRunner(process, mode, folder, false, stop);
        const bool stopped = QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, RUN_WAIT_MS);
        killGroupOf(process);
        process.waitForFinished(RUN_WAIT_MS);
        return stopped && process.exitStatus() == QProcess::CrashExit;
    }

    // Starts the task with a packer that stalls half-way through its archive and kills it, with
    // the packer, once the first half is in the file that the door will rename into place.
    bool runKilledWhileWriting(const QString &mode, const QString &folder) const
    {
        QProcessEnvironment stall;
        stall.insert("FAKE_BRK_X64_PAUSE_MID_ARCHIVE_MS", "60000");
        QProcess process;
        startRunner(process, mode, folder, false, stall);
        const auto halfWritten = [&] {
            for (const QFileInfo &entry : QDir(folder + "/data").entryInfoList(QDir::Files | QDir::Hidden)) {
                if (entry.fileName().startsWith(".quillory-") && entry.size() > 0)
                    return true;
            }
            return false;
        };
        const bool began = QTest::qWaitFor(halfWritten, RUN_WAIT_MS);
        killGroupOf(process);
        process.waitForFinished(RUN_WAIT_MS);
        return began && process.exitStatus() == QProcess::CrashExit;
    }

    // The project and its reference created and configured; the reference configured again, as
    // the project is about to be.
    bool configuredWithReference(const QString &root, const QString &reference) const
    {
        return run("create", root) == 0 && run("configure", root) == 0 && run("create", reference) == 0
            && run("configure", reference) == 0 && run("configure", reference) == 0;
    }

    // Every file below the root given a modification time that many seconds ahead of now.
    static bool touchEveryFile(const QString &root, int ahead)
    {
        const qint64 seconds = QDateTime::currentSecsSinceEpoch() + ahead;
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), 0}};
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (::utimensat(AT_FDCWD, QFile::encodeName(it.next()).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
        }
        return true;
    }

    // The text repeated to 200 KiB, as large as a program.
    static QByteArray largeContent(const QByteArray &text)
    {
        QByteArray content;
        while (content.size() < 200 * 1024)
            content += text + ' ' + QByteArray::number(content.size()) + '\n';
        return content;
    }

    // A file with a hole of a mebibyte between two blocks of data, as a library may have.
    static bool writeWithAHole(const QString &path)
    {
        QFile file(path);
        const QByteArray block(4096, 'l');
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(block) == block.size()
            && file.seek(1 << 20) && file.write(block) == block.size();
    }

    // The project's SDK and the next one, of other content: a larger editor, a library with holes
    // and a header the project does not have yet.
    bool upgradeOfOtherContent(const QByteArray &nextEditor)
    {
        Fakes::SdkTree::Description earlier;
        earlier.internalVersion = 55;
        earlier.version = QStringLiteral("2.18.0");
        m_sdk = std::make_unique<Fakes::SdkTree>(earlier);
        m_nextSdk = std::make_unique<Fakes::SdkTree>();
        return m_sdk->isValid() && m_nextSdk->isValid()
            && Fakes::writeFile(m_nextSdk->filePath("bin/Editor_x64"), nextEditor)
            && writeWithAHole(m_nextSdk->filePath("bin/" + FIRST_REPLACED))
            && Fakes::writeFile(m_nextSdk->filePath("include/zz_new.h"), "// new in the next SDK\n");
    }

    // The project folder copied with cp in its own place (every file a new one; with -a of the same
    // times), or every file in it touched.
    bool copiedOrTouched(const QString &root, bool copied, const QString &option = QStringLiteral("-r")) const
    {
        if (!copied)
            return touchEveryFile(root, 3600);
        const QString original = root + QStringLiteral(".original");
        return QDir().rename(root, original) && QProcess::execute("cp", {option, original, root}) == 0;
    }

    static void workerCounts()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    enum class Touched { No, Yes };

    // The kills of a run at one moment; the occurrence counts the calls that name the file.
    static void killMoments(Touched touched = Touched::No)
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("workers");
        QTest::addColumn<bool>("touched");
        const bool yes = touched == Touched::Yes;
        for (int workers : {1, 4}) {
            const QByteArray suffix = QByteArray(workers == 1 ? "" : ", 4 workers") + (yes ? ", touched" : "");
            QTest::newRow("in a folder copy" + suffix) << "QUILLORY_STOP_BEFORE_RENAME" << FOLDER_FILE << 1 << workers << yes;
            QTest::newRow("in a batch" + suffix) << "QUILLORY_STOP_AFTER_RENAME" << BATCH_FILE << 1 << workers << yes;
            QTest::newRow("at the first replaced file" + suffix)
                << "QUILLORY_STOP_BEFORE_RENAME" << FIRST_REPLACED << 1 << workers << yes;
            // A launch script is copied, then filled: the raw copy is still the program's, touched
            // too.
            QTest::newRow("at the second rename of a launch script" + suffix)
                << "QUILLORY_STOP_BEFORE_RENAME" << LAUNCH_SCRIPT << 2 << workers << yes;
            QTest::newRow("after the save, before the journal goes" + suffix)
                << "QUILLORY_STOP_BEFORE_UNLINK" << ".quillory-written" << 1 << workers << yes;
        }
    }

    // One row of the configuration kills: killed at its moment, then completed.
    void configureKilledAndCompleted()
    {
        QFETCH(QString, variable);
        QFETCH(QString, name);
        QFETCH(int, occurrence);
        QFETCH(int, workers);
        QFETCH(bool, touched);
        m_workers = workers;
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        if (touched) {
            QVERIFY(configuredWithReference(root, reference));
            QVERIFY(touchEveryFile(root, 3600));
        } else {
            for (const QString &folder : {root, reference})
                QCOMPARE(run("create", folder), 0);
            QCOMPARE(run("configure", reference), 0);
        }

        QVERIFY(runKilledAt("configure", root, variable, name, occurrence));
        if (touched)
            QVERIFY(touchEveryFile(root, 7200));
        QCOMPARE(run("configure", root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
    }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_sdk = std::make_unique<Fakes::SdkTree>();
        QVERIFY(m_sdk->isValid());
        m_nextSdk.reset();
    }

    void aKilledCreationIsCompletedByTheSameRequest_data() { workerCounts(); }

    void aKilledCreationIsCompletedByTheSameRequest()
    {
        QFETCH(int, workers);
        m_workers = workers;
        const QString root = path("projects/demo");

        QVERIFY(runKilledWhilePacking("create", root));

        // The id, and that this creation made the folder.
        QCOMPARE(Fakes::readFile(root + "/" + Pr::Private::CREATION_MARKER), ID.toUtf8() + "\nmade");
        QVERIFY(!QFileInfo::exists(root + "/demo.project"));
        {
            Fakes::InstalledPackages packages;
            Pr::Sdk sdk = m_sdk->sdk();
            QVERIFY(Fakes::installSdkFolder(packages, sdk));
            Pr::ProjectTaskManager manager(packages.fs, packages.provider);
            const auto other = manager.createNewProjectTask(Fakes::projectRequest(root, "p-2", sdk.id),
                                                            root + "/demo.project", tl::nullopt);
            QVERIFY(!other);
            QCOMPARE(other.error(), Pr::Error::AlreadyExists);
        }

        QCOMPARE(run("create", root), 0);
        QVERIFY(!QFileInfo::exists(root + "/" + Pr::Private::CREATION_MARKER));
        const QString reference = path("reference/demo");
        QCOMPARE(run("create", reference), 0);
        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
    }

    // Killed after it wrote its marker under a name of its own and before the rename: the folder
    // holds only that, and the same request takes it.
    void aCreationKilledBeforeItsMarkerLandedIsCompletedByTheSameRequest()
    {
        const QString root = path("projects/demo");
        QVERIFY(runKilledAt("create", root, "QUILLORY_STOP_BEFORE_RENAME", Pr::Private::CREATION_MARKER));
        QCOMPARE(Fakes::snapshotTree(root).filter(Pr::Private::CREATION_MARKER).size(), 1);

        QCOMPARE(run("create", root), 0);
        QCOMPARE(Fakes::snapshotTree(root).filter(Pr::Private::CREATION_MARKER), QStringList());
        const QString reference = path("reference/demo");
        QCOMPARE(run("create", reference), 0);
        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
    }

    void aKilledConfigurationKeepsTheOldProject_data() { workerCounts(); }

    void aKilledConfigurationKeepsTheOldProject()
    {
        QFETCH(int, workers);
        m_workers = workers;
        const QString root = path("projects/demo");
        QCOMPARE(run("create", root), 0);
        QVERIFY(Fakes::makeTree(root, {"notes.txt", "data/mine/level.world"}));
        const QByteArray oldProjectFile = Fakes::readFile(root + "/demo.project");
        const QStringList userFiles = Fakes::snapshotTree(root).filter(QRegularExpression("^(notes|data/mine)"));

        QVERIFY(runKilledWhilePacking("configure", root));

        QCOMPARE(Fakes::readFile(root + "/demo.project"), oldProjectFile);
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("^(notes|data/mine)")), userFiles);

        QCOMPARE(run("configure", root), 0);
        const QStringList completed = Fakes::projectState(root, QStringLiteral("demo.project"));
        QCOMPARE(run("configure", root), 0);
        QCOMPARE(Fakes::projectState(root, QStringLiteral("demo.project")), completed);
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("^(notes|data/mine)")), userFiles);
    }

    // A configuration killed at any moment of its writing leaves every file it placed on record:
    // the next one completes the project as an uninterrupted one does, and takes none of the
    // program's files for the user's.
    void aConfigurationKilledAtAnyMomentIsCompletedAsIfUninterrupted_data() { killMoments(); }

    void aConfigurationKilledAtAnyMomentIsCompletedAsIfUninterrupted() { configureKilledAndCompleted(); }

    // So too with every file touched before the run and after the kill, as a copy or a restore of
    // the folder does: what the killed run placed, and the record of the run before, still tell
    // the program's files by their content.
    void aConfigurationKilledAmidTouchesIsCompletedAsIfUninterrupted_data() { killMoments(Touched::Yes); }

    void aConfigurationKilledAmidTouchesIsCompletedAsIfUninterrupted() { configureKilledAndCompleted(); }

    // A creation killed while it copies leaves files under their temporary names, and one killed
    // after its save its journal: the same request completing it removes them, and the project is
    // as an uninterrupted creation makes it.
    void aKilledCreationCompletedLeavesNoFileOfTheRun_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("workers");
        QTest::newRow("in a folder copy") << "QUILLORY_STOP_BEFORE_RENAME" << FOLDER_FILE << 1;
        QTest::newRow("in a batch, 4 workers") << "QUILLORY_STOP_BEFORE_RENAME" << BATCH_FILE << 4;
        // Saved and its marker gone: the next start only completes it.
        QTest::newRow("after the save, before the journal goes")
            << "QUILLORY_STOP_BEFORE_UNLINK" << QStringLiteral(".quillory-written") << 1;
    }

    void aKilledCreationCompletedLeavesNoFileOfTheRun()
    {
        QFETCH(QString, variable);
        QFETCH(QString, name);
        QFETCH(int, workers);
        m_workers = workers;
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        QCOMPARE(run("create", reference), 0);

        QVERIFY(runKilledAt("create", root, variable, name));
        QVERIFY(!Fakes::snapshotTree(root).filter(QRegularExpression("(^|/)\\.quillory-")).isEmpty());
        QCOMPARE(run("create", root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
    }

    // A creation killed half-way, issued again and cancelled before it runs, takes back all the
    // killed run made, the folders it was writing into included: a new creation there is made. A
    // file the killed run placed is its own by its content, touched or not; one whose content the
    // user changed stays, with the folders on its way.
    void aKilledCreationCancelledBeforeItRunsLeavesNothing_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<bool>("touched");
        QTest::addColumn<QString>("edited");
        QTest::newRow("in a folder copy") << "QUILLORY_STOP_BEFORE_RENAME" << FOLDER_FILE << 1 << false << QString();
        QTest::newRow("before the first replaced file")
            << "QUILLORY_STOP_BEFORE_RENAME" << FIRST_REPLACED << 1 << false << QString();
        QTest::newRow("in a batch, every file touched")
            << "QUILLORY_STOP_BEFORE_RENAME" << BATCH_FILE << 1 << true << QString();
        QTest::newRow("between the two writes of a launch script, every file touched")
            << "QUILLORY_STOP_BEFORE_RENAME" << LAUNCH_SCRIPT << 2 << true << QString();
        QTest::newRow("between the two writes of a launch script, the script edited")
            << "QUILLORY_STOP_BEFORE_RENAME" << LAUNCH_SCRIPT << 2 << false << LAUNCH_SCRIPT;
    }

    void aKilledCreationCancelledBeforeItRunsLeavesNothing()
    {
        QFETCH(QString, variable);
        QFETCH(QString, name);
        QFETCH(int, occurrence);
        QFETCH(bool, touched);
        QFETCH(QString, edited);
        const QString projects = path("projects");
        const QString root = projects + "/demo";
        QVERIFY(QDir().mkpath(projects));
        QStringList expected = Fakes::snapshotTree(projects);
        QVERIFY(runKilledAt("create", root, variable, name, occurrence));
        if (touched)
            QVERIFY(touchEveryFile(root, 3600));
        if (!edited.isEmpty()) {
            QFile file(root + '/' + edited);
            QVERIFY(file.open(QIODevice::Append) && file.write("echo the user's line\n") > 0);
            file.close();
            const QRegularExpression usersEntry("^demo( |/" + QRegularExpression::escape(edited) + " )");
            expected = (expected + Fakes::snapshotTree(projects).filter(usersEntry));
            expected.sort();
        }

        QCOMPARE(run("cancel", root), 1);
        QStringList after = Fakes::snapshotTree(projects);
        after.sort();
        QCOMPARE(after.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
        if (edited.isEmpty())
            QCOMPARE(run("create", root), 0);
    }

    // A run killed once it placed the program's version beside a file the user changed leaves
    // that side file on record: the next run writes the same one, and the user's file stays.
    void aKillBesideAFileTheUserChangedLeavesOneSideFile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("configuration") << "configure";
        QTest::newRow("upgrade") << "upgrade";
    }

    void aKillBesideAFileTheUserChangedLeavesOneSideFile()
    {
        QFETCH(QString, mode);
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        for (const QString &folder : {root, reference}) {
            QCOMPARE(run("create", folder), 0);
            QFile script(folder + "/" + LAUNCH_SCRIPT);
            QVERIFY(script.open(QIODevice::Append) && script.write("echo the user's line\n") > 0);
        }
        QCOMPARE(run(mode, reference), 0);

        QVERIFY(runKilledAt(mode, root, "QUILLORY_STOP_AFTER_RENAME", LAUNCH_SCRIPT + ".new"));
        QCOMPARE(run(mode, root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QVERIFY(Fakes::readFile(root + "/" + LAUNCH_SCRIPT).endsWith("echo the user's line\n"));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new\\.|\\.quillory-")), QStringList());
    }

    // An upgrade to an SDK of other content killed once some of its files landed, then the folder
    // touched or copied, is completed by the same upgrade as if uninterrupted: what the killed run
    // placed is the program's by its content, not the user's, at every size (a program far larger
    // than a block of the copy, a library with holes, the data archive the run packed, a path the
    // project did not have); and a later upgrade replaces all of it.
    void aKilledUpgradeToOtherContentIsCompletedAfterTheFolderWasTouched_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("name");
        const QString editor = QStringLiteral("Editor_x64");
        QTest::newRow("every file touched") << false << "QUILLORY_STOP_AFTER_RENAME" << editor;
        QTest::newRow("copied with cp -r") << true << "QUILLORY_STOP_AFTER_RENAME" << editor;
        // The copy holds the temporary the kill left: the completing run removes it.
        QTest::newRow("killed before a rename, copied with cp -r") << true << "QUILLORY_STOP_BEFORE_RENAME" << editor;
        // Placed after the programs, the headers and the libraries.
        const QString archive = QStringLiteral("core.brk");
        QTest::newRow("the data archive packed, every file touched") << false << "QUILLORY_STOP_AFTER_RENAME" << archive;
        QTest::newRow("the data archive packed, copied with cp -r") << true << "QUILLORY_STOP_AFTER_RENAME" << archive;
    }

    void aKilledUpgradeToOtherContentIsCompletedAfterTheFolderWasTouched()
    {
        QFETCH(bool, copied);
        QFETCH(QString, moment);
        QFETCH(QString, name);
        const QString editor = QStringLiteral("bin/Editor_x64");
        const QByteArray nextEditor = largeContent("the editor of the next SDK");
        QVERIFY(upgradeOfOtherContent(nextEditor));
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        for (const QString &folder : {root, reference})
            QVERIFY(run("create", folder) == 0 && run("configure", folder) == 0);
        QCOMPARE(run("upgrade", reference), 0);

        QVERIFY(runKilledAt("upgrade", root, moment, name));
        if (moment == "QUILLORY_STOP_AFTER_RENAME")
            QCOMPARE(Fakes::readFile(root + '/' + editor), nextEditor);
        QVERIFY(copiedOrTouched(root, copied));
        QCOMPARE(run("upgrade", root), 0);

        const QString file = QStringLiteral("demo.project");
        // A side file is a kept change: nothing of the program's may be taken for the user's.
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));

        // The SDK after: what the killed run placed is replaced as the program's.
        m_sdk = std::move(m_nextSdk);
        m_nextSdk = std::make_unique<Fakes::SdkTree>();
        const QByteArray laterEditor = largeContent("the editor of the SDK after");
        QVERIFY(m_nextSdk->isValid() && Fakes::writeFile(m_nextSdk->filePath(editor), laterEditor));
        for (const QString &folder : {root, reference})
            QCOMPARE(run("upgrade", folder), 0);
        QCOMPARE(Fakes::readFile(root + '/' + editor), laterEditor);
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
    }

    // An upgrade killed once it placed the next SDK's files, then the folder touched or copied, then
    // a configuration on the project's SDK or Keep Data: what the killed run placed stays the
    // program's by its content, and the upgrade after them finds only the program's files at its
    // places, as after uninterrupted runs.
    void anotherRunAfterAKilledUpgradeTakesItsFilesAfterTheFolderWasTouched_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("copied");
        // Killed once it took the killed run's journal over, then run again.
        QTest::addColumn<bool>("killedToo");
        for (const char *mode : {"configure", "keepdata"}) {
            QTest::newRow(QByteArray(mode) + ", every file touched") << QString(mode) << false << false;
            QTest::newRow(QByteArray(mode) + ", copied with cp -r") << QString(mode) << true << false;
            QTest::newRow(QByteArray(mode) + ", copied with cp -r, killed after its take-over")
                << QString(mode) << true << true;
        }
    }

    void anotherRunAfterAKilledUpgradeTakesItsFilesAfterTheFolderWasTouched()
    {
        QFETCH(QString, mode);
        QFETCH(bool, copied);
        QFETCH(bool, killedToo);
        QVERIFY(upgradeOfOtherContent(largeContent("the editor of the next SDK")));
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        for (const QString &folder : {root, reference})
            QVERIFY(run("create", folder) == 0 && run("configure", folder) == 0);
        QCOMPARE(run(mode, reference), 0);

        // Placed after the programs, the headers, the libraries and the migration's utilities.
        QVERIFY(runKilledAt("upgrade", root, "QUILLORY_STOP_AFTER_RENAME", QStringLiteral("core.brk")));
        QVERIFY(copiedOrTouched(root, copied));
        if (killedToo)
            QVERIFY(runKilledAt(mode, root, "QUILLORY_STOP_AFTER_RENAME", ".quillory-written"));
        QCOMPARE(run(mode, root), 0);
        const QRegularExpression side("\\.new( |/|\\.)");
        QCOMPARE(Fakes::snapshotTree(root).filter(side), QStringList());

        for (const QString &folder : {root, reference})
            QCOMPARE(run("upgrade", folder), 0);
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
    }

    // An upgrade onto an edition with a copy that does not replace, killed once that copy landed,
    // then the folder copied or touched, is completed by the same upgrade as if uninterrupted: the
    // file the killed run placed, the folder it made for it and the one it filled with a library
    // are the program's, nothing is named as the user's, no journal is left, and Keep Data removes
    // them as after the uninterrupted run. Killed before that copy landed, the folder it made holds
    // nothing but what the kill left half-written, and is the program's still.
    void aKilledUpgradeOntoAnotherEditionIsCompletedAfterTheFolderWasCopied_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("moment");
        const QString after = QStringLiteral("QUILLORY_STOP_AFTER_RENAME");
        QTest::newRow("copied with cp -r") << true << "-r" << after;
        QTest::newRow("copied with cp -a") << true << "-a" << after;
        QTest::newRow("every file touched") << false << QString() << after;
        QTest::newRow("killed before the copy landed, every file touched")
            << false << QString() << "QUILLORY_STOP_BEFORE_RENAME";
    }

    void aKilledUpgradeOntoAnotherEditionIsCompletedAfterTheFolderWasCopied()
    {
        QFETCH(bool, copied);
        QFETCH(QString, option);
        QFETCH(QString, moment);
        Fakes::SdkTree::Description tessel;
        tessel.edition = Pr::Edition::Tessel;
        m_sdk = std::make_unique<Fakes::SdkTree>(tessel);
        m_nextSdk = std::make_unique<Fakes::SdkTree>();
        const QString keptCopy = QStringLiteral("data/.editor2/ferrow/urls.json");
        QVERIFY(m_sdk->isValid() && m_nextSdk->isValid()
                && Fakes::writeFile(m_nextSdk->filePath(keptCopy), "{\"urls\": [\"https://ferrow.example\"]}\n"));
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        for (const QString &folder : {root, reference})
            QVERIFY(run("create", folder) == 0 && run("configure", folder) == 0);
        QVERIFY(!QFileInfo::exists(root + '/' + keptCopy));
        QCOMPARE(run("upgrade", reference), 0);

        QVERIFY(runKilledAt("upgrade", root, moment, QStringLiteral("urls.json")));
        QVERIFY(copiedOrTouched(root, copied, option));
        QCOMPARE(run("upgrade", root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QVERIFY(!Fakes::readFile(root + '/' + file).contains("\"user\""));
        QVERIFY(!QFileInfo::exists(root + "/.quillory-written"));
        for (const QString &folder : {root, reference})
            QCOMPARE(run("keepdata", folder), 0);
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QVERIFY(!QFileInfo::exists(root + '/' + keptCopy));
    }

    // An upgrade onto the generation of other libraries killed once it placed the next SDK's files,
    // its folder then copied with cp and imported beside the original, which gives the copy a new
    // id: the journal that came with it still tells what the killed run placed by its content, where
    // the file it copied still holds that content too. The upgrade of the copy, or its configuration
    // back onto the project's SDK, leaves it as the uninterrupted run leaves the project, none of the
    // files of either SDK named as the user's nor the folders the killed run made, and Keep Data
    // then keeps only the user's.
    void aCopyOfAKilledUpgradeImportedUnderANewIdIsCompleted_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("option");
        for (const char *mode : {"upgrade", "configure"}) {
            QTest::newRow(QByteArray(mode) + ", copied with cp -r") << QString(mode) << "-r";
            QTest::newRow(QByteArray(mode) + ", copied with cp -a") << QString(mode) << "-a";
        }
    }

    void aCopyOfAKilledUpgradeImportedUnderANewIdIsCompleted()
    {
        QFETCH(QString, mode);
        QFETCH(QString, option);
        Fakes::SdkTree::Description next;
        next.internalVersion = 58;
        next.version = QStringLiteral("2.21.0");
        m_nextSdk = std::make_unique<Fakes::SdkTree>(next);
        const QStringList changed = {"bin/" + FIRST_REPLACED, QStringLiteral("bin/gdal3data/header.dxf")};
        for (const QString &file : changed)
            QVERIFY(Fakes::writeFile(m_nextSdk->filePath(file), largeContent("the next SDK's " + file.toUtf8())));
        const QString root = path("projects/demo");
        const QString copy = path("copies/demo");
        const QString reference = path("reference/demo");
        for (const QString &folder : {root, reference}) {
            QVERIFY(run("create", folder) == 0 && run("configure", folder) == 0);
            QVERIFY(Fakes::writeFile(folder + "/notes.txt", "the user's notes"));
        }
        QCOMPARE(run(mode, reference), 0);

        QVERIFY(runKilledAt("upgrade", root, "QUILLORY_STOP_AFTER_RENAME", QStringLiteral("core.brk")));
        QVERIFY(QFileInfo(root + "/bin/tls").isDir());
        QVERIFY(QDir().mkpath(path("copies")) && QProcess::execute("cp", {option, root, copy}) == 0);
        const QString file = QStringLiteral("demo.project");
        QByteArray imported = Fakes::readFile(copy + '/' + file);
        QCOMPARE(imported.count(ID.toUtf8()), 1);
        QVERIFY(Fakes::writeFile(copy + '/' + file, imported.replace(ID.toUtf8(), COPY_ID.toUtf8())));
        QCOMPARE(run(mode, copy, COPY_ID), 0);

        QCOMPARE(Fakes::snapshotTree(copy).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
        QVERIFY(!Fakes::readFile(copy + '/' + file).contains("\"user\""));
        for (const QString &changedFile : changed)
            QCOMPARE(Fakes::readFile(copy + '/' + changedFile), Fakes::readFile(reference + '/' + changedFile));
        // The logs the killed upgrade's migration wrote stay, as an uninterrupted upgrade's do.
        const auto state = [&file](const QString &folder, const QString &id) {
            return Fakes::projectState(folder, file, {id}).filter(QRegularExpression("^(?![a-z]+_migration\\.log )"));
        };
        QCOMPARE(state(copy, COPY_ID), state(reference, ID));
        QCOMPARE(run("keepdata", copy, COPY_ID), 0);
        QCOMPARE(run("keepdata", reference), 0);
        QCOMPARE(state(copy, COPY_ID), state(reference, ID));
        QCOMPARE(Fakes::readFile(copy + "/notes.txt"), "the user's notes");
    }

    // Keep Data after a killed configuration takes that run's journal over: what it placed is the
    // program's and goes, as after an uninterrupted one.
    void keepDataAfterAKillRemovesWhatTheKilledRunPlaced_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("occurrence");
        QTest::newRow("in a batch") << "QUILLORY_STOP_AFTER_RENAME" << BATCH_FILE << 1;
        QTest::newRow("at the second rename of a launch script") << "QUILLORY_STOP_BEFORE_RENAME" << LAUNCH_SCRIPT << 2;
    }

    void keepDataAfterAKillRemovesWhatTheKilledRunPlaced()
    {
        QFETCH(QString, variable);
        QFETCH(QString, name);
        QFETCH(int, occurrence);
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        QVERIFY(configuredWithReference(root, reference));

        QVERIFY(runKilledAt("configure", root, variable, name, occurrence));
        QCOMPARE(run("keepdata", root), 0);
        QCOMPARE(run("keepdata", reference), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
    }

    // A file half-written when the run was killed is named in the journal: the next run removes it
    // and completes the project as an uninterrupted one does.
    void aKillInTheMiddleOfAWriteLeavesNoTemporary()
    {
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        QVERIFY(configuredWithReference(root, reference));

        QVERIFY(runKilledWhileWriting("configure", root));
        QVERIFY(!Fakes::snapshotTree(root).filter(QRegularExpression("/\\.quillory-[0-9a-f]{16}")).isEmpty());
        QCOMPARE(run("configure", root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
    }

    // A link at the journal's name is replaced by the journal, never written through: a kill then
    // still leaves every file the run placed on record.
    void aLinkAtTheJournalsNameIsReplaced_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("to nowhere") << "nowhere";
        QTest::newRow("to a file elsewhere") << "elsewhere";
    }

    void aLinkAtTheJournalsNameIsReplaced()
    {
        QFETCH(QString, target);
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        QVERIFY(configuredWithReference(root, reference));
        QVERIFY(Fakes::writeFile(path("elsewhere"), "the user's"));
        QVERIFY(QFile::link(path(target), root + "/.quillory-written"));

        QVERIFY(runKilledAt("configure", root, "QUILLORY_STOP_AFTER_RENAME", FIRST_REPLACED));
        QCOMPARE(run("configure", root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
        QCOMPARE(Fakes::readFile(path("elsewhere")), "the user's");
    }

    // A journal that came with a copy of a folder of this project, naming a path the project file
    // does not record: only a placement that writes there what already stands there takes it, or a
    // source the journal names in an installed SDK that holds it too; a file elsewhere holding it
    // (a backup of the user's, the original of a copied folder) tells nothing.
    void aCopiedJournalTakesNoUnrecordedFileOfTheUsers_data()
    {
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QByteArray>("named");
        // What the file the journal names as the copy's source holds; none named where empty.
        QTest::addColumn<QByteArray>("source");
        const QByteArray sdks = "// new in the next SDK\n";
        const QByteArray own = "// the user's own header, years of work\n";
        QTest::newRow("naming the user's content") << own << own << QByteArray();
        QTest::newRow("naming the user's content and a source of other content") << own << own << sdks;
        QTest::newRow("naming the user's content and a file elsewhere holding it") << own << own << own;
        QTest::newRow("naming the SDK's content") << own << sdks << QByteArray();
        QTest::newRow("the user's content is the SDK's") << sdks << sdks << QByteArray();
    }

    void aCopiedJournalTakesNoUnrecordedFileOfTheUsers()
    {
        QFETCH(QByteArray, users);
        QFETCH(QByteArray, named);
        QFETCH(QByteArray, source);
        const QByteArray sdks = "// new in the next SDK\n";
        Fakes::SdkTree::Description earlier;
        earlier.internalVersion = 55;
        earlier.version = QStringLiteral("2.18.0");
        m_sdk = std::make_unique<Fakes::SdkTree>(earlier);
        m_nextSdk = std::make_unique<Fakes::SdkTree>();
        QVERIFY(Fakes::writeFile(m_nextSdk->filePath("include/zz_new.h"), sdks));
        const QString root = path("projects/demo");
        QVERIFY(run("create", root) == 0 && run("configure", root) == 0);
        QVERIFY(Fakes::writeFile(root + "/include/zz_new.h", users));
        QVERIFY(Fakes::writeFile(root + "/.quillory-written",
                                 "quillory-journal 3\nproject " + ID.toUtf8() + "\nfolder 0:0\nplaced 1 2 "
                                     + QByteArray::number(named.size()) + " 1 0 " + Fs::contentDigest(named)
                                     + " include/zz_new.h\n"
                                     + (source.isEmpty() ? QByteArray()
                                                         : "source include/zz_new.h " + path("zz_new.h").toUtf8() + '\n')));
        QVERIFY(source.isEmpty() || Fakes::writeFile(path("zz_new.h"), source));
        const QRegularExpression header(QStringLiteral("^include/zz_new\\.h "));
        const QStringList before = Fakes::snapshotTree(root).filter(header);

        QCOMPARE(run("upgrade", root), 0);
        QCOMPARE(Fakes::readFile(root + "/include/zz_new.h"), users);
        if (users == sdks) {
            // What the upgrade writes there anyway: the same file, the program's.
            QVERIFY(!QFileInfo::exists(root + "/include/zz_new.h.new"));
            return;
        }
        QCOMPARE(Fakes::readFile(root + "/include/zz_new.h.new"), sdks);
        // Named as the user's change.
        const QRegularExpression record(R"("file":\s*"include/zz_new.h",\s*"hash":\s*"user")");
        QVERIFY(record.match(QString::fromUtf8(Fakes::readFile(root + "/demo.project"))).hasMatch());
        QCOMPARE(run("keepdata", root), 0);
        QCOMPARE(Fakes::snapshotTree(root).filter(header), before);
    }

    // A journal that came with a copy of a folder of this project, claiming the user's change of a
    // file the project file records, where the SDK's file it names as the copy's source holds other
    // content: not believed, so the change stays the user's, the program's version goes beside it,
    // and Keep Data keeps it.
    void aCopiedJournalTakesNoRecordedFileOfTheUsersOverItsSource()
    {
        const QString root = path("projects/demo");
        QVERIFY(run("create", root) == 0 && run("configure", root) == 0);
        const QString header = QStringLiteral("include/Brakmor.h");
        const QByteArray users = "// the user's change of the engine's header\n";
        QVERIFY(Fakes::writeFile(root + '/' + header, users));
        QVERIFY(Fakes::writeFile(root + "/.quillory-written",
                                 "quillory-journal 3\nproject " + ID.toUtf8() + "\nfolder 0:0\nplaced 1 2 "
                                     + QByteArray::number(users.size()) + " 1 0 " + Fs::contentDigest(users) + ' '
                                     + header.toUtf8() + "\nsource " + header.toUtf8() + ' '
                                     + m_sdk->filePath(header).toUtf8() + '\n'));

        QCOMPARE(run("configure", root), 0);
        QCOMPARE(Fakes::readFile(root + '/' + header), users);
        QCOMPARE(Fakes::readFile(root + '/' + header + ".new"), Fakes::readFile(m_sdk->filePath(header)));
        QCOMPARE(run("keepdata", root), 0);
        QCOMPARE(Fakes::readFile(root + '/' + header), users);
    }

    // A run killed while it takes over the journal of an earlier killed one leaves nothing that
    // the next run does not clear: it completes the project as an uninterrupted one does.
    void aKillWhileAJournalIsTakenOverIsCompleted()
    {
        const QString root = path("projects/demo");
        const QString reference = path("reference/demo");
        QVERIFY(configuredWithReference(root, reference));

        QVERIFY(runKilledAt("configure", root, "QUILLORY_STOP_AFTER_RENAME", BATCH_FILE));
        QVERIFY(runKilledAt("configure", root, "QUILLORY_STOP_BEFORE_RENAME", ".quillory-written"));
        QCOMPARE(run("configure", root), 0);

        const QString file = QStringLiteral("demo.project");
        QCOMPARE(Fakes::projectState(root, file), Fakes::projectState(reference, file));
        QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("\\.new|\\.quillory-")), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_ProjectTaskKills)
#include "tst_projecttaskkills.moc"
