/*
 * Tests how an XML manifest in a source folder turns into create and copy steps for a project.
 * Some tests use a recording builder; others run a real ProjectProcessingTask over temporary
 * trees. The recorded tests write a manifest into a folder under m_sources, call
 * appendCopyConfigurationTasks with a config, and compare the recorded calls and the log. The run
 * tests build trees with links and pipes, run the task, and compare listings and snapshots
 * afterwards. Together they fix which entries the platform, template, precision and api filters
 * let through, and which tag each entry carries. They also fix how paths leading out of the
 * folder, empty paths, deep nesting and unknown elements are refused while the following entry
 * still applies.
 */
#include <project/content/CopyConfiguration.h>
#include <project/processing/ProjectProcessingTask.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>

#include <QSignalSpy>
#include <QTest>

using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;

// Lets QTest rows and QFETCH carry a Precision value.
Q_DECLARE_METATYPE(Precision)

namespace {

// Only a guard against a hanging run.
const int END_WAIT_MS = 20000;

// Wraps entries in the manifest shape the tests treat as valid: a manifest element with a resource
// and one copy_configuration.
QByteArray manifestOf(const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?>\n<manifest><resource>sdk</resource><copy_configuration>" + entries
           + "</copy_configuration></manifest>\n";
}

// The target is Windows, so the platform row shows that linux entries still apply and windows ones
// do not.
Pr::Config configOf(Precision precision, const QVector<AppTemplate> &templates)
{
    Pr::Config config;
    config.name = "Alpha";
    config.appApi = AppApi::Cpp_CMake;
    config.precision = precision;
    config.appTemplates = templates;
    config.os = Utils::OsType::Win;
    return config;
}

// Builds depth opening group tags, one file, then depth closing tags. A depth of 64 must be read
// through, while 10000 must hit the nesting limit.
QByteArray nestedGroups(int depth)
{
    QByteArray xml;
    for (int i = 0; i < depth; ++i)
        xml += "<group>";
    xml += "<file>deep.txt</file>";
    for (int i = 0; i < depth; ++i)
        xml += "</group>";
    return xml;
}

} // namespace

class tst_CopyConfiguration : public QObject
{
    Q_OBJECT

private:
    BuilderCalls::Project m_project;
    // Each recorded row writes its manifest into a subfolder named after its data tag, so rows do
    // not see each other's files.
    QTemporaryDir m_sources;

    // Returns an empty string when the manifest cannot be written, and the test then reads from no
    // folder.
    QString sourceFolder(const QString &name, const QByteArray &manifest)
    {
        const QString folder = m_sources.filePath(name);
        return Fakes::writeFile(folder + "/manifest", manifest) ? folder : QString();
    }

private Q_SLOTS:
    // Each entry that applies becomes one call, in document order, with its tag.
    void entries_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QVector<AppTemplate>>("templates");
        QTest::addColumn<QStringList>("lines");

        // Most rows use Empty and VR as the project's templates. The none set shows that a
        // template filter matches nothing when the project has no templates.
        const QVector<AppTemplate> emptyAndVr = {AppTemplate::Empty, AppTemplate::Vr};
        const QVector<AppTemplate> none;
        QTest::newRow("no copy configuration")
            << QByteArray("<manifest><resource>sdk</resource></manifest>") << Precision::Float
            << emptyAndVr << QStringList();
        // Without a manifest root element, the copy_configuration inside it is ignored.
        QTest::newRow("no manifest element")
            << QByteArray("<package><copy_configuration><file>a</file></copy_configuration></package>")
            << Precision::Float << emptyAndVr << QStringList();
        // Untagged entries take a default tag by kind: create_dir none, file and dir binaries,
        // license license.
        QTest::newRow("kinds and default tags")
            << manifestOf("<create_dir>logs</create_dir><file>a.txt</file><dir>shaders</dir>"
                          "<license>LICENSE</license>")
            << Precision::Float << emptyAndVr
            << QStringList{"appendCreateDir logs", "appendCopyFile SDK/a.txt -> a.txt [binaries]",
                           "appendCopyDir SDK/shaders -> shaders [binaries]",
                           "appendCopyFile SDK/LICENSE -> LICENSE [license]"};
        // Platform matching is case sensitive, and an empty platform attribute counts as no
        // filter.
        QTest::newRow("platform: linux only, whatever the project's target")
            << manifestOf("<file platform=\"windows\">w</file><file platform=\"Linux\">L</file>"
                          "<file platform=\"linux\">l</file><file platform=\"\">e</file>")
            << Precision::Float << emptyAndVr
            << QStringList{"appendCopyFile SDK/l -> l [binaries]", "appendCopyFile SDK/e -> e [binaries]"};
        QTest::newRow("template among the project's")
            << manifestOf("<file template=\"vr\">v</file><file template=\"ig\">i</file>")
            << Precision::Float << emptyAndVr << QStringList{"appendCopyFile SDK/v -> v [binaries]"};
        QTest::newRow("template without the project's templates")
            << manifestOf("<file template=\"vr\">v</file>") << Precision::Float << none << QStringList();
        // With both precisions, only entries marked both apply; double alone does not.
        QTest::newRow("double is not both")
            << manifestOf("<file precision=\"double\">d</file><file precision=\"both\">b</file>")
            << Precision::Both << emptyAndVr << QStringList{"appendCopyFile SDK/b -> b [binaries]"};
        // The api value is matched as a whole, so a comma list matches no API, not even one it
        // names.
        QTest::newRow("api; a list matches nothing")
            << manifestOf("<file api=\"cmakecpp\">c</file><file api=\"cmakecpp,csdnc\">l</file>"
                          "<file api=\"csdnc\">d</file>")
            << Precision::Float << emptyAndVr << QStringList{"appendCopyFile SDK/c -> c [binaries]"};
        // A group's tag passes to its children and nested groups unless a child sets its own.
        // After the group, create_dir is untagged again.
        QTest::newRow("tags of a group")
            << manifestOf("<group tag=\"runtime\"><file>a</file><file tag=\"own\">b</file>"
                          "<group><create_dir>c</create_dir></group></group><create_dir>d</create_dir>")
            << Precision::Float << emptyAndVr
            << QStringList{"appendCopyFile SDK/a -> a [runtime]", "appendCopyFile SDK/b -> b [own]",
                           "appendCreateDir c [runtime]", "appendCreateDir d"};
        // A child's own precision cannot bring back an entry whose group the config excludes.
        QTest::newRow("a group's filter holds for its children")
            << manifestOf("<group precision=\"double\"><file>a</file><file precision=\"float\">b</file>"
                          "</group><file>c</file>")
            << Precision::Float << emptyAndVr << QStringList{"appendCopyFile SDK/c -> c [binaries]"};
        // Path text is not trimmed, on either side of the arrow.
        QTest::newRow("a leading blank stays")
            << manifestOf("<file> a.txt</file>") << Precision::Float << emptyAndVr
            << QStringList{"appendCopyFile SDK/ a.txt ->  a.txt [binaries]"};
        QTest::newRow("only the first copy configuration")
            << QByteArray("<manifest><copy_configuration><file>a</file></copy_configuration>"
                          "<copy_configuration><file>b</file></copy_configuration></manifest>")
            << Precision::Float << emptyAndVr << QStringList{"appendCopyFile SDK/a -> a [binaries]"};
        // 64 levels of nesting must still be read in full.
        QTest::newRow("64 nested groups")
            << manifestOf(nestedGroups(64)) << Precision::Float << emptyAndVr
            << QStringList{"appendCopyFile SDK/deep.txt -> deep.txt [binaries]"};
    }

    void entries()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(Precision, precision);
        QFETCH(QVector<AppTemplate>, templates);
        QFETCH(QStringList, lines);
        const QString folder = sourceFolder(QTest::currentDataTag(), manifest);
        Fakes::RecordingBuilder builder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendCopyConfigurationTasks(builder, configOf(precision, templates), folder);

        QCOMPARE(BuilderCalls::lines(builder, folder), lines);
        // No row, not even one whose entries are all filtered out, may log a Project warning.
        QCOMPARE(log.texts(QtWarningMsg, "Project"), QStringList());
    }

    // A folder without a manifest queues nothing and logs nothing, not even a warning.
    void missingManifestQueuesNothing()
    {
        Fakes::RecordingBuilder builder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendCopyConfigurationTasks(builder, configOf(Precision::Float, {}),
                                                  m_sources.filePath("nowhere"));

        QVERIFY(builder.calls().isEmpty());
        QVERIFY(log.messages().isEmpty());
    }

    // The manifest comes from outside: what would leave the folders, or copy the whole folder,
    // is refused with one warning naming the manifest and the text; the next entry still counts.
    void hostileEntries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("warning");
        const QString refused = "Manifest entry refused, its path leads out of the folder: ";
        QTest::newRow("parent") << QByteArray("<file>../../x</file>") << "Project" << refused;
        QTest::newRow("absolute") << QByteArray("<license>/etc/passwd</license>") << "Project" << refused;
        QTest::newRow("out once cleaned") << QByteArray("<dir>a/../../x</dir>") << "Project" << refused;
        QTest::newRow("backslashes")
            << QByteArray("<create_dir>..\\..\\x</create_dir>") << "Project" << refused;
        // The literal is split so that \x01 is not read together with the following b as one
        // longer hex escape.
        QTest::newRow("control character") << QByteArray("<file>a\x01" "b</file>") << "Project" << refused;
        QTest::newRow("empty") << QByteArray("<dir></dir>") << "Project"
                               << "Manifest entry without a path skipped: ";
        // A path that cleans to the folder itself counts as having no path.
        QTest::newRow("the folder itself") << QByteArray("<dir>a/..</dir>") << "Project"
                                           << "Manifest entry without a path skipped: ";
        QTest::newRow("nested too deep") << nestedGroups(10000) << "Project"
                                         << "Manifest groups nested too deep, the rest skipped: ";
        // An unknown element warns in the default category, and the file inside it is not queued.
        QTest::newRow("unknown element")
            << QByteArray("<script><file>a</file></script>") << "default" << "Unknown node type:  script";
    }

    // Every manifest ends with a good entry "next", to show that reading goes on after the refused
    // one.
    void hostileEntries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, category);
        QFETCH(QString, warning);
        const QString folder =
            sourceFolder(QTest::currentDataTag(), manifestOf(entry + "<file>next</file>"));
        Fakes::RecordingBuilder builder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendCopyConfigurationTasks(builder, configOf(Precision::Float, {}), folder);

        QCOMPARE(BuilderCalls::lines(builder, folder),
                 QStringList({"appendCopyFile SDK/next -> next [binaries]"}));
        // The refusal happens while the manifest is read, so the builder itself refuses no call.
        QVERIFY(builder.refused().isEmpty());
        const QStringList warnings = log.texts(QtWarningMsg, category);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(warning), qPrintable(warnings.first()));
        // The nesting warning need not name the manifest path, and the default-category warning is
        // checked only by its start.
        if (category == "Project" && !warning.startsWith("Manifest groups"))
            QVERIFY(warnings.first().contains(folder + "/manifest"));
    }

    // A text node among the entries has no kind.
    void textAmongEntries()
    {
        const QString folder = sourceFolder("text", manifestOf("loose text<file>a</file>"));
        Fakes::RecordingBuilder builder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendCopyConfigurationTasks(builder, configOf(Precision::Float, {}), folder);

        QCOMPARE(BuilderCalls::lines(builder, folder),
                 QStringList({"appendCopyFile SDK/a -> a [binaries]"}));
        // The loose text raises one soft assertion and is skipped, while the file after it still
        // applies.
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().contains("type && type[0] != '\\0'"));
    }

    // The hostile manifest run for real: nothing beside the project changes, and nothing from
    // beside the SDK reaches the project.
    void hostileManifestRun()
    {
        QTemporaryDir parent;
        // The SDK folder, a secret file beside it and an empty project folder live under one
        // parent, so one snapshot covers everything a step could reach.
        QVERIFY(Fakes::makeTree(parent.path(), {"sdk/inside.txt", "secret.txt", "project/"}));
        QByteArray entries;
        for (const QByteArray &entry :
             QList<QByteArray>{"<file>../secret.txt</file>",
                               "<file>" + parent.filePath("secret.txt").toUtf8() + "</file>",
              QByteArray("<dir>a/../../</dir>"), QByteArray("<create_dir>../made</create_dir>"),
              QByteArray("<license>inside.txt/../../secret.txt</license>"), QByteArray("<dir></dir>"),
              nestedGroups(10000)})
            entries += entry;
        QVERIFY(Fakes::writeFile(parent.filePath("sdk/manifest"), manifestOf(entries)));
        // The snapshot covers the whole parent, project included, so a file created, copied or
        // removed anywhere would show.
        const QStringList before = Fakes::snapshotTree(parent.path());
        const QString root = parent.filePath("project");
        Pr::Private::ProjectProcessingTask task(root, std::make_unique<Pr::Private::FileList>(),
                                                m_project.fs, Utils::OsType::Linux, false);

        Pr::Private::appendCopyConfigurationTasks(task, configOf(Precision::Float, {}),
                                                  parent.filePath("sdk"));
        // The spy is attached before run, so a finish signalled during run is counted; otherwise
        // the test waits up to END_WAIT_MS.
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();

        QVERIFY(finished.size() == 1 || finished.wait(END_WAIT_MS));
        QCOMPARE(Fakes::snapshotTree(parent.path()), before);
    }

    // What the manifest names, and the samples pack file, copied for real: one that a link takes
    // out of its folder, or that is no regular file, fails its step and brings nothing in; the
    // run ends and the next entry still counts.
    void outsideSourcesRun_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<int>("failed");

        // An empty entry tells outsideSourcesRun to queue the samples pack file instead of a
        // manifest entry.
        const QByteArray sample; // the samples pack file "oil_rig.sample" instead of an entry
        QTest::newRow("licence as a link leading out")
            << QStringList{"folder/licence.txt -> ../outside/key"}
            << QByteArray("<license>licence.txt</license>") << QStringList{"next"} << 1;
        QTest::newRow("folder as a link leading out")
            << QStringList{"folder/docs -> ../outside"} << QByteArray("<dir>docs</dir>")
            << QStringList{"next"} << 1;
        QTest::newRow("file below a folder link leading out")
            << QStringList{"folder/docs -> ../outside"}
            << QByteArray("<create_dir>docs</create_dir><file>docs/key</file>")
            << QStringList{"docs/", "next"} << 1;
        // The copied folder's own file arrives, but the link inside it leading out does not, and
        // the step counts as failed.
        QTest::newRow("link out in a copied folder")
            << QStringList{"folder/docs/a", "folder/docs/key -> ../../outside/key"}
            << QByteArray("<dir>docs</dir>") << QStringList{"docs/", "docs/a", "next"} << 1;
        // The copy reads where the check went: through the link to "x/y", then up to "x".
        QTest::newRow("folder named through a link and '..'")
            << QStringList{"folder/x/y/", "folder/a -> ./x/y", "folder/x/docs/f", "folder/docs -> ../outside"}
            << QByteArray("<create_dir>docs</create_dir><dir>a/../docs</dir>")
            << QStringList{"docs/", "docs/f", "next"} << 0;
        // A link whose target stays in the folder is copied under the link's name.
        QTest::newRow("link staying inside")
            << QStringList{"folder/real.txt", "folder/licence.txt -> ./real.txt"}
            << QByteArray("<license>licence.txt</license>") << QStringList{"licence.txt", "next"} << 0;
        QTest::newRow("pipe as a file") << QStringList{"folder/pipe |"} << QByteArray("<file>pipe</file>")
                                        << QStringList{"next"} << 1;
        QTest::newRow("link to a pipe elsewhere")
            << QStringList{"folder/l -> ../outside/pipe"} << QByteArray("<license>l</license>")
            << QStringList{"next"} << 1;
        QTest::newRow("samples pack file as a link leading out")
            << QStringList{"folder/oil_rig.sample -> ../outside/key"} << sample << QStringList{"next"} << 1;
        QTest::newRow("samples pack file as a pipe")
            << QStringList{"folder/oil_rig.sample |"} << sample << QStringList{"next"} << 1;
    }

    void outsideSourcesRun()
    {
        QFETCH(QStringList, tree);
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, copied);
        QFETCH(int, failed);
        QTemporaryDir parent;
        QVERIFY(Fakes::makeTree(parent.path(), QStringList{"outside/key", "outside/pipe |",
                                                           "folder/next", "project/"}
                                                   + tree));
        QVERIFY(Fakes::writeFile(parent.filePath("folder/manifest"), manifestOf(entry + "<file>next</file>")));
        const QStringList outside = Fakes::snapshotTree(parent.filePath("outside"));
        const QString root = parent.filePath("project");
        Pr::Private::ProjectProcessingTask task(root, std::make_unique<Pr::Private::FileList>(),
                                                m_project.fs, Utils::OsType::Linux, false);
        // The samples pack step is queued before the manifest's steps, so "next" still shows that
        // the run continues past its failure.
        if (entry.isEmpty()) {
            Pr::Demo demo;
            demo.name = "oil_rig";
            demo.path = parent.filePath("folder");
            Pr::Private::appendSamplesPackTasks(task, demo);
        }
        Pr::Private::appendCopyConfigurationTasks(task, configOf(Precision::Float, {}),
                                                  parent.filePath("folder"));

        // The number returned by BuilderCalls::runWithin for the finished run must equal the row's
        // failed count.
        QCOMPARE(BuilderCalls::runWithin(task, parent.path()), failed);
        // The project must hold exactly the listed entries, so anything reached through a link out
        // would show here.
        QCOMPARE(Fakes::listTree(root), copied);
        QCOMPARE(Fakes::snapshotTree(parent.filePath("outside")), outside);
    }

    // The demo's manifest is read after the SDK's: the demo's copy of a destination comes last.
    void demoAfterSdk()
    {
        const QString sdk = sourceFolder("sdk", manifestOf("<license>LICENSE</license>"));
        const QString demo = sourceFolder("demo", manifestOf("<license>LICENSE</license>"));
        Fakes::RecordingBuilder builder = m_project.recorder();
        const Pr::Config config = configOf(Precision::Float, {});

        Pr::Private::appendCopyConfigurationTasks(builder, config, sdk);
        Pr::Private::appendCopyConfigurationTasks(builder, config, demo);

        // Both folders are passed for rendering, so the SDK's entry shows as SDK/ and the demo's
        // as DEMO/, in the order they were queued.
        QCOMPARE(BuilderCalls::lines(builder, sdk, demo),
                 QStringList({"appendCopyFile SDK/LICENSE -> LICENSE [license]",
                              "appendCopyFile DEMO/LICENSE -> LICENSE [license]"}));
    }

    void samplesPackMetaFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("warnings");
        QTest::newRow("name") << "oil_rig"
                              << QStringList{"appendCopyFile DEMO/oil_rig.sample -> oil_rig.sample "
                                             "[samples_packs]"}
                              << 0;
        // A name with more than one path component is refused with one warning and queues nothing.
        QTest::newRow("two components") << "../oil_rig" << QStringList() << 1;
        // An empty name is refused the same way.
        QTest::newRow("empty") << "" << QStringList() << 1;
    }

    void samplesPackMetaFile()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(int, warnings);
        Pr::Demo demo;
        demo.name = name;
        demo.path = m_sources.filePath("pack");
        Fakes::RecordingBuilder builder = m_project.recorder();
        Fakes::LogCapture log;

        Pr::Private::appendSamplesPackTasks(builder, demo);

        // Only the demo's path is given for rendering, so the pack file shows under DEMO/.
        QCOMPARE(BuilderCalls::lines(builder, QString(), demo.path), lines);
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), warnings);
    }
};

// Runs the tests on a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(tst_CopyConfiguration)
#include "tst_copyconfiguration.moc"
