// The project creator in the program, run in this process against the local service and its demo
// data: a request installs what it needs, shows it on the queue page and holds its SDK on the SDK
// page until it ends. Each function runs in a process of its own and, run whole, after the others.
#include <browser/Application.h>
#include <browser/Launcher.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "ProgramDriver.h"
#include "ProgramLauncher.h"

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramSetup.h>

#include <base/Future.h>
#include <package/TemplateProvider.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/registry/ProjectManager.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace std::chrono_literals;
using namespace ProgramDriver;

namespace {

const QByteArray NEW_SDK = "tier0_bin_linux-2.19.0";
const QByteArray OLD_SDK = "tier0_bin_linux-2.18.1";
const QByteArray TEMPLATE = "template_first-person1.2.0_3linux";
constexpr int PACKAGES_MS = 120000;

Q_COREAPP_STARTUP_FUNCTION(postDriver)

class TestLauncher : public ProgramLauncher
{
public:
    using ProgramLauncher::ProgramLauncher;

    // The template catalogue with every version of the template that the requests create from,
    // as the templates page has it once "More..." has been pressed until none is left: the
    // version is on a later page.
    bool fetchTemplates() const
    {
        const auto fetched = templateProvider()->fetch();
        Base::waitResult(fetched);
        if (!fetched->isReady() || !fetched->value())
            return false;
        const QString name = QStringLiteral("first-person");
        for (int page = 0; templateProvider()->hasMoreTemplateVersions(name); ++page) {
            if (page == 5 || !Base::waitResult(templateProvider()->fetchTemplateVersions(name)))
                return false;
        }
        return true;
    }
};

Pr::Config request(const QString &folder, const QString &id, const QByteArray &sdkId)
{
    Pr::Config config;
    config.id = id;
    config.name = QFileInfo(folder).fileName();
    config.displayName = config.name;
    config.path = folder;
    config.sdkId = sdkId;
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.appTemplates = {Pr::AppTemplate::Empty};
    config.precision = Pr::Precision::Float;
    return config;
}

QString projectFile(const Pr::Config &config)
{
    return config.path + QLatin1Char('/') + config.name + QStringLiteral(".project");
}

bool sdkBeingUsed(const QByteArray &id)
{
    return evaluate("Sdk.isSdkBeingUsed(\"" + id + "\")").toBool();
}

// What the queue page's lists show, in the order the rows came.
class QueueRows
{
public:
    QueueRows()
    {
        watch("TaskQueue.downloadTaskModel", QStringLiteral("download"));
        watch("TaskQueue.installTaskModel", QStringLiteral("install"));
        watch("TaskQueue.createProjectTaskModel", QStringLiteral("project"));
    }

    QStringList shown;

private:
    void watch(const QByteArray &model, const QString &kind)
    {
        auto *rows = evaluate(model).value<QAbstractItemModel *>();
        QVERIFY(rows);
        QObject::connect(rows, &QAbstractItemModel::rowsInserted, &m_context,
                         [this, kind](const QModelIndex &, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 shown << kind;
                         });
    }

    QObject m_context;
};

// Counts what a request of the creator did until it ended.
struct RequestEnd
{
    explicit RequestEnd(App::ProjectCreator &creator)
    {
        QObject::connect(&creator, &App::ProjectCreator::requestBlockSdk, &context, [this] { ++blocks; });
        QObject::connect(&creator, &App::ProjectCreator::requestUnblockSdk, &context, [this] { ++unblocks; });
        QObject::connect(&creator, &App::ProjectCreator::taskFailed, &context, [this, &creator](const QString &id) {
            failed = true;
            const tl::optional<App::CreationFailure> failure = creator.failure(id);
            qWarning() << "Request" << id << "failed:" << (failure ? int(failure->reason) : -1)
                       << (failure && failure->packageError ? int(*failure->packageError) : -1)
                       << (failure && failure->projectError ? int(*failure->projectError) : -1);
        });
        QObject::connect(&creator, &App::ProjectCreator::taskFinished, &context,
                         [this](const QString &, const Pr::ProjectTaskData &data) {
                             finished << int(data.type);
                             // The SDK is still held while its end is reported.
                             usedAtTheEnd = sdkBeingUsed(data.config ? data.config->sdkId : QByteArray());
                         });
    }

    bool waitFor(int type) const
    {
        return QTest::qWaitFor([this, type] { return failed || finished.contains(type); }, PACKAGES_MS)
               && !failed;
    }

    QObject context;
    int blocks = 0;
    int unblocks = 0;
    bool failed = false;
    QList<int> finished;
    bool usedAtTheEnd = false;
};

} // namespace

class tst_LauncherCreator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = Fakes::prepareProgramRun(m_service, m_mirrors);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each function starts signed in with nothing installed, whatever the one before installed.
    void init()
    {
        QVERIFY(Fakes::forgetProgramRuns());
        QVERIFY(Fakes::storeSignedInSession(m_service, QStringLiteral("developer")));
    }

    // From the demo data with neither the SDK nor the template installed: the queue page shows
    // their downloads and unpacking, then the project; the SDK is held meanwhile.
    void aCreationInstallsItsPackagesFirst()
    {
        TestLauncher launcher(m_argc, m_argv.data());
        QStringList shown;
        int blocks = -1;
        int unblocks = -1;
        bool usedAtTheEnd = false;
        bool usedAfter = true;
        Pr::Config config = request(m_projects.filePath(QStringLiteral("Tower")), QStringLiteral("p-tower"), NEW_SDK);
        config.templateId = TEMPLATE;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QVERIFY(creator);
            QVERIFY(launcher.fetchTemplates());
            QueueRows rows;
            RequestEnd end(*creator);
            QVERIFY(creator->create({config, projectFile(config), tl::nullopt}));
            QVERIFY(end.waitFor(int(Pr::TaskType::New)));
            QVERIFY(!creator->isBeingCreated(config.id));
            shown = rows.shown;
            blocks = end.blocks;
            unblocks = end.unblocks;
            usedAtTheEnd = end.usedAtTheEnd;
            usedAfter = sdkBeingUsed(NEW_SDK);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(shown.count(QStringLiteral("download")), 2);
        QCOMPARE(shown.count(QStringLiteral("install")), 2);
        QCOMPARE(shown.count(QStringLiteral("project")), 1);
        QCOMPARE(shown.last(), QStringLiteral("project"));
        QCOMPARE(blocks, 1);
        QCOMPARE(unblocks, 1);
        QVERIFY(usedAtTheEnd);
        QVERIFY(!usedAfter);
        QVERIFY(QFile::exists(projectFile(config)));
    }

    // A project of 2.18.1 moved to 2.19.0 with a backup: the backup is whole before the configure
    // is even asked for; the mark it holds until then, for its request issued again, goes.
    void aConfigureWithABackupBacksUpFirst()
    {
        TestLauncher launcher(m_argc, m_argv.data());
        const Pr::Config old = request(m_projects.filePath(QStringLiteral("Old")), QStringLiteral("p-old"), OLD_SDK);
        const QString backup = m_projects.filePath(QStringLiteral("backup"));
        QStringList projectAtTheBackupEnd;
        QStringList backupAtTheBackupEnd;
        bool configureRunningAtTheBackupEnd = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QVERIFY(creator);
            RequestEnd created(*creator);
            QVERIFY(creator->create({old, projectFile(old), tl::nullopt}));
            // Another project brings the target SDK, the way a request installs it.
            const Pr::Config other =
                request(m_projects.filePath(QStringLiteral("Other")), QStringLiteral("p-other"), NEW_SDK);
            QVERIFY(creator->create({other, projectFile(other), tl::nullopt}));
            QTRY_VERIFY_WITH_TIMEOUT(created.failed || created.finished.size() == 2, PACKAGES_MS);
            QVERIFY(!created.failed);

            Pr::ProjectManager *registry = launcher.projectManager();
            QVERIFY(registry);
            QTRY_COMPARE(registry->getState(), Pr::State::Ready);
            // The projects page registered the finished project.
            const auto registered = registry->findByPath(QFileInfo(projectFile(old)).path());
            QVERIFY(registered);
            const tl::optional<QString> id = registered->id;
            App::ProjectCreator::ConfigureRequest configure;
            configure.configuration = old;
            configure.configuration.id = *id;
            configure.configuration.sdkId = NEW_SDK;
            configure.projectFilePath = registry->findProjectFilepath(*id).value_or(QString());
            configure.project = registry->find(*id).value_or(Pr::Project());
            configure.fileList = registry->loadFileList(*id).value_or(Pr::Private::FileList());
            configure.backupPath = backup;
            QObject context;
            QObject::connect(creator, &App::ProjectCreator::taskStarted, &context,
                             [&](const QString &, const Pr::Config &, bool, Pr::TaskType type) {
                                 if (type != Pr::TaskType::Configure)
                                     return;
                                 projectAtTheBackupEnd = Fakes::snapshotTree(old.path);
                                 backupAtTheBackupEnd = Fakes::snapshotTree(backup).filter(
                                     QRegularExpression(QStringLiteral("^(?!\\.quillory-backup )")));
                                 configureRunningAtTheBackupEnd = launcher.projectTaskManager()->contains(*id);
                             });
            RequestEnd configured(*creator);
            QVERIFY(creator->configure(configure));
            QVERIFY(configured.waitFor(int(Pr::TaskType::Configure)));
            QCOMPARE(configured.finished, (QList<int>{int(Pr::TaskType::Backup), int(Pr::TaskType::Configure)}));
            QCOMPARE(configured.blocks, 1);
            QCOMPARE(configured.unblocks, 1);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(!configureRunningAtTheBackupEnd);
        QVERIFY(!projectAtTheBackupEnd.isEmpty());
        QCOMPARE(backupAtTheBackupEnd, projectAtTheBackupEnd);
        QCOMPARE(Fakes::snapshotTree(backup), projectAtTheBackupEnd);
    }

    // The SDK page is new at every session start; a request that holds an SDK across a sign-out
    // is counted by the new page too, and released there.
    void aHeldSdkStaysCountedAcrossASignOut()
    {
        TestLauncher launcher(m_argc, m_argv.data());
        const Pr::Config first = request(m_projects.filePath(QStringLiteral("First")), QStringLiteral("p-first"), NEW_SDK);
        Pr::Config held = request(m_projects.filePath(QStringLiteral("Held")), QStringLiteral("p-held"), NEW_SDK);
        held.templateId = TEMPLATE;
        bool usedBeforeSignOut = false;
        bool usedAfterSignIn = false;
        bool usedAfterTheEnd = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QVERIFY(creator);
            QVERIFY(launcher.fetchTemplates());
            RequestEnd end(*creator);
            QVERIFY(creator->create({first, projectFile(first), tl::nullopt}));
            QVERIFY(end.waitFor(int(Pr::TaskType::New)));
            // The SDK is there, the template's download is held back: the request waits in its
            // first stage, holding the SDK.
            m_service.addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadTemplate"));
            QVERIFY(creator->create({held, projectFile(held), tl::nullopt}));
            QTRY_COMPARE(end.blocks, 2);
            usedBeforeSignOut = sdkBeingUsed(NEW_SDK);
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            evaluate("Session.login(\"developer\", \"developer\", false)");
            QVERIFY(waitForState(App::Application::ReadyState));
            usedAfterSignIn = sdkBeingUsed(NEW_SDK);
            QVERIFY(creator->isBeingCreated(held.id));
            m_service.server().switches().clear();
            creator->cancel(held.id);
            QVERIFY(!creator->isBeingCreated(held.id));
            usedAfterTheEnd = sdkBeingUsed(NEW_SDK);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(usedBeforeSignOut);
        QVERIFY(usedAfterSignIn);
        QVERIFY(!usedAfterTheEnd);
    }

private:
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QTemporaryDir m_projects;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
    QByteArray m_program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8();
    QByteArray m_configOption = "--config";
    QByteArray m_mirrorsArgument = m_mirrors.toUtf8();
    int m_argc = 3;
    std::vector<char *> m_argv{m_program.data(), m_configOption.data(), m_mirrorsArgument.data(), nullptr};
};

QTEST_APPLESS_MAIN(tst_LauncherCreator)

#include "tst_launchercreator.moc"
