/*
 * Drives ProjectTaskManager through its create, cancel and contains calls against a fresh
 * temporary directory and a fake pipeline fixture, and judges each task by what it leaves behind:
 * the signals ManagerSignals recorded, captured log lines and snapshots of the folder tree. init
 * builds the directory, fixture, manager and signal recorder in that order for every test, and
 * cleanup waits for every task end before tearing them down in reverse. Helpers write a project
 * file that names an older SDK, and dispatch an operation by its name so that data-driven rows
 * share one test body.
 */
#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/pipelines/private/CreationFolder.h>
#include <project/processing/CopyWorkers.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>

#include <tbb/Queue.h>
#include <utils/Host.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Pr::Error;
using Pr::ProjectTaskManager;

namespace {

// Project id used by every request and project, so recorded signal strings end with it, as in
// "taskStarted p-1".
const QString ID = QStringLiteral("p-1");

// The name "demo" matches the folder that root() points at. Only the host OS configuration gets
// the SDK; any other OS configuration keeps its defaults.
Pr::Project projectOn(const QString &id, const Pr::Sdk &sdk)
{
    Pr::Project project;
    project.id = id;
    project.settings.name = QStringLiteral("demo");
    project.osConfig(Utils::Host::osType()).sdk = sdk;
    return project;
}

} // namespace

// Every member is a unique_ptr so that cleanup can destroy them in a set order before the next
// slot's init replaces them.
class tst_ProjectTaskManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // Owns the fake file system and provider that the manager is built on, so it must outlive the
    // manager.
    std::unique_ptr<Fakes::PipelineFixture> m_fixture;
    std::unique_ptr<ProjectTaskManager> m_manager;
    // Built on the manager and records what it emits: seen as "signal id" strings, plus data,
    // reports, progress and an onEnd hook.
    std::unique_ptr<Fakes::ManagerSignals> m_signals;

    // For example, path("backup") gives <tmp>/backup.
    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    // root() is <tmp>/projects/demo and projectFile() is <tmp>/projects/demo/demo.project.
    QString root() const { return path("projects/demo"); }
    QString projectFile() const { return root() + "/demo.project"; }

    // The tree with the project's file there, as a run of the project finds it.
    bool makeTreeWithProjectFile(const QStringList &entries) const
    {
        // The && short-circuits, so the file is written only if the tree was made. The file
        // records olderSdk(), so a configure to the fixture's SDK sees a change of version. The
        // empty second argument stores no file list.
        return Fakes::makeTree(root(), entries)
               && Fakes::writeFile(projectFile(), QJsonDocument(Pr::Project::toJson(projectOn(ID, olderSdk()), {})).toJson());
    }
    // Each call returns a fresh copy, which refusals then spoils field by field.
    Pr::Config request() const { return m_fixture->request(root(), ID); }

    // An SDK of another version than the fixture's, as an existing project has it.
    Pr::Sdk olderSdk() const
    {
        // A copy of the installed SDK with only its id and versions changed; "old-sdk" is what
        // migrationStarted reports in configureToAnotherVersion.
        Pr::Sdk sdk = m_fixture->sdkTree.sdk();
        sdk.id = "old-sdk";
        sdk.version = "2.18.0";
        sdk.internalVersion = 55;
        return sdk;
    }

    // Calls one operation by name with a request that the row spoiled.
    tl::expected<void, Error> call(const QString &operation, const Pr::Config &config,
                                   const QString &file, const Pr::Project &project)
    {
        // Any name that matches none of the branches, "backup" included, falls through to a backup
        // into <tmp>/backup.
        if (operation == "new")
            return m_manager->createNewProjectTask(config, file, tl::nullopt);
        if (operation == "configure")
            return m_manager->createConfigureProjectTask(config, file, project, {},
                                                         Pr::MigrationFlags::None, false);
        if (operation == "cross-OS")
            return m_manager->createCrossOsUpgradeTask(config, file, project, {});
        // A remove takes only the config's id, name and path and ignores the project.
        if (operation == "remove")
            return m_manager->createRemoveProjectTask(config.id, config.name, config.path, {});
        if (operation == "remove except data")
            return m_manager->createRemoveProjectExceptDataTask(config.id, config.path, project, {});
        return m_manager->createBackupProjectTask(config.id, config, path("backup"));
    }

    // The project and file list that the project file holds.
    std::pair<Pr::Project, Pr::Private::FileList> readProject() const
    {
        // A file that fails to parse yields a default project and an empty list, so the failure
        // shows up as a failed comparison later rather than here.
        const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile())).object();
        return {Pr::Project::fromJson(json).value_or(Pr::Project()),
                Pr::Project::extractFileList(json).value_or(Pr::Private::FileList())};
    }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_fixture = std::make_unique<Fakes::PipelineFixture>();
        // The SDK is installed before anything else so that the request's sdkId resolves; the
        // "sdk" refusal relies on replacing it.
        QVERIFY(m_fixture->installSdk());
        // The "other" folder gives the "project file" refusal an existing folder that is not the
        // project's root.
        QVERIFY(Fakes::makeTree(path("projects"), {"other/"}));
        m_manager = std::make_unique<ProjectTaskManager>(m_fixture->packages.fs, m_fixture->packages.provider);
        m_signals = std::make_unique<Fakes::ManagerSignals>(*m_manager);
    }

    void cleanup()
    {
        // A test that left a task running would otherwise see it act on a fixture that is already
        // destroyed.
        QVERIFY(m_signals->waitForEnds());
        // Reverse order of creation: the recorder goes first because it was built on the manager,
        // and the manager goes before the fixture whose file system it uses.
        m_signals.reset();
        m_manager.reset();
        m_fixture.reset();
        m_tmp.reset();
    }

    // A refused request says why, emits nothing and leaves the disk as it was.
    void refusals_data()
    {
        // The error is stored as an int because the column needs a type QTest can hold.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<int>("error");

        QTest::newRow("new: SDK not installed") << "new" << "sdk" << int(Error::SdkNotInstalled);
        QTest::newRow("new: empty folder") << "new" << "empty path" << int(Error::Invalid);
        QTest::newRow("new: relative folder") << "new" << "relative path" << int(Error::Invalid);
        // The path lies below projects/file, which refusals creates as a regular file, so the
        // folder cannot be made; only this row also expects a critical log line.
        QTest::newRow("new: folder cannot be made") << "new" << "below a file" << int(Error::LocationUnavailable);
        QTest::newRow("new: folder holds a file") << "new" << "occupied" << int(Error::AlreadyExists);
        // The folder holds a creation marker written for p-2, not for p-1.
        QTest::newRow("new: folder of another creation") << "new" << "other marker" << int(Error::AlreadyExists);
        QTest::newRow("new: folder of another project") << "new" << "other project" << int(Error::AlreadyExists);
        QTest::newRow("configure: SDK not installed") << "configure" << "sdk" << int(Error::SdkNotInstalled);
        QTest::newRow("configure: another project") << "configure" << "id" << int(Error::Invalid);
        QTest::newRow("configure: another folder") << "configure" << "project file" << int(Error::Invalid);
        QTest::newRow("cross-OS: SDK not installed") << "cross-OS" << "sdk" << int(Error::SdkNotInstalled);
        QTest::newRow("cross-OS: another project") << "cross-OS" << "id" << int(Error::Invalid);
        QTest::newRow("remove: empty folder") << "remove" << "empty path" << int(Error::Invalid);
        QTest::newRow("remove: relative folder") << "remove" << "relative path" << int(Error::Invalid);
        QTest::newRow("remove except data: relative") << "remove except data" << "relative path" << int(Error::Invalid);
        // A remove task for the same id is still registered when the second request comes in.
        QTest::newRow("new: task running") << "new" << "running" << int(Error::AlreadyExists);
        QTest::newRow("backup: task running") << "backup" << "running" << int(Error::AlreadyExists);
    }

    void refusals()
    {
        QFETCH(QString, operation);
        QFETCH(QString, spoil);
        QFETCH(int, error);
        Pr::Config config = request();
        QString file = projectFile();
        Pr::Project project = projectOn(ID, olderSdk());
        // Each spoil changes exactly one input, and the others stay as request() and projectOn()
        // made them.
        if (spoil == "sdk")
            config.sdkId = "missing-sdk";
        else if (spoil == "empty path")
            config.path.clear();
        else if (spoil == "relative path")
            config.path = "projects/demo";
        else if (spoil == "below a file")
            config.path = path("projects/file/demo");
        else if (spoil == "id")
            project.id = "p-2";
        else if (spoil == "project file")
            file = path("projects/other/demo.project");
        // Created for every row, so the before snapshot already includes it and only the refused
        // call's effects are compared.
        QVERIFY(Fakes::makeTree(path("projects"), {"file"}));
        // Configure and cross-OS get a valid project file only when no other spoil wrote one; with
        // "project file" the call then points at projects/other, which holds no project file.
        if (spoil == "occupied")
            QVERIFY(Fakes::makeTree(root(), {"notes.txt"}));
        else if (spoil == "other marker")
            QVERIFY(Fakes::writeFile(root() + "/" + Pr::Private::CREATION_MARKER, "p-2"));
        else if (spoil == "other project")
            QVERIFY(Fakes::writeFile(file, QJsonDocument(Pr::Project::toJson(projectOn("p-2", olderSdk()), {})).toJson()));
        else if (operation == "configure" || operation == "cross-OS")
            QVERIFY(makeTreeWithProjectFile({"demo.project"}));
        // The running task removes <tmp>/elsewhere, outside projects, so the tree under projects
        // stays as it was while that task runs.
        if (spoil == "running") {
            QVERIFY(Fakes::makeTree(m_tmp->path(), {"elsewhere/"}));
            QVERIFY(m_manager->createRemoveProjectTask(ID, "demo", path("elsewhere"), {}));
            QVERIFY(m_manager->contains(ID));
        }
        // The baselines are taken after all setup, including the running task's own signals, so
        // only the refused call can change them.
        const QStringList before = Fakes::listTree(path("projects"));
        const int signalsBefore = m_signals->seen.size();
        // The capture starts here, so only log lines from the refused call are counted.
        Fakes::LogCapture log;

        const tl::expected<void, Error> result = call(operation, config, file, project);

        QVERIFY(!result);
        QCOMPARE(int(result.error()), error);
        QCOMPARE(m_signals->seen.size(), signalsBefore);
        QCOMPARE(Fakes::listTree(path("projects")), before);
        // Exactly one refusal warning per call, whatever the reason.
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("Project task refused").size(), 1);
        QCOMPARE(log.texts(QtCriticalMsg, "Project").size(), spoil == "below a file" ? 1 : 0);
        if (spoil == "below a file")
            QCOMPARE(log.texts(QtCriticalMsg, "Project").first(),
                     "Failed to create destination path (" + config.path + ")");
    }

    // A configure to an SDK of another version: its migration opens and closes around the task.
    void configureToAnotherVersion()
    {
        QVERIFY(makeTreeWithProjectFile({"demo.project"}));

        QVERIFY(m_manager->createConfigureProjectTask(request(), projectFile(), projectOn(ID, olderSdk()),
                                                      {}, Pr::MigrationFlags::None, false));
        // The cancel comes straight after the create, yet the expected sequence ends in
        // taskFinished, not taskCancelled.
        m_manager->cancelTask(ID);
        QVERIFY(m_signals->waitForEnds());

        // The migration signals sit inside taskStarted and taskFinished, and migrationStarted
        // names the SDK id the project had before.
        QCOMPARE(m_signals->withoutProgress(),
                 QStringList({"taskStarted p-1", "migrationStarted p-1 old-sdk",
                              "migrationFinished p-1", "taskFinished p-1"}));
        QCOMPARE(m_signals->progress(ID).last(), 100u);
        // Progress is checked to end at 100 and never to report 0 on the way.
        QVERIFY(!m_signals->progress(ID).contains(0));
        QVERIFY(!m_signals->reports.first().failed);
        // The rewritten project file now holds fake-sdk, text that the file written by
        // makeTreeWithProjectFile did not hold.
        QVERIFY(Fakes::readFile(projectFile()).contains("fake-sdk"));
    }

    void configureToTheSameVersionStartsNoMigration()
    {
        QVERIFY(makeTreeWithProjectFile({"demo.project"}));

        // The project already uses the fixture's SDK, so no version changes.
        QVERIFY(m_manager->createConfigureProjectTask(request(), projectFile(),
                                                      projectOn(ID, m_fixture->sdkTree.sdk()), {},
                                                      Pr::MigrationFlags::None, false));
        QVERIFY(m_signals->waitForEnds());

        // migrationFinished is still emitted even though migrationStarted is not.
        QCOMPARE(m_signals->withoutProgress(),
                 QStringList({"taskStarted p-1", "migrationFinished p-1", "taskFinished p-1"}));
    }

    // A cancelled creation undoes itself before its end: what it made goes, with a folder it
    // made; what the user put into the folder stays, with the folders that hold it.
    void cancelOfANewProject_data()
    {
        // folder selects the starting state: "made" leaves the folder to the manager, "given"
        // supplies it empty, "marked" adds the user's files and a p-1 marker from an interrupted
        // run, and "made earlier" has CreationFolder::prepare make it.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<int>("workers");
        // Each state runs with one copy worker and with four.
        for (const int workers : {1, 4}) {
            QTest::addRow("folder made, %d workers", workers) << "made" << QStringList() << workers;
            QTest::addRow("folder given, %d workers", workers) << "given" << QStringList() << workers;
            QTest::addRow("interrupted, then the user's files, %d workers", workers)
                << "marked" << QStringList{"notes.txt", "data/mine.txt"} << workers;
            QTest::addRow("made by an interrupted run, %d workers", workers)
                << "made earlier" << QStringList() << workers;
        }
    }

    void cancelOfANewProject()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, users);
        QFETCH(int, workers);
        Pr::Private::setCopyWorkers(workers);
        // Resets the worker count to 0 even when a QVERIFY returns from the test early.
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });
        if (folder != "made" && folder != "made earlier")
            QVERIFY(Fakes::makeTree(path("projects"), {"demo/"}));
        QVERIFY(Fakes::makeTree(root(), users));
        // Taken before the marker is written, so the expected end state requires the marker to be
        // gone.
        const QStringList usersBefore = Fakes::snapshotTree(root());
        if (folder == "marked")
            QVERIFY(Fakes::writeFile(root() + "/" + Pr::Private::CREATION_MARKER, ID.toUtf8()));
        // The run that made the folder ended before its cancel could undo it.
        if (folder == "made earlier") {
            // Removing the folder first lets prepare make it anew and record it as made by the p-1
            // creation.
            QVERIFY(QDir(root()).removeRecursively());
            QVERIFY(Pr::Private::CreationFolder::prepare(root(), ID, m_fixture->packages.fs));
        }
        // Stays "not ended" if onEnd never runs, which fails the comparison below.
        QStringList atEnd{"not ended"};
        // Captures the tree while the end signal is delivered, which proves that the undo finished
        // before the end was emitted.
        m_signals->onEnd = [&](const QString &, const QString &) {
            atEnd = QFileInfo::exists(root()) ? Fakes::snapshotTree(root()) : QStringList{"gone"};
        };
        Fakes::LogCapture log;

        QVERIFY(m_manager->createNewProjectTask(request(), projectFile(), tl::nullopt));
        m_manager->cancelTask(ID);
        QVERIFY(m_signals->waitForEnds());

        QCOMPARE(m_signals->withoutProgress(), QStringList({"taskStarted p-1", "taskCancelled p-1"}));
        QCOMPARE(m_signals->progress(ID).first(), 0u);
        // Folders that creations made ("made", "made earlier") must be gone; given or marked
        // folders must hold exactly the user's earlier tree.
        QCOMPARE(atEnd, folder.startsWith("made") ? QStringList{"gone"} : usersBefore);
        QVERIFY(log.texts(QtInfoMsg, "Project").filter("Project is created").isEmpty());
        // Only new-project tasks are expected to report themselves as cancellable;
        // cancelIgnoredByTheOtherTasks checks the opposite for the others.
        QVERIFY(m_signals->data.first().cancellable);
    }

    // The user's folders are named on the GUI thread when the creation's folder is prepared, as
    // the settings name some of them then: made on another thread later, the guard read the settings
    // while the GUI thread used them, and named another folder, or none.
    void aCancelledCreationKeepsTheFolderTheSettingsNamedTheUsersWhenItStarted()
    {
        // The project root becomes the documents location, a folder a removal must spare.
        m_fixture->packages.fs.setDocumentsLocation(root());
        const auto restore = qScopeGuard([this] { m_fixture->packages.fs.setDocumentsLocation(QString()); });
        Fakes::LogCapture log;

        QVERIFY(m_manager->createNewProjectTask(request(), projectFile(), tl::nullopt));
        // Changed after the create call has returned but before the cancel, so the guard has to
        // rely on what it captured at prepare time.
        m_fixture->packages.fs.setDocumentsLocation(path("elsewhere"));
        m_manager->cancelTask(ID);
        QVERIFY(m_signals->waitForEnds());

        QVERIFY(QFileInfo(root()).isDir());
        QVERIFY(!log.texts(QtWarningMsg, "Project").filter("Folder removal refused").isEmpty());
    }

    // Only a new project may be cancelled: the others end normally.
    void cancelIgnoredByTheOtherTasks_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("backup") << "backup";
        QTest::newRow("remove") << "remove";
        QTest::newRow("remove except data") << "remove except data";
    }

    void cancelIgnoredByTheOtherTasks()
    {
        QFETCH(QString, operation);
        // data/a.txt gives the removals something beyond the project file to handle.
        QVERIFY(makeTreeWithProjectFile({"demo.project", "data/a.txt"}));

        QVERIFY(call(operation, request(), projectFile(), projectOn(ID, m_fixture->sdkTree.sdk())));
        m_manager->cancelTask(ID);
        QVERIFY(m_signals->waitForEnds());

        QCOMPARE(m_signals->withoutProgress(), QStringList({"taskStarted p-1", "taskFinished p-1"}));
        const Pr::ProjectTaskData &data = m_signals->data.first();
        QVERIFY(!data.cancellable);
        // Both remove variants report TaskType::Remove.
        QCOMPARE(data.type, operation == "backup" ? Pr::TaskType::Backup : Pr::TaskType::Remove);
        // Only the backup data carries a config.
        QCOMPARE(data.config.has_value(), operation == "backup");
        // The manager drops the task once it has ended.
        QVERIFY(!m_manager->contains(ID));
    }

    // A task that failed says so just before its one end.
    void incompleteTasks_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("project file not written") << "new";
        QTest::newRow("backup not made") << "backup";
        QTest::newRow("a generated file kept by its removal") << "remove except data";
    }

    void incompleteTasks()
    {
        QFETCH(QString, operation);
        // A regular file, so every path beneath it fails.
        QVERIFY(Fakes::makeTree(path("projects"), {"file"}));
        if (operation == "new") {
            // The project file is asked for below projects/file, so it cannot be written.
            QVERIFY(m_manager->createNewProjectTask(request(), path("projects/file/demo.project"), tl::nullopt));
        } else if (operation == "backup") {
            QVERIFY(makeTreeWithProjectFile({"demo.project"}));
            QVERIFY(m_manager->createBackupProjectTask(ID, request(), path("projects/file/backup")));
        } else {
            QVERIFY(makeTreeWithProjectFile({"demo.project", "bin/gen", "bin/other"}));
            // Read-only on the fake file system, so removing bin/gen fails while bin/other can go.
            m_fixture->packages.fs.setReadOnly(root() + "/bin/gen");
            // Both files are recorded with the tag "binaries" for the removal to consider.
            Pr::Private::FileList files;
            files.add("bin/gen", "binaries");
            files.add("bin/other", "binaries");
            QVERIFY(m_manager->createRemoveProjectExceptDataTask(ID, root(), projectOn(ID, m_fixture->sdkTree.sdk()),
                                                                 files));
        }
        QVERIFY(m_signals->waitForEnds());

        QStringList expected{"taskStarted p-1", "taskIncomplete p-1", "taskFinished p-1"};
        // undeletedFiles, with the relative path it kept, is expected between taskStarted and
        // taskIncomplete.
        if (operation == "remove except data")
            expected.insert(1, "undeletedFiles p-1 bin/gen");
        QCOMPARE(m_signals->withoutProgress(), expected);
        if (operation == "new")
            QVERIFY(!QFileInfo::exists(root()));
    }

    // A creation or configure whose project file was written but some of whose steps failed says
    // how many, and what they could not place, just before its end; one without failed steps says
    // nothing.
    void failedStepsAreCounted_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("workers");
        for (const int workers : {1, 4}) {
            QTest::addRow("new, a copy failed, %d workers", workers) << "new" << true << workers;
            QTest::addRow("configure, a copy failed, %d workers", workers) << "configure" << true << workers;
            QTest::addRow("cross-OS, a copy failed, %d workers", workers) << "cross-OS" << true << workers;
            QTest::addRow("new, every step done, %d workers", workers) << "new" << false << workers;
        }
    }

    void failedStepsAreCounted()
    {
        QFETCH(QString, operation);
        QFETCH(bool, failing);
        QFETCH(int, workers);
        Pr::Private::setCopyWorkers(workers);
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });
        // Configure and cross-OS need an existing project file; new makes its own.
        if (operation != "new")
            QVERIFY(makeTreeWithProjectFile({"demo.project"}));
        if (failing)
            m_fixture->packages.fs.failCopiesOf(m_fixture->sdkTree.filePath("bin/brs_x64"),
                                                Fs::Error::ReadFailed);
        QVector<int> counts;
        QStringList paths;
        // Appends to the recorder's seen list so that stepsFailed can be ordered against the task
        // signals in one list.
        connect(m_manager.get(), &Pr::IProjectTaskManager::stepsFailed, this,
                [&](const QString &id, const Pr::ProjectTaskData &, int count, const QStringList &failed) {
                    m_signals->seen.append("stepsFailed " + id);
                    counts.append(count);
                    paths += failed;
                });

        QVERIFY(call(operation, request(), projectFile(), projectOn(ID, m_fixture->sdkTree.sdk())));
        QVERIFY(m_signals->waitForEnds());

        QVERIFY(QFileInfo::exists(projectFile()));
        // Keeps stepsFailed and the task signals and drops the rest, such as migration signals.
        const QStringList ends = m_signals->withoutProgress().filter(QRegularExpression("^(stepsFailed|task)"));
        if (!failing) {
            QCOMPARE(ends, QStringList({"taskStarted p-1", "taskFinished p-1"}));
            return;
        }
        QCOMPARE(ends, QStringList({"taskStarted p-1", "stepsFailed p-1", "taskFinished p-1"}));
        QCOMPARE(counts, QVector<int>{1});
        // One failed step, reported by its path relative to the SDK.
        QCOMPARE(paths, QStringList{"bin/brs_x64"});
    }

    // A configure leaves every recorded file the user changed as it is and writes the program's
    // version beside it, recorded, while the user's file keeps its stamp: a second configure
    // reuses the side file, and Keep Data keeps the user's files.
    void configureKeepsWhatTheUserChanged()
    {
        // A creation first, so that the list records a hash for each file the project got.
        QVERIFY(m_manager->createNewProjectTask(request(), projectFile(), tl::nullopt));
        QVERIFY(m_signals->waitForEnds());
        auto [project, list] = readProject();
        const QStringList changed{"bin/qt.conf", "data/root_mount.bmount", "include/Brakmor.h",
                                  "launch_release.sh"};
        for (const QString &file : changed)
            QVERIFY2(list.getHash(file).value_or(QString()) != QString(), qPrintable(file));
        for (const QString &file : qAsConst(changed)) {
            QFile edited(root() + '/' + file);
            QVERIFY(edited.open(QIODevice::Append));
            QVERIFY(edited.write("# the user's own line\n") > 0);
        }
        QStringList usersFiles;
        for (const QString &file : qAsConst(changed))
            usersFiles += Fakes::snapshotTree(root()).filter(QRegularExpression("^" + QRegularExpression::escape(file) + " "));
        QCOMPARE(usersFiles.size(), changed.size());
        QStringList kept;
        for (const QString &file : qAsConst(changed))
            kept << file + "=>" + file + ".new";
        std::sort(kept.begin(), kept.end());

        // The second run must reuse each .new file rather than write a .new.2 beside it.
        for (int run = 0; run < 2; ++run) {
            m_signals->seen.clear();
            // Re-read every run, so the second configure sees the list the first one wrote.
            std::tie(project, list) = readProject();
            QVERIFY(m_manager->createConfigureProjectTask(request(), projectFile(), project, list,
                                                          Pr::MigrationFlags::None, false));
            QVERIFY(m_signals->waitForEnds());

            const QStringList tree = Fakes::snapshotTree(root());
            for (const QString &line : usersFiles)
                QVERIFY2(tree.contains(line), qPrintable(line));
            for (const QString &file : qAsConst(changed)) {
                QVERIFY(QFileInfo(root() + '/' + file + ".new").isFile());
                // The side file holds the program's version, without the user's line.
                QVERIFY(!Fakes::readFile(root() + '/' + file + ".new").contains("the user's own line"));
            }
            QVERIFY(tree.filter(".new.2").isEmpty());
            QCOMPARE(m_signals->seen.filter("changesKept"), QStringList("changesKept p-1 " + kept.join('|')));
        }

        std::tie(project, list) = readProject();
        // Each side file is recorded with at least one tag.
        for (const QString &file : qAsConst(changed))
            QCOMPARE(list.getTags(file + ".new").value_or(QSet<QString>()).isEmpty(), false);
        // A removal that keeps data has to spare the user's edited files.
        QVERIFY(m_manager->createRemoveProjectExceptDataTask(ID, root(), project, list));
        QVERIFY(m_signals->waitForEnds());
        const QStringList left = Fakes::snapshotTree(root());
        for (const QString &line : usersFiles)
            QVERIFY2(left.contains(line), qPrintable(line));
    }

    // Killed after its last step, before its end was noted, a creation is issued again: it ends
    // as finished, so that its project is added, and leaves the folder as it was.
    void aFinishedCreationIssuedAgainEnds()
    {
        QVERIFY(m_manager->createNewProjectTask(request(), projectFile(), tl::nullopt));
        QVERIFY(m_signals->waitForEnds());
        // The tree that the first, finished creation left.
        const QStringList made = Fakes::snapshotTree(root());
        // Cleared so that the checks below see only the second run.
        m_signals->seen.clear();
        m_signals->data.clear();

        QVERIFY(m_manager->createNewProjectTask(request(), projectFile(), tl::nullopt));
        QVERIFY(m_signals->waitForEnds());

        QCOMPARE(m_signals->withoutProgress(), QStringList({"taskStarted p-1", "taskFinished p-1"}));
        QCOMPARE(m_signals->data.last().type, Pr::TaskType::New);
        QCOMPARE(m_signals->data.last().projectFilePath, projectFile());
        // The second run changes nothing in the folder.
        QCOMPARE(Fakes::snapshotTree(root()), made);
    }

    void creationTimeIsLogged()
    {
        Fakes::LogCapture log;

        QVERIFY(m_manager->createNewProjectTask(request(), projectFile(), tl::nullopt));
        QVERIFY(m_signals->waitForEnds());

        QCOMPARE(m_signals->withoutProgress(), QStringList({"taskStarted p-1", "taskFinished p-1"}));
        // The elapsed milliseconds vary, so only their digits are matched.
        const QRegularExpression line("^Project is created, name: demo, path: " + QRegularExpression::escape(root())
                                      + ", took \\d+ ms$");
        QCOMPARE(log.texts(QtInfoMsg, "Project").filter(line).size(), 1);
        QVERIFY(QFileInfo::exists(projectFile()));
        // A finished creation removes its marker.
        QVERIFY(!QFileInfo::exists(root() + "/" + Pr::Private::CREATION_MARKER));
        QCOMPARE(m_signals->data.first().projectFilePath, projectFile());
    }

    // No create call waits for the queue of its task: built off the GUI thread, it may be held in
    // a listing while the call returns and the loop goes on. Released, the task runs; cancelled,
    // or with the manager gone, while held, nothing runs and the folders are as they were.
    void buildingWhileAListingIsHeld_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("new, released") << "new" << "";
        QTest::newRow("configure, released") << "configure" << "";
        QTest::newRow("cross-OS, released") << "cross-OS" << "";
        QTest::newRow("new, cancelled while held") << "new" << "cancel";
        QTest::newRow("new, manager gone while held") << "new" << "quit";
    }

    void buildingWhileAListingIsHeld()
    {
        QFETCH(QString, operation);
        QFETCH(QString, meanwhile);
        if (operation != "new")
            QVERIFY(makeTreeWithProjectFile({"demo.project"}));
        const QStringList before = Fakes::snapshotTree(path("projects"));
        const QStringList rootBefore = QFileInfo::exists(root()) ? Fakes::snapshotTree(root()) : QStringList();
        Fakes::FileSystem &fs = m_fixture->packages.fs;
        // From here every listing on the fake file system blocks until releaseLooks().
        fs.holdLooks();

        QVERIFY(call(operation, request(), projectFile(), projectOn(ID, m_fixture->sdkTree.sdk())));

        // Waits up to 30 seconds for the task's listing to block; the create call has already
        // returned.
        QVERIFY(fs.waitForHeldLook(30000));
        QVERIFY(m_manager->contains(ID));
        QCOMPARE(m_signals->withoutProgress().filter("task"), QStringList{"taskStarted p-1"});
        // Nothing of the task ran: the folder holds what the checks left, the marker of a creation.
        const QStringList rootHeld = Fakes::snapshotTree(root());
        // A new project's checks have left one extra entry, its marker; configure and cross-OS
        // leave the count as it was.
        QCOMPARE(rootHeld.size(), rootBefore.size() + (operation == "new" ? 1 : 0));
        if (meanwhile == "cancel")
            m_manager->cancelTask(ID);
        if (meanwhile == "quit") {
            // The manager is destroyed while its task is still held, and the record is cleared so
            // that no signal from before counts.
            m_manager.reset();
            m_signals->seen.clear();
        }
        fs.releaseLooks();

        if (meanwhile == "quit") {
            // Polls until the projects tree matches its first snapshot, since the undo happens off
            // this thread.
            QTRY_COMPARE(Fakes::snapshotTree(path("projects")), before);
            // The task queue must drain, so that nothing is still running when cleanup starts.
            QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
            return;
        }
        QVERIFY(m_signals->waitForEnds());
        if (meanwhile == "cancel") {
            QCOMPARE(m_signals->withoutProgress(), QStringList({"taskStarted p-1", "taskCancelled p-1"}));
            // A cancelled held task reports only progress 0.
            QCOMPARE(m_signals->progress(ID), QVector<uint>{0});
            QCOMPARE(Fakes::snapshotTree(path("projects")), before);
            return;
        }
        QCOMPARE(m_signals->withoutProgress().filter(QRegularExpression("^task")),
                 QStringList({"taskStarted p-1", "taskFinished p-1"}));
        QCOMPARE(m_signals->progress(ID).last(), 100u);
        // A released task runs to its end and writes the fixture's SDK into the project file.
        QVERIFY(Fakes::readFile(projectFile()).contains("fake-sdk"));
    }
};

// Runs the suite under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_ProjectTaskManager)
#include "tst_projecttaskmanager.moc"
