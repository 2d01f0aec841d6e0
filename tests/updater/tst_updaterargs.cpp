/*
 * Runs the updater program with command lines it must refuse or accept, each against a fresh
 * fixture that init fills with the installed and update trees before every test function and every
 * data row. A refused command line must leave the installation and the update exactly as they
 * were, create no backup folder, write no log and start no program. An accepted one is checked
 * through the first log messages, where the updater echoes the roots it resolved, and through the
 * fixture's record of program starts. That record is polled with QTRY_COMPARE, because the start
 * can be recorded after the run has returned.
 */
#include "UpdaterFixture.h"
#include "UpdaterTrees.h"

#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The command line of the shipped program, and what it does without write access.
class tst_UpdaterArgs : public QObject
{
    Q_OBJECT

    std::unique_ptr<UpdaterFixture> m_fixture;

    // The arguments with "@install", "@update", "@backup" and "@log" at the front of a value
    // replaced by the fixture's folders.
    QStringList expand(QStringList arguments) const
    {
        // Each argument is tested against all four tokens, and only at its front. A value such as
        // "@update/sub" becomes the fixture's update folder followed by "/sub", while an option
        // name or an empty value passes through unchanged.
        for (QString &argument : arguments) {
            for (const char *name : {"install", "update", "backup", "log"}) {
                const QString token = QLatin1Char('@') + QLatin1String(name);
                if (argument.startsWith(token))
                    argument.replace(0, token.size(), m_fixture->path(QLatin1String(name)));
            }
        }
        return arguments;
    }

private Q_SLOTS:
    void init()
    {
        // A new fixture for every test function and data row, so one run's backup folder, log
        // files and recorded starts never reach the next.
        m_fixture = std::make_unique<UpdaterFixture>();
        QVERIFY(m_fixture->isValid());
        QVERIFY(m_fixture->makeTrees(UpdaterTrees::INSTALLED, UpdaterTrees::UPDATE));
    }

    void refusedArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("standardError");
        // All the missing-root and empty-root rows expect this same text, so they differ only in
        // which option is dropped or blanked.
        const QString invalid = "Invalid args.\nYour are not supposed to run this tool manually.";
        const QStringList update{"--update-path", "@update"};
        const QStringList backup{"--backup-path", "@backup"};
        const QStringList browser{"--browser-path", "@install"};
        QTest::newRow("none") << QStringList() << 1 << invalid;
        QTest::newRow("installation missing") << update + backup << 1 << invalid;
        QTest::newRow("update missing") << browser + backup << 1 << invalid;
        QTest::newRow("backup missing") << browser + update << 1 << invalid;
        QTest::newRow("installation empty") << QStringList{"--browser-path", ""} + update + backup << 1 << invalid;
        QTest::newRow("update empty") << browser + QStringList{"--update-path", ""} + backup << 1 << invalid;
        QTest::newRow("backup empty") << browser + update + QStringList{"--backup-path", ""} << 1 << invalid;
        QTest::newRow("unknown option") << browser + update + backup + QStringList{"--force"} << 1
                                        << "Unknown option 'force'.";
        QTest::newRow("missing value") << browser + update + QStringList{"--backup-path"} << 1
                                       << "Missing value after '--backup-path'.";
        // The trailing slash on "@update/" must not hide that both options name one folder.
        QTest::newRow("installation is the update")
            << QStringList{"--browser-path", "@update/", "--update-path", "@update"} + backup << 1
            << "Invalid args: the installation and the update are one folder";
        QTest::newRow("installation inside the update")
            << QStringList{"--browser-path", "@update/sub", "--update-path", "@update"} + backup << 1
            << "Invalid args: the installation lies inside the update";
        QTest::newRow("backup inside the installation")
            << browser + update + QStringList{"--backup-path", "@install/keep"} << 1
            << "Invalid args: the backup folder lies inside the installation";
        // A backup folder equal to the installation is reported with the same message as one
        // inside it.
        QTest::newRow("backup is the installation") << browser + update + QStringList{"--backup-path", "@install"}
                                                    << 1 << "Invalid args: the backup folder lies inside the installation";
        QTest::newRow("backup inside the update") << browser + update + QStringList{"--backup-path", "@update/keep"}
                                                  << 1 << "Invalid args: the backup folder lies inside the update";
    }

    void refusedArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, standardError);
        // Both snapshots are taken before the run, so that the comparisons afterwards can show
        // nothing was written, moved or removed.
        const QStringList installed = Fakes::snapshotTree(m_fixture->install());
        const QStringList update = Fakes::snapshotTree(m_fixture->update());

        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM, expand(arguments));

        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        // Matched with contains rather than equality, so other output around the message does not
        // fail the row; on a mismatch the whole standard error is printed.
        QVERIFY2(run.standardError.contains(standardError), qPrintable(run.standardError));
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), installed);
        QCOMPARE(Fakes::snapshotTree(m_fixture->update()), update);
        // The backup folder must not even have been created, the log folder must hold no file, and
        // no start may be recorded.
        QVERIFY(!QFileInfo::exists(m_fixture->backup()));
        QVERIFY(Fakes::listTree(m_fixture->log()).isEmpty());
        QVERIFY(m_fixture->starts().isEmpty());
    }

    void helpNamesTheOptions()
    {
        // Help exits with 0 and must name every option with its value placeholder; it must not
        // create a backup folder either.
        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM, {"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char *option : {"--privileged", "--browser-path <browser-path>", "--update-path <update-path>",
                                   "--backup-path <backup-path>", "--log-path <log_file>"})
            QVERIFY2(run.standardOutput.contains(QLatin1String(option)), option);
        QVERIFY(!QFileInfo::exists(m_fixture->backup()));
    }

    // Without a log folder the log lies in the installation root; the rest of the run is as usual.
    void logDefaultsToTheInstallation_data()
    {
        QTest::addColumn<QStringList>("logOption");
        QTest::newRow("omitted") << QStringList();
        QTest::newRow("empty") << QStringList{"--log-path", ""};
    }

    void logDefaultsToTheInstallation()
    {
        QFETCH(QStringList, logOption);
        const QStringList arguments = QStringList{"--browser-path", m_fixture->install(), "--update-path",
                                                  m_fixture->update(), "--backup-path", m_fixture->backup()}
                                      + logOption;
        // One second early and then trimmed to whole seconds below, because the log name only has
        // second precision. For example, a run at 10:00:05.700 gives a lower bound of
        // 10:00:04.000.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM, arguments);
        QCOMPARE(run.exitCode, 0);

        const QStringList logs = QDir(m_fixture->install()).entryList({"browser_update_*.txt"});
        QCOMPARE(logs.size(), 1);
        const QRegularExpressionMatch name =
            QRegularExpression("^browser_update_(\\d{8}_\\d{6})\\.txt$").match(logs.first());
        QVERIFY(name.hasMatch());
        // The captured part is read in the same day, month, year, hour, minute, second order that
        // the name pattern above expects.
        const QDateTime created = QDateTime::fromString(name.captured(1), "ddMMyyyy_hhmmss");
        QVERIFY(created >= before.addMSecs(-before.time().msec()) && created <= QDateTime::currentDateTime());

        const QStringList messages = UpdaterFixture::logMessagesIn(m_fixture->install());
        // The first six messages echo the settings; since no log folder was given, the log dir
        // equals the installation.
        QCOMPARE(messages.mid(0, 6), QStringList({"Updater started.", "Privileged:  false",
                                                  "Browser dir: " + m_fixture->install(),
                                                  "Update dir: " + m_fixture->update(),
                                                  "backup dir: " + m_fixture->backup(),
                                                  "log dir: " + m_fixture->install()}));
        // Polled, because the started program may record itself only after the run has returned.
        QTRY_COMPARE(m_fixture->starts(), QStringList{"new|" + QDir(m_fixture->work()).canonicalPath() + "|"});
    }

    // Roots are read as cleaned absolute paths, relative ones against the working folder.
    void rootsAreCleanedAndMadeAbsolute()
    {
        // The installation path has "//", "." and "browser2/.." collapsed back into the
        // installation itself. The other three paths are relative and must resolve against the
        // run's working folder to the fixture's own folders.
        const UpdaterFixture::Run run =
            m_fixture->run(UPDATER_PROGRAM, {"--browser-path", m_fixture->install() + "//browser2/..//./",
                                             "--update-path", "../update/", "--backup-path", "..//backup/./",
                                             "--log-path", "../log"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(m_fixture->logMessages().mid(2, 4),
                 QStringList({"Browser dir: " + m_fixture->install(), "Update dir: " + m_fixture->update(),
                              "backup dir: " + m_fixture->backup(), "log dir: " + m_fixture->log()}));
        // Shows the update was really installed, not only parsed: sub/c holds the update's
        // content.
        QCOMPARE(Fakes::readFile(m_fixture->install() + "/sub/c"), QByteArray("sub/c"));
        QTRY_COMPARE(m_fixture->starts().size(), 1);
    }

    // A folder in the way of the probe file stands for an installation that cannot be written.
    void withoutWriteAccess_data()
    {
        QTest::addColumn<bool>("privileged");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the installed version starts") << false << 0;
        QTest::newRow("privileged ends with a failure") << true << 1;
    }

    void withoutWriteAccess()
    {
        QFETCH(bool, privileged);
        QFETCH(int, exitCode);
        // A folder at the probe file's path makes creating that file fail, even though the test
        // runs with full rights.
        QVERIFY(QDir().mkpath(m_fixture->install() + "/permission_check"));
        const QStringList installed = Fakes::snapshotTree(m_fixture->install());

        const QStringList arguments = m_fixture->arguments() + (privileged ? QStringList{"--privileged"} : QStringList());
        const UpdaterFixture::Run run = m_fixture->run(UPDATER_PROGRAM, arguments);

        QCOMPARE(run.exitCode, exitCode);
        // Both variants report the missing write access on standard error, change nothing in the
        // installation and write no log.
        QVERIFY2(run.standardError.contains("No write access to " + m_fixture->install()), qPrintable(run.standardError));
        QCOMPARE(Fakes::snapshotTree(m_fixture->install()), installed);
        QVERIFY(Fakes::listTree(m_fixture->log()).isEmpty());
        // Only the unprivileged run falls back to starting the installed program, whose recorded
        // start is marked "old".
        if (privileged) {
            QVERIFY(!run.standardError.contains("Starting browser."));
            QVERIFY(m_fixture->starts().isEmpty());
        } else {
            QVERIFY(run.standardError.contains("Starting browser. " + m_fixture->install() + "/browser2/Quillory"));
            QTRY_COMPARE(m_fixture->starts(), QStringList{"old|" + QDir(m_fixture->work()).canonicalPath() + "|"});
        }
    }
};

QTEST_GUILESS_MAIN(tst_UpdaterArgs)
#include "tst_updaterargs.moc"
