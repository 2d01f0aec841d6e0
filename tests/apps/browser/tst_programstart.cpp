// The program as a child process against the local service running in this test.
#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: on a loaded machine a start has stalled for over 30 s between two log lines. Only a
// failing start ever waits this long.
constexpr int START_TIMEOUT_MS = 120000;

// Service paths that must not be requested before sign-in. The ready test checks six of them, plus
// /latestBrowser, for count and order.
const QStringList CATALOGUE_PATHS{"/sdks",    "/sdks/revoked", "/sdks/latest", "/addOns",
                                  "/demos",   "/docs",         "/assets",       "/tools",
                                  "/samples", "/templates",    "/latestBrowser"};

// One run of the program; the output of both channels is collected as it comes.
class Program
{
public:
    // Starts the child at once, with both channels merged into one buffer in arrival order. The
    // readyRead handler only runs while an event loop turns, and the qWaitFor calls in the wait
    // methods provide that loop.
    explicit Program(const QStringList &arguments, const QString &program = QStringLiteral(QUILLORY_PROGRAM),
                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
        m_process.start(program, arguments);
    }
    // Kills a child that is still running and reaps it, so no program from one test outlives the
    // Program object that started it.
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Searches the whole accumulated output on each poll, so a text split across two reads still
    // matches. Returns false once timeoutMs passes without a match.
    bool waitForOutput(const QString &text, int timeoutMs = START_TIMEOUT_MS)
    {
        return QTest::qWaitFor([&] { return output().contains(text); }, timeoutMs);
    }
    // True once the child is NotRunning, whether it exited or crashed. Callers check exitStatus
    // and exitCode themselves.
    bool waitForExit(int timeoutMs = START_TIMEOUT_MS)
    {
        return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    }
    // Decodes the whole buffer on every call, so a multibyte character split across two reads
    // still decodes correctly.
    QString output() const { return QString::fromUtf8(m_output); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Creates the parent folders first. Returns true only if the file opened and every byte was
// written. WriteOnly truncates any earlier content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Returns an empty array both for a missing file and for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sockets in a folder, by name.
QStringList socketsIn(const QString &folder)
{
    QStringList sockets;
    // System is needed because sockets are not regular files and would otherwise be left out of
    // the listing.
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status {};
        // lstat looks at the entry itself, so a symlink to a socket is not counted. An entry
        // removed after the listing makes lstat fail and is skipped.
        if (::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &status) == 0
            && S_ISSOCK(status.st_mode))
            sockets << name;
    }
    return sockets;
}

// The paths of all requests the service has recorded, in its order. Tests compare indexes in this
// list to check the order of requests, and init clears the log so the list covers one test.
QStringList requestedPaths(const Fakes::LocalServiceRunner &service)
{
    QStringList paths;
    for (const auto &request : service.requests())
        paths << QString::fromUtf8(request.path);
    return paths;
}

} // namespace

class tst_ProgramStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Checked before anything else, because init and the tests write and delete under the
        // standard configuration and data locations.
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QVERIFY2(m_service.isRunning(), qPrintable(m_service.errorString()));
        QVERIFY(m_files.isValid());
        // This mirror file points the program at the local service. Every start passes it through
        // --config, except the starts that test the option itself.
        m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
        QFile file(m_mirrors);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<browser><api><mirror id=\"local\" name=\"Local service\"><host>%1</host>"
                                  "</mirror></api></browser>")
                       .arg(m_service.url().toString())
                       .toUtf8());
    }

    // Each test starts with an empty request log, no configuration file and no statistics folder.
    // This way, counts, sign-in state and the statistics check only reflect that test's start.
    void init()
    {
        m_service.server().log().clear();
        QFile::remove(configFilePath());
        // With an empty login the statistics path ends in a slash, so its parent path is the
        // statistics folder itself, and the whole folder is removed.
        QDir(QFileInfo(statisticsFolder(QString())).path()).removeRecursively();
    }

    // With no stored session, the start stops at the sign-in state without asking for catalogues
    // or user info, yet still draws its first frame.
    void withoutTokenAsksForSignIn()
    {
        Program program({QStringLiteral("--config"), m_mirrors});
        QVERIFY2(program.waitForOutput(QStringLiteral("AuthRequiredState")), qPrintable(program.output()));
        const QStringList paths = requestedPaths(m_service);
        for (const QString &path : CATALOGUE_PATHS)
            QVERIFY2(!paths.contains(path), qPrintable(paths.join(' ')));
        QVERIFY(!paths.contains(QStringLiteral("/getUserInfo")));
        QVERIFY2(program.waitForOutput(QStringLiteral("First frame after")), qPrintable(program.output()));
        // Output that mentions a qrc:/ resource would be a QML warning or error from the main
        // view.
        QVERIFY2(!program.output().contains(QStringLiteral("qrc:/")), qPrintable(program.output()));
    }

    void storedTokenReachesReady_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("statistics");
        QTest::newRow("demo, who asks for statistics") << "demo" << true;
        QTest::newRow("developer, who does not") << "developer" << false;
    }
    void storedTokenReachesReady()
    {
        QFETCH(QString, login);
        QFETCH(bool, statistics);
        // signIn returns a token the service accepts. Stored as the session, it lets the start
        // skip sign-in.
        writeConfig({{"session", QJsonObject{{"authid", QString::fromLatin1(m_service.signIn(login))},
                                             {"username", login}}}});
        Program program({QStringLiteral("--config"), m_mirrors});
        QVERIFY2(program.waitForOutput(QStringLiteral("Ready after")), qPrintable(program.output()));
        const QStringList paths = requestedPaths(m_service);
        QVERIFY2(paths.indexOf("/getUserInfo") >= 0, qPrintable(paths.join(' ')));
        // /cdns is fetched exactly once, and only after /getUserInfo. indexOf gives the first
        // occurrence of each path.
        QCOMPARE(paths.count("/cdns"), 1);
        QVERIFY(paths.indexOf("/getUserInfo") < paths.indexOf("/cdns"));
        // Each of these catalogues is fetched exactly once, after the user info. The other
        // catalogue paths are not checked here.
        for (const char *catalogue : {"/sdks", "/sdks/revoked", "/sdks/latest", "/demos", "/assets", "/templates"}) {
            QVERIFY2(paths.count(catalogue) == 1, catalogue);
            QVERIFY(paths.indexOf(catalogue) > paths.indexOf("/getUserInfo"));
        }
        QVERIFY(!program.output().contains(QStringLiteral("AuthRequiredState")));
        // Statistics start at the end of the start, after the ready state is logged.
        QTRY_COMPARE(QFileInfo::exists(statisticsFolder(login)), statistics);
        // The main view with the pages of this build, without a QML warning or error.
        QVERIFY2(program.waitForOutput(QStringLiteral("First frame after")), qPrintable(program.output()));
        // Checked again after the first frame is logged, because QML messages can come after the
        // ready state.
        QVERIFY2(!program.output().contains(QStringLiteral("qrc:/")), qPrintable(program.output()));
        // The self-update check starts with the ready session.
        QTRY_COMPARE(requestedPaths(m_service).count("/latestBrowser"), 1);
        // A fresh copy, since the earlier list was taken before the update check was sent.
        const QStringList checked = requestedPaths(m_service);
        QVERIFY(checked.indexOf("/latestBrowser") > checked.indexOf("/cdns"));
    }

    void secondStartForwardsItsLink_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("forwarded");
        // An unrelated option comes first and the scheme is in capitals. The primary must log the
        // link exactly as given.
        QTest::newRow("link, scheme in capitals")
            << QStringList{"--x", "BRAKMORSDK://navigate?asset=a"} << "BRAKMORSDK://navigate?asset=a";
        // Without a link, the second start still exits with code 0, and the primary must log
        // nothing forwarded.
        QTest::newRow("no link") << QStringList{"plain"} << QString();
    }
    void secondStartForwardsItsLink()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, forwarded);
        Program primary({QStringLiteral("--config"), m_mirrors});
        // Waiting for the sign-in state makes sure the primary is up before the second start looks
        // for it.
        QVERIFY2(primary.waitForOutput(QStringLiteral("AuthRequiredState")), qPrintable(primary.output()));

        Program second(arguments);
        QVERIFY(second.waitForExit());
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        if (forwarded.isEmpty()) {
            // There is nothing to wait for, so a fixed pause gives a forwarded link time to arrive
            // before the test checks that none did.
            QTest::qWait(200);
            QVERIFY(!primary.output().contains(QStringLiteral("Link from instance")));
        } else {
            QVERIFY2(primary.waitForOutput(forwarded), qPrintable(primary.output()));
        }
    }

    // A start on the data of a running program that cannot reach it, from another session or with
    // the running one's socket gone, says so in the language its configuration holds and goes no
    // further: the user's files stay as they were, its own configuration folder too, and the
    // running program keeps its socket. A configuration file that is a pipe is not waited on.
    void aStartThatCannotReachTheRunningProgramSaysSo_data()
    {
        QTest::addColumn<bool>("otherRuntime");
        QTest::addColumn<bool>("otherConfiguration");
        QTest::addColumn<bool>("pipeForConfiguration");
        QTest::addColumn<QString>("refusal");
        // The primary's configuration sets "de". A second start that reads the same configuration
        // refuses in German. A start given another configuration folder has no language set and
        // refuses in English.
        const QString german = QStringLiteral("Quillory läuft für diesen Benutzer bereits");
        const QString english = QStringLiteral("Quillory is already running for this user");
        QTest::newRow("another runtime folder") << true << false << false << german;
        QTest::newRow("the socket file gone") << false << false << false << german;
        QTest::newRow("another configuration folder, the same data folder") << false << true << false << english;
        QTest::newRow("another configuration folder whose file is a pipe") << false << true << true << english;
    }
    void aStartThatCannotReachTheRunningProgramSaysSo()
    {
        QFETCH(bool, otherRuntime);
        QFETCH(bool, otherConfiguration);
        QFETCH(bool, pipeForConfiguration);
        QFETCH(QString, refusal);
        writeConfig(QJsonObject{{QStringLiteral("browser-settings"),
                                 QJsonObject{{QStringLiteral("language"), QStringLiteral("de")}}}});
        Program primary({QStringLiteral("--config"), m_mirrors});
        QVERIFY2(primary.waitForOutput(QStringLiteral("First frame after")), qPrintable(primary.output()));
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QStringList sockets = socketsIn(runtime);
        // Exactly one socket, the primary's, before anything is changed.
        QCOMPARE(sockets.size(), 1);
        // When neither the runtime folder nor the configuration folder differs, the only thing
        // that keeps the second start from reaching the primary is its removed socket.
        const bool socketGone = !otherRuntime && !otherConfiguration;
        if (socketGone)
            QVERIFY(QFile::remove(QDir(runtime).filePath(sockets.first())));
        QTemporaryDir otherRuntimeFolder;
        // Owner-only access, as the XDG rules require for a runtime folder.
        QVERIFY(QFile::setPermissions(otherRuntimeFolder.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (otherRuntime)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntimeFolder.path());
        QTemporaryDir otherConfigurationFolder;
        if (otherConfiguration)
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), otherConfigurationFolder.path());
        // The path is computed in every row, but the pipe is only made where the row asks for it.
        const QString pipe = QDir(otherConfigurationFolder.path()).filePath(QStringLiteral("brakmor/browser.json"));
        if (pipeForConfiguration) {
            QVERIFY(QDir().mkpath(QFileInfo(pipe).path()));
            // A FIFO with no writer: opening it for reading would block. So the refusal appearing
            // shows that the start did not wait on it.
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        }
        // The guard makes the folders of its lock before it knows whether it may take it; all else
        // of that configuration stays as it was.
        const QStringList otherConfigurationBefore = Fakes::snapshotTree(otherConfigurationFolder.path());
        // Takes a new snapshot and drops the entries under the two lock folders, but only if those
        // folders were absent before. Newly made lock folders are then allowed, while any other
        // change still fails the comparison.
        const auto withoutNewLockFolders = [&otherConfigurationFolder, &otherConfigurationBefore] {
            QStringList entries = Fakes::snapshotTree(otherConfigurationFolder.path());
            for (const QString &folder : {QStringLiteral("brakmor folder "), QStringLiteral("brakmor/browser folder ")}) {
                const auto isFolder = [&folder](const QString &entry) { return entry.startsWith(folder); };
                if (std::none_of(otherConfigurationBefore.cbegin(), otherConfigurationBefore.cend(), isFolder))
                    entries.erase(std::remove_if(entries.begin(), entries.end(), isFolder), entries.end());
            }
            return entries;
        };
        // Held still, so that whatever changes is the second start's doing; it still holds its lock.
        const pid_t primaryPid = pid_t(primary.process().processId());
        QCOMPARE(::kill(primaryPid, SIGSTOP), 0);
        // Resumes the primary if a check below returns early, so it is not left stopped.
        auto resume = qScopeGuard([primaryPid] { ::kill(primaryPid, SIGCONT); });
        const QStringList before = userFiles();

        Program second({QStringLiteral("--config"), m_mirrors, QStringLiteral("brakmorsdk://navigate?asset=a")},
                       QStringLiteral(QUILLORY_PROGRAM), environment);
        QVERIFY2(second.waitForOutput(refusal), qPrintable(second.output()));
        // No application state and no migration in the output: the second start refuses before any
        // of that begins.
        QVERIFY2(!second.output().contains(QStringLiteral("Application state")), qPrintable(second.output()));
        QVERIFY2(!second.output().contains(QStringLiteral("migration")), qPrintable(second.output()));
        const QStringList after = userFiles();
        QVERIFY2(after == before, qPrintable(after.join('\n') + "\n---\n" + before.join('\n')));
        // The other runtime folder stays empty, so the second start made no socket of its own
        // there.
        QCOMPARE(QDir(otherRuntimeFolder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        // The primary's socket is still there, or still absent where the test removed it.
        QCOMPARE(socketsIn(runtime), socketGone ? QStringList() : sockets);
        QCOMPARE(withoutNewLockFolders(), otherConfigurationBefore);
        // The guard is dismissed and SIGCONT is sent by hand, so its result can be checked.
        resume.dismiss();
        QCOMPARE(::kill(primaryPid, SIGCONT), 0);
        // Gives any link the second start might have forwarded time to be logged. None may be.
        QTest::qWait(300);
        QVERIFY2(!primary.output().contains(QStringLiteral("Link from instance")), qPrintable(primary.output()));
        QVERIFY(primary.process().state() == QProcess::Running);
    }

    // Something else than a file where the lock belongs: the start is not held by it and says which
    // it is, in the language its configuration holds; what the user has stays as it was.
    void aLockThatIsNotAFileIsNamed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a pipe") << QStringLiteral("instance.lock |");
        QTest::newRow("a folder") << QStringLiteral("instance.lock/");
    }
    void aLockThatIsNotAFileIsNamed()
    {
        QFETCH(QString, entry);
        writeConfig(QJsonObject{{QStringLiteral("browser-settings"),
                                 QJsonObject{{QStringLiteral("language"), QStringLiteral("de")}}}});
        const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("brakmor/browser"));
        const QString lock = QDir(folder).filePath(QStringLiteral("instance.lock"));
        // A start killed before this one may have left its lock.
        QFile::remove(lock);
        // Puts the pipe or folder that the row names where the lock file belongs.
        QVERIFY(Fakes::makeTree(folder, {entry}));
        // Runs on every way out of the test, so the next test finds no lock left there, whether
        // the entry is a pipe, a file or a folder.
        const auto clear = qScopeGuard([&folder, &lock] {
            Fakes::releasePipes(folder);
            ::unlink(QFile::encodeName(lock).constData());
            QDir(lock).removeRecursively();
        });
        // The guard makes the folders of its locks before it looks at them.
        QVERIFY(QDir().mkpath(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                  .filePath(QStringLiteral("brakmor/browser"))));
        const QStringList before = userFiles();

        Program refused({QStringLiteral("--config"), m_mirrors});
        // The path stands whole in any sentence, between isolates of left-to-right text.
        const bool said = refused.waitForOutput(QStringLiteral("Quillory kann seine Sperrdatei \u2066%1\u2069 nicht verwenden").arg(lock));
        // Done before the assertion, so it happens whether or not the message came.
        Fakes::releasePipes(folder);
        QVERIFY2(said, qPrintable(refused.output()));
        QVERIFY2(!refused.output().contains(QStringLiteral("Application state")), qPrintable(refused.output()));
        QCOMPARE(userFiles(), before);
    }

    // Updater, cut short, left its journal in the installation: the program brings the
    // installation back before anything else or, when it cannot, says so and goes no further.
    void anInterruptedUpdateIsRecoveredFirst_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("recovered") << true;
        QTest::newRow("journal that cannot be trusted") << false;
    }
    void anInterruptedUpdateIsRecoveredFirst()
    {
        QFETCH(bool, trusted);
        QTemporaryDir dir;
        const QString install = dir.filePath(QStringLiteral("install"));
        // The copy sits in browser2 inside the install folder. The journal and the updated files
        // sit in the install folder itself.
        const QString program = install + QStringLiteral("/browser2/Quillory");
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        QVERIFY(QFile::copy(QStringLiteral(QUILLORY_PROGRAM), program));
        const QString backup = dir.filePath(QStringLiteral("backup/quillory-backup-a1b2c3"));
        QVERIFY(writeFile(install + "/data.txt", "new\n"));
        QVERIFY(writeFile(install + "/added.txt", "added\n"));
        QVERIFY(writeFile(backup + "/data.txt", "old\n"));
        // In the replace phase, data.txt existed before the update, so it is restored from the
        // backup: "new" goes back to "old". added.txt did not exist, so it is deleted.
        const QJsonObject journal{{"phase", "replace"},
                                  {"backup", backup},
                                  {"files", QJsonArray{QJsonObject{{"path", "data.txt"}, {"existed", true}},
                                                       QJsonObject{{"path", "added.txt"}, {"existed", false}}}},
                                  {"folders", QJsonArray()}};
        const QString journalPath = install + "/.update-journal";
        // The untrusted row writes bytes that are not JSON at all.
        QVERIFY(writeFile(journalPath, trusted ? QJsonDocument(journal).toJson() : QByteArray("not a journal")));

        Program started({QStringLiteral("--config"), m_mirrors}, program);

        if (trusted) {
            QVERIFY2(started.waitForOutput(QStringLiteral("AuthRequiredState")), qPrintable(started.output()));
            QCOMPARE(readFile(install + "/data.txt"), QByteArray("old\n"));
            QVERIFY(!QFileInfo::exists(install + "/added.txt"));
            QVERIFY(!QFileInfo::exists(journalPath));
            QVERIFY(!QFileInfo::exists(backup));
            return;
        }
        QVERIFY2(started.waitForOutput(QStringLiteral("could not be restored. Reinstall Quillory.")),
                 qPrintable(started.output()));
        QVERIFY(QFileInfo::exists(journalPath));
        QCOMPARE(readFile(install + "/data.txt"), QByteArray("new\n"));
        // No request reached the service, so the refusal comes before any network step.
        QCOMPARE(requestedPaths(m_service), QStringList());
        QVERIFY(!started.output().contains(QStringLiteral("Application state")));
    }

    void startsThatEndAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mirrorFile");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("unknown option") << QStringList{"--no-such-option"} << QString() << 1
                                        << "no-such-option";
        // The path of a malformed mirror file is appended after --config. The empty diagnostic is
        // contained in any output, so only exit code 1 and the absent first frame are really
        // checked here.
        QTest::newRow("malformed mirror file") << QStringList{"--config"} << "<browser><api>" << 1 << "";
    }
    void startsThatEndAtOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mirrorFile);
        QFETCH(int, exitCode);
        QFETCH(QString, diagnostic);
        // The first row passes QString(), which is null, so only the second row writes a file.
        if (!mirrorFile.isNull()) {
            const QString path = m_files.filePath(QStringLiteral("malformed.xml"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(mirrorFile.toUtf8());
            arguments << path;
        }
        Program program(arguments);
        QVERIFY(program.waitForExit());
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), exitCode);
        QVERIFY2(program.output().contains(diagnostic), qPrintable(program.output()));
        QVERIFY(!program.output().contains(QStringLiteral("First frame")));
    }

    // The program that scripts/run packs as the update is the build and version the local service
    // offers, so that after the update the service offers nothing more, and the release notes and
    // About name one version.
    void nextBuildIsTheOfferedBuild()
    {
        const QByteArray catalogue = readFile(QStringLiteral(QUILLORY_LOCALSERVICE_DEFAULT_DATA "/browsers.json"));
        // The linux entry in the service's default browsers.json gives the build and version it
        // offers.
        const QString offered = QJsonDocument::fromJson(catalogue)["linux"]["build"].toString();
        const QString version = QJsonDocument::fromJson(catalogue)["linux"]["version"].toString();
        QVERIFY(!offered.isEmpty());
        QVERIFY(!version.isEmpty());
        const QString path = m_files.filePath(QStringLiteral("unreadable.xml"));
        // A malformed mirror file makes the start end at once, and the version line must already
        // be printed by then.
        QVERIFY(writeFile(path, "<browser><api>"));

        Program program({QStringLiteral("--config"), path}, QStringLiteral(QUILLORY_NEXT_BUILD));
        QVERIFY(program.waitForExit());
        // Exact form expected: "version: <version> , build: <build>" followed by a newline.
        QVERIFY2(program.output().contains(QStringLiteral("version: ") + version + QStringLiteral(" , build: ") + offered
                                           + '\n'),
                 qPrintable(program.output()));
    }

    // An empty option names the mirror file beside the program, which the build puts there.
    void emptyConfigOptionReadsTheFileBesideTheProgram()
    {
        // Precondition: the mirror file next to the program must exist.
        QVERIFY(QFile::exists(QFileInfo(QStringLiteral(QUILLORY_PROGRAM)).dir().filePath("browser.xml")));
        // QString() passes an empty argument as the value of --config.
        Program program({QStringLiteral("--config"), QString()});
        QVERIFY2(program.waitForOutput(QStringLiteral("AuthRequiredState")), qPrintable(program.output()));
    }

private:
    // The configuration file the program reads from the standard configuration location.
    // writeConfig and init both use this path.
    static QString configFilePath()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("brakmor/browser.json"));
    }

    // What a user could see of the configuration and data folders, the running program's logs left
    // out.
    static QStringList userFiles()
    {
        QStringList files;
        // Both the configuration and the data location are covered, so a change in either one
        // fails a before-and-after comparison.
        for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
            const QString root = QDir(QStandardPaths::writableLocation(location)).filePath(QStringLiteral("brakmor"));
            for (const QString &line : Fakes::snapshotTree(root)) {
                if (!line.contains(QRegularExpression(QStringLiteral("\\.log "))))
                    files << line;
            }
        }
        return files;
    }

    static QString statisticsFolder(const QString &login)
    {
        // With an empty login this gives the statistics folder followed by a slash, which init
        // relies on.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("brakmor/browser/statistics/") + login);
    }

    // Creates the parent folder first and replaces any earlier file. A failed QVERIFY here returns
    // from this helper only.
    static void writeConfig(const QJsonObject &content)
    {
        QDir().mkpath(QFileInfo(configFilePath()).path());
        QFile file(configFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(content).toJson());
    }

    // Started with the test object and shared by all tests. init clears its request log.
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    // Path of the mirror file that initTestCase writes, passed to most starts through --config.
    QString m_mirrors;
};

QTEST_GUILESS_MAIN(tst_ProgramStart)

#include "tst_programstart.moc"
