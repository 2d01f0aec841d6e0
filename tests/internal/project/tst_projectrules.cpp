/*
 * Checks the free rule functions of the project library with data-driven QTest cases. Each test
 * pairs a `_data` table with a method that fetches one row, calls a single `Pr::` function and
 * compares the result. Project-level cases build a `Pr::Project` by hand, with the Linux slot as
 * the host, and registered soft-assertion expectations let rows that should assert pass. The
 * demo-world case builds a real folder tree in a temporary directory, so file lookups run against
 * the disk.
 */
#include <project/Rules.h>

#include <fakes/base/SoftAssertion.h>

#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using Pr::AppApi;
using Pr::CrossOsStatus;
using Pr::MigrationFlags;

// Lets a QTest column carry `std::optional<QString>`, so `demoWorld` rows can expect either a
// found world or no world at all.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Builds an add-on whose only set field is its id. `configFromProject` wraps these in `QVariant`
// to tell request add-ons from project add-ons.
Pr::Addon addon(const char *id)
{
    Pr::Addon value;
    value.id = QString::fromLatin1(id);
    return value;
}

} // namespace

class tst_ProjectRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizePluginName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalized");

        // The prefix is removed once, only at the start and case-sensitively. "BrakmorBrakmorX"
        // keeps one "Brakmor", lower-case "brakmor" and a prefix after other text stay, and the
        // bare prefix leaves an empty name.
        QTest::newRow("prefixed") << "BrakmorGeodetics" << "Geodetics";
        QTest::newRow("only one prefix") << "BrakmorBrakmorX" << "BrakmorX";
        QTest::newRow("lower case") << "brakmorX" << "brakmorX";
        QTest::newRow("prefix alone") << "Brakmor" << "";
        QTest::newRow("inside") << "XBrakmor" << "XBrakmor";
    }

    void normalizePluginName()
    {
        QFETCH(QString, name);
        QFETCH(QString, normalized);

        // `normalizePluginName` edits its argument in place, so the fetched `name` itself is
        // compared afterwards.
        Pr::normalizePluginName(name);
        QCOMPARE(name, normalized);
    }

    void ideProjectFilepath_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("file");

        // Native projects sit under `<root>/source` and take `settings.name` as their file name,
        // except the .NET Core C# project, which sits directly in the root. `BScript` and the
        // whole `CPP_APIS` mask have no IDE project file and expect an empty path.
        QTest::newRow("BScript") << AppApi::BScript << QString();
        QTest::newRow("Cpp_Vs2015") << AppApi::Cpp_Vs2015 << "/p/source/demo.vcxproj";
        QTest::newRow("Cpp_Vs2013") << AppApi::Cpp_Vs2013 << "/p/source/demo.vcxproj";
        QTest::newRow("Cpp_Sdl_Vs") << AppApi::Cpp_Sdl_Vs << "/p/source/demo.vcxproj";
        QTest::newRow("Cpp_GnuMake") << AppApi::Cpp_GnuMake << "/p/source/Makefile";
        QTest::newRow("Cpp_QMake") << AppApi::Cpp_QMake << "/p/source/CMakeLists.txt";
        QTest::newRow("Cpp_CMake") << AppApi::Cpp_CMake << "/p/source/CMakeLists.txt";
        QTest::newRow("Cpp_CMake_QtBased") << AppApi::Cpp_CMake_QtBased << "/p/source/CMakeLists.txt";
        QTest::newRow("Cs_Dnc") << AppApi::Cs_Dnc << "/p/demo.csproj";
        QTest::newRow("Cs_Vs") << AppApi::Cs_Vs << "/p/source/demo.csproj";
        QTest::newRow("mask") << AppApi::CPP_APIS << QString();
    }

    void ideProjectFilepath()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, file);

        Pr::Project project;
        project.settings.name = QStringLiteral("demo");
        // Slot 1 holds the Linux setting, the slot the lookup reads on the Linux host these tests
        // run on.
        project.settings.perOs[1] = Pr::PerOsSetting{api};
        // An empty expected path means the call must hit a soft assertion with the text "false".
        // The expectation is set before the call so the assertion counts as expected.
        if (file.isEmpty())
            Fakes::expectSoftAssertion("false");

        QCOMPARE(Pr::getIdeProjectFilepath(project, QStringLiteral("/p")), file);
    }

    void migrationArguments_data()
    {
        QTest::addColumn<MigrationFlags>("flags");
        QTest::addColumn<QStringList>("args");

        // Each flag in the mask drops its own skip option. With no flag, or only `Content`, which
        // maps to no option, all three are passed. For example, `Source|CSProj` removes
        // `--skip_source_paths` and `--skip_csproj_path`, leaving `--skip_vscode_paths`.
        const QStringList all{"--skip_source_paths", "--skip_vscode_paths", "--skip_csproj_path"};
        QTest::newRow("none") << MigrationFlags::None << all;
        QTest::newRow("all source flags") << MigrationFlags::SOURCE_MIGRATION_FLAGS << QStringList();
        QTest::newRow("content") << MigrationFlags::Content << all;
        QTest::newRow("vscode") << MigrationFlags::VsCode
                                << QStringList{"--skip_source_paths", "--skip_csproj_path"};
        QTest::newRow("source and csproj")
            << MigrationFlags(int(MigrationFlags::Source) | int(MigrationFlags::CSProj))
            << QStringList{"--skip_vscode_paths"};
    }

    void migrationArguments()
    {
        QFETCH(MigrationFlags, flags);
        QFETCH(QStringList, args);

        QCOMPARE(Pr::migrationFlagsToCommandLineArgs(flags), args);
    }

    void argList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("args");

        // Double quotes group words and are dropped. In the escaped row the text is `-m "say
        // \"hi\"" x`: the backslashes survive in the middle argument, so an escaped quote does not
        // close the group. Runs of spaces, tabs and newlines only separate and never yield empty
        // arguments.
        QTest::newRow("quoted run") << "-a \"b c\" d" << QStringList{"-a", "b c", "d"};
        QTest::newRow("escaped quote") << "-m \"say \\\"hi\\\"\" x"
                                       << QStringList{"-m", "say \\\"hi\\\"", "x"};
        QTest::newRow("white space only") << " \t\n" << QStringList();
        QTest::newRow("tabs between") << "a\tb" << QStringList{"a", "b"};
    }

    void argList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, args);

        QCOMPARE(Pr::toArgList(text), args);
    }

    void crossOsStatus_data()
    {
        QTest::addColumn<bool>("hostSdk");
        QTest::addColumn<bool>("otherSdk");
        QTest::addColumn<bool>("upToDate");
        QTest::addColumn<CrossOsStatus>("status");
        QTest::addColumn<bool>("runs");

        // With Linux as host: the host SDK alone gives `SingleOs`. Both SDKs give
        // `CrossOsUpToDate`, or `CrossOsNeedsUpgrade` when the host slot is not up to date. Only a
        // Windows SDK gives `OtherOs`. `canRun` holds just for the first two.
        QTest::newRow("single OS") << true << false << true << CrossOsStatus::SingleOs << true;
        QTest::newRow("cross OS, up to date") << true << true << true
                                              << CrossOsStatus::CrossOsUpToDate << true;
        QTest::newRow("other OS") << false << true << true << CrossOsStatus::OtherOs << false;
        QTest::newRow("cross OS, behind") << true << true << false
                                          << CrossOsStatus::CrossOsNeedsUpgrade << false;
    }

    void crossOsStatus()
    {
        QFETCH(bool, hostSdk);
        QFETCH(bool, otherSdk);
        QFETCH(bool, upToDate);
        QFETCH(CrossOsStatus, status);
        QFETCH(bool, runs);

        Pr::Project project;
        // Linux is the host slot here; the Windows slot gets an SDK only to make the project
        // cross-OS.
        Pr::OsConfig &host = project.osConfig(Utils::OsType::Linux);
        host.upToDate = upToDate;
        if (hostSdk)
            host.sdk.id = QStringLiteral("sdk_linux");
        if (otherSdk)
            project.osConfig(Utils::OsType::Win).sdk.id = QStringLiteral("sdk_win");

        QCOMPARE(Pr::getCrossOsStatus(project), status);
        QCOMPARE(Pr::canRun(status), runs);
    }

    void configFromProject_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<AppApi>("configured");

        // Visual Studio-only APIs are mapped to portable ones: .NET Framework C# to .NET Core,
        // Visual Studio C++ to CMake. Other APIs pass through unchanged.
        QTest::newRow("framework C#") << AppApi::Cs_Vs << AppApi::Cs_Dnc;
        QTest::newRow("Visual Studio C++") << AppApi::Cpp_Vs2015 << AppApi::Cpp_CMake;
        QTest::newRow("script") << AppApi::BScript << AppApi::BScript;
        QTest::newRow("supported") << AppApi::Cpp_GnuMake << AppApi::Cpp_GnuMake;
    }

    void configFromProject()
    {
        QFETCH(AppApi, api);
        QFETCH(AppApi, configured);

        // The request supplies name, path, SDK, template path and run settings, and those come
        // back from it; the project's own `settings.name` is not used. The request's stale add-on
        // must be replaced by the project's add-ons, in their order.
        Pr::Config request;
        request.name = QStringLiteral("kept");
        request.path = QStringLiteral("/p/kept");
        request.sdkId = "sdk_1";
        request.templateInstallationPath = QStringLiteral("/templates");
        request.runSettings = Pr::RunSettings{};
        request.addons << QVariant::fromValue(addon("stale"));
        Pr::Project project;
        Pr::Settings &settings = project.settings;
        settings.name = QStringLiteral("ignored");
        settings.displayName = QStringLiteral("Shown");
        settings.perOs[1] = Pr::PerOsSetting{api};
        settings.precision = Pr::Precision::Double;
        settings.buildTool = true;
        settings.enginePluginVendor = QStringLiteral("Vendor");
        settings.plugins = QStringList{"A", "B"};
        settings.templateVersion = QStringLiteral("1.2");
        settings.demoId = "demo";
        settings.addons = {addon("first"), addon("second")};
        settings.assets.resize(1);
        settings.assets[0].id = QStringLiteral("asset");

        const Pr::Config config = Pr::makeConfigFromProject(request, project);
        QCOMPARE(config.name, request.name);
        QCOMPARE(config.path, request.path);
        QCOMPARE(config.sdkId, request.sdkId);
        QCOMPARE(config.templateInstallationPath, request.templateInstallationPath);
        QVERIFY(config.runSettings.has_value());
        QCOMPARE(config.displayName, settings.displayName);
        QCOMPARE(config.appApi, configured);
        QCOMPARE(config.precision, settings.precision);
        QVERIFY(config.buildTool);
        QCOMPARE(config.enginePluginVendor, settings.enginePluginVendor);
        QCOMPARE(config.plugins, settings.plugins);
        QCOMPARE(config.templateVersion, settings.templateVersion);
        QCOMPARE(config.demoId, settings.demoId);
        QCOMPARE(config.addons.size(), 2);
        QCOMPARE(config.addons[0].value<Pr::Addon>().id, QStringLiteral("first"));
        QCOMPARE(config.addons[1].value<Pr::Addon>().id, QStringLiteral("second"));
        QCOMPARE(config.assets.size(), 1);
        QCOMPARE(config.assets[0].value<Pr::Asset>().id, QStringLiteral("asset"));
    }

    void demoWorld_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<std::optional<QString>>("world");

        // The world comes from the first `world_load` argument anywhere in a chain joined by `&&`,
        // even after two spaces. A bare `world_load`, or no command, makes the lookup scan the
        // demo folder for a `.world` file and return its base name. The extension match is
        // case-sensitive, so `A.WORLD` is not found.
        QTest::newRow("from the command")
            << "world_load  demos/city && video_fullscreen 1" << QStringList{"maps/a.world"}
            << std::optional<QString>("demos/city");
        QTest::newRow("later part") << "video_app 1 && world_load x" << QStringList()
                                    << std::optional<QString>("x");
        QTest::newRow("bare command walks") << "world_load" << QStringList{"maps/a.world"}
                                            << std::optional<QString>("a");
        QTest::newRow("upper-case extension") << "" << QStringList{"maps/A.WORLD"}
                                              << std::optional<QString>();
        QTest::newRow("nothing") << "video_app 1" << QStringList{"a.txt"}
                                 << std::optional<QString>();
    }

    void demoWorld()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, files);
        QFETCH(std::optional<QString>, world);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(Fakes::makeTree(folder.path(), files));
        Pr::Demo demo;
        demo.command = command;
        demo.path = folder.path();

        // The result holds either the world name or an error; a missing world must report
        // `Pr::Error::WorldNotFound`.
        const auto result = Pr::getDemoDefaultWorldName(demo);
        QCOMPARE(result.has_value(), world.has_value());
        if (world)
            QCOMPARE(*result, *world);
        else
            QCOMPARE(result.error(), Pr::Error::WorldNotFound);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectRules)
#include "tst_projectrules.moc"
