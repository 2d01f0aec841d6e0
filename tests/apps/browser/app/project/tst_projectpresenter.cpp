// The project presenter keeps the project list true through every task's start and end, pairs
// each announced start with exactly one end, and registers project files on import.
#include "PresenterFixture.h"
#include <fakes/package/HeldQueue.h>
#include <fakes/package/ServiceFixture.h>

#include <browser/app/project_creator/ProjectCreatorSerializer.h>
#include <browser/app/project_creator/SavedProjectRequests.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/LogCapture.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/Devices.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fs/ContentDigest.h>
#include <fs/Place.h>
#include <fs/Utils.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/pipelines/private/CreationFolder.h>
#include <qtextras/LeftToRight.h>
#include <tbb/Queue.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <utility>

#include <sys/mount.h>
#include <sys/stat.h>

using Fakes::PresenterFixture;
using Role = App::Private::ProjectModel::Roles;
// The files a configure kept, each with its side file.
using KeptChanges = QVector<QPair<QString, QString>>;

Q_DECLARE_METATYPE(Pr::Error)

namespace {

const Utils::OsType HOST = Utils::OsType::Linux;
const Utils::OsType OTHER = Utils::OsType::Win;

QVariant rowData(const PresenterFixture &f, const QString &id, int role)
{
    return f.model->data(f.model->getIndex(id), role);
}

Pr::ProjectTaskData taskData(Pr::TaskType type, const tl::optional<Pr::Config> &config,
                             const QString &file = {})
{
    Pr::ProjectTaskData data;
    data.name = config ? config->name : QString();
    data.config = config;
    data.cancellable = type == Pr::TaskType::New;
    data.type = type;
    data.projectFilePath = file;
    return data;
}

// "Game" asked for on an SDK of the catalogue whose download stays open: the request's id, or
// empty when it was not queued.
QString queueCreationWaitingForItsSdk(PresenterFixture &f)
{
    if (!f.offer({{"gantry-linux-2.19.1", Fakes::catalogueRecord("2.19.1")}}))
        return {};
    f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    const Pr::Config config = Fakes::projectConfig("Game", f.path("projects"), "gantry-linux-2.19.1");
    if (!f.presenter->validateProject(config).isEmpty())
        return {};
    f.presenter->createNewProjectTask(config);
    const auto pending = f.creator->pendingCreates();
    return pending.isEmpty() ? QString() : pending.first().configuration.id;
}

// A presenter over the fixture's registry and services whose removals the real task manager runs
// on the real folders.
struct RealRemovals
{
    explicit RealRemovals(PresenterFixture &f)
        : manager(f.packages.fs, f.packages.provider)
        , presenter(*f.projects, f.packages.provider, f.catalogue, manager, *f.creator, *f.savedRequests, *f.runner,
                    f.packages.fs, f.packages.config, *f.settingsPresenter, f.notes, model)
    {
    }

    Pr::ProjectTaskManager manager;
    QtExtras::FakeTimer *refreshTimer = nullptr;
    App::Private::ProjectModel model{QtExtras::FakeTimer::factory(refreshTimer)};
    App::ProjectPresenter presenter;
};

// Folders shown at other places through bind mounts, which go with it; mounting needs a right
// that a test may not have.
struct BindMounts
{
    ~BindMounts()
    {
        for (const QString &at : qAsConst(points))
            ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
    }
    bool bind(const QString &from, const QString &to)
    {
        if (!QDir().mkpath(from) || !QDir().mkpath(to)
            || ::mount(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(), nullptr, MS_BIND,
                       nullptr) != 0)
            return false;
        points.prepend(to);
        return true;
    }
    QStringList points;
};

// The lines of a snapshot but those of the entries below `folder` (relative to the snapshot's
// root, "" for the root itself) that `kept` does not name, relative to the folder; "*" keeps all.
QStringList keptOf(const QStringList &snapshot, const QString &folder, const QStringList &kept)
{
    if (kept == QStringList{"*"})
        return snapshot;
    QStringList lines;
    for (const QString &line : snapshot) {
        const QString path = line.section(QLatin1Char(' '), 0, 0);
        const bool below = folder.isEmpty() || path == folder || path.startsWith(folder + QLatin1Char('/'));
        const QString relative = folder.isEmpty() ? path : path.mid(folder.size() + 1);
        if (!below || kept.contains(relative))
            lines.append(line);
    }
    return lines;
}

void setMode(const QString &path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// A folder that its owner may not write while the value lives; nothing for an empty path.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path)
        : m_path(std::move(path))
    {
        if (!m_path.isEmpty())
            setMode(m_path, 0555);
    }
    ~ReadOnlyFolder()
    {
        if (!m_path.isEmpty())
            setMode(m_path, 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString m_path;
};

} // namespace

class tst_ProjectPresenter : public QObject
{
    Q_OBJECT

private:
    // Validates and requests a new project in "projects"; the manager's call and the data of
    // the task it then starts.
    static Fakes::ProjectTaskManager::Call requestNewProject(PresenterFixture &f, const QString &name)
    {
        if (!f.packages.provider.findSdkById("sdk-1") && !f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")))
            return {};
        Pr::Config config = Fakes::projectConfig(name, f.path("projects"), "sdk-1");
        const QString refused = f.presenter->validateProject(config);
        if (!refused.isEmpty())
            qWarning() << refused;
        const int calls = f.tasks.calls.size();
        f.presenter->createNewProjectTask(config);
        if (f.tasks.calls.size() != calls + 1)
            return {};
        return f.tasks.calls.last();
    }

    static void startNew(PresenterFixture &f, const Fakes::ProjectTaskManager::Call &call)
    {
        Q_EMIT f.tasks.taskStarted(call.projectId, taskData(Pr::TaskType::New, call.config, call.path));
    }

    // Adds the project Game on an installed SDK and starts its configure; its id, empty when a
    // step failed.
    static QString startConfigureOfGame(PresenterFixture &f, Pr::ProjectTaskData &data)
    {
        if (!f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")))
            return {};
        const QString id = f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        if (id.isEmpty())
            return {};
        f.presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f.path("projects/Game"), "sdk-1"));
        if (f.tasks.calls.size() != 1)
            return {};
        data = taskData(Pr::TaskType::Configure, f.tasks.calls[0].config);
        Q_EMIT f.tasks.taskStarted(id, data);
        return id;
    }

    // The messages shown, in English, when a configure of Game ends with what `beforeEnd` has the
    // task manager say first; nothing when a step failed.
    tl::optional<QVector<Fakes::NotifyService::Message>>
    messagesOfConfigureOfGame(const std::function<void(const QString &id, const Pr::ProjectTaskData &data)> &beforeEnd)
    {
        QTranslator english;
        if (!english.load(":/l10n/Quillory_en.qm"))
            return tl::nullopt;
        QCoreApplication::installTranslator(&english);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        PresenterFixture &f = *m_fixture;
        Pr::ProjectTaskData data;
        const QString id = startConfigureOfGame(f, data);
        if (id.isEmpty())
            return tl::nullopt;
        f.tasks.end(id);
        beforeEnd(id, data);
        Q_EMIT f.tasks.taskFinished(id, data);
        return f.notes.messages;
    }

    // Records the file below the folder as the program records what it placed: with the stamp and
    // the digest of its content.
    static void recordAsPlaced(Pr::Private::FileList &files, const QString &folder, const QString &entry,
                               const QString &tag)
    {
        const QString path = Fs::join(folder, entry);
        const QFileInfo placed(path);
        files.add(entry, tag);
        files.setHash(entry, QString::number(placed.lastModified().toMSecsSinceEpoch()) + QString::number(placed.size()));
        files.setDigest(entry, Fs::contentDigest(Fakes::readFile(path)));
    }

    // A samples-pack project "Basics" of the SDK in the folder, with the pack's files made there
    // and recorded as the program placed them: each with the stamp and the digest of its content.
    static QString addSamplesProject(PresenterFixture &f, const QString &folder, const QStringList &pack,
                                     const Pr::Sdk &sdk)
    {
        if (!Fakes::makeTree(folder, pack))
            return {};
        Pr::Private::FileList files;
        for (const QString &entry : pack) {
            files.addRecursively(entry, "samples_pack");
            recordAsPlaced(files, folder, entry, "samples_pack");
        }
        const auto fromPack = [](Pr::Project &project) { project.settings.samplesPackId = "samples_pack_basic"; };
        return f.projects->import(f.writeProject(folder, "Basics", {{HOST, sdk}}, {}, files, fromPack)).value_or(QString());
    }

private Q_SLOTS:
    void init() { QVERIFY(m_fixture.emplace().dir.isValid()); }
    // The file system the jobs read outlives them, as in the program, which waits for them at quit.
    void cleanup()
    {
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        m_fixture.reset();
    }

    void aFinishedNewProjectIsImported()
    {
        PresenterFixture &f = *m_fixture;
        const auto call = requestNewProject(f, "Game");
        QCOMPARE(call.operation, QString("createNewProjectTask"));
        QVERIFY(f.model->isTask(call.projectId));
        startNew(f, call);
        QCOMPARE(f.openTasks(), 1);

        QVERIFY(!f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}},
                                call.projectId)
                     .isEmpty());
        QSignalSpy finished(f.presenter.get(), &App::ProjectPresenter::taskFinished);
        f.finishTask(call.projectId, taskData(Pr::TaskType::New, call.config, call.path));

        QCOMPARE(finished.size(), 1);
        QCOMPARE(f.openTasks(), 0);
        QVERIFY(f.projects->find(call.projectId));
        QVERIFY(!f.model->isTask(call.projectId));
        QCOMPARE(rowData(f, call.projectId, Role::NameRole).toString(), QString("Game"));
        QVERIFY(f.notes.messages.isEmpty());
    }

    void aNewProjectOfTheOtherOsAsksForItsDialog()
    {
        PresenterFixture &f = *m_fixture;
        const auto call = requestNewProject(f, "Game");
        startNew(f, call);
        QVERIFY(!f.writeProject(f.path("projects/Game"), "Game", {{OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}},
                                call.projectId)
                     .isEmpty());
        QSignalSpy foreign(f.presenter.get(), &App::ProjectPresenter::foreignOsDetected);
        f.finishTask(call.projectId, taskData(Pr::TaskType::New, call.config, call.path));
        QCOMPARE(foreign.size(), 1);
        QCOMPARE(foreign.first().at(1).toString(), QString("windows"));
    }

    void aNewProjectWhoseFileCannotBeReadLeavesTheList()
    {
        PresenterFixture &f = *m_fixture;
        const auto call = requestNewProject(f, "Game");
        startNew(f, call);
        // The task ended without the project file.
        f.finishTask(call.projectId, taskData(Pr::TaskType::New, call.config, call.path));

        QCOMPARE(f.openTasks(), 0);
        QVERIFY(!f.model->getIndex(call.projectId).isValid());
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].level, QString("warning"));
        QCOMPARE(f.notes.messages[0].title, QString("Project Creation Failed"));
        QCOMPARE(f.notes.messages[0].text,
                 QString("The project in <b>\u2066%1\u2069</b> could not be added: the file cannot be read")
                     .arg(f.path("projects/Game")));
        // What the task made is not ours to judge by now.
        QVERIFY(QDir(f.path("projects/Game")).exists());
    }

    void aRefusedNewProjectLeavesNothing()
    {
        PresenterFixture &f = *m_fixture;
        f.tasks.result = tl::make_unexpected(Pr::Error::LocationUnavailable);
        const auto call = requestNewProject(f, "Game");
        QCOMPARE(call.operation, QString("createNewProjectTask"));

        QVERIFY(!f.model->getIndex(call.projectId).isValid());
        QVERIFY(!QDir(f.path("projects/Game")).exists());
        QVERIFY(QDir(f.path("projects")).exists());
        QCOMPARE(f.openTasks(), 0);
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].level, QString("warning"));
        QCOMPARE(f.notes.messages[0].title, QString("Project Creation Failed"));
        QCOMPARE(f.notes.messages[0].text, QString("Target project location is unavailable."));
    }

    void aNewProjectWhoseSdkIsNotOfferedLeavesNothing()
    {
        PresenterFixture &f = *m_fixture;
        Pr::Config config = Fakes::projectConfig("Game", f.path("projects"), "sdk-nowhere");
        QCOMPARE(f.presenter->validateProject(config), QString());
        f.presenter->createNewProjectTask(config);
        QVERIFY(f.tasks.calls.isEmpty());
        QCOMPARE(f.model->size(), 0);
        QVERIFY(!QDir(f.path("projects/Game")).exists());
        QCOMPARE(f.openTasks(), 0);
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].level, QString("warning"));
        QCOMPARE(f.notes.messages[0].title, QString("Project Creation Failed"));
        QCOMPARE(f.notes.messages[0].text, QString("The SDK or template the project needs is not offered."));
    }

    void aFailedNewProjectKeepsAFolderThatHoldsSomething()
    {
        PresenterFixture &f = *m_fixture;
        f.tasks.result = tl::make_unexpected(Pr::Error::WriteFailed);
        QVERIFY(f.presenter->validateProject(Fakes::projectConfig("Game", f.path("projects"), "sdk-1")).isEmpty());
        QVERIFY(QFile(f.path("projects/Game/notes.txt")).open(QIODevice::WriteOnly));
        f.presenter->createNewProjectTask(Fakes::projectConfig("Game", f.path("projects"), "sdk-1"));
        QVERIFY(QFile::exists(f.path("projects/Game/notes.txt")));
    }

    void aTaskThatEndsIncompleteEndsAsCancelled()
    {
        PresenterFixture &f = *m_fixture;
        Pr::Config copy = Fakes::projectConfig("Game", f.path("projects"), "sdk-1");
        const auto call = requestNewProject(f, "Game");
        Pr::ProjectTaskData data = taskData(Pr::TaskType::New, call.config, call.path);
        data.config->demoId = "demo-1";
        Q_EMIT f.tasks.taskStarted(call.projectId, data);
        QSignalSpy cancelled(f.presenter.get(), &App::ProjectPresenter::taskCancelled);
        QSignalSpy finished(f.presenter.get(), &App::ProjectPresenter::taskFinished);

        f.tasks.end(call.projectId);
        Q_EMIT f.tasks.taskIncomplete(call.projectId, data);
        Q_EMIT f.tasks.taskFinished(call.projectId, data);

        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.first().at(0).toString(), call.projectId);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(f.openTasks(), 0);
        QCOMPARE(f.finishedDemoCopies, 0);
        QVERIFY(!f.model->getIndex(call.projectId).isValid());
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text, QString("The project files could not be written; nothing was kept."));
    }

    void aFailedConfigurationPutsTheProjectBack()
    {
        PresenterFixture &f = *m_fixture;
        Pr::ProjectTaskData data;
        const QString id = startConfigureOfGame(f, data);
        QVERIFY(!id.isEmpty());
        QVERIFY(f.model->isTask(id));

        f.tasks.end(id);
        Q_EMIT f.tasks.taskIncomplete(id, data);
        Q_EMIT f.tasks.taskFinished(id, data);

        QCOMPARE(f.openTasks(), 0);
        QVERIFY(f.projects->find(id));
        QVERIFY(f.model->getIndex(id).isValid());
        QVERIFY(!f.model->isTask(id));
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].title, QString("Project Configuration Failed"));
        QCOMPARE(f.notes.messages[0].text,
                 QString("The project could not be updated completely; its previous project file was kept."));
    }

    // A creation or configure some of whose steps failed says so on the project's row and in a
    // message that names the log and what could not be placed, in the program's English; one
    // without failed steps says nothing.
    void failedStepsShowOnTheRowAndInAMessage_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("messages");
        // The path on a line of its own, in a left-to-right isolate, which a right-to-left
        // sentence keeps whole.
        const QString log =
            QString::fromUtf8("; the log says what failed: <b><br>\u2066/logs/browser_0.log\u2069</b>");
        const QString unplaced = "<br><br>These files and folders could not be placed in the project:";
        QStringList twelve;
        QString firstTen;
        for (int i = 1; i <= 12; ++i) {
            twelve << QString("data/f%1.txt").arg(i);
            if (i <= 10)
                firstTen += QString::fromUtf8("<br>\u2066data/f%1.txt\u2069").arg(i);
        }
        QTest::newRow("creation, six steps failed")
            << "new" << 6 << QStringList()
            << QStringList{"warning|Project Created with Problems|The project <b>\u2068Game\u2069</b> was created with "
                           "6 problems" + log};
        QTest::newRow("creation, one step failed")
            << "new" << 1 << QStringList()
            << QStringList{"warning|Project Created with Problems|The project <b>\u2068Game\u2069</b> was created with "
                           "1 problem" + log};
        QTest::newRow("creation, two files not placed")
            << "new" << 3
            << QStringList{"bin/anim_scripts/libBrakmorAnimScripts_double_x64.so", "bin/<b>&.so"}
            << QStringList{"warning|Project Created with Problems|The project <b>\u2068Game\u2069</b> was created with "
                           "3 problems" + log + unplaced
                           + QString::fromUtf8("<br>\u2066bin/anim_scripts/libBrakmorAnimScripts_double_x64.so\u2069"
                                               "<br>\u2066bin/&lt;b&gt;&amp;.so\u2069")};
        QTest::newRow("configure, twelve files not placed")
            << "configure" << 12 << twelve
            << QStringList{"warning|Project Configured with Problems|The project <b>\u2068Game\u2069</b> was configured "
                           "with 12 problems" + log + unplaced + firstTen + "<br>and 2 more"};
        QTest::newRow("configure, two steps failed")
            << "configure" << 2 << QStringList()
            << QStringList{"warning|Project Configured with Problems|The project <b>\u2068Game\u2069</b> was configured "
                           "with 2 problems" + log};
        QTest::newRow("creation, every step done") << "new" << 0 << QStringList() << QStringList();
        QTest::newRow("configure, every step done") << "configure" << 0 << QStringList() << QStringList();
    }

    void failedStepsShowOnTheRowAndInAMessage()
    {
        QFETCH(QString, task);
        QFETCH(int, failed);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, messages);
        QTranslator english;
        QVERIFY(english.load(":/l10n/Quillory_en.qm"));
        QCoreApplication::installTranslator(&english);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        PresenterFixture &f = *m_fixture;
        f.presenter->setLogFilePath("/logs/browser_0.log");
        QString id;
        Pr::ProjectTaskData data;
        if (task == "new") {
            const auto call = requestNewProject(f, "Game");
            id = call.projectId;
            data = taskData(Pr::TaskType::New, call.config, call.path);
            startNew(f, call);
            QVERIFY(!f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, id)
                         .isEmpty());
        } else {
            QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
            id = f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
            QVERIFY(!id.isEmpty());
            f.presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f.path("projects/Game"), "sdk-1"));
            QCOMPARE(f.tasks.calls.size(), 1);
            data = taskData(Pr::TaskType::Configure, f.tasks.calls[0].config);
            Q_EMIT f.tasks.taskStarted(id, data);
        }

        f.tasks.end(id);
        if (failed > 0)
            Q_EMIT f.tasks.stepsFailed(id, data, failed, paths);
        Q_EMIT f.tasks.taskFinished(id, data);

        QCOMPARE(f.openTasks(), 0);
        QVERIFY(!f.model->isTask(id));
        QCOMPARE(rowData(f, id, Role::ProblemCountRole).toInt(), failed);
        QCOMPARE(rowData(f, id, Role::ProblemsAtCreationRole).toBool(), failed > 0 && task == "new");
        QStringList shown;
        for (const auto &message : f.notes.messages)
            shown << message.level + "|" + message.title + "|" + message.text;
        QCOMPARE(shown, messages);

        // The mark outlives a restart of the list until a configure completes every step.
        f.projects->deinit();
        QVERIFY(f.startProjects());
        QCOMPARE(rowData(f, id, Role::ProblemCountRole).toInt(), failed);
        QCOMPARE(rowData(f, id, Role::ProblemsAtCreationRole).toBool(), failed > 0 && task == "new");
        if (task == "new")
            QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        const int calls = f.tasks.calls.size();
        f.presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f.path("projects/Game"), "sdk-1"));
        QCOMPARE(f.tasks.calls.size(), calls + 1);
        const Pr::ProjectTaskData repair = taskData(Pr::TaskType::Configure, f.tasks.calls.last().config);
        Q_EMIT f.tasks.taskStarted(id, repair);
        f.tasks.end(id);
        Q_EMIT f.tasks.taskFinished(id, repair);
        QCOMPARE(rowData(f, id, Role::ProblemCountRole).toInt(), 0);
        f.projects->deinit();
        QVERIFY(f.startProjects());
        QCOMPARE(rowData(f, id, Role::ProblemCountRole).toInt(), 0);
    }

    // A configure that kept files the user changed names each, escaped, with where the program's
    // version went, in one message; past ten files it names the first ten and counts the rest.
    // What it added besides is said in the same message, never in a second one.
    void keptChangesAreNamedInAMessage_data()
    {
        QTest::addColumn<KeptChanges>("kept");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("list");
        QTest::newRow("two, escaped")
            << KeptChanges{{"data/<i>.txt", "data/<i>.txt.new"}, {"launch_release.sh", "launch_release.sh.new"}}
            << QStringList()
            << QString::fromUtf8("<br>\u2066data/&lt;i&gt;.txt\u2069<br>new version: \u2066data/&lt;i&gt;.txt.new\u2069"
                                 "<br>\u2066launch_release.sh\u2069<br>new version: \u2066launch_release.sh.new\u2069");
        KeptChanges twelve;
        QString named;
        for (int i = 1; i <= 12; ++i) {
            const QString file = QStringLiteral("source/file%1.cpp").arg(i);
            twelve.append({file, file + QStringLiteral(".new")});
            if (i <= 10)
                named += QString::fromUtf8("<br>\u2066%1\u2069<br>new version: \u2066%1.new\u2069").arg(file);
        }
        QTest::newRow("twelve, ten named") << twelve << QStringList() << named + QStringLiteral("<br>and 2 more");
        // What the run would have removed stays where it is, with no version beside it.
        QTest::newRow("one beside, one left in place")
            << KeptChanges{{"launch_release.sh", "launch_release.sh.new"}, {"include/<old>.h", ""}} << QStringList()
            << QString::fromUtf8("<br>\u2066launch_release.sh\u2069<br>new version: \u2066launch_release.sh.new\u2069"
                                 "<br><br>These files of <b>\u2068Game\u2069</b> are yours, and were left where the program "
                                 "would have removed them:<br>\u2066include/&lt;old&gt;.h\u2069");
        QTest::newRow("one kept, one added")
            << KeptChanges{{"launch_release.sh", "launch_release.sh.new"}} << QStringList{"include/Brakmor.xml"}
            << QString::fromUtf8("<br>\u2066launch_release.sh\u2069<br>new version: \u2066launch_release.sh.new\u2069"
                                 "<br><br>The configuration added these files to <b>\u2068Game\u2069</b>, which it did not "
                                 "have:<br>\u2066include/Brakmor.xml\u2069");
    }

    void keptChangesAreNamedInAMessage()
    {
        QFETCH(KeptChanges, kept);
        QFETCH(QStringList, added);
        QFETCH(QString, list);

        const auto messages = messagesOfConfigureOfGame([&](const QString &id, const Pr::ProjectTaskData &data) {
            Q_EMIT m_fixture->tasks.changesKept(id, data, kept);
            if (!added.isEmpty())
                Q_EMIT m_fixture->tasks.filesAdded(id, data, added);
        });

        QVERIFY(messages);
        QCOMPARE(messages->size(), 1);
        QCOMPARE(messages->at(0).level, QString("warning"));
        QCOMPARE(messages->at(0).title, QString("Your Changes Were Kept"));
        QCOMPARE(messages->at(0).text,
                 QStringLiteral("These files of <b>\u2068Game\u2069</b> that you changed were left as they are; the program's "
                                "versions were written beside them:")
                     + list);
    }

    // The message says what happened to each entry, by what it is: a file, a folder or a link of
    // the user's kept beside the program's version or where the run would have removed it, one
    // that stood where the run places its own only where none stands (so the run wrote nothing
    // there), and what the run added.
    void whatWasKeptIsNamedByKind_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<KeptChanges>("kept");
        QTest::addColumn<QStringList>("stood");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const auto path = [](const char *entry) { return QtExtras::leftToRight(QString::fromUtf8(entry)); };

        QTest::newRow("a folder made by the user where a step makes one")
            << QStringList{"source/include/mine.h"} << KeptChanges{{"source/include", ""}}
            << QStringList{"source/include"} << QStringList() << "info" << "Your Changes Were Kept"
            << "These folders of <b>\u2068Game\u2069</b> are yours: the program makes one there only where none stands, so "
               "they stay yours, with what you put in them:<br>" + path("source/include");
        QTest::newRow("a file where a copy does not replace")
            << QStringList{"data/urls.json"} << KeptChanges{{"data/urls.json", ""}} << QStringList{"data/urls.json"}
            << QStringList() << "info" << "Your Changes Were Kept"
            << "These files of <b>\u2068Game\u2069</b> are yours: the program places its own there only where none stands, "
               "and wrote nothing over them:<br>" + path("data/urls.json");
        QTest::newRow("a file, a folder and a link the run would have removed")
            << QStringList{"old.h", "old/notes.txt", "lib.so -> old.h"}
            << KeptChanges{{"lib.so", ""}, {"old", ""}, {"old.h", ""}} << QStringList() << QStringList() << "warning"
            << "Your Changes Were Kept"
            << "These files of <b>\u2068Game\u2069</b> are yours, and were left where the program would have removed them:<br>"
                   + path("old.h")
                   + "<br><br>These folders of <b>\u2068Game\u2069</b> are yours, and were left with what they hold where the "
                     "program would have removed them:<br>"
                   + path("old")
                   + "<br><br>These links of <b>\u2068Game\u2069</b> are yours, and were left where the program would have "
                     "removed them:<br>"
                   + path("lib.so");
        QTest::newRow("a folder where the program places a file, and one that stood")
            << QStringList{"bin/tool/readme.txt", "bin/tool.new", "data/urls.json"}
            << KeptChanges{{"bin/tool", "bin/tool.new"}, {"data/urls.json", ""}} << QStringList{"data/urls.json"}
            << QStringList() << "warning" << "Your Changes Were Kept"
            << "These folders of <b>\u2068Game\u2069</b> are yours and stand where the program places a file; they were left "
               "as they are, with what they hold, and the program's versions were written beside them:<br>"
                   + path("bin/tool") + "<br>new version: " + path("bin/tool.new")
                   + "<br><br>These files of <b>\u2068Game\u2069</b> are yours: the program places its own there only where "
                     "none stands, and wrote nothing over them:<br>"
                   + path("data/urls.json");
        QTest::newRow("a file and a folder added")
            << QStringList{"include/Brakmor.xml", "data/levels/"} << KeptChanges() << QStringList()
            << QStringList{"data/levels", "include/Brakmor.xml"} << "info" << "Files Added to the Project"
            << "The configuration added these files to <b>\u2068Game\u2069</b>, which it did not have:<br>"
                   + path("include/Brakmor.xml")
                   + "<br><br>The configuration added these folders to <b>\u2068Game\u2069</b>, which it did not have:<br>"
                   + path("data/levels");
    }

    void whatWasKeptIsNamedByKind()
    {
        QFETCH(QStringList, tree);
        QFETCH(KeptChanges, kept);
        QFETCH(QStringList, stood);
        QFETCH(QStringList, added);
        QFETCH(QString, level);
        QFETCH(QString, title);
        QFETCH(QString, text);

        const auto messages = messagesOfConfigureOfGame([&](const QString &id, const Pr::ProjectTaskData &data) {
            QVERIFY(Fakes::makeTree(m_fixture->path("projects/Game"), tree));
            if (!stood.isEmpty())
                Q_EMIT m_fixture->tasks.entriesStood(id, data, stood);
            if (!kept.isEmpty())
                Q_EMIT m_fixture->tasks.changesKept(id, data, kept);
            if (!added.isEmpty())
                Q_EMIT m_fixture->tasks.filesAdded(id, data, added);
        });

        QVERIFY(messages);
        QCOMPARE(messages->size(), 1);
        QCOMPARE(messages->at(0).level, level);
        QCOMPARE(messages->at(0).title, title);
        QCOMPARE(messages->at(0).text, text);
    }

    // A configure that placed what the project did not have names each file, escaped, in one
    // message; past ten files it names the first ten and counts the rest.
    void addedFilesAreNamedInAMessage_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("list");
        QTest::newRow("two, escaped") << QStringList{"include/<Brakmor>.xml", "source/include/AppDefaults.h"}
                                      << QString::fromUtf8("<br>\u2066include/&lt;Brakmor&gt;.xml\u2069"
                                                           "<br>\u2066source/include/AppDefaults.h\u2069");
        // The name's own direction controls would end the isolate and turn the rest around.
        QTest::newRow("direction controls shown")
            << QStringList{QString::fromUtf8("lib/\u2069\u202Eos.live\u200F\u061C")}
            << QString::fromUtf8("<br>\u2066lib/[U+2069][U+202E]os.live[U+200F][U+061C]\u2069");
        QStringList twelve;
        QString named;
        for (int i = 1; i <= 12; ++i) {
            twelve << QStringLiteral("include/file%1.xml").arg(i);
            if (i <= 10)
                named += QString::fromUtf8("<br>\u2066include/file%1.xml\u2069").arg(i);
        }
        QTest::newRow("twelve, ten named") << twelve << named + QStringLiteral("<br>and 2 more");
    }

    void addedFilesAreNamedInAMessage()
    {
        QFETCH(QStringList, added);
        QFETCH(QString, list);

        const auto messages = messagesOfConfigureOfGame(
            [&](const QString &id, const Pr::ProjectTaskData &data) { Q_EMIT m_fixture->tasks.filesAdded(id, data, added); });

        QVERIFY(messages);
        QCOMPARE(messages->size(), 1);
        QCOMPARE(messages->at(0).level, QString("info"));
        QCOMPARE(messages->at(0).title, QString("Files Added to the Project"));
        QCOMPARE(messages->at(0).text,
                 QStringLiteral("The configuration added these files to <b>\u2068Game\u2069</b>, which it did not have:") + list);
    }

    // A cancelled creation takes back only what its task made, whenever it is cancelled: the
    // user's files put into its folder stay, with their folders; a folder that validation made
    // goes while it is empty. No message: nothing failed.
    void aCancelledCreationKeepsWhatIsNotItsOwn_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QStringList>("users");
        // A project asked for inside the creation's folder meanwhile.
        QTest::addColumn<bool>("inner");

        QTest::newRow("waiting, folder still empty") << "waiting" << QStringList() << false;
        QTest::newRow("waiting, a user file added") << "waiting" << QStringList{"notes.txt"} << false;
        QTest::newRow("waiting, a picture and a project inside")
            << "waiting" << QStringList{"picture.png"} << true;
        QTest::newRow("restored waiting, files at the top and below data")
            << "restored waiting" << QStringList{"notes.txt", "data/mine.txt"} << false;
        QTest::newRow("restored running, files at the top and below data")
            << "restored running" << QStringList{"notes.txt", "data/mine.txt"} << false;
    }

    void aCancelledCreationKeepsWhatIsNotItsOwn()
    {
        QFETCH(QString, stage);
        QFETCH(QStringList, users);
        QFETCH(bool, inner);
        m_fixture.reset();
        PresenterFixture &f = m_fixture.emplace(PresenterFixture::Tasks::Real);
        const Fakes::SdkTree sdkTree;
        QVERIFY(sdkTree.isValid());
        const QString folder = f.path("projects/Game");
        QVERIFY(QDir().mkpath(f.path("projects")));
        QStringList expected = Fakes::snapshotTree(f.path("projects"));
        if (stage != "restored running") {
            QVERIFY(f.offer({{"gantry-linux-2.19.1", Fakes::catalogueRecord("2.19.1")}}));
            f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        }
        QString id = "p-restored";
        if (stage == "waiting") {
            const Pr::Config config = Fakes::projectConfig("Game", f.path("projects"), "gantry-linux-2.19.1");
            QCOMPARE(f.presenter->validateProject(config), QString());
            f.presenter->createNewProjectTask(config);
            QCOMPARE(f.creator->pendingCreates().size(), 1);
            id = f.creator->pendingCreates().first().configuration.id;
        }
        QVERIFY(Fakes::makeTree(folder, users));
        if (!users.isEmpty())
            expected = Fakes::snapshotTree(f.path("projects"));
        if (stage != "waiting") {
            // Issued again as the restore of saved requests does, into the folder as it is now;
            // a run killed while the task ran left its marker.
            const QByteArray sdk = stage == "restored running" ? "fake-sdk" : "gantry-linux-2.19.1";
            if (stage == "restored running") {
                QVERIFY(f.installSdk(sdkTree.sdk()));
                QVERIFY(Fakes::writeFile(folder + "/" + Pr::Private::CREATION_MARKER, id.toUtf8()));
            }
            Pr::Config config = Fakes::projectConfig("Game", folder, QString::fromLatin1(sdk));
            config.id = id;
            QVERIFY(f.creator->create({config, folder + "/Game.project", tl::nullopt}));
        }
        if (inner) {
            QCOMPARE(f.presenter->validateProject(Fakes::projectConfig("Inner", folder, "gantry-linux-2.19.1")),
                     QString("This location is inside project \u2068Game\u2069, which is being created."));
        }
        QVERIFY(f.model->isTask(id));

        f.presenter->cancelProjectTask(id);
        QTRY_VERIFY(!f.creator->isBeingCreated(id));
        QTRY_COMPARE(f.openTasks(), 0);

        QCOMPARE(Fakes::snapshotTree(f.path("projects")), expected);
        QVERIFY(f.notes.messages.isEmpty());
        QVERIFY(!f.model->getIndex(id).isValid());
        QVERIFY(!f.projects->find(id));
    }

    // CANCEL ends a creation in every state it can be in: the card goes and the request ends as
    // cancelled, the download that the request started stops, one that the user or another
    // request waits on goes on, and the folder that validation made goes while it is empty.
    void aCancelEndsTheCreationInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        // Who started the SDK's download: the request itself, the user, or the request while
        // another one comes to wait on it too.
        QTest::addColumn<QString>("download");
        // "made" by validation; "there" empty before the request; "filled" by the user meanwhile.
        QTest::addColumn<QString>("folder");

        QTest::newRow("queued, nothing arrived yet") << "queued" << "request" << "made";
        QTest::newRow("waiting for the connection") << "waiting" << "request" << "made";
        QTest::newRow("waiting for the connection, a folder that was there stays")
            << "waiting" << "request" << "there";
        QTest::newRow("paused") << "paused" << "request" << "made";
        QTest::newRow("downloading") << "downloading" << "request" << "made";
        QTest::newRow("downloading, the user's download goes on") << "downloading" << "user" << "made";
        QTest::newRow("downloading, a download another request waits on goes on")
            << "downloading" << "shared" << "made";
        QTest::newRow("waiting, the user's download goes on") << "waiting" << "user" << "made";
        QTest::newRow("downloading, a file put in the folder stays") << "downloading" << "request" << "filled";
        QTest::newRow("unpacking") << "unpacking" << "request" << "made";
        QTest::newRow("building its queue") << "building" << "request" << "made";
        QTest::newRow("building its queue, a folder that was there stays") << "building" << "request" << "there";
    }

    void aCancelEndsTheCreationInEveryState()
    {
        QFETCH(QString, state);
        QFETCH(QString, download);
        QFETCH(QString, folder);
        m_fixture.reset();
        PresenterFixture &f = m_fixture.emplace(PresenterFixture::Tasks::Real);
        const Fakes::SdkTree sdkTree;
        QVERIFY(sdkTree.isValid());
        const QByteArray offered = "gantry-linux-2.19.1";
        const bool packages = state != "building";
        QVERIFY(QDir().mkpath(f.path("projects")));
        if (folder == "there")
            QVERIFY(QDir().mkpath(f.path("projects/Game")));
        if (packages) {
            QVERIFY(f.offer({{QString::fromLatin1(offered), Fakes::catalogueRecord("2.19.1")}}));
            f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        } else {
            QVERIFY(f.installSdk(sdkTree.sdk()));
        }
        if (download == "user") {
            const auto sdk = f.catalogue.getSdk(offered);
            QVERIFY(sdk);
            QVERIFY(f.sdkService.install(*sdk, QString()));
        }
        QStringList expected = Fakes::snapshotTree(f.path("projects"));
        const QString sdkId = packages ? QString::fromLatin1(offered) : sdkTree.sdk().id;
        // Building the queue looks at the disk on the job queue, which waits there.
        if (state == "building")
            f.packages.fs.holdLooks();
        const auto releaseLooks = qScopeGuard([&f] { f.packages.fs.releaseLooks(); });
        const Pr::Config config = Fakes::projectConfig("Game", f.path("projects"), sdkId);
        QCOMPARE(f.presenter->validateProject(config), QString());
        f.presenter->createNewProjectTask(config);
        QCOMPARE(f.creator->pendingCreates().size(), 1);
        const QString id = f.creator->pendingCreates().first().configuration.id;
        QString other;
        if (download == "shared") {
            const Pr::Config second = Fakes::projectConfig("Other", f.path("projects"), sdkId);
            QCOMPARE(f.presenter->validateProject(second), QString());
            f.presenter->createNewProjectTask(second);
            for (const auto &request : f.creator->pendingCreates()) {
                if (request.configuration.id != id)
                    other = request.configuration.id;
            }
            QVERIFY(!other.isEmpty());
            // The other request's folder is not this one's to take.
            expected.clear();
            for (const QString &line : Fakes::snapshotTree(f.path("projects"))) {
                if (!line.startsWith(QLatin1String("Game ")))
                    expected.append(line);
            }
        }
        if (packages)
            QTRY_VERIFY(f.rest.lastTransfer());
        tl::optional<Fakes::HeldQueue> held;
        Pk::Task *task = packages && !f.sdkService.tasks().isEmpty() ? f.sdkService.tasks().first() : nullptr;
        if (state == "waiting") {
            f.rest.lastTransfer()->failNetwork();
            QCOMPARE(task->state(), Pk::Task::State::WaitingForRetry);
        } else if (state == "paused") {
            task->pause();
        } else if (state == "downloading") {
            f.rest.lastTransfer()->write(8);
        } else if (state == "unpacking") {
            // The unpacking waits on the held job queue.
            held.emplace(5000);
            QVERIFY(held->isHolding());
            f.rest.lastTransfer()->writeAll();
            f.rest.lastTransfer()->finishOk();
            QTRY_VERIFY(f.sdkService.contains(offered)
                        && f.sdkService.tasks().first()->type() == Pk::Task::Type::Unzip);
        } else if (state == "building") {
            QVERIFY(f.packages.fs.waitForHeldLook(5000));
        }
        if (folder == "filled") {
            QVERIFY(Fakes::writeFile(f.path("projects/Game/notes.txt"), "mine\n"));
            expected = Fakes::snapshotTree(f.path("projects"));
        }
        QVERIFY(f.model->isTask(id));
        // The presenter announces only the manager's tasks: the request's end is the creator's.
        QSignalSpy cancelled(f.creator.get(), &App::ProjectCreator::taskCancelled);

        f.presenter->cancelProjectTask(id);
        if (state == "building")
            f.packages.fs.releaseLooks();
        if (held)
            held->release();

        QTRY_VERIFY(!f.creator->isBeingCreated(id));
        QTRY_COMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.first().at(0).toString(), id);
        QVERIFY(!f.model->getIndex(id).isValid());
        QVERIFY(!f.projects->find(id));
        QVERIFY(f.notes.messages.isEmpty());
        QTRY_COMPARE(Fakes::snapshotTree(f.path("projects")), expected);
        if (packages) {
            const bool goesOn = download != "request";
            QTRY_COMPARE(f.sdkService.contains(offered), goesOn);
            QCOMPARE(f.creator->isBeingCreated(other), !other.isEmpty());
        }
        if (!other.isEmpty()) {
            f.presenter->cancelProjectTask(other);
            QTRY_VERIFY(!f.sdkService.contains(offered));
        }
        if (download == "user")
            f.sdkService.cancel(offered);
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        if (packages && download == "request") {
            // What the request's cancel stopped is not installed, whenever the stop met its job.
            QTRY_VERIFY(f.sdkService.tasks().isEmpty());
            QVERIFY(!QFileInfo::exists(f.packages.fs.getDataLocation() + "/sdks/Gantry_linux_2.19.1_bin"));
        }
    }

    void aCreationAfterACancelDoesNotJoinTheStoppedInstall_data()
    {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("cancelled while its unpacking writes") << false;
        QTest::newRow("cancelled as its unpacking ends") << true;
    }

    // A creation asked for right after another one on the same SDK was cancelled gets the SDK and
    // is created: an install of its own where the SDK's unpacking still wrote, or the folder that
    // the unpacking put in place, its end taken before the cancel reached it, as that folder is.
    void aCreationAfterACancelDoesNotJoinTheStoppedInstall()
    {
        QFETCH(bool, atTheEnd);
        m_fixture.reset();
        PresenterFixture &f = m_fixture.emplace(PresenterFixture::Tasks::Real);
        // The SDK installed here would stand in the place of the next test's, in the same storage.
        const auto removeSdks = qScopeGuard([&f] { QDir(f.packages.fs.getDataLocation() + "/sdks").removeRecursively(); });
        const QByteArray offered = "gantry-linux-2.19.1";
        QVERIFY(QDir().mkpath(f.path("projects")));
        // One large entry keeps the unpacking writing while the cancel comes.
        const QByteArray archive =
            Fakes::makePackageArchive(f.dir.path(), "pkg", {{"big", QByteArray(atTheEnd ? 1 : 256 << 20, 'q')}});
        Rest::Sdk record = Fakes::catalogueRecord("2.19.1");
        record.size = QString::number(archive.size());
        record.uncompressedSize = QString::number(300 << 20);
        QVERIFY(f.offer({{QString::fromLatin1(offered), record}}));
        f.rest.archives[offered] = archive;
        const QString sdkId = QString::fromLatin1(offered);
        const Pr::Config config = Fakes::projectConfig("Game", f.path("projects"), sdkId);
        QCOMPARE(f.presenter->validateProject(config), QString());
        QSignalSpy installed(&f.sdkService, &Pk::PackageService::installed);
        tl::optional<Fakes::HeldQueue> held;
        if (atTheEnd) {
            held.emplace(5000);
            QVERIFY(held->isHolding());
        }
        f.presenter->createNewProjectTask(config);
        const QString id = f.creator->pendingCreates().first().configuration.id;
        QTRY_VERIFY(f.sdkService.contains(offered) && f.sdkService.tasks().first()->type() == Pk::Task::Type::Unzip);
        // Gone once it has ended.
        const QPointer<Pk::Task> unpacking = f.sdkService.tasks().first();
        if (atTheEnd) {
            // Its job ends while nothing is served: its end waits to be taken as the cancel comes.
            held->release();
            const QDeadlineTimer deadline(60000);
            while (!Tbb::Queue::instance()->isIdle() && !deadline.hasExpired())
                QThread::msleep(1);
            QVERIFY(Tbb::Queue::instance()->isIdle());
            held.reset();
        } else {
            // Until its one large entry is being written.
            const auto writing = [&f] {
                for (QDirIterator it(f.packages.fs.getDataLocation() + "/.tmp", {"big"}, QDir::Files,
                                     QDirIterator::Subdirectories);
                     it.hasNext();) {
                    if (QFileInfo(it.next()).size() > 0)
                        return true;
                }
                return false;
            };
            while (!writing() && unpacking && unpacking->state() == Pk::Task::State::Running)
                QTest::qWait(1);
            QVERIFY(unpacking);
            QCOMPARE(unpacking->state(), Pk::Task::State::Running);
        }

        f.presenter->cancelProjectTask(id);
        QTRY_VERIFY(!f.creator->isBeingCreated(id));
        // An unpacking that had ended before the stop reached it is gone: stopped, or installed
        // where its end was taken first.
        QTRY_VERIFY(!unpacking || unpacking->isStopping());
        if (atTheEnd)
            QCOMPARE(installed.size(), 1);
        const QString folder = installed.isEmpty() ? QString() : installed.first().at(1).toString();
        const QStringList standing = folder.isEmpty() ? QStringList() : Fakes::snapshotTree(folder);
        const Pr::Config second = Fakes::projectConfig("Other", f.path("projects"), sdkId);
        QCOMPARE(f.presenter->validateProject(second), QString());
        QSignalSpy failed(f.creator.get(), &App::ProjectCreator::taskFailed);
        const int installedBefore = installed.size();
        f.presenter->createNewProjectTask(second);
        QString other;
        for (const auto &request : f.creator->pendingCreates())
            other = request.configuration.id;
        QVERIFY(!other.isEmpty() && other != id);

        QTRY_VERIFY_WITH_TIMEOUT(installed.size() > installedBefore || !failed.isEmpty(), 60000);
        QCOMPARE(failed.size(), 0);
        QVERIFY(f.notes.messages.isEmpty());
        if (!folder.isEmpty()) {
            QCOMPARE(installed.last().at(1).toString(), folder);
            QCOMPARE(Fakes::snapshotTree(folder), standing);
        }
        // The SDK page, which records the installed SDK, is not here: the creation waits for it.
        QVERIFY(f.creator->isBeingCreated(other));
        f.presenter->cancelProjectTask(other);
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QTRY_VERIFY(!QFileInfo::exists(f.packages.fs.getDataLocation() + "/.tmp"));
    }

    // A creation waiting for its SDK's download keeps its card when the list is made again, as at
    // the next session's start: the card shows the request's figure and the download it waits for.
    void aQueuedCreationHasItsCardInTheNextList()
    {
        PresenterFixture &f = *m_fixture;
        const QString id = queueCreationWaitingForItsSdk(f);
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY(f.rest.lastTransfer());
        Q_EMIT f.rest.lastTransfer()->downloadProgress(16, 64);
        QCOMPARE(rowData(f, id, Role::TaskTotalRole).toInt(), 100);
        f.rest.lastTransfer()->failNetwork();
        QCOMPARE(rowData(f, id, Role::TaskStateRole).toStringList().value(0), QString("Waiting for connection"));

        f.projects->deinit();
        QVERIFY(!f.model->getIndex(id).isValid());
        QVERIFY(f.startProjects());

        QVERIFY(f.model->isTask(id));
        QCOMPARE(rowData(f, id, Role::DisplayNameRole).toString(), QString("Game"));
        QCOMPARE(rowData(f, id, Role::TaskNameRole).toString(), QString("Creating Project"));
        QVERIFY(rowData(f, id, Role::TaskCancellableRole).toBool());
        QCOMPARE(rowData(f, id, Role::TaskTotalRole).toInt(), 100);
        const QStringList state = rowData(f, id, Role::TaskStateRole).toStringList();
        QCOMPARE(state.value(0), QString("Waiting for connection"));
        QVERIFY2(state.value(1).startsWith(QString("Downloading SDK")), qPrintable(state.join('|')));
        f.presenter->cancelProjectTask(id);
        QTRY_COMPARE(f.openTasks(), 0);
        QVERIFY(!f.model->getIndex(id).isValid());
    }

    // A creation restored from the saved requests, which keep only its SDK's id, names its SDK on
    // its card, in this list and the next one: the catalogue's name and version of the SDK that
    // the creation downloads.
    void aRestoredCreationNamesItsSdk()
    {
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.offer({{"gantry-linux-2.19.1", Fakes::catalogueRecord("2.19.1")}}));
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        const auto offered = f.catalogue.getSdk("gantry-linux-2.19.1");
        QVERIFY(offered && !offered->name.isEmpty());
        const QString folder = f.path("projects/Game");
        Pr::Config config = Fakes::projectConfig("Game", folder, "gantry-linux-2.19.1");
        config.id = QStringLiteral("p-restored");
        config.sdkName.clear();
        config.sdkVersion.clear();
        QVERIFY(f.creator->create({config, folder + "/Game.project", tl::nullopt}));
        QVERIFY(f.model->isTask(config.id));
        QCOMPARE(rowData(f, config.id, Role::SdkNameRole).toString(), offered->name);
        QCOMPARE(rowData(f, config.id, Role::SdkVersionRole).toString(), QString("2.19.1"));

        f.projects->deinit();
        QVERIFY(f.startProjects());
        QVERIFY(f.model->isTask(config.id));
        QCOMPARE(rowData(f, config.id, Role::SdkNameRole).toString(), offered->name);
        QCOMPARE(rowData(f, config.id, Role::SdkVersionRole).toString(), QString("2.19.1"));
        f.presenter->cancelProjectTask(config.id);
        QTRY_VERIFY(!f.creator->isBeingCreated(config.id));
        QTRY_COMPARE(f.openTasks(), 0);
    }

    // The project file of a creation in flight is not registered by hand: the row stays the
    // creation's, and so does the folder.
    void aCreationsProjectFileIsNotImported()
    {
        PresenterFixture &f = *m_fixture;
        const QString id = queueCreationWaitingForItsSdk(f);
        QVERIFY(!id.isEmpty());
        const QString file = f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, id);

        f.presenter->import(file);

        QVERIFY(!f.projects->find(id));
        QVERIFY(f.model->isTask(id));
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].level, QString("error"));
        QCOMPARE(f.notes.messages[0].text,
                 QString("Failed to import project <b>\u2068Game.project\u2069</b>: the project is being created"));
    }

    // Registered by other means while it was made, the new project keeps its row at the end.
    void aCreationRegisteredMeanwhileEndsAsMade()
    {
        PresenterFixture &f = *m_fixture;
        const auto call = requestNewProject(f, "Game");
        startNew(f, call);
        const QString file = f.writeProject(f.path("projects/Game"), "Game",
                                            {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, call.projectId);
        QCOMPARE(f.projects->import(file).value_or(QString()), call.projectId);
        QSignalSpy finished(f.presenter.get(), &App::ProjectPresenter::taskFinished);

        f.finishTask(call.projectId, taskData(Pr::TaskType::New, call.config, call.path));

        QCOMPARE(finished.size(), 1);
        QVERIFY(f.notes.messages.isEmpty());
        QVERIFY(f.projects->find(call.projectId));
        QVERIFY(f.model->getIndex(call.projectId).isValid());
        QVERIFY(!f.model->isTask(call.projectId));
    }

    // Spellings of the folder "projects/Game" below the fixture's folder, after the names of their
    // rows; "linked" is a link to it.
    static QVector<QPair<const char *, QString>> gameFolderSpellings()
    {
        return {{"link to the folder", "linked"},
                {"..", "projects/Other/../Game"},
                {"double slash", "projects//Game"},
                {"trailing slash", "projects/Game/"}};
    }

    static void spellingsOfTheGameFolder()
    {
        QTest::addColumn<QString>("folder");
        for (const auto &[row, folder] : gameFolderSpellings())
            QTest::newRow(row) << folder;
    }

    // The spelled folder, its link made; the project file "Game.project" in it.
    static QString spelledGameFolder(PresenterFixture &f, const QString &folder)
    {
        if (!QDir().mkpath(f.path("projects/Game")) || !QDir().mkpath(f.path("projects/Other")))
            return {};
        if (folder == "linked" && !QFile::link(f.path("projects/Game"), f.path("linked")))
            return {};
        return f.dir.path() + "/" + folder;
    }

    static QString gameFileIn(const QString &spelledFolder)
    {
        return spelledFolder + (spelledFolder.endsWith('/') ? "" : "/") + "Game.project";
    }

    // The project file of a listed project, or of a creation in flight, under another name of its
    // folder is refused as under its own.
    void aSpelledFileOfAKnownProjectIsRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inFlight");
        QTest::addColumn<QString>("reason");
        for (const bool inFlight : {false, true}) {
            for (const auto &[row, folder] : gameFolderSpellings()) {
                QTest::addRow("%s, %s", inFlight ? "being created" : "added", row)
                    << folder << inFlight
                    << QString(inFlight ? "the project is being created" : "this project is already added");
            }
        }
    }

    void aSpelledFileOfAKnownProjectIsRefused()
    {
        QFETCH(QString, folder);
        QFETCH(bool, inFlight);
        QFETCH(QString, reason);
        PresenterFixture &f = *m_fixture;
        const QString id = inFlight ? queueCreationWaitingForItsSdk(f) : Pr::Project::generateProjectId();
        QVERIFY(!id.isEmpty());
        const QString spelled = spelledGameFolder(f, folder);
        QVERIFY(!spelled.isEmpty());
        const QString file =
            f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, id);
        QVERIFY(!file.isEmpty());
        if (!inFlight)
            QCOMPARE(f.projects->import(file).value_or(QString()), id);

        f.presenter->import(gameFileIn(spelled));

        QCOMPARE(f.projects->projects()->size(), inFlight ? 0 : 1);
        QCOMPARE(f.model->isTask(id), inFlight);
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text, QString("Failed to import project <b>\u2068Game.project\u2069</b>: %1").arg(reason));
    }

    // Registered meanwhile under another name of its file, the new project is the one made: no
    // "Project Creation Failed" for a project that is listed.
    void aCreationRegisteredMeanwhileUnderASpellingEndsAsMade_data() { spellingsOfTheGameFolder(); }

    void aCreationRegisteredMeanwhileUnderASpellingEndsAsMade()
    {
        QFETCH(QString, folder);
        PresenterFixture &f = *m_fixture;
        const auto call = requestNewProject(f, "Game");
        startNew(f, call);
        const QString spelled = spelledGameFolder(f, folder);
        QVERIFY(!spelled.isEmpty());
        QVERIFY(!f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}},
                                call.projectId)
                     .isEmpty());
        QCOMPARE(f.projects->import(gameFileIn(spelled)).value_or(QString()), call.projectId);

        f.finishTask(call.projectId, taskData(Pr::TaskType::New, call.config, call.path));

        QVERIFY(f.notes.messages.isEmpty());
        QVERIFY(f.projects->find(call.projectId));
        QVERIFY(!f.model->isTask(call.projectId));
    }

    // A request of the saved queue that waits for an online session holds its folder as a creation
    // in flight does, under any name of the folder.
    void aRequestHeldBackForAnOnlineSessionIsACreationInFlight_data() { spellingsOfTheGameFolder(); }

    void aRequestHeldBackForAnOnlineSessionIsACreationInFlight()
    {
        QFETCH(QString, folder);
        PresenterFixture &f = *m_fixture;
        const QString spelled = spelledGameFolder(f, folder);
        QVERIFY(!spelled.isEmpty());
        // Its SDK is not installed, and the session is offline.
        Pr::Config config = Fakes::projectConfig("Game", spelled, "gantry-linux-2.19.1");
        config.id = Pr::Project::generateProjectId();
        App::ProjectCreatorSerializer::Data saved;
        saved.creates.append({config, gameFileIn(spelled), tl::nullopt});
        {
            QFile file(f.savedRequests->path());
            QVERIFY(file.open(QIODevice::WriteOnly) && App::ProjectCreatorSerializer::save(file, saved));
        }
        f.savedRequests->restore(false);
        QVERIFY(!f.creator->isBeingCreated(config.id));
        const QString file = f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        QVERIFY(!file.isEmpty());

        f.presenter->import(file);
        const QString refused =
            f.presenter->validateProject(Fakes::projectConfig("Game", f.path("projects"), "gantry-linux-2.19.1"));

        QVERIFY(f.projects->projects()->isEmpty());
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text,
                 QString("Failed to import project <b>\u2068Game.project\u2069</b>: the project is being created"));
        QCOMPARE(refused, QString("You already have project \u2068Game\u2069 in this location"));
    }

    void aCancelledConfigurationRemovesNothing()
    {
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        const QString id = f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        f.presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f.path("projects/Game"), "sdk-1"));
        const Pr::ProjectTaskData data = taskData(Pr::TaskType::Configure, f.tasks.calls[0].config);
        Q_EMIT f.tasks.taskStarted(id, data);
        f.cancelTask(id, data);

        QCOMPARE(f.tasks.calls.size(), 1);
        QCOMPARE(f.openTasks(), 0);
        QVERIFY(QDir(f.path("projects/Game")).exists());
        QVERIFY(f.projects->find(id));
    }

    void aConfigurationThatLeavesTheOtherOsStaleSaysSoOnce()
    {
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        const QString id = f.addProject(f.path("projects/Game"), "Game",
                                        {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")},
                                         {OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}});
        f.presenter->createConfigureProjectTask(id, Fakes::projectConfig("Game", f.path("projects/Game"), "sdk-1"));
        QCOMPARE(f.tasks.calls.size(), 1);
        const Pr::ProjectTaskData data = taskData(Pr::TaskType::Configure, f.tasks.calls[0].config);
        Q_EMIT f.tasks.taskStarted(id, data);
        // The task rewrote the project file with the other OS's files behind.
        Pr::Project project = *f.projects->find(id);
        project.osConfig(OTHER).upToDate = false;
        QVERIFY(f.projects->update(id, project));
        project.osConfig(OTHER).upToDate = true;

        QSignalSpy stale(f.presenter.get(), &App::ProjectPresenter::crossOsOtherOsStale);
        f.finishTask(id, data);
        QCOMPARE(stale.size(), 1);
        QCOMPARE(f.openTasks(), 0);
        QVERIFY(!f.model->isTask(id));
    }

    void aRemovalStartedElsewhereIsFollowed()
    {
        PresenterFixture &f = *m_fixture;
        const QString id = f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        QVERIFY(f.model->getIndex(id).isValid());
        const Pr::ProjectTaskData removal = taskData(Pr::TaskType::Remove, tl::nullopt);
        f.startTask(id, removal);
        QVERIFY(f.model->isTask(id));
        Q_EMIT f.tasks.taskProgressChanged(id, removal, 3, 4);
        QCOMPARE(rowData(f, id, Role::TaskProgressRole).toInt(), 0);
        f.finishTask(id, removal);
        QVERIFY(!f.model->getIndex(id).isValid());
        QVERIFY(!f.projects->find(id));
        QCOMPARE(f.openTasks(), 0);
    }

    void aRemovalStartedHereShowsItsProgress()
    {
        PresenterFixture &f = *m_fixture;
        const QString id = f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        f.presenter->createRemoveProjectTask(id);
        QCOMPARE(f.tasks.calls.size(), 1);
        QCOMPARE(f.tasks.calls[0].name, QString("Game"));
        const Pr::ProjectTaskData removal = taskData(Pr::TaskType::Remove, tl::nullopt);
        Q_EMIT f.tasks.taskStarted(id, removal);
        Q_EMIT f.tasks.taskProgressChanged(id, removal, 3, 4);
        QCOMPARE(rowData(f, id, Role::TaskProgressRole).toInt(), 3);
        f.finishTask(id, removal);
        QCOMPARE(f.openTasks(), 0);
    }

    void removalsOfUnknownProjectsStartNothing()
    {
        PresenterFixture &f = *m_fixture;
        Fakes::LogCapture log;
        f.presenter->createRemoveProjectTask("nobody");
        f.presenter->createRemoveProjectExceptDataTask("nobody");
        QVERIFY(f.tasks.calls.isEmpty());
        QCOMPARE(log.softAsserts().size(), 2);
    }

    // Each removal on real folders: what it leaves of the folder around the project and of the
    // user's files, whether the project stays listed, and what the user is told.
    void removalsOnRealFolders_data()
    {
        QTest::addColumn<bool>("keepData");
        // "projects/Game" below the fixture's folder, or a user folder: "<home>", "<downloads>".
        QTest::addColumn<QString>("location");
        // A folder of the project, "." for its own, that its owner may not write.
        QTest::addColumn<QString>("readOnly");
        // What stays of the project folder ("" for the folder itself), relative to it.
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("listed");
        // "title|text", %1 the project folder; empty for none.
        QTest::addColumn<QString>("message");

        const QString refused = "Project Not Deleted|Quillory does not delete <b>\u2066%1\u2069</b>: it is your home folder, "
                                "one of your own folders such as Downloads or Documents, or a folder that holds "
                                "one. Nothing was deleted.";
        QTest::newRow("delete all") << false << "projects/Game" << "" << QStringList() << false << "";
        QTest::newRow("delete all, a read-only file under data")
            << false << "projects/Game" << "data/Game" << QStringList{"", "data", "data/Game", "data/Game/world"}
            << false
            << "Project Deletion Incomplete|Some files in <b>\u2066%1\u2069</b> could not be deleted and are left there.";
        QTest::newRow("delete all, the project file cannot go")
            << false << "projects/Game" << "."
            << QStringList{"", "Game.project", "bin", "data", "launch_release.sh", "notes.txt", "source"} << true
            << "Project Deletion Incomplete|Some files in <b>\u2066%1\u2069</b> could not be deleted and are left there; the "
               "project stays in the list.";
        QTest::newRow("delete all of a project file in the home folder")
            << false << "<home>" << "" << QStringList{"*"} << true << refused;
        QTest::newRow("delete all of a project file in the downloads")
            << false << "<downloads>" << "" << QStringList{"*"} << true << refused;
        QTest::newRow("keep data")
            << true << "projects/Game" << ""
            << QStringList{"", "Game.project", "bin", "data", "data/Game", "data/Game/world", "notes.txt", "source",
                           "source/main.cpp"}
            << false << "";
        QTest::newRow("keep data, a generated file that cannot go")
            << true << "projects/Game" << "bin"
            << QStringList{"", "Game.project", "bin", "bin/Game_x64", "data", "data/Game", "data/Game/world",
                           "notes.txt", "source", "source/main.cpp"}
            << false
            << "Project Deletion Incomplete|These files in <b>\u2066%1\u2069</b> could not be deleted and are left "
               "there:<br>\u2066bin/Game_x64\u2069";
    }

    void removalsOnRealFolders()
    {
        QFETCH(bool, keepData);
        QFETCH(QString, location);
        QFETCH(QString, readOnly);
        QFETCH(QStringList, kept);
        QFETCH(bool, listed);
        QFETCH(QString, message);
        // Root deletes what its owner may not.
        if (!readOnly.isEmpty() && Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        // The snapshots are of the folder around the project: the user's files beside it count.
        const QString home = QDir::homePath();
        QString around = f.path("projects");
        QString folder = f.path("projects/Game");
        if (location != "projects/Game") {
            QUILLORY_REQUIRE_ISOLATED_HOME();
            around = home;
            folder = location == "<home>" ? home : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        }
        QVERIFY(Fakes::makeTree(around, {"Other/notes.txt", "photos/beach.png", "paper.pdf"}));
        QVERIFY(Fakes::makeTree(folder, {"bin/Game_x64", "data/Game/world", "launch_release.sh", "notes.txt",
                                         "source/main.cpp"}));
        Pr::Private::FileList files;
        const QVector<QPair<QString, QString>> generated{{"bin/Game_x64", "binaries"},
                                                         {"launch_release.sh", "launcher_console"},
                                                         {"data/Game/world", "project_data"},
                                                         {"source/main.cpp", "project_sources"}};
        for (const auto &[entry, tag] : generated)
            recordAsPlaced(files, folder, entry, tag);
        const QString file = f.writeProject(folder, "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, {}, files);
        // The home folder outlives the row: what the row made there goes.
        const auto forget = qScopeGuard([&] {
            if (around != home)
                return;
            for (const char *made : {"Other", "photos", "bin", "data", "source", "Downloads"})
                QDir(Fs::join(home, made)).removeRecursively();
            for (const char *made : {"paper.pdf", "launch_release.sh", "notes.txt", "Game.project"})
                QFile::remove(Fs::join(home, made));
        });
        const QString id = f.projects->import(file).value_or(QString());
        QVERIFY(!id.isEmpty());
        const ReadOnlyFolder locked(readOnly.isEmpty() ? QString() : Fs::join(folder, readOnly));
        const QStringList before = Fakes::snapshotTree(around);
        const QString relative = QDir(around).relativeFilePath(folder);

        if (keepData)
            r.presenter.createRemoveProjectExceptDataTask(id);
        else
            r.presenter.createRemoveProjectTask(id);
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QCOMPARE(Fakes::snapshotTree(around), keptOf(before, relative == "." ? QString() : relative, kept));
        QCOMPARE(f.projects->find(id).has_value(), listed);
        QCOMPARE(r.model.getIndex(id).isValid(), listed);
        if (listed)
            QVERIFY(!r.model.isTask(id));
        QStringList shown;
        for (const auto &note : f.notes.messages)
            shown << note.level + "|" + note.title + "|" + note.text;
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{"warning|" + message.arg(folder)});
    }

    // Uninstalling an SDK with its sample projects on real folders: the dialog's question names
    // the SDK's samples-pack project with the user's entries in it (a note and an edited source),
    // the removal takes its folder with them, other projects stay, and a message names the
    // project deleted, or the one that could not go whole.
    void sampleProjectsGoWithTheirSdk_data()
    {
        // A folder of the project that its owner may not write; empty for none.
        QTest::addColumn<QString>("readOnly");
        // What stays of the project folder ("" for the folder itself), relative to it.
        QTest::addColumn<QStringList>("kept");
        // "level|title|text" each, %1 the project folder as a message shows it.
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("deleted") << "" << QStringList()
                                 << QStringList{"success|Sample Projects Deleted|These sample projects were deleted with "
                                                "their folders:<br><b>\u2068Basics\u2069</b><br>%1"};
        QTest::newRow("a file that cannot go")
            << "data" << QStringList{"", "data", "data/world.node"}
            << QStringList{"warning|Project Deletion Incomplete|Some files in <b>\u2066%2\u2069</b> could not be deleted and are "
                           "left there.",
                           "warning|Sample Projects Not Deleted|These sample projects were not deleted, or not "
                           "whole:<br><b>\u2068Basics\u2069</b><br>%1"};
    }

    void sampleProjectsGoWithTheirSdk()
    {
        QFETCH(QString, readOnly);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, messages);
        // Root deletes what its owner may not.
        if (!readOnly.isEmpty() && Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        const QString folder = f.path("projects/Basics");
        const QStringList pack{"bin/Basics_x64", "data/world.node", "launch_release.sh", "source/Logic.h",
                               "source/main.cpp"};
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-1", "2.19.1");
        const QString id = addSamplesProject(f, folder, pack, sdk);
        QVERIFY(!id.isEmpty());
        // The user's own: a note beside the sources and an edit of one.
        QVERIFY(Fakes::writeFile(Fs::join(folder, "notes.txt"), "mine"));
        QVERIFY(Fakes::writeFile(Fs::join(folder, "source/main.cpp"), "int main() { return 42; }\n"));
        // Not of the SDK's samples packs: a project of the SDK, and a samples-pack project of another.
        const QString game = f.addProject(f.path("projects/Game"), "Game", {{HOST, sdk}});
        const auto fromPack = [](Pr::Project &project) { project.settings.samplesPackId = "samples_pack_basic"; };
        const QString other = f.projects
                                  ->import(f.writeProject(f.path("projects/Lights"), "Lights",
                                                          {{HOST, Fakes::sdkOf("sdk-2", "2.20.0")}}, {}, {}, fromPack))
                                  .value_or(QString());
        QVERIFY(!game.isEmpty() && !other.isEmpty());

        QSignalSpy found(&r.presenter, &App::ProjectPresenter::sampleProjectsFound);
        r.presenter.findSampleProjects("sdk-1");
        QTRY_COMPARE(found.size(), 1);
        QCOMPARE(found[0][0].toString(), QString("sdk-1"));
        const QVariantList projects = found[0][1].toList();
        QCOMPARE(projects.size(), 1);
        const QVariantMap basics = projects[0].toMap();
        QCOMPARE(basics.value("name").toString(), QString("Basics"));
        QCOMPARE(basics.value("folder").toString(), folder);
        QCOMPARE(basics.value("usersEntries").toInt(), 2);

        const ReadOnlyFolder locked(readOnly.isEmpty() ? QString() : Fs::join(folder, readOnly));
        const QStringList before = Fakes::snapshotTree(f.path("projects"));
        r.presenter.removeSamplePacksForSdk("sdk-1");
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QCOMPARE(Fakes::snapshotTree(f.path("projects")), keptOf(before, "Basics", kept));
        QVERIFY(f.projects->find(game) && f.projects->find(other));
        QStringList shown;
        for (const auto &note : f.notes.messages)
            shown << note.level + "|" + note.title + "|" + note.text;
        QStringList expected;
        for (const QString &message : messages)
            expected << QString(message).replace("%1", QtExtras::leftToRight(folder)).replace("%2", folder);
        QCOMPARE(shown, expected);
    }

    // A project file that is a link, kept among the user's files and imported from there, or
    // listed from there by an earlier version: the project is the folder the file really lies in,
    // and Delete All takes that folder alone.
    void aLinkedProjectFileIsTheProjectOfItsRealFolder_data()
    {
        QTest::addColumn<bool>("listedEarlier");
        QTest::newRow("imported") << false;
        QTest::newRow("listed by an earlier version") << true;
    }

    void aLinkedProjectFileIsTheProjectOfItsRealFolder()
    {
        QFETCH(bool, listedEarlier);
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        QVERIFY(Fakes::makeTree(f.path("projects/Game"), {"bin/Game_x64", "source/main.cpp"}));
        const QString id = Pr::Project::generateProjectId();
        const QString real =
            f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, id);
        QVERIFY(!real.isEmpty());
        QVERIFY(Fakes::makeTree(f.path("mine"), {"notes.txt", "photos/beach.png"}));
        QVERIFY(QFile::link(real, f.path("mine/Game.project")));
        const QStringList before = Fakes::snapshotTree(f.path("mine"));

        if (listedEarlier) {
            f.projectList.addProject(Cf::Project{id, f.path("mine/Game.project")});
            f.projects->deinit();
            QVERIFY(f.startProjects());
        } else {
            r.presenter.import(f.path("mine/Game.project"));
        }
        QVERIFY(f.notes.messages.isEmpty());
        QCOMPARE(f.projects->projects()->size(), 1);
        QCOMPARE(f.projects->findProjectFilepath(id).value_or(QString()), QFileInfo(real).canonicalFilePath());

        r.presenter.createRemoveProjectTask(id);
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QVERIFY(f.notes.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(f.path("projects/Game")));
        QCOMPARE(Fakes::snapshotTree(f.path("mine")), before);
        QVERIFY(!f.projects->find(id));
    }

    // Projects nested by an earlier version: a samples project's folder holds MyGame, made in its
    // "tools" folder, where the pack placed a file too. No removal of the samples project takes
    // MyGame's folder or anything in it; the uninstall's question does not count it as the user's
    // files to delete, and the messages name MyGame as kept.
    void aRemovalLeavesAProjectInsideIt_data()
    {
        QTest::addColumn<QString>("removal");
        // What stays of the samples project's folder besides MyGame's, relative to it.
        QTest::addColumn<QStringList>("kept");
        // "level|title|text" each, %1 the samples project's folder and %2 MyGame's.
        QTest::addColumn<QStringList>("messages");
        const QString kept("These projects inside the deleted folder stay, with the folders that hold them:<br>"
                           "<b>\u2068MyGame\u2069</b><br>%2");
        // Keep Data deleted no folder.
        const QString keptByKeepData("These projects inside the project's folder were left as they are, with all "
                                     "their files:<br><b>\u2068MyGame\u2069</b><br>%2");
        QTest::newRow("Delete All") << "all" << QStringList{""} << QStringList{"info|Other Projects Kept|" + kept};
        QTest::newRow("Keep Data") << "keep data" << QStringList{"", "Basics.project", "notes.txt"}
                                   << QStringList{"info|Other Projects Kept|" + keptByKeepData};
        QTest::newRow("samples of an uninstall")
            << "samples" << QStringList{""}
            << QStringList{"success|Sample Projects Deleted|These sample projects were deleted with their "
                           "folders:<br><b>\u2068Basics\u2069</b><br>%1<br><br>" + kept};
    }

    void aRemovalLeavesAProjectInsideIt()
    {
        QFETCH(QString, removal);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, messages);
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        const QString folder = f.path("projects/Basics");
        const QStringList pack{"bin/Basics_x64", "source/main.cpp", "tools/gen.py"};
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-1", "2.19.1");
        const QString id = addSamplesProject(f, folder, pack, sdk);
        QVERIFY(Fakes::writeFile(Fs::join(folder, "notes.txt"), "mine"));
        const QString inner = f.path("projects/Basics/tools");
        QVERIFY(Fakes::makeTree(inner, {"source/game.cpp", "data/level.node"}));
        const QString myGame = f.projects->import(f.writeProject(inner, "MyGame", {{HOST, sdk}})).value_or(QString());
        QVERIFY(!id.isEmpty() && !myGame.isEmpty());

        if (removal == "samples") {
            QSignalSpy found(&r.presenter, &App::ProjectPresenter::sampleProjectsFound);
            r.presenter.findSampleProjects("sdk-1");
            QTRY_COMPARE(found.size(), 1);
            const QVariantMap basics = found[0][1].toList().value(0).toMap();
            QCOMPARE(basics.value("usersEntries").toInt(), 1);
            // Named by its folder too, as several may have the same name.
            const QVariantList named{QVariantMap{{"name", "MyGame"}, {"folder", inner}}};
            QCOMPARE(basics.value("keptProjects").toList(), named);
        }
        const QStringList before = Fakes::snapshotTree(f.path("projects"));
        if (removal == "all")
            r.presenter.createRemoveProjectTask(id);
        else if (removal == "keep data")
            r.presenter.createRemoveProjectExceptDataTask(id);
        else
            r.presenter.removeSamplePacksForSdk("sdk-1");
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QStringList staying = kept;
        for (const QString &line : before) {
            const QString path = line.section(QLatin1Char(' '), 0, 0);
            if (path == "Basics/tools" || path.startsWith("Basics/tools/"))
                staying << path.mid(QString("Basics/").size());
        }
        QCOMPARE(Fakes::snapshotTree(f.path("projects")), keptOf(before, "Basics", staying));
        QVERIFY(!f.projects->find(id));
        QVERIFY(f.projects->find(myGame));
        QStringList shown;
        for (const auto &note : f.notes.messages)
            shown << note.level + "|" + note.title + "|" + note.text;
        QStringList expected;
        for (QString message : messages)
            expected << message.replace("%1", QtExtras::leftToRight(folder)).replace("%2", QtExtras::leftToRight(inner));
        QCOMPARE(shown, expected);
    }

    // Another project's folder stays however the two folders are shown: through a bind mount of
    // a folder inside, bound inside the removed one, or the removed one listed through a bind; the
    // dialog and the message name it. One whose folder is gone is not said to stay, and the
    // removed folder goes whole.
    void aRemovalLeavesAProjectInsideItWhereverAMountShowsIt_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("removal");
        QTest::addColumn<Fakes::Devices>("devices");
        const auto row = [](const char *name, const QString &shape, const QString &removal) {
            for (const Fakes::Devices devices : Fakes::devicesMet(shape.contains("bind") || shape.contains("bound")))
                QTest::newRow(qPrintable(Fakes::devicesRowName(name, devices))) << shape << removal << devices;
        };
        row("listed through a bind of a folder inside; Delete All", "bind of a folder inside", "all");
        row("bound inside; Delete All", "bound inside", "all");
        row("bound inside; Keep Data", "bound inside", "keep data");
        row("bound inside; samples of an uninstall", "bound inside", "samples");
        row("removed one listed through a bind; Keep Data", "removed through a bind", "keep data");
        row("folder gone; Delete All", "gone", "all");
        // Its folder moved deeper inside and a link left where it was listed.
        row("listed through a link inside; Delete All", "link inside", "all");
        row("listed through a link inside; samples of an uninstall", "link inside", "samples");
        // Listed through a link on the way to it, which leads to a folder inside.
        row("listed through a link on the way inside; Delete All", "link on the way inside", "all");
        row("listed through a link on the way inside; samples of an uninstall", "link on the way inside", "samples");
        // Its folder "source" bound inside: the removal would reach MyGame's files there.
        row("a folder of it bound inside; Delete All", "part bound inside", "all");
        row("a folder of it bound inside; Keep Data", "part bound inside", "keep data");
        row("a folder of it bound inside; samples of an uninstall", "part bound inside", "samples");
    }

    void aRemovalLeavesAProjectInsideItWhereverAMountShowsIt()
    {
        QFETCH(QString, shape);
        QFETCH(QString, removal);
        QFETCH(Fakes::Devices, devices);
        QUILLORY_MEET_DEVICES(devices);
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-1", "2.19.1");
        QVERIFY(f.installSdk(sdk));
        BindMounts mounts;
        const QString basics = f.path("projects/Basics");
        const QStringList pack{"bin/Basics_x64", "source/main.cpp", "tools/gen.py"};
        QString listedBasics = basics;
        if (shape == "removed through a bind") {
            if (!mounts.bind(basics, f.path("mntP")))
                QSKIP("Bind mounts are not permitted here");
            listedBasics = f.path("mntP");
        }
        const QString id = addSamplesProject(f, listedBasics, pack, sdk);
        QVERIFY(!id.isEmpty());
        // Where MyGame's folder is, and where it is listed.
        QString real = f.path("projects/Basics/tools");
        QString listed = real;
        if (shape == "bind of a folder inside") {
            real = f.path("projects/Basics/sub/MyGame");
            listed = f.path("mnt/MyGame");
            if (!mounts.bind(f.path("projects/Basics/sub"), f.path("mnt")))
                QSKIP("Bind mounts are not permitted here");
        } else if (shape == "bound inside" || shape == "part bound inside") {
            real = f.path("elsewhere/MyGame");
            listed = real;
        } else if (shape == "link on the way inside") {
            real = f.path("projects/Basics/way/MyGame");
            listed = real;
        }
        QVERIFY(Fakes::makeTree(real, {"source/game.cpp", "data/level.node"}));
        const QString myGame = f.projects->import(f.writeProject(listed, "MyGame", {{HOST, sdk}})).value_or(QString());
        QVERIFY(!myGame.isEmpty());
        if (shape == "bound inside" && !mounts.bind(real, f.path("projects/Basics/m")))
            QSKIP("Bind mounts are not permitted here");
        if (shape == "part bound inside" && !mounts.bind(real + "/source", f.path("projects/Basics/m")))
            QSKIP("Bind mounts are not permitted here");
        // A file of the user's beside it, which the uninstall's question counts.
        if (shape == "part bound inside")
            QVERIFY(Fakes::writeFile(Fs::join(basics, "notes.txt"), "mine"));
        if (shape == "gone")
            QVERIFY(QDir(real).removeRecursively());
        if (shape == "link inside") {
            real = f.path("projects/Basics/games/MyGame");
            QVERIFY(QDir().mkpath(f.path("projects/Basics/games")));
            QVERIFY(QDir().rename(listed, real));
            QVERIFY(QFile::link("games/MyGame", listed));
        }
        if (shape == "link on the way inside") {
            real = f.path("projects/Basics/games/MyGame");
            QVERIFY(QDir().rename(f.path("projects/Basics/way"), f.path("projects/Basics/games")));
            QVERIFY(QFile::link("games", f.path("projects/Basics/way")));
        }
        const QVariantList inside = r.presenter.projectsInside(id);
        QCOMPARE(inside.size(), shape == "gone" ? 0 : 1);
        if (shape != "gone") {
            QCOMPARE(inside.first().toMap().value("name").toString(), QString("MyGame"));
            QCOMPARE(inside.first().toMap().value("folder").toString(), listed);
        }
        if (removal == "samples") {
            QSignalSpy found(&r.presenter, &App::ProjectPresenter::sampleProjectsFound);
            r.presenter.findSampleProjects("sdk-1");
            QTRY_COMPARE(found.size(), 1);
            QCOMPARE(found[0][1].toList().value(0).toMap().value("keptProjects").toList(), inside);
            if (shape == "part bound inside")
                QCOMPARE(found[0][1].toList().value(0).toMap().value("usersEntries").toInt(), 1);
        }
        const QStringList before = Fakes::snapshotTree(real);

        if (removal == "all")
            r.presenter.createRemoveProjectTask(id);
        else if (removal == "keep data")
            r.presenter.createRemoveProjectExceptDataTask(id);
        else
            r.presenter.removeSamplePacksForSdk("sdk-1");
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QCOMPARE(Fakes::snapshotTree(real), before);
        QVERIFY(f.projects->find(myGame));
        QVERIFY(Fs::isSamePlace(listed, real));
        QStringList shown;
        for (const auto &note : f.notes.messages)
            shown << note.title + "|" + note.text;
        if (shape == "gone") {
            QVERIFY2(!QFileInfo::exists(basics), qPrintable(Fakes::listTree(f.path("projects")).join(' ')));
            QVERIFY2(shown.filter("MyGame").isEmpty(), qPrintable(shown.join('\n')));
        } else {
            const QString kept = (removal == "keep data"
                                      ? QString("These projects inside the project's folder were left as they are, "
                                                "with all their files:<br>")
                                      : QString("These projects inside the deleted folder stay, with the folders "
                                                "that hold them:<br>"))
                                 + "<b>\u2068MyGame\u2069</b><br>" + QtExtras::leftToRight(listed);
            QCOMPARE(shown.filter(kept).size(), 1);
            QVERIFY2(shown.filter(kept).first().startsWith(removal == "samples" ? "Sample Projects Deleted|"
                                                                                 : "Other Projects Kept|"),
                     qPrintable(shown.join('\n')));
        }
    }

    // The user's folder bound inside the project's folder (their documents shown there) stays with
    // what it shows through Delete All; all else goes, and the user is told that not everything did.
    void deleteAllLeavesAFolderBoundInsideWithWhatItShows()
    {
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        const QString folder = f.path("projects/Game");
        const QString documents = f.path("Documents");
        QVERIFY(Fakes::makeTree(folder, {"source/main.cpp", "notes.txt", "docs/"}));
        QVERIFY(Fakes::makeTree(documents, {"letter.txt", "old/notes"}));
        const QString id =
            f.projects->import(f.writeProject(folder, "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}))
                .value_or(QString());
        QVERIFY(!id.isEmpty());
        BindMounts mounts;
        if (!mounts.bind(documents, Fs::join(folder, "docs")))
            QSKIP("Bind mounts are not permitted here");
        const QStringList before = Fakes::snapshotTree(documents);

        r.presenter.createRemoveProjectTask(id);
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QCOMPARE(Fakes::snapshotTree(documents), before);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"docs"});
        QVERIFY(!f.projects->find(id));
        QStringList shown;
        for (const auto &note : f.notes.messages)
            shown << note.level + "|" + note.title + "|" + note.text;
        QCOMPARE(shown, QStringList{"warning|Project Deletion Incomplete|Some files in <b>\u2066" + folder
                                    + "\u2069</b> could not be deleted and are left there."});
    }

    // The uninstall deletes the sample projects its question showed and no other: one listed
    // after the question, with a file of the user's, stays.
    void anUninstallDeletesOnlyTheSampleProjectsItShowed()
    {
        PresenterFixture &f = *m_fixture;
        RealRemovals r(f);
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-1", "2.19.1");
        const QString id = addSamplesProject(f, f.path("projects/Basics"), {"bin/Basics_x64"}, sdk);
        QVERIFY(!id.isEmpty());
        QSignalSpy found(&r.presenter, &App::ProjectPresenter::sampleProjectsFound);
        r.presenter.findSampleProjects("sdk-1");
        QTRY_COMPARE(found.size(), 1);
        QCOMPARE(found[0][1].toList().size(), 1);
        const auto fromPack = [](Pr::Project &project) { project.settings.samplesPackId = "samples_pack_basic"; };
        QVERIFY(Fakes::makeTree(f.path("projects/Later"), {"source/mine.cpp"}));
        const QString later =
            f.projects->import(f.writeProject(f.path("projects/Later"), "Later", {{HOST, sdk}}, {}, {}, fromPack))
                .value_or(QString());
        QVERIFY(!later.isEmpty());
        const QStringList before = Fakes::snapshotTree(f.path("projects/Later"));

        r.presenter.removeSamplePacksForSdk("sdk-1");
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager.contains(id), 20000);

        QVERIFY(!QFileInfo::exists(f.path("projects/Basics")));
        QCOMPARE(Fakes::snapshotTree(f.path("projects/Later")), before);
        QVERIFY(f.projects->find(later));
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text,
                 "These sample projects were deleted with their folders:<br><b>\u2068Basics\u2069</b><br>"
                     + QtExtras::leftToRight(f.path("projects/Basics")));
    }

    // A project file without a list of files, as an earlier version may leave it, tells nothing
    // of which files are the program's: the uninstall's question says so instead of counting.
    void aSampleProjectWithoutAFileListIsNotCounted()
    {
        PresenterFixture &f = *m_fixture;
        const QString folder = f.path("projects/Basics");
        const QString id = addSamplesProject(f, folder, {"bin/Basics_x64", "source/main.cpp"}, Fakes::sdkOf("sdk-1", "2.19.1"));
        QVERIFY(!id.isEmpty());
        QVERIFY(Fakes::writeFile(Fs::join(folder, "source/mine.cpp"), "int mine;\n"));
        const QString file = Fs::join(folder, "Basics.project");
        QJsonObject project = QJsonDocument::fromJson(Fakes::readFile(file)).object();
        QJsonObject settings = project.value("project_settings").toObject();
        QVERIFY(settings.contains("files"));
        settings.remove("files");
        project.insert("project_settings", settings);
        QVERIFY(Fakes::writeFile(file, QJsonDocument(project).toJson()));

        QSignalSpy found(f.presenter.get(), &App::ProjectPresenter::sampleProjectsFound);
        f.presenter->findSampleProjects("sdk-1");
        QTRY_COMPARE(found.size(), 1);
        QCOMPARE(found[0][1].toList().value(0).toMap().value("usersEntries").toInt(), -1);
    }

    void keepDataWithoutAFileListSaysSo()
    {
        PresenterFixture &f = *m_fixture;
        const QString file = f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        const QString id = *f.projects->import(file);
        // A file list that does not read.
        QVERIFY(f.packages.fs.writeFile(file, "{\"broken\": "));
        f.presenter->createRemoveProjectExceptDataTask(id);
        QVERIFY(f.tasks.calls.isEmpty());
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].level, QString("warning"));
        QVERIFY2(f.notes.messages[0].text.endsWith(
                     "could not be read as it stands now: the file is damaged or is not a project file. "
                     "Keep Data is not possible: nothing was removed."),
                 qPrintable(f.notes.messages[0].text));
    }

    void import_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        // Empty: the import succeeds.
        QTest::addColumn<QString>("reason");

        QTest::newRow("project file") << "Game/Game.project" << "project:Game" << "";
        QTest::newRow("not JSON") << "Game/Game.project" << "text" << "the file is damaged or is not a project file";
        // Only a newer program may read it.
        QTest::newRow("a version not known") << "Game/Game.project" << "version:9"
                                             << "invalid format, try updating Quillory";
        QTest::newRow("a folder") << "Game" << "folder" << "the file cannot be read";
        QTest::newRow("name leaving the folder")
            << "Game/Game.project" << "project:../x" << "the project name is not a valid file name";
        QTest::newRow("name with a dollar")
            << "Game/Game.project" << "project:a$b" << "the project name is not a valid file name";
        QTest::newRow("older name with a digit and a blank") << "Game/Game.project" << "project:3D Game" << "";
    }

    void import()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, reason);
        PresenterFixture &f = *m_fixture;
        const QString path = f.path("projects/" + file);
        if (content.startsWith("project:")) {
            QVERIFY(!f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}})
                         .isEmpty());
            // The name as the file stores it.
            QByteArray bytes = *f.packages.fs.readFile(path, 1 << 20);
            bytes.replace("\"name\": \"Game\"", "\"name\": \"" + content.mid(8).toUtf8() + "\"");
            QVERIFY(f.packages.fs.writeFile(path, bytes));
        } else if (content.startsWith("version:")) {
            const QString written = f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
            QJsonObject object = QJsonDocument::fromJson(*f.packages.fs.readFile(written, 1 << 20)).object();
            object.insert("version", content.mid(8));
            QVERIFY(f.packages.fs.writeFile(path, QJsonDocument(object).toJson()));
        } else if (content == "text") {
            QVERIFY(QDir().mkpath(f.path("projects/Game")));
            QVERIFY(f.packages.fs.writeFile(path, "some text"));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const auto before = f.projects->projects();

        f.presenter->import(QUrl::fromLocalFile(path));

        if (reason.isEmpty()) {
            QVERIFY(f.notes.messages.isEmpty());
            QCOMPARE(f.projects->projects()->size(), before->size() + 1);
            return;
        }
        QCOMPARE(f.projects->projects()->size(), before->size());
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].level, QString("error"));
        QCOMPARE(f.notes.messages[0].title, QString("Project Import Failed"));
        QCOMPARE(f.notes.messages[0].text, QString::fromUtf8("Failed to import project <b>\u2068%1\u2069</b>: %2")
                                               .arg(QFileInfo(path).fileName(), reason));
    }

    void theSameFileTwiceIsRefused()
    {
        PresenterFixture &f = *m_fixture;
        const QString file = f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        f.presenter->import(file);
        f.presenter->import(file);
        QCOMPARE(f.projects->projects()->size(), 1);
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text,
                 QString("Failed to import project <b>\u2068Game.project\u2069</b>: this project is already added"));
    }

    // A project already in the list is refused as its file is chosen, under any of its names,
    // and so is one being created; a copy of it is another project.
    void aListedProjectIsRefusedBeforeTheImport_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("refusal");
        const QString listed("This project is already in your list as <b>\u2068My Game\u2069</b>.");
        QTest::newRow("its file") << "projects/Game/Game.project" << listed;
        QTest::newRow("written loosely") << "projects/./x/../Game//Game.project" << listed;
        QTest::newRow("through a link to its folder") << "links/Folder/Game.project" << listed;
        QTest::newRow("a link to its file") << "links/Game.project" << listed;
        QTest::newRow("a copy") << "copies/Game/Game.project" << QString();
        // The system would climb from the copy's folder to the copy; the text names the link.
        QTest::newRow("a \"..\" after a link") << "links/IntoCopy/../Game.project" << listed;
        QTest::newRow("being created") << "projects/New/New.project" << "This project is being created.";
    }

    void aListedProjectIsRefusedBeforeTheImport()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, refusal);
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        const QString id = f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        QVERIFY(!id.isEmpty());
        f.presenter->renameProject(id, "My Game");
        QVERIFY(!f.writeProject(f.path("copies/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}).isEmpty());
        QVERIFY(Fakes::makeTree(f.path(""), {"links/Folder -> projects/Game",
                                             "links/Game.project -> projects/Game/Game.project",
                                             "copies/Game/sub/", "links/IntoCopy -> copies/Game/sub"}));
        requestNewProject(f, "New");
        QCOMPARE(f.presenter->checkImportPath(f.path(chosen)), refusal);
    }

    // One project per folder: a new project or an import inside a listed project's folder, or
    // around one, is refused under the field and at the request, however its path is spelled.
    void aProjectInsideOrAroundAListedOneIsRefused_data()
    {
        // The new project's location and name, or the imported file's folder (name empty).
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<Fakes::Devices>("devices");
        const auto row = [](const char *tag, const QString &location, const QString &name, const QString &refusal) {
            const bool mounted = location.startsWith("mnt") || location.startsWith("over");
            for (const Fakes::Devices devices : Fakes::devicesMet(mounted))
                QTest::newRow(qPrintable(Fakes::devicesRowName(tag, devices))) << location << name << refusal << devices;
        };
        const QString inside("This location is inside the folder of project \u2068%1\u2069.");
        const QString around("This location holds the folder of project \u2068%1\u2069.");
        row("new inside", "projects/Basics", "MyGame", inside.arg("Basics"));
        row("new deep inside", "projects/Basics/source", "MyGame", inside.arg("Basics"));
        row("new inside through a link", "links/Basics", "MyGame", inside.arg("Basics"));
        row("new around", "", "projects", around.arg("Basics"));
        row("new beside", "projects", "MyGame", QString());
        row("import inside", "projects/Basics/MyGame", "", inside.arg("Basics"));
        row("import inside through a link", "links/Basics/MyGame", "", inside.arg("Basics"));
        row("import around", "projects", "", around.arg("Basics"));
        row("import beside", "elsewhere/MyGame", "", QString());
        // "mnt" shows Basics's folder "source" through a bind mount.
        row("new inside through a bind of a folder inside", "mnt", "MyGame", inside.arg("Basics"));
        row("import inside through a bind of a folder inside", "mnt/MyGame", "", inside.arg("Basics"));
        // "over" shows a folder elsewhere, and over it Basics's folder "source".
        row("new inside through a bind over another", "over", "MyGame", inside.arg("Basics"));
        row("import inside through a bind over another", "over/MyGame", "", inside.arg("Basics"));
    }

    void aProjectInsideOrAroundAListedOneIsRefused()
    {
        QFETCH(QString, location);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QFETCH(Fakes::Devices, devices);
        QUILLORY_MEET_DEVICES(devices);
        PresenterFixture &f = *m_fixture;
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-1", "2.19.1");
        QVERIFY(f.installSdk(sdk));
        QVERIFY(!f.addProject(f.path("projects/Basics"), "Basics", {{HOST, sdk}}).isEmpty());
        QVERIFY(Fakes::makeTree(f.path(""), {"links/Basics -> projects/Basics", "projects/Basics/source/"}));
        BindMounts mounts;
        if (location.startsWith("mnt") && !mounts.bind(f.path("projects/Basics/source"), f.path("mnt")))
            QSKIP("Bind mounts are not permitted here");
        if (location.startsWith("over")
            && (!mounts.bind(f.path("apart"), f.path("over"))
                || !mounts.bind(f.path("projects/Basics/source"), f.path("over"))))
            QSKIP("Bind mounts are not permitted here");

        if (!name.isEmpty()) {
            const QString folder = f.path(location);
            QCOMPARE(f.presenter->projectFolderWarning(folder, name), refusal);
            QCOMPARE(f.presenter->validateProject(Fakes::projectConfig(name, folder, "sdk-1")), refusal);
            return;
        }
        const QString file =
            location == "projects" ? f.writeProject(f.path("elsewhere/Other"), "Other", {{HOST, sdk}})
                                   : f.writeProject(f.path(location), "MyGame", {{HOST, sdk}});
        QVERIFY(!file.isEmpty());
        // A project file in the folder around the listed one.
        const QString chosen = location == "projects" ? f.path("projects/Other.project") : f.path(location + "/MyGame.project");
        if (location == "projects")
            QVERIFY(QFile::rename(file, chosen));
        QCOMPARE(f.presenter->checkImportPath(chosen), refusal);
        f.presenter->import(chosen);
        QCOMPARE(f.projects->projects()->size(), refusal.isEmpty() ? 2 : 1);
        QStringList shown;
        for (const auto &note : f.notes.messages)
            shown << note.text;
        QCOMPARE(shown, refusal.isEmpty() ? QStringList()
                                          : QStringList{"Failed to import project <b>\u2068" + QFileInfo(chosen).fileName()
                                                        + "\u2069</b>: " + refusal});
    }

    // Where the way up from a location cannot be walked, whether it lies in a listed project's
    // folder is unknown, and a new project or a backup there is refused; a folder that can be
    // entered but not listed is walked through. A listed project whose folder cannot be looked at
    // (one below a folder that cannot be entered, one made private) is known by its path, as one
    // that is gone is: a location elsewhere is taken, one inside or around it is refused naming it.
    void aFolderThatCannotBeLookedAtLeavesUnknownOnlyTheLocationsOwnPath_data()
    {
        // The new project's folder, where a backup goes too and an import takes a project file.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("refusal");
        // The backup's refusal names the project as the new project's does.
        QTest::addColumn<QString>("backupRefusal");
        const QString inside("This location is inside the folder of project \u2068%1\u2069.");
        const QString around("This location holds the folder of project \u2068%1\u2069.");
        const QString backupInside("The backup folder must be outside the folders of other projects: this one is "
                                   "inside the folder of project \u2068%1\u2069.");
        const QString backupAround("The backup folder must not hold the folders of other projects: this one holds "
                                   "the folder of project \u2068%1\u2069.");
        const QString unknown("Quillory cannot tell whether this location is inside the folder of another project or "
                              "holds one: a folder on its path cannot be looked at.");
        QTest::newRow("below a folder that cannot be entered") << "elsewhere/shut/deep/MyGame" << unknown << unknown;
        QTest::newRow("below a folder that cannot be listed")
            << "projects/Basics/listless/deep/MyGame" << inside.arg("Basics") << backupInside.arg("Basics");
        QTest::newRow("elsewhere") << "elsewhere/MyGame" << QString() << QString();
        QTest::newRow("beside a project made private") << "mine/MyGame" << QString() << QString();
        QTest::newRow("inside a project below a folder that cannot be entered")
            << "closed/Shut/MyGame" << inside.arg("Shut") << backupInside.arg("Shut");
        QTest::newRow("inside a project made private")
            << "mine/Private/MyGame" << inside.arg("Private") << backupInside.arg("Private");
        QTest::newRow("around a project below a folder that cannot be entered")
            << "closed" << around.arg("Shut") << backupAround.arg("Shut");
        QTest::newRow("around a project made private")
            << "mine" << around.arg("Private") << backupAround.arg("Private");
    }

    void aFolderThatCannotBeLookedAtLeavesUnknownOnlyTheLocationsOwnPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, refusal);
        QFETCH(QString, backupRefusal);
        // Root passes where its owner may not.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        PresenterFixture &f = *m_fixture;
        const Pr::Sdk sdk = Fakes::sdkOf("sdk-1", "2.19.1");
        QVERIFY(f.installSdk(sdk));
        QVERIFY(!f.addProject(f.path("projects/Basics"), "Basics", {{HOST, sdk}}).isEmpty());
        const QString other = f.addProject(f.path("projects/Other"), "Other", {{HOST, sdk}});
        QVERIFY(!other.isEmpty());
        QVERIFY(!f.addProject(f.path("closed/Shut"), "Shut", {{HOST, sdk}}).isEmpty());
        QVERIFY(!f.addProject(f.path("mine/Private"), "Private", {{HOST, sdk}}).isEmpty());
        QVERIFY(Fakes::makeTree(f.path(""), {"elsewhere/shut/deep/", "projects/Basics/listless/deep/"}));
        const QList<QPair<QByteArray, mode_t>> modes{{QFile::encodeName(f.path("elsewhere/shut")), 0600},
                                                     {QFile::encodeName(f.path("projects/Basics/listless")), 0711},
                                                     {QFile::encodeName(f.path("closed")), 0},
                                                     {QFile::encodeName(f.path("mine/Private")), 0}};
        for (const auto &[name, mode] : modes)
            QCOMPARE(::chmod(name.constData(), mode), 0);
        const auto open = qScopeGuard([&] {
            for (const auto &[name, mode] : modes)
                ::chmod(name.constData(), 0755);
        });

        const QString location = QFileInfo(f.path(folder)).path();
        const QString name = QFileInfo(f.path(folder)).fileName();
        QCOMPARE(f.presenter->projectFolderWarning(location, name), refusal);
        QCOMPARE(f.presenter->validateProject(Fakes::projectConfig(name, location, "sdk-1")), refusal);
        QCOMPARE(f.presenter->checkBackupPath(other, f.path(folder)), backupRefusal);
        if (refusal.isEmpty()) {
            const QString file = f.writeProject(f.path(folder), name, {{HOST, sdk}});
            QVERIFY(!file.isEmpty());
            QCOMPARE(f.presenter->checkImportPath(file), QString());
        }
    }

    // A ".." after a link: the summary, the check and the import all take the file that the
    // path's text names, never the one the system would climb to.
    void theImportTakesTheFileItSummarised()
    {
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        QVERIFY(!f.addProject(f.path("a/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}).isEmpty());
        QVERIFY(Fakes::writeFile(f.path("deep/Game/Game.project"),
                                 R"({"project_settings": {"name": "Other"}, "sdk": {"version": "2.20.0"}})"));
        QVERIFY(Fakes::makeTree(f.path(""), {"a/link -> deep/x", "deep/x/"}));
        const QString typed = f.path("a/link/../Game/Game.project");

        const Pr::ImportInfo summary = f.presenter->projectFromFile(typed);
        const Pr::ImportInfo listed = f.presenter->projectFromFile(f.path("a/Game/Game.project"));
        QCOMPARE(summary.name, listed.name);
        QCOMPARE(summary.sdkVersion, listed.sdkVersion);
        QVERIFY(summary.name != "Other");
        QCOMPARE(f.presenter->checkImportPath(typed), QString("This project is already in your list as <b>\u2068Game\u2069</b>."));
        f.presenter->import(typed);
        QCOMPARE(f.projects->projects()->size(), 1);
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text,
                 QString("Failed to import project <b>\u2068Game.project\u2069</b>: this project is already added"));
    }

    // A chosen file's name is shown as text, in its own direction: neither its markup nor its
    // direction controls act on the message.
    void aFileNameIsShownEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // "/" cannot be part of a file name: the rest of the markup can.
        QTest::newRow("markup") << "<b>x<&b>.project" << "&lt;b&gt;x&lt;&amp;b&gt;.project";
        QTest::newRow("a direction override and a place")
            << QString::fromUtf8("\u202Etcejorp %2.project") << "[U+202E]tcejorp %2.project";
    }

    void aFileNameIsShownEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        PresenterFixture &f = *m_fixture;
        const QString path = f.path("projects/" + name);
        QVERIFY(QDir().mkpath(f.path("projects")));
        QVERIFY(f.packages.fs.writeFile(path, "not a project"));
        f.presenter->import(path);
        QCOMPARE(f.notes.messages.size(), 1);
        QCOMPARE(f.notes.messages[0].text, QString::fromUtf8("Failed to import project <b>\u2068") + shown
                                               + QString::fromUtf8("\u2069</b>: the file is damaged or is not a "
                                                                   "project file"));
    }

    // A display name edited by hand in the project file is named in its own direction when the
    // project is chosen again: its override does not turn the words after it around.
    void aListedProjectsDisplayNameIsShownApart()
    {
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        const QString file =
            f.writeProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, {}, {},
                           [](Pr::Project &project) { project.settings.displayName = QString::fromUtf8("\u202EemaG <%1>"); });
        f.presenter->import(file);
        QCOMPARE(f.projects->projects()->size(), 1);
        QCOMPARE(f.presenter->checkImportPath(file),
                 QString::fromUtf8("This project is already in your list as <b>\u2068[U+202E]emaG &lt;%1&gt;\u2069</b>."));
    }

    void onlyLocalFilesAreImported()
    {
        PresenterFixture &f = *m_fixture;
        Fakes::LogCapture log;
        f.presenter->import(QUrl("https://example.org/Game.project"));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(f.notes.messages.isEmpty());
    }

    void aWindowsProjectOnLinuxAsksForTheForeignOsDialog()
    {
        PresenterFixture &f = *m_fixture;
        const QString file = f.writeProject(f.path("projects/Game"), "Game", {{OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}});
        QSignalSpy foreign(f.presenter.get(), &App::ProjectPresenter::foreignOsDetected);
        QSignalSpy upgrade(f.presenter.get(), &App::ProjectPresenter::crossOsNeedsUpgrade);
        f.presenter->import(file);
        QCOMPARE(foreign.size(), 1);
        QCOMPARE(foreign.first().at(1).toString(), QString("windows"));
        QCOMPARE(upgrade.size(), 0);
        // A project of this OS alone asks for nothing.
        f.presenter->import(f.writeProject(f.path("projects/Here"), "Here", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}));
        QCOMPARE(foreign.size(), 1);
        QCOMPARE(upgrade.size(), 0);
    }

    // What Keep Data leaves is imported with a question: its binaries are gone, and Configure
    // copies them again. The files are looked for away from the GUI thread. The question names
    // files alone: neither a folder of the binaries nor the program's version that a run wrote
    // beside a file the user had changed, which the run never needs.
    void anImportLackingItsRunFilesAsksForConfigure_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("otherOs");
        // More binaries that the file list records.
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<QStringList>("missing");

        QTest::newRow("left by Keep Data") << QStringList{"source/main.cpp"} << false << QStringList()
                                           << QStringList{"bin/libEngine.so", "bin/Game_x64"};
        QTest::newRow("the application alone") << QStringList{"source/main.cpp", "bin/libEngine.so"} << false
                                               << QStringList() << QStringList{"bin/Game_x64"};
        QTest::newRow("whole") << QStringList{"source/main.cpp", "bin/libEngine.so", "bin/Game_x64"} << false
                               << QStringList() << QStringList();
        QTest::newRow("of the other OS") << QStringList{"source/main.cpp"} << true << QStringList() << QStringList();
        QTest::newRow("a folder of binaries gone")
            << QStringList{"source/main.cpp", "bin/libEngine.so", "bin/Game_x64"} << false
            << QStringList{"bin/gdal3plugins", "bin/gdal3plugins/readme.txt"}
            << QStringList{"bin/gdal3plugins/readme.txt"};
        QTest::newRow("a side file gone")
            << QStringList{"source/main.cpp", "bin/libEngine.so", "bin/Game_x64", "bin/qt.conf"} << false
            << QStringList{"bin/qt.conf", "bin/qt.conf.new", "bin/qt.conf.new.2"} << QStringList();
        QTest::newRow("a file named like a side file of none")
            << QStringList{"source/main.cpp", "bin/libEngine.so", "bin/Game_x64"} << false
            << QStringList{"bin/readme.new"} << QStringList{"bin/readme.new"};
    }

    void anImportLackingItsRunFilesAsksForConfigure()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, otherOs);
        QFETCH(QStringList, recorded);
        QFETCH(QStringList, missing);
        PresenterFixture &f = *m_fixture;
        Pr::Private::FileList files;
        files.add("source/main.cpp", "project_sources");
        files.add("bin/libEngine.so", "binaries");
        files.add("bin/Game_x64", "user_binaries");
        for (const QString &path : recorded)
            files.add(path, "binaries");
        const QString folder = f.path("projects/Game");
        QVERIFY(Fakes::makeTree(folder, present));
        const QString file =
            f.writeProject(folder, "Game", {{otherOs ? OTHER : HOST, Fakes::sdkOf("sdk-1", "2.19.1")}}, {}, files);
        QSignalSpy asked(f.presenter.get(), &App::ProjectPresenter::runFilesMissing);

        f.presenter->import(file);
        Tbb::Queue::instance()->finish();
        QCoreApplication::processEvents();

        QCOMPARE(f.projects->projects()->size(), 1);
        QVERIFY(f.notes.messages.isEmpty());
        QCOMPARE(asked.size(), missing.isEmpty() ? 0 : 1);
        if (!missing.isEmpty()) {
            QCOMPARE(asked.first().at(0).toString(), f.projects->projects()->first().id);
            QCOMPARE(asked.first().at(1).toStringList(), missing);
        }
    }

    // The question about missing files offers what works: Configure on the project's own SDK;
    // with that SDK gone, the upgrade to an installed SDK that the configure form offers the
    // project, as the card offers it, for a samples project too, and to the same release of
    // another type; with neither, the SDKs page.
    void aMissingFilesQuestionOffersWhatWorks_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<Pr::SdkType>("type");
        QTest::addColumn<bool>("samples");
        QTest::addColumn<QString>("action");

        QTest::newRow("its SDK installed") << "2.19.0" << Pr::SdkType::Bin << false << "configure";
        QTest::newRow("its SDK gone, a later one installed") << "2.21.0" << Pr::SdkType::Bin << false << "upgrade";
        QTest::newRow("samples, its SDK gone, a later one installed")
            << "2.21.0" << Pr::SdkType::Bin << true << "upgrade";
        QTest::newRow("its SDK gone, the same release with sources installed")
            << "2.19.0" << Pr::SdkType::Src << false << "upgrade";
        QTest::newRow("samples, its SDK gone, the same release with sources installed")
            << "2.19.0" << Pr::SdkType::Src << true << "upgrade";
        QTest::newRow("its SDK gone, an earlier one installed") << "2.17.0" << Pr::SdkType::Bin << false << "sdks";
        QTest::newRow("samples, its SDK gone, an earlier one installed")
            << "2.17.0" << Pr::SdkType::Bin << true << "sdks";
    }

    void aMissingFilesQuestionOffersWhatWorks()
    {
        QFETCH(QString, installed);
        QFETCH(Pr::SdkType, type);
        QFETCH(bool, samples);
        QFETCH(QString, action);
        PresenterFixture &f = *m_fixture;
        const Pr::Sdk own = Fakes::sdkOf("sdk-219", "2.19.0", 56);
        const quint16 internalVersion = installed == "2.21.0" ? 58 : installed == "2.17.0" ? 54 : 56;
        Pr::Sdk other = installed == own.version && type == own.type
                            ? own
                            : Fakes::sdkOf("sdk-other", installed, internalVersion);
        other.type = type;
        QVERIFY(f.installSdk(other));
        Q_EMIT f.packages.sdks.added(other.id.toUtf8());
        Pr::Private::FileList files;
        files.add("bin/libEngine.so", "binaries");
        const QString folder = f.path("projects/Game");
        QVERIFY(QDir().mkpath(folder));
        const QString file = f.writeProject(folder, "Game", {{HOST, own}}, {}, files, [samples](Pr::Project &project) {
            if (samples)
                project.settings.samplesPackId = "samples-219";
        });
        QSignalSpy asked(f.presenter.get(), &App::ProjectPresenter::runFilesMissing);

        f.presenter->import(file);
        Tbb::Queue::instance()->finish();
        QCoreApplication::processEvents();

        QCOMPARE(asked.size(), 1);
        const QVariantMap offer = asked.first().at(2).toMap();
        QCOMPARE(offer.value("action").toString(), action);
        QCOMPARE(offer.value("sdk").toString(), own.name + " 2.19.0");
    }

    void theModelsFollowTheRegistryState()
    {
        PresenterFixture &f = *m_fixture;
        QVERIFY(f.installSdk(Fakes::sdkOf("sdk-1", "2.19.1")));
        f.addProject(f.path("projects/Game"), "Game", {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}});
        QCOMPARE(f.model->size(), 1);
        f.projects->deinit();
        QCOMPARE(f.model->size(), 0);
        QCOMPARE(f.presenter->sdkModel()->rowCount(), 0);
        QVERIFY(f.startProjects());
        QCOMPARE(f.model->size(), 1);
        QCOMPARE(f.presenter->sdkModel()->rowCount(), 1);
    }

private:
    tl::optional<PresenterFixture> m_fixture;
};

QTEST_GUILESS_MAIN(tst_ProjectPresenter)
#include "tst_projectpresenter.moc"
