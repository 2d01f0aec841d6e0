/*
 * Checks the third-party library builders (Qt, geodata, sound, VR and auxiliary) against fake SDKs
 * of given internal versions and editions, comparing the recorded calls with expected lines.
 * binCopies builds the expected copy lines for a list of file names in one SDK folder. Two more
 * tests create files by hand in an SDK generated with no parts. One shows which folder
 * appendCopyExternLibrary takes a library from. The other shows that appendCopyLibrary queues from
 * lib a variant that is missing from the folder it was given.
 */
#include <project/content/EngineLibraries.h>
#include <project/processing/FileListTags.h>

#include "BuilderCalls.h"

#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QTemporaryDir>
#include <QTest>

using BuilderCalls::binCopies;
using Fakes::SdkTree;

namespace {

using Builder = void (*)(Pr::Private::IProjectProcessingTask &, const Pr::Config &, const Pr::Sdk &);

// Any name not matched, "aux" in the data, falls through to appendAuxLibTasks.
Builder builderNamed(const QString &name)
{
    if (name == "qt")
        return Pr::Private::appendQtLibTasks;
    if (name == "gdal")
        return Pr::Private::appendEditorGdalTasks;
    if (name == "sound")
        return Pr::Private::appendSoundTasks;
    if (name == "vr")
        return Pr::Private::appendVrTasks;
    return Pr::Private::appendAuxLibTasks;
}

} // namespace

class tst_EngineLibraries : public QObject
{
    Q_OBJECT

private:
    // Source of each test's RecordingBuilder.
    BuilderCalls::Project m_project;

private Q_SLOTS:
    // Each row sets only the internal version and edition of the fake SDK, plus the builder to run
    // and the calls expected in order.
    void builders_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Pr::Edition>("edition");
        QTest::addColumn<QStringList>("calls");

        const QStringList qtFolders = {
            "appendCopyDir SDK/bin/imageformats -> bin/imageformats [binaries]",
            "appendCopyDir SDK/bin/styles -> bin/styles [binaries]",
            "appendCopyDir SDK/bin/platforms -> bin/platforms [binaries]"};
        // Of each list, what the generated SDK holds, in the list's order.
        QTest::newRow("Qt 5 at 57")
            << "qt" << quint16(57) << Pr::Edition::Gantry
            << qtFolders
                   + binCopies("appendCopyFile", "SDK/bin",
                               {"libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5",
                                "libQt5Network.so.5", "libQt5Concurrent.so.5", "qt.conf",
                                "libQt5DBus.so.5", "libpng12.so.0"});
        // At 58 the names switch from Qt5 to Qt6, a tls folder joins the plugin folders, and
        // libQt6OpenGL takes the place that libQt5DBus held.
        QTest::newRow("Qt 6 and tls at 58")
            << "qt" << quint16(58) << Pr::Edition::Gantry
            << qtFolders + QStringList{"appendCopyDir SDK/bin/tls -> bin/tls [binaries]"}
                   + binCopies("appendCopyFile", "SDK/bin",
                               {"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
                                "libQt6Network.so.6", "libQt6Concurrent.so.6", "qt.conf",
                                "libQt6OpenGL.so.6", "libpng12.so.0"});

        // The sound library is expected from lib/x64 rather than from bin.
        QTest::newRow("sound from lib/x64") << "sound" << quint16(56) << Pr::Edition::Tessel
                                            << binCopies("appendCopyFile", "SDK/lib/x64", {"libopenal.so"});
        // Internal version 54 expects no VR call; 55 expects one.
        QTest::newRow("no VR runtime at 54") << "vr" << quint16(54) << Pr::Edition::Tessel
                                             << QStringList{};
        QTest::newRow("VR runtime at 55") << "vr" << quint16(55) << Pr::Edition::Tessel
                                          << binCopies("appendCopyFile", "SDK/lib", {"libVarjoLib.so"});
        // At 53 the shader compiler carries the versioned file name; from 54 on it has the plain
        // name.
        QTest::newRow("shader compiler at 53")
            << "aux" << quint16(53) << Pr::Edition::Tessel
            << binCopies("appendCopyFile", "SDK/bin", {"libdxcompiler.so.3.7"});
        QTest::newRow("shader compiler at 54")
            << "aux" << quint16(54) << Pr::Edition::Tessel
            << binCopies("appendCopyFile", "SDK/bin", {"libdxcompiler.so"});

        // Expected for every edition that gets geodata: the data folder is copied and the plugin
        // folder is created empty, not copied.
        const QStringList gdalBase = {"appendCopyDir SDK/bin/gdaldata -> bin/gdaldata [binaries]",
                                      "appendCreateDir bin/gdalplugins [binaries]"};
        const QStringList gdal3Folders = {
            "appendCopyDir SDK/bin/gdal3data -> bin/gdal3data [binaries]",
            "appendCopyDir SDK/bin/gdal3plugins -> bin/gdal3plugins [binaries]"};
        // Libraries shared by all geodata rows, each copied from SDK/lib after the ECW library.
        const QStringList baseLibs = {"libgdal.so", "libgdal.so.20.1.0",
                                      "gdalplugins/gdal_ECW_JP2ECW.so"};
        QTest::newRow("geodata of 47")
            << "gdal" << quint16(47) << Pr::Edition::Gantry
            << gdalBase
                   + binCopies("appendCopyFile", "SDK/lib", QStringList{"libNCSEcw.so.5.4.0"} + baseLibs);
        // The Cairn edition at 48 adds the ferrow data folder, libgdal_ferrow.so and the ssl and
        // crypto libraries.
        QTest::newRow("geodata of 48")
            << "gdal" << quint16(48) << Pr::Edition::Cairn
            << gdalBase
                   + QStringList{"appendCopyDir SDK/bin/gdaldata_ferrow -> bin/gdaldata_ferrow [binaries]"}
                   + binCopies("appendCopyFile", "SDK/lib",
                               QStringList{"libNCSEcw.so.5.4.0"} + baseLibs
                                + QStringList{"libssl.so.1.0.0", "libcrypto.so.1.0.0", "libgdal_ferrow.so"});
        // From 49 the gdal3 data and plugin folders and libgdal3.so appear.
        QTest::newRow("geodata of 49")
            << "gdal" << quint16(49) << Pr::Edition::Orrery
            << gdalBase + gdal3Folders
                   + binCopies("appendCopyFile", "SDK/lib",
                               QStringList{"libNCSEcw.so.5.4.0"} + baseLibs
                                + QStringList{"libssl.so.1.0.0", "libcrypto.so.1.0.0", "libgdal3.so"});
        // At 54 the ECW library's name changes from libNCSEcw.so.5.4.0 to libNCSEcw.so.5.5.
        QTest::newRow("geodata of 54")
            << "gdal" << quint16(54) << Pr::Edition::Gantry
            << gdalBase + gdal3Folders
                   + binCopies("appendCopyFile", "SDK/lib",
                               QStringList{"libNCSEcw.so.5.5"} + baseLibs
                                + QStringList{"libssl.so.1.0.0", "libcrypto.so.1.0.0", "libgdal3.so"});
        // The Revel and Tessel editions get no geodata, even at the same version 54 that gives
        // Gantry its full list.
        QTest::newRow("no geodata for Revel") << "gdal" << quint16(54) << Pr::Edition::Revel
                                              << QStringList{};
        QTest::newRow("no geodata for Tessel") << "gdal" << quint16(54) << Pr::Edition::Tessel
                                               << QStringList{};
    }

    void builders()
    {
        QFETCH(QString, builder);
        QFETCH(quint16, internalVersion);
        QFETCH(Pr::Edition, edition);
        QFETCH(QStringList, calls);

        SdkTree::Description description;
        description.internalVersion = internalVersion;
        description.edition = edition;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        Fakes::RecordingBuilder recorder = m_project.recorder();

        // These builders get a default configuration, so the expected calls depend on the SDK
        // alone.
        builderNamed(builder)(recorder, Pr::Config(), tree.sdk());

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
    }

    // The first of lib/x64, bin/x64, lib and bin that holds the file; none: nothing.
    void externLibraryCandidates_data()
    {
        // The folders in which libextern.so is created; for example, "bin/x64 before lib" has no
        // lib/x64, so bin/x64 wins.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("calls");

        // Whatever folder the file comes from, it always lands in the project's bin with the
        // plugins tag passed below.
        const QString line = "appendCopyFile SDK/%1/libextern.so -> bin/libextern.so [plugins]";
        QTest::newRow("everywhere") << QStringList{"lib/x64", "bin/x64", "lib", "bin"}
                                    << QStringList{line.arg("lib/x64")};
        QTest::newRow("bin/x64 before lib") << QStringList{"bin/x64", "lib", "bin"}
                                            << QStringList{line.arg("bin/x64")};
        QTest::newRow("lib before bin") << QStringList{"lib", "bin"} << QStringList{line.arg("lib")};
        QTest::newRow("bin") << QStringList{"bin"} << QStringList{line.arg("bin")};
        QTest::newRow("nowhere") << QStringList{} << QStringList{};
    }

    void externLibraryCandidates()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, calls);

        SdkTree::Description description;
        // No parts are generated, so the only libextern.so files are the ones the loop creates.
        description.parts = {};
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        for (const QString &folder : present)
            QVERIFY(Fakes::makeTree(tree.path(), {folder + "/libextern.so"}));
        Fakes::RecordingBuilder recorder = m_project.recorder();

        Pr::Private::appendCopyExternLibrary("libextern.so", recorder, tree.sdk(), Pr::Private::PLUGINS_TAG);

        QCOMPARE(BuilderCalls::lines(recorder, tree.path()), calls);
    }

    void copyLibraryFallsBackToLib()
    {
        SdkTree::Description description;
        description.parts = {};
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        // Only the release file exists, and only in bin.
        QVERIFY(Fakes::makeTree(tree.path(), {"bin/libCore_x64.so"}));
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Config config;
        // Float precision gives the plain "_x64" names, without "_double".
        config.precision = Pr::Precision::Float;

        Pr::Private::appendCopyLibrary(u"Core", recorder, config, tree.sdk(), tree.filePath("bin"), "own");

        // The release file is found in bin; the debug one, missing there, is queued from lib even
        // though no file was created there.
        QCOMPARE(BuilderCalls::lines(recorder, tree.path()),
                 (QStringList{"appendCopyBinaryFile SDK/bin/libCore_x64.so -> bin/libCore_x64.so [own]",
                              "appendCopyBinaryFile SDK/lib/libCore_x64d.so -> bin/libCore_x64d.so [own]"}));
    }
};

QTEST_GUILESS_MAIN(tst_EngineLibraries)
#include "tst_enginelibraries.moc"
