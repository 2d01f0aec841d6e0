/*
 * Creates and reconfigures projects through the project task manager on generated SDK and demo
 * trees. It checks the sources, build files and editor plugin sources placed, and what a
 * reconfiguration leaves of the user's edits. init gives each test a fresh parent folder and a
 * fixture with its SDK installed, and a test may replace that fixture to start on another SDK.
 * create and configure each run one task on a manager of their own and succeed only when exactly
 * one taskFinished arrives. configure reads the project back from the project file, so it must
 * follow a successful create.
 */
#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/provider/InstalledPackages.h>
#include <fakes/sdktree/DemoTree.h>

#include <project/Project.h>
#include <project/pipelines/ProjectTaskManager.h>

#include <fs/Utils.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Pr::AppApi;
using Pr::AppTemplate;

namespace {

const QString ID = QStringLiteral("p-1");

// Any "$(" or "@PLUGIN_" counts as a marker the generation left unreplaced.
bool hasPlaceholder(const QByteArray &content)
{
    return content.contains("$(") || content.contains("@PLUGIN_");
}

// The tree as a user sees it, but for the project file, which records the run.
QStringList withoutProjectFile(const QString &root)
{
    // Snapshot lines hold the path followed by a space, so the pattern drops only the line of
    // demo.project itself.
    return Fakes::snapshotTree(root).filter(QRegularExpression(QStringLiteral("^(?!demo\\.project )")));
}

// Whether the path is one of the named ones, or a folder holding one.
bool namedOrHoldsNamed(const QStringList &named, const QString &path)
{
    // The slash keeps the prefix test to folders: "source" matches "source/main.cpp" but not
    // "sourcefile".
    return std::any_of(named.cbegin(), named.cend(),
                       [&path](const QString &name) { return name == path || name.startsWith(path + '/'); });
}

// The file list the project file records; empty when it cannot be read.
Pr::Private::FileList savedFileList(const QString &projectFile)
{
    // An unreadable or unparsable file gives an empty object, and then a default, empty list.
    const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile)).object();
    return Pr::Project::extractFileList(json).value_or(Pr::Private::FileList());
}

} // namespace

// Projects made and reconfigured by the project task manager from complete fake SDKs and demos:
// the sources, the build files and the plugin sources, and the user's edits across a
// reconfiguration.
class tst_ProjectSourcesRun : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_parent;
    std::unique_ptr<Fakes::PipelineFixture> m_fixture;

    // The project folder sits directly in the parent, so verifyNothingBesideTheProject can require
    // the "demo/" prefix.
    QString root() const { return m_parent->filePath("demo"); }
    QString projectFile() const { return root() + "/demo.project"; }
    QString file(const QString &relative) const { return Fs::join(root(), relative); }

    // Every request turns the editor plugin on under the name Tools, so verifyEditorPlugin finds
    // its sources under source/plugins/<vendor>/Tools.
    Pr::Config request(AppApi api, QVector<AppTemplate> templates) const
    {
        Pr::Config config = m_fixture->request(root(), ID);
        config.appApi = api;
        config.appTemplates = std::move(templates);
        config.editorPlugin = true;
        config.editorPluginName = QStringLiteral("Tools");
        config.editorPluginVendor = QStringLiteral("Acme");
        return config;
    }

    // With no demo given, the project comes from the SDK or the template named in the config.
    bool create(const Pr::Config &config, const tl::optional<Pr::Demo> &demo = tl::nullopt)
    {
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        const Fakes::ManagerSignals seen(manager);
        // The && chain short-circuits: the wait is skipped when the task could not be created.
        return manager.createNewProjectTask(config, projectFile(), demo) && seen.waitForEnds()
               && seen.count("taskFinished") == 1;
    }

    // Reconfigures the project as its file records it onto the SDK, with the paths `placed`
    // recorded as the program's too.
    bool configure(Pr::Config config, const QString &sdkId, const QStringList &placed = {},
                   QStringList *added = nullptr)
    {
        const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile())).object();
        const auto project = Pr::Project::fromJson(json);
        auto list = Pr::Project::extractFileList(json);
        if (!project || !list)
            return false;
        // Tagging the paths project_sources records them as the program's, as a pack's copy would,
        // so the configure processes them.
        for (const QString &path : placed)
            list->add(path, QStringLiteral("project_sources"));
        config.sdkId = sdkId.toLatin1();
        Pr::ProjectTaskManager manager(m_fixture->packages.fs, m_fixture->packages.provider);
        const Fakes::ManagerSignals seen(manager);
        // Only the paths of the last filesAdded signal are kept; if none is emitted the caller's
        // list stays as it was, which the upgrade test relies on.
        if (added) {
            QObject::connect(&manager, &Pr::IProjectTaskManager::filesAdded,
                             [added](const QString &, const Pr::ProjectTaskData &, const QStringList &paths) {
                                 *added = paths;
                             });
        }
        return manager.createConfigureProjectTask(config, projectFile(), *project, *list,
                                                  Pr::MigrationFlags::None, false)
               && seen.waitForEnds() && seen.count("taskFinished") == 1;
    }

    // Another complete SDK at its own path, installed under the id.
    bool installOtherSdk(const Fakes::SdkTree &tree, const QString &id)
    {
        // The tree's validity is checked first, so an invalid tree is never installed.
        Pr::Sdk sdk = tree.sdk();
        sdk.id = id;
        return tree.isValid() && Fakes::installSdkFolder(m_fixture->packages, sdk);
    }

    void verifyNothingBesideTheProject() const
    {
        // Every entry under the parent must start with "demo/", so tests that install a template
        // under the parent do not call this.
        for (const QString &entry : Fakes::listTree(m_parent->path()))
            QVERIFY2(entry.startsWith("demo/"), qPrintable(entry));
    }

    void verifyEditorPlugin() const
    {
        const QString plugin = "source/plugins/Acme/Tools/";
        // Each of the four plugin files must exist with content and carry no placeholder.
        for (const QString name : {"CMakeLists.txt", "Tools.cpp", "Tools.h", "Tools.json"}) {
            const QByteArray content = Fakes::readFile(file(plugin + name));
            QVERIFY2(!content.isEmpty() && !hasPlaceholder(content), qPrintable(plugin + name));
        }
    }

private Q_SLOTS:
    void init()
    {
        // Rebuilt for each test, so each starts with an empty parent and a newly installed SDK.
        m_parent = std::make_unique<QTemporaryDir>();
        m_fixture = std::make_unique<Fakes::PipelineFixture>();
        QVERIFY(m_fixture->installSdk());
    }

    void newProjectFromTheTemplate_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QVector<AppTemplate>>("templates");
        QTest::addColumn<QString>("buildFile");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        // CMake row: the SDK's sources and include files must be placed, while the form and the
        // readme must be left out.
        QTest::newRow("CMake") << AppApi::Cpp_CMake << QVector<AppTemplate>{AppTemplate::Empty}
                               << "source/CMakeLists.txt"
                               << QStringList{"source/AppLogic.cpp", "source/AppMain.h", "source/AppExtra.CPP",
                                              "source/main.cpp", "source/include/AppDefaults.h",
                                              "include/Brakmor.xml"}
                               << QStringList{"source/AppForm.ui", "source/README.txt"};
        // .NET row: launchSettings.json must sit in the root Properties folder, and neither
        // source/Properties nor the copy under source/Logic/Debug may exist.
        QTest::newRow(".NET with IG")
            << AppApi::Cs_Dnc << QVector<AppTemplate>{AppTemplate::Ig} << "demo.csproj"
            << QStringList{"source/Program.cs", "source/Logic/IgLogic.cs", "bin/BrakmorSharp_x64.xml",
                           "bin/BrakmorSharp_x64d.xml", "include/Brakmor.xml", "Properties/launchSettings.json"}
            << QStringList{"source/Properties", "source/Logic/Debug/launchSettings.json"};
    }

    void newProjectFromTheTemplate()
    {
        QFETCH(AppApi, api);
        QFETCH(QVector<AppTemplate>, templates);
        QFETCH(QString, buildFile);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);

        QVERIFY(create(request(api, templates)));

        const QByteArray build = Fakes::readFile(file(buildFile));
        // The build file's text is printed when the check fails.
        QVERIFY2(!build.isEmpty() && !hasPlaceholder(build), build.constData());
        for (const QString &path : present)
            QVERIFY2(QFileInfo(file(path)).isFile(), qPrintable(path));
        for (const QString &path : absent)
            QVERIFY2(!QFileInfo::exists(file(path)), qPrintable(path));
        verifyEditorPlugin();
        verifyNothingBesideTheProject();
    }

    // The demo's own sources and build file, without its other build files.
    void newProjectFromACppDemo()
    {
        const Fakes::DemoTree demo;
        QVERIFY(demo.isValid());

        QVERIFY(create(request(AppApi::Cpp_CMake, {AppTemplate::Empty}), demo.demo()));

        const QByteArray build = Fakes::readFile(file("source/CMakeLists.txt"));
        // The build file comes from the demo, marked by demoMarker, with the application name set
        // to the project's name, "demo".
        QVERIFY(build.contains(Fakes::DemoTree::demoMarker()));
        QVERIFY(build.contains("set(BRAKMOR_APP_NAME demo)"));
        QVERIFY(!hasPlaceholder(build));
        QVERIFY(QFileInfo(file("source/main.cpp")).isFile());
        QVERIFY(QFileInfo(file("source/sub/Logic.h")).isFile());
        // The demo's other build files, its nested cmake folder and the template's AppLogic.cpp
        // must not be placed.
        for (const QString path : {"source/sub/cmake", "source/Makefile", "source/oil_rig.vcxproj",
                                   "source/oil_rig.vcxproj.filters", "source/AppLogic.cpp"})
            QVERIFY2(!QFileInfo::exists(file(path)), qPrintable(path));
        // The variables file must match the one in the SDK's CMake IDE folder.
        QCOMPARE(Fakes::readFile(file("source/cmake/BrakmorCMakeVariables.cmake")),
                 Fakes::readFile(m_fixture->sdkTree.filePath(
                     "utils/project/ide/CMake/cmake/BrakmorCMakeVariables.cmake")));
        verifyEditorPlugin();
        verifyNothingBesideTheProject();
    }

    // A demo or template without a cmake folder of its own still gets the SDK's variables file.
    void newProjectFromACppDemoWithoutCMakeFolder()
    {
        const Fakes::DemoTree demo;
        QVERIFY(demo.isValid());
        QVERIFY(QDir(demo.filePath("source/cmake")).removeRecursively());
        // Captures log output, so that the missing folder must not produce any warning naming
        // source/cmake under the "Project" category.
        const Fakes::LogCapture log;

        QVERIFY(create(request(AppApi::Cpp_CMake, {AppTemplate::Empty}), demo.demo()));

        QCOMPARE(Fakes::readFile(file("source/cmake/BrakmorCMakeVariables.cmake")),
                 Fakes::readFile(m_fixture->sdkTree.filePath(
                     "utils/project/ide/CMake/cmake/BrakmorCMakeVariables.cmake")));
        for (const QString &warning : log.texts(QtWarningMsg, "Project"))
            QVERIFY2(!warning.contains("source/cmake"), qPrintable(warning));
    }

    void newProjectFromADotNetDemo()
    {
        const Fakes::DemoTree demo;
        QVERIFY(demo.isValid());

        QVERIFY(create(request(AppApi::Cs_Dnc, {AppTemplate::EmptyDnc}), demo.demo()));

        const QByteArray build = Fakes::readFile(file("demo.csproj"));
        QVERIFY(build.contains(Fakes::DemoTree::demoMarker()));
        QVERIFY2(build.contains("<DemoBinaries>demo_x64;demo_x64d;demo_x64;demo_x64d</DemoBinaries>"),
                 build.constData());
        QVERIFY(!hasPlaceholder(build));
        QVERIFY(QFileInfo(file("source/main.cpp")).isFile());
        // The .NET demo project also gets the editor launch configuration.
        QVERIFY(QFileInfo::exists(file(".vscode/launch.json")));
        verifyNothingBesideTheProject();
    }

    // The samples pack's other build files are processed by a reconfiguration.
    void samplesPackProject()
    {
        const Fakes::DemoTree pack({"pack", "", "2.19.0", true, {}, false});
        QVERIFY(pack.isValid());
        Pr::Config config = request(AppApi::Cpp_CMake, {AppTemplate::Empty});
        // The project is made by the pack id alone, without a demo, so only the sources the
        // creation places are present.
        config.samplesPackId = "pack";
        QVERIFY(create(config));
        // The pack's Makefile and .pro are written in unprocessed, as the pack holds them, before
        // the configure.
        for (const QString name : {"Makefile", "pack.pro"})
            QVERIFY(Fakes::writeFile(file("source/" + name), Fakes::readFile(pack.filePath("source/" + name))));

        // As the pack's copy records them.
        QVERIFY(configure(config, m_fixture->sdkTree.sdk().id, {"source/Makefile", "source/pack.pro"}));

        for (const QString name : {"Makefile", "pack.pro"}) {
            const QByteArray content = Fakes::readFile(file("source/" + name));
            // After the configure, $(PROJECT_NAME) must be gone and the project name "demo"
            // present.
            QVERIFY2(!content.contains("$(PROJECT_NAME)") && content.contains("demo"), qPrintable(name));
        }
        verifyNothingBesideTheProject();
    }

    // A move from 52 to 53 takes the .NET project to the next framework. The user changed the
    // project file: it stays as they left it, and the version beside it holds their lines on the
    // next framework. The plugin's sources stay.
    void dotNetProjectToTheNextGeneration()
    {
        Fakes::SdkTree::Description older;
        older.internalVersion = 52;
        // Replaces init's fixture so that the project starts on 52; the next SDK, 53 with version
        // 2.16.0, is installed beside it.
        m_fixture = std::make_unique<Fakes::PipelineFixture>(older);
        QVERIFY(m_fixture->installSdk());
        Fakes::SdkTree::Description newer;
        newer.internalVersion = 53;
        newer.version = QStringLiteral("2.16.0");
        const Fakes::SdkTree next(newer);
        QVERIFY(installOtherSdk(next, "next-sdk"));
        const Pr::Config config = request(AppApi::Cs_Dnc, {AppTemplate::EmptyDnc});
        QVERIFY(create(config));
        QByteArray build = Fakes::readFile(file("demo.csproj"));
        // The user's edits: the target framework set back to net5.0, and a marker line before the
        // closing tag.
        build.replace("net6.0", "net5.0").replace("</Project>", "  <!-- mine -->\n</Project>");
        QVERIFY(Fakes::writeFile(file("demo.csproj"), build));
        // The plugin source is overwritten too, and the configure must leave that text as written.
        QVERIFY(Fakes::writeFile(file("source/plugins/Acme/Tools/Tools.cpp"), "// my plugin\n"));

        QVERIFY(configure(config, "next-sdk"));

        // The edited file stays byte for byte; the regenerated version goes to demo.csproj.new
        // with net6.0 and keeps the user's marker line.
        QCOMPARE(Fakes::readFile(file("demo.csproj")), build);
        const QByteArray after = Fakes::readFile(file("demo.csproj.new"));
        QVERIFY2(after.contains("<TargetFramework>net6.0</TargetFramework>") && after.contains("<!-- mine -->"),
                 after.constData());
        QCOMPARE(Fakes::readFile(file("source/plugins/Acme/Tools/Tools.cpp")), QByteArray("// my plugin\n"));
        verifyNothingBesideTheProject();
    }

    void configureWithTheSameChoicesPlacesWhatCreationPlaced_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<QStringList>("templateFiles");
        QTest::addColumn<QStringList>("added");

        // The files of the template installed per API; the empty lists in the SDK rows mean no
        // template is installed and the SDK's own sources are used.
        const QStringList cpp{"README.txt", "data/project.world", "source/CMakeLists.txt",
                              "source/AppWorldLogic.cpp", "source/main.cpp"};
        const QStringList dotNet{"README.txt", "data/project.world", "project.csproj", "source/Program.cs"};
        // A project made from a template has its sources: a configure regenerates the
        // documentation files and the application template's includes, which it had not.
        QTest::newRow("empty C++ template") << AppApi::Cpp_CMake << AppTemplate::Empty << cpp
                                            << QStringList{"include/Brakmor.xml", "source/include/AppDefaults.h"};
        // A .NET template project expects no path to be reported as added.
        QTest::newRow(".NET template") << AppApi::Cs_Dnc << AppTemplate::EmptyDnc << dotNet << QStringList();
        QTest::newRow("C++ from the SDK") << AppApi::Cpp_CMake << AppTemplate::Empty << QStringList()
                                          << QStringList();
        QTest::newRow(".NET from the SDK") << AppApi::Cs_Dnc << AppTemplate::EmptyDnc << QStringList()
                                           << QStringList();
    }

    // A configure that changes nothing places the files and tags that the creation placed, and
    // where it places more, it names each.
    void configureWithTheSameChoicesPlacesWhatCreationPlaced()
    {
        QFETCH(AppApi, api);
        QFETCH(AppTemplate, appTemplate);
        QFETCH(QStringList, templateFiles);
        QFETCH(QStringList, added);
        Pr::Config config = m_fixture->request(root(), ID);
        config.appApi = api;
        config.appTemplates = {appTemplate};
        if (!templateFiles.isEmpty()) {
            const QByteArray id = "template_empty1.0.0_1linux";
            QVERIFY(m_fixture->installTemplate(m_parent->filePath("templates/empty"), id, templateFiles));
            config.templateId = id;
        }
        QVERIFY(create(config));
        const QStringList created = withoutProjectFile(root());
        // Must not be empty, or the later containment and difference checks would prove nothing.
        const QSet<QString> createdTags = savedFileList(projectFile()).getTags();
        QVERIFY(!createdTags.isEmpty());

        QStringList named;
        // named receives the paths the configure reports through filesAdded.
        QVERIFY(configure(config, m_fixture->sdkTree.sdk().id, {}, &named));

        QCOMPARE(named, added);
        // What the creation placed stays as it was; each entry more is named, or holds one.
        QStringList more = withoutProjectFile(root());
        // Lines hold more than the path, so removeOne fails for any created entry that is gone or
        // changed; whatever remains is new.
        for (const QString &line : created)
            QVERIFY2(more.removeOne(line), qPrintable(line));
        for (const QString &line : more) {
            // The path is the text before the first space of a snapshot line.
            const QString path = line.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(namedOrHoldsNamed(named, path), qPrintable(line));
        }
        const Pr::Private::FileList list = savedFileList(projectFile());
        const QSet<QString> tags = list.getTags();
        QVERIFY(tags.contains(createdTags));
        // Each tag only the configure brought may cover only named paths or folders holding them.
        for (const QString &tag : tags - createdTags) {
            for (const QString &path : list.findByTag(tag))
                QVERIFY2(namedOrHoldsNamed(named, path), qPrintable(tag + ' ' + path));
        }
    }

    // What an upgrade brings with its SDK is the SDK's, as all it replaces is: none of it is
    // named as an addition, though the project did not have it.
    void anUpgradeNamesNoneOfWhatItsSdkBrings()
    {
        Fakes::SdkTree::Description newer;
        newer.version = QStringLiteral("2.21.0");
        // The new SDK carries a copy manifest, so the upgrade brings README.txt and LICENSE.txt,
        // which creation on the old SDK did not place.
        newer.parts |= Fakes::SdkTree::Part::CopyManifest;
        const Fakes::SdkTree next(newer);
        QVERIFY(installOtherSdk(next, "next-sdk"));
        const Pr::Config config = request(AppApi::Cpp_CMake, {AppTemplate::Empty});
        QVERIFY(create(config));
        QVERIFY(!QFileInfo::exists(file("README.txt")));

        // The sentinel survives only if filesAdded never fires, so the final comparison proves
        // nothing was named.
        QStringList named{"not called"};
        QVERIFY(configure(config, "next-sdk", {}, &named));

        QVERIFY(QFileInfo::exists(file("README.txt")));
        QVERIFY(QFileInfo::exists(file("LICENSE.txt")));
        QCOMPARE(named, QStringList{"not called"});
    }

    // Another SDK path: both its forms are rewritten in the version beside the build file the user
    // changed, which stays as they left it; the user's lines are in both.
    void cmakeProjectToAnotherSdk()
    {
        const Fakes::SdkTree other;
        QVERIFY(installOtherSdk(other, "other-sdk"));
        const Pr::Config config = request(AppApi::Cpp_CMake, {AppTemplate::Empty});
        QVERIFY(create(config));
        const QString oldPath = m_fixture->sdkTree.path();
        QByteArray build = Fakes::readFile(file("source/CMakeLists.txt"));
        // User lines holding the old SDK path in both its forward-slash and its backslash form.
        build += "# mine\nset(MY_SDK " + oldPath.toUtf8() + "/include)\nset(MY_SDK_WINDOWS "
                 + QString(oldPath).replace('/', '\\').toUtf8() + "\\lib)\n";
        QVERIFY(Fakes::writeFile(file("source/CMakeLists.txt"), build));

        QVERIFY(configure(config, "other-sdk"));

        QCOMPARE(Fakes::readFile(file("source/CMakeLists.txt")), build);
        const QByteArray after = Fakes::readFile(file("source/CMakeLists.txt.new"));
        // In the .new version both forms become the other SDK's path as it stands, with the user's
        // suffixes kept, and the old path must appear nowhere.
        QVERIFY2(after.contains("# mine\nset(MY_SDK " + other.path().toUtf8() + "/include)\nset(MY_SDK_WINDOWS "
                                + other.path().toUtf8() + "\\lib)\n"),
                 after.constData());
        QVERIFY(!after.contains(oldPath.toUtf8()));
        verifyEditorPlugin();
        verifyNothingBesideTheProject();
    }
};

QTEST_GUILESS_MAIN(tst_ProjectSourcesRun)
#include "tst_projectsourcesrun.moc"
