/*
 * Tests the C# content builders in three parts: which copy steps appendCSVSTasks and
 * appendCSDNCTasks queue for each API, SDK internal version, build type and precision; that only
 * .NET projects get a project-file fix-up step and a compile step; and what those two steps do to
 * App.csproj when they run. Each test builds a fake SDK with SdkTree and gives a RecordingBuilder
 * from m_project to a builder. It then compares the recorded calls, printed by BuilderCalls::lines
 * with the SDK path shown as "SDK", against the row's expected lines. init deletes App.csproj
 * before each test, and queuedStep keeps a single queued call so that one test can run it more
 * than once.
 */
#include <project/content/CSharpProjects.h>

#include "BuilderCalls.h"

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QDateTime>
#include <QFileInfo>
#include <QTest>

#include <memory>

using BuilderCalls::binCopies;
using Fakes::SdkTree;
using Pr::AppApi;
using Pr::BinType;
using Pr::Precision;

namespace {

// An assembly's files: "dll" and "deps.json", and "runtimeconfig.json" for a program.
QStringList assemblyFiles(const QString &name, bool program)
{
    // The ".dll" and ".deps.json" names come first and "runtimeconfig.json" last, because the
    // expected call lists are compared in order; for example, assemblyFiles("cspropgen_x64", true)
    // gives three names and assemblyFiles("BrakmorSharp_x64", false) gives two.
    QStringList files = {name + ".dll", name + ".deps.json"};
    if (program)
        files << name + ".runtimeconfig.json";
    return files;
}

// APOSTROPHES is the fix-up's input, with plain apostrophes in the Condition. ENTITIES is the same
// project with each of the four apostrophes written as &apos;, which the fix-up must produce and
// then leave as it is.
const QByteArray APOSTROPHES = "<Project>\n"
                               "\t<PropertyGroup Condition=\"'$(Configuration)' == 'Debug'\" />\n"
                               "</Project>\n";
const QByteArray ENTITIES = "<Project>\n"
                            "\t<PropertyGroup Condition=\"&apos;$(Configuration)&apos; == "
                            "&apos;Debug&apos;\" />\n"
                            "</Project>\n";

} // namespace

class tst_CSharpContent : public QObject
{
    Q_OBJECT

private:
    // Supplies the project folder that holds App.csproj and the recorders that every test hands to
    // the builders.
    BuilderCalls::Project m_project;

    // Only the name, API, build type and precision are set, with Release and Float as defaults;
    // the name "App" is what makes the project file App.csproj, which csproj() and the compile
    // warning both refer to.
    static Pr::Config configOf(AppApi api, BinType binType = BinType::Release,
                               Precision precision = Precision::Float)
    {
        Pr::Config config;
        config.name = "App";
        config.appApi = api;
        config.binType = binType;
        config.precision = precision;
        return config;
    }

    QString csproj() const { return m_project.folder.filePath("App.csproj"); }

    // The one step that the builder queued for the Config; running it says whether it did its work.
    std::function<bool()> queuedStep(
        void (*builder)(Pr::Private::IProjectProcessingTask &, const Pr::Config &),
        const Pr::Config &config, const QStringList &placed = {})
    {
        // Kept with the step: the step writes into the recorder's file list, which holds `placed`.
        const auto recorder = std::make_shared<Fakes::RecordingBuilder>(m_project.recorderListing(placed));
        // If the builder queued anything other than exactly one "append", an empty function is
        // returned so that the caller's QVERIFY on the step fails.
        builder(*recorder, config);
        if (recorder->operations() != QStringList{"append"})
            return {};
        // The lambda holds the recorder's shared pointer, so the file list the step writes into
        // lives as long as the step, and each call of the lambda runs the same queued call again.
        return [recorder, call = recorder->calls().first()] { return call.run(); };
    }

private Q_SLOTS:
    // init runs before every test function and data row, so a project file written by one test is
    // never seen by the next.
    void init() { QFile::remove(csproj()); }

    void assemblyCopies_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<BinType>("binType");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QStringList>("calls");

        // The release and "d" wrapper libraries; every C# row except the double-precision one
        // starts with these two copies.
        const QStringList wrapper = binCopies("appendCopyBinaryFile", "SDK/bin",
                                              {"libBrakmorWrapper_x64.so", "libBrakmorWrapper_x64d.so"});
        const QStringList doubleWrapper =
            binCopies("appendCopyBinaryFile", "SDK/bin",
                      {"libBrakmorWrapper_double_x64.so", "libBrakmorWrapper_double_x64d.so"});

        QTest::newRow("Visual Studio C#") << AppApi::Cs_Vs << quint16(49) << BinType::Release
                                          << Precision::Float
                                          << wrapper
                                                 + binCopies("appendCopyBinaryFile", "SDK/bin",
                                                             {"libBrakmorSharp_x64d.so",
                                                              "libBrakmorSharp_x64.so"});
        QTest::newRow("Visual Studio C#, development build")
            << AppApi::Cs_Vs << quint16(49) << BinType::Dev << Precision::Float
            << wrapper + binCopies("appendCopyBinaryFile", "SDK/bin", {"libBrakmorSharp_x64d.so"})
                   + binCopies("appendCopyBinaryFile", "SDK/bin/development", {"libBrakmorSharp_x64.so"});
        // At internal version 48 the .NET assemblies are named BrakmorSharpCore_ and
        // cspropgen_core_, while at 49 the "Core" part is dropped. All of them are copied with
        // appendCopyFile, and only the cspropgen programs bring a runtimeconfig.json.
        QTest::newRow(".NET at 48")
            << AppApi::Cs_Dnc << quint16(48) << BinType::Release << Precision::Float
            << wrapper
                   + binCopies("appendCopyFile", "SDK/bin",
                               assemblyFiles("BrakmorSharpCore_x64", false)
                                   + assemblyFiles("BrakmorSharpCore_x64d", false)
                                   + assemblyFiles("cspropgen_core_x64d", true)
                                   + assemblyFiles("cspropgen_core_x64", true));
        QTest::newRow(".NET at 49")
            << AppApi::Cs_Dnc << quint16(49) << BinType::Release << Precision::Float
            << wrapper
                   + binCopies("appendCopyFile", "SDK/bin",
                               assemblyFiles("BrakmorSharp_x64", false)
                                   + assemblyFiles("BrakmorSharp_x64d", false)
                                   + assemblyFiles("cspropgen_x64d", true)
                                   + assemblyFiles("cspropgen_x64", true));
        // With a development build and double precision, only the release BrakmorSharp assembly is
        // taken from bin/development; the "d" assembly and both cspropgen programs still come from
        // bin.
        QTest::newRow(".NET at 49, development build, double")
            << AppApi::Cs_Dnc << quint16(49) << BinType::Dev << Precision::Double
            << doubleWrapper
                   + binCopies("appendCopyFile", "SDK/bin/development",
                               assemblyFiles("BrakmorSharp_double_x64", false))
                   + binCopies("appendCopyFile", "SDK/bin",
                               assemblyFiles("BrakmorSharp_double_x64d", false)
                                   + assemblyFiles("cspropgen_double_x64d", true)
                                   + assemblyFiles("cspropgen_double_x64", true));
        // For a C++ project neither builder queues anything.
        QTest::newRow("C++") << AppApi::Cpp_CMake << quint16(49) << BinType::Release << Precision::Float
                             << QStringList{};
    }

    // The two builders together: each queues only for its own API.
    void assemblyCopies()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        QFETCH(BinType, binType);
        QFETCH(Precision, precision);
        QFETCH(QStringList, calls);
        SdkTree::Description description;
        description.internalVersion = internalVersion;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        // Places the release Sharp libraries in bin/development so that the development-build rows
        // find them.
        QVERIFY(Fakes::makeTree(tree.filePath("bin/development"),
                                {"libBrakmorSharp_x64.so", "libBrakmorSharp_double_x64.so"}));
        const Pr::Config config = configOf(api, binType, precision);
        Fakes::RecordingBuilder recorder = m_project.recorder();

        // Both builders write into one recorder for every row, so the expected list is the whole
        // output of the two together, the Visual Studio calls before the .NET ones.
        Pr::Private::appendCSVSTasks(recorder, config, tree.sdk());
        Pr::Private::appendCSDNCTasks(recorder, config, tree.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
    }

    // The assembly is copied only where the SDK has it.
    void aMissingVisualStudioAssemblyIsLeftOut()
    {
        SdkTree::Description description;
        // An SDK without bin/development, so the development copy of libBrakmorSharp_x64.so has no
        // source.
        description.devFolder = false;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendCSVSTasks(recorder, configOf(AppApi::Cs_Vs, BinType::Dev), tree.sdk());

        // In the row at 99 the development copy is the last line; here the last line is the "d"
        // copy from bin, which shows the missing file queued nothing.
        QCOMPARE(BuilderCalls::lines(recorder, tree.path()).last(),
                 QString("appendCopyBinaryFile SDK/bin/libBrakmorSharp_x64d.so -> "
                         "bin/libBrakmorSharp_x64d.so [binaries]"));
    }

    void onlyDotNetProjectsGetTheirProjectFileEdited_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<bool>("queued");

        QTest::newRow(".NET") << AppApi::Cs_Dnc << true;
        QTest::newRow("Visual Studio C#") << AppApi::Cs_Vs << false;
        QTest::newRow("C++") << AppApi::Cpp_CMake << false;
    }

    void onlyDotNetProjectsGetTheirProjectFileEdited()
    {
        QFETCH(AppApi, api);
        QFETCH(bool, queued);
        // A default SDK tree is enough, since only whether a step is queued is checked.
        const SdkTree tree;
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder fixup = m_project.recorder();
        Fakes::RecordingBuilder compile = m_project.recorder();

        // Two separate recorders, so that the fix-up builder and the compile builder are each
        // checked for exactly one "append" or none at all.
        Pr::Private::appendFixupCsprojTask(fixup, configOf(api));
        Pr::Private::appendCompileProjectTasks(compile, configOf(api), tree.sdk());

        const QStringList expected = queued ? QStringList{"append"} : QStringList{};
        QCOMPARE(fixup.operations(), expected);
        QCOMPARE(compile.operations(), expected);
    }

    // The four apostrophes of a configuration condition become entities; the fixed file, and a
    // file that never had apostrophes, are not written again.
    void theFixupWritesApostrophesAsEntities_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("fixed");

        QTest::newRow("four apostrophes") << APOSTROPHES << ENTITIES;
        // Feeding in the already-fixed text checks that a file with nothing to change stays the
        // same.
        QTest::newRow("no apostrophes") << ENTITIES << ENTITIES;
    }

    void theFixupWritesApostrophesAsEntities()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, fixed);
        // The file is written before the step is queued and again listed as placed.
        QVERIFY(Fakes::writeFile(csproj(), content));
        // Placed by the run, as the project's own C# project is before its fix-up.
        const std::function<bool()> fixup = queuedStep(Pr::Private::appendFixupCsprojTask,
                                                       configOf(AppApi::Cs_Dnc), {"App.csproj"});
        QVERIFY(fixup);

        QVERIFY(fixup());
        QCOMPARE(Fakes::readFile(csproj()), fixed);
        // The modification time is set a day back before the second run, so any rewrite would show
        // as a newer time even on a file system with coarse timestamps.
        const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);
        QFile file(csproj());
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(past, QFileDevice::FileModificationTime));
        file.close();
        // Running the same step again on a file that is already fixed.
        QVERIFY(fixup());

        QCOMPARE(Fakes::readFile(csproj()), fixed);
        // Both times are compared in UTC because past was made from the current UTC time.
        QCOMPARE(QFileInfo(csproj()).lastModified().toUTC(), past);
    }

    void theFixupOfAMissingFileCreatesNothing()
    {
        // Nothing is placed, and init has removed App.csproj, so the step runs against a file that
        // does not exist.
        const std::function<bool()> fixup = queuedStep(Pr::Private::appendFixupCsprojTask,
                                                       configOf(AppApi::Cs_Dnc));
        QVERIFY(fixup);
        // The log is captured only from here on, so any messages from queuing the step are not
        // counted.
        Fakes::LogCapture log;

        QVERIFY(fixup());

        QVERIFY(!QFileInfo::exists(csproj()));
        QVERIFY(log.messages().isEmpty());
    }

    // The action works on the project's "<name>.csproj"; one that does not load is not touched.
    void theCompileActionTakesTheProjectsCsproj()
    {
        const SdkTree tree;
        QVERIFY(tree.isValid());
        // The PropertyGroup is never closed, so the file is not well-formed XML.
        const QByteArray malformed = "<Project>\n\t<PropertyGroup>\n</Project>\n";
        QVERIFY(Fakes::writeFile(csproj(), malformed));
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Private::appendCompileProjectTasks(recorder, configOf(AppApi::Cs_Dnc), tree.sdk());
        QCOMPARE(recorder.operations(), QStringList{"append"});
        Fakes::LogCapture log;

        // The step still reports success, even though the file could not be read.
        QVERIFY(recorder.calls().first().run());

        // Exactly one warning is expected, naming the full csproj path, and the file must stay
        // unchanged byte for byte.
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith("The C# project " + csproj() + " could not be read"),
                 qPrintable(warnings.first()));
        QCOMPARE(Fakes::readFile(csproj()), malformed);
    }
};

// No GUI application object is needed, and the moc include is required because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_CSharpContent)
#include "tst_csharpcontent.moc"
