// A program killed with a queued creation or configure loses nothing: the next start issues the
// request again, once, and it completes. The program is a child (saved-requests-child) against the
// local service of this test, signed in as the demo account; the functions run in order, the
// second on the SDK that the first installed.
#include <browser/app/project_creator/ProjectCreatorSerializer.h>

#include <project/pipelines/private/CreationFolder.h>

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/fs/ProjectState.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramChild.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/standins/FakeProgram.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QByteArray SDK_ID = "tier0_bin_linux-2.19.0";
constexpr int RUN_WAIT_MS = 120000;

QString requestsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("project-creation-requests.cfg"));
}

QStringList savedCreations()
{
    QFile file(requestsPath());
    QStringList ids;
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    if (const auto data = App::ProjectCreatorSerializer::load(file)) {
        for (const auto &request : data->creates)
            ids << request.configuration.id;
    }
    return ids;
}

} // namespace

class tst_SavedRequestKills : public QObject
{
    Q_OBJECT

    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;

    QString projectFolder(const QString &id) const { return m_files.filePath(QStringLiteral("projects/") + id); }
    QString projectFile(const QString &id) const { return projectFolder(id) + QLatin1Char('/') + id + ".project"; }
    QString programLog() const { return m_files.filePath(QStringLiteral("programs.log")); }
    QString backupFolder(const QString &id) const { return m_files.filePath(QStringLiteral("backups/") + id); }

    // The stand-in of the SDK's packer, which stalls when slow; empty when no SDK is installed.
    // Each run packs anew: an archive cached by an earlier one would be copied instead.
    QProcessEnvironment packer(bool slow, const QString &name = {}) const
    {
        const QString sdk = Fakes::installedSdkFolder();
        if (sdk.isEmpty() || Fakes::installFakeProgram(sdk + QStringLiteral("/bin"), QStringLiteral("brk_x64")).isEmpty())
            return {};
        QDir(sdk + QStringLiteral("/.cache")).removeRecursively();
        QFile::remove(programLog());
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("FAKE_PROGRAM_LOG"), programLog());
        if (slow)
            environment.insert(QStringLiteral("FAKE_BRK_X64_SLEEP_MS"), QStringLiteral("60000"));
        if (!name.isEmpty())
            environment.insert(QStringLiteral("SAVED_REQUESTS_NAME"), name);
        return environment;
    }

    bool packing() const
    {
        const auto runs = Fakes::readProgramRuns(programLog());
        return std::any_of(runs.cbegin(), runs.cend(),
                           [](const Fakes::ProgramRun &run) { return run.program.endsWith("brk_x64"); });
    }

    void start(QProcess &child, const QByteArray &mode, const QString &id,
               const QProcessEnvironment &extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SAVED_REQUESTS_MODE"), QString::fromLatin1(mode));
        environment.insert(QStringLiteral("SAVED_REQUESTS_ID"), id);
        environment.insert(QStringLiteral("SAVED_REQUESTS_FOLDER"), projectFolder(id));
        environment.insert(QStringLiteral("SAVED_REQUESTS_SDK"), QString::fromLatin1(SDK_ID));
        environment.insert(QStringLiteral("SAVED_REQUESTS_BACKUP"), backupFolder(id));
        environment.insert(extra);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(SAVED_REQUESTS_CHILD),
                    {QStringLiteral("--config"), m_files.filePath(QStringLiteral("browser.xml"))});
    }

    // Queues the creation in a child and kills it, with its child programs, once `cut` holds.
    bool killCreationWhen(const QString &id, const std::function<bool()> &cut,
                          const QProcessEnvironment &extra = {}, const QByteArray &mode = "create") const
    {
        QProcess child;
        start(child, mode, id, extra);
        if (!child.waitForStarted())
            return false;
        const bool killed = Fakes::killChildWhen(child, cut, RUN_WAIT_MS);
        if (!killed)
            qWarning().noquote() << "The child ended first:" << child.exitCode() << child.readAllStandardOutput();
        return killed;
    }

    // Runs the program until its request ended, by default the saved one; what the creator
    // announced.
    QStringList runToEnd(const QString &id, int *exitCode, const QByteArray &mode = "resume",
                         const QProcessEnvironment &extra = {}) const
    {
        QProcess child;
        start(child, mode, id, extra);
        if (!child.waitForFinished(RUN_WAIT_MS) || child.exitStatus() != QProcess::NormalExit) {
            child.kill();
            child.waitForFinished();
            *exitCode = -1;
        } else {
            *exitCode = child.exitCode();
        }
        return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = Fakes::prepareSignedInProgramRun(m_service, m_files.filePath(QStringLiteral("browser.xml")),
                                                               QStringLiteral("demo"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Killed while the SDK downloads: the next start issues the creation again, the download goes
    // on from where it was, and the project is made.
    void killedWhileItsSdkDownloads()
    {
        m_service.addSwitch(LocalService::Switch::throttle(256, 20ms).onPath("/downloadSdk"));
        QVERIFY(killCreationWhen("k-sdk", [] { return Fakes::partialDownloadSize() > 2048; }));
        QCOMPARE(savedCreations(), QStringList{"k-sdk"});
        m_service.server().switches().clear();

        int exitCode = -1;
        const QStringList announced = runToEnd("k-sdk", &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(announced.filter(QStringLiteral("started")), QStringList{"started k-sdk"});
        QVERIFY(announced.contains(QStringLiteral("finished k-sdk")));
        QVERIFY(QFile::exists(projectFile("k-sdk")));
        QVERIFY(!QFile::exists(requestsPath()));
        QByteArrayList ranges;
        for (const auto &request : m_service.requests()) {
            if (request.path == "/downloadSdk")
                ranges << request.header("Range");
        }
        QCOMPARE(ranges.size(), 2);
        QVERIFY2(ranges.at(1).startsWith("bytes=") && ranges.at(1) != "bytes=0-", ranges.at(1).constData());
    }

    // Killed while the project task packs the engine's data: the next start issues the creation
    // again, and it completes in the folder it marked, under the same name.
    void killedInItsProjectTask()
    {
        const QProcessEnvironment slowPacker = packer(true);
        QVERIFY2(!slowPacker.isEmpty(), "the SDK of the first kill is not installed");
        QVERIFY(killCreationWhen("k-task", [this] { return packing(); }, slowPacker));
        QCOMPARE(savedCreations(), QStringList{"k-task"});
        QCOMPARE(Fakes::readFile(projectFolder("k-task") + "/" + Pr::Private::CREATION_MARKER), QByteArray("k-task\nmade"));
        QVERIFY(!QFile::exists(projectFile("k-task")));

        int exitCode = -1;
        const QStringList announced = runToEnd("k-task", &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(announced.filter(QStringLiteral("started")), QStringList{"started k-task"});
        QVERIFY(QFile::exists(projectFile("k-task")));
        QVERIFY(!QFile::exists(projectFolder("k-task") + "/" + Pr::Private::CREATION_MARKER));
        QCOMPARE(QDir(m_files.filePath(QStringLiteral("projects"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"k-sdk", "k-task"}));
        QVERIFY(!QFile::exists(requestsPath()));
    }

    // Killed while the configure packs, after its backup: the next start goes on with the
    // configure alone. The project then equals one configured without a kill from the same start,
    // not a second configure on top, and the backup is the project as it was before.
    void killedInItsConfigure()
    {
        const QString name = QStringLiteral("kconf");
        int exitCode = -1;
        // Both projects are made by the same SDK and packer.
        if (Fakes::installedSdkFolder().isEmpty()) {
            runToEnd("k-first", &exitCode, "create");
            QCOMPARE(exitCode, 0);
        }
        for (const QString &id : {QStringLiteral("k-conf"), QStringLiteral("k-ref")}) {
            runToEnd(id, &exitCode, "create", packer(false, name));
            QCOMPARE(exitCode, 0);
        }
        const QString file = name + QStringLiteral(".project");
        const QStringList before = Fakes::snapshotTree(projectFolder("k-conf"));
        QCOMPARE(Fakes::projectState(projectFolder("k-conf"), file, {"k-conf"}),
                 Fakes::projectState(projectFolder("k-ref"), file, {"k-ref"}));
        runToEnd("k-ref", &exitCode, "configure", packer(false, name));
        QCOMPARE(exitCode, 0);

        QVERIFY(killCreationWhen("k-conf", [this] { return packing(); }, packer(true, name), "configure"));
        QVERIFY(QFile::exists(requestsPath()));
        const QStringList announced = runToEnd("k-conf", &exitCode, "resume", packer(false, name));
        QCOMPARE(exitCode, 0);
        QCOMPARE(announced.filter(QStringLiteral("backed up")), QStringList());
        QVERIFY(announced.contains(QStringLiteral("finished k-conf")));
        QCOMPARE(Fakes::projectState(projectFolder("k-conf"), file, {"k-conf"}),
                 Fakes::projectState(projectFolder("k-ref"), file, {"k-ref"}));
        QCOMPARE(Fakes::snapshotTree(backupFolder("k-conf")), before);
        QVERIFY(!QFile::exists(requestsPath()));
    }
};

QTEST_GUILESS_MAIN(tst_SavedRequestKills)

#include "tst_savedrequestkills.moc"
