// Starting a project's application, the editor, an IDE and an installed demo through the real
// runner: what starts, what the project file keeps, what the user reads when nothing starts.
#include "PresenterFixture.h"

#include <fakes/base/LogCapture.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>
#include <fs/Utils.h>
#include <project/processing/private/SaveProjectTask.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

using Fakes::PresenterFixture;

namespace {

// Tests of the presenter starting a project's application, its editor, an IDE and an installed
// demo, with fake programs that log each start to a file read back afterwards. Each test gets a
// fresh fixture in init, adds a game project to it, and may change the project file, its folder or
// their permissions first. It then calls a presenter method and checks the run log, the messages
// gathered in the fixture's notes, the project file's bytes and the listed project. The file-state
// test crosses five writing actions with twelve states of the project file. HOST is the system
// that addGame's default SDK is for.
const Utils::OsType HOST = Utils::OsType::Linux;
// A game whose only SDK is for this system, not HOST, may not run here;
// aProjectThatMayNotRunHereStartsNothing relies on that.
const Utils::OsType OTHER = Utils::OsType::Win;

} // namespace

class tst_ProjectStarts : public QObject
{
    Q_OBJECT

private:
    // Dereferences the optional fixture, so it is only valid between init and cleanup.
    PresenterFixture &f() { return *m_fixture; }
    // init exports this path as FAKE_PROGRAM_LOG, and Fakes::readProgramRuns reads it back, so
    // each test sees only its own fixture's runs.
    QString logPath() const { return m_fixture->path("runs.log"); }

    // By default the game gets one SDK for HOST, named sdk-1 at 2.19.1; the returned string is the
    // id the presenter and the project list are asked with.
    QString addGame(const QMap<Utils::OsType, Pr::Sdk> &sdks = {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}})
    {
        return m_fixture->addGame(sdks);
    }

    // The tests rely on addGame putting the game's file at this path inside the fixture.
    QString projectFile() const { return m_fixture->path("projects/Game/Game.project"); }

    QByteArray projectFileBytes() const
    {
        // Reads at most 1 MiB through the fixture's file system; a failed read gives an empty
        // array, which still compares unequal to a real file and parses to an empty object.
        return m_fixture->packages.fs.readFile(projectFile(), 1 << 20).value_or(QByteArray());
    }

    // The project file as the user left it meanwhile, named by `state`; the listed project's
    // record is `record`.
    bool putFileState(const QString &state, const QJsonObject &record)
    {
        // Every state is built from the listed project's record, so only the named change sets it
        // apart from what the list expects.
        const QString file = projectFile();
        // Copies the record and sets one key, at the top level when member is empty, else inside
        // that nested object; for example ("project_settings", "name", x) replaces only
        // project_settings.name and keeps the rest.
        const auto recordWith = [&record](const QString &member, const QString &key, const QJsonValue &value) {
            QJsonObject changed = record;
            if (member.isEmpty()) {
                changed.insert(key, value);
            } else {
                QJsonObject inner = changed.value(member).toObject();
                inner.insert(key, value);
                changed.insert(member, inner);
            }
            return QJsonDocument(changed).toJson();
        };
        if (state == "newer version")
            return Fakes::writeFile(file, recordWith({}, "version", "4"));
        if (state == "name no tool takes")
            return Fakes::writeFile(file, recordWith("project_settings", "name", "Game$(touch x)"));
        if (state == "another project")
            return Fakes::writeFile(file, recordWith({}, "id", "another-id"));
        if (state == "unknown setting value")
            return Fakes::writeFile(file, recordWith("project_settings", "engine_binaries", "quantum"));
        if (state == "edited by hand")
            return Fakes::writeFile(file, recordWith("project_settings", "default_world", "by hand"));
        // Valid JSON whose top level is an array holding the record, not an object.
        if (state == "other shape")
            return Fakes::writeFile(file, QJsonDocument(QJsonArray{record}).toJson());
        if (state == "malformed file list")
            return Fakes::writeFile(file, recordWith("project_settings", "files", QJsonArray{QJsonObject{{"tags", "x"}}}));
        // Only the first 40 bytes of the JSON, so the document is cut off before its end.
        if (state == "not JSON")
            return Fakes::writeFile(file, QJsonDocument(record).toJson().left(40));
        // The record lives in the elsewhere folder and the project file becomes a symbolic link to
        // it; the test snapshots elsewhere too, to see that it stays unwritten.
        if (state == "link")
            return Fakes::writeFile(m_fixture->path("elsewhere/Game.project"), QJsonDocument(record).toJson())
                && QFile::remove(file) && QFile::link(m_fixture->path("elsewhere/Game.project"), file);
        // A FIFO takes the file's place; a plain read of it would wait for a writer.
        if (state == "pipe")
            return QFile::remove(file) && ::mkfifo(QFile::encodeName(file).constData(), 0644) == 0;
        if (state == "emptied")
            return Fakes::writeFile(file, QByteArray());
        if (state == "removed")
            return QFile::remove(file);
        // An unknown state name returns false, so the QVERIFY in the test fails.
        return false;
    }

private Q_SLOTS:
    void init()
    {
        // emplace destroys any earlier fixture and builds a new one with its own temporary folder.
        QVERIFY(m_fixture.emplace().dir.isValid());
        // Set again for every test because each fixture has a different folder.
        qputenv("FAKE_PROGRAM_LOG", logPath().toLocal8Bit());
    }
    void cleanup() { m_fixture.reset(); }

    void givenSettingsStartWithoutBeingRemembered_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("once") << false;
        QTest::newRow("remembered") << true;
    }

    void givenSettingsStartWithoutBeingRemembered()
    {
        QFETCH(bool, remember);
        const QString id = addGame();
        // The fake program is installed as bin/Game_x64 in the project folder, where the run looks
        // for the application.
        QVERIFY(!Fakes::installFakeProgram(f().path("projects/Game/bin"), "Game_x64").isEmpty());
        const QByteArray before = projectFileBytes();
        Pr::RunSettings settings;
        settings.args = QStringLiteral("-marker 42");

        f().presenter->runProject(id, settings, remember);

        // The program starts asynchronously, so the log is polled for up to 20 s until one run
        // appears.
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(logPath()).size(), 1, 20000);
        QVERIFY(Fakes::readProgramRuns(logPath()).first().arguments.contains("-marker"));
        QVERIFY(f().notes.messages.isEmpty());
        // Remembered settings must reach both the file and the listed project; a single run must
        // leave the file byte for byte as before.
        if (remember) {
            QVERIFY(projectFileBytes() != before);
            QCOMPARE(f().projects->find(id)->runSettings->args, QString("-marker 42"));
        } else {
            QCOMPARE(projectFileBytes(), before);
        }
    }

    // Every road that writes the project file writes only over this project's record, keeping
    // what the user edited by hand; anything else there stays as it stands and the action says
    // that it was not saved, and why. Only the run's save, which holds the whole record, writes
    // a file removed or emptied anew, and one whose file list is malformed with its own list.
    void theProjectFileIsWrittenOnlyOverItsOwnRecord_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("reason");

        const QList<QPair<const char *, const char *>> states = {
            {"newer version", "is of a version this Quillory does not know; try updating Quillory"},
            {"name no tool takes", "holds a project name that is not a valid file name"},
            {"another project", "now holds another project"},
            {"unknown setting value", "is damaged, half edited or not a project file"},
            {"other shape", "is damaged, half edited or not a project file"},
            {"not JSON", "is damaged, half edited or not a project file"},
            {"malformed file list", "is damaged, half edited or not a project file"},
            {"link", "is not a file Quillory can read: a link, a pipe, or too large"},
            {"pipe", "is not a file Quillory can read: a link, a pipe, or too large"},
            {"emptied", "is empty"},
            {"removed", "is missing"},
            {"edited by hand", ""},
        };
        // 5 actions times 12 states gives 60 rows, named "state, action".
        for (const char *action : {"save", "rename", "run", "editor", "ide"}) {
            for (const auto &state : states) {
                // Only a direct save of an emptied, removed or badly listed file expects success:
                // "removed, save" gets an empty reason, while "removed, run" expects "is missing".
                // "edited by hand" has an empty reason in every row, so it always expects the
                // write to go through.
                const bool writtenAnew = QByteArray(action) == "save"
                    && (QByteArray(state.first) == "emptied" || QByteArray(state.first) == "removed"
                        || QByteArray(state.first) == "malformed file list");
                QTest::addRow("%s, %s", state.first, action)
                    << state.first << action << (writtenAnew ? "" : state.second);
            }
        }
    }

    void theProjectFileIsWrittenOnlyOverItsOwnRecord()
    {
        QFETCH(QString, state);
        QFETCH(QString, action);
        QFETCH(QString, reason);
        const QString id = addGame();
        const Pr::Project listed = *f().projects->find(id);
        // The record as addGame wrote it, from which putFileState builds the changed file.
        const QJsonObject record = QJsonDocument::fromJson(projectFileBytes()).object();
        QVERIFY(putFileState(state, record));
        // Both trees are taken before the action, so a refused write can be checked to have
        // touched neither.
        const QStringList before = Fakes::snapshotTree(f().path("projects")) + Fakes::snapshotTree(f().path("elsewhere"));
        const QString ide = Fakes::installFakeProgram(f().path("bin"), "ide");
        QVERIFY(!ide.isEmpty());

        QString title;
        bool saveFailed = false;
        // The save task is run directly rather than through the presenter; it shows no message, so
        // its outcome is read from hasFailed and title stays empty.
        if (action == "save") {
            Pr::Project saved = listed;
            saved.settings.displayName = "Changed";
            Pr::Private::FileList files;
            Pr::Private::SaveProjectTask save(saved, projectFile(), files, f().packages.fs, listed);
            save.run();
            saveFailed = save.hasFailed();
        } else if (action == "rename") {
            title = "Rename failed";
            f().presenter->renameProject(id, "Changed");
        } else if (action == "run") {
            title = "Settings Not Saved";
            Pr::RunSettings settings;
            settings.args = "Changed";
            f().presenter->runProject(id, settings, true);
        } else if (action == "editor") {
            title = "Settings Not Saved";
            Pr::EditSettings settings;
            settings.args = "Changed";
            f().presenter->runEditor(id, settings, true);
        } else {
            title = "Settings Not Saved";
            Pr::IdeSettings settings;
            // A custom IDE pointing at the fake program, so the start shows up in the run log.
            settings.tool = Pr::IdeSettings::Custom;
            settings.appName = ide;
            settings.args = "Changed";
            f().presenter->runIde(id, QVariant::fromValue(settings), true);
            // The IDE starts whatever became of its settings; its end is waited for.
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(logPath()).size(), 1, 20000);
        }

        // Only messages under the action's own title count, so a message about something else does
        // not break the size check.
        QStringList told;
        for (const auto &message : f().notes.messages) {
            if (message.title == title)
                told << message.text;
        }
        // A non-empty reason means the write must be refused: nothing on disk changes and the
        // listed project, compared as JSON, stays as it was listed.
        if (!reason.isEmpty()) {
            QCOMPARE(Fakes::snapshotTree(f().path("projects")) + Fakes::snapshotTree(f().path("elsewhere")), before);
            QCOMPARE(Pr::Project::toJson(*f().projects->find(id), {}), Pr::Project::toJson(listed, {}));
            if (action == "save") {
                QVERIFY(saveFailed);
            } else {
                QCOMPARE(told.size(), 1);
                // A rename is refused before it changes anything, as every action on the folder
                // is; its reasons are those of that refusal.
                const QString said = action == "rename" ? QString("The project was not renamed; its file was left as it is.")
                                                        : "was left as it is and not saved: it " + reason + ".";
                QVERIFY2(told[0].contains(said), qPrintable(told[0]));
            }
            return;
        }
        // An empty reason means the write must succeed without any message and leave a parseable
        // record that keeps this project's id.
        QVERIFY(!saveFailed);
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        const auto written = Pr::Project::fromJson(QJsonDocument::fromJson(projectFileBytes()).object());
        QVERIFY(written);
        QCOMPARE(written->id, id);
        // Each action writes a different field: the display name for save and rename, otherwise
        // the args of the run, editor or IDE settings.
        const QString changed = action == "save" || action == "rename" ? written->settings.displayName
            : action == "run"                                          ? written->runSettings->args
            : action == "editor"                                       ? written->editSettings->args
                                                                       : written->ideSettings->args;
        QCOMPARE(changed, QString("Changed"));
        // The hand-set default world survives, so the write merged into the record on disk and did
        // not replace it with the listed one.
        if (state == "edited by hand")
            QCOMPARE(written->settings.defaultWorld, QString("by hand"));
    }

    // The project folder exchanged again and again with a link to another project's folder, whose
    // file has the same name, while the project file is saved or renamed: the file checked is the
    // file written, so the other project's file is never written. Many rounds, since one exchange
    // may miss the moment between the check and the write.
    void aFolderSwappedForAnotherProjectsIsNeverWritten_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "save";
        QTest::newRow("rename") << "rename";
    }

    void aFolderSwappedForAnotherProjectsIsNeverWritten()
    {
        QFETCH(QString, action);
        const QString id = addGame();
        const Pr::Project listed = *f().projects->find(id);
        // The other project's file is a copy of this record with another id, so only the id tells
        // the two apart.
        QJsonObject other = QJsonDocument::fromJson(projectFileBytes()).object();
        other.insert("id", "another-id");
        const QString otherFile = f().path("other/Game/Game.project");
        QVERIFY(Fakes::writeFile(otherFile, QJsonDocument(other).toJson()));
        // projects/Link points at the other project's folder, and the swapper exchanges it with
        // the real folder.
        QVERIFY(QFile::link(f().path("other/Game"), f().path("projects/Link")));
        const QStringList outside = Fakes::snapshotTree(f().path("other"));
        const QByteArray folder = QFile::encodeName(f().path("projects/Game"));
        const QByteArray link = QFile::encodeName(f().path("projects/Link"));
        std::atomic<bool> stop{false};
        // renameat2 with RENAME_EXCHANGE swaps both names atomically, so projects/Game is at each
        // moment either the real folder or the link; the loop runs until stop is set.
        std::thread swapper([&] {
            while (!stop)
                ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
        });
        // At most 500 rounds, ending early once the other tree differs, since one write into it
        // already fails the test.
        for (int round = 0; round < 500 && Fakes::snapshotTree(f().path("other")) == outside; ++round) {
            const QString name = QStringLiteral("Changed %1").arg(round);
            if (action == "save") {
                Pr::Project saved = listed;
                saved.settings.displayName = name;
                Pr::Private::FileList files;
                Pr::Private::SaveProjectTask(saved, projectFile(), files, f().packages.fs, listed).run();
            } else {
                f().presenter->renameProject(id, name);
            }
        }
        stop = true;
        swapper.join();
        // The swapper may stop with the folder swapped; one more exchange restores it, so the last
        // checks read this project's real file.
        if (QFileInfo(f().path("projects/Game")).isSymLink())
            ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
        QCOMPARE(Fakes::snapshotTree(f().path("other")), outside);
        // The project's own file must still parse after all the rounds.
        QVERIFY(Pr::Project::fromJson(QJsonDocument::fromJson(projectFileBytes()).object()));
    }

    // A project file that the user may not read, or whose folder the user may not enter, stays as
    // it is, and the rename says why: not that the file is missing or of a kind no tool reads.
    void aFileClosedToTheUserIsSaidToBeSo_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<int>("mode");
        // 0200 leaves the file writable but unreadable, 0600 lets the folder be listed but not
        // entered, and 0 closes it entirely.
        QTest::newRow("file not readable") << "projects/Game/Game.project" << 0200;
        QTest::newRow("folder not enterable") << "projects/Game" << 0600;
        QTest::newRow("folder closed") << "projects/Game" << 0;
    }

    void aFileClosedToTheUserIsSaidToBeSo()
    {
        // Root reads what its owner may not.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QFETCH(QString, closed);
        QFETCH(int, mode);
        const QString id = addGame();
        const QStringList before = Fakes::snapshotTree(f().path("projects"));
        const QByteArray entry = QFile::encodeName(f().path(closed));
        // The mode is kept so it can be restored after the rename.
        struct stat opened {};
        QVERIFY(::stat(entry.constData(), &opened) == 0);
        QVERIFY(::chmod(entry.constData(), mode_t(mode)) == 0);

        f().presenter->renameProject(id, "Changed");

        // Restored before the snapshot, which must enter the folder; only the permission bits,
        // st_mode & 07777, are passed back to chmod.
        QVERIFY(::chmod(entry.constData(), opened.st_mode & 07777) == 0);
        QCOMPARE(Fakes::snapshotTree(f().path("projects")), before);
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].title, QString("Rename failed"));
        QVERIFY2(f().notes.messages[0].text.contains("see the permissions of the file and of its folder"),
                 qPrintable(f().notes.messages[0].text));
    }

    void aNullIdeSettingClearsTheStoredOne()
    {
        const QString id = addGame();
        Pr::Project project = *f().projects->find(id);
        // Stores the default IDE settings first, so there is a stored value for the null setting
        // to clear.
        project.ideSettings = f().presenter->defaultIdeSettings();
        QVERIFY(f().projects->update(id, project));
        QVERIFY(!Fakes::installFakeProgram(f().path("bin"), "xdg-open").isEmpty());
        const QByteArray path = qgetenv("PATH");
        // PATH is narrowed to the fixture's bin, where the fake xdg-open sits, and restored right
        // after the call.
        qputenv("PATH", f().path("bin").toLocal8Bit());
        f().presenter->runIde(id, QVariant(), true);
        qputenv("PATH", path);
        QVERIFY(!f().projects->find(id)->ideSettings.has_value());
    }

    void aMissingBinaryIsExplained()
    {
        const QString id = addGame();
        // No program was installed, so the run can find no application and says which relative
        // path it looked for.
        f().presenter->runProject(id);
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].level, QString("error"));
        QCOMPARE(f().notes.messages[0].title, QString("Cannot Run Project"));
        QVERIFY2(f().notes.messages[0].text.startsWith("Application not found: <b>bin/Game_x64</b>"),
                 qPrintable(f().notes.messages[0].text));
    }

    void aProjectThatMayNotRunHereStartsNothing()
    {
        // The game's only SDK is for OTHER, not HOST.
        const QString id = addGame({{OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}});
        QVERIFY(!Fakes::installFakeProgram(f().path("projects/Game/bin"), "Game_x64").isEmpty());
        Fakes::LogCapture log;
        f().presenter->runProject(id);
        f().presenter->runEditor(id);
        // Each of the two calls is expected to raise one soft assert and to show no message.
        QCOMPARE(log.softAsserts().size(), 2);
        // Waits 100 ms so that a program wrongly started would have time to log its run.
        QTest::qWait(100);
        QVERIFY(Fakes::readProgramRuns(logPath()).isEmpty());
        QVERIFY(f().notes.messages.isEmpty());
    }

    void aDemoWithoutSdkSaysSo()
    {
        // Neither the demo nor a default SDK has been installed or chosen in this fixture.
        f().presenter->runDemo("rig");
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].level, QString("warning"));
        QCOMPARE(f().notes.messages[0].title, QString("Cannot Run Demo"));
        QCOMPARE(f().notes.messages[0].text, QString("Install the demo and choose a default SDK first."));
    }

    void demoMountFiles_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<bool>("archive");
        // The two rows sit either side of version 60: at 59 a mount names the core folder, and at
        // 60 it names core.brk with strip_root_folder.
        QTest::newRow("59 keeps folders") << 59 << false;
        QTest::newRow("60 takes the archive") << 60 << true;
    }

    void demoMountFiles()
    {
        QFETCH(int, internalVersion);
        QFETCH(bool, archive);
        Fakes::SdkTree::Description description;
        description.internalVersion = static_cast<quint16>(internalVersion);
        // The fake SDK ships an archive for core only, so scripts has no archive beside it.
        description.shippedArchives = QStringList{QStringLiteral("core")};
        Fakes::SdkTree tree(description);
        QVERIFY(tree.isValid());
        Pr::Sdk sdk = tree.sdk();
        QVERIFY(f().installSdk(sdk));
        const QString demoFolder = f().path("demos/rig");
        QVERIFY(QDir().mkpath(demoFolder + "/data"));
        Pk::Demo demo;
        demo.id = "rig";
        demo.name = "Rig";
        demo.version = "1.4";
        QVERIFY(f().packages.demos.insert(demoFolder, demo));
        // The demo runs with the selected SDK, whose data the mount files point at.
        f().presenter->selectSdk(sdk.id.toLatin1());

        f().presenter->runDemo("rig");

        const QString coreData = tree.filePath("data/core");
        // Compared byte for byte with Indented JSON text; QJsonObject keeps its keys sorted, so
        // the insertion order here does not matter.
        QJsonObject expected{{"data_path", archive ? coreData + ".brk" : coreData},
                             {"readonly", true},
                             {"version", "1.4"}};
        if (archive)
            expected.insert("strip_root_folder", true);
        QCOMPARE(*f().packages.fs.readFile(demoFolder + "/data/core.bmount", 1 << 16),
                 QJsonDocument(expected).toJson(QJsonDocument::Indented));
        // Without an archive beside it, a folder is named whatever the version.
        const QJsonObject scripts =
            QJsonDocument::fromJson(*f().packages.fs.readFile(demoFolder + "/data/scripts.bmount", 1 << 16))
                .object();
        QCOMPARE(scripts.value("data_path").toString(), tree.filePath("data/scripts"));
        QVERIFY(!scripts.contains("strip_root_folder"));
        // Only the presence of editor2.bmount is checked, not its content.
        QVERIFY(QFile::exists(demoFolder + "/data/editor2.bmount"));
        QVERIFY(f().notes.messages.isEmpty());
    }

private:
    // An optional, so each test can build a new fixture in init and destroy it in cleanup.
    tl::optional<PresenterFixture> m_fixture;
};

QTEST_GUILESS_MAIN(tst_ProjectStarts)
#include "tst_projectstarts.moc"
