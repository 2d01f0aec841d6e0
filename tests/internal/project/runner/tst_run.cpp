/*
 * Tests Pr::run and RunError on their own, without a project or a runner. Each test fills a
 * RunOpts by hand, usually puts a fake program at its binary path, and compares what run returns
 * and what the fake recorded in runs.log with the expected program, arguments from Pr::createArgs,
 * working folder and library path. init gives every test a new temporary folder, points
 * FAKE_PROGRAM_LOG at its log and clears FAKE_CRASH and FAKE_EXIT, which one test sets.
 * ScopedVariable changes LD_LIBRARY_PATH or PATH for a single test and restores its earlier state,
 * telling unset apart from empty.
 */
#include <project/runner/CommandLine.h>
#include <project/runner/Run.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Needed so that an optional value can be a data column; the rows must tell an unset variable from
// an empty one.
Q_DECLARE_METATYPE(tl::optional<QByteArray>)

namespace {

const QByteArray LOG_VARIABLE = "FAKE_PROGRAM_LOG";

// Puts a variable in place for one test and restores it afterwards.
class ScopedVariable
{
public:
    // Whether the variable was set is recorded before it changes, so the destructor can unset it
    // again rather than leave it empty.
    ScopedVariable(const char *name, const tl::optional<QByteArray> &value)
        : m_name(name), m_old(qEnvironmentVariableIsSet(name) ? tl::make_optional(qgetenv(name))
                                                              : tl::nullopt)
    {
        set(value);
    }
    ~ScopedVariable() { set(m_old); }

private:
    // nullopt unsets the variable, while an empty QByteArray sets it to an empty value.
    void set(const tl::optional<QByteArray> &value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char *m_name;
    tl::optional<QByteArray> m_old;
};

} // namespace

class TestRun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv(LOG_VARIABLE, logPath().toLocal8Bit());
        qunsetenv("FAKE_CRASH");
        qunsetenv("FAKE_EXIT");
    }

    // Worked example: rpath /r1 and /r2 with an old value of /old give "/r1:/r2:/old". An unset or
    // empty old value gives just "/r1:/r2", with no trailing colon.
    void theEngineStartsWithItsCommandLine_data()
    {
        QTest::addColumn<tl::optional<QByteArray>>("oldLibraryPath");
        QTest::addColumn<QString>("libraryPath");
        QTest::newRow("old value after the folders")
            << tl::make_optional(QByteArray("/old")) << "/r1:/r2:/old";
        QTest::newRow("old value unset") << tl::optional<QByteArray>() << "/r1:/r2";
        QTest::newRow("old value empty") << tl::make_optional(QByteArray()) << "/r1:/r2";
    }

    // The expected info line in the "Project" category reads "Command: <binPath>/<binName>; Args:
    // <args joined by blanks>, Cwd: <binPath>".
    void theEngineStartsWithItsCommandLine()
    {
        QFETCH(tl::optional<QByteArray>, oldLibraryPath);
        QFETCH(QString, libraryPath);
        const ScopedVariable old("LD_LIBRARY_PATH", oldLibraryPath);
        Pr::RunOpts opts = engineOpts();
        opts.rpath = QStringList{"/r1", "/r2"};
        opts.world = "city";

        Fakes::LogCapture log;
        QVERIFY(Pr::run(opts, m_fs));

        const Fakes::ProgramRun run = awaitRun();
        QCOMPARE(run.program, opts.binName);
        QCOMPARE(run.arguments, Pr::createArgs(opts));
        // The expected folder goes through canonicalPath, which resolves symbolic links in the
        // temporary path.
        QCOMPARE(run.workingFolder, QDir(opts.binPath).canonicalPath());
        QCOMPARE(run.libraryPath, libraryPath);
        QCOMPARE(log.texts(QtInfoMsg, "Project"),
                 QStringList{QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                                 .arg(opts.binPath + "/" + opts.binName,
                                      Pr::createArgs(opts).join(' '), opts.binPath)});
    }

    // A program that crashes or exits with code 3 straight after starting must still make run
    // succeed.
    void anEngineThatEndsAtOnceCountsAsStarted_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("crash") << QByteArray("FAKE_CRASH") << QByteArray("1");
        QTest::newRow("exit 3") << QByteArray("FAKE_EXIT") << QByteArray("3");
    }

    void anEngineThatEndsAtOnceCountsAsStarted()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        qputenv(variable, value);
        QVERIFY(Pr::run(engineOpts(), m_fs));
        awaitRun();
    }

    // No file at all: the error is ApplicationNotFound, naming binPath and binName joined into one
    // full path.
    void aMissingBinaryIsNamedWithItsFullPath()
    {
        Pr::RunOpts opts;
        opts.binPath = m_dir->filePath("bin");
        opts.binName = "App_x64";
        const Pr::RunResult result = Pr::run(opts, m_fs);
        QVERIFY(!result);
        const auto *payload = result.error().as<Pr::ApplicationNotFoundPayload>();
        QVERIFY(payload);
        QCOMPARE(payload->path, m_dir->filePath("bin/App_x64"));
    }

    // makeTree creates the file but not as a fake program; run must fail with LaunchFailed, the
    // full path and a non-empty message.
    void aBinaryThatCannotBeExecutedFailsWithTheSystemsText()
    {
        QVERIFY(Fakes::makeTree(m_dir->path(), {"bin/App_x64"}));
        Pr::RunOpts opts;
        opts.binPath = m_dir->filePath("bin");
        opts.binName = "App_x64";
        const Pr::RunResult result = Pr::run(opts, m_fs);
        QVERIFY(!result);
        const auto *payload = result.error().as<Pr::LaunchFailedPayload>();
        QVERIFY(payload);
        QCOMPARE(payload->path, m_dir->filePath("bin/App_x64"));
        QVERIFY(!payload->message.isEmpty());
    }

    // binKind is stored as an int to serve as a column. In leadingArguments, "@" stands for the
    // temporary folder and is replaced before the comparison. An empty program means run is
    // expected to fail with DotnetNotFound.
    void dotnetBuilds_data()
    {
        QTest::addColumn<int>("binKind");
        QTest::addColumn<QString>("binName");
        QTest::addColumn<bool>("withDotnet");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("leadingArguments");

        QTest::newRow("assembly without dotnet")
            << int(Pr::RunOpts::CsAssembly) << "App_x64.dll" << false << QString() << QStringList();
        QTest::newRow("assembly") << int(Pr::RunOpts::CsAssembly) << "App_x64.dll" << true
                                  << "dotnet" << QStringList{"@/bin/App_x64.dll"};
        // An upper-case .CSPROJ must still be started through "dotnet run".
        QTest::newRow("project in capitals")
            << int(Pr::RunOpts::CsProject) << "X.CSPROJ" << true << "dotnet"
            << QStringList{"run", "@/bin/X.CSPROJ"};
        // A project-kind binary ending in .exe, and a native .dll, run directly, so dotnet is not
        // needed on PATH.
        QTest::newRow("old sample executable without dotnet")
            << int(Pr::RunOpts::CsProject) << "Sample.exe" << false << "Sample.exe" << QStringList();
        QTest::newRow("native dll without dotnet")
            << int(Pr::RunOpts::Native) << "Lib.dll" << false << "Lib.dll" << QStringList();
    }

    void dotnetBuilds()
    {
        QFETCH(int, binKind);
        QFETCH(QString, binName);
        QFETCH(bool, withDotnet);
        QFETCH(QString, program);
        QFETCH(QStringList, leadingArguments);

        const QString pathFolder = m_dir->filePath("path");
        QVERIFY(QDir().mkpath(pathFolder));
        if (withDotnet)
            QVERIFY(!Fakes::installFakeProgram(pathFolder, "dotnet").isEmpty());
        // PATH holds only the test folder, so dotnet is found only in rows that install it.
        const ScopedVariable path("PATH", pathFolder.toLocal8Bit());
        QVERIFY(!Fakes::installFakeProgram(m_dir->filePath("bin"), binName).isEmpty());

        Pr::RunOpts opts;
        opts.sdkVersion = 53;
        opts.binKind = quint8(binKind);
        opts.binPath = m_dir->filePath("bin");
        opts.binName = binName;
        const Pr::RunResult result = Pr::run(opts, m_fs);
        if (program.isEmpty()) {
            QVERIFY(!result);
            QCOMPARE(result.error().payload()->type(), Pr::RunErrorType::DotnetNotFound);
            return;
        }
        QVERIFY(result);
        const Fakes::ProgramRun run = awaitRun();
        QCOMPARE(run.program, program);
        for (QString &argument : leadingArguments)
            argument.replace("@", m_dir->path());
        // The dotnet arguments come before the engine's own arguments.
        QCOMPARE(run.arguments, leadingArguments + Pr::createArgs(opts));
        QCOMPARE(run.workingFolder, QDir(opts.binPath).canonicalPath());
    }

    // A copied RunError must own a separate payload with the same fields. After it is assigned an
    // empty error, copying it must give a null payload.
    void runErrorsCopyTheirPayload()
    {
        const Pr::RunError error =
            Pr::RunError::make<Pr::ConfigurationMismatchPayload>("/a", "/b", true);
        Pr::RunError copy = error;
        QVERIFY(copy.payload() != error.payload());
        QCOMPARE(copy.as<Pr::ConfigurationMismatchPayload>()->otherPath, QStringLiteral("/b"));
        QVERIFY(copy.as<Pr::ConfigurationMismatchPayload>()->debug);
        copy = Pr::RunError();
        QVERIFY(!Pr::RunError(copy).payload());
    }

private:
    QString logPath() const { return m_dir->filePath("runs.log"); }

    // QVERIFY returns from the function it sits in, so it is wrapped in a lambda that returns
    // void, leaving this function free to return opts.
    Pr::RunOpts engineOpts()
    {
        Pr::RunOpts opts;
        opts.sdkVersion = 53;
        opts.binPath = m_dir->filePath("bin");
        opts.binName = "Demo_x64";
        [&] { QVERIFY(!Fakes::installFakeProgram(opts.binPath, opts.binName).isEmpty()); }();
        return opts;
    }

    // Gives a default ProgramRun when nothing was recorded, so a failed wait leads to failing
    // comparisons rather than first() on an empty list.
    Fakes::ProgramRun awaitRun()
    {
        // A detached start leaves no trace but the record of the program.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(logPath()).size(), 1, 20000); }();
        const auto runs = Fakes::readProgramRuns(logPath());
        return runs.isEmpty() ? Fakes::ProgramRun{} : runs.first();
    }

    // Declared before m_fs, so it is constructed first; m_fs keeps a reference to it.
    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs the tests under a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestRun)
#include "tst_run.moc"
