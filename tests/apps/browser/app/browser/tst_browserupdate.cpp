// The whole update road: the offer from the local service, the download and unpacking of the
// package, the hand-over to the application object, the built Updater started as the shell starts
// it, the new program's start, and the release notes at the next start.
#include <browser/Application.h>
#include <browser/Launcher.h>
#include <browser/app/browser/BrowserPresenter.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/localservice/PackageFolder.h>
#include <fakes/localservice/SignedInClient.h>
#include <fakes/package/ArchiveWriter.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/standins/FakeProgram.h>
#include <fakes/utils/NotifyService.h>

#include <package/Providers.h>
#include <updater/InstallationLock.h>
#include <package/Registries.h>
#include <package/Services/BrowserService.h>
#include <utils/notify/HeaderNotifyService.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using App::BrowserPresenter;

namespace {

constexpr int UPDATE_TIMEOUT_MS = 60000;
const QByteArray PACKAGE_ID = "linux12849";
const QString NOTES = QStringLiteral("Build 12849 is here.");

App::Application *app()
{
    return static_cast<App::Application *>(QCoreApplication::instance());
}

// The shell's start of Updater, reached from here.
struct Shell : App::Launcher
{
    using Launcher::launchUpdater;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// True while anyone holds the installation's lock, as the exclusive wait of scripts/run sees it.
bool isLocked(const QString &root)
{
    const int fd = ::open(QFile::encodeName(Updater::InstallationLock::path(root)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

// True while a process runs the program file.
bool isRunning(const QString &program)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(processes.begin(), processes.end(), [&program](const QString &process) {
        return QFileInfo(QStringLiteral("/proc/%1/exe").arg(process)).symLinkTarget() == program;
    });
}

// The package of build 12849: its manifest, the built Updater, a recording stand-in of the new
// program and a marker file.
QByteArray updatePackage(const QString &workDir)
{
    const QString path = QDir(workDir).filePath(QStringLiteral("update.zip"));
    {
        Fakes::ArchiveWriter writer(path, Fakes::ArchiveWriter::Format::Zip);
        writer.addFolder(PACKAGE_ID + '/');
        writer.addFile(PACKAGE_ID + "/manifest",
                       Fakes::packageManifest(Fakes::PackageKind::Browser,
                                              {{"build", "12849"}, {"notes", NOTES.toUtf8()}}));
        writer.addFolder(PACKAGE_ID + "/browser2/");
        writer.addFile(PACKAGE_ID + "/browser2/Updater", readFile(QStringLiteral(QUILLORY_UPDATER)), 0755);
        writer.addFile(PACKAGE_ID + "/browser2/Quillory", readFile(Fakes::fakeProgramPath()), 0755);
        writer.addFile(PACKAGE_ID + "/browser2/marker.txt", "12849\n");
        if (!writer.close())
            return {};
    }
    return readFile(path);
}

QJsonObject catalogue(qint64 size)
{
    return QJsonObject{{"linux", QJsonObject{{"name", "Quillory"},
                                             {"browser_version", "2.1.6"},
                                             {"internal_id", QString::fromLatin1(PACKAGE_ID)},
                                             {"build", "12849"},
                                             {"os", "linux"},
                                             {"package", "quillory.zip"},
                                             {"version", "2.1.6"},
                                             {"resource", "browser"},
                                             {"release_date", "2026-12-01"},
                                             {"timestamp", 1764547200},
                                             {"uncompressed_size", QString::number(size * 4)},
                                             {"size", QString::number(size)},
                                             {"notes", NOTES}}}};
}

// What the shell gives the presenter, over one configuration and data location.
struct Program
{
    Program(Fakes::ConfigFile &config, const QString &dataLocation, Rest::IRestService &rest)
        : fs(config)
        , service(fs, config, rest)
        , registry(fs, config, QStringLiteral("update/installed"))
    {
        fs.setDataLocation(dataLocation);
        presenter = std::make_unique<BrowserPresenter>(*app(), service, registry, notify, header);
    }

    Fakes::FileSystem fs;
    Pk::BrowserService service;
    Pk::BrowserRegistry registry;
    Fakes::NotifyService notify;
    Utils::HeaderNotifyService header;
    std::unique_ptr<BrowserPresenter> presenter;
};

} // namespace

class tst_BrowserUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QUILLORY_REQUIRE_ISOLATED_HOME(); }

    void offerInstallHandOverAndReleaseNotes()
    {
        Fakes::PackageFolder packages;
        QTemporaryDir work;
        QVERIFY(packages.isValid() && work.isValid());
        const QByteArray archive = packages.addArchive("browser", QString::fromLatin1(PACKAGE_ID),
                                                       updatePackage(work.path()));
        QVERIFY(!archive.isEmpty());
        QVERIFY(writeFile(QDir(packages.path()).filePath("browsers.json"),
                          QJsonDocument(catalogue(archive.size())).toJson()));
        Fakes::SignedInClient client(QStringLiteral("developer"), Rest::DEFAULT_HOST_PAUSE, packages.path());
        QVERIFY2(client.isReady(), qPrintable(client.errorString()));

        Fakes::ConfigFile config;
        const QString dataLocation = work.filePath(QStringLiteral("data"));
        QString updateFolder;
        {
            Program program(config, dataLocation, client.rest());
            QSignalSpy dialogs(program.presenter.get(), &BrowserPresenter::showUpdateDialog);
            program.presenter->init(std::make_unique<Pk::BrowserProvider>(client.rest()));
            QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, UPDATE_TIMEOUT_MS);
            QVERIFY(program.presenter->hasUpdate());

            program.presenter->installBrowser();
            QTRY_VERIFY_WITH_TIMEOUT(app()->updateRequested(), UPDATE_TIMEOUT_MS);
            updateFolder = app()->updatePath();
            QCOMPARE(updateFolder, QDir(dataLocation).filePath("updates/" + QString::fromLatin1(PACKAGE_ID)));
            QVERIFY(program.registry.contains(PACKAGE_ID));
            QVERIFY(program.notify.messages.isEmpty());
            program.presenter->deinit();
        }

        // After the event loop the shell starts Updater from the update, as it would for the
        // installed program.
        const QString root = work.filePath(QStringLiteral("installation"));
        QVERIFY(writeFile(root + "/browser2/Quillory", "old program\n"));
        QVERIFY(writeFile(root + "/browser2/old.txt", "kept\n"));
        const QString runs = work.filePath(QStringLiteral("runs.log"));
        qputenv("FAKE_PROGRAM_LOG", runs.toUtf8());
        const QString backup = work.filePath(QStringLiteral("backup"));
        const QString logs = work.filePath(QStringLiteral("logs"));
        const QString mayEnd = work.filePath(QStringLiteral("new-program-may-end"));
        qputenv("FAKE_QUILLORY_WAIT_FOR", mayEnd.toUtf8());
        {
            // The program holds the installation's lock until it ends, right after starting Updater.
            Updater::InstallationLock lock;
            QVERIFY(lock.take(root, -1));
            QVERIFY(Shell::launchUpdater(updateFolder, root, backup, logs, &lock));
        }

        QTRY_VERIFY_WITH_TIMEOUT(!Fakes::readProgramRuns(runs).isEmpty(), UPDATE_TIMEOUT_MS);
        const auto started = Fakes::readProgramRuns(runs);
        QCOMPARE(started.size(), 1);
        // The stand-in replaced the old program and was started in its place.
        QCOMPARE(started.first().program, QStringLiteral("Quillory"));
        QCOMPARE(started.first().arguments.value(0), QStringLiteral("--lock-fd"));
        // Updater has ended; the lock was never free and is held by the new program until it ends.
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(updateFolder + "/browser2/Updater"), UPDATE_TIMEOUT_MS);
        QVERIFY(isLocked(root));
        QVERIFY(writeFile(mayEnd, {}));
        QTRY_VERIFY_WITH_TIMEOUT(!isLocked(root), UPDATE_TIMEOUT_MS);
        QCOMPARE(readFile(root + "/browser2/Quillory"), readFile(Fakes::fakeProgramPath()));
        QCOMPARE(readFile(root + "/browser2/marker.txt"), QByteArray("12849\n"));
        QCOMPARE(readFile(root + "/browser2/old.txt"), QByteArray("kept\n"));
        QVERIFY(QFileInfo(root + "/browser2/Updater").isExecutable());
        QTRY_VERIFY(QDir(backup).isEmpty());
        const QStringList updaterLogs =
            QDir(logs).entryList({QStringLiteral("browser_update_*.txt")}, QDir::Files);
        QCOMPARE(updaterLogs.size(), 1);
        QVERIFY(readFile(QDir(logs).filePath(updaterLogs.first())).contains("Updater started."));

        // The next start of the program, still build 12848 here: no release notes, but the spent
        // package goes, and the update that is offered again installs again.
        Program next(config, dataLocation, client.rest());
        QVERIFY(next.registry.contains(PACKAGE_ID));
        next.presenter->showReleaseNotes();
        QVERIFY(next.notify.messages.isEmpty());
        QTRY_VERIFY(!next.registry.contains(PACKAGE_ID));
        QVERIFY(!QFileInfo::exists(updateFolder));

        app()->onUpdateRequested(QString());
        QSignalSpy dialogs(next.presenter.get(), &BrowserPresenter::showUpdateDialog);
        next.presenter->init(std::make_unique<Pk::BrowserProvider>(client.rest()));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, UPDATE_TIMEOUT_MS);
        next.presenter->installBrowser();
        QTRY_VERIFY_WITH_TIMEOUT(app()->updateRequested(), UPDATE_TIMEOUT_MS);
        QCOMPARE(app()->updatePath(), updateFolder);
        QVERIFY(next.notify.messages.isEmpty());
        next.presenter->deinit();
    }

    // A link in place of the lock file is not the installation's lock: no lock is taken through
    // it, neither of its own nor through a descriptor open on what it leads to.
    void aLinkInPlaceOfTheLockIsRefused()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString root = work.filePath(QStringLiteral("installation"));
        const QString target = work.filePath(QStringLiteral("elsewhere.lock"));
        QVERIFY(writeFile(target, "kept\n"));
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::link(target, Updater::InstallationLock::path(root)));
        const int inherited = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(inherited >= 0);
        const auto closeInherited = qScopeGuard([inherited] { ::close(inherited); });

        Updater::InstallationLock lock;
        QVERIFY(!lock.take(root, inherited));
        QVERIFY(!lock.isHeld());
        QVERIFY(!isLocked(root));
        QCOMPARE(readFile(target), QByteArray("kept\n"));
        QVERIFY(QFileInfo(Updater::InstallationLock::path(root)).isSymLink());
    }

    // An installation whose lock file the user may only read, as one installed by root: the
    // shared lock needs no write access, so the program still holds it.
    void aReadOnlyLockIsStillShared()
    {
        if (Fakes::runsAsRoot()) {
            QTemporaryDir installation;
            QVERIFY(installation.isValid());
            QVERIFY(makeReadOnlyLock(installation.path()));
            qputenv(INSTALLATION_VARIABLE, QFile::encodeName(installation.path()));
            const auto unset = qScopeGuard([] { qunsetenv(INSTALLATION_VARIABLE); });
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        // Run alone as an ordinary user, the file is that user's own, which reads as the same.
        QTemporaryDir own;
        QString root = qEnvironmentVariable(INSTALLATION_VARIABLE);
        if (root.isEmpty()) {
            QVERIFY(own.isValid() && makeReadOnlyLock(own.path()));
            root = own.path();
        }
        QVERIFY(!QFileInfo(Updater::InstallationLock::path(root)).isWritable());

        Updater::InstallationLock lock;
        QVERIFY(lock.take(root, -1));
        QVERIFY(isLocked(root));
    }

private:
    static constexpr const char *INSTALLATION_VARIABLE = "QUILLORY_TEST_READ_ONLY_INSTALLATION";

    // An installation root that others may enter, with an empty lock file that may only be read.
    static bool makeReadOnlyLock(const QString &root)
    {
        const QString lock = Updater::InstallationLock::path(root);
        return QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)
            && writeFile(lock, {}) && QFile::setPermissions(lock, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
};

int main(int argc, char *argv[])
{
    // A name of its own, so that parallel runs never meet as instances of one program.
    QCoreApplication::setApplicationName(
        QStringLiteral("tst_browserupdate_%1").arg(QCoreApplication::applicationPid()));
    QCoreApplication::setOrganizationName(QStringLiteral("quillory-tests"));
    App::Application application(argc, argv);
    tst_BrowserUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserupdate.moc"
