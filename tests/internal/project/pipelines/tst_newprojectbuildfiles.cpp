#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/Project.h>
#include <project/ProjectRecord.h>
#include <project/content/ProjectFiles.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/processing/FileListTags.h>

#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <fs/Utils.h>

#include <fcntl.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QDirIterator>
#include <QMetaEnum>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Pr::AppApi;

namespace {

// The task id, which also appears in the recorded signal texts such as "taskStarted p-1", so
// changing it means changing those expected strings.
const QString ID = QStringLiteral("p-1");

// Every placeholder that the filling of a build file replaces.
const QStringList PLACEHOLDERS = {
    "$(PROJECT_GUID)",  "$(PROJECT_NAME)", "$(WORLD_NAME)",    "$(SDK_PATH)",         "$(EXTRA_DEFINES)",
    "$(DOUBLE)",        "$(MOC_DOUBLE)",   "$(DEBUG_COMMAND)", "$(DOUBLE_PRECISION)", "$(INCLUDE_LIST)",
    "$(HEADER_LIST)",   "$(SOURCE_LIST)",  "$(FORM_LIST)",     "$(EXTRA_SOURCES)",    "$(FIND_QT)",
    "$(LINK_QT)",       "$(DEFAULT_PLATFORM)"};

// The placeholders left in the file.
QStringList placeholdersIn(const QString &path)
{
    // Searches the raw bytes for each placeholder's UTF-8 form, so a file still holding
    // "$(SDK_PATH)" yields ["$(SDK_PATH)"].
    const QByteArray content = Fakes::readFile(path);
    QStringList left;
    for (const QString &placeholder : PLACEHOLDERS) {
        if (content.contains(placeholder.toUtf8()))
            left << placeholder;
    }
    // The result keeps the order of PLACEHOLDERS, and the failure message lists the placeholders
    // in that order.
    return left;
}

} // namespace

// New projects made by the project task manager from a complete fake SDK, one per API: the task
// runs on the job queue and fills the build file copied from the SDK's template.
class tst_NewProjectBuildFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Eight APIs run at internal version 59, each row named by its enum key. Cs_Dnc runs at both
    // 46 and 59 because the set of files it fills depends on the version.
    void buildFileFilled_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        const QMetaEnum apis = QMetaEnum::fromType<AppApi>();
        for (AppApi api : {AppApi::Cpp_Vs2015, AppApi::Cpp_Vs2013, AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake,
                           AppApi::Cpp_QMake, AppApi::Cpp_CMake, AppApi::Cpp_CMake_QtBased, AppApi::Cs_Vs})
            QTest::newRow(apis.valueToKey(int(api))) << api << quint16(59);
        QTest::newRow("Cs_Dnc at 46") << AppApi::Cs_Dnc << quint16(46);
        QTest::newRow("Cs_Dnc at 59") << AppApi::Cs_Dnc << quint16(59);
    }

    void buildFileFilled()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        Fakes::SdkTree::Description description;
        // Set before the fixture installs the SDK, so the template copied into the project comes
        // from an SDK of this version.
        description.internalVersion = internalVersion;
        Fakes::PipelineFixture fixture(description);
        QVERIFY(fixture.installSdk());
        // The parent folder is removed when the test ends. The "demo" folder inside it is left for
        // the task to create, so the final listing shows only what the task wrote.
        const QTemporaryDir parent;
        const QString root = parent.filePath("demo");
        const QString projectFile = Fs::join(root, "demo.project");
        Pr::Config config = fixture.request(root, ID);
        config.appApi = api;
        Pr::ProjectTaskManager manager(fixture.packages.fs, fixture.packages.provider);
        // Connected before the task is created, so neither the start signal nor the finish signal
        // can be missed.
        const Fakes::ManagerSignals seen(manager);

        QVERIFY(manager.createNewProjectTask(config, projectFile, tl::nullopt));
        QVERIFY(seen.waitForEnds());

        // Progress signals are dropped, leaving exactly one start and one finish for p-1, with
        // nothing between them.
        QCOMPARE(seen.withoutProgress(), QStringList({"taskStarted p-1", "taskFinished p-1"}));
        // The build file's path relative to the project root, which depends on config.appApi.
        const QString buildFile = Pr::Private::get_proj_rel_filepath(config);
        QVERIFY2(QFileInfo(Fs::join(root, buildFile)).isFile(), qPrintable(buildFile));
        const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile)).object();
        const auto fileList = Pr::Project::extractFileList(json);
        QVERIFY(fileList);
        // getTags gives an empty result for a file the list doesn't hold, so the check fails both
        // when the file is untagged and when the tag is missing.
        const auto tags = fileList->getTags(buildFile);
        QVERIFY2(tags && tags->contains(Pr::Private::PROJECT_SOURCES_TAG), qPrintable(buildFile));
        QStringList filled = {buildFile};
        // Cs_Dnc also fills the VS Code launch and tasks files. Above version 46 it also fills a
        // solution and launch settings, so the row at 46 doesn't check those two files.
        if (api == AppApi::Cs_Dnc) {
            filled << ".vscode/launch.json" << ".vscode/tasks.json";
            if (internalVersion > 46)
                filled << "demo.sln" << "Properties/launchSettings.json";
        }
        for (const QString &file : filled) {
            QVERIFY2(QFileInfo(Fs::join(root, file)).isFile(), qPrintable(file));
            const QStringList left = placeholdersIn(Fs::join(root, file));
            QVERIFY2(left.isEmpty(), qPrintable(file + ": " + left.join(", ")));
        }
        // Entries are relative to the parent folder, so anything written beside "demo" fails with
        // its path as the message.
        for (const QString &entry : Fakes::listTree(parent.path()))
            QVERIFY2(entry.startsWith("demo/"), qPrintable(entry));
    }

    // A name that the project file holds, edited by hand, reaches the make file of the next run as
    // the project's name only where the record reads as the project's: the real make, building
    // and running the application with a stand-in compiler, then runs no command the name holds.
    void aNameReadBackFromTheProjectFileRunsNoCommandInMake_data()
    {
        // reads tells whether readProjectRecord is expected to accept the name. Only the plain
        // name and the one with other scripts, a space, a hyphen and an underscore are accepted;
        // every name holding make or shell syntax must give no record.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reads");
        QTest::newRow("plain") << "demo" << true;
        QTest::newRow("letters of other scripts, space, hyphen") << QString::fromUtf8("dé mo-ünï_1") << true;
        QTest::newRow("make's function") << "x$(shell touch MARKER)" << false;
        QTest::newRow("make's variable") << "x$$(touch MARKER)" << false;
        QTest::newRow("shell's sequence") << "x;touch MARKER" << false;
        QTest::newRow("shell's command") << "x`touch MARKER`" << false;
        QTest::newRow("a line of its own") << "x\n\ttouch MARKER" << false;
        QTest::newRow("make's comment") << "x # touch MARKER" << false;
    }

    void aNameReadBackFromTheProjectFileRunsNoCommandInMake()
    {
        QFETCH(QString, name);
        QFETCH(bool, reads);
        // The default SDK description, unlike the first test, which sets an internal version.
        Fakes::PipelineFixture fixture;
        QVERIFY(fixture.installSdk());
        const QTemporaryDir parent;
        const QString root = parent.filePath("demo");
        const QString projectFile = Fs::join(root, "demo.project");
        Pr::Config config = fixture.request(root, ID);
        config.appApi = AppApi::Cpp_GnuMake;
        Pr::ProjectTaskManager manager(fixture.packages.fs, fixture.packages.provider);
        // The same watcher sees both tasks, which is why the finish count after the second run is
        // 2.
        Fakes::ManagerSignals seen(manager);
        QVERIFY(manager.createNewProjectTask(config, projectFile, tl::nullopt));
        QVERIFY(seen.waitForEnds());
        // The name goes straight into project_settings of the saved JSON and bypasses Config, so
        // only readProjectRecord decides whether it reaches a later run.
        QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile)).object();
        QJsonObject settings = json.value("project_settings").toObject();
        settings.insert("name", name);
        json.insert("project_settings", settings);
        QVERIFY(Fakes::writeFile(projectFile, QJsonDocument(json).toJson()));

        // readProjectRecord takes an open directory descriptor plus a name relative to it.
        const int folder = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        // The descriptor is closed before the check below, so a failing comparison, which returns
        // early, leaves it open.
        const auto record = Pr::readProjectRecord(folder, "demo.project", ID);
        ::close(folder);
        QCOMPARE(bool(record), reads);
        if (record) {
            // The next run's make file, as a configure with that name fills it.
            Pr::Config renamed = fixture.request(parent.filePath("next"), "p-2");
            renamed.appApi = AppApi::Cpp_GnuMake;
            renamed.name = record->project.settings.name;
            QVERIFY(manager.createNewProjectTask(renamed, parent.filePath("next/next.project"), tl::nullopt));
            QVERIFY(seen.waitForEnds());
            QCOMPARE(seen.count("taskFinished"), 2);
            // make runs in next/source, which gets a main.cpp so the "all" and "run" goals have
            // something to compile.
            const QString source = parent.filePath("next/source");
            QVERIFY(Fakes::makeTree(source, {"main.cpp"}));
            const QString compiler = Fakes::installFakeProgram(parent.filePath("tools"), "c++");
            // print-sources, all and run are run in that order, so each later goal sees the files
            // left by the one before.
            for (const char *goal : {"print-sources", "all", "run"}) {
                QProcess make;
                make.setWorkingDirectory(source);
                make.start("make", {"CXX=" + compiler, goal});
                // Waits up to 60 seconds for each make run.
                QVERIFY(make.waitForFinished(60000));
                // Read by make whole: the others may stop where the stand-in leaves no program.
                if (QLatin1String(goal) == QLatin1String("print-sources"))
                    QCOMPARE(make.exitCode(), 0);
            }
        }
        // Searches the whole parent folder, hidden files and subfolders included. A MARKER file
        // anywhere means a command from the name ran, and the message shows the first path found.
        QDirIterator found(parent.path(), {"MARKER"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!found.hasNext(), qPrintable(found.hasNext() ? found.next() : QString()));
    }
};

// Runs without a GUI application, since the tests need only the core event loop for the job queue
// and the signals.
QTEST_GUILESS_MAIN(tst_NewProjectBuildFiles)
#include "tst_newprojectbuildfiles.moc"
