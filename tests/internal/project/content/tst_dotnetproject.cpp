/*
 * Tests the steps that prepare and build a C# project. One part parses configuration conditions
 * and maps each configuration to its HintPath dependencies. compileProject keeps only the
 * configurations whose dependencies exist, prunes the .csproj and .sln to them, and runs "dotnet
 * build" for each. escapeApostrophes and the task factory functions are tested too. init gives
 * each test a fresh temporary folder, an empty FileList and a fake dotnet alone on PATH, which
 * logs every run for runs() and builds() to read; FAKE_* variables set its version output, exit
 * code, delay and printed text. makeProject lays out App from the fixture files, and other tests
 * check which files the build may rewrite, the user's edits, links, pipes, and unreadable or
 * unwritable files.
 */
#include <project/Project.h>
#include <project/content/CSharpProjects.h>
#include <project/content/Data.h>
#include <project/content/private/CsProjConfigurations.h>
#include <project/content/private/DotNetProject.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <pugixml.hpp>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CsProj = Pr::Private::CsProj;

namespace {

// The project id in the fixture solution's configuration lines; solutionWithout puts it where a
// line has "#".
const QString PROJECT_ID = QStringLiteral("{6A8C1B2E-3F4D-4E5A-9B7C-0D1E2F3A4B5C}");
// Variables of the fake "dotnet" that a test may set; each test starts without them.
const char *const FAKE_VARIABLES[] = {"FAKE_DOTNET_VERSION", "FAKE_DOTNET_BUILD_EXIT",
                                      "FAKE_DOTNET_BUILD_SLEEP_MS", "FAKE_DOTNET_BUILD_STDOUT",
                                      "FAKE_DOTNET_BUILD_STDERR"};

QByteArray fixture(const QString &name)
{
    return Fakes::readFile(QFINDTESTDATA("csproj/" + name));
}

// The fixture solution without the lines of the configurations named.
QByteArray solutionWithout(const QStringList &configurations)
{
    QByteArray expected = fixture("App.sln");
    for (const QString &name : configurations) {
        // Each configuration has three solution lines, with "@" for its name, "#" for PROJECT_ID
        // and CRLF endings as in the fixture. For "Release" the first line becomes
        // "\t\tRelease|Any CPU = Release|Any CPU\r\n".
        for (QString line : {QStringLiteral("\t\t@|Any CPU = @|Any CPU\r\n"),
                             QStringLiteral("\t\t#.@|Any CPU.ActiveCfg = @|Any CPU\r\n"),
                             QStringLiteral("\t\t#.@|Any CPU.Build.0 = @|Any CPU\r\n")}) {
            const QByteArray bytes = line.replace('@', name).replace('#', PROJECT_ID).toUtf8();
            // A missing line returns a message in place of the solution, so the comparison fails
            // and shows which line was missing.
            if (!expected.contains(bytes))
                return "fixture line missing: " + bytes;
            expected.replace(bytes, "");
        }
    }
    return expected;
}

// The conditions of the project's elements in document order, "-" for an element without one.
QStringList conditions(const pugi::xml_document &document)
{
    QStringList result;
    for (const pugi::xml_node &child : document.child("Project").children()) {
        // Only element children of Project count; comments and text between them are skipped.
        if (child.type() == pugi::node_element) {
            const pugi::xml_attribute condition = child.attribute("Condition");
            result << (condition ? QString::fromUtf8(condition.value()) : QStringLiteral("-"));
        }
    }
    return result;
}

// The spaced form the parser accepts; condition("Debug") gives "'$(Configuration)' == 'Debug'".
QString condition(const QString &configuration)
{
    return QStringLiteral("'$(Configuration)' == '%1'").arg(configuration);
}

// A condition on configuration and platform together. The parser takes no configuration name from
// it (see "platform pair"), so compileProject keeps its element in every row.
const QString PLATFORM_PAIR = QStringLiteral("'$(Configuration)|$(Platform)' == 'Release|AnyCPU'");

// The image generator configuration that the IgEdit step reads, relative to the project root.
const QString IG_CONFIG = QStringLiteral("data/ig_config.xml");

// The steps that read a file of the project, each queued as the task factory queues it.
enum class FileStep { FixUp, Compile, IgEdit };

} // namespace

// Registers FileStep so that it can be a QTest data column.
Q_DECLARE_METATYPE(FileStep)

class tst_DotNetProject : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // The record of the run the fix-ups are part of.
    Pr::Private::FileList m_list;
    // Declared before m_fs, which takes it in its initializer: members are built in declaration
    // order.
    Fakes::ConfigFile m_configFile;
    Fakes::FileSystem m_fs{m_configFile};
    // The system's search path, which init replaces by the fake dotnet's folder.
    const QByteArray m_systemPath = qgetenv("PATH");

    QString root() const { return m_tmp->filePath(QStringLiteral("App")); }
    QString projectFile(const QString &name) const { return QDir(root()).filePath(name); }
    QString logPath() const { return m_tmp->filePath(QStringLiteral("runs.log")); }
    QString pathFolder() const { return m_tmp->filePath(QStringLiteral("path")); }

    // Every run of the fake program recorded in the log, in the order they ran.
    QVector<Fakes::ProgramRun> runs() const { return Fakes::readProgramRuns(logPath()); }

    // The arguments of each recorded build.
    QVector<QStringList> builds() const
    {
        QVector<QStringList> result;
        for (const Fakes::ProgramRun &run : runs()) {
            // Version probes and other runs are left out; only runs whose first argument is
            // "build" count.
            if (run.arguments.value(0) == QLatin1String("build"))
                result << run.arguments;
        }
        return result;
    }

    // The argument list a build is expected to get, with the project file's absolute path. For
    // example, ("Debug", true) gives: build <root>/App.csproj -c Debug --disable-build-servers.
    QStringList buildArguments(const QString &configuration, bool disableBuildServers) const
    {
        QStringList arguments = {"build", projectFile("App.csproj"), "-c", configuration};
        if (disableBuildServers)
            arguments << "--disable-build-servers";
        return arguments;
    }

    // The binaries go under App/bin, and they decide which configurations resolve.
    bool makeProject(const QStringList &binaries)
    {
        QStringList entries = {"App/source/"};
        for (const QString &binary : binaries)
            entries << "App/bin/" + binary;
        // Placed by the run that compiles them.
        m_list.add("App.csproj");
        m_list.add("App.sln");
        // The fixture project and solution overwrite nothing, since the tree holds only folders
        // and binaries.
        return Fakes::makeTree(m_tmp->path(), entries)
               && Fakes::writeFile(projectFile("App.csproj"), fixture("App.csproj"))
               && Fakes::writeFile(projectFile("App.sln"), fixture("App.sln"));
    }

private Q_SLOTS:
    void init()
    {
        // A fresh folder per test, so the run log and the project start empty.
        m_tmp = std::make_unique<QTemporaryDir>();
        m_list = Pr::Private::FileList();
        QVERIFY(!Fakes::installFakeProgram(pathFolder(), "dotnet").isEmpty());
        // PATH holds only the fake's folder, so no other dotnet can be found.
        qputenv("PATH", pathFolder().toLocal8Bit());
        qputenv("FAKE_PROGRAM_LOG", logPath().toLocal8Bit());
        // Leftover values from an earlier test would change the fake's output, so each one is
        // cleared.
        for (const char *variable : FAKE_VARIABLES)
            qunsetenv(variable);
    }

    void configurationConditions_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("configuration");

        // Accepted: spaces or none around "==", and more text after white space. Refused: a
        // leading space, text glued on, an empty name, or another property.
        QTest::newRow("spaced") << condition("Debug") << "Debug";
        QTest::newRow("tight") << "'$(Configuration)'=='Release'"
                               << "Release";
        QTest::newRow("more after white space") << "'$(Configuration)' == 'Debug' And '$(X)' == ''"
                                                << "Debug";
        QTest::newRow("platform pair") << PLATFORM_PAIR << QString();
        QTest::newRow("another property") << "'$(Platform)' == 'x64'" << QString();
        QTest::newRow("leading space") << " " + condition("Debug") << QString();
        QTest::newRow("glued to more") << condition("Debug") + "And" << QString();
        QTest::newRow("empty name") << condition("") << QString();
    }

    void configurationConditions()
    {
        QFETCH(QString, condition);
        QFETCH(QString, configuration);

        pugi::xml_document document;
        pugi::xml_attribute attribute = document.append_child("ItemGroup").append_attribute("Condition");
        attribute.set_value(condition.toUtf8().constData());
        // An empty optional reads as an empty string, so the rows that expect an empty name check
        // that nothing was parsed.
        QCOMPARE(CsProj::tryParseConfigurationName(attribute).value_or(QString()), configuration);
    }

    void configurationsResolveByTheirHintPaths()
    {
        // The second Release group replaces the first, so old.dll is no dependency. A reference
        // without a HintPath, a package reference, and a PropertyGroup add nothing, which leaves
        // two keys. The bin variable at a path's start becomes "bin/", and backslashes become
        // slashes; the same variable in other letter case in mid-path stays as text.
        const char *text = R"(<Project>
            <ItemGroup Condition="'$(Configuration)' == 'Release'">
                <Reference Include="A"><HintPath>$(BrakmorBin)\old.dll</HintPath></Reference>
            </ItemGroup>
            <ItemGroup Condition="'$(Configuration)' == 'Release'">
                <Reference Include="Framework" />
                <Reference Include="B"><HintPath>$(BrakmorBin)\BrakmorSharp_x64.dll</HintPath></Reference>
                <Reference Include="C"><HintPath>lib\$(brakmorbin)\c.dll</HintPath></Reference>
            </ItemGroup>
            <ItemGroup Condition="'$(Configuration)' == 'Check'">
                <PackageReference Include="Tool" />
            </ItemGroup>
            <PropertyGroup Condition="'$(Configuration)' == 'Profile'" />
        </Project>)";
        pugi::xml_document document;
        QVERIFY(document.load_string(text));

        const CsProj::ConfigurationDependencies map =
            CsProj::parseConfigurationToDependenciesMap(document.child("Project"));
        QCOMPARE(map.keys().size(), 2);
        QCOMPARE(map.value("Release"),
                 QStringList({"bin/BrakmorSharp_x64.dll", "lib/$(brakmorbin)/c.dll"}));
        QCOMPARE(map.value("Check"), QStringList());

        QVERIFY(Fakes::makeTree(m_tmp->path(), {"bin/BrakmorSharp_x64.dll", "bin/old.dll"}));
        // Release still lacks lib/$(brakmorbin)/c.dll, so only Check resolves, since it has no
        // dependencies; old.dll plays no part.
        QCOMPARE(CsProj::findResolvedConfigurations(m_tmp->path(), map), QStringList({"Check"}));
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"lib/$(brakmorbin)/c.dll"}));
        // Once the literal folder exists, Release resolves too.
        QCOMPARE(CsProj::findResolvedConfigurations(m_tmp->path(), map),
                 QStringList({"Check", "Release"}));
    }

    void compileKeepsWhatTheProjectCanBuild_data()
    {
        QTest::addColumn<QStringList>("binaries");
        QTest::addColumn<QStringList>("resolved");
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QString>("configurations");
        QTest::addColumn<QStringList>("droppedFromSolution");

        // The fixture has Debug, Release and Profile. The x64d binary resolves Debug and x64
        // resolves Release, while Profile never resolves and always leaves the solution. Each
        // dropped configuration's elements leave the project file.
        QTest::newRow("both assemblies")
            << QStringList{"BrakmorSharp_x64d.dll", "BrakmorSharp_x64.dll"}
            << QStringList{"Debug", "Release"}
            << QStringList{"-", condition("Debug"), condition("Release"), PLATFORM_PAIR,
                           condition("Debug"), condition("Release"), "-"}
            << "Debug;Release" << QStringList{"Profile"};
        QTest::newRow("release assembly missing")
            << QStringList{"BrakmorSharp_x64d.dll"} << QStringList{"Debug"}
            << QStringList{"-", condition("Debug"), PLATFORM_PAIR, condition("Debug"), "-"}
            << "Debug" << QStringList{"Release", "Profile"};
        QTest::newRow("release only")
            << QStringList{"BrakmorSharp_x64.dll"} << QStringList{"Release"}
            << QStringList{"-", condition("Release"), PLATFORM_PAIR, condition("Release"), "-"}
            << "Release" << QStringList{"Debug", "Profile"};
    }

    void compileKeepsWhatTheProjectCanBuild()
    {
        QFETCH(QStringList, binaries);
        QFETCH(QStringList, resolved);
        QFETCH(QStringList, conditions);
        QFETCH(QString, configurations);
        QFETCH(QStringList, droppedFromSolution);
        QVERIFY(makeProject(binaries));

        // compileProject returns true once its rewrites and builds are done.
        QVERIFY(CsProj::compileProject(root(), "App", m_list));

        pugi::xml_document document;
        QVERIFY(document.load_file(QFile::encodeName(projectFile("App.csproj")).constData()));
        QCOMPARE(::conditions(document), conditions);
        // The Configurations property lists the kept configurations joined by ";".
        QCOMPARE(QString::fromUtf8(document.child("Project").child("PropertyGroup").child_value("Configurations")),
                 configurations);
        QCOMPARE(Fakes::readFile(projectFile("App.sln")), solutionWithout(droppedFromSolution));

        QVector<QStringList> expected;
        for (const QString &configuration : resolved)
            expected << buildArguments(configuration, true);
        QCOMPARE(builds(), expected);
        // The canonical path is used because the fake records its working folder resolved, and
        // each build must run in the project folder.
        const QString folder = QFileInfo(root()).canonicalFilePath();
        for (const Fakes::ProgramRun &run : runs()) {
            QCOMPARE(run.program, QStringLiteral("dotnet"));
            if (run.arguments.value(0) == QLatin1String("build"))
                QCOMPARE(run.workingFolder, folder);
        }
        // The version probe always runs before any build.
        QCOMPARE(runs().first().arguments, QStringList{"--version"});
    }

    // The build writes its output into the folder of each configuration it built and into the
    // intermediate folder: what else changes while it runs, such as the engine's files beside its
    // output and the SDK's folders the configure copies below the binaries folder, is not its
    // rewrite, and stays the user's.
    void theBuildRewritesOnlyItsOutput_data()
    {
        // The columns are the path looked at, whether it is the build's to rewrite, the platform
        // the project names as its default, and the platform from the environment.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("rewritten");
        // The platform the project names as its default, and the one the environment gives.
        QTest::addColumn<QByteArray>("projectPlatform");
        QTest::addColumn<QByteArray>("environmentPlatform");
        QTest::newRow("its output") << "bin/Debug/net6.0/App.dll" << true << QByteArray() << QByteArray();
        QTest::newRow("an intermediate file") << "obj/project.assets.json" << true << QByteArray() << QByteArray();
        QTest::newRow("an engine file beside the output") << "bin/BrakmorSharp_x64.xml" << false << QByteArray()
                                                          << QByteArray();
        QTest::newRow("a folder of the SDK's files") << "bin/gdaldata/gcs.csv" << false << QByteArray() << QByteArray();
        QTest::newRow("the SDK's scripts") << "bin/anim_scripts/walk.lua" << false << QByteArray() << QByteArray();
        QTest::newRow("a configuration not built") << "bin/Release/net6.0/App.dll" << false << QByteArray()
                                                   << QByteArray();
        QTest::newRow("a source") << "source/App.cs" << false << QByteArray() << QByteArray();
        QTest::newRow("the project file") << "App.csproj" << false << QByteArray() << QByteArray();
        const QByteArray x64 = "x64";
        QTest::newRow("its output for the project's platform") << "bin/x64/Debug/net6.0/App.dll" << true << x64
                                                               << QByteArray();
        QTest::newRow("its output for the environment's platform")
            << "bin/ARM64/Debug/net6.0/App.dll" << true << QByteArray() << QByteArray("ARM64");
        QTest::newRow("the environment's platform over the project's default")
            << "bin/ARM64/Debug/net6.0/App.dll" << true << x64 << QByteArray("ARM64");
        QTest::newRow("an intermediate file of the platform") << "obj/x64/Debug/net6.0/App.dll" << true << x64
                                                              << QByteArray();
        QTest::newRow("another platform's output") << "bin/x86/Debug/net6.0/App.dll" << false << x64 << QByteArray();
        QTest::newRow("the output without a platform, built for one")
            << "bin/Debug/net6.0/App.dll" << false << x64 << QByteArray();
        QTest::newRow("a folder of the SDK's files, built for a platform") << "bin/gdaldata/gcs.csv" << false << x64
                                                                           << QByteArray();
        QTest::newRow("a configuration not built, for the platform")
            << "bin/x64/Release/net6.0/App.dll" << false << x64 << QByteArray();
        // AnyCPU output has no platform folder, so the plain configuration folder is the build's.
        QTest::newRow("any CPU, which has no folder of its own")
            << "bin/Debug/net6.0/App.dll" << true << QByteArray("AnyCPU") << QByteArray();
        // A platform that is no plain name names no folder of the build's: it takes nothing back.
        QTest::newRow("a platform of shell text") << "bin/$(touch PWNED)/Debug/net6.0/App.dll" << false
                                                  << QByteArray() << QByteArray("$(touch PWNED)");
    }

    void theBuildRewritesOnlyItsOutput()
    {
        QFETCH(QString, path);
        QFETCH(bool, rewritten);
        QFETCH(QByteArray, projectPlatform);
        QFETCH(QByteArray, environmentPlatform);
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        if (!projectPlatform.isEmpty()) {
            QByteArray project = fixture("App.csproj");
            // The project platform goes in as a default Platform property placed before
            // OutputType.
            project.replace("<OutputType>", "<Platform Condition=\"'$(Platform)' == ''\">" + projectPlatform
                                                + "</Platform>\n\t\t<OutputType>");
            QVERIFY(Fakes::writeFile(projectFile("App.csproj"), project));
        }
        // Platform is unset when the test ends, even on failure, so it does not leak into later
        // tests.
        const auto environment = qScopeGuard([] { qunsetenv("Platform"); });
        if (!environmentPlatform.isEmpty())
            qputenv("Platform", environmentPlatform);
        Pr::Config config;
        config.name = "App";
        config.appApi = Pr::AppApi::Cs_Dnc;
        config.path = root();
        // The recorder shares m_list, so the queued task sees App.csproj and App.sln as placed by
        // the run.
        Fakes::RecordingBuilder recorder(root(), m_fs, &m_list);
        Pr::Private::appendCompileProjectTasks(recorder, config, Pr::Sdk());
        // The compile step is queued as a single plain task.
        QCOMPARE(recorder.operations(), QStringList{"append"});
        const Fakes::RecordingBuilder::Call build = recorder.calls().first();
        QVERIFY(build.task->letsProgramsWrite());
        // Before the build, every path it may come to rewrite is looked at for the user's edits.
        const bool lookedAtBefore = build.task->programsMayRewrite(path);

        // The build runs only after the path was asked about, matching the existing comment above.
        QVERIFY(build.run());

        // Any path the build may rewrite must already have been looked at before it ran, so an
        // edit the user made before the build can still be told apart.
        QVERIFY(lookedAtBefore || !rewritten);

        QCOMPARE(builds(), QVector<QStringList>{buildArguments("Debug", true)});
        // After the build, only the built configuration's output folder and the intermediate
        // folder count as rewritten. When a platform applies, its folder counts; the environment's
        // platform wins over the project's default.
        QCOMPARE(build.task->programsMayRewrite(path), rewritten);
    }

    // A file the run placed in the build's output folder or intermediate folder that the user
    // edits before the build starts stays theirs, whatever the build writes there: the next run
    // keeps it and writes its version beside it. What the build alone rewrote is its own.
    void anEditBeforeTheBuildStaysTheUsers_data()
    {
        // placed is where the run copies engine.dll, platform is set in the environment, edited
        // makes the user append a line before the build, and rebuilt makes the build append its
        // own line.
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("rebuilt");
        const QString output = QStringLiteral("bin/Debug/net6.0/BrakmorSharp_x64d.dll");
        const QString platformOutput = QStringLiteral("bin/x64/Debug/net6.0/BrakmorSharp_x64d.dll");
        const QByteArray x64 = "x64";
        QTest::newRow("edited in the output folder") << output << QByteArray() << true << false;
        QTest::newRow("edited in the platform's output folder") << platformOutput << x64 << true << false;
        QTest::newRow("edited in the intermediate folder") << "obj/project.assets.json" << QByteArray() << true
                                                           << false;
        QTest::newRow("edited, then rewritten by the build") << output << QByteArray() << true << true;
        QTest::newRow("edited for the platform, then rewritten by the build") << platformOutput << x64 << true
                                                                              << true;
        QTest::newRow("rewritten by the build") << output << QByteArray() << false << true;
        QTest::newRow("rewritten by the build for the platform") << platformOutput << x64 << false << true;
    }

    void anEditBeforeTheBuildStaysTheUsers()
    {
        QFETCH(QString, placed);
        QFETCH(QByteArray, platform);
        QFETCH(bool, edited);
        QFETCH(bool, rebuilt);
        // The folder the runs copy from: engine.dll, and the fixture project and solution.
        const QString sdk = m_tmp->filePath(QStringLiteral("sdk"));
        QVERIFY(Fakes::makeTree(sdk, {"engine.dll"}));
        QVERIFY(Fakes::writeFile(sdk + "/App.csproj", fixture("App.csproj")));
        QVERIFY(Fakes::writeFile(sdk + "/App.sln", fixture("App.sln")));
        QVERIFY(QDir().mkpath(root()));
        const QString file = projectFile(placed);
        // Both variables are unset at the end, even on failure.
        const auto environment = qScopeGuard([] {
            qunsetenv("Platform");
            qunsetenv("FAKE_DOTNET_BUILD_APPEND_TO");
        });
        if (!platform.isEmpty())
            qputenv("Platform", platform);
        if (rebuilt)
            qputenv("FAKE_DOTNET_BUILD_APPEND_TO", QFile::encodeName(file));
        Pr::Config config;
        config.name = "App";
        config.appApi = Pr::AppApi::Cs_Dnc;
        config.path = root();
        Pr::Project project;
        // These values go into App.project, which appendSaveProjectFile writes at the end of each
        // run.
        project.id = "b5c0d2e4-0000-4000-8000-000000000101";
        project.osConfig(Utils::OsType::Linux).sdk.id = "sdk_linux_2.19";
        project.osConfig(Utils::OsType::Linux).sdk.version = "2.19.0";
        // On the run's worker: checked once the run ended.
        bool userEdited = false;
        // Queues one run on a task that starts from the given file list. Both runs create bin and
        // the placed file's folder, copy engine.dll to bin and to placed, compute hashes and save
        // the project file. Only the first run copies the project and solution, makes the user's
        // edit and builds.
        const auto runOnce = [&](const Pr::Private::FileList &list, bool first) {
            auto task = std::make_unique<Pr::Private::ProjectProcessingTask>(
                root(), std::make_unique<Pr::Private::FileList>(list), m_fs, Utils::OsType::Linux, false);
            // The build prunes the project's files, which the next run leaves as they are.
            for (const QString &name : QStringList{"App.csproj", "App.sln"}) {
                // Only the first run places these files; the second leaves them as the build
                // pruned them.
                if (first)
                    task->appendCopyFile(Pr::Private::CopySource(sdk + "/" + name), name, "t");
            }
            task->appendCreateDir("bin", "t");
            task->appendCreateDir(QFileInfo(placed).path(), "t");
            task->appendCopyFile(Pr::Private::CopySource(sdk + "/engine.dll"), "bin/BrakmorSharp_x64d.dll", "t");
            task->appendCopyFile(Pr::Private::CopySource(sdk + "/engine.dll"), placed, "t");
            // The edit is queued after the copy and before the build, so it lands between placing
            // the file and building.
            if (first && edited)
                task->append([&] { userEdited = Fakes::appendFile(file, "the user's line\n"); });
            if (first)
                Pr::Private::appendCompileProjectTasks(*task, config, Pr::Sdk());
            // Hashes are computed only after the build, in each run.
            task->appendComputeHashesTask();
            task->appendSaveProjectFile(project, projectFile("App.project"));
            return task;
        };
        const auto first = runOnce(Pr::Private::FileList(), true);
        QCOMPARE(BuilderCalls::runWithin(*first, root()), 0);
        QCOMPARE(userEdited, edited);
        QCOMPARE(builds(), QVector<QStringList>{buildArguments("Debug", true)});
        const QByteArray left = Fakes::readFile(file);
        // The file holds the copy, then the user's line, then the build's line, each only when its
        // row asks for it.
        QCOMPARE(left, QByteArray("engine.dll") + (edited ? "the user's line\n" : "")
                           + (rebuilt ? "rewritten by dotnet\n" : ""));
        // The second run does not build, but the variable is cleared before it all the same.
        qunsetenv("FAKE_DOTNET_BUILD_APPEND_TO");
        // Everything of the project but the file and its side file, and the project file, which
        // records the run.
        const QRegularExpression others(QStringLiteral("^(?!%1[ .]|App\\.project )")
                                            .arg(QRegularExpression::escape(placed)));
        // The regex keeps the snapshot lines that do not begin with the placed path followed by a
        // space or a dot, nor with "App.project ". That leaves out the file, its ".new" side file
        // and the project file.
        const QStringList before = Fakes::snapshotTree(root()).filter(others);

        // The second run starts from the first run's registry and does not build.
        const auto next = runOnce(*first->registry(), false);
        QCOMPARE(BuilderCalls::runWithin(*next, root()), 0);

        QCOMPARE(Fakes::snapshotTree(root()).filter(others), before);
        // The user's version stays and the run's copy lands beside it as ".new", which keptChanges
        // reports. A file only the build rewrote goes back to the run's copy, with no side file.
        if (edited) {
            QCOMPARE(Fakes::readFile(file), left);
            QCOMPARE(Fakes::readFile(file + ".new"), "engine.dll");
            QCOMPARE(next->keptChanges(), (QVector<QPair<QString, QString>>{{placed, placed + ".new"}}));
        } else {
            QCOMPARE(Fakes::readFile(file), "engine.dll");
            QVERIFY(!QFileInfo::exists(file + ".new"));
            QCOMPARE(next->keptChanges(), (QVector<QPair<QString, QString>>{}));
        }
    }

    void theRewrittenProjectKeepsCommentsAndDeclaration()
    {
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll", "BrakmorSharp_x64.dll"}));

        CsProj::compileProject(root(), "App", m_list);

        const QByteArray written = Fakes::readFile(projectFile("App.csproj"));
        // The XML declaration and the top comment are kept, in their place before Project.
        QVERIFY2(written.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                    "<!-- The application project: its configurations follow the "
                                    "engine assemblies in bin -->\n<Project"),
                 written.constData());
        QVERIFY(written.contains("\t\t<!-- the release build of the engine assembly -->\n"));
        // Apostrophes in attribute values are written as &apos;, so no raw apostrophe remains
        // anywhere and there is still exactly one declaration.
        QVERIFY(written.contains("Condition=\"&apos;$(Configuration)&apos; == &apos;Debug&apos;\""));
        QVERIFY(!written.contains('\''));
        QCOMPARE(written.count("<?xml"), 1);
    }

    // The rewrite escapes what the tooling reads as text and leaves every other byte of markup.
    void theRewriteEscapesOnlyTextAndValues()
    {
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll", "BrakmorSharp_x64.dll"}));
        QByteArray content = fixture("App.csproj");
        const QByteArray extra = "\t<Target Name='Note'>\n"
                                 "\t\t<Message Text=\"it's\">it's</Message>\n"
                                 "\t\t<Exec Command=\"run\"><![CDATA[echo 'x' > out]]></Exec>\n"
                                 "\t\t<!-- it's kept -->\n"
                                 "\t\t<?note 'as is'?>\n"
                                 "\t</Target>\n";
        // The root element now uses single quotes around its attribute value.
        content.replace("<Project Sdk=\"Microsoft.NET.Sdk\">", "<Project Sdk='Microsoft.NET.Sdk'>");
        content.replace("</Project>", extra + "</Project>");
        QVERIFY(Fakes::writeFile(projectFile("App.csproj"), content));

        CsProj::compileProject(root(), "App", m_list);

        const QByteArray written = Fakes::readFile(projectFile("App.csproj"));
        // CDATA, comments and processing instructions are kept byte for byte. Apostrophes in
        // double-quoted values and in element text become &apos;.
        for (const QByteArray &kept : {QByteArray("<![CDATA[echo 'x' > out]]>"),
                                       QByteArray("<!-- it's kept -->"), QByteArray("<?note 'as is'?>"),
                                       QByteArray("<Message Text=\"it&apos;s\">it&apos;s</Message>")})
            QVERIFY2(written.contains(kept), written.constData());
        pugi::xml_document document;
        QVERIFY(document.load_buffer(written.constData(), size_t(written.size())));
        // Parsed back, the values and the CDATA text are what was written.
        QCOMPARE(document.child("Project").attribute("Sdk").value(), "Microsoft.NET.Sdk");
        QCOMPARE(document.child("Project").child("Target").child("Exec").text().get(), "echo 'x' > out");

        // escapeApostrophes leaves the output of compileProject byte for byte as it is.
        CsProj::escapeApostrophes(root(), "App.csproj", m_list);
        QCOMPARE(Fakes::readFile(projectFile("App.csproj")), written);
    }

    void nothingResolvedBuildsNothing()
    {
        // No binaries means no configuration resolves.
        QVERIFY(makeProject({}));

        CsProj::compileProject(root(), "App", m_list);

        // The solution stays as it was, while the project file loses every element conditioned on
        // a configuration.
        QCOMPARE(Fakes::readFile(projectFile("App.sln")), fixture("App.sln"));
        pugi::xml_document document;
        QVERIFY(document.load_file(QFile::encodeName(projectFile("App.csproj")).constData()));
        // Only the unconditional elements and the platform pair remain, and Configurations is
        // empty.
        QCOMPARE(::conditions(document), QStringList({"-", PLATFORM_PAIR, "-"}));
        QCOMPARE(document.child("Project").child("PropertyGroup").child_value("Configurations"),
                 "");
        // Only the version probe ran; nothing was built.
        QCOMPARE(runs().size(), 1);
        QCOMPARE(runs().first().arguments, QStringList{"--version"});
    }

    void buildServersFollowTheSdkVersion_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("disableBuildServers");

        // Versions from 7 on get --disable-build-servers, and text after the version is ignored.
        // Version 6 and empty output do not get it.
        QTest::newRow("7.0.100") << QByteArray("7.0.100") << true;
        QTest::newRow("8.0.1 with text after") << QByteArray("8.0.1 [preview]") << true;
        QTest::newRow("6.0.400") << QByteArray("6.0.400") << false;
        QTest::newRow("nothing printed") << QByteArray("") << false;
    }

    void buildServersFollowTheSdkVersion()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, disableBuildServers);
        qputenv("FAKE_DOTNET_VERSION", version);
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));

        CsProj::compileProject(root(), "App", m_list);

        QCOMPARE(builds(), QVector<QStringList>{buildArguments("Debug", disableBuildServers)});
    }

    void aMissingDotnetIsReportedAndTheFilesArePrunedAnyway()
    {
        // With the fake removed, PATH holds no dotnet at all.
        QVERIFY(QFile::remove(QDir(pathFolder()).filePath("dotnet")));
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        Fakes::LogCapture log;

        CsProj::compileProject(root(), "App", m_list);

        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList(QStringLiteral("The .NET SDK (\"dotnet\") was not found on the search "
                                            "path: the project %1 was not built")
                                 .arg(projectFile("App.csproj"))));
        QVERIFY(runs().isEmpty());
        // The files are pruned all the same: with only the debug binary, Release and Profile leave
        // the solution and the project file.
        QCOMPARE(Fakes::readFile(projectFile("App.sln")), solutionWithout({"Release", "Profile"}));
        QVERIFY(!Fakes::readFile(projectFile("App.csproj")).contains("&apos;Release&apos;"));
    }

    void failedBuildsAreWarnings_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("limitMs");

        // A loaded machine may take more than the short limit just to start the stand-in.
        QTest::newRow("exit code") << QByteArray("FAKE_DOTNET_BUILD_EXIT") << QByteArray("1")
                                   << "exit code 1" << 60000;
        // The fake sleeps for 20 s against a 200 ms limit, so the build is killed.
        QTest::newRow("time-out") << QByteArray("FAKE_DOTNET_BUILD_SLEEP_MS") << QByteArray("20000")
                                  << "it did not end within 200 ms and was killed" << 200;
    }

    void failedBuildsAreWarnings()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, reason);
        QFETCH(int, limitMs);
        qputenv(variable, value);
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll", "BrakmorSharp_x64.dll"}));
        Fakes::LogCapture log;

        // The fourth argument is each build's time limit in milliseconds.
        CsProj::compileProject(root(), "App", m_list, limitMs);

        // Each configuration fails with its own warning, and the Release build is still tried
        // after Debug fails.
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList({"The Debug configuration of App.csproj was not built: " + reason,
                              "The Release configuration of App.csproj was not built: " + reason}));
        // A killed build may not have come as far as writing its record.
        if (variable == "FAKE_DOTNET_BUILD_EXIT")
            QCOMPARE(builds().size(), 2);
    }

    // A build killed at its time limit takes the programs it started with it: none of them writes
    // into the project once the step ended, over what the user does there after the run.
    void aBuildKilledAtItsLimitLeavesNothingOfItsOwnRunning()
    {
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        const QString held = m_tmp->filePath(QStringLiteral("held"));
        const QString ready = m_tmp->filePath(QStringLiteral("ready"));
        const QString late = projectFile(QStringLiteral("late.txt"));
        // The fifo is held open for writing by whatever the build starts, and read here to see
        // when the last of them is gone.
        QCOMPARE(::mkfifo(QFile::encodeName(held).constData(), 0600), 0);
        // As a compiler the build runs: started by it, it holds the pipe open while it works and
        // writes its output at its end.
        const QString dotnet = QDir(pathFolder()).filePath(QStringLiteral("dotnet"));
        QVERIFY(QFile::remove(dotnet));
        // For --version the script prints a version. Otherwise a background subshell holds the
        // fifo on descriptor 3, creates the ready file, sleeps 30 s and then appends to late.txt,
        // while the script waits for the ready file and sleeps.
        QVERIFY(Fakes::writeFile(dotnet, QStringLiteral("#!/bin/sh\n"
                                                       "PATH=/usr/bin:/bin\n"
                                                       "if [ \"$1\" = --version ]; then echo 7.0.100; exit 0; fi\n"
                                                       "( exec 3>'%1'; : >'%2'; sleep 30; echo late >>'%3' ) &\n"
                                                       "while [ ! -e '%2' ]; do sleep 0.01; done\n"
                                                       "sleep 30\n")
                                             .arg(held, ready, late)
                                             .toUtf8()));
        QVERIFY(QFile::setPermissions(dotnet, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // O_NONBLOCK lets the read end open before any writer exists; O_CLOEXEC keeps the
        // descriptor out of the programs the build starts.
        const int pipe = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(pipe >= 0);
        const auto closed = qScopeGuard([pipe] { ::close(pipe); });

        // A 5000 ms limit kills the build long before either 30 s sleep ends.
        CsProj::compileProject(root(), "App", m_list, 5000);

        QVERIFY(QFileInfo::exists(ready));
        // The pipe ends once nothing the build started holds it.
        QCOMPARE(::fcntl(pipe, F_SETFL, 0), 0);
        // The F_SETFL call above cleared O_NONBLOCK, so this read waits for data or end of file.
        char byte = 0;
        // read returns 0 only once no writer holds the fifo. A surviving subshell would keep this
        // loop waiting through its sleep and then write late.txt.
        while (::read(pipe, &byte, 1) > 0) {
        }
        QVERIFY(!QFileInfo::exists(late));
    }

    void buildOutputGoesToTheLog()
    {
        qputenv("FAKE_DOTNET_BUILD_STDOUT", "Build succeeded.\n");
        qputenv("FAKE_DOTNET_BUILD_STDERR", "warning CS0168: unused\n");
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        Fakes::LogCapture log;

        CsProj::compileProject(root(), "App", m_list);

        // The build's stdout lines are logged as info and its stderr lines as warnings in the
        // default category, without their line feeds. The Project category gets only the detected
        // version, which the fake prints as 7.0.100 by default.
        QCOMPARE(log.texts(QtInfoMsg, "default"), QStringList{"Build succeeded."});
        QCOMPARE(log.texts(QtWarningMsg, "default"), QStringList{"warning CS0168: unused"});
        QVERIFY(log.texts(QtWarningMsg, "Project").isEmpty());
        QCOMPARE(log.texts(QtInfoMsg, "Project"), QStringList{"Detected .NET SDK version: 7.0.100"});
    }

    void aProjectFileThatDoesNotLoadIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("description");

        // The description is the parser's status text for each case.
        QTest::newRow("malformed") << QByteArray("<Project>\n\t<PropertyGroup>\n</Project>\n")
                                   << "Start-end tags mismatch";
        QTest::newRow("missing") << QByteArray() << "File was not found";
    }

    void aProjectFileThatDoesNotLoadIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, description);
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        if (content.isEmpty())
            QVERIFY(QFile::remove(projectFile("App.csproj")));
        else
            QVERIFY(Fakes::writeFile(projectFile("App.csproj"), content));
        Fakes::LogCapture log;

        CsProj::compileProject(root(), "App", m_list);

        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList(QStringLiteral("The C# project %1 could not be read (%2): it was "
                                            "neither changed nor built")
                                 .arg(projectFile("App.csproj"), description)));
        // A missing project file is not created, and a malformed one keeps its bytes.
        QCOMPARE(QFile::exists(projectFile("App.csproj")), !content.isEmpty());
        if (!content.isEmpty())
            QCOMPARE(Fakes::readFile(projectFile("App.csproj")), content);
        // The solution is untouched, and not even the version probe ran.
        QCOMPARE(Fakes::readFile(projectFile("App.sln")), fixture("App.sln"));
        QVERIFY(runs().isEmpty());
    }

    // A project file or solution that is a link leading out of the project is neither read nor
    // rewritten: what lies outside stays as it was, and its content is not brought in.
    void linksOutOfTheProjectAreLeftAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("project file") << "App.csproj";
        QTest::newRow("solution") << "App.sln";
    }

    void linksOutOfTheProjectAreLeftAlone()
    {
        QFETCH(QString, file);
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        const QString outside = m_tmp->filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        // The real file moves outside, and a link to it takes its place.
        QVERIFY(QFile::rename(projectFile(file), outside + "/" + file));
        QVERIFY(QFile::link(outside + "/" + file, projectFile(file)));
        const QStringList before = Fakes::snapshotTree(outside);

        CsProj::compileProject(root(), "App", m_list);

        QCOMPARE(Fakes::snapshotTree(outside), before);
        // The link is still a link and was not replaced by a rewritten file.
        QVERIFY(QFileInfo(projectFile(file)).isSymLink());
    }

    void apostrophesBecomeEntities_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("escaped");

        // Apostrophes inside a double-quoted value become &apos;.
        QTest::newRow("debug condition")
            << QByteArray("<PropertyGroup Condition=\"'$(Configuration)' == 'Debug'\" />\n")
            << QByteArray("<PropertyGroup Condition=\"&apos;$(Configuration)&apos; == "
                          "&apos;Debug&apos;\" />\n");
        QTest::newRow("already escaped") << QByteArray("<a b=\"&apos;x&apos;\" />")
                                         << QByteArray("<a b=\"&apos;x&apos;\" />");
        // Text without apostrophes keeps its CRLF endings. In the following row, single quotes
        // that delimit a value stay, while apostrophes in a double-quoted value and in text are
        // escaped.
        QTest::newRow("no apostrophes") << QByteArray("<Project>\r\n\t\"quoted\"\r\n</Project>")
                                        << QByteArray("<Project>\r\n\t\"quoted\"\r\n</Project>");        QTest::newRow("text and values, not single quotes")
            << QByteArray("<Project Sdk='Microsoft.NET.Sdk'>\n\t<a b=\"it's\" c='say \"x\"'>it's</a>\n</Project>")
            << QByteArray("<Project Sdk='Microsoft.NET.Sdk'>\n\t<a b=\"it&apos;s\" c='say \"x\"'>it&apos;s</a>\n</Project>");
        // A declaration, doctype, comment, CDATA and instruction are left byte for byte,
        // apostrophes included.
        const QByteArray markup("<?xml version='1.0'?>\n<!DOCTYPE p [<!ENTITY e 'it'>]>\n"
                                "<!-- it's --><p><![CDATA['x' > 'y']]><?pi 'z'?></p>");
        QTest::newRow("comments, CDATA, instructions, doctype") << markup << markup;
    }

    void apostrophesBecomeEntities()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, escaped);
        const QString path = m_tmp->filePath("App.csproj");
        QVERIFY(Fakes::writeFile(path, content));
        // Placed by the run that fixes it up.
        m_list.add("App.csproj");

        CsProj::escapeApostrophes(m_tmp->path(), "App.csproj", m_list);
        QCOMPARE(Fakes::readFile(path), escaped);
        // A second pass changes nothing, since &apos; holds no apostrophe.
        CsProj::escapeApostrophes(m_tmp->path(), "App.csproj", m_list);
        QCOMPARE(Fakes::readFile(path), escaped);
    }

    void escapingAMissingFileCreatesNothing()
    {
        Fakes::LogCapture log;
        // A missing file gives no file and not one log message.
        CsProj::escapeApostrophes(m_tmp->path(), "App.csproj", m_list);
        QVERIFY(!QFile::exists(m_tmp->filePath("App.csproj")));
        QVERIFY(log.messages().isEmpty());
    }

    // Rewrites that do not reach the disk say so, and the files stay as they were.
    void failedRewritesSaySo()
    {
        // Root writes where its owner may not. The child's init puts the fake dotnet back.
        if (Fakes::runsAsRoot()) {
            qputenv("PATH", m_systemPath);
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        QVERIFY(Fakes::writeFile(projectFile("Quoted.csproj"), "<p>it's</p>"));
        const QByteArray folder = QFile::encodeName(root());
        // With the folder read-only, no file can be created in it.
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        // The mode is restored even on failure, so the temporary folder can be removed.
        const auto unlock = qScopeGuard([&folder] { ::chmod(folder.constData(), 0755); });
        const QStringList before = Fakes::snapshotTree(root());
        Fakes::LogCapture log;

        // Both rewrites report failure by returning false.
        QVERIFY(!CsProj::compileProject(root(), "App", m_list));
        QVERIFY(!CsProj::escapeApostrophes(root(), "Quoted.csproj", m_list));

        QCOMPARE(Fakes::snapshotTree(root()), before);
        // The warning names the project file that could not be written.
        QVERIFY(log.texts(QtWarningMsg, "Project").contains("File writing error(" + projectFile("App.csproj") + ")"));
    }

    // A file that is there but cannot be read fails its step with one warning, whatever the step
    // would have made of it, and stays as it was; a pipe in its place is never waited on.
    void refusedReadsFailTheStep_data()
    {
        QTest::addColumn<FileStep>("step");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pipe");

        // Each step is tried once with a pipe in the file's place and once with a file no one may
        // read.
        for (const bool pipe : {true, false}) {
            const char *kind = pipe ? "pipe" : "unreadable";
            QTest::addRow("fix-up, %s", kind) << FileStep::FixUp << QStringLiteral("App.csproj") << pipe;
            QTest::addRow("build, %s", kind) << FileStep::Compile << QStringLiteral("App.csproj") << pipe;
            QTest::addRow("solution pruning, %s", kind) << FileStep::Compile << QStringLiteral("App.sln") << pipe;
            QTest::addRow("image generator configuration, %s", kind) << FileStep::IgEdit << IG_CONFIG << pipe;
        }
    }

    void refusedReadsFailTheStep()
    {
        QFETCH(FileStep, step);
        QFETCH(QString, file);
        QFETCH(bool, pipe);
        // Root reads what its owner may not. The child's init puts the fake dotnet back.
        if (!pipe && Fakes::runsAsRoot()) {
            qputenv("PATH", m_systemPath);
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(makeProject({"BrakmorSharp_x64d.dll"}));
        // The image generator configuration needs a file so that the IgEdit step has something to
        // read.
        QVERIFY(Fakes::writeFile(projectFile(IG_CONFIG), "<ig_config><databases><database "
                                                         "world_name=\"template\" /></databases></ig_config>"));
        // Built once, the project file is written again as it is: only the solution is left to refuse.
        if (file == QLatin1String("App.sln"))
            QVERIFY(CsProj::compileProject(root(), "App", m_list));
        const QString path = projectFile(file);
        if (pipe)
            QVERIFY(QFile::remove(path) && Fakes::makeTree(root(), {file + " |"}));
        else
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);
        Pr::Config config;
        config.name = "App";
        config.appApi = Pr::AppApi::Cs_Dnc;
        config.path = root();
        // A real task with an empty file list, so the queued step runs against the disk.
        Pr::Private::ProjectProcessingTask task(root(), std::make_unique<Pr::Private::FileList>(),
                                                m_fs, Utils::OsType::Linux, false);
        switch (step) {
        case FileStep::FixUp:
            Pr::Private::appendFixupCsprojTask(task, config);
            break;
        case FileStep::Compile:
            Pr::Private::appendCompileProjectTasks(task, config, Pr::Sdk());
            break;
        case FileStep::IgEdit:
            Pr::Private::appendIgConfigReplacement(task, config);
            break;
        }
        const QStringList before = Fakes::snapshotTree(root());
        Fakes::LogCapture log;

        // Exactly one step fails.
        QCOMPARE(BuilderCalls::runWithin(task, root()), 1);

        // Nothing in the project changed, the pipe and the unreadable file included.
        QCOMPARE(Fakes::snapshotTree(root()), before);
        // Beside the task's own line that counts its failed steps.
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter(path).size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_DotNetProject)
#include "tst_dotnetproject.moc"
