/*
 * Drives the updater against a fresh fixture per test, holding an installed tree, an update tree
 * and a folder named outside that no run may change. Successful runs are checked against the
 * expected updated snapshot, the ordered log messages and a record of flushes. Failing runs go
 * through verifyUntouched, which needs m_old set just before the run. It expects exit code 1, an
 * unchanged installation and outside folder, no journal, an empty backup and no start. Failures
 * are provoked through UPDATER_FAULT, a file size limit, folder modes, ownership and chattr;
 * m_undo, run from cleanup, reverts what could outlive a test. Recovery tests leave a journal
 * behind and then run again with UPDATER_RECOVER_ONLY.
 */
#include "UpdaterFixture.h"
#include "UpdaterTrees.h"

#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The backup folder's random name, which a test cannot know.
QStringList withBackupFolderHidden(QStringList messages)
{
    // Six letters or digits after the prefix: ".../quillory-backup-a1B2c3/lib/libx.so" becomes
    // ".../<private>/lib/libx.so", so expected lines can spell the backup folder as "<private>".
    static const QRegularExpression folder(QStringLiteral("/quillory-backup-[A-Za-z0-9]{6}"));
    for (QString &message : messages)
        message.replace(folder, QStringLiteral("/<private>"));
    return messages;
}

bool setMode(const QString &path, mode_t mode)
{
    // Calls chmod directly rather than QFile::setPermissions, since some modes used here carry the
    // sticky bit, for which QFileDevice::Permissions has no flag.
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

// Installing an update: the result on success, and the untouched installation after every failure.
class tst_UpdaterInstall : public QObject
{
    Q_OBJECT

    std::unique_ptr<UpdaterFixture> m_fixture;
    // The installation's snapshot taken just before the run; verifyUntouched compares against it,
    // so every test that calls verifyUntouched must set it first.
    QStringList m_old;
    // The outside folder's snapshot from init; links in the update or the installation that lead
    // there must never get a run to change it.
    QStringList m_outside;
    // Takes away what a test put in the way, also when it failed half-way: an immutable file
    // would outlive the test folder.
    std::function<void()> m_undo;

    QString install(const QString &relative) const { return m_fixture->install() + QLatin1Char('/') + relative; }
    QString update(const QString &relative) const { return m_fixture->update() + QLatin1Char('/') + relative; }

    // The snapshot of the installation that a successful run leaves.
    QStringList updatedSnapshot() const { return m_fixture->expectedSnapshot(UpdaterTrees::UPDATED, "new"); }

    // Shared end check for every failed run: a normal exit with code 1, and everything the run
    // could have touched back as it was. No start may be logged or recorded.
    void verifyUntouched(const UpdaterFixture::Run &run)
    {
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_old);
        QCOMPARE(Fakes::snapshotTree(m_fixture->path("outside")), m_outside);
        QVERIFY(!m_fixture->hasJournal());
        QCOMPARE(m_fixture->backupEntries(), QStringList());
        QVERIFY(!m_fixture->logMessages().join('\n').contains("Starting browser."));
        QCOMPARE(m_fixture->starts(), QStringList());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<UpdaterFixture>();
        QVERIFY(m_fixture->isValid());
        QVERIFY(m_fixture->makeTrees(UpdaterTrees::INSTALLED, UpdaterTrees::UPDATE));
        // A folder beside the trees, holding one file, that link rows point at.
        QVERIFY(Fakes::makeTree(m_fixture->path("outside"), {"keep"}));
        m_outside = Fakes::snapshotTree(m_fixture->path("outside"));
    }

    void cleanup()
    {
        // Also called by hand in the middle of a test to lift an obstacle before a rerun. Clearing
        // m_undo keeps the automatic call after the test from reverting a second time.
        if (m_undo)
            m_undo();
        m_undo = nullptr;
    }

    void installsTheUpdateAndStartsIt()
    {
        // Taken before the run to prove the update is copied from, not moved or consumed.
        const QStringList updateTree = Fakes::snapshotTree(m_fixture->update());

        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM);

        QCOMPARE(run.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), updatedSnapshot());
        QCOMPARE(Fakes::snapshotTree(m_fixture->update()), updateTree);
        QVERIFY(!m_fixture->hasJournal());
        QCOMPARE(m_fixture->backupEntries(), QStringList());
        // In Qt, 0x0077 covers the group and other permission bits, so the backup folder may grant
        // nothing to anyone but its owner.
        QCOMPARE(QFileInfo(m_fixture->backup()).permissions() & 0x0077, QFileDevice::Permissions());
        QTRY_COMPARE(m_fixture->starts(), QStringList{"new|" + QDir(m_fixture->work()).canonicalPath() + "|"});

        // Messages from the seventh on, after the six setting lines. Only the two installed files
        // that the update replaces are backed up, every update file is copied once with
        // browser2/Quillory last, and the backup copies sit under "<private>".
        const QString backup = m_fixture->backup() + "/<private>/";
        QCOMPARE(withBackupFolderHidden(m_fixture->logMessages()).mid(6),
                 QStringList({"Backup browser...",
                              "Copy: " + install("lib/libx.so") + " -> " + backup + "lib/libx.so",
                              "Copy: " + install("browser2/Quillory") + " -> " + backup + "browser2/Quillory",
                              "Backup done. Result: true",
                              "Update browser...",
                              "Copy: " + update("Redist/y") + " -> " + install("Redist/y"),
                              "Copy: " + update("lib/libx.so") + " -> " + install("lib/libx.so"),
                              "Copy: " + update("lib/libx.so.1") + " -> " + install("lib/libx.so.1"),
                              "Copy: " + update("sub/c") + " -> " + install("sub/c"),
                              "Copy: " + update("browser2/Quillory") + " -> " + install("browser2/Quillory"),
                              "Update done. Result: true",
                              "Cleaning backup dir...",
                              "Starting browser. " + install("browser2/Quillory")}));
    }

    // The journal names a phase only once what the phase relies on is on the disk: the backup
    // before "replace", the installed files before "done". Each journal is flushed before it is
    // renamed into place, and its folder after, so that a crash leaves the old one or the new one.
    void flushesEachPhaseToTheDiskBeforeTheJournalNamesIt()
    {
        const QString record = m_fixture->path("syncs.txt");

        // UPDATER_SYNC_RECORD asks the program under test to write each flush and rename into this
        // file, one per line, which is read back below.
        const UpdaterFixture::Run run =
            m_fixture->run(UPDATER_UNDER_TEST, m_fixture->arguments(), {"UPDATER_SYNC_RECORD=" + record});

        QCOMPARE(run.exitCode, 0);
        const QString journal = install(".update-journal");
        // Every journal write yields three lines: a flush of the .part file naming its phase, its
        // rename onto .update-journal, and a flush of the folder.
        const auto journalWrite = [&journal](const QString &phase) {
            return QStringList{"fsync " + journal + ".part " + phase,
                               "rename " + journal + ".part " + journal + " " + phase, "fsync-folder " + journal};
        };
        const QStringList syncs = QString::fromLocal8Bit(Fakes::readFile(record)).split('\n', Qt::SkipEmptyParts);
        // Eleven lines in this exact order: the "backup" journal, a syncfs of the backup folder,
        // the "replace" journal, a syncfs of the installation, then the "done" journal.
        QCOMPARE(withBackupFolderHidden(syncs),
                 journalWrite("backup") + QStringList{"syncfs " + m_fixture->backup() + "/<private>"}
                     + journalWrite("replace") + QStringList{"syncfs " + m_fixture->install()} + journalWrite("done"));
    }

    void anEmptyUpdateStillStartsTheProgram()
    {
        // Empties the update but keeps its folder, so the run sees a valid update with no entries.
        QVERIFY(QDir(m_fixture->update()).removeRecursively() && QDir().mkpath(m_fixture->update()));
        m_old = Fakes::snapshotTree(m_fixture->install());

        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM);

        QCOMPARE(run.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_old);
        // No Copy line appears in either phase, yet cleanup and the start still follow.
        QCOMPARE(m_fixture->logMessages().mid(6),
                 QStringList({"Backup browser...", "Backup done. Result: true", "Update browser...",
                              "Update done. Result: true", "Cleaning backup dir...",
                              "Starting browser. " + install("browser2/Quillory")}));
        QTRY_COMPARE(m_fixture->starts().size(), 1);
        // The program was not replaced, so the start comes from the installed one, marked "old".
        QVERIFY(m_fixture->starts().first().startsWith("old|"));
    }

    void failures_data()
    {
        // updateEntries and installedEntries are added to the two trees, and large lists
        // fixture-relative files that are made large. fileSizeLimit is in MiB, with 0 meaning no
        // limit. fault goes into UPDATER_FAULT when it is not empty, backupPath picks how the
        // backup folder is prepared, and logged is a log substring with @install, @update and
        // @backup filled in.
        QTest::addColumn<QStringList>("updateEntries");
        QTest::addColumn<QStringList>("installedEntries");
        QTest::addColumn<QStringList>("large");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("backupPath");
        QTest::addColumn<QString>("logged");
        const QStringList none;
        const int noLimit = 0;
        QTest::newRow("second backup copy fails")
            << none << none << none << noLimit << "backup:2" << "" << "Failed to copy from @install/browser2/Quillory";
        // big.bin is in both trees, and the installed copy is the large file, so the limit trips
        // while the backup copies it.
        QTest::newRow("backup copy too large") << QStringList{"big.bin"} << QStringList{"big.bin"}
                                               << QStringList{"install/big.bin"} << 1 << "" << ""
                                               << "Failed to copy from @install/big.bin";
        // The update's a3.bin is the large one, so the limit trips only after a1 and a2; the
        // installation must still end exactly as it was.
        QTest::newRow("copy too large after two small ones")
            << QStringList{"a1", "a2", "a3.bin"} << none << QStringList{"update/a3.bin"} << 1 << "" << ""
            << "Failed to copy from @update/a3.bin";
        QTest::newRow("rename over the second target fails")
            << none << none << none << noLimit << "replace:2" << "" << "Failed to remove @install/lib/libx.so (Code: 10,";
        // Three ways the given backup folder is refused before use: a symbolic link, a folder
        // owned by another user, and a folder every user may write to.
        QTest::newRow("backup path is a link") << none << none << none << noLimit << "" << "link"
                                               << "Refused: backup folder is a link @backup";
        QTest::newRow("backup path of another user") << none << none << none << noLimit << "" << "owner"
                                                     << "Refused: backup folder belongs to another user @backup";
        QTest::newRow("backup path writable by all") << none << none << none << noLimit << "" << "open"
                                                     << "Refused: backup folder is writable by others @backup";
        // Links in the update must stay inside it, must be relative and may not pass through
        // another link.
        QTest::newRow("absolute link") << QStringList{"abs -> /etc"} << none << none << noLimit << "" << ""
                                       << "Refused: absolute link @update/abs";
        QTest::newRow("link out of the update") << QStringList{"up -> ../outside"} << none << none << noLimit << ""
                                                << "" << "Refused: link leaves the update @update/up";
        QTest::newRow("link through a link") << QStringList{"hop -> ./lib", "via -> ./hop/libx.so.1"} << none << none
                                             << noLimit << "" << "" << "Refused: link through a link @update/via";
        // A file in the update where a folder is installed, or the reverse, and an installed
        // parent folder that is a link out of the installation.
        QTest::newRow("file meets an installed folder") << QStringList{"b2"} << QStringList{"b2/"} << none << noLimit
                                                        << "" << "" << "Refused: file meets an installed folder @install/b2";
        QTest::newRow("folder meets an installed file") << none << QStringList{"sub"} << none << noLimit << "" << ""
                                                        << "Refused: folder meets an installed file @install/sub";
        QTest::newRow("installed parent linked outside")
            << none << QStringList{"sub -> ../outside"} << none << noLimit << "" << ""
            << "Refused: installed parent is a link @install/sub";
    }

    void failures()
    {
        QFETCH(QStringList, updateEntries);
        QFETCH(QStringList, installedEntries);
        QFETCH(QStringList, large);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, fault);
        QFETCH(QString, backupPath);
        QFETCH(QString, logged);
        QVERIFY(Fakes::makeTree(m_fixture->update(), updateEntries));
        QVERIFY(Fakes::makeTree(m_fixture->install(), installedEntries));
        for (const QString &file : large)
            QVERIFY(UpdaterFixture::makeLargeFile(m_fixture->path(file)));
        // The backup path becomes a link to "elsewhere", which must still be empty after the run.
        if (backupPath == "link") {
            QVERIFY(QDir().mkpath(m_fixture->path("elsewhere")));
            QVERIFY(QFile::link(m_fixture->path("elsewhere"), m_fixture->backup()));
        } else if (backupPath == "owner") {
            if (::geteuid() != 0)
                QSKIP("giving a folder to another user takes root");
            QVERIFY(QDir().mkdir(m_fixture->backup()));
            // Hands the folder to a different user and group id, which only root can do; hence the
            // skip above.
            QCOMPARE(::chown(QFile::encodeName(m_fixture->backup()).constData(), 65534, 65534), 0);
        } else if (backupPath == "open") {
            QVERIFY(QDir().mkdir(m_fixture->backup()));
            // 0x7777 sets every Qt permission flag, so group and others may write too.
            QVERIFY(QFile::setPermissions(m_fixture->backup(), QFileDevice::Permissions(0x7777)));
        }
        m_old = Fakes::snapshotTree(m_fixture->install());

        QStringList environment;
        if (!fault.isEmpty())
            environment << "UPDATER_FAULT=" + fault;
        QString program = UPDATER_UNDER_TEST;
        QStringList arguments = m_fixture->arguments();
        // Example: a limit of 1 gives "prlimit --fsize=1048576", that is 1 MiB. sh receives the
        // program as $0 and the arguments as $@. It ignores SIGXFSZ, which exec keeps ignored, so
        // a write past the limit fails with an error instead of killing the process, and then it
        // execs prlimit to run the program under that limit.
        if (fileSizeLimit > 0) {
            // A real "file too large" from the kernel: the limit, with its signal ignored.
            arguments = QStringList{"-c", "trap '' XFSZ; exec prlimit --fsize=" + QString::number(fileSizeLimit << 20)
                                              + " \"$0\" \"$@\"",
                                    program}
                        + arguments;
            program = "/bin/sh";
        }
        const UpdaterFixture::Run run = m_fixture->run(program, arguments, environment);

        verifyUntouched(run);
        // Stops once the run has changed something, so the log checks below do not pile further
        // failures onto the first.
        if (QTest::currentTestFailed())
            return;
        if (backupPath == "link")
            QCOMPARE(Fakes::listTree(m_fixture->path("elsewhere")), QStringList());
        const QString log = m_fixture->logMessages().join('\n');
        const QString expected = QString(logged)
                                     .replace("@install", m_fixture->install())
                                     .replace("@update", m_fixture->update())
                                     .replace("@backup", m_fixture->backup());
        QVERIFY2(log.contains(expected), qPrintable(log));
        // With a size limit, the log must also carry the system's "File too large" error text,
        // proving the failure came from the real write.
        if (fileSizeLimit > 0)
            QVERIFY2(log.contains("File too large"), qPrintable(log));
    }

    // What the run could not finish is found before the backup: the installation stays as it
    // was, and once the obstacle is gone the next run installs. Run as an unprivileged user, for
    // whom permissions hold.
    void anObstacleFailsTheRunBeforeAnyChange_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unlistable update folder") << "unlistable"
                                                  << "Can't read the update: @update/sub (Permission denied)";
        QTest::newRow("read-only installed folder")
            << "read-only" << "Refused: installed entry cannot be replaced @install/lib/libx.so";
        QTest::newRow("immutable file") << "immutable"
                                        << "Refused: installed file is immutable @install/browser2/Quillory";
        QTest::newRow("another user's file in a sticky folder")
            << "sticky" << "Refused: installed entry cannot be replaced @install/lib/libx.so";
    }

    void anObstacleFailsTheRunBeforeAnyChange()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, logged);
        QVERIFY(m_fixture->giveToUnprivilegedUser());
        // chown -h changes links themselves rather than their targets; user and group get the same
        // id.
        const auto setOwner = [](const QStringList &paths, int id) {
            return QProcess::execute("chown", QStringList{"-h", QString("%1:%1").arg(id)} + paths) == 0;
        };
        QStringList environment;
        if (obstacle == "unlistable") {
            // Mode 0 on update/sub, so the unprivileged run cannot list what it would have to
            // install.
            QVERIFY(setMode(update("sub"), 0));
            m_undo = [=] { setMode(update("sub"), 0755); };
        } else if (obstacle == "read-only") {
            // A read-only lib folder, so no entry in it can be removed or renamed over.
            QVERIFY(setMode(install("lib"), 0555));
            m_undo = [=] { setMode(install("lib"), 0755); };
        } else if (obstacle == "immutable") {
            const QString file = install("browser2/Quillory");
            // chattr +i needs rights the test may lack; in that case the file is named in
            // UPDATER_IMMUTABLE for the program under test, and there is nothing to undo.
            if (QProcess::execute("chattr", {"+i", file}) == 0)
                m_undo = [file] { QProcess::execute("chattr", {"-i", file}); };
            else
                environment << "UPDATER_IMMUTABLE=" + file;
        } else if (obstacle == "sticky") {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user takes root");
            // lib and lib/libx.so go to id 0 and lib gets mode 01777. The folder is then writable
            // by everyone, but the sticky bit stops the unprivileged user from removing or
            // replacing another user's file in it.
            const QStringList given{install("lib"), install("lib/libx.so")};
            QVERIFY(setOwner(given, 0) && setMode(install("lib"), 01777));
            // The mode is restored first, then the ownership is given back to the unprivileged id,
            // as it was before the test.
            m_undo = [=] { setMode(install("lib"), 0755) && setOwner(given, UpdaterFixture::UNPRIVILEGED_ID); };
        }
        m_old = Fakes::snapshotTree(m_fixture->install());

        const UpdaterFixture::Run run =
            m_fixture->runUnprivileged(UPDATER_UNDER_TEST, m_fixture->arguments(), environment);

        verifyUntouched(run);
        const QString log = m_fixture->logMessages().join('\n');
        QVERIFY2(log.contains(QString(logged)
                                  .replace("@install", m_fixture->install())
                                  .replace("@update", m_fixture->update())),
                 qPrintable(log));
        // The obstacle must be found before the backup phase even begins.
        QVERIFY2(!log.contains("Backup browser..."), qPrintable(log));

        // Lifts the obstacle, so the same run must now install the update in full.
        cleanup();
        const UpdaterFixture::Run rerun = m_fixture->runUnprivileged(UPDATER_UNDER_TEST, m_fixture->arguments());
        QCOMPARE(rerun.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), updatedSnapshot());
        QTRY_COMPARE(m_fixture->starts().size(), 1);
    }

    // A run cut short after replacing some files: the recovery puts back only those, so that a
    // file it never reached, which the user can no longer rewrite, cannot fail it.
    void theRecoveryLeavesAloneWhatTheRunNeverReached()
    {
        QVERIFY(m_fixture->giveToUnprivilegedUser());
        m_old = Fakes::snapshotTree(m_fixture->install());
        // Killed right after the new lib/libx.so was renamed over the old one.
        const UpdaterFixture::Run killed =
            m_fixture->runUnprivileged(UPDATER_UNDER_TEST, m_fixture->arguments(), {"UPDATER_FAULT=kill:13"});
        // A crash exit rather than exit code 1: the injected kill ends the process and leaves the
        // journal at "replace".
        QCOMPARE(killed.exitStatus, QProcess::CrashExit);
        QCOMPARE(m_fixture->journalPhase(), QString("replace"));
        // lib/libx.so is already the update's link to libx.so.1, while browser2/Quillory still
        // holds the old program's text.
        QCOMPARE(QFileInfo(install("lib/libx.so")).symLinkTarget(), install("lib/libx.so.1"));
        QVERIFY(Fakes::readFile(install("browser2/Quillory")).contains("' old "));

        const QString folder = install("browser2");
        // With browser2 read-only, browser2/Quillory could not be replaced. The recovery-only run
        // must succeed anyway, because it restores only lib/libx.so.
        QVERIFY(setMode(folder, 0555));
        m_undo = [folder] { setMode(folder, 0755); };
        const UpdaterFixture::Run recovered = m_fixture->runUnprivileged(
            UPDATER_UNDER_TEST, m_fixture->arguments(), {"UPDATER_RECOVER_ONLY=1"});
        QCOMPARE(recovered.exitCode, 0);
        QVERIFY(!m_fixture->hasJournal());
        QCOMPARE(m_fixture->backupEntries(), QStringList());
        // Restores browser2's mode before the snapshot, so the comparison sees the folder as m_old
        // recorded it.
        cleanup();
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_old);

        const UpdaterFixture::Run rerun = m_fixture->runUnprivileged(UPDATER_UNDER_TEST, m_fixture->arguments());
        QCOMPARE(rerun.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), updatedSnapshot());
        QTRY_COMPARE(m_fixture->starts().size(), 1);
    }

    // A rollback that cannot put everything back keeps its journal, from which a later run
    // brings the old tree back before it installs again.
    void aFailedRollbackIsFinishedByTheNextRun_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("logged");
        // Each row fails the replacement first and then breaks the rollback that follows: either a
        // copy back from the backup fails, or removing the added Redist/y does.
        QTest::newRow("a restore fails") << "replace:3,restore:1" << "Failed to copy from @backup";
        QTest::newRow("removing an added file fails") << "replace:3,remove:1" << "Failed to remove @install/Redist/y";
    }

    void aFailedRollbackIsFinishedByTheNextRun()
    {
        QFETCH(QString, fault);
        QFETCH(QString, logged);
        m_old = Fakes::snapshotTree(m_fixture->install());

        const UpdaterFixture::Run failed = m_fixture->run(UPDATER_UNDER_TEST, m_fixture->arguments(),
                                                          {"UPDATER_FAULT=" + fault});
        QCOMPARE(failed.exitCode, 1);
        // The journal stays at "rollback" and no program is started, so the next run knows it must
        // finish putting the old tree back.
        QCOMPARE(m_fixture->journalPhase(), QString("rollback"));
        QVERIFY(m_fixture->logMessages().join('\n').contains(
            QString(logged).replace("@install", m_fixture->install()).replace("@backup", m_fixture->backup())));
        QCOMPARE(m_fixture->starts(), QStringList());

        // The recovery-only run finishes the rollback: the old tree is back, and the journal and
        // backup entries are gone.
        const UpdaterFixture::Run recovered = m_fixture->run(UPDATER_UNDER_TEST, m_fixture->arguments(),
                                                             {"UPDATER_RECOVER_ONLY=1"});
        QCOMPARE(recovered.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_old);
        QVERIFY(!m_fixture->hasJournal());
        QCOMPARE(m_fixture->backupEntries(), QStringList());

        // Only after that does a plain run install the update.
        QCOMPARE(m_fixture->run(UPDATER_UNDER_TEST).exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), updatedSnapshot());
        QTRY_COMPARE(m_fixture->starts().size(), 1);
    }

    // The storage folder, and with it a downloaded update, may lie inside the installation; the
    // update's own files may not.
    void anUpdateInsideTheInstallation_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("is installed") << QStringList() << 0;
        QTest::newRow("may not reach itself") << QStringList{"storage/update/x"} << 1;
    }

    void anUpdateInsideTheInstallation()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, exitCode);
        const QString inner = install("storage/update");
        QVERIFY(Fakes::makeTree(inner, UpdaterTrees::UPDATE + extra));
        QVERIFY(UpdaterFixture::makeStandIn(inner, "new"));
        const QStringList before = Fakes::snapshotTree(m_fixture->install());
        const QStringList update = Fakes::snapshotTree(inner);

        QStringList arguments = m_fixture->arguments();
        // Overwrites argument 3 with inner, so the run reads its update from a folder inside the
        // installation.
        arguments[3] = inner;
        const UpdaterFixture::Run run = m_fixture->run(UPDATER_UNDER_TEST, arguments);

        QCOMPARE(run.exitCode, exitCode);
        // In both rows the nested update itself is left exactly as it was, and no journal remains.
        QCOMPARE(Fakes::snapshotTree(inner), update);
        QVERIFY(!m_fixture->hasJournal());
        if (exitCode == 0) {
            QCOMPARE(Fakes::readFile(install("sub/c")), QByteArray("sub/c"));
            QTRY_COMPARE(m_fixture->starts().size(), 1);
        } else {
            QCOMPARE(Fakes::snapshotTree(m_fixture->install()), before);
            // The refusal names the first target that would land inside the update folder.
            QVERIFY(m_fixture->logMessages().contains("Refused: target inside the update " + inner + "/x"));
        }
    }

    // A journal that cannot be trusted could point the recovery anywhere: the run stops first.
    void anUnreadableJournalTouchesNothing_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::newRow("not JSON") << QByteArray("not a journal");
        // Valid JSON can still be refused: an unknown phase, a backup folder given as a relative
        // path, or a file path that climbs out of the installation.
        QTest::newRow("unknown phase") << QByteArray(R"({"phase": "later", "backup": "/tmp/quillory-backup-abcdef"})");
        QTest::newRow("relative backup folder")
            << QByteArray(R"({"phase": "replace", "backup": "quillory-backup-abcdef", "files": []})");
        QTest::newRow("file leading out") << QByteArray(
            R"({"phase": "replace", "backup": "/tmp/quillory-backup-abcdef", "files": [{"path": "../x", "existed": true}]})");
    }

    void anUnreadableJournalTouchesNothing()
    {
        QFETCH(QByteArray, journal);
        // Written before the snapshot, so the journal itself belongs to "before" and must not be
        // removed or rewritten by the run.
        QVERIFY(Fakes::writeFile(install(".update-journal"), journal));
        const QStringList before = Fakes::snapshotTree(m_fixture->install());

        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM);

        QCOMPARE(run.exitCode, 1);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), before);
        QCOMPARE(m_fixture->backupEntries(), QStringList());
        QCOMPARE(m_fixture->starts(), QStringList());
        QVERIFY(m_fixture->logMessages().contains("Unreadable journal: " + install(".update-journal")));
    }

    // A log of the same name, left by an earlier run in the same second, is written below.
    void aLogOfTheSameNameIsAppendedTo()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // One file for every second of the next 30, so that whatever second the run names its log
        // by, a file of that name already exists, provided the run starts within that window.
        for (int second = 0; second < 30; ++second) {
            // Quoted parts of the format are literal text; only ddMMyyyy_hhmmss comes from the
            // time.
            const QString name = now.addSecs(second).toString(QStringLiteral("'browser_update_'ddMMyyyy_hhmmss'.txt'"));
            QVERIFY(Fakes::writeFile(m_fixture->log() + QLatin1Char('/') + name, "earlier run\n"));
        }

        QCOMPARE(m_fixture->run(UPDATER_PROGRAM).exitCode, 0);

        QStringList written;
        for (const QString &name : QDir(m_fixture->log()).entryList(QDir::Files)) {
            const QByteArray text = Fakes::readFile(m_fixture->log() + QLatin1Char('/') + name);
            // Files still holding exactly "earlier run\n" were untouched. Exactly one must differ,
            // keep that text at its start and carry this run's log after it.
            if (text != "earlier run\n")
                written << QString::fromUtf8(text);
        }
        QCOMPARE(written.size(), 1);
        QVERIFY(written.first().startsWith(QLatin1String("earlier run\n")));
        QVERIFY(written.first().contains(QLatin1String("Starting browser.")));
    }
};

QTEST_GUILESS_MAIN(tst_UpdaterInstall)
#include "tst_updaterinstall.moc"
