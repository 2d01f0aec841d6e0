// Sessions of the composition root run in this process against the local service of this test:
// the test drives the running program from inside its event loop. Each function runs in a process
// of its own and, run whole, after the others, whose programs' QML types and singletons outlive them.
#include <browser/Application.h>
#include <browser/Launcher.h>
#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/statistics/StatisticsPresenter.h>

#include "ProgramDriver.h"

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/sdktree/SdkSamples.h>

#include <config/JsonFormat.h>
#include <package/PackageService.h>
#include <package/private/TaskRecords.h>
#include <package/private/Tasks/UnzipTask.h>
#include <project/LaunchSettings.h>
#include <project/MigrationReport.h>
#include <project/Project.h>
#include <project/processing/MigrationTasks.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/runner/ProjectRunner.h>
#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QAbstractItemModel>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>

using namespace std::chrono_literals;
using namespace ProgramDriver;

namespace {

// Compared with === in the QML handler of goingOfflineWhileOnlineSwitchesOnce, so it has to match
// the program's offline message character for character; any other wording counts nothing.
const QString OFFLINE_TEXT = QStringLiteral("Failed to go online. Switching to offline mode.");
// Top-level folders written into every fake SDK package folder, both the one init installs and the
// second one warmUpFollowsTheDefaultSdk adds.
const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};
// Id of the SDK that init installs; the tests use it as a project's host SDK, in block and unblock
// requests, and as the argument to Sdk.setDefaultSdk.
const QString SDK_ID = QStringLiteral("tier2_bin_pro_linux-2.19.0");

// Has Qt call postDriver from the QCoreApplication constructor, so the hook is in place for each
// application object a test's launcher makes.
Q_COREAPP_STARTUP_FUNCTION(postDriver)

class TestLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::projectRunner;
    using Launcher::projectTaskManager;
    using Launcher::projectCreator;

protected:
    // A loaded machine may take longer than the presenter's bound for the last flush.
    App::StatisticsPresenterOptions statisticsOptions() const override
    {
        App::StatisticsPresenterOptions options;
        // Only the wait limit changes; every other option keeps the value of a freshly constructed
        // StatisticsPresenterOptions.
        options.waitLimit = std::chrono::minutes(2);
        return options;
    }
};

// The program on the file system service of the tests, which can hold the job of an unpacking.
class HoldingLauncher : public TestLauncher
{
public:
    using TestLauncher::TestLauncher;
    using Launcher::packageServices;

    // Null until the launcher calls createFileSystem; the pointer owns nothing, and the launcher
    // keeps the object alive through the unique_ptr that createFileSystem returns.
    Fakes::FileSystem *fs() const { return m_fs; }

protected:
    // Hands the launcher a fake file system built on the same config and keeps a raw pointer to
    // it, so the test can hold and release the folder making of an unpacking job.
    std::unique_ptr<Fs::FileSystem> createFileSystem(Cf::IConfigFile &config) override
    {
        auto fs = std::make_unique<Fakes::FileSystem>(config);
        // Taken before the unique_ptr is returned, because ownership moves to the caller at the
        // return.
        m_fs = fs.get();
        return fs;
    }

private:
    // Non-owning; valid only while the launcher holds the file system it got from
    // createFileSystem.
    Fakes::FileSystem *m_fs = nullptr;
};

// Waits without serving an event until no job is queued or running: what the jobs post as they end
// stays undelivered.
bool waitForIdleJobsServingNothing()
{
    // WAIT_MS comes from ProgramDriver; when it runs out the function returns false and the
    // caller's QVERIFY fails.
    const QDeadlineTimer deadline(WAIT_MS);
    // Only sleeps and polls the queue, and never spins the event loop: signals queued by finishing
    // jobs stay undelivered, which is what the unpacking test checks through endTaken.
    while (!Tbb::Queue::instance()->isIdle()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// Opens a popup, lets it settle and closes it again; a popup may go with its closing.
bool showPopup(QObject *object)
{
    // A QPointer because the popup may be deleted as it closes; both wait lambdas below test it
    // for null before reading a property.
    QPointer<QObject> popup(object);
    // invokeMethod returns false when the object has no invokable "open", so a non-popup object
    // makes the whole call return false without waiting.
    if (!popup || !QMetaObject::invokeMethod(popup, "open"))
        return false;
    // Waits for the popup's own "opened" property rather than the open call, because opening may
    // take effect over several event loop turns.
    if (!QTest::qWaitFor([popup] { return popup && popup->property("opened").toBool(); }, WAIT_MS))
        return false;
    // qWait keeps serving events for 300 ms, so the popup's bindings and layout run while it is
    // open.
    QTest::qWait(300);
    // The result of close is ignored; success is judged below from visibility or deletion.
    QMetaObject::invokeMethod(popup, "close");
    // Either way counts as closed: the popup may still exist but be hidden, or it may be gone with
    // its closing.
    return QTest::qWaitFor([popup] { return !popup || !popup->property("visible").toBool(); }, WAIT_MS);
}

// Asks the session to go offline and waits until the application is ready again (it leaves the
// ready state first, so the state at the call says nothing).
bool goOfflineUntilReady()
{
    // Every state after each change is kept, since Ready is left and reached again between two
    // polls and a single state read could miss it.
    QList<App::Application::State> states;
    // Context object of the connection: it is destroyed as the function returns, which drops the
    // connection before the lambda could touch the local states list after it is gone.
    QObject listening;
    QObject::connect(application(), &App::Application::stateChanged, &listening,
                     [&states] { states << application()->state(); });
    evaluate("Session.goOffline()");
    // True only once ReadyState has appeared among the states recorded after the call, not because
    // the application was Ready before it.
    return QTest::qWaitFor([&] { return states.contains(App::Application::ReadyState); }, WAIT_MS);
}

// Statistics batch file of one login under the application data folder; for example login "demo"
// gives <data>/statistics/demo/statistics.json.
QString statisticsBatch(const QString &login)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("statistics/%1/statistics.json").arg(login));
}

} // namespace

// Every test slot writes the stored session it needs, builds a launcher from m_argc and m_argv,
// stores its steps in driver() and checks results after exec returns.
class tst_LauncherSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The checks below write config, data and SDK folders under the standard locations, so
        // they require the isolated home the macro asks for.
        QUILLORY_REQUIRE_ISOLATED_HOME();
        // The same path is passed to each launcher as its third argument through
        // m_mirrorsArgument, which the constructor builds.
        m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
        // Sets up the local service and writes the mirror file with the ids "local" and "second";
        // "second" is the one later chosen by Session.setMirrorId. An empty error string means
        // success.
        const QString error = Fakes::prepareProgramRun(m_service, m_mirrors, {"local", "second"});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each function starts with the one SDK installed, whatever the one before added or removed.
    void init()
    {
        // Requests and switches of an earlier function must not count here: request counts and
        // delays are set per function.
        m_service.server().log().clear();
        m_service.server().switches().clear();
        QVERIFY(Fakes::forgetProgramRuns());
        const QString sdkFolder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks/gantry");
        // Writes the single SDK under sdks/gantry with the SDK manifest and the folders of
        // SDK_FOLDERS; a test that removes or adds SDKs gets this state back at the next function.
        QVERIFY(Fakes::writePackageFolder(sdkFolder, Fakes::packageManifest(Fakes::PackageKind::Sdk), {},
                                          SDK_FOLDERS));
        // Adds the samples to the SDK, from which the pages and the demo pictures in later
        // functions come.
        QVERIFY(Fakes::addSdkSamples(sdkFolder));
    }

    void signOutWritesTheLastBatchWithTheProjectsRun()
    {
        signInStored(QStringLiteral("demo"));
        TestLauncher launcher(m_argc, m_argv.data());
        // Removes a batch of an earlier session, so a file found after exec can only come from
        // this one.
        QFile::remove(statisticsBatch("demo"));
        driver() = [&launcher] {
            QVERIFY(waitForState(App::Application::ReadyState));
            Pr::Project project;
            project.id = QStringLiteral("p-run");
            Pr::Sdk sdk;
            sdk.id = SDK_ID;
            project.setHostSdk(sdk);
            // Emits the runner's signal directly, as a finished run would, without starting any
            // process.
            emit launcher.projectRunner()->projectRunned(project);
            // The run is held in memory during the session: nothing is written before the session
            // ends.
            QVERIFY(!QFile::exists(statisticsBatch("demo")));
            // Signing out with true ends the session; the batch that holds the run is written as
            // it ends, and AuthRequired follows.
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        // exec returns only after the driver's quit; 0 means the loop ended normally.
        QCOMPARE(launcher.exec(), 0);

        QFile batch(statisticsBatch("demo"));
        QVERIFY(batch.open(QIODevice::ReadOnly));
        const QByteArray text = batch.readAll();
        // An invalid document gives an empty object, so the check below fails on unparsable text
        // as well as on an empty report.
        const QJsonObject report = QJsonDocument::fromJson(text).object();
        // The raw text is searched, so the key and the project id only have to appear somewhere in
        // the batch.
        QVERIFY2(text.contains("active_projects"), text.constData());
        QVERIFY2(text.contains("p-run"), text.constData());
        QVERIFY(!report.isEmpty());
    }

    // A project task of the running program shows a row on the task queue page, with its
    // progress, until its end.
    void aProjectTaskShowsAQueueRowUntilItsEnd()
    {
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        // Parent folder of the created project; it is removed with its contents only when the
        // function returns, after the file check below.
        QTemporaryDir projects;
        int rowsShown = 0;
        QVector<QPair<qlonglong, qlonglong>> progressAtEnd;
        bool taskFinished = false;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            // The model is made by the QML TaskQueue object; none is returned if the property or
            // call is absent, and the QVERIFY stops the drive.
            auto *model = evaluate("TaskQueue.createProjectTaskModel").value<QAbstractItemModel *>();
            QVERIFY(model);
            QCOMPARE(model->rowCount(), 0);
            // Counts insertions, so a task shown in two rows, or shown twice, would give a count
            // above one.
            QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++rowsShown; });
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                             [&](const QModelIndex &, int first, int) {
                                 const QModelIndex row = model->index(first, 0);
                                 const QHash<int, QByteArray> roles = model->roleNames();
                                 progressAtEnd.append({row.data(roles.key("current")).toLongLong(),
                                                       row.data(roles.key("total")).toLongLong()});
                             });
            Pr::ProjectTaskManager *manager = launcher.projectTaskManager();
            QVERIFY(manager);
            // Set from the manager's own signal, so the wait below does not depend on the model.
            QObject::connect(manager, &Pr::IProjectTaskManager::taskFinished, [&] { taskFinished = true; });
            Pr::Config config;
            config.id = QStringLiteral("p-queue");
            config.name = QStringLiteral("queued");
            config.path = projects.filePath("queued");
            // The config keeps the SDK id as bytes, hence the Latin-1 conversion.
            config.sdkId = SDK_ID.toLatin1();
            // The project file path is inside the config path; tl::nullopt leaves the last option
            // unset.
            QVERIFY(manager->createNewProjectTask(config, config.path + "/queued.project", tl::nullopt));
            // The row is already there when createNewProjectTask returns, before any event is
            // served.
            QCOMPARE(model->rowCount(), 1);
            // A project creation may take long on a loaded machine, hence the 60 s bound.
            QTRY_VERIFY_WITH_TIMEOUT(taskFinished, 60000);
            // The row is removed some time after the finish signal, so it is polled rather than
            // read at once.
            QTRY_COMPARE(model->rowCount(), 0);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(rowsShown, 1);
        // Exactly one removal, read as 100 of 100: the row reports full progress before it goes.
        QCOMPARE(progressAtEnd, (QVector<QPair<qlonglong, qlonglong>>{{100, 100}}));
        // The project file the task made outlives the program.
        QVERIFY(QFile::exists(projects.filePath("queued/queued.project")));
    }

    void goingOfflineWhileOnlineSwitchesOnce()
    {
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        // Start at -1 so that a driver that never reaches its reads fails the comparisons after
        // exec.
        int offlineMessages = -1;
        int sessionState = -1;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            // The QML snippet counts each message that equals OFFLINE_TEXT; unique_ptr deletes it
            // at the end of the drive.
            std::unique_ptr<QObject> messages(createInProgram(
                "property int count: 0\n"
                "MessageNotifyService.onShowMessage: if (message === \"" + OFFLINE_TEXT.toUtf8()
                + "\") count += 1"));
            QVERIFY(messages);
            QVERIFY(goOfflineUntilReady());
            // Served events for another 100 ms, so a second offline message would still be
            // counted.
            QTest::qWait(100);
            offlineMessages = messages->property("count").toInt();
            // Read while the program runs; after exec the session is gone.
            sessionState = evaluate("Session.state").toInt();
            QCOMPARE(application()->state(), App::Application::ReadyState);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(offlineMessages, 1);
        QCOMPARE(sessionState, 2); // authorised offline
    }

    // Offline nothing is collected: the online session's last batch is written as it ends, and
    // the offline session that follows leaves none behind.
    void anOfflineSessionKeepsNoStatistics()
    {
        signInStored(QStringLiteral("demo"));
        TestLauncher launcher(m_argc, m_argv.data());
        // Removes an earlier batch, so the check after exec sees only what this run leaves.
        QFile::remove(statisticsBatch("demo"));
        bool batchOfTheOnlineSession = false;
        driver() = [&batchOfTheOnlineSession] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(goOfflineUntilReady());
            // QFile::remove returns true only when the file existed: it records that going offline
            // wrote the online session's batch, and removes it so a file after exec could only
            // come from the offline session.
            batchOfTheOnlineSession = QFile::remove(statisticsBatch("demo"));
            // Ending the offline session must write nothing, which the file check after exec
            // tests.
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(batchOfTheOnlineSession);
        QVERIFY(!QFile::exists(statisticsBatch("demo")));
    }

    void quitWhileTheStartWaitsEndsTheProgram()
    {
        signInStored(QStringLiteral("developer"));
        // The user info request is held for 5 s, which keeps the start waiting while the driver
        // quits.
        m_service.addSwitch(LocalService::Switch::delay(5000ms).onPath("/getUserInfo"));
        TestLauncher launcher(m_argc, m_argv.data());
        // NotReadyState stays only if the poll never fired, which the comparison after exec would
        // show.
        App::Application::State stateAtQuit = App::Application::NotReadyState;
        bool reachedReady = false;
        driver() = [&] {
            // The connection's context is the application object, so it goes with it; reachedReady
            // turns true at the first Ready and stays true.
            connect(application(), &App::Application::stateChanged, application(), [&reachedReady] {
                reachedReady = reachedReady || application()->state() == App::Application::ReadyState;
            });
            // Polled from the innermost event loop: the start waits in a loop of its own.
            auto *poll = new QTimer(application());
            connect(poll, &QTimer::timeout, poll, [&, poll] {
                if (!requested("/getUserInfo"))
                    return;
                poll->stop();
                // The state is read at the moment of the quit, before the program tears anything
                // down.
                stateAtQuit = application()->state();
                QCoreApplication::quit();
            });
            poll->start(10);
        };
        QCOMPARE(launcher.exec(), 0);
        // Initializing at the quit and never Ready shows the quit ended a start that was still
        // waiting.
        QCOMPARE(stateAtQuit, App::Application::InitializingState);
        QVERIFY(!reachedReady);
    }

    // QML drops the SDK page as the session ends and shows it again over the new presenter after
    // the next sign-in; a mirror change then fetches its catalogues once.
    void signingOutAndInGivesQmlTheNewSdkPresenter()
    {
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        // QPointer so that the old presenter's deletion can be seen: it turns null when the object
        // is destroyed.
        QPointer<QObject> first;
        QPointer<QObject> firstPage;
        int rows = -1;
        int cards = -1;
        int sdkFetches = -1;
        int latestFetches = -1;
        // Both stay false unless the driver gets past sign-in, so the checks after exec fail on an
        // early end.
        bool heldAfterSignIn = false;
        bool releasedAfterSignIn = false;
        driver() = [&] {
            // Lives for the whole drive; the check after exec reads QmlWarnings::recorded().
            QmlWarnings warnings;
            QVERIFY(waitForState(App::Application::ReadyState));
            first = evaluate("Sdk").value<QObject *>();
            QVERIFY(first);
            // Without a project the window opens on the templates page.
            QTRY_VERIFY(windowItem("templateView"));
            QVERIFY(activatePage(QStringLiteral("sdks")));
            // The assignment inside the macro keeps the page that appears, so its deletion at
            // sign-out can be checked.
            QTRY_VERIFY(firstPage = windowItem("sdkPage"));
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            // The SDK page is dropped as the session ends, before the next sign-in.
            QTRY_VERIFY(!firstPage);
            evaluate("Session.login(\"demo\", \"demo\", false)");
            QVERIFY(waitForState(App::Application::ReadyState));
            // After the new sign-in the first presenter is gone, so the Sdk the pages see below is
            // a new object.
            QTRY_VERIFY(!first);
            // One row: init installs a single SDK.
            rows = evaluate("Sdk.packageModel.rowCount()").toInt();
            // The SDKs that queued project requests hold reach the new presenter.
            const QString used = QStringLiteral("Sdk.isSdkBeingUsed(\"%1\")").arg(SDK_ID);
            // Emitted directly on the project creator, as a queued project request would; the new
            // presenter's isSdkBeingUsed has to see the block and then its release.
            Q_EMIT launcher.projectCreator()->requestBlockSdk(SDK_ID.toLatin1());
            heldAfterSignIn = evaluate(used.toUtf8()).toBool();
            Q_EMIT launcher.projectCreator()->requestUnblockSdk(SDK_ID.toLatin1());
            releasedAfterSignIn = !evaluate(used.toUtf8()).toBool();
            QVERIFY(activatePage(QStringLiteral("sdks")));
            QTRY_VERIFY(windowItem("sdkPage"));
            QObject *grid = windowItem("sdkGrid");
            QVERIFY(grid);
            // Polled, as the grid fills after the page appears; one card matches the one SDK.
            QTRY_COMPARE(grid->property("count").toInt(), 1);
            cards = grid->property("count").toInt();

            // Only the fetches caused by the mirror change are counted below.
            m_service.server().log().clear();
            evaluate("Session.setMirrorId(\"second\")");
            QTRY_VERIFY(requested("/sdks") && requested("/sdks/latest"));
            // A further 100 ms of events, so a second fetch of either catalogue would be counted.
            QTest::qWait(100);
            // requestedPaths keeps duplicates in request order, so count gives the number of
            // fetches.
            sdkFetches = requestedPaths().count("/sdks");
            latestFetches = requestedPaths().count("/sdks/latest");
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(rows, 1);
        QCOMPARE(cards, 1);
        QVERIFY(heldAfterSignIn);
        QVERIFY(releasedAfterSignIn);
        QCOMPARE(sdkFetches, 1);
        QCOMPARE(latestFetches, 1);
        QVERIFY2(QmlWarnings::recorded().isEmpty(), qPrintable(QmlWarnings::recorded().join('\n')));
    }

    // The add-on, demo, documentation, asset and tools catalogues come once with every start; a
    // mirror change fetches all of them but the tools again.
    void pageCataloguesOncePerStartAndAfterAMirrorChange()
    {
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        QByteArrayList atReady;
        QByteArrayList afterMirror;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            // A copy of every path requested up to Ready, taken before the log is cleared.
            atReady = requestedPaths();
            m_service.server().log().clear();
            evaluate("Session.setMirrorId(\"second\")");
            // The tools catalogue is not waited for, because none is expected after a mirror
            // change.
            QTRY_VERIFY(requested("/addOns") && requested("/docs") && requested("/demos") && requested("/assets"));
            // Lets any repeated or late fetch arrive before the paths are read.
            QTest::qWait(100);
            afterMirror = requestedPaths();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        // Each catalogue exactly once during the start, the tools included.
        for (const char *catalogue : {"/addOns", "/demos", "/docs", "/assets", "/tools"})
            QVERIFY2(atReady.count(catalogue) == 1, catalogue);
        for (const char *catalogue : {"/addOns", "/demos", "/docs", "/assets"})
            QVERIFY2(afterMirror.count(catalogue) == 1, catalogue);
        // A mirror change does not fetch the tools catalogue again.
        QCOMPARE(afterMirror.count("/tools"), 0);
    }

    // The start warms the thumbnail cache with the card images of the default SDK's demos only.
    void warmUpLoadsTheDefaultSdkDemoPictures()
    {
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        QSet<QByteArray> pictures;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            // Polled until both pictures have been asked for; the 100 ms after them lets any other
            // picture request arrive too.
            QTRY_VERIFY(requested("/static/images/oil_rig-card.png") && requested("/static/images/valley-card.png"));
            QTest::qWait(100);
            // staticPaths leaves out the templates' own card pictures, so only the warm-up's
            // pictures are compared.
            pictures = staticPaths();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(pictures, (QSet<QByteArray>{"/static/images/oil_rig-card.png", "/static/images/valley-card.png"}));
    }

    // Another default SDK brings the pictures of its own demos.
    void warmUpFollowsTheDefaultSdk()
    {
        // A second SDK, version 2.20.0 with internal version 57, next to the one init writes; at
        // the start it is the default, as the check after exec shows.
        QVERIFY(Fakes::writePackageFolder(
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks/gantry-2.20"),
            Fakes::packageManifest(Fakes::PackageKind::Sdk, {{"version", "2.20.0"}, {"internal_version", "57"}}), {},
            SDK_FOLDERS));
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        QByteArray defaultAtStart;
        QSet<QByteArray> pictures;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            defaultAtStart = evaluate("Sdk.getDefaultSdkVersion()").toByteArray();
            // The warm-up of the 2.20 SDK's demos has run before the default changes.
            QTRY_VERIFY(requested("/static/images/oil_rig_dawn-card.png"));
            // From here only the pictures asked for after the change are counted.
            m_service.server().log().clear();
            // setDefaultSdk returns true when the change is taken; SDK_ID names the SDK that init
            // wrote.
            QVERIFY(evaluate("Sdk.setDefaultSdk(\"" + SDK_ID.toUtf8() + "\")").toBool());
            QTRY_VERIFY(requested("/static/images/oil_rig-card.png") && requested("/static/images/valley-card.png"));
            QTest::qWait(100);
            pictures = staticPaths();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(defaultAtStart, QByteArray("2.20.0"));
        QCOMPARE(pictures, (QSet<QByteArray>{"/static/images/oil_rig-card.png", "/static/images/valley-card.png"}));
    }

    // Without an SDK there is no default SDK, and no picture to warm.
    void noDefaultSdkWarmsNoPicture()
    {
        // Removes every SDK folder, init's included; the next function's init writes it again.
        QVERIFY(QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks"))
                    .removeRecursively());
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        // Starts with a non-empty set, so an empty set after exec can only come from the read
        // below.
        QSet<QByteArray> pictures{"not read"};
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            // The demo catalogue was fetched during the start, so the warm-up had its data and
            // still asked for nothing.
            QVERIFY(requested("/demos"));
            // 300 ms of served events, long enough for a warm-up request to arrive if one were
            // made.
            QTest::qWait(300);
            pictures = staticPaths();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(pictures, QSet<QByteArray>());
    }

    // A session that the service no longer knows ends the start; signing in again reaches Ready.
    void unknownSessionAtTheAddOnsAsksForSignIn()
    {
        signInStored(QStringLiteral("developer"));
        // The service answers the add-on catalogue once with error 1002; times(1) lets the fetch
        // after the next sign-in succeed.
        m_service.addSwitch(
            LocalService::Switch::serviceError(1002, QStringLiteral("Auth-Id was not set")).onPath("/addOns").times(1));
        TestLauncher launcher(m_argc, m_argv.data());
        bool signInAsked = false;
        bool readyAgain = false;
        driver() = [&] {
            // No waitForState here: the start has to end in AuthRequired, and 5 s bounds the wait.
            signInAsked = QTest::qWaitFor(
                [] { return application()->state() == App::Application::AuthRequiredState; }, 5000);
            QVERIFY(signInAsked);
            QVERIFY(requested("/addOns"));
            // Signing in again must reach Ready now that the service error has been used up.
            evaluate("Session.login(\"demo\", \"demo\", false)");
            readyAgain = waitForState(App::Application::ReadyState);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(signInAsked);
        QVERIFY(readyAgain);
    }

    // A catalogue that keeps the start waiting holds the program before Ready; a quit then ends it.
    void quitWhileTheSdkCatalogueWaitsEndsTheProgram() { quitWhileWaitingFor("/sdks"); }
    // The same check with the templates catalogue delayed.
    void quitWhileTheTemplatesWaitEndsTheProgram() { quitWhileWaitingFor("/templates"); }

    void updaterStartsAfterTheLoopWithoutWaiting()
    {
        signInStored(QStringLiteral("developer"));
        // The folder passed as the update path; the fake Updater sits in its browser2 subfolder.
        const QString update = m_files.filePath(QStringLiteral("update"));
        const QString folder = update + QStringLiteral("/browser2");
        // Records its arguments at once and then stays a while, its output away from the test's.
        const QByteArray script = "#!/bin/sh\nexec >/dev/null 2>&1\nprintf '%s\\n' \"$@\" > '" + folder.toUtf8()
                                  + "/arguments.tmp'\nmv '" + folder.toUtf8() + "/arguments.tmp' '" + folder.toUtf8()
                                  + "/arguments'\nsleep 20\ntouch '" + folder.toUtf8() + "/ended'\n";
        QVERIFY(Fakes::writeFile(folder + QStringLiteral("/Updater"), script));
        // Owner read, write and execute, so the script can be started as a program.
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/Updater"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Shared and atomic: the job lambda keeps its own reference and writes from a queue thread
        // while the test reads the flag after the launcher is gone.
        auto jobEnded = std::make_shared<std::atomic<bool>>(false);
        // Held by unique_ptr so the launcher can be destroyed at a chosen point before the
        // updater's checks.
        auto launcher = std::make_unique<TestLauncher>(m_argc, m_argv.data());
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            // A job that still runs after the update request; by the check after reset it has
            // ended.
            const auto job = [jobEnded] {
                QThread::msleep(300);
                *jobEnded = true;
            };
            Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(job)>>(
                job, std::make_shared<Tbb::ContinuationFuture<void>>()));
            // The driver does not call quit: exec returning 0 shows that the update request itself
            // ends the loop.
            application()->onUpdateRequested(update);
        };
        QCOMPARE(launcher->exec(), 0);
        // Updater starts the program again: only once this one has written its configuration and
        // given up the single-instance role, both of which end with the launcher.
        QTest::qWait(300);
        // 300 ms after exec returns the arguments file does not exist yet, so the updater has not
        // run while the launcher is still there.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/arguments")));
        // Destroying the launcher lets the updater start.
        launcher.reset();

        QVERIFY(*jobEnded);
        // The script writes its arguments at once, so 20 s bounds the start of the updater
        // process.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/arguments")), 20000);
        // Still no ended file: nothing waited for the updater's 20 s sleep.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/ended")));
        QFile arguments(folder + QStringLiteral("/arguments"));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // One argument per line; empty lines are skipped, so a trailing newline adds nothing.
        const QStringList passed = QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts);
        // The browser path is the parent of the test executable's folder, for example /x/bin/tst
        // gives /x; backup and log paths sit in the application data folder.
        QCOMPARE(passed.mid(0, 8),
                 QStringList({"--browser-path", QDir::cleanPath(QFileInfo(QString::fromUtf8(m_program)).path() + "/.."),
                              "--update-path", update, "--backup-path", appData + "/update-backup",
                              "--log-path", appData}));
        // The program's lock of the installation goes on to Updater.
        QCOMPARE(passed.mid(8, 1), QStringList{"--lock-fd"});
        // The descriptor number has to be above 2, so it is not standard input, output or error.
        QVERIFY(passed.value(9).toInt() > 2);
    }

    // An unpacking whose job still writes as the user signs out takes the job's end before the
    // program's end, even one that came only as the loop was ending: the quit that follows ends
    // the program, and the unpacking's record then tells where it stands. A cancelled one leaves
    // neither its record nor its files.
    void anUnpackingOfAnEndedSessionEndsBeforeTheProgram_data()
    {
        // Whether the unpacking is cancelled before the sign-out.
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("signed-out") << false;
        QTest::newRow("cancelled-then-signed-out") << true;
    }

    void anUnpackingOfAnEndedSessionEndsBeforeTheProgram()
    {
        QFETCH(bool, cancelled);
        signInStored(QStringLiteral("developer"));
        // Passed as the add-on id to Addon.install and to cancel, and used in the config key of
        // the unpacking record.
        const QByteArray addon = "vehicles1.4.0cross";
        // HoldingLauncher gives access to the fake file system and to the package services.
        auto launcher = std::make_unique<HoldingLauncher>(m_argc, m_argv.data());
        // Stays null unless some service enqueues an unzip task; the QVERIFY after the wait checks
        // it.
        Pk::PackageService *owner = nullptr;
        QString archive;
        QString destination;
        bool endTaken = false;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            for (Pk::PackageService *service : launcher->packageServices()) {
                // Only unzip tasks are recorded; other tasks enqueued by the install are ignored.
                connect(service, &Pk::PackageService::enqueued, service, [&, service](Pk::Task *task) {
                    if (task->type() != Pk::Task::Type::Unzip)
                        return;
                    auto *unzip = static_cast<Pk::Private::UnzipTask *>(task);
                    owner = service;
                    archive = unzip->archivePath();
                    destination = unzip->destination();
                    // Either settling or reaching Stopped counts as the end being taken; endTaken
                    // never goes back to false.
                    connect(unzip, &Pk::Private::UnzipTask::settled, unzip, [&endTaken] { endTaken = true; });
                    connect(unzip, &Pk::Task::stateChanged, unzip, [&endTaken, unzip] {
                        endTaken = endTaken || unzip->state() == Pk::Task::State::Stopped;
                    });
                });
            }
            // The job of the unpacking waits before it makes its extraction folder.
            launcher->fs()->holdFolderMaking();
            // Releases the held look if a QVERIFY returns from the drive early, so the job is not
            // left waiting.
            const auto release = qScopeGuard([&launcher] { launcher->fs()->releaseLooks(); });
            evaluate("Addon.install(\"" + addon + "\")");
            // Waits for the job to be held at its first look; only then is the unzip task known.
            QVERIFY(QTest::qWaitFor([&launcher] { return launcher->fs()->waitForHeldLook(0); }, WAIT_MS));
            QVERIFY(owner);
            // The cancel goes to the service that enqueued the unzip, with the same id the install
            // used.
            if (cancelled)
                owner->cancel(addon);
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            // The job goes on only after the session has ended.
            launcher->fs()->releaseLooks();
            // The event loop is not served while waiting, so the job's end is still queued and not
            // yet taken.
            QVERIFY(waitForIdleJobsServingNothing());
            // False here, and true after exec: the end is taken as the loop ends, before exec
            // returns.
            QVERIFY(!endTaken);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher->exec(), 0);
        QVERIFY(endTaken);
        // Destroying the launcher writes the configuration that is read below.
        launcher.reset();

        QFile file(configFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QString, QVariant> settings;
        QVERIFY(Cf::Private::readSettings(file, settings));
        // Key of the unpacking record in the settings, for example addon/unzip/vehicles1.4.0cross.
        const QString key = QStringLiteral("addon/unzip/") + QString::fromLatin1(addon);
        // The extraction folder sits beside the archive and carries the destination's name.
        const QString extraction = QFileInfo(archive).path() + QLatin1Char('/') + QFileInfo(destination).fileName();
        // In both rows the destination was never made, since the job was held before its folder
        // making.
        QVERIFY(!QFileInfo::exists(destination));
        if (cancelled) {
            // A cancelled unpacking leaves no record, no archive and no extraction folder.
            QVERIFY(!settings.contains(key));
            QVERIFY(!QFileInfo::exists(archive));
            QVERIFY(!QFileInfo::exists(extraction));
            return;
        }
        // Paused: the archive waits for the next session, which goes on from the entries written.
        const auto record = Pk::Private::readUnzipData(settings.value(key).toByteArray());
        QVERIFY(record);
        QVERIFY(!record->cancelled);
        QCOMPARE(record->zipPath, archive);
        QCOMPARE(record->dstPath, destination);
        // The archive is still there for the next session.
        QVERIFY(QFileInfo(archive).isFile());
    }

    // A migration script that would run for a minute does not hold the quit: it is ended, and
    // its job ends as failed before exec returns.
    void quitEndsAHungSubtaskProgram()
    {
        signInStored(QStringLiteral("developer"));
        const QString folder = m_files.filePath(QStringLiteral("migration"));
        // Tells its pid once it sleeps; ended by a signal, it takes its sleep along.
        const QByteArray script = "#!/bin/sh\nexec >/dev/null 2>&1\ntrap 'kill $sleeper; exit 143' TERM\n"
                                  "sleep 60 &\nsleeper=$!\necho $$ > pid.tmp\nmv pid.tmp pid\nwait $sleeper\n"
                                  "touch ended\n";
        QVERIFY(Fakes::writeFile(folder + QStringLiteral("/interpreter"), script));
        // Owner read, write and execute, so the task can start the script as its interpreter.
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/interpreter"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Shared with the queued job, which sets it as the migration ends; checked after exec
        // returns.
        auto failed = std::make_shared<Tbb::ContinuationFuture<bool>>();
        // Stays 0 unless the driver reads the pid file, which the check pid > 0 after exec tests.
        pid_t pid = 0;
        TestLauncher launcher(m_argc, m_argv.data());
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            const auto migrate = [folder] {
                Pr::MigrationReport report;
                // The script is the task's interpreter and the same folder serves as its other two
                // paths; the report records whether the migration failed.
                Pr::Private::UpgradeContentTask task(folder + QStringLiteral("/interpreter"), folder, folder, report);
                task.run();
                // True only if the task itself failed and the report says so too.
                return task.hasFailed() && report.failed;
            };
            Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(migrate)>>(migrate, failed));
            // The script writes its pid only after its sleep has started, so the pid read below
            // belongs to a running process.
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(folder + QStringLiteral("/pid")); }, WAIT_MS));
            QFile pidFile(folder + QStringLiteral("/pid"));
            QVERIFY(pidFile.open(QIODevice::ReadOnly));
            // The file holds the shell's pid followed by a newline, which trimmed removes.
            pid = pid_t(pidFile.readAll().trimmed().toLongLong());
            // Quit while the migration script is still sleeping.
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        // The job's future is ready before exec returns, with a failure: the quit ended the script
        // and did not wait 60 s.
        QVERIFY(failed->isReady());
        QVERIFY(failed->value());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/ended")));
        QVERIFY(pid > 0);
        // Signal 0 sends nothing and only checks the process; ESRCH means no process with that pid
        // is left.
        const bool gone = ::kill(pid, 0) == -1 && errno == ESRCH;
        QVERIFY(gone);
    }

    // German texts are longer and wrap where English ones do not: the sign-in and sign-up pages
    // still lay out without a QML warning.
    void signInAndSignUpInGermanWarnNothing()
    {
        // The whole config is replaced with German as the language and no session, so the program
        // starts at sign-in.
        QVERIFY(Fakes::writeFile(configFilePath(), R"({"browser-settings": {"language": "de"}})"));
        TestLauncher launcher(m_argc, m_argv.data());
        bool signUpShown = false;
        driver() = [&] {
            QmlWarnings warnings;
            // No stored session, so the start ends at AuthRequired and the sign-in page shows.
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QTest::qWait(300);
            // The state is set from QML, which brings the sign-up page without any service call.
            evaluate("App.state = Application.SignUpState");
            // Polled until the form step exists and is visible, then given 300 ms of events to lay
            // out.
            QTRY_VERIFY(windowItem("formStep") && windowItem("formStep")->isVisible());
            QTest::qWait(300);
            signUpShown = true;
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(signUpShown);
        // Only warnings that QmlWarnings counts as unexpected fail the test.
        const QStringList left = QmlWarnings::unexpected();
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // Every page of the menu, the options dialog, the user menu and About, each shown in turn in
    // the running program, print no QML warning or error.
    void aTourOfEveryPageWarnsNothing()
    {
        signInStored(QStringLiteral("developer"));
        TestLauncher launcher(m_argc, m_argv.data());
        QStringList shown;
        QStringList popups;
        driver() = [&] {
            QmlWarnings warnings;
            QVERIFY(waitForState(App::Application::ReadyState));
            QObject *view = mainView();
            QVERIFY(view);
            // Pages that showPage cannot show are skipped and not recorded; the expected list
            // after exec tells which were shown.
            for (const QString &id : rowIds(view)) {
                if (!showPage(view, id))
                    continue;
                // Each page gets 500 ms of served events, so its loading and layout run while it
                // is current.
                QTest::qWait(500);
                shown << id;
            }
            // The samples overview's cards open their lists on the page too.
            QVERIFY(showPage(view, QStringLiteral("samples")));
            // The page object that the view shows now, on which the samples lists are opened.
            QObject *samples = view->property("currentPage").value<QObject *>();
            QVERIFY(samples);
            for (const char *list : {"script", "cpp", "csharp", "thirdParty"}) {
                QVERIFY(QMetaObject::invokeMethod(samples, "open", Q_ARG(QVariant, QString::fromLatin1(list))));
                // Each list opens a pane named samplesListPane_ followed by the list's name, for
                // example samplesListPane_cpp.
                QTRY_VERIFY(windowItem(QByteArray("samplesListPane_") + list));
                QTest::qWait(300);
                shown << QStringLiteral("samples/") + QLatin1String(list);
                // Goes back to the overview, so the next list opens from the same page.
                QVERIFY(QMetaObject::invokeMethod(samples, "popDetailView"));
            }

            // A page's own dialogs, each made and shown as the page makes it.
            const auto showDialogs = [&popups](QObject *page, const QList<QPair<QString, QVariantMap>> &dialogs) {
                for (const auto &dialog : dialogs) {
                    QVariant made;
                    QVERIFY(QMetaObject::invokeMethod(page, "openPopup", Q_RETURN_ARG(QVariant, made),
                                                      Q_ARG(QVariant, dialog.first), Q_ARG(QVariant, dialog.second)));
                    QPointer<QObject> popup = made.value<QObject *>();
                    QVERIFY2(popup, qPrintable(dialog.first));
                    QTRY_VERIFY(popup->property("opened").toBool());
                    QTest::qWait(300);
                    QMetaObject::invokeMethod(popup, "close");
                    // The dialogs are destroyed as they close; the QPointer turning null shows it.
                    QTRY_VERIFY(!popup);
                    popups << dialog.first;
                }
            };
            QObject *projects = activatePage(QStringLiteral("projects"));
            QVERIFY(projects);
            // No project or demo is installed here: the dialogs that look theirs up (the removal, the
            // foreign system, the demo's copy) get no id, as an id of nothing is a caller's fault that
            // the presenter asserts on.
            const QVariantMap run{{"projectId", "none"}, {"sdkVersion", "2.19.0"},
                                  {"settings", QVariant::fromValue(Pr::RunSettings{})}};
            const QVariantMap edit{{"projectId", "none"}, {"sdkVersion", "2.19.0"},
                                   {"settings", QVariant::fromValue(Pr::EditSettings{})}};
            const QVariantMap ide{{"projectId", "none"}, {"sdkVersion", "2.19.0"},
                                  {"settings", QVariant::fromValue(Pr::IdeSettings{})}};
            const QList<QPair<QString, QVariantMap>> dialogs{
                {QStringLiteral("ImportProjectPopup.qml"), {}},
                {QStringLiteral("RunProjectDialog.qml"), run},
                {QStringLiteral("RunEditorDialog.qml"), edit},
                {QStringLiteral("RunIdeDialog.qml"), ide},
                {QStringLiteral("RemoveProjectDialog.qml"), {{"projectId", QString()}}},
                {QStringLiteral("CreateProjectDialog.qml"), {}},
                {QStringLiteral("ForeignOsDetectedDialog.qml"), {{"projectId", QString()}, {"foreignOs", "win"}}},
                {QStringLiteral("CrossOsNeedsUpgradeDialog.qml"), {{"projectId", "none"}}},
                {QStringLiteral("MigrationProblemsDialog.qml"),
                 {{"failed", true}, {"errors", QStringList{"An error"}}, {"omittedErrorCount", 0}}}};
            showDialogs(projects, dialogs);
            // The templates page's menu, popup and dialogs, as its cards make them.
            QObject *templates = activatePage(QStringLiteral("templates"));
            QVERIFY(templates);
            // A template row built by hand with the properties the template dialogs read.
            const QVariantMap templateRow{{"name", "first-person"}, {"title", "First Person"}, {"isDefault", false},
                                          {"editions", QStringList{}}, {"api", QString()}};
            const QList<QPair<QString, QVariantMap>> templateDialogs{
                {QStringLiteral("TemplateVersionsMenu.qml"), {{"templateRow", templateRow}, {"page", QVariant::fromValue(templates)}}},
                {QStringLiteral("TemplateInfoPopup.qml"), {{"templateRow", templateRow}, {"page", QVariant::fromValue(templates)}}},
                {QStringLiteral("TemplateInstallDialog.qml"), {{"templateId", "none"}}},
                {QStringLiteral("TemplateCreateProjectDialog.qml"), {{"templateRow", templateRow}}}};
            showDialogs(templates, templateDialogs);
            // The demo page's copy dialog, as its Copy as Project makes it.
            QObject *demos = activatePage(QStringLiteral("samplesDemos"));
            QVERIFY(demos);
            QVariant copy;
            // copyDemo returns the dialog it makes; an empty demo id and "None" are passed.
            QVERIFY(QMetaObject::invokeMethod(demos, "copyDemo", Q_RETURN_ARG(QVariant, copy),
                                              Q_ARG(QVariant, QString()), Q_ARG(QVariant, QStringLiteral("None"))));
            QPointer<QObject> copyDialog = copy.value<QObject *>();
            QVERIFY(copyDialog);
            QTRY_VERIFY(copyDialog->property("opened").toBool());
            QTest::qWait(300);
            QMetaObject::invokeMethod(copyDialog, "close");
            QTRY_VERIFY(!copyDialog);
            popups << QStringLiteral("CopyDemoDialog.qml");

            // The options dialog comes through the view's request and is loaded into the
            // optionsSlot item.
            QVERIFY(QMetaObject::invokeMethod(view, "optionsRequested"));
            QObject *options = nullptr;
            // Assigned inside the macro, so the loaded item is kept once the slot has it.
            QTRY_VERIFY(options = windowItem("optionsSlot")->property("item").value<QObject *>());
            // showPopup returning false leaves the name out, and the list comparison after exec
            // fails.
            if (showPopup(options))
                popups << QStringLiteral("options");
            // The slot unloads its item after closing, before the user menu is shown.
            QTRY_VERIFY(!windowItem("optionsSlot")->property("active").toBool());
            // The user menu and About are found by object name in the window and shown the same
            // way.
            if (showPopup(windowObject("userMenu")))
                popups << QStringLiteral("user menu");
            if (showPopup(windowObject("aboutPopup")))
                popups << QStringLiteral("about");
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        // Demos nest in Samples for the default SDK, and so do its four samples lists and its packs.
        QCOMPARE(shown, (QStringList{"projects", "templates", "sdks", "addons", "samples", "samplesDemos", "scriptSamples",
                                     "cppSamples", "csharpSamples", "thirdPartySamples", "samplesPacks", "docs", "tools",
                                     "samples/script", "samples/cpp", "samples/csharp", "samples/thirdParty"}));
        // Each dialog in the order it was shown; a missing or extra popup changes the list.
        QCOMPARE(popups, (QStringList{"ImportProjectPopup.qml", "RunProjectDialog.qml", "RunEditorDialog.qml",
                                      "RunIdeDialog.qml", "RemoveProjectDialog.qml", "CreateProjectDialog.qml",
                                      "ForeignOsDetectedDialog.qml", "CrossOsNeedsUpgradeDialog.qml",
                                      "MigrationProblemsDialog.qml", "TemplateVersionsMenu.qml",
                                      "TemplateInfoPopup.qml", "TemplateInstallDialog.qml",
                                      "TemplateCreateProjectDialog.qml", "CopyDemoDialog.qml", "options", "user menu",
                                      "about"}));
        const QStringList left = QmlWarnings::unexpected();
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

private:
    // Delays the given catalogue by 5 s, quits as soon as its request is seen, and checks that the
    // start was still initializing then.
    void quitWhileWaitingFor(const QByteArray &path)
    {
        signInStored(QStringLiteral("developer"));
        m_service.addSwitch(LocalService::Switch::delay(5000ms).onPath(path));
        TestLauncher launcher(m_argc, m_argv.data());
        App::Application::State stateAtQuit = App::Application::NotReadyState;
        QPointer<QObject> sdk;
        // No waitForState: the start never reaches Ready before the quit.
        driver() = [&] {
            auto *poll = new QTimer(application());
            // The poll is parented to the application and stops itself once the path has been
            // requested.
            connect(poll, &QTimer::timeout, poll, [&, poll] {
                if (!requested(path))
                    return;
                poll->stop();
                stateAtQuit = application()->state();
                // Sdk is read at the quit; no presenter exists yet while the start waits.
                sdk = evaluate("Sdk").value<QObject *>();
                QCoreApplication::quit();
            });
            poll->start(10);
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(stateAtQuit, App::Application::InitializingState);
        // A null Sdk shows no SDK presenter was made before the quit.
        QVERIFY(!sdk);
    }

    static QString configFilePath()
    {
        // The program's configuration file under the generic config location; the stored session
        // and the language setting are written there.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("brakmor/browser.json"));
    }

    // A session stored by an earlier run, so that the program starts signed in.
    void signInStored(const QString &login)
    {
        // The service's sign-in gives the auth id; the config file is overwritten with only this
        // session in it.
        const QJsonObject session{{"authid", QString::fromLatin1(m_service.signIn(login))}, {"username", login}};
        QVERIFY(Fakes::writeFile(configFilePath(), QJsonDocument(QJsonObject{{"session", session}}).toJson()));
    }

    // True when the local service has seen a request for the path at any point since the log was
    // last cleared.
    bool requested(const QByteArray &path) const { return requestedPaths().contains(path); }

    // The static files asked for but the templates' card pictures, which the templates page, the
    // first page without a project, loads itself.
    QSet<QByteArray> staticPaths() const
    {
        // Card pictures loaded by the templates page itself, which every start without a project
        // shows; they are left out so only the warm-up's pictures are compared.
        static const QByteArrayList templatePictures{"/static/images/first-person-card.png",
                                                     "/static/images/vehicle-sim-card.png",
                                                     "/static/images/empty_cpp-card.png"};
        QSet<QByteArray> paths;
        // Only paths under /static/ count; a set, so a picture requested twice appears once.
        for (const QByteArray &path : requestedPaths()) {
            if (path.startsWith("/static/") && !templatePictures.contains(path))
                paths.insert(path);
        }
        return paths;
    }

    // Paths in the order the service received them, duplicates kept, so callers can count fetches.
    QByteArrayList requestedPaths() const
    {
        QByteArrayList paths;
        for (const auto &request : m_service.requests())
            paths << request.path;
        return paths;
    }

    // The local service the launchers talk to; its log and switches are cleared by init before
    // each function.
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors;
    // The test executable's own path, read from /proc/self/exe; passed as argv[0] and used for the
    // browser path the updater gets.
    QByteArray m_program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8();
    QByteArray m_configOption = "--config";
    QByteArray m_mirrorsArgument;
    // Three arguments: the program, "--config" and the mirror file path; m_argv ends with a null
    // entry after them.
    int m_argc = 3;
    // Points into the byte arrays above, so those have to stay unchanged as long as the launchers
    // use the arguments.
    std::vector<char *> m_argv;

public:
    tst_LauncherSessions()
    {
        // m_files exists once the members are built, so the mirror file path is taken here; it
        // equals m_mirrors.
        m_mirrorsArgument = m_files.filePath(QStringLiteral("browser.xml")).toUtf8();
        m_argv = {m_program.data(), m_configOption.data(), m_mirrorsArgument.data(), nullptr};
    }
};

// The main makes no application object of its own, so each launcher can own one.
QTEST_APPLESS_MAIN(tst_LauncherSessions)

#include "tst_launchersessions.moc"
