// The project requests that a run leaves queued, saved and issued again by the composition root
// running in this process against the local service of this test, as the demo account. Each
// function runs in a process of its own and, run whole, after the others, whose programs' QML
// registrations outlive them.
#include <browser/Launcher.h>
#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/project_creator/ProjectCreatorSerializer.h>

#include "../../ProgramDriver.h"

#include <fakes/base/Isolation.h>
#include <fakes/base/LogCapture.h>
#include <fakes/base/PermissionOverride.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <project/Project.h>
#include <project/Rules.h>
#include <project/registry/ProjectManager.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace std::chrono_literals;
using namespace ProgramDriver;
using App::ProjectCreator;
using Data = App::ProjectCreatorSerializer::Data;

namespace {

// Installed before the program starts; the other SDK of the catalogue is not.
const QByteArray INSTALLED_SDK = "tier2_bin_pro_linux-2.19.0";
const QByteArray DOWNLOADED_SDK = "tier0_bin_linux-2.19.0";
const QString LOAD_FAILURE = QStringLiteral("Failed to load pending project creator state");

Q_COREAPP_STARTUP_FUNCTION(postDriver)

class TestLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::projectCreator;
    using Launcher::projectManager;
};

QString requestsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("project-creation-requests.cfg"));
}

bool writeRequests(const Data &data)
{
    QDir().mkpath(QFileInfo(requestsPath()).path());
    QFile file(requestsPath());
    return file.open(QIODevice::WriteOnly) && App::ProjectCreatorSerializer::save(file, data);
}

// A file of the format before, whose configure records hold their project's id alone.
bool writeRequestsWithoutShownProjects(const QVector<App::ProjectCreator::ConfigureRequest> &configures)
{
    QDir().mkpath(QFileInfo(requestsPath()).path());
    QFile file(requestsPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_12);
    out << App::ProjectCreatorSerializer::FORMAT_WITHOUT_SHOWN_PROJECTS << qint32(0) << qint32(configures.size());
    for (const App::ProjectCreator::ConfigureRequest &request : configures)
        out << request;
    out << qint32(0);
    return out.status() == QDataStream::Ok;
}

tl::optional<Data> readRequests()
{
    QFile file(requestsPath());
    if (!file.open(QIODevice::ReadOnly))
        return tl::nullopt;
    return App::ProjectCreatorSerializer::load(file);
}

QStringList createIds(const tl::optional<Data> &data)
{
    QStringList ids;
    if (data) {
        for (const ProjectCreator::CreateRequest &request : data->creates)
            ids << request.configuration.id;
    }
    return ids;
}

// What the program's creator announced, by project id.
struct CreatorRecord
{
    QMap<QString, int> started;
    QStringList finished;
    QStringList failed;

    void follow(ProjectCreator *creator)
    {
        QObject::connect(creator, &ProjectCreator::taskStarted,
                         [this](const QString &id) { started[id] += 1; });
        QObject::connect(creator, &ProjectCreator::taskFinished, [this](const QString &id) { finished << id; });
        QObject::connect(creator, &ProjectCreator::taskFailed, [this](const QString &id) { failed << id; });
    }
};

// What a run of the program showed.
struct ProgramRun
{
    CreatorRecord record;
    // The "Browser" warnings up to its ready state and the check of the saved requests, which
    // waits for the project list.
    QStringList warnings;
    // The ids of the registered projects at its end.
    QStringList registered;
};

} // namespace

class tst_SavedProjectRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = Fakes::prepareProgramRun(m_service, m_files.filePath(QStringLiteral("browser.xml")));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString sdkFolder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks/gantry");
        QVERIFY(Fakes::writePackageFolder(sdkFolder, Fakes::packageManifest(Fakes::PackageKind::Sdk), {},
                                          {"bin/", "data/", "include/", "source/", "utils/"}));
        // The SDK that is not installed downloads for ever.
        m_service.addSwitch(LocalService::Switch::throttle(64, 100ms).onPath("/downloadSdk"));
    }

    void init()
    {
        QFile::remove(requestsPath());
        QFile::remove(Fakes::programConfigPath());
    }

    // Quitting with a creation that waits for its SDK leaves it in the file.
    void quitWithAWaitingCreationSavesIt()
    {
        signInStored();
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        CreatorRecord record;
        driver() = [&] {
            record.follow(launcher.projectCreator());
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(launcher.projectCreator()->create(creation("c-wait", DOWNLOADED_SDK)));
            QTRY_VERIFY(requested("/downloadSdk"));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(record.started.value("c-wait"), 1);
        const auto saved = readRequests();
        QCOMPARE(createIds(saved), QStringList{"c-wait"});
        QCOMPARE(saved->creates.first().projectFilePath, creation("c-wait", DOWNLOADED_SDK).projectFilePath);
    }

    // The next start issues what the file holds once; done, the request leaves no file behind.
    void aSavedCreationIsIssuedOnceAndTheFileGoes()
    {
        QVERIFY(writeRequests(Data{{creation("c-saved", INSTALLED_SDK)}, {}, {}}));
        const ProgramRun run = runSignedIn("c-saved");
        QCOMPARE(run.record.started, (QMap<QString, int>{{"c-saved", 1}}));
        QVERIFY(QFile::exists(creation("c-saved", INSTALLED_SDK).projectFilePath));
        QVERIFY(!QFile::exists(requestsPath()));
    }

    // A sign-out keeps the queue; the sign-in after it finds the request still queued and issues
    // it no second time, and the file goes on holding it.
    void signingOutAndInIssuesNoSecondRequest()
    {
        signInStored();
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        CreatorRecord record;
        QStringList savedAtSignOut;
        QStringList warnings;
        driver() = [&] {
            record.follow(launcher.projectCreator());
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(launcher.projectCreator()->create(creation("c-wait", DOWNLOADED_SDK)));
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            savedAtSignOut = createIds(readRequests());
            Fakes::LogCapture log;
            evaluate("Session.login(\"demo\", \"demo\", false)");
            QVERIFY(waitForState(App::Application::ReadyState));
            QTRY_VERIFY_WITH_TIMEOUT(launcher.projectManager()->getState() != Pr::State::Loading, WAIT_MS);
            warnings = log.texts(QtWarningMsg, "Browser");
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(savedAtSignOut, QStringList{"c-wait"});
        QCOMPARE(record.started, (QMap<QString, int>{{"c-wait", 1}}));
        QCOMPARE(warnings.filter("c-wait").size(), 1);
        QCOMPARE(createIds(readRequests()), QStringList{"c-wait"});
    }

    void aDamagedFileIsRemovedWithAWarning_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray format3;
        {
            QDataStream out(&format3, QIODevice::WriteOnly);
            out << qint32(3) << qint32(0) << qint32(0) << qint32(0);
        }
        QTest::newRow("zero-length") << QByteArray();
        QTest::newRow("format-3") << format3;
    }

    void aDamagedFileIsRemovedWithAWarning()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(Fakes::writeFile(requestsPath(), bytes));
        const ProgramRun run = runSignedIn();
        QCOMPARE(run.warnings.filter(LOAD_FAILURE).size(), 1);
        QVERIFY(run.record.started.isEmpty());
        QVERIFY(!QFile::exists(requestsPath()));
    }

    void aConfigureForARemovedProjectIsDropped()
    {
        ProjectCreator::ConfigureRequest configure;
        configure.configuration = creation("p-removed", INSTALLED_SDK).configuration;
        configure.project.id = configure.configuration.id;
        QVERIFY(writeRequests(Data{{}, {configure}, {}}));
        const ProgramRun run = runSignedIn();
        QVERIFY(run.record.started.isEmpty());
        QCOMPARE(run.warnings.filter("p-removed").size(), 1);
        QVERIFY(!QFile::exists(requestsPath()));
    }

    // The file is the program's own: a link in its place is neither read nor written through.
    void aLinkInPlaceOfTheFileIsNotFollowed()
    {
        const QString target = m_files.filePath(QStringLiteral("elsewhere.cfg"));
        QVERIFY(writeRequests(Data{{creation("c-linked", INSTALLED_SDK)}, {}, {}}));
        QVERIFY(QFile::rename(requestsPath(), target));
        QVERIFY(QFile::link(target, requestsPath()));
        const QByteArray before = Fakes::readFile(target);
        const ProgramRun run = runSignedIn();
        QCOMPARE(run.warnings.filter(LOAD_FAILURE).size(), 1);
        QVERIFY(run.record.started.isEmpty());
        QVERIFY(!QFileInfo(requestsPath()).isSymLink());
        QCOMPARE(Fakes::readFile(target), before);
    }

    // Each request of an edited file that would write elsewhere is dropped with its own warning;
    // the others are still issued.
    void hostileRecordsAreDroppedOneWarningEach()
    {
        ProjectCreator::CreateRequest upward = creation("h-upward", INSTALLED_SDK);
        upward.configuration.name = QStringLiteral("../x");
        // The make file's link rule splits the name at its blanks: "-Bt" would be an option.
        ProjectCreator::CreateRequest option = creation("h-option", INSTALLED_SDK);
        option.configuration.name = QStringLiteral("h -Bt");
        ProjectCreator::CreateRequest relative = creation("h-relative", INSTALLED_SDK);
        relative.configuration.path = QStringLiteral("projects/h-relative");
        ProjectCreator::CreateRequest plugin = creation("h-plugin", INSTALLED_SDK);
        plugin.configuration.plugins = QStringList{QStringLiteral("a/../b")};
        ProjectCreator::CreateRequest noSdk = creation("h-nosdk", {});
        ProjectCreator::CreateRequest outside = creation("h-outside", INSTALLED_SDK);
        outside.projectFilePath = m_files.filePath(QStringLiteral("outside.project"));
        QVERIFY(writeRequests(
            Data{{upward, option, relative, creation("h-good", INSTALLED_SDK), plugin, noSdk, outside}, {}, {}}));
        // All but the good creation's project, and the projects folder that it may be the first to make.
        const auto othersThanTheGood = [this] {
            QStringList entries = Fakes::listTree(m_files.path());
            entries.removeAll(QStringLiteral("projects/"));
            return entries.filter(QRegularExpression(QStringLiteral("^(?!projects/h-good/)")));
        };
        const QStringList before = othersThanTheGood();
        const ProgramRun run = runSignedIn("h-good");
        QCOMPARE(run.record.started, (QMap<QString, int>{{"h-good", 1}}));
        for (const char *id : {"h-upward", "h-option", "h-relative", "h-plugin", "h-nosdk", "h-outside"})
            QVERIFY2(run.warnings.filter(QLatin1String(id)).size() == 1, id);
        QCOMPARE(othersThanTheGood(), before);
    }

    // A creation killed after its last step, before its end was noted, is issued again at the
    // next start: its finished project is added as it is, and nothing says it failed.
    void aFinishedCreationIssuedAgainIsAdded()
    {
        const ProjectCreator::CreateRequest request = creation("c-done", INSTALLED_SDK);
        Pr::Sdk sdk;
        sdk.id = QString::fromLatin1(INSTALLED_SDK);
        sdk.name = QStringLiteral("BRAKMOR 2 Pro");
        sdk.version = QStringLiteral("2.19.0");
        sdk.internalVersion = 56;
        sdk.type = Pr::SdkType::Bin;
        Pr::Project project;
        project.id = request.configuration.id;
        project.settings.name = request.configuration.name;
        project.settings.displayName = request.configuration.name;
        project.settings.appTemplates = {Pr::AppTemplate::Empty};
        project.settings.perOs[1] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
        project.osConfig(Utils::OsType::Linux).sdk = sdk;
        QVERIFY(Fakes::makeTree(request.configuration.path, {"data/level.world"}));
        QVERIFY(Fakes::writeFile(request.projectFilePath, QJsonDocument(Pr::Project::toJson(project, {})).toJson()));
        QVERIFY(writeRequests(Data{{request}, {}, {}}));
        const QStringList before = Fakes::snapshotTree(request.configuration.path);

        const ProgramRun run = runSignedIn("c-done");
        QCOMPARE(run.record.started, (QMap<QString, int>{{"c-done", 1}}));
        QCOMPARE(run.record.failed, QStringList());
        QCOMPARE(run.registered, QStringList{"c-done"});
        QCOMPARE(Fakes::snapshotTree(request.configuration.path), before);
        QVERIFY(!QFile::exists(requestsPath()));
    }

    // Without a session nothing was read, and the queue is empty only because of that.
    void quitFromTheSignInPageKeepsTheFile()
    {
        QVERIFY(writeRequests(Data{{creation("c-kept", INSTALLED_SDK)}, {}, {}}));
        const QByteArray before = Fakes::readFile(requestsPath());
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        driver() = [&] {
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(Fakes::readFile(requestsPath()), before);
    }

    // Writes that fail leave the file the program last wrote, and nothing beside it.
    void anUnwritableFolderKeepsThePreviousFile()
    {
        QVERIFY(writeRequests(Data{{creation("c-wait", DOWNLOADED_SDK)}, {}, {}}));
        signInStored();
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        CreatorRecord record;
        QByteArray written;
        QStringList warnings;
        const QString folder = QFileInfo(requestsPath()).path();
        const QByteArray folderName = QFile::encodeName(folder);
        std::unique_ptr<Fakes::WithoutPermissionOverride> asUser;
        driver() = [&] {
            record.follow(launcher.projectCreator());
            QVERIFY(waitForState(App::Application::ReadyState));
            written = Fakes::readFile(requestsPath());
            QCOMPARE(::chmod(folderName.constData(), 0555), 0);
            asUser = std::make_unique<Fakes::WithoutPermissionOverride>();
            QVERIFY(asUser->isActive());
            Fakes::LogCapture log;
            QVERIFY(launcher.projectCreator()->create(creation("c-new", INSTALLED_SDK)));
            QTRY_VERIFY_WITH_TIMEOUT(record.finished.contains("c-new"), WAIT_MS);
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            warnings = log.texts(QtWarningMsg, "Browser");
            QCoreApplication::quit();
        };
        const int code = launcher.exec();
        asUser.reset();
        ::chmod(folderName.constData(), 0755);
        QCOMPARE(code, 0);
        QCOMPARE(createIds(Data{{creation("c-wait", DOWNLOADED_SDK)}, {}, {}}), createIds(readRequests()));
        QCOMPARE(Fakes::readFile(requestsPath()), written);
        QVERIFY(!warnings.filter("Failed to save pending project creator state").isEmpty());
        QCOMPARE(QDir(folder).entryList({"project-creation-requests.cfg*"}, QDir::Files | QDir::Hidden),
                 QStringList{"project-creation-requests.cfg"});
    }

    // Offline the catalogue is empty: a request whose SDK is not installed could only fail, so it
    // waits in the file for an online session; the others are issued.
    void anOfflineStartKeepsRequestsThatWaitForDownloads()
    {
        QVERIFY(writeRequests(Data{{creation("c-later", DOWNLOADED_SDK), creation("c-now", INSTALLED_SDK)}, {}, {}}));
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        CreatorRecord record;
        QStringList savedWhenDone;
        driver() = [&] {
            record.follow(launcher.projectCreator());
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            evaluate("Session.goOffline()");
            QVERIFY(waitForState(App::Application::ReadyState));
            QTRY_VERIFY_WITH_TIMEOUT(record.finished.contains("c-now"), WAIT_MS);
            QTRY_COMPARE(createIds(readRequests()), QStringList{"c-later"});
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(record.started, (QMap<QString, int>{{"c-now", 1}}));
        QCOMPARE(createIds(readRequests()), QStringList{"c-later"});
    }

    // A configure saved over a sign-out, its project file edited by hand before the next start: a
    // choice its form left as it showed it is the file's when the configure is issued again. A
    // record of the format before, which holds no shown project, is still issued, with its choices.
    void aRestoredConfigureKeepsAHandEdit_data()
    {
        QTest::addColumn<bool>("formatBefore");
        QTest::newRow("shown-project") << false;
        QTest::newRow("format-before") << true;
    }

    void aRestoredConfigureKeepsAHandEdit()
    {
        QFETCH(bool, formatBefore);
        const ProjectCreator::CreateRequest creation = this->creation("c-edit", INSTALLED_SDK);
        signInStored();
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        CreatorRecord record;
        driver() = [&] {
            record.follow(launcher.projectCreator());
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(launcher.projectCreator()->create(creation));
            QTRY_VERIFY_WITH_TIMEOUT(record.finished.contains("c-edit"), WAIT_MS);
            const QJsonObject made = QJsonDocument::fromJson(Fakes::readFile(creation.projectFilePath)).object();
            const auto shown = Pr::Project::fromJson(made);
            QVERIFY(shown);
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            ProjectCreator::ConfigureRequest configure;
            configure.configuration = Pr::makeConfigFromProject(creation.configuration, *shown);
            configure.configuration.name = shown->settings.name;
            configure.project = *shown;
            QVERIFY(formatBefore ? writeRequestsWithoutShownProjects({configure})
                                 : writeRequests(Data{{}, {configure}, {}}));
            QJsonObject edited = made;
            QJsonObject settings = edited.value("project_settings").toObject();
            settings.insert("ai_docs", !shown->settings.aiDocs);
            edited.insert("project_settings", settings);
            QVERIFY(Fakes::writeFile(creation.projectFilePath, QJsonDocument(edited).toJson()));
            record.finished.clear();
            evaluate("Session.login(\"demo\", \"demo\", false)");
            QVERIFY(waitForState(App::Application::ReadyState));
            QTRY_VERIFY_WITH_TIMEOUT(record.finished.contains("c-edit"), WAIT_MS);
            const auto saved =
                Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(creation.projectFilePath)).object());
            QVERIFY(saved);
            QCOMPARE(saved->settings.aiDocs, formatBefore ? shown->settings.aiDocs : !shown->settings.aiDocs);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(record.started.value("c-edit"), 2);
    }

private:
    // Runs the program signed in until it is ready and, when given, the request of that id ended.
    ProgramRun runSignedIn(const QString &endedId = {})
    {
        signInStored();
        TestLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        ProgramRun run;
        driver() = [&] {
            run.record.follow(launcher.projectCreator());
            Fakes::LogCapture log;
            QVERIFY(waitForState(App::Application::ReadyState));
            QTRY_VERIFY_WITH_TIMEOUT(launcher.projectManager()->getState() != Pr::State::Loading, WAIT_MS);
            run.warnings = log.texts(QtWarningMsg, "Browser");
            if (!endedId.isEmpty())
                QTRY_VERIFY_WITH_TIMEOUT(run.record.finished.contains(endedId), WAIT_MS);
            for (const Pr::IdProjectPair &pair : launcher.projectManager()->projects().value_or(QVector<Pr::IdProjectPair>()))
                run.registered << pair.id;
            QCoreApplication::quit();
        };
        [&] { QCOMPARE(launcher.exec(), 0); }();
        return run;
    }

    ProjectCreator::CreateRequest creation(const QString &id, const QByteArray &sdkId) const
    {
        ProjectCreator::CreateRequest request;
        request.configuration.id = id;
        request.configuration.name = id;
        request.configuration.path = m_files.filePath(QStringLiteral("projects/") + id);
        request.configuration.sdkId = sdkId;
        request.projectFilePath = request.configuration.path + QLatin1Char('/') + id + QStringLiteral(".project");
        return request;
    }

    void signInStored() { QVERIFY(Fakes::storeSignedInSession(m_service, QStringLiteral("demo"))); }

    bool requested(const QByteArray &path) const
    {
        const auto requests = m_service.requests();
        return std::any_of(requests.cbegin(), requests.cend(), [&](const auto &request) { return request.path == path; });
    }

    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    CommandLine m_commandLine{m_files.filePath(QStringLiteral("browser.xml"))};
};

QTEST_APPLESS_MAIN(tst_SavedProjectRequests)

#include "tst_savedprojectrequests.moc"
