/*
 * Checks the path tests for C++ headers and sources, C# sources and Qt forms against a table of
 * paths, and checks the copy that appendQtProxyTask queues for a Qt-based CMake project. The proxy
 * tests record the builder calls through the project's RecordingBuilder and take the path filter
 * of the single recorded copy. They then either ask that filter about single files or hand it to
 * copyDirectory, which runs a real copy into the project folder. The SDK folder is a temporary
 * directory: it supplies the paths, and in the last test the files to copy.
 */
#include <project/content/SourceClassifiers.h>
#include <project/processing/FileOperations.h>

#include "BuilderCalls.h"

#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

using Pr::AppApi;

class tst_SourceClassifiers : public QObject
{
    Q_OBJECT

private:
    // Supplies the recording builder, the project folder that the real copy writes into, and the
    // file system it writes through.
    BuilderCalls::Project m_project;
    // Temporary SDK root. BuilderCalls::lines shows paths below it with the SDK prefix, and the
    // real copy reads from the tree built in it.
    QTemporaryDir m_sdkFolder;

    // Points an Sdk at the temporary folder; only path and internalVersion are set, and every
    // other field keeps its default.
    Pr::Sdk sdk() const
    {
        Pr::Sdk sdk;
        sdk.path = m_sdkFolder.path();
        sdk.internalVersion = 59;
        return sdk;
    }

    // The filter of the one copy the proxy queues for a Qt-based CMake project.
    Pr::Private::PathFilter recordedProxyFilter()
    {
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Config config;
        config.name = "Demo1";
        config.appApi = AppApi::Cpp_CMake_QtBased;
        Pr::Private::appendQtProxyTask(recorder, config, sdk());
        // Any other number of calls yields an empty filter, which QVERIFY(filter) in the callers
        // rejects, so a filter taken from the wrong copy is never tested.
        if (recorder.calls().size() != 1)
            return {};
        return recorder.calls().first().filter;
    }

private Q_SLOTS:
    // One row per path, giving the expected answer of each of the five tests; the cpp column is
    // true exactly where header or source is.
    void classifiers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("cpp");
        QTest::addColumn<bool>("cs");
        QTest::addColumn<bool>("form");

        // A .h file counts as a C++ file but not as a source.
        QTest::newRow("header") << "/p/a.h" << true << false << true << false << false;
        QTest::newRow("hpp header") << "/p/a.hpp" << true << false << true << false << false;
        // The header test counts letter case, the others do not.
        QTest::newRow("capital H") << "/p/a.H" << false << false << false << false << false;
        QTest::newRow("capital HPP") << "/p/a.HPP" << false << false << false << false << false;
        QTest::newRow("source") << "/p/a.cpp" << false << true << true << false << false;
        // Upper-case .CPP is still a source, unlike .H and .HPP above.
        QTest::newRow("capital CPP") << "/p/a.CPP" << false << true << true << false << false;
        QTest::newRow("capital CS") << "/p/a.CS" << false << false << false << true << false;
        QTest::newRow("capital UI") << "/p/X.UI" << false << false << false << false << true;
        // Only the last dot of the file name counts, never one in a folder's name.
        QTest::newRow("backup of a header") << "/p/a.h.bak" << false << false << false << false << false;
        // The dot belongs to the folder 'dir.cpp', and the file name 'file' has no extension, so
        // no test matches.
        QTest::newRow("dot in a folder") << "/p/dir.cpp/file" << false << false << false << false << false;
        QTest::newRow("no extension") << "Makefile" << false << false << false << false << false;
        // Plain C sources are not C++ files here: .c matches none of the five tests.
        QTest::newRow("C file") << "/p/a.c" << false << false << false << false << false;
    }

    void classifiers()
    {
        QFETCH(QString, path);
        QFETCH(bool, header);
        QFETCH(bool, source);
        QFETCH(bool, cpp);
        QFETCH(bool, cs);
        QFETCH(bool, form);

        // Each test is compared separately, so a failure names the one that disagrees with its
        // row.
        QCOMPARE(Pr::Private::isCppHeaderFile(path), header);
        QCOMPARE(Pr::Private::isCppSourceFile(path), source);
        QCOMPARE(Pr::Private::isCppFile(path), cpp);
        QCOMPARE(Pr::Private::isCsSourceFile(path), cs);
        QCOMPARE(Pr::Private::isQtFormFile(path), form);
    }

    // A single directory copy is expected, from the SDK's main_qt folder into the project's source
    // folder, tagged project_sources.
    void proxyCopiesTheQtMainFolderIntoSource()
    {
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Config config;
        config.name = "Demo1";
        config.appApi = AppApi::Cpp_CMake_QtBased;

        Pr::Private::appendQtProxyTask(recorder, config, sdk());

        QCOMPARE(BuilderCalls::lines(recorder, m_sdkFolder.path()),
                 QStringList{"appendCopyDir SDK/source/apps/main_qt -> source [project_sources]"});
    }

    void proxyFilter_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("copied");

        QTest::newRow("header") << "AppQt.h" << true;
        QTest::newRow("hpp header") << "Window.hpp" << true;
        QTest::newRow("source") << "AppQt.cpp" << true;
        QTest::newRow("capital CPP") << "Widget.CPP" << true;
        // Widget.H is refused while Widget.CPP is taken, so the filter follows the same case rules
        // as the classifiers.
        QTest::newRow("capital H") << "Widget.H" << false;
        // The Qt main source is left out by its exact name, though it is a .cpp file.
        QTest::newRow("the Qt main") << "main_qt.cpp" << false;
        // The name test counts letter case.
        QTest::newRow("the Qt main in capitals") << "Main_Qt.cpp" << true;
        // Forms and C# sources are not copied.
        QTest::newRow("form") << "AppQt.ui" << false;
        QTest::newRow("C# source") << "Program.cs" << false;
        // A folder has no such extension, so nothing below it is reached.
        QTest::newRow("subfolder") << "widgets" << false;
    }

    void proxyFilter()
    {
        QFETCH(QString, file);
        QFETCH(bool, copied);
        // A fresh recording for each row, so one row's filter never serves another.
        const Pr::Private::PathFilter filter = recordedProxyFilter();
        QVERIFY(filter);

        // The filter is asked about absolute paths inside the SDK's main_qt folder.
        QCOMPARE(filter(m_sdkFolder.filePath("source/apps/main_qt/" + file)), copied);
    }

    // Run by the real copy, only the top-level headers and sources arrive.
    void proxyCopyLeavesSubfoldersOut()
    {
        // A real main_qt folder holding headers and sources, the Qt main in two letter cases, a
        // form and a widgets subfolder with its own files.
        const QString main = m_sdkFolder.filePath("source/apps/main_qt");
        QVERIFY(Fakes::makeTree(main, {"AppQt.h", "AppQt.cpp", "main_qt.cpp", "Main_Qt.cpp",
                                       "AppQt.ui", "widgets/Button.cpp", "widgets/Button.h"}));
        const Pr::Private::PathFilter filter = recordedProxyFilter();
        QVERIFY(filter);
        Pr::Private::FileList list;

        // Runs the copy through the project's file system into its source folder and records what
        // arrives in list under the project_sources tag.
        QVERIFY(Pr::Private::copyDirectory(Pr::Private::CopySource(main), m_project.folder.path(), "source", list,
                                           "project_sources", m_project.fs, filter, false,
                                           Utils::OsType::Linux, 1));

        // widgets/ and its files are absent because the filter refuses the folder itself;
        // main_qt.cpp and AppQt.ui are dropped, and Main_Qt.cpp passes.
        QCOMPARE(Fakes::listTree(m_project.folder.path()),
                 QStringList({"source/", "source/AppQt.cpp", "source/AppQt.h", "source/Main_Qt.cpp"}));
    }
};

QTEST_GUILESS_MAIN(tst_SourceClassifiers)
#include "tst_sourceclassifiers.moc"
