/*
 * Tests the configure pipeline in two ways. Most tests pass a request to
 * Pr::Factory::appendConfigureTasks with a RecordingBuilder, which records the operations and
 * calls that get queued; the test then checks the file list m_list and the project of the last
 * recorded call. The rest run a real ProjectTaskManager task, wait for its signals through
 * ManagerSignals, and read the project file back from disk. init gives each test, and each data
 * row, a fresh temporary directory, a fixture with an installed SDK, an empty file list and a
 * builder. record() fills the file list before each run.
 */
#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/pipelines/TaskFactory.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <utils/Host.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using Fakes::RecordingBuilder;
using Pr::Private::FileList;
using Utils::OsType;

namespace {

// Used both as the id of every request and as the id of every built project, so saved ids are
// compared against it.
const QString ID = QStringLiteral("p-1");
// HOST is the running system and OTHER is Linux on a Windows host and Windows on any other, so the
// same tests work on either.
const OsType HOST = Utils::Host::osType();
const OsType OTHER = HOST == OsType::Win ? OsType::Linux : OsType::Win;

// Only the id differs between the two SDKs built here; the version string is fixed and both
// callers pass internalVersion 55.
Pr::Sdk sdkNamed(const QByteArray &id, quint16 internalVersion)
{
    Pr::Sdk sdk;
    sdk.id = QString::fromLatin1(id);
    sdk.version = QStringLiteral("2.18.0");
    sdk.internalVersion = internalVersion;
    return sdk;
}

// An unlisted path reads as {"<unlisted>"}, not as an empty set, so isEmpty() is true only for a
// path that is still listed but has no tags left.
QSet<QString> tagsOf(const FileList &list, const QString &path)
{
    return list.getTags(path).value_or(QSet<QString>{"<unlisted>"});
}

// False both when the path is unlisted and when it has no OS set.
bool hasOs(const FileList &list, const QString &path, OsType os)
{
    const auto set = list.getOs(path);
    return set && set->contains(os);
}

} // namespace

// Every check reads m_list after the run, because init hands the builder a pointer to it.
class tst_ConfigurePipeline : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // Supplies the SDK tree, the package filesystem and provider, and request(), which builds the
    // configure request for a root and id.
    std::unique_ptr<Fakes::PipelineFixture> m_fixture;
    FileList m_list;
    std::unique_ptr<RecordingBuilder> m_builder;

    // The project lives in a "demo" subdirectory of the temporary directory, and its file is
    // demo.project inside that subdirectory.
    QString root() const { return m_tmp->filePath("demo"); }
    QString projectFile() const { return root() + "/demo.project"; }

    // A project with an SDK in the filled named: "host", "other" or both.
    Pr::Project project(const QStringList &filled) const
    {
        // The worlds start as "old_world" and "old_start" so that worldsAndTagsOfEveryOs can check
        // that configure keeps them.
        Pr::Project project;
        project.id = ID;
        project.settings.name = "demo";
        project.settings.defaultWorld = "old_world";
        project.settings.startingWorld = "old_start";
        if (filled.contains("host"))
            project.osConfig(HOST).sdk = sdkNamed("host-sdk", 55);
        if (filled.contains("other"))
            project.osConfig(OTHER).sdk = sdkNamed("other-sdk", 55);
        return project;
    }

    // Queues the configure tasks for projectFile() into the builder, using the fixture's installed
    // SDK and package provider, and returns the project the run would save.
    Pr::Project configure(Pr::Config config, const Pr::Project &old,
                          Pr::MigrationFlags flags = Pr::MigrationFlags::None, bool drop = false,
                          bool crossOsUpgrade = false)
    {
        Pr::Factory::appendConfigureTasks(*m_builder, config, projectFile(), old, m_fixture->sdkTree.sdk(),
                                          flags, drop, crossOsUpgrade, m_fixture->packages.provider);
        // The last recorded call carries the final project. When nothing was queued, a default
        // Project comes back, so any check on its slots still has an object to read.
        return m_builder->calls().isEmpty() ? Pr::Project() : m_builder->calls().last().project;
    }

    // A path with no tags is still added, so it is listed (and tagsOf gives an empty set). Each OS
    // in oses is then added to it separately.
    void record(const QString &path, const QStringList &tags, QVector<OsType> oses)
    {
        for (const QString &tag : tags)
            m_list.add(path, tag);
        if (tags.isEmpty())
            m_list.add(path);
        for (OsType os : oses)
            m_list.addOs(path, os);
    }

    // True if any recorded call carries the tag. For example, queued("user_binaries") tells
    // whether the user binaries are copied again.
    bool queued(const QString &tag) const
    {
        for (const RecordingBuilder::Call &call : m_builder->calls()) {
            if (call.tag == tag)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    // Runs before every test function and before every data row. A failing QVERIFY here fails that
    // test. The fixture must exist before the builder, because the builder takes the fixture's
    // filesystem.
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_fixture = std::make_unique<Fakes::PipelineFixture>();
        QVERIFY(m_fixture->installSdk());
        m_list = FileList();
        m_builder = std::make_unique<RecordingBuilder>(root(), m_fixture->packages.fs, &m_list);
    }

    // Tears down in the reverse order of init: first the builder, then the fixture whose
    // filesystem it uses, and last the directory.
    void cleanup()
    {
        m_builder.reset();
        m_fixture.reset();
        m_tmp.reset();
    }

    // A project of the host alone: every entry belongs to the host first, the other slot stays
    // empty, nothing is replayed.
    void singleOsProjectOfTheHost()
    {
        // engine.so has no OS, so it can only lose its tag. world.world has no OS either and is
        // expected to gain the host's.
        record("bin/engine.so", {"binaries"}, {});
        record("data/world.world", {"project_data"}, {});

        const Pr::Project saved = configure(m_fixture->request(root(), ID), project({"host"}));

        QVERIFY(hasOs(m_list, "data/world.world", HOST));
        QVERIFY(tagsOf(m_list, "bin/engine.so").isEmpty());
        QCOMPARE(tagsOf(m_list, "data/world.world"), QSet<QString>{"project_data"});
        QCOMPARE(saved.osConfig(HOST).sdk, m_fixture->sdkTree.sdk());
        QVERIFY(!saved.osConfig(OTHER).isSupported());
        // The removal of untagged entries is the first operation queued.
        QCOMPARE(m_builder->operations().first(), "appendRmUntaggedTask");
        QVERIFY(!m_builder->operations().contains("appendRmDirTask"));
    }

    // What the filled and the other system's files become.
    void osSlots_data()
    {
        // filled names the slots that hold an SDK. The other columns are the outcomes expected for
        // the other system's slot, for its files, and for whether the user binaries are queued for
        // copying.
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("crossOsUpgrade");
        QTest::addColumn<bool>("otherKept");
        QTest::addColumn<bool>("otherUpToDate");
        QTest::addColumn<bool>("otherFilesKept");
        QTest::addColumn<bool>("userBinariesCopied");

        const QStringList both{"host", "other"};
        // In "cross-OS dropped" the other slot is dropped and its binaries lose their tag. In
        // "made on the other OS" the same drop flag leaves that slot kept and out of date, and the
        // user binaries are copied for the new host.
        QTest::newRow("cross-OS") << both << false << false << true << false << true << false;
        QTest::newRow("cross-OS dropped") << both << true << false << false << true << false << false;
        QTest::newRow("cross-OS upgrade") << both << false << true << true << true << true << false;
        QTest::newRow("made on the other OS") << QStringList{"other"} << true << false << true << false
                                             << true << true;
    }

    void osSlots()
    {
        QFETCH(QStringList, filled);
        QFETCH(bool, drop);
        QFETCH(bool, crossOsUpgrade);
        QFETCH(bool, otherKept);
        QFETCH(bool, otherUpToDate);
        QFETCH(bool, otherFilesKept);
        QFETCH(bool, userBinariesCopied);
        // bin/other.dll belongs to OTHER alone, bin/both.txt to both systems, and the world to
        // OTHER alone. This is why only the last two lines of the test depend on the row.
        record("bin/other.dll", {"binaries"}, {OTHER});
        record("bin/both.txt", {"binaries"}, {HOST, OTHER});
        record("data/world.world", {"project_data"}, {OTHER});

        const Pr::Project saved = configure(m_fixture->request(root(), ID), project(filled),
                                            Pr::MigrationFlags::None, drop, crossOsUpgrade);

        QCOMPARE(saved.osConfig(OTHER).isSupported(), otherKept);
        QCOMPARE(saved.osConfig(OTHER).upToDate, otherUpToDate);
        QVERIFY(saved.osConfig(HOST).upToDate);
        QCOMPARE(tagsOf(m_list, "bin/other.dll").contains("binaries"), otherFilesKept);
        // A binary listed for both systems loses the tag in every row.
        QCOMPARE(tagsOf(m_list, "bin/both.txt").contains("binaries"), false);
        QCOMPARE(queued("user_binaries"), userBinariesCopied);
        // Only a drop takes the other system's own files, its data too.
        QCOMPARE(tagsOf(m_list, "data/world.world").isEmpty(), drop && filled.size() == 2);
    }

    // A removed add-on's files lose its tag; files that have no other go.
    void removedAddonLosesItsTag()
    {
        // addon_a.txt has only a's tag, while shared.txt also has b's, so removing a should leave
        // shared.txt tagged b.
        record("data/addon_a.txt", {"addon_a"}, {HOST});
        record("data/shared.txt", {"addon_a", "addon_b"}, {HOST});
        Pr::Project old = project({"host"});
        Pr::Addon a;
        a.id = "a";
        Pr::Addon b;
        b.id = "b";
        // The old project has both add-ons and the request keeps only b, so a counts as removed.
        old.settings.addons = {a, b};
        Pr::Config config = m_fixture->request(root(), ID);
        config.addons = {QVariant::fromValue(b)};

        configure(config, old);

        // The path stays listed with no tags, as opposed to being dropped from the list.
        QVERIFY(tagsOf(m_list, "data/addon_a.txt").isEmpty());
        QCOMPARE(tagsOf(m_list, "data/shared.txt"), QSet<QString>{"addon_b"});
    }

    // The application is copied again only where it is the SDK's (BScript) or gone, as a removal
    // with Keep Data leaves it; one the user built stays.
    void hostApi_data()
    {
        // The first two columns are the host's API and whether the application binary is on disk.
        // The other three are the expected outcomes.
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("applicationThere");
        QTest::addColumn<bool>("csprojKept");
        QTest::addColumn<bool>("userBinariesKept");
        QTest::addColumn<bool>("userBinariesCopied");
        // Tracing the rows: C# with a project file loses the csproj and keeps the binaries without
        // copying. BScript keeps the csproj, strips the user binaries and copies them. C++ keeps
        // both. C++ with the binary absent keeps both yet copies again.
        QTest::newRow("C# with a project file") << Pr::AppApi::Cs_Vs << true << false << true << false;
        QTest::newRow("BScript") << Pr::AppApi::BScript << true << true << false << true;
        QTest::newRow("C++") << Pr::AppApi::Cpp_CMake << true << true << true << false;
        QTest::newRow("C++ left by Keep Data") << Pr::AppApi::Cpp_CMake << false << true << true << true;
    }

    void hostApi()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, applicationThere);
        QFETCH(bool, csprojKept);
        QFETCH(bool, userBinariesKept);
        QFETCH(bool, userBinariesCopied);
        // Both paths are listed for the host. Only the binary is put on disk, and only when
        // applicationThere is true.
        record("source/demo.csproj", {"project_sources"}, {HOST});
        record("bin/demo_x64", {"user_binaries"}, {HOST});
        if (applicationThere)
            QVERIFY(Fakes::makeTree(root(), {"bin/demo_x64"}));
        Pr::Project old = project({"host"});
        Pr::Config apiRequest;
        apiRequest.appApi = api;
        apiRequest.os = HOST;
        // A request carrying only the API and the host OS sets the old project's host API through
        // updateFrom.
        old.settings.updateFrom(apiRequest);

        configure(m_fixture->request(root(), ID), old);

        // Because of the "<unlisted>" fallback, a path counts as not kept here only when it is
        // still listed with no tags.
        QCOMPARE(!tagsOf(m_list, "source/demo.csproj").isEmpty(), csprojKept);
        QCOMPARE(!tagsOf(m_list, "bin/demo_x64").isEmpty(), userBinariesKept);
        QCOMPARE(queued("user_binaries"), userBinariesCopied);
    }

    // The source migration, then the content migration; an unchanged template adds none.
    void migrations()
    {
        Pr::Config config = m_fixture->request(root(), ID);
        Pr::Project old = project({"host"});

        // The enum has no operator| in use here, so the two flags are combined through int.
        configure(config, old, Pr::MigrationFlags(int(Pr::MigrationFlags::Source) | int(Pr::MigrationFlags::Content)));

        // Keeps only the upgrade operations, in the order they were queued, so the comparison also
        // checks that the source migration comes before the content migration.
        QStringList migrations = m_builder->operations().filter(QRegularExpression("^appendUpgrade"));
        QCOMPARE(migrations, QStringList({"appendUpgradeSourceTask", "appendUpgradeContentTask"}));
    }

    // Both slots are filled. The run must keep the old worlds, remove a tag from a file that is
    // listed for the other system alone, and log the project's name exactly once with no "Demo: "
    // line.
    void worldsAndTagsOfEveryOs()
    {
        // "template,binaries" is one tag that contains a comma, not two tags. Only "project_data"
        // is expected to survive.
        record("bin/tool", {"template,binaries", "project_data"}, {OTHER});
        Fakes::LogCapture log;

        const Pr::Project saved = configure(m_fixture->request(root(), ID), project({"host", "other"}));

        QCOMPARE(saved.settings.defaultWorld, "old_world");
        QCOMPARE(saved.settings.startingWorld, "old_start");
        QCOMPARE(tagsOf(m_list, "bin/tool"), QSet<QString>{"project_data"});
        QVERIFY(log.texts(QtInfoMsg, "Project").filter("Demo: ").isEmpty());
        QCOMPARE(log.texts(QtInfoMsg, "Project").filter("Project: name: demo").size(), 1);
    }

    // A project of the other system alone gets the host's SDK beside its own.
    void crossOsUpgradeFillsBothSlots()
    {
        // The world file exists on disk and is listed for OTHER alone; the last check confirms
        // that the upgrade does not delete it.
        QVERIFY(Fakes::makeTree(root(), {"data/world.world"}));
        record("data/world.world", {"project_data"}, {OTHER});
        Pr::Project old = project({"other"});
        // The other slot starts out of date, and the saved project must keep it that way.
        old.osConfig(OTHER).upToDate = false;
        // The task reads the project file, so it is written first from the old project and the
        // current list.
        QVERIFY(Fakes::writeFile(projectFile(), QJsonDocument(Pr::Project::toJson(old, m_list)).toJson()));
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        Fakes::ManagerSignals seen(manager);
        Fakes::LogCapture log;

        // Starts the upgrade asynchronously; waitForEnds blocks until the manager reports that it
        // has ended.
        QVERIFY(manager.createCrossOsUpgradeTask(m_fixture->request(root(), ID), projectFile(), old, m_list));
        QVERIFY(seen.waitForEnds());

        // Progress signals are filtered out, leaving the start, the migration end and the task end
        // in that order.
        QCOMPARE(seen.withoutProgress(),
                 QStringList({"taskStarted p-1", "migrationFinished p-1", "taskFinished p-1"}));
        QCOMPARE(seen.data.first().type, Pr::TaskType::CrossOsUpgrade);
        QVERIFY(log.texts(QtInfoMsg, "Project").contains(
            "Cross-OS upgrade (via configure) for project: demo, path: " + root()));
        // The log names the run as a cross-OS upgrade and never as a plain reconfigure.
        QVERIFY(log.texts(QtInfoMsg, "Project").filter("Project is reconfigured").isEmpty());
        const auto saved = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(projectFile())).object());
        QVERIFY(saved);
        QVERIFY(saved->isCrossOs());
        QCOMPARE(saved->osConfig(HOST).sdk.id, m_fixture->sdkTree.sdk().id);
        QCOMPARE(saved->osConfig(OTHER).sdk.id, "other-sdk");
        QVERIFY(!saved->osConfig(OTHER).upToDate);
        QVERIFY(QFileInfo::exists(root() + "/data/world.world"));
    }

    // On disk: the user's files, the project's data and the IG data the user edited stay; what
    // lost its last reason goes.
    void userFilesSurviveARealRun()
    {
        // mine.xml and notes.txt are never recorded in the list, so the run has no entry for them.
        // old_engine.so is tagged only as a binary.
        QVERIFY(Fakes::makeTree(root(), {"data/world.world", "ig_data/config.xml", "ig_data/mine.xml",
                                         "bin/old_engine.so", "notes.txt"}));
        QVERIFY(Fakes::writeFile(projectFile(), QJsonDocument(Pr::Project::toJson(project({"host"}), m_list)).toJson()));
        // Replaces the file's content, so the check below can tell whether the run overwrote it.
        QVERIFY(Fakes::writeFile(root() + "/ig_data/config.xml", "edited by the user"));
        record("data/world.world", {"project_data"}, {HOST});
        record("ig_data/config.xml", {"project_data", "ig_data"}, {HOST});
        // The ig_data directory itself is also listed, tagged as project data.
        record("ig_data", {"project_data"}, {HOST});
        record("bin/old_engine.so", {"binaries"}, {HOST});
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        Fakes::ManagerSignals seen(manager);

        QVERIFY(manager.createConfigureProjectTask(m_fixture->request(root(), ID), projectFile(),
                                                   project({"host"}), m_list, Pr::MigrationFlags::None,
                                                   false));
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.count("taskFinished"), 1);
        QCOMPARE(Fakes::readFile(root() + "/ig_data/config.xml"), "edited by the user");
        QVERIFY(QFileInfo::exists(root() + "/ig_data/mine.xml"));
        QVERIFY(QFileInfo::exists(root() + "/data/world.world"));
        QVERIFY(QFileInfo::exists(root() + "/notes.txt"));
        // The only file on disk whose single tag was lost is the one that goes.
        QVERIFY(!QFileInfo::exists(root() + "/bin/old_engine.so"));
        const QJsonObject saved = QJsonDocument::fromJson(Fakes::readFile(projectFile())).object();
        // The file list is read back from the saved project JSON rather than from m_list, so this
        // checks what was written to disk.
        const auto list = Pr::Project::extractFileList(saved);
        QVERIFY(list);
        // The "ig_data" tag is removed while "project_data" stays, and the user's edit to the
        // content survives.
        QCOMPARE(tagsOf(*list, "ig_data/config.xml"), QSet<QString>{"project_data"});
    }

    // The project file edited by hand while the configure waited or ran: what the form left as it
    // found it is the file's own when the file is written, and a setting the files were generated
    // from leaves them behind; what the form changed is the form's.
    void aFileEditedMeanwhileKeepsWhatTheFormLeft_data()
    {
        // shownName is the display name the task started from and formName is the one the request
        // carries. The three "file" columns are written to disk before the task runs. The
        // "written" columns and upToDate are what the saved file must hold.
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<QString>("fileProjectName");
        QTest::addColumn<QString>("fileWorld");
        QTest::addColumn<QString>("writtenName");
        QTest::addColumn<QString>("writtenWorld");
        QTest::addColumn<bool>("upToDate");
        // In the first two rows the form leaves the display name untouched, so the file's "Oil
        // Rig" wins. The third row changes it to Harbour. The last row also edits the starting
        // world, which stays and marks the host slot out of date.
        QTest::newRow("the name left as found") << "Demo" << "Demo" << ID << "demo" << "old_start" << "Oil Rig" << "old_start" << true;
        QTest::newRow("a name added to none") << "" << "" << ID << "demo" << "old_start" << "Oil Rig" << "old_start" << true;
        QTest::newRow("name changed in the form") << "Demo" << "Harbour" << ID << "demo" << "old_start" << "Harbour" << "old_start" << true;
        QTest::newRow("the world edited") << "Demo" << "Demo" << ID << "demo" << "rig.world" << "Oil Rig" << "rig.world" << false;
    }

    void aFileEditedMeanwhileKeepsWhatTheFormLeft()
    {
        QFETCH(QString, shownName);
        QFETCH(QString, formName);
        QFETCH(QString, fileId);
        QFETCH(QString, fileProjectName);
        QFETCH(QString, fileWorld);
        QFETCH(QString, writtenName);
        QFETCH(QString, writtenWorld);
        QFETCH(bool, upToDate);
        // found is what the task starts from. edited copies it and then overrides the id, name,
        // display name and starting world, and that is what sits on disk when the task starts.
        Pr::Project found = project({"host"});
        found.settings.displayName = shownName;
        Pr::Project edited = found;
        edited.id = fileId;
        edited.settings.name = fileProjectName;
        edited.settings.displayName = "Oil Rig";
        edited.settings.startingWorld = fileWorld;
        QVERIFY(Fakes::writeFile(projectFile(), QJsonDocument(Pr::Project::toJson(edited, m_list)).toJson()));
        Pr::Config config = m_fixture->request(root(), ID);
        // The form keeps the found name, and only its display name varies by row.
        config.name = found.settings.name;
        config.displayName = formName;
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        Fakes::ManagerSignals seen(manager);

        QVERIFY(manager.createConfigureProjectTask(config, projectFile(), found, m_list,
                                                   Pr::MigrationFlags::None, false));
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.count("taskFinished"), 1);
        const auto saved = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(projectFile())).object());
        QVERIFY(saved);
        // Every row writes ID as the file's id, so the saved id and name are always the found
        // ones.
        QCOMPARE(saved->id, ID);
        QCOMPARE(saved->settings.name, found.settings.name);
        QCOMPARE(saved->settings.displayName, writtenName);
        QCOMPARE(saved->settings.startingWorld, writtenWorld);
        // The host slot's SDK is the one the request names.
        QCOMPARE(saved->osConfig(HOST).sdk.id, m_fixture->request(root(), ID).sdkId);
        QCOMPARE(saved->osConfig(HOST).upToDate, upToDate);
    }

    // The API of the other system edited by hand while a run changed the host's, or while a
    // cross-OS upgrade added the host: the other system's API is the file's.
    void anApiEditedForTheOtherSystemMeanwhileStays_data()
    {
        QTest::addColumn<bool>("upgrade");
        QTest::newRow("the form changes the host's API") << false;
        QTest::newRow("a cross-OS upgrade") << true;
    }

    void anApiEditedForTheOtherSystemMeanwhileStays()
    {
        QFETCH(bool, upgrade);
        QVERIFY(Fakes::makeTree(root(), {"data/world.world"}));
        // Here perOs is indexed 0 for a Windows host and 1 otherwise; 1 - hostSlot is the other
        // system's entry.
        const std::size_t hostSlot = HOST == OsType::Win ? 0 : 1;
        // The upgrade row starts with only the other slot filled and out of date. The other row
        // fills both slots and gives the host Cs_Dnc, so the request's Cpp_CMake is a change.
        Pr::Project found = project(upgrade ? QStringList{"other"} : QStringList{"host", "other"});
        found.osConfig(OTHER).upToDate = !upgrade;
        if (!upgrade)
            found.settings.perOs[hostSlot] = Pr::PerOsSetting{Pr::AppApi::Cs_Dnc};
        found.settings.perOs[1 - hostSlot] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
        Pr::Project edited = found;
        // On disk the other system's API is Cs_Dnc, while the found project says Cpp_CMake.
        edited.settings.perOs[1 - hostSlot] = Pr::PerOsSetting{Pr::AppApi::Cs_Dnc};
        QVERIFY(Fakes::writeFile(projectFile(), QJsonDocument(Pr::Project::toJson(edited, m_list)).toJson()));
        Pr::Config config = m_fixture->request(root(), ID);
        config.name = found.settings.name;
        config.appApi = Pr::AppApi::Cpp_CMake;
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        Fakes::ManagerSignals seen(manager);

        // Each row starts a different task, and both results are tested through has_value().
        QVERIFY(upgrade ? manager.createCrossOsUpgradeTask(config, projectFile(), found, m_list).has_value()
                        : manager.createConfigureProjectTask(config, projectFile(), found, m_list,
                                                             Pr::MigrationFlags::None, false).has_value());
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.count("taskFinished"), 1);
        const auto saved = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(projectFile())).object());
        QVERIFY(saved);
        // Only the configure row changes the host's API, so it is checked only there.
        if (!upgrade)
            QCOMPARE(saved->settings.getApi(HOST), tl::make_optional(Pr::AppApi::Cpp_CMake));
        QCOMPARE(saved->settings.getApi(OTHER), tl::make_optional(Pr::AppApi::Cs_Dnc));
    }

    // A project file that reads as this project's when the task starts but not when the run saves
    // (an edit half made, another project, a newer program's file) is the user's text: it is left
    // as it stands, and the run ends incomplete, saying so; a file removed meanwhile is written
    // anew.
    void aFileThatDoesNotReadWhenSavedIsLeftAsItStands_data()
    {
        // Each row holds the bytes put in place of the project file after the first step. An empty
        // value means the file is removed instead.
        QTest::addColumn<QByteArray>("standing");
        QTest::newRow("an edit half made") << QByteArray("{ \"id\": \"p-1\", my note");
        QTest::newRow("a version not known") << QByteArray("{ \"id\": \"p-1\", \"version\": \"9\" }");
        Pr::Project other = project({"host"});
        other.id = "p-2";
        QTest::newRow("another project's") << QJsonDocument(Pr::Project::toJson(other, m_list)).toJson();
        Pr::Project badName = project({"host"});
        // This project is otherwise valid; only its name carries characters that the run should
        // refuse.
        badName.settings.name = "demo$(touch x)";
        QTest::newRow("a name no tool takes") << QJsonDocument(Pr::Project::toJson(badName, m_list)).toJson();
        QTest::newRow("removed") << QByteArray();
    }

    void aFileThatDoesNotReadWhenSavedIsLeftAsItStands()
    {
        QFETCH(QByteArray, standing);
        QVERIFY(Fakes::makeTree(root(), {"data/world.world"}));
        QVERIFY(Fakes::writeFile(projectFile(), QJsonDocument(Pr::Project::toJson(project({"host"}), m_list)).toJson()));
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        Fakes::ManagerSignals seen(manager);
        Fakes::LogCapture log;

        // Changed once the run's first step is done: its check, before the queue was built, read
        // the file as this project's.
        bool changed = false;
        // DirectConnection runs the lambda in the thread that emits the progress signal, so the
        // file is changed during the run. std::exchange makes the change happen once, on the first
        // progress past step 0.
        QObject::connect(&manager, &Pr::IProjectTaskManager::taskProgressChanged, &manager,
                         [&](const QString &, const Pr::ProjectTaskData &, uint current, uint) {
                             // QVERIFY inside the lambda returns only from the lambda, so changed
                             // is checked again after the run.
                             if (current > 0 && !std::exchange(changed, true))
                                 QVERIFY(standing.isEmpty() ? QFile::remove(projectFile())
                                                            : Fakes::writeFile(projectFile(), standing));
                         }, Qt::DirectConnection);
        QVERIFY(manager.createConfigureProjectTask(m_fixture->request(root(), ID), projectFile(),
                                                   project({"host"}), m_list, Pr::MigrationFlags::None, false));
        QVERIFY(seen.waitForEnds());
        QVERIFY(changed);

        QCOMPARE(seen.count("taskFinished"), 1);
        // A removed file is written anew and parses, and the run is not reported as incomplete.
        if (standing.isEmpty()) {
            QCOMPARE(seen.count("taskIncomplete"), 0);
            QVERIFY(Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(projectFile())).object()));
            return;
        }
        // Any other row ends incomplete, the file's bytes are left exactly as written, and a
        // critical message says so. The message is printed if it is missing.
        QCOMPARE(seen.count("taskIncomplete"), 1);
        QCOMPARE(Fakes::readFile(projectFile()), standing);
        QVERIFY2(log.texts(QtCriticalMsg, "Project").join('\n').contains("Project file not read as it stands, left as it is"),
                 qPrintable(log.texts(QtCriticalMsg, "Project").join('\n')));
    }
};

// Runs the tests under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ConfigurePipeline)
#include "tst_configurepipeline.moc"
