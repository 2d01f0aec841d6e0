/*
 * Checks the tasks that each engine-binary builder queues for a given SDK and project
 * configuration. Each test runs a builder against a recording builder and compares the recorded
 * calls, rendered as text lines, with an expected list. builderNamed turns a data row's name into
 * a builder, configOf fills a Linux configuration, and a fake SdkTree built from a Description
 * supplies the SDK. The dependency rows also capture log output to check the warning for a missing
 * file. One test runs a real ProjectProcessingTask on disk to see which SDK file a dependency is
 * read from, and the last calls appendCopyBrakmorBinary directly with two folders.
 */
#include <project/content/EngineBinaries.h>
#include <project/processing/FileListTags.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <project/processing/ProjectProcessingTask.h>

#include <QTemporaryDir>
#include <QTest>

using Fakes::SdkTree;
using Pr::AppApi;
using Pr::Precision;

Q_DECLARE_METATYPE(Pr::Dependency)
Q_DECLARE_METATYPE(Fakes::SdkTree::Parts)

namespace {

using Builder = void (*)(Pr::Private::IProjectProcessingTask &, const Pr::Config &, const Pr::Sdk &);

// Maps a row's builder column to one of the append functions, so one data-driven test covers them
// all; any name not matched, such as "brs" in the data, falls through to the lambda.
Builder builderNamed(const QString &name)
{
    if (name == "engine")
        return Pr::Private::appendEngineTasks;
    if (name == "editor")
        return Pr::Private::appendEditorTasks;
    if (name == "launchers")
        return Pr::Private::appendBinLauncherTasks;
    if (name == "includes")
        return Pr::Private::appendIncludeTasks;
    if (name == "sdl")
        return Pr::Private::appendSDLTasks;
    if (name == "msrt")
        return Pr::Private::appendMSRTTasks;
    // The interpreter builder takes no configuration, so this lambda adapts it to the Builder
    // signature; having no captures, it converts to the plain function pointer that Builder is.
    return [](Pr::Private::IProjectProcessingTask &task, const Pr::Config &, const Pr::Sdk &sdk) {
        Pr::Private::appendBrsBinaryTask(task, sdk);
    };
}

Pr::Config configOf(AppApi api, Precision precision, Pr::BinType binType = Pr::BinType::Release)
{
    Pr::Config config;
    config.name = "Alpha";
    config.appApi = api;
    config.precision = precision;
    config.binType = binType;
    config.os = Utils::OsType::Linux;
    return config;
}

} // namespace

class tst_EngineBinaries : public QObject
{
    Q_OBJECT

private:
    // Every test takes its RecordingBuilder from this member, and the on-disk dependency test also
    // hands its fs member to a real task.
    BuilderCalls::Project m_project;

private Q_SLOTS:
    // Each row names a builder, the fake SDK's internal and public versions, the API, precision,
    // binary type and generated parts, and lists the calls expected in order.
    void builders_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("version");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<Pr::BinType>("binType");
        QTest::addColumn<SdkTree::Parts>("parts");
        QTest::addColumn<QStringList>("calls");

        // Used as the parts of nearly every row; only "editor core missing from bin" generates a
        // single part instead.
        const SdkTree::Parts all(0x3ff);
        // The release library and its "d"-suffixed debug counterpart in float precision, shared by
        // several rows.
        const QStringList engineFloat = {
            "appendCopyBinaryFile SDK/bin/libBrakmor_x64.so -> bin/libBrakmor_x64.so [binaries]",
            "appendCopyBinaryFile SDK/bin/libBrakmor_x64d.so -> bin/libBrakmor_x64d.so [binaries]"};
        const QStringList debugFloat = {
            "appendCopyBinaryFile SDK/bin/libBrakmor_x64.debug.so -> bin/libBrakmor_x64.debug.so [binaries]",
            "appendCopyBinaryFile SDK/bin/libBrakmor_x64d.debug.so -> bin/libBrakmor_x64d.debug.so [binaries]"};
        // The utils folder is created before natvis is copied into it; only the Visual Studio
        // based rows expect these two lines.
        const QStringList natvis = {
            "appendCreateDir utils [brakmor_utils]",
            "appendCopyDir SDK/utils/natvis -> utils/natvis [brakmor_utils]"};

        // Shares internal version 56 with the next row, so only the public version string
        // separates copying debug files from not copying them.
        QTest::newRow("engine after 2.19.0.2")
            << "engine" << quint16(56) << "2.19.1" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all << engineFloat;
        QTest::newRow("engine of 2.19.0.2 with its debug files")
            << "engine" << quint16(56) << "2.19.0.2" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all << engineFloat + debugFloat;
        QTest::newRow("engine of no valid version with its debug files")
            << "engine" << quint16(56) << "nightly" << AppApi::Cpp_GnuMake << Precision::Both
            << Pr::BinType::Release << all << engineFloat + debugFloat;
        // In a Dev build only the release library comes from bin/development; the debug library
        // still comes from bin, and both land in the project's bin.
        QTest::newRow("development double engine")
            << "engine" << quint16(56) << "2.20" << AppApi::Cpp_CMake << Precision::Double
            << Pr::BinType::Dev << all
            << QStringList{"appendCopyBinaryFile SDK/bin/development/libBrakmor_double_x64.so -> "
                           "bin/libBrakmor_double_x64.so [binaries]",
                           "appendCopyBinaryFile SDK/bin/libBrakmor_double_x64d.so -> "
                           "bin/libBrakmor_double_x64d.so [binaries]"};
        // The debug-symbol files follow the same split: the release one from bin/development, the
        // debug one from bin.
        QTest::newRow("development engine's debug files")
            << "engine" << quint16(50) << "2.16" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Dev << all
            << QStringList{"appendCopyBinaryFile SDK/bin/development/libBrakmor_x64.so -> bin/libBrakmor_x64.so [binaries]",
                           "appendCopyBinaryFile SDK/bin/libBrakmor_x64d.so -> bin/libBrakmor_x64d.so [binaries]",
                           "appendCopyBinaryFile SDK/bin/development/libBrakmor_x64.debug.so -> bin/libBrakmor_x64.debug.so [binaries]",
                           "appendCopyBinaryFile SDK/bin/libBrakmor_x64d.debug.so -> bin/libBrakmor_x64d.debug.so [binaries]"};
        QTest::newRow("visual studio engine")
            << "engine" << quint16(56) << "2.20" << AppApi::Cpp_Vs2015 << Precision::Float
            << Pr::BinType::Release << all << engineFloat + natvis;
        // The folder is created before the headers are copied into it.
        QTest::newRow("SDL engine")
            << "engine" << quint16(56) << "2.20" << AppApi::Cpp_Sdl_Vs << Precision::Float
            << Pr::BinType::Release << all
            << engineFloat + natvis
                   + QStringList{"appendCreateDir extern/include [brakmor_includes]",
                                 "appendCopyDir SDK/extern/include/SDL2 -> extern/include/SDL2 [brakmor_includes]",
                                 "appendCreateDir extern/lib/windows/x64 [binaries]",
                                 "appendCopyFile SDK/extern/lib/windows/x64/SDL2.lib -> "
                                 "extern/lib/windows/x64/SDL2.lib [binaries]"};

        // Float at 44 expects only the two editor executables; the double row at 45 also expects
        // the editor core libraries, all with the "_double" infix.
        QTest::newRow("editor of 44")
            << "editor" << quint16(44) << "2.9" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all
            << QStringList{"appendCopyBinaryFile SDK/bin/Editor_x64 -> bin/Editor_x64 [binaries]",
                           "appendCopyBinaryFile SDK/bin/Editor_x64d -> bin/Editor_x64d [binaries]"};
        QTest::newRow("double editor of 45")
            << "editor" << quint16(45) << "2.10" << AppApi::Cpp_CMake << Precision::Double
            << Pr::BinType::Release << all
            << QStringList{"appendCopyBinaryFile SDK/bin/Editor_double_x64 -> bin/Editor_double_x64 [binaries]",
                           "appendCopyBinaryFile SDK/bin/Editor_double_x64d -> bin/Editor_double_x64d [binaries]",
                           "appendCopyBinaryFile SDK/bin/libEditorCore_double_x64.so -> bin/libEditorCore_double_x64.so [binaries]",
                           "appendCopyBinaryFile SDK/bin/libEditorCore_double_x64d.so -> bin/libEditorCore_double_x64d.so [binaries]"};
        // With only the engine part generated, bin lacks the editor core libraries, so they are
        // expected from SDK/lib while still going to the project's bin.
        QTest::newRow("editor core missing from bin")
            << "editor" << quint16(56) << "2.20" << AppApi::Cpp_CMake << Precision::Double
            << Pr::BinType::Release << SdkTree::Parts(SdkTree::Part::Engine)
            << QStringList{"appendCopyBinaryFile SDK/bin/Editor_double_x64 -> bin/Editor_double_x64 [binaries]",
                           "appendCopyBinaryFile SDK/bin/Editor_double_x64d -> bin/Editor_double_x64d [binaries]",
                           "appendCopyBinaryFile SDK/lib/libEditorCore_double_x64.so -> bin/libEditorCore_double_x64.so [binaries]",
                           "appendCopyBinaryFile SDK/lib/libEditorCore_double_x64d.so -> bin/libEditorCore_double_x64d.so [binaries]"};

        // Internal version 44 expects no launcher calls at all; 45 expects two.
        QTest::newRow("no launchers before 45")
            << "launchers" << quint16(44) << "2.9" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all << QStringList{};
        // Double precision, yet the launcher names carry no "_double" infix, and they go through
        // appendCopyFile rather than appendCopyBinaryFile.
        QTest::newRow("launchers without precision")
            << "launchers" << quint16(45) << "2.10" << AppApi::Cpp_CMake << Precision::Double
            << Pr::BinType::Release << all
            << QStringList{"appendCopyFile SDK/bin/ApplicationLauncher_x64 -> bin/ApplicationLauncher_x64 [binaries]",
                           "appendCopyFile SDK/bin/ApplicationLauncher_x64d -> bin/ApplicationLauncher_x64d [binaries]"};

        // A C++ API at 56 gets the include folder, C# at 56 gets nothing, and at 58 C# gets it as
        // well.
        QTest::newRow("includes of a C++ project")
            << "includes" << quint16(56) << "2.20" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all
            << QStringList{"appendCopyDir SDK/include -> include [brakmor_includes]"};
        QTest::newRow("no includes for C#")
            << "includes" << quint16(56) << "2.20" << AppApi::Cs_Dnc << Precision::Float
            << Pr::BinType::Release << all << QStringList{};
        QTest::newRow("includes for every project after 57")
            << "includes" << quint16(58) << "2.22" << AppApi::Cs_Dnc << Precision::Float
            << Pr::BinType::Release << all
            << QStringList{"appendCopyDir SDK/include -> include [brakmor_includes]"};

        // The interpreter brs_x64 is expected from internal version 56; at 55 nothing is queued.
        QTest::newRow("no interpreter at 55")
            << "brs" << quint16(55) << "2.18" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all << QStringList{};
        QTest::newRow("interpreter at 56")
            << "brs" << quint16(56) << "2.19" << AppApi::Cpp_CMake << Precision::Float
            << Pr::BinType::Release << all
            << QStringList{"appendCopyFile SDK/bin/brs_x64 -> bin/brs_x64 [binaries]"};

        // Both of these builders are expected to queue nothing for the Linux configurations that
        // configOf builds.
        QTest::newRow("SDL queues nothing")
            << "sdl" << quint16(56) << "2.20" << AppApi::Cpp_Sdl_Vs << Precision::Float
            << Pr::BinType::Release << all << QStringList{};
        QTest::newRow("runtime installer queues nothing")
            << "msrt" << quint16(56) << "2.20" << AppApi::Cpp_Vs2015 << Precision::Float
            << Pr::BinType::Release << all << QStringList{};
    }

    void builders()
    {
        QFETCH(QString, builder);
        QFETCH(quint16, internalVersion);
        QFETCH(QString, version);
        QFETCH(AppApi, api);
        QFETCH(Precision, precision);
        QFETCH(Pr::BinType, binType);
        QFETCH(SdkTree::Parts, parts);
        QFETCH(QStringList, calls);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        description.version = version;
        description.parts = parts;
        const SdkTree tree(description);
        // Stops the row if the fake SDK could not be set up, so a setup failure is not reported as
        // a wrong builder.
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();

        builderNamed(builder)(recorder, configOf(api, precision, binType), tree.sdk());

        // The expected lines write the SDK root as "SDK", which is why the tree's path is handed
        // to the renderer.
        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
        // Besides matching the calls, the recorder must have refused none of them.
        QVERIFY(recorder.refused().isEmpty());
    }

    // Each row is a dependency with a path, an OS, a precision and an optional API, checked
    // against a Linux, float, Cpp_CMake configuration.
    void dependency_data()
    {
        QTest::addColumn<Pr::Dependency>("dependency");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("warnings");

        const auto dependency = [](const QString &path, Utils::OsType os, Precision precision,
                                   tl::optional<AppApi> api = tl::nullopt) {
            return Pr::Dependency{path, os, precision, api};
        };
        // Cross OS and Both precision match that configuration, so the file is copied.
        QTest::newRow("every project's file")
            << dependency("bin/libextra.so", Utils::OsType::Cross, Precision::Both)
            << QStringList{"appendCopyFile SDK/bin/libextra.so -> bin/libextra.so [binaries]"}
            << QStringList{};
        // A path naming a folder in the SDK is queued as a directory copy instead of a file copy.
        QTest::newRow("folder")
            << dependency("bin/extra", Utils::OsType::Linux, Precision::Both)
            << QStringList{"appendCopyDir SDK/bin/extra -> bin/extra [binaries]"} << QStringList{};
        // When an API is given it must equal the configuration's, Cpp_CMake here.
        QTest::newRow("for its API")
            << dependency("bin/libextra.so", Utils::OsType::Cross, Precision::Float, AppApi::Cpp_CMake)
            << QStringList{"appendCopyFile SDK/bin/libextra.so -> bin/libextra.so [binaries]"}
            << QStringList{};
        // A Windows-only dependency is skipped for the Linux configuration, and no warning is
        // logged.
        QTest::newRow("other OS")
            << dependency("bin/libextra.so", Utils::OsType::Win, Precision::Both) << QStringList{}
            << QStringList{};
        // Double-only does not match the float configuration, so it is skipped without a warning.
        QTest::newRow("other precision")
            << dependency("bin/libextra.so", Utils::OsType::Cross, Precision::Double)
            << QStringList{} << QStringList{};
        // Skipped because the configuration's API is Cpp_CMake, not Cs_Dnc.
        QTest::newRow("other API")
            << dependency("bin/libextra.so", Utils::OsType::Cross, Precision::Both, AppApi::Cs_Dnc)
            << QStringList{} << QStringList{};
        // A dependency that matches the configuration but is absent from the SDK records no call
        // and logs one warning in the "Project" category.
        QTest::newRow("missing")
            << dependency("bin/libmissing.so", Utils::OsType::Cross, Precision::Both)
            << QStringList{} << QStringList{"Dependency is not found: bin/libmissing.so"};
    }

    void dependency()
    {
        QFETCH(Pr::Dependency, dependency);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, warnings);

        const SdkTree tree;
        QVERIFY(tree.isValid());
        // Only these two entries exist, so every row is judged against the same SDK contents.
        QVERIFY(Fakes::makeTree(tree.path(), {"bin/libextra.so", "bin/extra/data.bin"}));
        Fakes::RecordingBuilder recorder = m_project.recorder();
        // Created before the call, so warnings raised during it are collected.
        Fakes::LogCapture log;

        Pr::Private::appendCopyDependency(recorder, configOf(AppApi::Cpp_CMake, Precision::Float),
                                          tree.sdk(), dependency);

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), warnings);
    }

    // Copied for real: the dependency is read where its check went, through the link to "x/y"
    // and up to "x", not at its path cleaned as text, whose "extra" leads out of the SDK.
    void dependencyIsReadWhereItWasFound()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        // The project folder and an "outside" folder share a temporary parent, so a copy escaping
        // the SDK would land where the test can see it.
        QTemporaryDir parent;
        QVERIFY(Fakes::makeTree(parent.path(), {"outside/secret", "project/"}));
        // The link bin/a points to x/y, so on disk "bin/a/../extra" reaches bin/x/extra, while
        // cleaning the text gives bin/extra, which links to the outside folder.
        QVERIFY(Fakes::makeTree(tree.path(), {"bin/x/y/", "bin/a -> ./x/y", "bin/x/extra/data.bin",
                                              "bin/extra -> " + parent.filePath("outside")}));
        // Taken before the run and compared at the end to show that nothing outside the SDK
        // changed.
        const QStringList outside = Fakes::snapshotTree(parent.filePath("outside"));
        Pr::Private::ProjectProcessingTask task(parent.filePath("project"),
                                                std::make_unique<Pr::Private::FileList>(), m_project.fs,
                                                Utils::OsType::Linux, false);
        Pr::Private::appendCopyDependency(task, configOf(AppApi::Cpp_CMake, Precision::Float), tree.sdk(),
                                          Pr::Dependency{"bin/a/../extra", Utils::OsType::Cross, Precision::Both, {}});

        // Runs the queued steps, which are expected to return 0.
        QCOMPARE(BuilderCalls::runWithin(task, parent.path()), 0);

        // Only bin/extra and its one file appear in the project; the link bin/a is not reproduced.
        QCOMPARE(Fakes::listTree(parent.filePath("project")), (QStringList{"bin/", "bin/extra/", "bin/extra/data.bin"}));
        // The expected content is the SDK-relative path the file was made at,
        // bin/x/extra/data.bin, which shows the copy came from the resolved folder.
        QCOMPARE(Fakes::readFile(parent.filePath("project/bin/extra/data.bin")), QByteArray("bin/x/extra/data.bin"));
        QCOMPARE(Fakes::snapshotTree(parent.filePath("outside")), outside);
    }

    void brakmorBinary_data()
    {
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QStringList>("calls");

        // With debug false only the release name is expected, and with true only the "d"-suffixed
        // one, which also takes "_double" for double precision.
        QTest::newRow("float release")
            << Precision::Float << false
            << QStringList{"appendCopyBinaryFile SDK/bin/libBrakmorWrapper_x64.so -> bin/libBrakmorWrapper_x64.so [binaries]"};
        QTest::newRow("double debug")
            << Precision::Double << true
            << QStringList{"appendCopyBinaryFile SDK/bin/libBrakmorWrapper_double_x64d.so -> "
                           "bin/libBrakmorWrapper_double_x64d.so [binaries]"};
    }

    // Calls appendCopyBrakmorBinary twice with the same library, once with bin and once with lib
    // as the folder; each row expects a single line, from bin.
    void brakmorBinary()
    {
        QFETCH(Precision, precision);
        QFETCH(bool, debug);
        QFETCH(QStringList, calls);

        const SdkTree tree;
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();
        // C# API with the row's precision; for example, Double with debug gives
        // libBrakmorWrapper_double_x64d.so.
        const Pr::Config config = configOf(AppApi::Cs_Dnc, precision);

        Pr::Private::appendCopyBrakmorBinary(recorder, config, tree.sdk(), "BrakmorWrapper",
                                             tree.filePath("bin"), debug, Pr::Private::BINARIES_TAG);
        // The expected list has no line from this call, so a folder without the file adds nothing.
        Pr::Private::appendCopyBrakmorBinary(recorder, config, tree.sdk(), "BrakmorWrapper",
                                             tree.filePath("lib"), debug, Pr::Private::BINARIES_TAG);

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
    }
};

QTEST_GUILESS_MAIN(tst_EngineBinaries)
#include "tst_enginebinaries.moc"
