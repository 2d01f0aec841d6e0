// A program killed with a queued creation loses nothing: the next start issues the request again,
// once, and it completes. The program is a child (saved-requests-child) against the local service
// of this test, signed in as the demo account; the functions run in order, the second on the SDK
// that the first installed.
#include <browser/app/project_creator/ProjectCreatorSerializer.h>

#include <project/pipelines/private/CreationFolder.h>

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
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

    void start(QProcess &child, const QByteArray &mode, const QString &id,
               const QProcessEnvironment &extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SAVED_REQUESTS_MODE"), QString::fromLatin1(mode));
        environment.insert(QStringLiteral("SAVED_REQUESTS_ID"), id);
        environment.insert(QStringLiteral("SAVED_REQUESTS_FOLDER"), projectFolder(id));
        environment.insert(QStringLiteral("SAVED_REQUESTS_SDK"), QString::fromLatin1(SDK_ID));
        environment.insert(extra);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(SAVED_REQUESTS_CHILD),
                    {QStringLiteral("--config"), m_files.filePath(QStringLiteral("browser.xml"))});
    }

    // Queues the creation in a child and kills it, with its child programs, once `cut` holds.
    bool killCreationWhen(const QString &id, const std::function<bool()> &cut,
                          const QProcessEnvironment &extra = {}) const
    {
        QProcess child;
        start(child, "create", id, extra);
        if (!child.waitForStarted())
            return false;
        const bool killed = Fakes::killChildWhen(child, cut, RUN_WAIT_MS);
        if (!killed)
            qWarning().noquote() << "The child ended first:" << child.exitCode() << child.readAllStandardOutput();
        return killed;
    }

    // Starts the program again until the saved request ended; what the creator announced.
    QStringList resume(const QString &id, int *exitCode) const
    {
        QProcess child;
        start(child, "resume", id);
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
        const QStringList announced = resume("k-sdk", &exitCode);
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
        const QString sdk = Fakes::installedSdkFolder();
        QVERIFY2(!sdk.isEmpty(), "the SDK of the first kill is not installed");
        QVERIFY(!Fakes::installFakeProgram(sdk + QStringLiteral("/bin"), QStringLiteral("brk_x64")).isEmpty());
        // The first project's archives, which a creation would copy instead of packing.
        QDir(sdk + QStringLiteral("/.cache")).removeRecursively();
        QProcessEnvironment slowPacker;
        slowPacker.insert(QStringLiteral("FAKE_PROGRAM_LOG"), programLog());
        slowPacker.insert(QStringLiteral("FAKE_BRK_X64_SLEEP_MS"), QStringLiteral("60000"));
        const auto packing = [this] {
            const auto runs = Fakes::readProgramRuns(programLog());
            return std::any_of(runs.cbegin(), runs.cend(),
                               [](const Fakes::ProgramRun &run) { return run.program.endsWith("brk_x64"); });
        };
        QVERIFY(killCreationWhen("k-task", packing, slowPacker));
        QCOMPARE(savedCreations(), QStringList{"k-task"});
        QCOMPARE(Fakes::readFile(projectFolder("k-task") + "/" + Pr::Private::CREATION_MARKER), QByteArray("k-task"));
        QVERIFY(!QFile::exists(projectFile("k-task")));

        int exitCode = -1;
        const QStringList announced = resume("k-task", &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(announced.filter(QStringLiteral("started")), QStringList{"started k-task"});
        QVERIFY(QFile::exists(projectFile("k-task")));
        QVERIFY(!QFile::exists(projectFolder("k-task") + "/" + Pr::Private::CREATION_MARKER));
        QCOMPARE(QDir(m_files.filePath(QStringLiteral("projects"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"k-sdk", "k-task"}));
        QVERIFY(!QFile::exists(requestsPath()));
    }
};

QTEST_GUILESS_MAIN(tst_SavedRequestKills)

#include "tst_savedrequestkills.moc"
