/*
 * Checks how appendPluginTasks turns a config's plugin list into builder steps. Most tests build a
 * fake SDK tree, and sometimes a demo, then run appendPluginTasks against a recording builder and
 * compare the rendered lines with strings made by copy, copyDir and createDir. The SDK's internal
 * version picks the layout: the rows at 53 and below expect flat copies into the project's bin,
 * and the rows from 55 expect per-plugin folders. Other tests call the exclusion predicate, the
 * binary-name helpers and FolderPluginStructure directly. outsideSourcesRun runs a real
 * ProjectProcessingTask against links that lead out of the SDK.
 */
#include <project/content/PluginCopy.h>
#include <project/content/private/PluginStructure.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/DemoTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QDir>
#include <QTest>

using Fakes::SdkTree;
using Pr::AppApi;
using Pr::Precision;
using Pr::Private::PluginCopySpec;

// Lets Precision be a QTest column type, so addColumn<Precision> and QFETCH accept it.
Q_DECLARE_METATYPE(Precision)

namespace {

// Passed unchanged as the parts of every fake SDK description that descriptionOf builds.
const SdkTree::Parts ALL_PARTS = SdkTree::Parts(0x1fff);

// Only the plugin list and the precision vary. The Linux OS and the CMake C++ API are what
// dependencies() filters against: windows.dll and the Cs_Dnc folder are dropped for this config.
Pr::Config configOf(const QStringList &plugins, Precision precision = Precision::Float)
{
    Pr::Config config;
    config.name = "Alpha";
    config.plugins = plugins;
    config.appApi = AppApi::Cpp_CMake;
    config.precision = precision;
    config.os = Utils::OsType::Linux;
    return config;
}

// The tree holds only Sql unless a test passes more names, as eachPluginAndFolderOnce does with
// Sql and Net.
SdkTree::Description descriptionOf(quint16 internalVersion, const QStringList &plugins = {"Sql"})
{
    SdkTree::Description description;
    description.internalVersion = internalVersion;
    description.parts = ALL_PARTS;
    description.plugins = plugins;
    return description;
}

QString copy(const QString &source, const QString &destination)
{
    // The text must match what BuilderCalls::lines renders, character for character, or every
    // comparison here fails.
    return QStringLiteral("appendCopyFile %1 -> %2 [plugins]").arg(source, destination);
}

QString copyDir(const QString &source, const QString &destination)
{
    // A folder copy is one line however many files the folder holds.
    return QStringLiteral("appendCopyDir %1 -> %2 [plugins]").arg(source, destination);
}

QString createDir(const QString &folder)
{
    // Each folder the steps need is created by a step of its own, listed before the copies into
    // it.
    return QStringLiteral("appendCreateDir %1 [plugins]").arg(folder);
}

// A description of plugins for the layout, from the test's table.
class FakePluginMeta : public Pr::Private::IPluginMetaProvider
{
public:
    // Returned for every plugin name, so a test sets the list once for all plugins.
    QVector<Pr::Dependency> dependencies;

    // Ignores the version argument, so the same dependency list answers for every SDK version.
    Pr::PluginInfo getPlugin(quint16, QStringView pluginName) const override
    {
        Pr::PluginInfo info;
        info.name = pluginName.toString();
        info.dependencies = dependencies;
        return info;
    }
};

} // namespace

class tst_PluginCopy : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests. recorder() gives each linesOf call its own builder, and fs is the file
    // system passed to the real task and to FolderPluginStructure.
    BuilderCalls::Project m_project;

    // Records the steps and renders them with the SDK and demo roots. The expected strings write
    // those roots as SDK/ and DEMO/ instead of temporary absolute paths.
    QStringList linesOf(const Pr::Config &config, const SdkTree &tree,
                        const tl::optional<Pr::Demo> &demo = tl::nullopt)
    {
        // A fresh recorder per call keeps the steps of earlier calls out of this result.
        Fakes::RecordingBuilder builder = m_project.recorder();
        Pr::Private::appendPluginTasks(builder, config, tree.sdk(), demo);
        // Without a demo, an empty demo root is passed.
        return BuilderCalls::lines(builder, tree.path(), demo ? demo->path : QString());
    }

private Q_SLOTS:
    // Up to 53 the libraries lie in the shared "bin" (else "lib"), with the outside vendors'
    // files beside them; every copy goes to the project's "bin".
    void sharedBinLayout_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QStringList>("extraFiles");
        QTest::addColumn<QStringList>("lines");

        // The createDir("bin") line appears once even though both copies of these libraries go
        // into bin.
        const QStringList sqlLibraries = {copy("SDK/bin/libSql_x64.so", "bin/libSql_x64.so"),
                                          copy("SDK/bin/libSql_x64d.so", "bin/libSql_x64d.so")};
        // The editor's libraries have the engine plugin's names in these generations.
        QTest::newRow("library from bin, twice")
            << quint16(53) << "Sql" << QStringList()
            << QStringList{createDir("bin")} + sqlLibraries + sqlLibraries;
        // extraFiles creates these under lib, so the sources lie under SDK/lib while the
        // destinations stay in bin.
        const QStringList trackerLibraries = {
            copy("SDK/lib/libTracker_x64.so", "bin/libTracker_x64.so"),
            copy("SDK/lib/libTracker_x64d.so", "bin/libTracker_x64d.so")};
        QTest::newRow("library from lib")
            << quint16(53) << "Tracker"
            << QStringList{"lib/libTracker_x64.so", "lib/libTracker_x64d.so"}
            << QStringList{createDir("bin")} + trackerLibraries + trackerLibraries;
        // The sources come from four folders in turn (bin, lib/x64, bin/x64, lib) and all land
        // flat in bin.
        QTest::newRow("fmod in any case")
            << quint16(53) << "fmod" << QStringList()
            << QStringList{createDir("bin"), copy("SDK/bin/fmod.dll", "bin/fmod.dll"),
                           copy("SDK/lib/x64/fmodL.dll", "bin/fmodL.dll"),
                           copy("SDK/bin/x64/fmodstudio.dll", "bin/fmodstudio.dll"),
                           copy("SDK/lib/fsbank.dll", "bin/fsbank.dll")};
        // The lower-case name gives no lines at all: plugin names are matched case by case.
        QTest::newRow("kinect is not Kinect") << quint16(53) << "kinect" << QStringList() << QStringList();
        // The library is copied as one file, while its database folder is copied whole with
        // copyDir.
        QTest::newRow("Kinect with its face database")
            << quint16(53) << "Kinect" << QStringList()
            << QStringList{createDir("bin"), copy("SDK/bin/Kinect20.Face.dll", "bin/Kinect20.Face.dll"),
                           copyDir("SDK/bin/NuiDatabase", "bin/NuiDatabase")};
        // libHLA.so lies in "bin" and in "lib/x64": "bin" comes first.
        QTest::newRow("HLAConnector from the four places")
            << quint16(53) << "HLAConnector" << QStringList()
            << QStringList{createDir("bin"), copy("SDK/bin/libHLA.so", "bin/libHLA.so"),
                           copy("SDK/lib/x64/libFedTime.so", "bin/libFedTime.so"),
                           copy("SDK/bin/x64/libCERTI.so", "bin/libCERTI.so"),
                           copy("SDK/lib/libRTI-NG.so", "bin/libRTI-NG.so"),
                           copy("SDK/bin/libHLA.so.3", "bin/libHLA.so.3"),
                           copy("SDK/lib/x64/libFedTime.so.1", "bin/libFedTime.so.1"),
                           copy("SDK/bin/x64/libCERTI.so.3", "bin/libCERTI.so.3"),
                           copy("SDK/lib/libRTI-NG.so.1", "bin/libRTI-NG.so.1")};
        // The two DISConnector rows differ only in version, 48 against 49, and expect versioned
        // against unversioned library names.
        QTest::newRow("DISConnector of 2.13")
            << quint16(48) << "DISConnector" << QStringList()
            << QStringList{createDir("bin"), copy("SDK/bin/libkdis.so.0", "bin/libkdis.so.0"),
                           copy("SDK/bin/libkdisd.so.0", "bin/libkdisd.so.0")};
        QTest::newRow("DISConnector of 2.14")
            << quint16(49) << "DISConnector" << QStringList()
            << QStringList{createDir("bin"), copy("SDK/bin/libkdis.so", "bin/libkdis.so"),
                           copy("SDK/bin/libkdisd.so", "bin/libkdisd.so")};
    }

    void sharedBinLayout()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QString, plugin);
        QFETCH(QStringList, extraFiles);
        QFETCH(QStringList, lines);
        const SdkTree tree(descriptionOf(internalVersion));
        QVERIFY(tree.isValid());
        // Extra files are laid on top of the shipped tree before listing. makeTree returns false
        // on failure, which stops the row.
        QVERIFY(Fakes::makeTree(tree.path(), extraFiles));

        QCOMPARE(linesOf(configOf({plugin}), tree), lines);
    }

    // From 54 on: every file of the plugin's binaries folder but the other precision's libraries
    // and wheels and the link that leads out, then the data, source, include, lib and docs folders.
    void folderLayout_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QStringList>("binaries");
        QTest::addColumn<QStringList>("dataLines");

        const QString bin = "bin/plugins/Brakmor/Sql";
        const QStringList floatLibraries = {"libBrakmorSql_plugin_x64.so", "libBrakmorSql_plugin_x64d.so",
                                            "libBrakmorSql_editorplugin_x64.so",
                                            "libBrakmorSql_editorplugin_x64d.so"};
        const QStringList doubleLibraries = {
            "libBrakmorSql_plugin_double_x64.so", "libBrakmorSql_plugin_double_x64d.so",
            "libBrakmorSql_editorplugin_double_x64.so", "libBrakmorSql_editorplugin_double_x64d.so"};
        // Wheels lie in a python subfolder, so folderLayout expects a createDir for it before the
        // first wheel.
        const QString floatWheel = "python/brakmor_sql-1.0-float-py3-none-any.whl";
        const QString doubleWheel = "python/brakmor_sql-1.0-double-py3-none-any.whl";
        const QStringList dataFolder = {copyDir("SDK/data/plugins/Brakmor/Sql", "data/plugins/Brakmor/Sql")};
        // The archive is a file copy, so its parent folder gets a createDir first. Only the row at
        // 59 expects it, ahead of the data folder.
        const QStringList archive = {createDir("data/plugins/Brakmor"),
                                     copy("SDK/data/plugins/Brakmor/Sql.brk", "data/plugins/Brakmor/Sql.brk")};

        QTest::newRow("2.18 float") << quint16(55) << Precision::Float
                                    << floatLibraries + QStringList{floatWheel} << dataFolder;
        QTest::newRow("2.18 double") << quint16(55) << Precision::Double
                                     << doubleLibraries + QStringList{doubleWheel} << dataFolder;
        // With Both, nothing of either precision is excluded: all eight libraries and both wheels
        // are expected.
        QTest::newRow("2.18 both") << quint16(55) << Precision::Both
                                   << floatLibraries + doubleLibraries + QStringList{floatWheel, doubleWheel}
                                   << dataFolder;
        QTest::newRow("2.22 archive before folder")
            << quint16(59) << Precision::Float << floatLibraries + QStringList{floatWheel}
            << archive + dataFolder;
    }

    void folderLayout()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(Precision, precision);
        QFETCH(QStringList, binaries);
        QFETCH(QStringList, dataLines);
        const SdkTree tree(descriptionOf(internalVersion));
        QVERIFY(tree.isValid());

        // The precision from the row's data reaches the steps only through the config.
        const QStringList lines = linesOf(configOf({"Sql"}, precision), tree);

        const QString bin = "bin/plugins/Brakmor/Sql";
        QStringList binLines = {createDir(bin)};
        // Rebuilds the expected binaries' lines. The python createDir is added once, just before
        // the first wheel, since contains() stops a second one.
        for (const QString &file : binaries) {
            if (file.startsWith("python/") && !binLines.contains(createDir(bin + "/python")))
                binLines << createDir(bin + "/python");
            binLines << copy("SDK/" + bin + "/" + file, bin + "/" + file);
        }
        // These four folder copies follow the data lines in exactly this order.
        const QStringList folders = {
            copyDir("SDK/source/plugins/Brakmor/Sql", "source/plugins/Brakmor/Sql"),
            copyDir("SDK/include/plugins/Brakmor/Sql", "include/plugins/Brakmor/Sql"),
            copyDir("SDK/lib/plugins/Brakmor/Sql", "lib/plugins/Brakmor/Sql"),
            copyDir("SDK/docs/plugins/Brakmor/Sql", "docs/plugins/Brakmor/Sql")};
        // The listing's order within a folder is the file system's: compare the binaries as a set.
        QCOMPARE(lines.size(), binLines.size() + dataLines.size() + folders.size());
        // Only the leading binaries' lines are sorted. The rest must keep their order, as checked
        // below.
        QStringList listed = lines.mid(0, binLines.size());
        QStringList expected = binLines;
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
        // Sorting would hide the folder's position, so the createDir is also checked to come
        // first.
        QCOMPARE(lines.first(), createDir(bin));
        // For the 2.22 row this is the archive's two lines, the data folder, then the four
        // folders.
        QCOMPARE(lines.mid(binLines.size()), dataLines + folders);
    }

    // The archive alone when the plugin has no data folder.
    void archiveAlone()
    {
        const SdkTree tree(descriptionOf(59));
        // Version 59 ships both the data folder and the archive. Removing the folder leaves only
        // the archive.
        QVERIFY(QDir(tree.filePath("data/plugins/Brakmor/Sql")).removeRecursively());

        const QStringList lines = linesOf(configOf({"Sql"}), tree);

        // The filter keeps every line naming data/plugins, so any leftover copy of the removed
        // folder would show here.
        QCOMPARE(lines.filter("data/plugins"),
                 QStringList({createDir("data/plugins/Brakmor"),
                              copy("SDK/data/plugins/Brakmor/Sql.brk", "data/plugins/Brakmor/Sql.brk")}));
    }

    // A wheel's precision is in its own name, whatever the folders above it are called.
    void wheelPrecision_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Precision>("project");
        QTest::addColumn<bool>("kept");
        // The float wheel is kept for Float and Both and dropped for Double.
        const QString floatWheel = "/opt/sdk/python/brakmor_sql-1.0-float-py3-none-any.whl";
        // The folders above this wheel contain dashes and digits, so only the file name can decide
        // its precision.
        const QString dashed = "/home/u/my-sdks/sdk-2-22/python/brakmor_sql-1.0-double-py3-none-any.whl";
        QTest::newRow("float wheel, float project") << floatWheel << Precision::Float << true;
        QTest::newRow("float wheel, double project") << floatWheel << Precision::Double << false;
        QTest::newRow("float wheel, both") << floatWheel << Precision::Both << true;
        QTest::newRow("dashed folders, double wheel, float project") << dashed << Precision::Float << false;
        QTest::newRow("dashed folders, double wheel, double project") << dashed << Precision::Double << true;
        // A wheel whose name has no precision is kept even for a Double project.
        QTest::newRow("wheel without precision")
            << "/home/u/my-sdks/brakmor_sql-1.0-py3-none-any.whl" << Precision::Double << true;
        // The predicate also drops the other precision's libraries by name, not only wheels.
        QTest::newRow("other precision's library")
            << "/home/u/my-sdks/libBrakmorSql_plugin_double_x64.so" << Precision::Float << false;
        QTest::newRow("own library")
            << "/home/u/my-sdks/libBrakmorSql_plugin_x64.so" << Precision::Float << true;
    }

    void wheelPrecision()
    {
        QFETCH(QString, path);
        QFETCH(Precision, project);
        QFETCH(bool, kept);
        // The predicate returns true for a path that stays in the copy, so it is compared with
        // kept directly.
        QCOMPARE(Pr::Private::makeExcludePredicate(u"Sql", project, 59)(path), kept);
    }

    void binaryNames()
    {
        // The bare names carry no lib prefix or .so suffix, while the excluded names below are
        // full file names.
        QCOMPARE(Pr::Private::getBrakmorPluginBinaryNames(u"FMOD", Precision::Float, 55),
                 QStringList({"BrakmorFMOD_plugin_x64", "BrakmorFMOD_plugin_x64d",
                              "BrakmorFMOD_editorplugin_x64", "BrakmorFMOD_editorplugin_x64d"}));
        // For a Float project, the first excluded name is the double engine library.
        QCOMPARE(Pr::Private::getExludeBrakmorPluginBinaryNames(u"FMOD", Precision::Float, 55).first(),
                 QString("libBrakmorFMOD_plugin_double_x64.so"));
        // Both keeps every library, so nothing is excluded.
        QVERIFY(Pr::Private::getExludeBrakmorPluginBinaryNames(u"FMOD", Precision::Both, 55).isEmpty());
    }

    // A demo's folder of a kind replaces the SDK's whole; the other kinds still come from the SDK.
    void demoFolderWinsItsKind()
    {
        // The demo tree has its own Sql bin and data folders, while the SDK tree at 56 has all
        // kinds.
        const SdkTree tree(descriptionOf(56));
        Fakes::DemoTree::Description demoDescription;
        demoDescription.plugins = QStringList{"Sql"};
        const Fakes::DemoTree demoTree(demoDescription);
        QVERIFY(demoTree.isValid());

        const QStringList lines = linesOf(configOf({"Sql"}), tree, demoTree.demo());

        const QString bin = "bin/plugins/Brakmor/Sql";
        // The demo's bin folder holds one library, and its data folder replaces the SDK's as a
        // single copyDir.
        QCOMPARE(lines.mid(0, 3),
                 QStringList({createDir(bin), copy("DEMO/" + bin + "/libBrakmorSql_plugin_x64.so",
                                                   bin + "/libBrakmorSql_plugin_x64.so"),
                              copyDir("DEMO/data/plugins/Brakmor/Sql", "data/plugins/Brakmor/Sql")}));
        // The four SDK lines left are the source, include, lib and docs folders from folderLayout.
        QCOMPARE(lines.filter("SDK/").size(), 4);
        // The leading space matches only a source field, so no binary may come from the SDK's bin.
        QCOMPARE(lines.filter(" SDK/bin").size(), 0);
    }

    // A plugin named by the request and the demo is copied once; two plugins' files in one new
    // folder create it once.
    void eachPluginAndFolderOnce()
    {
        const SdkTree tree(descriptionOf(53, {"Sql", "Net"}));
        Pr::Demo demo;
        // The path names no existing folder, so the demo adds only its plugin list and no files of
        // its own.
        demo.path = tree.filePath("no-demo");
        demo.plugins = QStringList{"Net", "Sql"};

        // Sql is named by both the config and the demo, while Net comes in only through the demo.
        const QStringList lines = linesOf(configOf({"Sql"}), tree, demo);

        QCOMPARE(lines.filter("appendCreateDir"), QStringList({createDir("bin")}));
        // Two lines, as in the flat layout's twice-copied libraries, so Sql was not added a second
        // time for the demo.
        QCOMPARE(lines.filter("libSql_x64.so").size(), 2);
        QCOMPARE(lines.filter("libNet_x64.so").size(), 2);
        // The demo lists Net first, yet Sql is copied first: the config's plugins come before the
        // demo's.
        QVERIFY(lines.indexOf(copy("SDK/bin/libSql_x64.so", "bin/libSql_x64.so"))
                < lines.indexOf(copy("SDK/bin/libNet_x64.so", "bin/libNet_x64.so")));
    }

    // Names become folder names: one that is not one path component is skipped with a warning
    // before any path is formed; the empty name keeps its soft assertion.
    void unsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<int>("softAsserts");
        QTest::newRow("parent") << "../x" << 1 << 0;
        QTest::newRow("two components") << "a/b" << 1 << 0;
        QTest::newRow("dot dot") << ".." << 1 << 0;
        // The empty name raises a soft assertion and no warning.
        QTest::newRow("empty") << "" << 0 << 1;
    }

    void unsafeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, warnings);
        QFETCH(int, softAsserts);
        const SdkTree tree(descriptionOf(56));
        Fakes::LogCapture log;

        // Sql is listed after the bad name, so its steps show that the run went on past the
        // skipped name.
        const QStringList lines = linesOf(configOf({name, "Sql"}), tree);

        // Warnings are counted only in the Project category.
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), warnings);
        QCOMPARE(log.softAsserts().size(), softAsserts);
        QVERIFY(!lines.isEmpty());
        // Every line names Sql, so the bad name formed no path and no step.
        QCOMPARE(lines.filter("Sql").size(), lines.size());
    }

    // A link among the binaries that leads out of the plugin's folder is not copied.
    void linkLeadingOutIsLeftOut()
    {
        const SdkTree tree(descriptionOf(56));
        // The tree at 56 ships outside.txt as a link; the test first makes sure of that.
        QVERIFY(QFileInfo(tree.filePath("bin/plugins/Brakmor/Sql/outside.txt")).isSymLink());
        // This link stays inside the plugin's folder, so it is copied once like a regular file.
        QVERIFY(Fakes::makeTree(tree.path(), {"bin/plugins/Brakmor/Sql/inside.so -> ./libBrakmorSql_plugin_x64.so"}));

        const QStringList lines = linesOf(configOf({"Sql"}), tree);

        QVERIFY(lines.filter("outside.txt").isEmpty());
        QCOMPARE(lines.filter("inside.so").size(), 1);
    }

    // The plugin's copies for real: a folder or file that a link takes out of the SDK, or that is
    // no regular file, fails its step and brings nothing in; the run ends.
    void outsideSourcesRun_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("failed");

        // The unchanged tree must run with no failed step, which shows the other rows fail only
        // through their replacement.
        QTest::newRow("as shipped") << quint16(56) << QString() << QString() << 0;
        QTest::newRow("data folder as a link leading out")
            << quint16(56) << "data/plugins/Brakmor/Sql" << " -> OUTSIDE" << 1;
        QTest::newRow("docs folder as a link leading out")
            << quint16(56) << "docs/plugins/Brakmor/Sql" << " -> OUTSIDE" << 1;
        QTest::newRow("source folder as a link leading out")
            << quint16(56) << "source/plugins/Brakmor/Sql" << " -> OUTSIDE" << 1;
        // The archive's link points at a file of the outside folder, while the folder rows point
        // at the folder itself.
        QTest::newRow("data archive as a link leading out")
            << quint16(59) << "data/plugins/Brakmor/Sql.brk" << " -> OUTSIDE/key" << 1;
        // Per the row's name, this replaces the archive with a pipe instead of a regular file.
        QTest::newRow("data archive as a pipe") << quint16(59) << "data/plugins/Brakmor/Sql.brk" << " |" << 1;
    }

    void outsideSourcesRun()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QString, replaced);
        QFETCH(QString, by);
        QFETCH(int, failed);
        const SdkTree tree(descriptionOf(internalVersion));
        QVERIFY(tree.isValid());
        QTemporaryDir outside;
        // Both files lie in the outside folder, so a step that followed a link there would have
        // something to copy.
        QVERIFY(Fakes::makeTree(outside.path(), {"key", "Sql.txt"}));
        // Compared after the run to show nothing outside was changed.
        const QStringList before = Fakes::snapshotTree(outside.path());
        if (!replaced.isEmpty()) {
            // The replaced path may be a folder or a file, so both removals are tried before the
            // replacement is made.
            QDir(tree.filePath(replaced)).removeRecursively();
            QFile::remove(tree.filePath(replaced));
            QVERIFY(!QFileInfo::exists(tree.filePath(replaced)));
            // OUTSIDE in the row becomes the temporary folder's path. replace() works on a copy of
            // by.
            QVERIFY(Fakes::makeTree(tree.path(), {replaced + QString(by).replace("OUTSIDE", outside.path())}));
        }
        QTemporaryDir project;
        Pr::Private::ProjectProcessingTask task(project.path(), std::make_unique<Pr::Private::FileList>(),
                                                m_project.fs, Utils::OsType::Linux, false);
        // The steps are appended to a real task writing into a temporary project, not to a
        // recorder.
        Pr::Private::appendPluginTasks(task, configOf({"Sql"}), tree.sdk(), tl::nullopt);

        // runWithin gives the count of failed steps, which must equal the row's count.
        QCOMPARE(BuilderCalls::runWithin(task, tree.path()), failed);
        // The outside tree must stay as it was, in names and contents as snapshotTree records
        // them.
        QCOMPARE(Fakes::snapshotTree(outside.path()), before);
        if (!replaced.isEmpty())
            QVERIFY(!QFileInfo::exists(project.filePath(replaced)));
    }

    // Dependencies come from the SDK only, for the project's OS, precision and API.
    void dependencies()
    {
        const SdkTree tree(descriptionOf(56));
        // Every listed dependency file exists except extern/missing.so, and extern/dnc/ is made as
        // a folder.
        QVERIFY(Fakes::makeTree(tree.path(), {"extern/cross.so", "extern/linux.so", "extern/windows.dll",
                                              "extern/double.so", "extern/float.so", "extern/dnc/",
                                              "extern/cmake.so"}));
        FakePluginMeta meta;
        const auto dependency = [](const QString &path, Utils::OsType os, Precision precision,
                                   tl::optional<AppApi> api = tl::nullopt) {
            Pr::Dependency result;
            result.path = path;
            result.os = os;
            result.precision = precision;
            result.api = api;
            return result;
        };
        meta.dependencies = {
            dependency("extern/cross.so", Utils::OsType::Cross, Precision::Both),
            dependency("extern/linux.so", Utils::OsType::Linux, Precision::Both),
            dependency("extern/windows.dll", Utils::OsType::Win, Precision::Both),
            dependency("extern/double.so", Utils::OsType::Cross, Precision::Double),
            dependency("extern/float.so", Utils::OsType::Cross, Precision::Float),
            dependency("extern/dnc", Utils::OsType::Cross, Precision::Both, AppApi::Cs_Dnc),
            dependency("extern/cmake.so", Utils::OsType::Cross, Precision::Both, AppApi::Cpp_CMake),
            dependency("extern/missing.so", Utils::OsType::Cross, Precision::Both)};
        const Pr::Config config = configOf({"Sql"});
        const tl::optional<Pr::Demo> demo;
        // The structure reads the SDK and the fake meta, and getSpecs below returns Sql's copies.
        const Pr::Private::FolderPluginStructure structure(config, tree.sdk(), demo, m_project.fs, meta);

        QStringList destinations;
        for (const PluginCopySpec &spec : structure.getSpecs(u"Sql")) {
            // Only the dependency specs are compared. The plugin's own binaries and folders are
            // left out.
            if (spec.destination.startsWith("extern/")) {
                // Each source is the same relative path inside the SDK tree, so no dependency
                // comes from elsewhere.
                QCOMPARE(spec.source.path(), tree.filePath(spec.destination));
                destinations << spec.destination;
            }
        }

        // windows.dll fails the Linux OS, double.so the Float precision, dnc the CMake API, and
        // missing.so is not on disk. The survivors keep the meta list's order.
        QCOMPARE(destinations, QStringList({"extern/cross.so", "extern/linux.so", "extern/float.so",
                                            "extern/cmake.so"}));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_PluginCopy)
#include "tst_plugincopy.moc"
