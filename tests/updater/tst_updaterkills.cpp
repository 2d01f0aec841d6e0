/*
 * Checks that the updater under test, killed by an injected fault before each successive change,
 * leaves state from which a recover-only run restores a complete tree and a following full run
 * installs the update. Each attempt starts from fresh trees built by prepare, because a killed run
 * leaves the previous ones half changed. The loops raise the kill point until a run exits
 * normally, which means it made fewer changes than that point. Faults reach the updater through
 * UPDATER_FAULT as a comma-joined list, and recovery alone is asked for with UPDATER_RECOVER_ONLY.
 * The last test kills the shipped program instead, as soon as its log shows that copying has
 * begun.
 */
#include "UpdaterFixture.h"
#include "UpdaterTrees.h"

#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QThread>
#include <QTest>
#include <QProcess>
#include <QRegularExpression>

// A run killed at any point leaves a journal from which the next run brings the old tree back
// before it installs the update again.
class tst_UpdaterKills : public QObject
{
    Q_OBJECT

    std::unique_ptr<UpdaterFixture> m_fixture;
    // Snapshot of the installed tree before any run; every recovery that undoes the update must
    // reproduce it exactly.
    QStringList m_old;
    // The snapshot a finished update must produce; the last test widens it with the large file it
    // adds.
    QStringList m_new;

    // Must run before each attempt: it builds a new fixture, so every kill point is tried on
    // untouched trees and new snapshots.
    void prepare()
    {
        m_fixture = std::make_unique<UpdaterFixture>();
        QVERIFY(m_fixture->isValid());
        QVERIFY(m_fixture->makeTrees(UpdaterTrees::INSTALLED, UpdaterTrees::UPDATE));
        m_old = Fakes::snapshotTree(m_fixture->install());
        m_new = m_fixture->expectedSnapshot(UpdaterTrees::UPDATED, "new");
    }

    // For the installing row the fault is empty, so the value starts with a comma, e.g. ",kill:3";
    // an empty list gives an empty value.
    UpdaterFixture::Run runUnderTest(const QStringList &faults) const
    {
        return m_fixture->run(UPDATER_UNDER_TEST, m_fixture->arguments(), {"UPDATER_FAULT=" + faults.join(',')});
    }

    // Same arguments and fault list as a full run, plus the flag that makes the updater only act
    // on a journal left behind.
    UpdaterFixture::Run recoverOnly(const QStringList &faults = {}) const
    {
        return m_fixture->run(UPDATER_UNDER_TEST, m_fixture->arguments(),
                              {"UPDATER_FAULT=" + faults.join(','), "UPDATER_RECOVER_ONLY=1"});
    }

    // Nothing but an empty private folder (made just before a kill, before any journal named it)
    // may stay in the backup path.
    void verifyNoBackupLeft()
    {
        // An entry passes only if it is a top-level folder: "d/" is accepted, while "d/f" or
        // "d/e/" fail and print the offending entry.
        for (const QString &entry : m_fixture->backupEntries())
            QVERIFY2(entry.endsWith('/') && entry.count('/') == 1, qPrintable(entry));
    }

    // A full run after the recovery installs the update.
    void verifyRerunInstalls()
    {
        // An empty fault list, so nothing is injected.
        const UpdaterFixture::Run rerun = runUnderTest({});
        QCOMPARE(rerun.exitStatus, QProcess::NormalExit);
        QCOMPARE(rerun.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_new);
        QVERIFY(!m_fixture->hasJournal());
        verifyNoBackupLeft();
        // QTRY_ keeps polling until its timeout, so a start recorded after the run returned still
        // counts; exactly one is required.
        QTRY_COMPARE(m_fixture->starts().size(), 1);
    }

private Q_SLOTS:
    // The second row makes an otherwise uninterrupted run end with exit code 1 and start nothing,
    // as the normal-exit branch below expects.
    void aKillAtAnyChangeIsRecovered_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("while installing") << "";
        QTest::newRow("while rolling back") << "replace:4";
    }

    void aKillAtAnyChangeIsRecovered()
    {
        QFETCH(QString, fault);
        const bool rollsBack = !fault.isEmpty();
        int kills = 0;
        // n is the kill point; the loop ends only when the run outlives it.
        for (int n = 1;; ++n) {
            prepare();
            // The row's fault and the kill travel together, so in the rollback row the kill lands
            // during the undo.
            const UpdaterFixture::Run killed = runUnderTest({fault, "kill:" + QString::number(n)});
            if (killed.exitStatus == QProcess::NormalExit) {
                // The run made fewer changes than n: it ended as an uninterrupted one does.
                QCOMPARE(killed.exitCode, rollsBack ? 1 : 0);
                // A rolled-back run starts nothing; an installing one starts exactly one program.
                QTRY_COMPARE(m_fixture->starts().size(), rollsBack ? 0 : 1);
                break;
            }
            ++kills;
            // Both read before recovery, which removes the journal.
            const QString phase = m_fixture->journalPhase();
            const bool hadJournal = m_fixture->hasJournal();

            const UpdaterFixture::Run recovered = recoverOnly();
            QCOMPARE(recovered.exitCode, 0);
            const QStringList tree = Fakes::snapshotTree(m_fixture->install());
            // Only a completed install that reached "done" keeps the new tree; any journal, or any
            // rollback, means the old tree must come back; with no journal yet, either complete
            // tree is accepted.
            if (phase == "done" && !rollsBack)
                QCOMPARE(tree, m_new);
            else if (hadJournal || rollsBack)
                QCOMPARE(tree, m_old);
            else
                QVERIFY2(tree == m_old || tree == m_new, qPrintable("killed before change " + QString::number(n)));
            // Recovery must consume the journal, or the rerun would recover again.
            QVERIFY(!m_fixture->hasJournal());
            verifyNoBackupLeft();
            // Recovery on its own must start nothing.
            QCOMPARE(m_fixture->starts(), QStringList());

            verifyRerunInstalls();
            // A failed check inside a helper returns only from that helper, so the loop stops here
            // and reports the kill point.
            if (QTest::currentTestFailed()) {
                qWarning() << "killed before change" << n << "in phase" << phase;
                return;
            }
        }
        // At least 11 kill points must have been exercised, so a change in which writes are
        // counted cannot shrink the test to a few cases.
        QVERIFY(kills > 10);
    }

    // The same full-run kill every time, then the recover-only run is killed at successive points
    // m; a second recovery must still bring back the old tree.
    void aKillDuringRecoveryIsRecovered()
    {
        int kills = 0;
        for (int m = 1;; ++m) {
            prepare();
            // The second replacement is copied beside its target, but not yet renamed over it.
            QCOMPARE(runUnderTest({"kill:12"}).exitStatus, QProcess::CrashExit);
            // The full run must have died inside the replace phase for this test to mean anything.
            QCOMPARE(m_fixture->journalPhase(), QString("replace"));

            const UpdaterFixture::Run interrupted = recoverOnly({"kill:" + QString::number(m)});
            // The recovery outlived kill point m, so it made fewer than m changes and the loop
            // ends.
            if (interrupted.exitStatus == QProcess::NormalExit) {
                QCOMPARE(interrupted.exitCode, 0);
                QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_old);
                break;
            }
            ++kills;
            // A killed recovery has to leave the journal in place so that the next run can resume
            // from it.
            QVERIFY(m_fixture->hasJournal());
            QCOMPARE(recoverOnly().exitCode, 0);
            QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_old);
            verifyRerunInstalls();
            if (QTest::currentTestFailed()) {
                qWarning() << "recovery killed before change" << m;
                return;
            }
        }
        // At least 6 kill points inside recovery must have been tried.
        QVERIFY(kills > 5);
    }

    // The shipped program, killed as soon as its log shows that it has begun replacing files.
    void theProgramKilledWhileReplacingIsRecoveredByItsNextRun()
    {
        // Unlike the tests above, no fault is injected: the real program is killed from outside.
        prepare();
        // Copying it takes long enough for the kill to land while files are being replaced.
        QVERIFY(UpdaterFixture::makeLargeFile(m_fixture->update() + "/a/big.bin", qint64(256) << 20));
        const QStringList update = Fakes::snapshotTree(m_fixture->update());
        // The expected tree is the usual updated one plus folder "a/" and the line that the
        // update's own snapshot gives for a/big.bin; the regex keeps only the line starting with
        // that path and a space.
        m_new = m_fixture->expectedSnapshot(UpdaterTrees::UPDATED + QStringList{"a/"}, "new")
                + update.filter(QRegularExpression("^a/big\\.bin "));
        // Sorted, so that the order does not depend on how the two lists were joined.
        m_new.sort();

        QProcess program;
        program.setWorkingDirectory(m_fixture->work());
        program.start(UPDATER_PROGRAM, m_fixture->arguments());
        QVERIFY(program.waitForStarted());
        bool replacing = false;
        // Polls the log every 200 microseconds while the program runs.
        while (!replacing && program.state() == QProcess::Running) {
            const QStringList messages = m_fixture->logMessages();
            const int update = messages.indexOf("Update browser...");
            // Replacing has begun once a "Copy: " line follows the "Update browser..." line; copy
            // lines before that marker are ignored.
            replacing = update >= 0 && messages.mid(update).filter(QRegularExpression("^Copy: ")).size() > 0;
            if (replacing)
                program.kill();
            else
                QThread::usleep(200);
        }
        QVERIFY(program.waitForFinished());
        // If the program ended before the condition was seen, replacing stays false.
        QVERIFY2(replacing, "the run ended before it could be killed");
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(m_fixture->journalPhase(), QString("replace"));

        // A plain run of the program must find the journal, recover and then install.
        const UpdaterFixture::Run rerun = m_fixture->run(UPDATER_PROGRAM);
        QCOMPARE(rerun.exitCode, 0);
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), m_new);
        QVERIFY(!m_fixture->hasJournal());
        // Stricter than verifyNoBackupLeft: not even an empty folder may remain.
        QCOMPARE(m_fixture->backupEntries(), QStringList());
        const QStringList messages = m_fixture->logMessages();
        QVERIFY(messages.contains("Interrupted update found. Phase: replace"));
        QVERIFY(messages.contains("Recovery done. Result: true"));
        QTRY_COMPARE(m_fixture->starts().size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_UpdaterKills)
#include "tst_updaterkills.moc"
