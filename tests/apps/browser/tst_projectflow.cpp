// The projects page end to end: the program against the local service and its demo data, signed
// in as the demo account, in this process or, where it is killed while it creates a project, as a
// child (projectflow-child). Each function runs alone, in a home of its own.
#include <browser/Application.h>
#include <browser/QuitControl.h>
#include <browser/app/project/private/ProjectModel.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "ProgramDriver.h"
#include "ProgramLauncher.h"
#include "ProjectFlowRequest.h"

#include <project/registry/ProjectManager.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/PermissionOverride.h>
#include <fakes/fs/FileTree.h>
#include <fakes/fs/ProjectState.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramChild.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/standins/FakeProgram.h>

#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using namespace std::chrono_literals;
using namespace ProgramDriver;

namespace {

const QByteArray SDK_ID = "tier0_bin_linux-2.19.0";
constexpr int RUN_WAIT_MS = 120000;

Q_COREAPP_STARTUP_FUNCTION(postDriver)

QAbstractItemModel *projectRows()
{
    return evaluate("Project.projectModel").value<QAbstractItemModel *>();
}

QVariant rowValue(const QAbstractItemModel &model, int row, const QByteArray &role)
{
    return model.index(row, 0).data(model.roleNames().key(role, -1));
}

// The shown item of that name, once it is enabled; null when it does not come.
QQuickItem *enabledItem(const char *name)
{
    QQuickItem *item = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        item = windowItem(name);
        return item && item->isVisible() && item->isEnabled();
    }, WAIT_MS);
    return shown ? item : nullptr;
}

// Presses the control of that name, as a click or the Space key on it does.
bool press(const char *name)
{
    QQuickItem *control = enabledItem(name);
    return control && QMetaObject::invokeMethod(control, "clicked");
}

// Puts the text into the field of that name in place of what it held.
bool typeInto(const char *name, const QString &text)
{
    QQuickItem *field = enabledItem(name);
    return field && field->setProperty("text", text);
}

// Chooses the entry of that text in the combo box of that name.
bool choose(const char *name, const QString &text)
{
    QQuickItem *box = enabledItem(name);
    int index = -1;
    if (!box || !QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text)) || index < 0)
        return false;
    return box->setProperty("currentIndex", index);
}

// The SDK of the requests, installed as the SDK page installs it.
bool installSdk()
{
    evaluate("Sdk.install(\"" + SDK_ID + "\", \"\")");
    return QTest::qWaitFor([] { return evaluate("Sdk.isSdkInstalled(\"" + SDK_ID + "\")").toBool(); }, RUN_WAIT_MS);
}

// Whether the creator ended the request: finished, failed or cancelled.
struct CreationEnd
{
    explicit CreationEnd(App::ProjectCreator &creator)
    {
        QObject::connect(&creator, &App::ProjectCreator::taskFinished, &context, [this] { ended = finished = true; });
        QObject::connect(&creator, &App::ProjectCreator::taskFailed, &context, [this] { ended = true; });
        QObject::connect(&creator, &App::ProjectCreator::taskCancelled, &context, [this] { ended = true; });
    }

    bool wait() const { return QTest::qWaitFor([this] { return ended; }, RUN_WAIT_MS) && finished; }

    QObject context;
    bool ended = false;
    bool finished = false;
};

// The job queue down to one thread, which a job holds until release: what the program queues
// meanwhile waits.
class HeldQueue
{
public:
    HeldQueue()
        : m_threads(Tbb::Queue::instance()->getMaximumNumberOfThreads())
    {
        Tbb::Queue::instance()->setMaximumNumberOfThreads(1);
        const auto hold = [this] {
            m_started.release();
            m_release.acquire();
        };
        Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(hold)>>(
            hold, std::make_shared<Tbb::ContinuationFuture<void>>()));
        m_holding = m_started.tryAcquire(1, RUN_WAIT_MS);
    }
    ~HeldQueue()
    {
        release();
        Tbb::Queue::instance()->setMaximumNumberOfThreads(m_threads);
    }

    bool isHolding() const { return m_holding; }
    void release()
    {
        if (std::exchange(m_holding, false))
            m_release.release();
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
    bool m_holding = false;
};

// What a child announced, a line each.
class Announced
{
public:
    void read(QProcess &child) { m_lines << QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts); }
    bool contains(const QString &prefix) const { return !m_lines.filter(QRegularExpression('^' + prefix)).isEmpty(); }
    QStringList rows() const { return m_lines.filter(QRegularExpression(QStringLiteral("^row "))); }
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};

} // namespace

class tst_ProjectFlow : public QObject
{
    Q_OBJECT

    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
    ProgramDriver::CommandLine m_commandLine{m_mirrors};

    QString location(const QString &name) const { return m_files.filePath(QStringLiteral("projects/") + name); }

    void start(QProcess &child, const QByteArray &mode, const QString &where, const QProcessEnvironment &extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PROJECTFLOW_MODE"), QString::fromLatin1(mode));
        environment.insert(QStringLiteral("PROJECTFLOW_LOCATION"), where);
        environment.insert(QStringLiteral("PROJECTFLOW_SDK"), QString::fromLatin1(SDK_ID));
        environment.insert(extra);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(PROJECTFLOW_CHILD), {QStringLiteral("--config"), m_mirrors});
    }

    // Runs the child in the mode until it quits; what it announced.
    Announced run(const QByteArray &mode, const QString &where) const
    {
        QProcess child;
        start(child, mode, where);
        Announced announced;
        if (!child.waitForFinished(RUN_WAIT_MS) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning() << "The child did not end well:" << child.exitCode();
            child.kill();
            child.waitForFinished();
            return announced;
        }
        announced.read(child);
        return announced;
    }

    // Starts the child in the mode and kills it, with its child programs, once `cut` holds.
    bool killWhen(const QByteArray &mode, const QString &where, const std::function<bool(const Announced &)> &cut,
                  const QProcessEnvironment &extra = {}) const
    {
        QProcess child;
        start(child, mode, where, extra);
        if (!child.waitForStarted())
            return false;
        Announced announced;
        const bool killed = Fakes::killChildWhen(child, [&] {
            announced.read(child);
            return cut(announced);
        }, RUN_WAIT_MS);
        if (!killed)
            qWarning().noquote() << "The child ended first:" << announced.lines();
        return killed;
    }

    // What a user sees of My_Game at the location, but for the project id, which every request
    // has its own of.
    static QStringList myGameState(const QString &where)
    {
        const QString folder = where + QStringLiteral("/My_Game");
        const QString file = QStringLiteral("My_Game.project");
        const QJsonObject project = QJsonDocument::fromJson(Fakes::readFile(folder + "/" + file)).object();
        return Fakes::projectState(folder, file, {project.value(QStringLiteral("id")).toString()});
    }

    static QStringList folders(const QString &where)
    {
        return QDir(where).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = Fakes::prepareSignedInProgramRun(m_service, m_mirrors,
                                                               QStringLiteral("demo"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The create dialog's checks refuse a location inside a folder the user may not write, and a
    // second "My Game" where one is; nothing is queued or made for a refused request.
    void aRefusedLocationOrNameQueuesNothing()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString readOnly = location(QStringLiteral("read-only"));
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(readOnly) && QDir().mkpath(games));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        QString unwritable = QStringLiteral("?");
        QString again = QStringLiteral("?");
        int rowsAfterTheRefusal = -1;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            {
                Fakes::WithoutPermissionOverride asUser;
                QVERIFY(asUser.isActive());
                unwritable = evaluate("Project.validateProject(" + myGameRequest(readOnly, SDK_ID) + ")").toString();
            }
            rowsAfterTheRefusal = rows->rowCount();
            CreationEnd end(*creator);
            QCOMPARE(evaluate("Project.validateProject(" + myGameRequest(games, SDK_ID) + ")").toString(), QString());
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
            QVERIFY(end.wait());
            again = evaluate("Project.validateProject(" + myGameRequest(games, SDK_ID) + ")").toString();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(unwritable, QStringLiteral("Target project location is unavailable."));
        QCOMPARE(rowsAfterTheRefusal, 0);
        QCOMPARE(Fakes::listTree(readOnly), QStringList());
        QCOMPARE(again, QStringLiteral("You already have project My_Game in this location"));
        QCOMPARE(folders(games), QStringList{"My_Game"});
    }

    // The create dialog keeps a request the presenter refuses open, with the refusal in its warning
    // area and the fields as they were: a location inside a folder the user may not write.
    void theCreateDialogShowsARefusalAndStaysOpen()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString readOnly = location(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        QString warning;
        QString nameKept;
        bool stillOpen = false;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(installSdk());
            // Without a project the program opens on Templates.
            QVERIFY(activatePage(QStringLiteral("projects")));
            QVERIFY(press("createNewButton"));
            QVERIFY(typeInto("projectNameField", QStringLiteral("  My Game ")));
            QVERIFY(typeInto("locationField", readOnly));
            QVERIFY(choose("apiBox", QStringLiteral("C++ (CMake)")));
            {
                Fakes::WithoutPermissionOverride asUser;
                QVERIFY(asUser.isActive());
                QVERIFY(press("acceptButton"));
                QTRY_VERIFY(!windowItem("warningArea")->property("text").toString().isEmpty());
            }
            warning = enabledItem("warningArea")->property("text").toString();
            nameKept = enabledItem("projectNameField")->property("text").toString();
            // A closed dialog hides its fields.
            QQuickItem *field = windowItem("projectNameField");
            stillOpen = field && field->isVisible();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(warning, QStringLiteral("Target project location is unavailable."));
        QVERIFY(stillOpen);
        QCOMPARE(nameKept, QStringLiteral("  My Game "));
        QCOMPARE(Fakes::listTree(readOnly), QStringList());
    }

    // Neither a quit nor a sign-out goes through while a creation's project task runs, and an
    // update waits; after its end the three blocks are back where they were.
    void quitAndSignOutWaitForACreation()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        int quitBlocksBefore = -1;
        int quitBlocksAfter = -1;
        int refusedQuits = -1;
        bool updateBlockedWhileRunning = false;
        bool updateBlockedAfter = true;
        bool signedInAfterARefusedSignOut = false;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QVERIFY(creator);
            QVERIFY(installSdk());
            App::QuitControl &quit = application()->quitControl();
            quitBlocksBefore = quit.blocks();
            QSignalSpy refused(application(), &App::Application::closeBlocked);
            CreationEnd end(*creator);
            {
                HeldQueue held;
                QVERIFY(held.isHolding());
                evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
                QTRY_VERIFY(quit.blocks() > quitBlocksBefore);
                updateBlockedWhileRunning = evaluate("Browser.isUpdateBlocked").toBool();
                evaluate("App.closeApplication()");
                QTRY_COMPARE(refused.size(), 1);
                evaluate("Session.logout()");
                signedInAfterARefusedSignOut = application()->state() == App::Application::ReadyState;
            }
            QVERIFY(end.wait());
            quitBlocksAfter = quit.blocks();
            updateBlockedAfter = evaluate("Browser.isUpdateBlocked").toBool();
            refusedQuits = refused.size();
            evaluate("Session.logout()");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(quitBlocksBefore, 0);
        QVERIFY(updateBlockedWhileRunning);
        QCOMPARE(refusedQuits, 1);
        QVERIFY(signedInAfterARefusedSignOut);
        QCOMPARE(quitBlocksAfter, quitBlocksBefore);
        QVERIFY(!updateBlockedAfter);
    }

    // A creation cancelled while the job queue is held by a job that blocks shows "Removing
    // Project", then leaves neither its folder nor a registry entry.
    void aCreationCancelledWhileTheQueueIsHeldLeavesNothing()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        QStringList taskNames;
        bool registered = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(creator && rows);
            QVERIFY(installSdk());
            QObject::connect(rows, &QAbstractItemModel::dataChanged, rows, [&](const QModelIndex &first) {
                const QString name = rowValue(*rows, first.row(), "taskName").toString();
                if (!name.isEmpty() && !taskNames.contains(name))
                    taskNames << name;
            });
            CreationEnd end(*creator);
            {
                HeldQueue held;
                QVERIFY(held.isHolding());
                evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
                QTRY_COMPARE(rows->rowCount(), 1);
                taskNames << rowValue(*rows, 0, "taskName").toString();
                evaluate("Project.cancelProjectTask(\"" + rowValue(*rows, 0, "id").toString().toUtf8() + "\")");
            }
            QTRY_VERIFY_WITH_TIMEOUT(end.ended, RUN_WAIT_MS);
            QTRY_COMPARE(rows->rowCount(), 0);
            registered = bool(launcher.projectManager()->findByPath(folder));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(taskNames, (QStringList{"Creating Project", "Removing Project"}));
        QVERIFY(!registered);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A project whose folder went behind the program's back: Run says its application is missing,
    // and "Delete All" ends and forgets the project.
    void aProjectFolderDeletedBehindTheProgramIsForgotten()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString games = location(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        const QString folder = games + QStringLiteral("/My_Game");
        QStringList messages;
        bool registered = true;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            App::ProjectCreator *creator = launcher.projectCreator();
            QAbstractItemModel *rows = projectRows();
            auto *projects = qobject_cast<App::Private::ProjectModel *>(rows);
            QVERIFY(creator && projects);
            std::unique_ptr<QObject> seen(createInProgram(
                "property var texts: []\n"
                "MessageNotifyService.onShowMessage: texts.push(title + \": \" + message)"));
            QVERIFY(seen);
            CreationEnd end(*creator);
            evaluate("Project.createNewProjectTask(" + myGameRequest(games, SDK_ID) + ")");
            QVERIFY(end.wait());
            QCOMPARE(rows->rowCount(), 1);
            const QByteArray id = rowValue(*rows, 0, "id").toString().toUtf8();
            QVERIFY(QDir(folder).removeRecursively());
            projects->refresh();
            evaluate("Project.runProject(\"" + id + "\")");
            evaluate("Project.createRemoveProjectTask(\"" + id + "\")");
            QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 0, RUN_WAIT_MS);
            registered = bool(launcher.projectManager()->findByPath(folder));
            messages = seen->property("texts").toStringList();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY2(!messages.filter(QRegularExpression("^Cannot Run Project: Application not found: ")).isEmpty(),
                 qPrintable(messages.join('\n')));
        QVERIFY(!registered);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Killed after the create dialog's checks but before its request is queued and saved: the
    // next start lists nothing.
    void killedBeforeTheRequestIsSavedListsNothing()
    {
        QCoreApplication app(m_commandLine.argc(), m_commandLine.argv());
        const QString where = location(QStringLiteral("unsaved"));
        QVERIFY(QDir().mkpath(where));
        QVERIFY(killWhen("validate", where, [](const Announced &announced) { return announced.contains("validated"); }));
        const Announced next = run("resume", where);
        QVERIFY2(next.lines().isEmpty(), qPrintable(next.lines().join('\n')));
        QCOMPARE(folders(where).filter(QStringLiteral("My_Game_")), QStringList());
    }

    // Killed while the SDK downloads, and again as the creation row's progress appears: each next
    // start issues the saved request again, which completes the project in My_Game as an
    // uninterrupted run makes it, listed whole, and never as another My_Game_2.
    void killedCreationsCompleteFromTheSavedRequest()
    {
        QCoreApplication app(m_commandLine.argc(), m_commandLine.argv());
        const QString downloading = location(QStringLiteral("downloading"));
        const QString working = location(QStringLiteral("working"));
        const QString whole = location(QStringLiteral("whole"));
        for (const QString &where : {downloading, working, whole})
            QVERIFY(QDir().mkpath(where));

        m_service.addSwitch(LocalService::Switch::throttle(256, 20ms).onPath("/downloadSdk"));
        QVERIFY(killWhen("create", downloading, [](const Announced &) { return Fakes::partialDownloadSize() > 2048; }));
        m_service.server().switches().clear();
        const Announced afterDownload = run("resume", downloading);
        QVERIFY2(afterDownload.contains("finished"), qPrintable(afterDownload.lines().join('\n')));
        QCOMPARE(afterDownload.rows(), QStringList{"row project My_Game My Game true"});

        // The packer takes its time, so that the creation row's progress shows while it packs; it
        // packs as the SDK's own stand-in does, and nothing packed before is copied instead.
        const QString sdk = Fakes::installedSdkFolder();
        QVERIFY(!sdk.isEmpty());
        QVERIFY(!Fakes::installFakeProgram(sdk + QStringLiteral("/bin"), QStringLiteral("brk_x64")).isEmpty());
        QDir(sdk + QStringLiteral("/.cache")).removeRecursively();
        QProcessEnvironment slowPacker;
        slowPacker.insert(QStringLiteral("FAKE_BRK_X64_SLEEP_MS"), QStringLiteral("60000"));
        QVERIFY(killWhen("create", working, [](const Announced &announced) { return announced.contains("progress"); },
                         slowPacker));
        const Announced afterProgress = run("resume", working);
        QVERIFY2(afterProgress.contains("finished"), qPrintable(afterProgress.lines().join('\n')));
        QCOMPARE(afterProgress.rows(), (QStringList{"row project My_Game My Game true", "row project My_Game My Game true"}));

        QDir(sdk + QStringLiteral("/.cache")).removeRecursively();
        const Announced uninterrupted = run("create", whole);
        QVERIFY2(uninterrupted.contains("finished"), qPrintable(uninterrupted.lines().join('\n')));
        for (const QString &where : {downloading, working})
            QCOMPARE(folders(where), QStringList{"My_Game"});
        const QStringList expected = myGameState(whole);
        QCOMPARE(myGameState(downloading), expected);
        QCOMPARE(myGameState(working), expected);
    }
};

QTEST_APPLESS_MAIN(tst_ProjectFlow)

#include "tst_projectflow.moc"
