/*
 * Tests the three migration tasks (content, source and template) against a fake SDK tree whose
 * interpreter is a fake program that appends a record of each run to the file named by
 * FAKE_PROGRAM_LOG. The FAKE_BRS_X64_* variables steer what that program prints, how it exits and
 * how long it sleeps. init gives every test a fresh SDK, project folder, log folder and report,
 * and cleanup clears the variables so they don't leak into the next test. Each test builds a task
 * with makeTask and runs it, then reads the recorded runs back. It then checks the shared report,
 * the log files and the captured messages.
 */
#include <project/SdkLayout.h>
#include <project/processing/MigrationTasks.h>
#include <project/processing/SubtaskProcesses.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QProcess>
#include <QScopeGuard>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Pr::Private;
using Pr::MigrationFlags;
using Pr::MigrationLog;
using Pr::MigrationReport;
using Kind = Pr::MigrationLog::Kind;

namespace {

// The fake program appends one record per run to the file this variable names; init points it at
// runLog() so readProgramRuns sees every start.
const QByteArray LOG_VARIABLE = "FAKE_PROGRAM_LOG";
// Every setting a test may set; cleanup unsets all of them so one test's exit code or output can't
// change the next test.
const QStringList INTERPRETER_SETTINGS = {"STDOUT", "STDERR", "EXIT", "CRASH", "SLEEP_MS"};

// Builds the variable the fake interpreter reads for a setting, e.g. "EXIT" gives
// "FAKE_BRS_X64_EXIT".
QByteArray interpreterVariable(const QString &setting)
{
    return "FAKE_BRS_X64_" + setting.toLatin1();
}

// Resolves symbolic links and dot components to match the working folder the fake program records;
// an empty string comes back when the path doesn't exist.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

class tst_MigrationTasks : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init, so a test that deletes or replaces the interpreter leaves the next test a
    // clean SDK.
    std::unique_ptr<Fakes::SdkTree> m_sdk;
    std::unique_ptr<QTemporaryDir> m_project;
    std::unique_ptr<QTemporaryDir> m_logs;
    // Handed to every task that makeTask builds; the tasks write their logs, errors and failed
    // flag into it, and the tests inspect it after run().
    MigrationReport m_report;

    QString root() const { return m_project->path(); }
    // Path of the interpreter inside the fake SDK; some tests delete or replace this file to make
    // the run fail or to script its behaviour.
    QString interpreter() const { return getBrsPath(m_sdk->sdk()); }
    QString runLog() const { return m_logs->filePath("runs.log"); }

    // Any kind other than "content" or "source" yields the template task; flags reach only the
    // source task. The template script is given relative, and commandLines expects it resolved
    // under <sdk>/template.
    std::unique_ptr<Pr::Task> makeTask(const QString &kind, MigrationFlags flags = MigrationFlags::Source)
    {
        const Pr::Sdk &sdk = m_sdk->sdk();
        if (kind == "content") {
            return std::make_unique<UpgradeContentTask>(interpreter(), getUpgradeContentScriptsPath(sdk),
                                                        root(), m_report);
        }
        if (kind == "source") {
            return std::make_unique<UpgradeSourceTask>(interpreter(), getUpgradeSourceScriptsPath(sdk),
                                                       root(), flags, m_report);
        }
        return std::make_unique<UpgradeTemplateTask>(interpreter(), "scripts/migrate.brs", root(),
                                                     m_sdk->filePath("template"), "1.2", m_report);
    }

    // Sets the variable in this process's environment, which the started interpreter inherits.
    static void setInterpreter(const QString &setting, const QByteArray &value)
    {
        qputenv(interpreterVariable(setting), value);
    }

private Q_SLOTS:
    void init()
    {
        m_sdk = std::make_unique<Fakes::SdkTree>();
        QVERIFY(m_sdk->isValid());
        m_project = std::make_unique<QTemporaryDir>();
        m_logs = std::make_unique<QTemporaryDir>();
        // Resets errors, logs and the failed flag, since tasks only add to the report.
        m_report = MigrationReport();
        qputenv(LOG_VARIABLE, runLog().toLocal8Bit());
    }

    void cleanup()
    {
        qunsetenv(LOG_VARIABLE);
        for (const QString &setting : INTERPRETER_SETTINGS)
            qunsetenv(interpreterVariable(setting));
    }

    // Each row pins the exact argument list, working folder and log for one task kind; <root> and
    // <sdk> are placeholders that commandLines swaps for the real paths. The source rows show that
    // flags 1 and 9 give the same skip options while 7 gives none.
    void commandLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("logKind");
        QTest::addColumn<QString>("logName");

        QTest::newRow("content") << "content" << 0 << "utils/upgrade"
                                 << QStringList{"upgrade.brs", "<root>/data"} << int(Kind::Content)
                                 << "content_migration.log";
        QTest::newRow("source, flags 1")
            << "source" << 1 << "utils/upgrade_project"
            << QStringList{"upgrade.brs", "--project_directory", "<root>", "--skip_vscode_paths",
                           "--skip_csproj_path"}
            << int(Kind::Source) << "source_migration.log";
        QTest::newRow("source, flags 7")
            << "source" << 7 << "utils/upgrade_project"
            << QStringList{"upgrade.brs", "--project_directory", "<root>"} << int(Kind::Source)
            << "source_migration.log";
        QTest::newRow("source, flags 9 run the source part")
            << "source" << 9 << "utils/upgrade_project"
            << QStringList{"upgrade.brs", "--project_directory", "<root>", "--skip_vscode_paths",
                           "--skip_csproj_path"}
            << int(Kind::Source) << "source_migration.log";
        QTest::newRow("template")
            << "template" << 0 << "<root>"
            << QStringList{"<sdk>/template/scripts/migrate.brs", "--from", "1.2", "--template_dir",
                           "<sdk>/template"}
            << int(Kind::Template) << "template_migration.log";
    }

    void commandLines()
    {
        QFETCH(QString, kind);
        QFETCH(int, flags);
        QFETCH(QString, workingFolder);
        QFETCH(QStringList, arguments);
        QFETCH(int, logKind);
        QFETCH(QString, logName);

        // Made for every row; only the template task points at this folder.
        QVERIFY(QDir().mkpath(m_sdk->filePath("template")));
        Fakes::LogCapture capture;
        auto task = makeTask(kind, MigrationFlags(flags));
        task->run();

        const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(runLog());
        // Exactly one interpreter start per task, whatever the kind.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].program, "brs_x64");
        arguments.replaceInStrings("<root>", root());
        arguments.replaceInStrings("<sdk>", m_sdk->path());
        QCOMPARE(runs[0].arguments, arguments);
        // Working folders are relative to the SDK except the template's, which runs in the project
        // root.
        workingFolder = workingFolder == "<root>" ? root() : m_sdk->filePath(workingFolder);
        QCOMPARE(runs[0].workingFolder, canonical(workingFolder));

        const QString logPath = QDir(root()).filePath(logName);
        // The report holds exactly one log, named by kind and placed in the project root, and the
        // file must exist.
        QCOMPARE(m_report.logs, QVector<MigrationLog>({{Kind(logKind), logPath}}));
        QVERIFY(QFileInfo::exists(logPath));
        QVERIFY(!m_report.failed);
        QVERIFY(!task->hasFailed());
        // The info message shows the uncanonicalised working folder, so it is compared with the
        // plain path, not canonical().
        QVERIFY(capture.texts(QtInfoMsg, "Project")
                    .contains(QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                                  .arg(interpreter(), arguments.join(' '), workingFolder)));
    }

    // With only the content flag, the source task starts nothing, writes no log file and leaves
    // the report equal to a default one.
    void sourceTaskWithoutSourceFlagsDoesNothing()
    {
        auto task = makeTask("source", MigrationFlags::Content);
        task->run();
        QVERIFY(Fakes::readProgramRuns(runLog()).isEmpty());
        QCOMPARE(m_report, MigrationReport());
        QVERIFY(QDir(root()).isEmpty());
        QVERIFY(!task->hasFailed());
    }

    void errorOutput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("errorOutput");
        QTest::addColumn<QStringList>("errors");

        // Lines expected to be dropped: a lowercase "warning:" line, the duplicate check, and the
        // "can't open" lines for core/ and editor2/. The last of these ends in CRLF, followed by
        // an empty line.
        const QByteArray noise = "warning: old material\n"
                                 "NameSpace::check(): duplicate\n"
                                 "can't open \"core/\" file\n"
                                 "can't open \"editor2/\" file\r\n"
                                 "\n";
        QTest::newRow("content, noise only") << "content" << noise << QStringList();
        QTest::newRow("template, noise only") << "template" << noise << QStringList();
        // The filter is exact: "Warning:" with a capital and "can't open" for data/ are kept, and
        // an unterminated last line is still reported.
        QTest::newRow("content, real errors")
            << "content" << noise + "real error\nWarning: capital\ncan't open \"data/\" file\nlast"
            << QStringList{"real error", "Warning: capital", "can't open \"data/\" file", "last"};
        QTest::newRow("template, real error") << "template" << QByteArray("bad thing\n")
                                              << QStringList{"bad thing"};
        // The source task puts none of its error output in the report, even lines the other kinds
        // would keep.
        QTest::newRow("source errors never reported") << "source" << QByteArray("real error\n")
                                                      << QStringList();
    }

    void errorOutput()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, errorOutput);
        QFETCH(QStringList, errors);

        setInterpreter("STDERR", errorOutput);
        setInterpreter("STDOUT", "progress 1\nprogress 2\n");
        Fakes::LogCapture capture;
        auto task = makeTask(kind);
        task->run();

        QCOMPARE(m_report.errors, errors);
        QVERIFY(!m_report.failed);
        QVERIFY(!task->hasFailed());
        const QStringList warnings = capture.texts(QtWarningMsg, "Project");
        // Any output holding "real error" must also produce it as a warning; rows without it pass
        // this check trivially.
        QVERIFY(warnings.contains("real error") || !errorOutput.contains("real error"));
        QVERIFY(capture.texts(QtInfoMsg, "Project").contains("progress 2"));
        // The log file holds both channels.
        const QByteArray log = Fakes::readFile(m_report.logs.value(0).path);
        QVERIFY(log.contains("progress 2\n"));
        // The first error line with its newline must be in the log, e.g. "warning: old material\n"
        // for the noise rows, so filtered lines still reach the file.
        QVERIFY(log.contains(errorOutput.left(errorOutput.indexOf('\n') + 1)));
    }

    // A row with an empty setting deletes the interpreter instead, so the process never starts and
    // the warning has only the status prefix.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("warning");

        QTest::newRow("content, exit 3")
            << "content" << "EXIT" << QByteArray("3")
            << "Project's content migration failed. Exit status: QProcess::NormalExit Exit code: 3";
        QTest::newRow("source, exit 3")
            << "source" << "EXIT" << QByteArray("3")
            << "Project's sources migration failed. Exit status: QProcess::NormalExit Exit code: 3";
        QTest::newRow("template, exit 3")
            << "template" << "EXIT" << QByteArray("3")
            << "Template migration failed. Exit status: QProcess::NormalExit Exit code: 3";
        QTest::newRow("content, crash") << "content" << "CRASH" << QByteArray("1")
                                        << "Project's content migration failed. Exit status: QProcess::CrashExit";
        QTest::newRow("content, no interpreter") << "content" << "" << QByteArray()
                                                 << "Project's content migration failed. Exit status:";
    }

    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, setting);
        QFETCH(QByteArray, value);
        QFETCH(QString, warning);

        if (setting.isEmpty())
            QVERIFY(QFile::remove(interpreter()));
        else
            setInterpreter(setting, value);
        // A prior error must survive a failed run: failure neither clears the error list nor
        // appends to it.
        m_report.errors << "earlier";
        Fakes::LogCapture capture;
        auto task = makeTask(kind);
        task->run();

        QVERIFY(m_report.failed);
        QVERIFY(task->hasFailed());
        QCOMPARE(m_report.errors, QStringList{"earlier"});
        const QStringList warnings = capture.texts(QtWarningMsg, "Project");
        QVERIFY2(std::any_of(warnings.begin(), warnings.end(),
                             [&](const QString &line) { return line.startsWith(warning); }),
                 qPrintable(warnings.join('\n')));
        // A failed run must not also log that the migration finished.
        QVERIFY(capture.texts(QtInfoMsg, "Project").filter("migration finished").isEmpty());
    }

    // A successful run leaves a failed flag that is already set still set.
    void failedFlagIsNeverReset()
    {
        m_report.failed = true;
        makeTask("content")->run();
        QVERIFY(m_report.failed);
    }

    // A folder at the log's name can't be opened, so the run still happens with no log entry and
    // without failing.
    void logThatCannotBeOpened()
    {
        QVERIFY(QDir(root()).mkdir("content_migration.log"));
        makeTask("content")->run();
        QVERIFY(m_report.logs.isEmpty());
        QCOMPARE(Fakes::readProgramRuns(runLog()).size(), 1);
        QVERIFY(!m_report.failed);
    }

    // The symbolic link is replaced by a regular log file and the file it pointed to keeps its
    // content.
    void symlinkedLogLeavesItsTargetAlone()
    {
        QTemporaryDir elsewhere;
        QVERIFY(Fakes::writeFile(elsewhere.filePath("precious.txt"), "keep me\n"));
        QVERIFY(QFile::link(elsewhere.filePath("precious.txt"),
                            QDir(root()).filePath("content_migration.log")));
        setInterpreter("STDOUT", "overwrite\n");
        makeTask("content")->run();

        QCOMPARE(Fakes::readFile(elsewhere.filePath("precious.txt")), "keep me\n");
        const QString log = QDir(root()).filePath("content_migration.log");
        QVERIFY(!QFileInfo(log).isSymLink());
        QCOMPARE(Fakes::readFile(log), "overwrite\n");
    }

    // A log's name that is a second name of a file elsewhere gets a log of its own: the other
    // file keeps its content.
    void hardLinkedLogLeavesTheOtherFileAlone()
    {
        QTemporaryDir elsewhere;
        QVERIFY(Fakes::writeFile(elsewhere.filePath("precious.txt"), "keep me\n"));
        const QString log = QDir(root()).filePath("content_migration.log");
        QCOMPARE(::link(QFile::encodeName(elsewhere.filePath("precious.txt")).constData(),
                        QFile::encodeName(log).constData()),
                 0);
        setInterpreter("STDOUT", "overwrite\n");
        makeTask("content")->run();

        QCOMPARE(Fakes::readFile(elsewhere.filePath("precious.txt")), "keep me\n");
        QCOMPARE(Fakes::readFile(log), "overwrite\n");
    }

    // A pipe at the log's name is no log: the migration runs without one and never waits for a
    // reader of it.
    void aPipeAtTheLogsNameIsNoLog()
    {
        // The entry with the trailing bar is made as the pipe this test is named after.
        QVERIFY(Fakes::makeTree(root(), {"content_migration.log |"}));
        setInterpreter("STDOUT", "line\n");
        auto task = makeTask("content");
        // Running on a worker thread lets the test bound the wait, so a run blocked on opening the
        // pipe can't hang the test.
        std::unique_ptr<QThread> worker(QThread::create([&task] { task->run(); }));
        worker->start();
        const bool ended = worker->wait(30000);
        if (!ended) {
            // A reader ends the wait of a run that opened the pipe, and takes what it writes.
            const int reader = ::open(QFile::encodeName(QDir(root()).filePath("content_migration.log")).constData(),
                                      O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            // Once a reader has opened the pipe the blocked run can go on, so this wait needs no
            // limit.
            worker->wait();
            ::close(reader);
        }
        QVERIFY(ended);
        QVERIFY(m_report.logs.isEmpty());
        QVERIFY(!m_report.failed);
        QCOMPARE(Fakes::readProgramRuns(runLog()).size(), 1);
    }

    void stopEndsASleepingScript()
    {
        // The fake interpreter sleeps far longer than the test waits, so only the stop can end it
        // in time.
        setInterpreter("SLEEP_MS", "600000");
        auto task = makeTask("content");
        std::unique_ptr<QThread> worker(QThread::create([&task] { task->run(); }));
        worker->start();
        // Waits until the run is recorded, so the stop reaches a process that has started.
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(runLog()).size(), 1, 30000);

        Pr::stopSubtaskProcesses();
        QVERIFY(worker->wait(30000));
        // A stopped run counts as failed in both the report and the task.
        QVERIFY(m_report.failed);
        QVERIFY(task->hasFailed());
    }

    // What a script started and left running, deaf to the stop, is killed after the grace though
    // the script itself ended at once: nothing of the step writes into the project after it.
    void stopEndsWhatTheScriptStartedWhenTheScriptHasEnded()
    {
        const QString held = m_logs->filePath("held");
        const QString ready = m_logs->filePath("ready");
        const QString late = QDir(root()).filePath("late.txt");
        // Pipe whose write end the script's background child holds; read() reports its end only
        // when no writer is left.
        QCOMPARE(::mkfifo(QFile::encodeName(held).constData(), 0600), 0);
        // The interpreter becomes a shell script. It starts a background subshell that ignores
        // TERM, opens the pipe for writing, creates ready, sleeps 30 seconds and then writes
        // late.txt. The script waits for ready, then replaces itself with a long sleep.
        QVERIFY(QFile::remove(interpreter()));
        // What it started holds the pipe open while it lives.
        QVERIFY(Fakes::writeFile(interpreter(), QStringLiteral("#!/bin/sh\n"
                                                               "PATH=/usr/bin:/bin\n"
                                                               "( trap '' TERM; exec 3>'%1'; : >'%2'; sleep 30; "
                                                               "echo late >'%3' ) &\n"
                                                               "while [ ! -e '%2' ]; do sleep 0.01; done\n"
                                                               "exec sleep 100\n")
                                                    .arg(held, ready, late)
                                                    .toUtf8()));
        QVERIFY(QFile::setPermissions(interpreter(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The read end is opened first and without blocking, because opening a pipe for writing
        // blocks until some reader has it open.
        const int pipe = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(pipe >= 0);
        // Closes the read end on every exit path, failed checks included.
        const auto closed = qScopeGuard([pipe] { ::close(pipe); });
        auto task = makeTask("content");
        std::unique_ptr<QThread> worker(QThread::create([&task] { task->run(); }));
        worker->start();
        // ready appears only after the background child has opened the pipe, so the stop comes
        // while it holds it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ready), 30000);

        Pr::stopSubtaskProcesses();
        QVERIFY(worker->wait(30000));
        QVERIFY(m_report.failed);
        // The pipe ends once nothing the script started holds it.
        QCOMPARE(::fcntl(pipe, F_SETFL, 0), 0);
        char byte = 0;
        while (::read(pipe, &byte, 1) > 0) {
        }
        // The background child would only write late.txt after its sleep, so its absence shows it
        // was ended before then.
        QVERIFY(!QFileInfo::exists(late));
    }
};

QTEST_GUILESS_MAIN(tst_MigrationTasks)
#include "tst_migrationtasks.moc"
