/*
 * Tests the three path guards that keep a task's paths inside the project root. Each guard returns
 * whether it accepts the path, and on a refusal logs one Project warning quoting the path. The
 * second test checks that the recording builder, used by the builders' tests, refuses the same
 * calls. It keeps refused calls in a list of their own and lists only the accepted ones as
 * operations and calls.
 */
#include <project/processing/DestinationGuard.h>
#include <project/processing/FolderTasks.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <QTest>

namespace {

// The guard functions take no file system, so their answers come from the path strings alone, and
// this root need not exist.
const QString ROOT = QStringLiteral("/home/user/projects/game");

} // namespace

class tst_DestinationGuard : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    // Passed to the recording builder and to the RmDirTask in recordingBuilderRefusesAsTheTask.
    Fakes::FileSystem m_fs{m_config};

private Q_SLOTS:
    // kind: "destination" for copies, folders and archives, "below" for removals and rewritten
    // files, "absolute" for an XML file given with its whole path.
    void pathsStayInTheProject_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("file") << ROOT << "destination" << "bin/libengine.so" << true;
        // A destination may be the root itself, whether given as "" or ".". A path checked as
        // "below" may not be the root, as the rows further down show.
        QTest::newRow("root as empty") << ROOT << "destination" << "" << true;
        QTest::newRow("root as dot") << ROOT << "destination" << "." << true;
        QTest::newRow("back inside") << ROOT << "destination" << "data/../bin" << true;
        QTest::newRow("root with slash") << ROOT + "/" << "destination" << "bin" << true;
        QTest::newRow("parent") << ROOT << "destination" << "../x" << false;
        QTest::newRow("absolute") << ROOT << "destination" << "/abs" << false;
        // A destination must be relative, even when the absolute path lies inside the root.
        QTest::newRow("absolute inside") << ROOT << "destination" << ROOT + "/bin" << false;
        QTest::newRow("out through a folder") << ROOT << "destination" << "a/../../x" << false;
        QTest::newRow("world name") << ROOT << "destination" << "data/../../w" << false;
        // "game2" begins with the root's own name "game" and is still refused, so the check is not
        // a plain string prefix.
        QTest::newRow("sibling sharing the prefix") << ROOT << "destination" << "../game2/x" << false;
        // With no root, every path is refused.
        QTest::newRow("no root") << QString() << "destination" << "bin" << false;

        QTest::newRow("below: folder") << ROOT << "below" << "data/worlds" << true;
        QTest::newRow("below: empty") << ROOT << "below" << "" << false;
        QTest::newRow("below: dot") << ROOT << "below" << "." << false;
        QTest::newRow("below: back to the root") << ROOT << "below" << "data/.." << false;
        QTest::newRow("below: parent") << ROOT << "below" << "../x" << false;
        QTest::newRow("below: absolute") << ROOT << "below" << "/abs" << false;

        QTest::newRow("absolute: inside") << ROOT << "absolute" << ROOT + "/a.csproj" << true;
        QTest::newRow("absolute: root") << ROOT << "absolute" << ROOT << false;
        // Resolved from the strings, ROOT/../game/a.csproj comes back to ROOT/a.csproj and is
        // accepted.
        QTest::newRow("absolute: out and back")
            << ROOT << "absolute" << ROOT + "/../game/a.csproj" << true;
        QTest::newRow("absolute: out") << ROOT << "absolute" << ROOT + "/../a.csproj" << false;
        // ROOT + "2" is a sibling folder whose name only starts like the root's.
        QTest::newRow("absolute: sibling") << ROOT << "absolute" << ROOT + "2/a.csproj" << false;
        QTest::newRow("absolute: relative") << ROOT << "absolute" << "a.csproj" << false;
    }

    void pathsStayInTheProject()
    {
        QFETCH(QString, root);
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(bool, accepted);

        Fakes::LogCapture log;
        bool result = false;
        // The last argument names the operation, for the warning.
        if (kind == "destination")
            result = Pr::Private::acceptsDestination(root, path, "appendCopyDir");
        else if (kind == "below")
            result = Pr::Private::acceptsPathBelowRoot(root, path, "appendRmDirTask");
        else
            result = Pr::Private::acceptsAbsolutePathBelowRoot(root, path, "appendSetXmlAttributeTask");
        QCOMPARE(result, accepted);

        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        // Exactly one warning for each refusal and none for an acceptance. The warning must quote
        // the path as it was given.
        QCOMPARE(warnings.size(), accepted ? 0 : 1);
        if (!accepted)
            QVERIFY2(warnings.first().contains('"' + path + '"'), qPrintable(warnings.first()));
    }

    // The builders' tests see a refusal exactly where a processing task would refuse.
    void recordingBuilderRefusesAsTheTask()
    {
        Pr::Private::FileList list;
        Fakes::RecordingBuilder builder(ROOT, m_fs, &list);
        Fakes::LogCapture log;

        builder.appendCopyDir(Pr::Private::CopySource("/sdk/data/worlds/w"), "data/../../w", "world", nullptr, true);
        builder.appendCopyDir(Pr::Private::CopySource("/sdk/data/core"), "", "brakmor_data",
                              [](QStringView path) { return !path.endsWith(u".tmp"); }, true);
        builder.appendRmDirTask("");
        builder.appendReplaceInFile("../other/CMakeLists.txt", "a", "b");
        builder.appendSetXmlAttributeTask(ROOT + "/app.csproj", "Project/@Sdk", "x");
        // Appending a ready-made task or a plain action goes through no guard.
        builder.append(std::make_unique<Pr::Private::RmDirTask>(ROOT, "cache", m_fs));
        builder.append([] {});

        // Only the accepted calls are listed: the first copy, the removal of "" and the
        // replacement outside the root are missing.
        QCOMPARE(builder.operations(),
                 QStringList({"appendCopyDir", "appendSetXmlAttributeTask", "append", "append"}));
        QCOMPARE(builder.refused().size(), 3);
        QCOMPARE(builder.refused().at(0).destination, "data/../../w");
        QCOMPARE(builder.refused().at(1).operation, "appendRmDirTask");
        QCOMPARE(builder.refused().at(2).operation, "appendReplaceInFile");
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 3);

        // Index 0 is the second appendCopyDir, since the first was refused. The final true comes
        // back as contentOnly, and the filter is kept as it was passed.
        const Fakes::RecordingBuilder::Call &copy = builder.calls().at(0);
        QCOMPARE(copy.source, "/sdk/data/core");
        QCOMPARE(copy.tag, "brakmor_data");
        QVERIFY(copy.contentOnly);
        QVERIFY(copy.filter(u"/sdk/data/core/a.xml"));
        QVERIFY(!copy.filter(u"/sdk/data/core/a.tmp"));
        // Index 2 is the appended RmDirTask, named by its class. Index 3 is the plain action.
        QCOMPARE(builder.calls().at(2).taskClass, "Pr::Private::RmDirTask");
        QVERIFY(builder.calls().at(3).action);
        QCOMPARE(builder.registry(), &list);
        QCOMPARE(builder.rootPath(), ROOT);
    }
};

QTEST_GUILESS_MAIN(tst_DestinationGuard)
#include "tst_destinationguard.moc"
